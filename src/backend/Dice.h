#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace backend {

// The server's one source of chance, shared by its threads.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_Generator(seed) {}

    // Uniform from 0 to sides - 1.
    std::int64_t Roll(std::int64_t sides)
    {
        const std::scoped_lock lock(m_Mutex);
        return std::uniform_int_distribution<std::int64_t>(0, sides - 1)(m_Generator);
    }

private:
    std::mutex m_Mutex;
    std::mt19937_64 m_Generator;
};

}  // namespace backend
