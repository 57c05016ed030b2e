// The whole game without a window, played by taps: how much faster than life it runs, and whether it grows.

#include "playtest/Driver.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr double Megabyte = 1024 * 1024;
constexpr int SecondsInHour = 3600;

double HeapMegabytes()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

// Of the whole process, so it tells most when this benchmark runs alone.
double ResidentMegabytes()
{
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

benchmark::Counter TimesLife(double gameSeconds)
{
    return {gameSeconds, benchmark::Counter::kIsRate};
}

// A new account, with the server in the same process. The memory is read at the end of the first, the fourth
// and the last hour.
void PlayEightHours(benchmark::State& state)
{
    constexpr int Hours = 8;
    for ([[maybe_unused]] const auto iteration : state) {
        playtest::Driver driver;
        for (int hour = 1; hour <= Hours; ++hour) {
            driver.Run("play 60");
            if (hour == 1 || hour % 4 == 0) {
                const std::string after = "@" + std::to_string(hour) + "h";
                state.counters["heapMB" + after] = HeapMegabytes();
                state.counters["residentMB" + after] = ResidentMegabytes();
            }
        }
    }
    state.counters["timesLife"] = TimesLife(Hours * SecondsInHour);
}
BENCHMARK(PlayEightHours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
