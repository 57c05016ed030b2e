#pragma once

#include "pack/Element.h"

#include <string>
#include <vector>

namespace pack {

// A piece of music as notes in seconds, read from a <tune>. docs/sound.md explains the notation.
struct Score {
    struct Part {
        std::string name;
        bool drums = false;
        int instrument = 0;  // General MIDI, from 0
        int volume = 0;      // 0 to 127
        int pan = 0;         // -64 (left) to 63
        int octave = 0;      // where the roots of its chord steps lie
    };

    struct Note {
        int part = 0;
        int key = 0;  // 60 is middle C
        int velocity = 0;
        double start = 0;
        double length = 0;
    };

    std::vector<Part> parts;
    std::vector<Note> notes;
    double length = 0;
    bool loops = false;
};

Score ReadScore(const Element& tune);

}  // namespace pack
