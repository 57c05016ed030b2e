#pragma once

#include <chrono>
#include <cstdint>

namespace backend {

// The periods after which counters start again, numbered as in the ResetItem table.
enum class Period { Never, Day, Week, Month };

// A day in UTC, counted from 1970. Weeks, and with them the seasons, begin on Monday.
struct Day {
    static constexpr std::int64_t Seconds = std::chrono::seconds(std::chrono::days(1)).count();

    std::int64_t number = 0;

    static Day At(double time) { return {static_cast<std::int64_t>(time) / Seconds}; }

    [[nodiscard]] std::chrono::year_month_day Date() const { return std::chrono::sys_days(std::chrono::days(number)); }

    // Sunday is 0, as in the dungeon table.
    [[nodiscard]] unsigned Weekday() const { return std::chrono::weekday(Date()).c_encoding(); }

    [[nodiscard]] std::int64_t Week() const
    {
        const auto sinceMonday = (std::chrono::Thursday - std::chrono::Monday).count();  // of the first day of 1970
        return (number + sinceMonday) / std::chrono::days(std::chrono::weeks(1)).count();
    }

    // Whether a new such period has begun since an earlier day.
    [[nodiscard]] bool Turned(Period period, Day earlier) const
    {
        switch (period) {
        case Period::Day: return number > earlier.number;
        case Period::Week: return Week() > earlier.Week();
        case Period::Month: return Date().year() / Date().month() > earlier.Date().year() / earlier.Date().month();
        case Period::Never: break;
        }
        return false;
    }
};

}  // namespace backend
