/*
 * Places 2D boxes, steps the engine and compares a journal of the enter and exit events a trigger
 * receives. A Listener on the trigger's object appends the other collider's name to that journal,
 * so the order of the entries is checked as well as their number.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/physics/BoxCollider2D.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

// Writes what its trigger hears.
class Listener : public host::Component, public host::ITriggerHandler2D {
public:
    // Not owned. It must be set before the first event arrives, since both handlers write through
    // it unchecked, and the list must outlive the component's last event.
    std::vector<std::string>* heard = nullptr;
    void OnTriggerEnter2D(host::BoxCollider2D& other) override {
        heard->push_back("enter " + other.GetGameObject().Name());
    }
    void OnTriggerExit2D(host::BoxCollider2D& other) override {
        heard->push_back("exit " + other.GetGameObject().Name());
    }
};

class BoxCollider2DTest : public SceneTest {
protected:
    host::BoxCollider2D& Box(const std::string& name, glm::vec2 at, glm::vec2 size) {
        host::GameObject& object = host::GameObject::Create(name);
        object.GetTransform().SetPosition(glm::vec3(at, 0));
        auto& box = object.AddComponent<host::BoxCollider2D>();
        box.size = size;
        return box;
    }
    host::BoxCollider2D& Trigger(glm::vec2 at, glm::vec2 size) {
        host::BoxCollider2D& box = Box("trigger", at, size);
        box.isTrigger = true;
        // The listener sits on the same object as the trigger box, whose events it is to hear.
        box.GetGameObject().AddComponent<Listener>().heard = &journal;
        return box;
    }
};

TEST_F(BoxCollider2DTest, ATriggerHearsEachOverlapBeginAndEndOnceAFrame) {
    host::BoxCollider2D& trigger = Trigger({0, 0}, {10, 10});
    host::BoxCollider2D& dot = Box("dot", {30, 0}, {10, 10});
    Frame();
    EXPECT_TRUE(journal.empty());
    // The trigger spans x -5 to 5. At 30 the dot spanned 25 to 35 and was clear of it; at 9 it
    // spans 4 to 14 and overlaps by 1.
    dot.GetTransform().SetPosition({9, 0, 0});
    Frame();
    // A second frame with the overlap unchanged must add no second enter.
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter dot"}));
    dot.GetGameObject().SetActive(false);
    Frame();
    EXPECT_EQ(journal.back(), "exit dot") << "a deactivated collider leaves";
    dot.GetGameObject().SetActive(true);
    // The dot is active again and still overlaps, but the trigger is disabled before the next
    // step, so the journal stays at its two entries.
    trigger.SetEnabled(false);
    Frame();
    EXPECT_EQ(journal.size(), 2u) << "a disabled trigger hears nothing";
}

TEST_F(BoxCollider2DTest, TheBoxTurnsAndStretchesWithItsObjectAndItsOffset) {
    // A thin segment hanging down from the origin, as a stroke's line does.
    host::BoxCollider2D& segment = Trigger({0, 0}, {2, 100});
    // The offset moves the box's centre to y -50, so it covers y -100 to 0. That reaches the box
    // below, which spans -95 to -85, and misses the one at x 85 to 95.
    segment.offset = {0, -50};
    Box("below", {0, -90}, {10, 10});
    Box("right", {90, 0}, {10, 10});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter below"}));
    // Turned 90 degrees counter-clockwise, it points to +x.
    segment.GetTransform().SetLocalEulerAngles({0, 0, 90});
    Frame();
    // The turn carries the far end from (0, -100) to (100, 0). Both changes fall in one frame, and
    // the exit is expected before the enter.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter below", "exit below", "enter right"}));
}

// Engines made one after another in one place (as a test program does) each step their own
// colliders.
TEST(BoxCollider2DEnginesTest, AnEngineMadeWhereAnEarlierOneStoodStepsItsColliders) {
    host::ManualClock clock;
    // The optional builds each engine in the same storage, so the second has the address of the
    // first. Anything still kept under that address from round one would show here.
    std::optional<host::Engine> engine;
    std::vector<std::string> journal;
    for (int round = 1; round <= 2; ++round) {
        engine.emplace(clock);
        host::GameObject& trigger = host::GameObject::Create("trigger");
        auto& box = trigger.AddComponent<host::BoxCollider2D>();
        box.size = {10, 10};
        box.isTrigger = true;
        trigger.AddComponent<Listener>().heard = &journal;
        host::GameObject::Create("dot").AddComponent<host::BoxCollider2D>().size = {10, 10};
        for (int frame = 0; frame < 2; ++frame) {
            clock.Advance(1.0 / 30);
            engine->Step();
        }
        // Both boxes stand at the origin and overlap from the first step, and the second step adds
        // nothing, so each round adds one entry.
        EXPECT_EQ(journal.size(), static_cast<std::size_t>(round)) << "round " << round;
        // The journal is declared after the engine and would be destroyed before it, so the engine
        // and its listeners are ended here while the list still exists.
        engine.reset();
    }
}

}  // namespace
