// The touch of one circular skill button: thumb and aim inside the ring, the cancel zone, the hold
// tip, one held button at a time, and the resets.

#include <gtest/gtest.h>

#include <vector>

#include "SkillAreaFixture.h"
#include "core/bus/MessagerMgr.h"
#include "hud/skill/SkillTouchGroup.h"
#include "world/characters/CharacterFms.h"

namespace {

// Exercises the gesture of a single skill button without binding the mediator. Watch() attaches a
// recorder to a controller's four events, the fixture's helpers then press, drag and release, and
// the tests compare the record with the state of the widgets. A full gesture gives one start, a
// move for each drag and one end that tells whether it was cancelled; the hold tip reports
// separately. Buttons share a group that lets one be held at a time, and a SKILL_TOUCH_RESET
// message can end a press from outside.
struct Events {
    int starts = 0;
    std::vector<glm::vec2> moves;
    std::vector<bool> moveCancels;
    std::vector<bool> ends;
    std::vector<bool> tips;
};

class SkillTouchTest : public SkillAreaFixture {
protected:
    // The scene outlives this fixture's records: a button still held at the end must not report to them.
    void TearDown() override {
        // Clears all four buttons, watched or not, and does so before the base class tears down,
        // because ending a held press there could still raise events.
        for (int behaviour = 1; behaviour <= 4; ++behaviour) {
            SkillTouchController& touch = Touch(behaviour);
            touch.onMoveStart.RemoveAllListeners();
            touch.onMove.RemoveAllListeners();
            touch.onMoveEnd.RemoveAllListeners();
            touch.onSkillTipsShow.RemoveAllListeners();
        }
        SkillAreaFixture::TearDown();
    }
    // Adds a new record next to earlier ones instead of replacing them, so watching a button again
    // gives a fresh record that starts empty. The listeners capture a raw pointer; it stays valid
    // when events_ grows because each record has its own heap allocation.
    Events& Watch(SkillTouchController& touch) {
        events_.push_back(std::make_unique<Events>());
        Events* events = events_.back().get();
        touch.onMoveStart.AddListener([events] { ++events->starts; });
        touch.onMove.AddListener([events](glm::vec2 v, bool cancel) {
            // Aim and cancel flag are pushed together, so equal indexes in the two lists describe
            // the same move.
            events->moves.push_back(v);
            events->moveCancels.push_back(cancel);
        });
        touch.onMoveEnd.AddListener([events](bool cancel) { events->ends.push_back(cancel); });
        touch.onSkillTipsShow.AddListener([events](bool shown) { events->tips.push_back(shown); });
        return *events;
    }
    static glm::vec2 Thumb(const SkillTouchController& touch) {
        return glm::vec2(touch.thumb->GetTransform().LocalPosition());
    }
    std::vector<std::unique_ptr<Events>> events_;
};

TEST_F(SkillTouchTest, TheThumbAndTheAimStayInsideTheRing) {
    struct Case {
        glm::vec2 to;
        glm::vec2 aim;
    };
    // The ring's radius is 85. The last drag is 200 long, so it is scaled by 85/200 = 0.425:
    // (-120, 160) becomes (-51, 68), which keeps its direction. (30, 40) is 50 long and passes
    // unchanged.
    const Case cases[] = {
        {{200, 0}, {85, 0}},   // far out: clamped to the ring
        {{30, 40}, {30, 40}},  // inside: as dragged
        {{0, -85}, {0, -85}},  // on the ring
        {{-120, 160}, {-51, 68}},
    };
    SkillTouchController& touch = Touch(1);
    Events& events = Watch(touch);
    Press(touch);
    ASSERT_EQ(events.starts, 1);
    for (const Case& c : cases) {
        DragTo(touch, Anchor(touch) + c.to);
        EXPECT_NEAR(Thumb(touch).x, c.aim.x, 1e-3f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(Thumb(touch).y, c.aim.y, 1e-3f) << c.to.x << "," << c.to.y;
        ASSERT_FALSE(events.moves.empty());
        EXPECT_NEAR(events.moves.back().x, c.aim.x, 1e-3f);
        EXPECT_NEAR(events.moves.back().y, c.aim.y, 1e-3f);
    }
    Release(touch);
    EXPECT_EQ(Thumb(touch), glm::vec2(0, 0));
    // One end for the whole gesture, however many drags it had, and not cancelled.
    EXPECT_EQ(events.ends, std::vector<bool>{false});
}

// No drag is made here: the press alone must move the thumb and show the ring's parts.
TEST_F(SkillTouchTest, APressOffTheCentrePutsTheThumbUnderTheFinger) {
    SkillTouchController& touch = Touch(2);
    Press(touch, {20, -10});
    EXPECT_TRUE(touch.pointerDown());
    EXPECT_EQ(Thumb(touch), glm::vec2(20, -10));
    EXPECT_TRUE(touch.thumb->GetGameObject().ActiveSelf());
    EXPECT_TRUE(touch.cancel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(touch.touchActive->ActiveSelf());
}

TEST_F(SkillTouchTest, TheCancelZoneReachesThirtyUnitsAndNotFurther) {
    struct Case {
        float distance;
        bool cancel;
    };
    // The limit itself still cancels: 30 is inside, 30.1 is outside.
    for (const Case c : {Case{0, true}, Case{30, true}, Case{30.1f, false}, Case{45, false}}) {
        SkillTouchController& touch = Touch(1);
        // A fresh record for each distance, which is why the list of ends below holds exactly one
        // entry although the button is reused.
        Events& events = Watch(touch);
        Press(touch);
        DragTo(touch, CancelZone(touch) + glm::vec2(c.distance, 0));
        EXPECT_EQ(touch.isCancel, c.cancel) << c.distance;
        EXPECT_EQ(events.moveCancels.back(), c.cancel) << c.distance;
        EXPECT_EQ(touch.touchCancel->ActiveSelf(), c.cancel) << c.distance;
        // The normal and the cancel picture take turns; exactly one of them is visible during a
        // drag.
        EXPECT_EQ(touch.touch->GetGameObject().ActiveSelf(), !c.cancel) << c.distance;
        Release(touch);
        EXPECT_EQ(events.ends, std::vector<bool>{c.cancel}) << c.distance;
        EXPECT_FALSE(touch.isCancel);
        EXPECT_FALSE(touch.cancel->GetGameObject().ActiveSelf());
    }
}

// What counts is where the finger is at the release. Having passed through the cancel zone earlier
// does not cancel the gesture.
TEST_F(SkillTouchTest, DraggingOffTheCancelZoneRestoresTheRing) {
    SkillTouchController& touch = Touch(1);
    Events& events = Watch(touch);
    Press(touch);
    DragTo(touch, CancelZone(touch));
    DragTo(touch, Anchor(touch) + glm::vec2(10, 10));
    EXPECT_FALSE(touch.touchCancel->ActiveSelf());
    EXPECT_TRUE(touch.touch->GetGameObject().ActiveSelf());
    Release(touch);
    EXPECT_EQ(events.ends, std::vector<bool>{false});
}

TEST_F(SkillTouchTest, TheTipShowsOnceAfterTwoSecondsHeldAndEndsOnRelease) {
    SkillTouchController& touch = Touch(1);
    Events& events = Watch(touch);
    Press(touch);
    // Nineteen frames of 0.1 s stop one frame short of the limit; the twentieth reaches 2.0 s and
    // raises the tip.
    for (int i = 0; i < 19; ++i) Frame(0.1);  // 1.9 s
    EXPECT_TRUE(events.tips.empty());
    Frame(0.1);  // 2.0 s
    EXPECT_EQ(events.tips, std::vector<bool>{true});
    Seconds(1);
    EXPECT_EQ(events.tips, std::vector<bool>{true});
    Release(touch);
    EXPECT_EQ(events.tips, (std::vector<bool>{true, false}));
    // The hold time goes back to zero, so the next press has to last the full two seconds again.
    EXPECT_EQ(touch.skillTipShowCD, 0);
}

TEST_F(SkillTouchTest, ThePressAndReleaseOfASecondButtonLeaveTheHeldOneAlone) {
    SkillTouchController& first = Touch(1);
    SkillTouchController& second = Touch(2);
    Events& one = Watch(first);
    Events& two = Watch(second);
    Press(first);
    Press(second);
    EXPECT_FALSE(second.pointerDown());
    EXPECT_EQ(two.starts, 0);
    DragTo(second, Anchor(first) + glm::vec2(50, 0));
    EXPECT_TRUE(two.moves.empty());
    // Lifting the finger that was refused must not raise an end, and must not close the cancel
    // zone or stop the tip timer of the button still held.
    Release(second);
    EXPECT_TRUE(two.ends.empty());
    EXPECT_TRUE(two.tips.empty());
    // The held button keeps its cancel zone and its tip.
    EXPECT_TRUE(first.pointerDown());
    EXPECT_TRUE(first.cancel->GetGameObject().ActiveSelf());
    Seconds(2.1);
    EXPECT_EQ(one.tips, std::vector<bool>{true});
    DragTo(first, CancelZone(first));
    Release(first);
    EXPECT_EQ(one.ends, std::vector<bool>{true});
    // Once the first is up, the second presses again.
    Press(second);
    EXPECT_EQ(two.starts, 1);
}

TEST_F(SkillTouchTest, ATeleportEndsThePressAsCancelledAndTheLiftAfterItRaisesNothing) {
    SkillTouchController& touch = Touch(1);
    Events& events = Watch(touch);
    Press(touch);
    // Set by hand so that the reset can be seen to clear it.
    controller->rayIsMove = true;
    MessagerMgr::getInstance().sendMessage(std::any(controller), "SKILL_TOUCH_RESET");
    EXPECT_EQ(events.ends, std::vector<bool>{true});
    EXPECT_FALSE(touch.pointerDown());
    EXPECT_FALSE(controller->rayIsMove);
    EXPECT_FALSE(touch.cancel->GetGameObject().ActiveSelf());
    // The finger is still on the screen when the reset comes, so its lift and a late drag arrive
    // without a press and must not add a second end.
    Release(touch);
    DragTo(touch, Anchor(touch) + glm::vec2(10, 0));
    EXPECT_EQ(events.ends, std::vector<bool>{true});
    // A reset without a press does nothing; the next press starts afresh.
    MessagerMgr::getInstance().sendMessage(std::any(controller), "SKILL_TOUCH_RESET");
    EXPECT_EQ(events.ends.size(), 1u);
    Press(touch);
    EXPECT_EQ(events.starts, 2);
}

TEST_F(SkillTouchTest, DisablingAHeldButtonEndsItsGestureOnce) {
    SkillTouchController& touch = Touch(3);
    Events& events = Watch(touch);
    Press(touch);
    touch.SetEnabled(false);
    EXPECT_EQ(events.ends, std::vector<bool>{true});
    touch.SetEnabled(true);
    // Enabling again subscribes once: a reset now has no press to end.
    Press(touch);
    MessagerMgr::getInstance().sendMessage(std::any(controller), "SKILL_TOUCH_RESET");
    // Two ends in all: the first from disabling the held button, the second from the reset during
    // the new press.
    EXPECT_EQ(events.ends, (std::vector<bool>{true, true}));
}

TEST_F(SkillTouchTest, APressWhileTheHeroJumpsShowsTheRingButRaisesNoStart) {
    hero->fms = std::make_unique<CharacterFms>(*hero);
    // The status is registered before the change to it, and the assertion below makes sure the
    // hero really counts as jumping before the button is pressed.
    hero->fms->registStatus(CharacterStatusType::JUMP_UP);
    hero->fms->changeStatus(CharacterStatusType::JUMP_UP, true);
    ASSERT_TRUE(hero->isJump());
    SkillTouchController& touch = Touch(1);
    Events& events = Watch(touch);
    Press(touch, {20, 0});
    EXPECT_EQ(events.starts, 0);
    EXPECT_TRUE(touch.cancel->GetGameObject().ActiveSelf());
    // The press was 20 units off the centre, yet the thumb stays in the middle: the jump holds
    // back the first aim along with the start event. A later drag still reports its move.
    EXPECT_EQ(Thumb(touch), glm::vec2(0, 0));
    DragTo(touch, Anchor(touch) + glm::vec2(20, 0));
    EXPECT_EQ(events.moves.size(), 1u);
}

TEST_F(SkillTouchTest, TheGroupKnowsEachControllerOnce) {
    auto* group = Touch(1).touchGroup.Get();
    ASSERT_NE(group, nullptr);
    group->addTouchController(Touch(1));
    group->addTouchController(Touch(1));
    int ones = 0;
    // The comparison yields 0 or 1, so the sum counts how often this very controller is listed.
    for (const auto& known : group->listTouchController) ones += known.Get() == &Touch(1);
    EXPECT_EQ(ones, 1);
}

}  // namespace
