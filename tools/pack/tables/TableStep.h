#pragma once

#include "pack/Step.h"
#include "pack/tables/Sources.h"

namespace pack {

class TextCatalog;

// The plain text of every table by its name, made from the designer's sheets. Descriptions that are composed
// on the way are added to `texts`.
std::map<std::string, std::string> BuildTables(const tables::FileReader& read, TextCatalog& texts);

// Packs the tables that the server hands to the game.
Step TableStep();

// Refuses a row that names a model, map, effect, picture or sound which the package lacks. It writes nothing.
Step ResourceCheckStep();

}  // namespace pack
