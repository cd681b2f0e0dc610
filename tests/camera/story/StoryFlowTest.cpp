// The cutscene controller over the loopback realm on the manual clock: how steps wait, what the
// actions send, skips, chained groups and the waits that must end.

#include <gtest/gtest.h>

#include "core/bus/MessagerMgr.h"
#include "core/loop/MainLoop.h"
#include "host/anim/LegacyAnimation.h"
#include "host/scene/GameObject.h"
#include "tests/camera/story/StoryFixture.h"
#include "world/scene/SceneController.h"

namespace {

// The usual course is to write a group, load it by number, let the clock run with Frame and then
// read storyActionId, the last row run, or Waiting, what holds the step. Some checks come with no
// frame in between, which shows that an action took effect inside the load call.
class StoryFlowTest : public StoryFixture {};

TEST_F(StoryFlowTest, AStepWaitsForItsLongestTimedRowUnlessItGoesOnAtOnce) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        double after;  // game seconds (frames of 0.1 s) after the start
        int actionId;  // the row last run by then
    };
    const std::vector<Case> cases = {
        // An effect step goes on with the next one in the same call, whatever its duration.
        {"effect goes on",
         {{1, "cg_Effect", "effect_Remove", 1, 2000}, {2, "cg_Defaut", "cg_Delay", 2, 1000}},
         0,
         2},
        // Camera-path time does not count: the role row's 0 s is the wait.
        {"path time is free",
         {{1, "cg_Cam", "cam_Path", 1, 5000, "1|2|3,4|5|6"},
          {2, "cg_RoleControl", "role_Show", 1, 0, "1"},
          {3, "cg_Defaut", "cg_Delay", 2, 3000}},
         0.1,
         3},
        // A step number without rows waits 0 s.
        {"gap waits 0 s",
         {{1, "cg_Defaut", "cg_Delay", 1, 0}, {3, "cg_Defaut", "cg_Delay", 3, 3000}},
         0.2,
         3},
        // A timed step holds the next one until its time is over.
        {"timed step holds",
         {{1, "cg_Defaut", "cg_Delay", 1, 1000}, {2, "cg_Defaut", "cg_Delay", 2, 3000}},
         0.9,
         1},
        {"timed step ends",
         {{1, "cg_Defaut", "cg_Delay", 1, 1000}, {2, "cg_Defaut", "cg_Delay", 2, 3000}},
         1.1,
         2},
    };
    int group = 100;
    StoryController& story = Story();
    for (const Case& c : cases) {
        Group(++group, c.rows);
        story.loadTriggerStoryAction(group, true);
        // The 1e-9 absorbs rounding: nine sums of 0.1 come to slightly less than 0.9, so without
        // it a tenth frame would run, reach 1.0 s and end the 1 s step that must still hold. An
        // after of 0 runs no frame.
        for (double t = 0; t < c.after - 1e-9; t += 0.1) Frame(0.1);
        EXPECT_EQ(story.storyActionId, c.actionId) << c.what;
        EXPECT_TRUE(story.Playing()) << c.what;
        story.stopStory();
        Frame();
    }
}

TEST_F(StoryFlowTest, TheHeroPutOnAPointTellsTheServerItsCentimetresCutTowardZero) {
    Group(200, {{1, "cg_RoleControl", "cg_HeroToPoint", 1, 0, "", "12.345|0.5|-7.891", "0|90|0"}});
    Story().loadTriggerStoryAction(200, true);
    EXPECT_NEAR(hero->GetTransform().Position().x, 12.345f, 1e-4);
    const auto sent = loopback.UntilMarker([](std::int32_t id) { return id == 18102; });
    ASSERT_EQ(sent.size(), 1u);
    // 18102, then 1234, 50 and -789 as little-endian int32.
    EXPECT_EQ(sent[0], (realm::Bytes{0xB6, 0x46, 0xD2, 0x04, 0, 0, 0x32, 0, 0, 0, 0xEB, 0xFC, 0xFF, 0xFF}));
}

