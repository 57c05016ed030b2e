#include "engine/device/VirtualDevice.h"

#include <ctime>

namespace engine {

CalendarDate VirtualDevice::LocalDate() const
{
    const auto seconds = static_cast<std::time_t>(now);
    std::tm date{};
    gmtime_r(&seconds, &date);
    return CalendarDate::From(date);
}

}  // namespace engine
