#pragma once

#include "engine/device/Random.h"

#include <string>

namespace fuzz {

// Damages sound input a little, so that most of it gets past the first check and deep into a parser.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : m_Random(seed) {}

    // Replaces, drops or repeats values and members; now and then it breaks the syntax too.
    std::string Json(const std::string& text);
    // Replaces fields between commas, and drops or repeats lines.
    std::string Table(std::string text);
    std::string Bytes(std::string text);

    engine::Random& GetRandom() { return m_Random; }

private:
    bool OneIn(int chances) { return m_Random.Range(0, chances) == 0; }
    size_t Below(size_t limit) { return m_Random.Range(0, static_cast<int>(limit)); }
    int Changes();

    engine::Random m_Random;
};

}  // namespace fuzz
