/*
 * Turns the device's calendar month into a list number: January, 1, becomes 0.
 */
#include "game/tables/rewards/AttendanceTable.h"

#include "engine/device/Platform.h"
#include "engine/runtime/Engine.h"

namespace game {

int AttendanceTable::ThisMonth()
{
    return GetPlatform().device.LocalDate().month - 1;
}

}  // namespace game
