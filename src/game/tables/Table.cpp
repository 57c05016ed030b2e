/*
 * Keeps the engine's dice out of the table headers, behind one function.
 */
#include "game/tables/Table.h"

#include "engine/device/Random.h"
#include "engine/runtime/Engine.h"

namespace game {

int DrawRow(int rowCount)
{
    return Dice().Range(0, rowCount);
}

}  // namespace game
