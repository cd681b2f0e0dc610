#pragma once

#include "core/records/UserItemVo.h"

// A seed is used where it grows: the hero walks to the guild plant field's first empty point
// carrying the seed's use record, which the field plants on arrival. Without a field in the
// scene, or without an empty point, the player is told why and nothing walks. True when the hero
// walks.
bool WalkToPlantPoint(const UserItemVo& use);
