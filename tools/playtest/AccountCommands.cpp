#include "playtest/Command.h"

namespace playtest {

void AddAccountCommands(CommandTable& /*commands*/) {}

}  // namespace playtest
