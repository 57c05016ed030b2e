/*
 * Turns the virtual clock and given times into dates, independent of the host's time zone.
 */
#include "engine/device/VirtualDevice.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace engine {

CalendarDate VirtualDevice::LocalDate() const
{
    const auto seconds = static_cast<std::time_t>(now);
    std::tm date{};
    gmtime_r(&seconds, &date);
    return CalendarDate::From(date);
}

std::string VirtualDevice::DateTimeText(const std::tm& when) const
{
    std::ostringstream text;
    // Otherwise %x and %X would follow the global locale of the process.
    text.imbue(std::locale::classic());
    text << std::put_time(&when, "%x %X");
    return text.str();
}

}  // namespace engine
