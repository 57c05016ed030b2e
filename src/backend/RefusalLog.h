#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace backend {

// Writes refusals to a log at a bounded rate: the first of each kind from each address in a second, and then
// how many more there were. Hostile traffic would otherwise fill the disk, and hide the faults among them.
class RefusalLog {
public:
    using Clock = std::chrono::steady_clock;

    explicit RefusalLog(std::function<void(std::string_view)> log) : m_Log(std::move(log)) {}
    ~RefusalLog();

    RefusalLog(const RefusalLog&) = delete;
    RefusalLog& operator=(const RefusalLog&) = delete;

    // The kind must not quote the request, and the address is empty when it is not known.
    void Refused(std::string_view kind, std::string_view address, Clock::time_point now = Clock::now());

private:
    using Key = std::pair<std::string, std::string>;  // the kind and the address

    struct Second {
        Clock::time_point start;
        int more = 0;  // refusals after the one written
    };

    void Write(const Key& key, int more) const;

    const std::function<void(std::string_view)> m_Log;
    std::mutex m_Mutex;
    std::map<Key, Second, std::less<>> m_Recent;
    Clock::time_point m_LastSweep;
};

}  // namespace backend
