#pragma once

#include <chrono>

namespace bench {

// How long a piece of work takes by the wall clock.
template <typename Work>
double Seconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
