/*
 * Registers layer numbers with their names in the host's table.
 */
#include "world/scene/WorldLayers.h"

#include "host/scene/Layers.h"

void WorldLayers::Define() {
    host::Layers::Define(NAV, "Nav");
    host::Layers::Define(CHARACTER, "Character");
    host::Layers::Define(MONSTER, "Monster");
}
