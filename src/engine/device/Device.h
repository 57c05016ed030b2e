#pragma once

#include <ctime>
#include <string>

namespace engine {

struct CalendarDate {
    int year = 0;
    int month = 0;  // from 1
    int day = 0;    // from 1

    static CalendarDate From(const std::tm& date) { return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday}; }
};

// The machine that the game runs on: who it is, what time it is, and the few favours it does.
class Device {
public:
    virtual ~Device() = default;

    // The same on every launch, and different on every machine.
    virtual std::string Identifier() const = 0;

    // Seconds since 1970 UTC. The player can set this clock, so it may jump either way.
    virtual double Timestamp() const = 0;
    virtual CalendarDate LocalDate() const = 0;
    // A calendar date and time, written the way this machine writes one.
    virtual std::string DateTimeText(const std::tm& when) const = 0;

    // The English name of the system's language, such as "Chinese".
    virtual std::string Language() const = 0;

    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void KeepScreenAwake() = 0;
};

}  // namespace engine
