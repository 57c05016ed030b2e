#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace backend {

// Writes refusals and faults to a log, each line with the time it tells of, and all of them together within a
// budget of bytes a second whatever the traffic: hostile traffic or a database that has gone away would otherwise
// fill the disk, and hide what matters among its lines.
//
// The first of each kind from each address in a second is written at once, and how many more there were once
// that second is over. What the budget leaves out is counted by kind, and the counts are written every few
// seconds, so that nothing goes unsaid.
class RefusalLog {
public:
    using Clock = std::chrono::system_clock;

    // Faults and refusals each have a budget of their own, so that a flood of refusals cannot hide a fault. A
    // burst may take two seconds' worth at once, so that a few refusals in a row are all seen as they come, while
    // the first seconds of a flood still stay within the log's kilobyte a second.
    static constexpr double BytesPerSecond = 300;
    static constexpr double MostBytes = 2 * BytesPerSecond;
    static constexpr auto CountsEvery = std::chrono::seconds(10);
    static constexpr std::size_t LongestCounts = 1000;  // bytes in the line of counts
    static constexpr std::size_t LongestKind = 200;     // bytes of a kind; the rest is cut off
    // A time this far behind the latest one told is the clock set back, not a thread that came late to the log.
    static constexpr auto SetBackFrom = std::chrono::seconds(1);

    explicit RefusalLog(std::function<void(std::string_view)> log) : m_Log(std::move(log)) {}

    // Writes whatever it still holds back.
    ~RefusalLog();

    RefusalLog(const RefusalLog&) = delete;
    RefusalLog& operator=(const RefusalLog&) = delete;

    // The kind must not quote the request, and the address is empty when it is not known.
    void Refused(std::string_view kind, std::string_view address, Clock::time_point now = Clock::now());

    // Each fault is a kind of its own, with no address.
    void Failed(std::string_view fault, Clock::time_point now = Clock::now());

    // Writes the counts of the seconds that are over, and those of what was left out when they are due. Its
    // owner calls it at least once a second.
    void Tick(Clock::time_point now = Clock::now());

private:
    using Key = std::pair<std::string, std::string>;  // the line without its time and address, and the address

    // Bytes that may be written now, refilled as time passes.
    struct Budget {
        double bytes = MostBytes;
        Clock::time_point filled;

        bool Spend(std::size_t size, Clock::time_point now);
    };

    struct Second {
        std::int64_t second = 0;  // since 1970
        bool isFault = false;
        std::int64_t more = 0;  // after the one written
    };

    Clock::time_point InOrder(Clock::time_point now);
    void Note(std::string line, std::string_view address, bool isFault, Clock::time_point now);
    void EndSeconds(Clock::time_point now, bool all);
    void WriteCounts(Clock::time_point now);
    void LeaveOut(const std::string& line, std::int64_t count);

    const std::function<void(std::string_view)> m_Log;
    std::mutex m_Mutex;
    std::map<Key, Second, std::less<>> m_Written;  // in the seconds not yet over
    Budget m_Refusals;
    Budget m_Faults;
    std::map<std::string, std::int64_t, std::less<>> m_LeftOut;  // by line, for as many kinds as fit
    std::int64_t m_LeftOutUnnamed = 0;                           // of the kinds that did not fit
    Clock::time_point m_Latest;                                  // of the times told so far
    Clock::time_point m_CountsSince;
    Clock::time_point m_CountsDue;
};

}  // namespace backend
