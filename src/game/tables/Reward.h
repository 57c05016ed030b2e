#pragma once

#include "game/core/Reward.h"
