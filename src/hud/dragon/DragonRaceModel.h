#pragma once

#include "features/activity/race/ParkourModel.h"
#include "features/dungeons/dragongate/DragonModel.h"