TEST_F(StoryFlowTest, TheServerRequestsOfTheActionsAreThereFieldsAsWritten) {
    Group(201, {{1, "cg_Defaut", "cg_RefMonster", 1, 0, "7"},
                {2, "cg_Defaut", "cg_AddPet", 1, 0, "300"},
                {3, "cg_Defaut", "cg_AddPet", 1, 0, ""},
                {4, "cg_Defaut", "cg_EnterDungeon", 1, 0, ""}});
    Story().loadTriggerStoryAction(201, true);
    const auto sent = loopback.UntilMarker(
        [](std::int32_t id) { return id == 20117 || id == 20213 || id == 20214 || id == 20101; });
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], (realm::Bytes{0x95, 0x4E, 7, 0, 0, 0}));
    // 20213 is 0x4EF5 and 300 is 0x012C. A cg_AddPet row with a value sends it under this id,
    // while an empty value sends the bare id 20214 instead.
    EXPECT_EQ(sent[1], (realm::Bytes{0xF5, 0x4E, 0x2C, 0x01, 0, 0}));
    EXPECT_EQ(sent[2], (realm::Bytes{0xF6, 0x4E}));
    EXPECT_EQ(sent[3], (realm::Bytes{0x85, 0x4E}));
}

TEST_F(StoryFlowTest, ASkipDestroysTheTimelineAndRunsOnlyTheLastStep) {
    Write("Template/Timeline/Duel.json",
          R"({"name": "Duel", "components": [{"type": "PlayableDirector", "duration": 10}]})");
    Group(300, {{1, "cg_Defaut", "cg_Timeline", 1, 0, "Duel"},
                {2, "cg_Defaut", "cg_Delay", 2, 0},
                {3, "cg_Defaut", "cg_Delay", 3, 0}});
    StoryController& story = Story();
    story.loadTriggerStoryAction(300, true);
    // The handle goes empty when its object is destroyed, which is how the check after the skip
    // sees that the timeline is gone.
    host::Handle<host::GameObject> timeline(story.Timeline());
    ASSERT_TRUE(timeline);
    EXPECT_EQ(story.Waiting(), "timeline");
    story.stopStory();
    Frame();
    EXPECT_FALSE(timeline);
    EXPECT_FALSE(story.Playing());
    // An action leaves a line when it runs, so the lines show that step 3 ran and step 2 was
    // passed over.
    EXPECT_TRUE(Said("cutscene: action 3 cg_Delay"));
    EXPECT_FALSE(Said("cutscene: action 2 cg_Delay"));
    EXPECT_EQ(Count("STORY_PLAY_FINISHED"), 1);
}

TEST_F(StoryFlowTest, ATimelineStepWaitsForItsEndAndAMissingOneGoesOnAtOnce) {
    Write("Template/Timeline/Short.json",
          R"({"name": "Short", "components": [{"type": "PlayableDirector", "duration": 1}]})");
    StoryController& story = Story();
    for (const char* name : {"Short", "Missing", "../Short", "a/Short"}) {
        Group(301, {{1, "cg_Defaut", "cg_Timeline", 1, 0, name}, {2, "cg_Defaut", "cg_Delay", 2, 5000}});
        story.loadTriggerStoryAction(301, true);
        const bool plays = std::string(name) == "Short";
        // No frame has run since the load, so an id of 2 means that the step without a timeline
        // was passed inside the call.
        EXPECT_EQ(story.storyActionId, plays ? 1 : 2) << name;
        if (plays) {
            // 12 frames make 1.2 s, past the timeline's 1 s; the row's own duration is 0, so it is
            // the timeline that holds the step.
            for (int i = 0; i < 12; ++i) Frame(0.1);
            EXPECT_EQ(story.storyActionId, 2) << name;
            EXPECT_EQ(story.Timeline(), nullptr) << name;
        }
        story.stopStory();
        Frame();
    }
}

