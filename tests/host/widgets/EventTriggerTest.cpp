/*
 * Checks that an event trigger hands each pointer event to the entries of its kind. One simulated
 * drag on an image supplies a press, moves and a release, and the handlers write into a shared log
 * whose order is then compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventTrigger.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/UiDriver.h"

namespace {

// A drag over an image with a trigger: the press, the drag steps and the release reach the
// entries of their kinds, in list order, with the pointer's movement.
TEST(EventTriggerTest, EntriesOfTheEventsKindRunInListOrder) {
    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject& canvas = host::GameObject::Create("Canvas");
    canvas.AddComponent<host::RectTransform>();
    canvas.AddComponent<host::Canvas>();
    host::GameObject& image = host::GameObject::Create("Pad", &canvas);
    image.AddComponent<host::RectTransform>().SetSizeDelta({200, 200});
    image.AddComponent<host::Image>();
    auto& trigger = image.AddComponent<host::EventTrigger>();
    std::vector<std::string> heard;
    float moved = 0;
    using Kind = host::EventTrigger::EventTriggerType;
    // The release entry is put first on purpose: the log must still end with "up", so the kind of
    // event decides when an entry runs, and the place in the list counts only between entries of
    // one kind.
    trigger.triggers.push_back({Kind::PointerUp, [&](host::PointerEventData&) { heard.push_back("up"); }});
    trigger.triggers.push_back({Kind::Drag, [&](host::PointerEventData& data) {
                                    heard.push_back("drag");
                                    moved += data.delta.x;
                                }});
    trigger.triggers.push_back(
        {Kind::PointerDown, [&](host::PointerEventData&) { heard.push_back("down"); }});
    trigger.triggers.push_back(
        {Kind::PointerDown, [&](host::PointerEventData&) { heard.push_back("down2"); }});
    ASSERT_TRUE(host::UiDriver::Drag("Canvas/Pad", {40, 0}, 4).reached);
    // Two downs, at least one drag and an up; this also guards the indexed reads below.
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(heard[0], "down");
    EXPECT_EQ(heard[1], "down2");
    EXPECT_EQ(heard.back(), "up");
    // The deltas of the steps must add up to the whole movement, 40.
    EXPECT_FLOAT_EQ(moved, 40);
}

}  // namespace
