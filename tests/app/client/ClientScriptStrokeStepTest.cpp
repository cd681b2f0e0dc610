// The input script's stroke across widgets and the device's acceleration, as they parse and as a
// bad one is named.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ClientScript.h"

namespace {

// The order of a stroke matters because it is the order in which the finger crosses the widgets.
TEST(ClientScriptStrokeStepTest, AStrokeKeepsItsWidgetsInOrderAndAnAccelerationItsThreeAxes) {
    std::string error;
    const auto script = ClientScript::Parse("stroke Grid/7 Grid/4 \"Grid/1 a\"\naccel 0 0.9 -1.5\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 2u);
    EXPECT_EQ(script->steps[0].kind, ScriptStep::Kind::Stroke);
    // The first widget goes into path and the rest into paths, so a stroke of three gives one and
    // two. The quoted "Grid/1 a" stays one entry.
    EXPECT_EQ(script->steps[0].path, "Grid/7");
    EXPECT_EQ(script->steps[0].paths, (std::vector<std::string>{"Grid/4", "Grid/1 a"}));
    EXPECT_EQ(script->steps[1].kind, ScriptStep::Kind::Accel);
    // The axes X, Y and Z share dx, dy and dz with the steps that take offsets.
    EXPECT_FLOAT_EQ(script->steps[1].dx, 0);
    EXPECT_FLOAT_EQ(script->steps[1].dy, 0.9f);
    EXPECT_FLOAT_EQ(script->steps[1].dz, -1.5f);

    const std::pair<const char*, const char*> cases[] = {
        {"stroke Grid/7\n", "script line 1: stroke PATH PATH..."},
        {"accel 1 2\n", "script line 1: accel X Y Z"},
        {"accel 1 2 z\n", "script line 1: accel needs three numbers"},
    };
    for (const auto& [text, expected] : cases) {
        // The string still holds what the call before left in it; clearing it ensures that the
        // text compared below comes from this call.
        error.clear();
        EXPECT_FALSE(ClientScript::Parse(text, error)) << text;
        // Compared whole, so any added detail in these messages must be added here too.
        EXPECT_EQ(error, expected) << text;
    }
}

}  // namespace