TEST_F(StoryFlowTest, ACameraPathStepWaitsForThePathsEndAndAMissingPathIsPassed) {
    host::GameObject& path = host::GameObject::Create("StoryPath");
    auto& animator = path.AddComponent<host::CameraPathAnimator>();
    animator.points = {{0, 5, -10}, {0, 5, 10}};
    animator.duration = 2;
    StoryController& story = Story();
    Group(400, {{1, "cg_Defaut", "cg_Lock", 1, 0, "1"},
                {2, "cg_Cam", "cam_Path", 2, 2000, "StoryPath"},
                {3, "cg_Defaut", "cg_Delay", 3, 5000}});
    story.loadTriggerStoryAction(400, true);
    Frame(0.1);
    EXPECT_EQ(story.Waiting(), "event");
    // The first frame ended the lock's step and the path began. 19 frames bring it to 1.9 s of its
    // 2 s, so row 2 still holds; two more reach 2.1 s and step 3 begins.
    for (int i = 0; i < 19; ++i) Frame(0.1);
    EXPECT_EQ(story.storyActionId, 2);
    for (int i = 0; i < 2; ++i) Frame(0.1);
    EXPECT_EQ(story.storyActionId, 3);
    EXPECT_EQ(host::Camera::main()->GetTransform().Position(), glm::vec3(0, 5, 10));
    story.stopStory();
    Frame();

    // The 2000 ms written in the row give no wait when the path is missing; step 2 is reached
    // inside the load call.
    Group(401, {{1, "cg_Cam", "cam_Path", 1, 2000, "NoSuchPath"}, {2, "cg_Defaut", "cg_Delay", 2, 5000}});
    story.loadTriggerStoryAction(401, true);
    EXPECT_EQ(story.storyActionId, 2);
    EXPECT_EQ(story.Waiting(), "time");
}

TEST_F(StoryFlowTest, AChainedGroupStartsBeforeTheFirstOneIsAnnouncedFinished) {
    // Ties the groups together: eventType 3 with conditions 500 fires when group 500 ends and
    // plays actionGroup 501.
    Write(
        "StoryConfig/StoryTrigger.txt",
        R"(<RECORDS><R id="1" storyId="1" triggerName="chain" eventType="3" conditions="500" specialId="0" )"
        R"(actionGroup="501" showNpc="0" notSkip="0"/></RECORDS>)");
    Group(500, {{1, "cg_Defaut", "cg_Delay", 1, 0}});
    Group(501, {{1, "cg_Defaut", "cg_Delay", 1, 1000}});
    StoryController& story = Story();
    story.loadTriggerStoryAction(500, true);
    Frame();
    // The first finish comes after the second start, so a listener that took a finish as the end
    // of all cutscenes would be wrong while 501 plays; Playing() below is still true.
    EXPECT_EQ(Names(), (std::vector<std::string>{"STORY_PLAY_START", "STORY_PLAY_START",
                                                 "STORY_PLAY_FINISHED", "CLOSE_BOSS_SHOW_VIEW"}));
    EXPECT_EQ(story.actionGroup, 501);
    EXPECT_TRUE(story.Playing());
    for (int i = 0; i < 11; ++i) Frame(0.1);
    EXPECT_EQ(Count("STORY_PLAY_FINISHED"), 2);
}

TEST_F(StoryFlowTest, ANextWhileNoGroupPlaysIsIgnoredAndAMissingGroupEndsAtOnce) {
    StoryController& story = Story();
    // No table was written for 999, so the group starts empty and ends inside the call with one
    // finished notification.
    story.loadTriggerStoryAction(999, true);
    EXPECT_FALSE(story.Playing());
    EXPECT_EQ(Count("STORY_PLAY_FINISHED"), 1);
    StoryMgr::isPlayingCG = true;
    // Sent twice with nothing playing: if either message were taken as the end of a group, the
    // finished count would go beyond 1.
    MessagerMgr::getInstance().sendMessage(std::any(), "STORY_NEXT");
    MessagerMgr::getInstance().sendMessage(std::any(), "STORY_NEXT");
    EXPECT_EQ(Count("STORY_PLAY_FINISHED"), 1);
    // The lock someone else set stays.
    EXPECT_TRUE(StoryMgr::isPlayingCG);
}

TEST_F(StoryFlowTest, ARefusedTeleportClosesTheDarkScreen) {
    ScenePo scene;
    scene.id = 1001;
    scene.skipType = 2;
    SceneController::curScenePo = scene;
    Group(600, {{1, "cg_Defaut", "cg_EnterScene", 1, 0, "1002"}});
    Story().loadTriggerStoryAction(600, true);
    const std::vector<std::string> names = Names();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[1], "SHOW_DARKVIEW");
    EXPECT_EQ(names[2], "CLOSE_DARKVIEW");
}

