// Where each graphic can be hit, read in one walk, agrees with what a press at a point hits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace {

using host::GameObject;

class HitRegionsTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};

    // The order decides how whole root canvases stack against each other, and each root gets a
    // raycaster of its own.
    static GameObject& RootCanvas(const std::string& name, int order) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<host::RectTransform>();
        object.AddComponent<host::Canvas>().sortingOrder = order;
        object.AddComponent<host::GraphicRaycaster>();
        return object;
    }
    // The position is the offset of the box's centre from its parent's centre: "Poking" at {0, 0}
    // inside a strip at {-200, 100} is centred on {-200, 100}. With image false the box has no
    // graphic and so can yield no region itself.
    static GameObject& Box(const std::string& name, GameObject& parent, glm::vec2 size, glm::vec2 at,
                           bool image = true) {
        GameObject& object = GameObject::Create(name, &parent);
        auto& rect = object.AddComponent<host::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        if (image) object.AddComponent<host::Image>();
        return object;
    }
};

// Two root canvases, a mask whose child pokes out of it, a group that lets presses through, a
// graphic that is no target, and a nested canvas that sorts itself above its own root's later parts.
TEST_F(HitRegionsTest, TheRegionsUnderAPointAreWhatAPressThereHitsInTheSameOrder) {
    GameObject& game = RootCanvas("Game", 0);
    // Made after "Game", yet its order of -1 puts "Floor" first in the list of regions.
    GameObject& below = RootCanvas("Below", -1);
    Box("Floor", below, {1280, 720}, {0, 0});
    Box("Backdrop", game, {1000, 600}, {0, 0});
    GameObject& strip = Box("Strip", game, {300, 100}, {-200, 100});
    strip.AddComponent<host::Mask>();
    Box("Poking", strip, {200, 300}, {0, 0});
    GameObject& faded = Box("Faded", game, {200, 200}, {200, -100});
    // The group covers its own object and what is under it, so neither "Faded" nor "UnderFaded"
    // appears among the names expected below.
    faded.AddComponent<host::CanvasGroup>().blocksRaycasts = false;
    Box("UnderFaded", faded, {100, 100}, {0, 0});
    Box("Plain", game, {100, 100}, {300, 200}).GetComponent<host::Image>()->raycastTarget = false;
    GameObject& sorted = Box("Sorted", game, {200, 200}, {0, -150}, false);
    auto& own = sorted.AddComponent<host::Canvas>();
    own.overrideSorting = true;
    // "OnTop" and "Late" overlap around {0, -150}. "Late" is the later sibling, but the order of 5
    // lifts "OnTop" above it, so the sweep over points can tell the two orders apart.
    own.sortingOrder = 5;
    Box("OnTop", sorted, {200, 200}, {0, 0});
    Box("Late", game, {400, 100}, {0, -150});

    const std::vector<host::EventSystem::HitRegion> regions = host::EventSystem::HitRegions();
    std::vector<std::string> names;
    for (const auto& region : regions) names.push_back(region.graphic->GetGameObject().Name());
    // Regions run from the bottommost to the topmost, the reverse of what a press reports.
    EXPECT_EQ(names, (std::vector<std::string>{"Floor", "Backdrop", "Strip", "Poking", "Late", "OnTop"}));
    for (const auto& region : regions) {
        if (region.graphic->GetGameObject().Name() != "Poking") continue;
        // The region keeps the full 200 by 300 rectangle and reports the mask's limits separately;
        // cutting one by the other is left to the reader of the region.
        EXPECT_EQ(region.min, glm::vec2(-300, -50));
        EXPECT_EQ(region.max, glm::vec2(-100, 250));
        EXPECT_EQ(region.clipMin, glm::vec2(-350, 50)) << "the strip's rectangle";
        EXPECT_EQ(region.clipMax, glm::vec2(-50, 150));
    }

    // The sweep goes past the floor's edges at 640 and 360, so points that hit nothing are
    // compared too.
    for (float x = -660; x <= 660; x += 40) {
        for (float y = -380; y <= 380; y += 40) {
            const glm::vec2 point{x, y};
            std::vector<host::Graphic*> expected;
            // Walked backwards because RaycastAll lists the topmost graphic first.
            for (auto region = regions.rbegin(); region != regions.rend(); ++region) {
                // What can be hit is the overlap of the rectangle and its clip. For "Poking" that
                // is {-300, 50} to {-100, 150}: its own sides, but the strip's bottom and top.
                const glm::vec2 lo = glm::max(region->min, region->clipMin);
                const glm::vec2 hi = glm::min(region->max, region->clipMax);
                // Edges count as inside. The sweep does land on some, such as x = 500 on the right
                // edge of "Backdrop", so a strict comparison here would disagree with RaycastAll.
                if (point.x >= lo.x && point.y >= lo.y && point.x <= hi.x && point.y <= hi.y)
                    expected.push_back(region->graphic);
            }
            EXPECT_EQ(host::EventSystem::RaycastAll(point), expected) << "at " << x << ", " << y;
        }
    }
}

}  // namespace
