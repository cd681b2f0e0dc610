/*
 * Registers the world's layers in the host's static table, then checks name lookups against the
 * constants.
 */
#include <gtest/gtest.h>

#include "host/scene/Layers.h"
#include "world/scene/WorldLayers.h"

namespace {

TEST(WorldLayersTest, OneTableNamesTheWorldsLayers) {
    host::Layers::ResetForTests();
    WorldLayers::Define();
    EXPECT_EQ(host::Layers::NameToLayer("Nav"), WorldLayers::NAV);
    EXPECT_EQ(host::Layers::NameToLayer("Character"), WorldLayers::CHARACTER);
    EXPECT_EQ(host::Layers::NameToLayer("Monster"), WorldLayers::MONSTER);
    // Pins the literal numbers, so renumbering a constant fails here; the extra parentheses stop
    // the macro splitting at the braces' commas.
    EXPECT_EQ((std::array{WorldLayers::NAV, WorldLayers::ROOF, WorldLayers::CHARACTER, WorldLayers::MONSTER}),
              (std::array{8, 9, 10, 13}));
    EXPECT_EQ(host::Layers::LayerToName(0), "Default");  // the engine's own stay
    host::Layers::ResetForTests();
}

}  // namespace