TEST_F(StoryFlowTest, TheLockHoldsFromItsRowToTheUnlockAndAQuickTimeSlowsTheGame) {
    Group(700, {{1, "cg_Defaut", "cg_Lock", 1, 1000, "1"}, {2, "cg_Defaut", "cg_Unlock", 2, 1000}});
    StoryController& story = Story();
    story.loadTriggerStoryAction(700, true);
    EXPECT_TRUE(StoryMgr::isPlayingCG);
    MsgArgs args;
    args.paramList.emplace_back(std::string("12"));
    MessagerMgr::getInstance().sendMessage(std::any(), "STORY_QTE", args);
    EXPECT_DOUBLE_EQ(engine.TimeScale(), 0.1);
    // Ten real seconds are one game second: the timed step ends only then.
    for (int i = 0; i < 9; ++i) Frame(1);
    // Nine frames of 1 s at a scale of 0.1 give 0.9 game seconds, so the lock's 1 s step still
    // holds. After the resume the 0.2 s count in full and bring it to 1.1 s.
    EXPECT_TRUE(StoryMgr::isPlayingCG);
    MessagerMgr::getInstance().sendMessage(std::any(), "STORY_RESUME");
    EXPECT_DOUBLE_EQ(engine.TimeScale(), 1);
    Frame(0.2);
    EXPECT_FALSE(StoryMgr::isPlayingCG);
}

TEST_F(StoryFlowTest, ABossCloseUpIsRefusedAfterALongPauseOfTheApplication) {
    Group(9001, {{1, "cg_Cam", "cam_Vibration", 1, 800}});
    StoryController& story = Story();
    SceneController::isInDungeon = true;
    // The limit itself is refused: 30 is too long, 29.5 is still let through. Nothing else changes
    // between the two calls, so the pause alone decides.
    MainLoop::resumeTime = 30;
    StoryController::playBossShow(9001);
    EXPECT_FALSE(story.Playing()) << "back from thirty seconds away";
    EXPECT_EQ(Count("SHOW_BOSS_SHOW_VIEW"), 0);
    MainLoop::resumeTime = 29.5f;
    StoryController::playBossShow(9001);
    EXPECT_TRUE(story.Playing());
    EXPECT_EQ(Count("SHOW_BOSS_SHOW_VIEW"), 1);
    // Both values are static and would carry over into later tests.
    MainLoop::resumeTime = 0;
    SceneController::isInDungeon = false;
}

TEST_F(StoryFlowTest, AnObjectPlayRowStartsTheObjectsLegacyClip) {
    host::GameObject& door = host::GameObject::Create("StoryDoor");
    auto& animation = door.AddComponent<host::LegacyAnimation>();
    animation.clip = "open";
    StoryMgr::objPlay("StoryDoor");
    StoryMgr::objPlay("NoSuchObject");
    EXPECT_EQ(animation.plays, 1);
}

TEST_F(StoryFlowTest, AKindTwoRowFiresBelowItsShareOfFullHitPointsOnly) {
    Write("StoryConfig/StoryTrigger.txt",
          R"(<RECORDS><R id="1" storyId="1" triggerName="hp" eventType="2" conditions="30" specialId="0" )"
          R"(actionGroup="800" showNpc="0" notSkip="0"/></RECORDS>)");
    Group(800, {{1, "cg_Defaut", "cg_Delay", 1, 5000}});
    // Set before the triggers are armed, so the story sees no value below the limit until the test
    // lowers it. 300 of 1000 is exactly 30 percent and must not fire; 299 is 29.9 percent and
    // does.
    hero->characterVo->batHpMax = 1000;
    hero->characterVo->batHp = 300;
    StoryController& story = Story();
    for (int i = 0; i < 6; ++i) Frame(0.1);
    EXPECT_FALSE(story.Playing());
    hero->characterVo->batHp = 299;
    for (int i = 0; i < 6; ++i) Frame(0.1);
    EXPECT_TRUE(story.Playing());
    EXPECT_EQ(story.actionGroup, 800);
}

}  // namespace
