#pragma once

#include "game/core/ItemId.h"
