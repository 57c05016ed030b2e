#pragma once

#include "pack/Element.h"
#include "pack/sound/Wave.h"

namespace pack {

// The sound of an <effect>: its tones and bands of noise, mixed.
Wave SynthesiseEffect(const Element& effect);

// A <speaker> saying a <line> of vowels.
Wave SynthesiseVoice(const Element& speaker, const Element& line);

}  // namespace pack
