/*
 * Runs characters made by SceneObjectFactory through real frames and checks what they say, show,
 * follow and walk. A typical test places a hero, builds its character from a spawn record and a
 * table row, steps frames and reads the character's fields. The talk and collect tests step to the
 * next frame count divisible by 30, so a hero's move takes effect only if it comes before that
 * step. Camp and quest answers come from lambdas put into the seams. Characters that leave the
 * scene by themselves are watched through a host::Handle, which turns false once they are gone.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/nav/WaypointMover.h"
#include "host/physics/Colliders.h"
#include "host/scene/Heading.h"
#include "tests/world/NpcFixture.h"
#include "world/ai/AINpcFollow.h"
#include "world/characters/NPC.h"
#include "world/characters/PatrolNPC.h"
#include "world/effects/TweenEffectController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// A row with just the fields these tests vary; the rest keep the defaults of NewMonsterPo. Several
// lines can share one talk text, split by '|'.
NewMonsterPo Row(std::int32_t id, std::string talk = "", std::int32_t camp = 0) {
    NewMonsterPo row;
    row.id = id;
    row.talk = std::move(talk);
    row.CampType = camp;
    return row;
}

}  // namespace

TEST_F(NpcTest, ATalkingNpcSpeaksOncePerApproach) {
    // (8, 0, 8) is about 8.5 m from the NPC at (0, 0, 5), so the first check finds nobody within 5
    // m.
    Hero& hero = MakeHero({8, 0, 8});
    NPC& npc = SceneObjectFactory::createNpc(Record(20, RoleType::NPC, {0, 0, 5}), Row(30, "你好|再见"),
                                             {0, 0, 5}, {0, 0, 0});
    GiveHeadBar(npc);
    FramesToMultipleOf(30);
    EXPECT_TRUE(said.empty());
    // Within 5 m: one line, 5 s, no head offset.
    hero.Trans().SetPosition({0, 0, 8});
    FramesToMultipleOf(30);
    ASSERT_EQ(said.size(), 1u);
    // Either line may be picked, so the test accepts both.
    EXPECT_TRUE(said[0].line == "你好" || said[0].line == "再见") << said[0].line;
    EXPECT_FLOAT_EQ(said[0].seconds, 5);
    EXPECT_FLOAT_EQ(said[0].headOffset, 0);
    // Staying near says nothing more.
    for (int i = 0; i < 4; ++i) FramesToMultipleOf(30);
    // Four more checks are 120 frames, or 12 s. The 5 s bubble is long over by then, so the
    // silence comes from the approach being used up, not from a bubble still showing.
    EXPECT_EQ(said.size(), 1u);
    // Away and back again: a new line.
    hero.Trans().SetPosition({0, 0, -8});
    // A check has to run while the hero is 13 m away; without it the NPC would not notice the
    // departure and the return would not count as a new approach.
    FramesToMultipleOf(30);
    hero.Trans().SetPosition({1, 0, 6});
    FramesToMultipleOf(30);
    EXPECT_EQ(said.size(), 2u);
}

TEST_F(NpcTest, ATalkingNpcIsSilentWhileItsBubbleShowsOrWithoutAHeadBar) {
    // Starts 13 m away, so the later step to (0, 0, 7), 2 m from the NPC, is a real approach.
    Hero& hero = MakeHero({0, 0, -8});
    NPC& npc = SceneObjectFactory::createNpc(Record(20, RoleType::NPC, {0, 0, 5}), Row(30, "你好"), {0, 0, 5},
                                             {0, 0, 0});
    FramesToMultipleOf(30);
    hero.Trans().SetPosition({0, 0, 7});
    FramesToMultipleOf(30);
    EXPECT_TRUE(said.empty()) << "no head bar";
    GiveHeadBar(npc);
    Frame();
    // A line of its own shows for a minute.
    CharacterInfoBar& bar = *npc.infoBar();
    // Sixty seconds outlast the two rounds of 30 frames below, about 6 s, so the bubble still
    // shows at both checks.
    bar.showChatMsg("嗯", 60, 0, "");
    said.clear();
    hero.Trans().SetPosition({0, 0, -8});
    FramesToMultipleOf(30);
    hero.Trans().SetPosition({0, 0, 7});
    FramesToMultipleOf(30);
    EXPECT_TRUE(said.empty()) << "a bubble shows";
    bar.hideChatMsg(nullptr);
    // The hero has not moved since the blocked approach. The line still comes at the next check,
    // so an approach met by a showing bubble is put off rather than lost.
    FramesToMultipleOf(30);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].line, "你好");
}

TEST_F(NpcTest, AChestOfTheHerosCampStaysHidden) {
    MakeHero({8, 0, 8});
    // The hero's camp is 2, the camp in the row of the first chest; the second chest has camp 1.
    seams.Set(SharedFactsSeams::Instance().localCamp, [] { return 2; });
    NPC& own = SceneObjectFactory::createNpc(Record(21, RoleType::CHEST, {3, 0, 3}), Row(31, "", 2),
                                             {3, 0, 3}, {0, 0, 0});
    NPC& other = SceneObjectFactory::createNpc(Record(22, RoleType::CHEST, {4, 0, 4}), Row(32, "", 1),
                                               {4, 0, 4}, {0, 0, 0});
    Frame();
    EXPECT_FALSE(own.visibel);
    EXPECT_TRUE(other.visibel);
    // Whoever shows it again, the next frame hides it.
    for (int i = 0; i < 3; ++i) {
        own.setVisibel(true);
        Frame();
        EXPECT_FALSE(own.visibel);
        // Hiding takes the collider too, so a hidden chest cannot be hit by a tap.
        EXPECT_FALSE(own.collider->IsEnabled());
    }
    EXPECT_TRUE(other.visibel);
}

TEST_F(NpcTest, APatrolConsumesItsSpawnPointWalksItsPathAndMovesItsQuestOn) {
    MakeHero({-8, 0, -8});
    // Path points are split by ',' and their coordinates by '|', in hundredths of a metre:
    // 600|0|300 is (6, 0, 3). Speed is scaled the same way, 400 giving 4 m/s.
    WriteTables({{"NewMonster", R"(<R id="212000201" name="巡逻兵" model="9" speed="400" npcType="2" )"
                                R"(guidanceParm="300|0|300,600|0|300,600|0|600"/>)"}});
    std::vector<std::int32_t> advanced, deleted;
    seams.Set(NpcSeams::Instance().move2NextTriggerAndExecute,
              [&](std::int32_t task) { advanced.push_back(task); });
    seams.Set(NpcSeams::Instance().deleteFinishCondition,
              [&](std::int32_t task) { deleted.push_back(task); });
    PatrolNPC* patrol = SceneObjectFactory::addPatrolNPC(212000201, 1007);
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(patrol->characterVo->type, 2);
    EXPECT_FLOAT_EQ(patrol->characterVo->moveSpeed, 4);
    EXPECT_EQ(patrol->characterVo->batHpMax, 100);
    EXPECT_EQ(patrol->Trans().Position(), glm::vec3(3, 0, 3));
    ASSERT_EQ(SceneObjectFactory::patrolings().size(), 1u);
    EXPECT_EQ(SceneObjectFactory::patrolings()[0], std::make_pair(212000201, 1007));
    // The patrol destroys itself at the end of its path, so the raw pointer would dangle; from
    // here on the test goes through the handle.
    host::Handle<PatrolNPC> walker(*patrol);
    for (int i = 0; i < 3; ++i) Frame(0.05);
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->listPath->size(), 2u) << "the spawn point goes within three frames";
    // Through (6, 0, 3) to (6, 0, 6), then gone.
    bool passedCorner = false;
    // The 6 m path takes about 1.5 s at 4 m/s, well inside the 10 s allowed. A frame covers 0.2 m,
    // so the walker cannot step over the 1 m circle round the corner unseen. The handle is tested
    // before each read because the frame before may have removed the patrol.
    for (int i = 0; i < 200 && walker; ++i) {
        if (glm::length(walker->Trans().Position() - glm::vec3(6, 0, 3)) < 1.0f) passedCorner = true;
        Frame(0.05);
    }
    EXPECT_TRUE(passedCorner);
    EXPECT_FALSE(walker);
    // Comparing whole vectors also proves that each callback ran exactly once, with the task id
    // given to addPatrolNPC.
    EXPECT_EQ(advanced, std::vector<std::int32_t>{1007});
    EXPECT_EQ(deleted, std::vector<std::int32_t>{1007});
    EXPECT_TRUE(SceneObjectFactory::patrolings().empty());
}

TEST_F(NpcTest, APatrolWithoutARowOrAPathIsNotMade) {
    // Id 4 has no row, 5 has an empty path and 6 has points with too few coordinates. The first
    // logs the id error and the other two the path error, hence the counts 1 and 2 below.
    WriteTables({{"NewMonster", R"(<R id="5" name="a" model="9" guidanceParm=""/>)"
                                R"(<R id="6" name="b" model="9" guidanceParm="1|2,3"/>)"}});
    EXPECT_EQ(SceneObjectFactory::addPatrolNPC(4, 1), nullptr);
    EXPECT_EQ(SceneObjectFactory::addPatrolNPC(5, 1), nullptr);
    EXPECT_EQ(SceneObjectFactory::addPatrolNPC(6, 1), nullptr);
    EXPECT_TRUE(SceneObjectFactory::patrolings().empty());
    int missing = 0, badPath = 0;
    for (const std::string& line : logged) {
        missing += line.find("npcId错误") != std::string::npos;
        badPath += line.find("npc巡逻路劲配置错误") != std::string::npos;
    }
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(badPath, 2);
}

TEST_F(NpcTest, APathNpcWalksRoundItsNamedPathForGood) {
    MakeHero({-8, 0, -8});
    host::GameObject& path = host::GameObject::Create("Path_Village");
    // The children's positions are the points of the path; the NPC finds their parent by its name.
    for (glm::vec3 at : {glm::vec3(4, 0, 4), glm::vec3(8, 0, 4), glm::vec3(8, 0, 8)}) {
        host::GameObject::Create("p", &path).GetTransform().SetPosition(at);
    }
    NewMonsterPo row = Row(33);
    row.pathWay = "Path_Village";
    NPC& npc = SceneObjectFactory::createNpc(Record(23, RoleType::NPC, {4, 0, 6}), row, {4, 0, 6}, {0, 0, 0});
    Frame();
    ASSERT_TRUE(npc.navMove);
    EXPECT_EQ(npc.wayPath, "Path_Village");
    for (int i = 0; i < 300; ++i) Frame(0.1);
    // Speed 2 round a 12.7 m loop for 30 s: more than the three points, and still walking.
    EXPECT_GT(npc.navMove->ReachedCount(), 3u);
    EXPECT_TRUE(npc.navMove->IsMoving());
    // A name the scene lacks leaves the NPC standing.
    row.pathWay = "Nowhere";
    NPC& idle =
        SceneObjectFactory::createNpc(Record(24, RoleType::NPC, {-4, 0, -6}), row, {-4, 0, -6}, {0, 0, 0});
    Frame();
    EXPECT_FALSE(idle.navMove);
}

TEST_F(NpcTest, ARobotFollowerFollowsItsMasterAndIdlesBesideIt) {
    WriteTables({{"SystemParam", R"(<R id="116" param="200"/>)"}});
    Hero& hero = MakeHero({-6, 0, -6});
    // The follower starts 1 m from the hero, close enough to idle.
    auto record = Record(30001, RoleType::NPC, {-6, 0, -5});
    record->robotId = 1;
    record->moveSpeed = 3;
    NPC& follower = SceneObjectFactory::createNpc(record, Row(34), {-6, 0, -5}, {0, 0, 0});
    Frame();
    ASSERT_TRUE(follower.aiFms);
    EXPECT_EQ(follower.master.Get(), &hero);
    EXPECT_EQ(follower.aiFms->currentStatus(), AIStatusType::AI_NPC_IDLE);
    hero.moveSpeed = 6;
    // 12 m away, far enough to set it following within 0.6 s.
    hero.Trans().SetPosition({6, 0, -6});
    for (int i = 0; i < 6; ++i) Frame(0.1);
    EXPECT_EQ(follower.aiFms->currentStatus(), AIStatusType::AI_NPC_FOLLOW);
    for (int i = 0; i < 6; ++i) Frame(0.1);
    // Its own speed was 3; while following it takes over the hero's 6, or it would fall behind a
    // running master.
    EXPECT_FLOAT_EQ(follower.moveSpeed, 6) << "the master's speed";
    for (int i = 0; i < 80; ++i) Frame(0.1);
    const glm::vec3 a = follower.Trans().Position(), b = hero.Trans().Position();
    // Distance is taken on x and z only, so a difference in ground height does not count.
    EXPECT_LT(glm::length(glm::vec2(a.x - b.x, a.z - b.z)), 4.0f);
    // Far behind: put beside the master at once.
    hero.Trans().SetPosition({-6, 0, 8});
    // About 21 m apart. At 6 m/s the 1.2 s below would cover only some 7 m, so ending within 4 m
    // shows that it was placed there and did not walk.
    follower.Trans().SetPosition({8, 0, -8});
    for (int i = 0; i < 12; ++i) Frame(0.1);
    const glm::vec3 c = follower.Trans().Position(), d = hero.Trans().Position();
    EXPECT_LT(glm::length(glm::vec2(c.x - d.x, c.z - d.z)), 4.0f);
}

TEST_F(NpcTest, ACollectableShowsNearTheHeroAndTakesTapsOnlyForAnAcceptedCollectQuest) {
    Hero& hero = MakeHero({-8, 0, -8});
    // Empty means no accepted collect quest. A value means there is one, even when it is 0, so the
    // code must test for presence and not for a nonzero number.
    std::optional<std::int32_t> quest;
    // Captured by reference, so later changes to quest alter the answer at the next check.
    seams.Set(NpcSeams::Instance().collectTaskEffect, [&quest](std::int32_t npcId) {
        EXPECT_EQ(npcId, 35);
        return quest;
    });
    NPC& herb = SceneObjectFactory::createNpc(Record(25, RoleType::COLLECTION, {6, 0, 6}, 35), Row(35),
                                              {6, 0, 6}, {0, 0, 0});
    Frame();
    EXPECT_FALSE(herb.collider->IsEnabled()) << "a collectable starts without its collider";
    // Farther than 22 m: hidden.
    hero.Trans().SetPosition({-9, 0, -9});
    herb.Trans().SetPosition({9, 0, 9});
    FramesToMultipleOf(30);
    EXPECT_FALSE(herb.visibel);
    // Now about 21.2 m from the hero at (-9, 0, -9), just inside the 22 m; before it was about
    // 25.5 m.
    herb.Trans().SetPosition({6, 0, 6});
    FramesToMultipleOf(30);
    EXPECT_TRUE(herb.visibel);
    EXPECT_FALSE(herb.collider->IsEnabled());
    EXPECT_FALSE(herb.isLoadCollectionEffect);
    quest = 0;
    FramesToMultipleOf(30);
    EXPECT_TRUE(herb.collider->IsEnabled());
    EXPECT_TRUE(herb.isLoadCollectionEffect);
    quest.reset();
    FramesToMultipleOf(30);
    EXPECT_FALSE(herb.collider->IsEnabled());
}

TEST_F(NpcTest, ATreasureDropLandsThenFliesToTheHeroAndLeavesTheScene) {
    TweenEffectController::CreateKept();
    MakeHero({-6, 0, -6});
    auto record = Record(91000, RoleType::TREASURE, {5, 0, 5});
    record->treasureIndex = 0;
    record->treasureQuality = 1;
    NPC& drop = SceneObjectFactory::createNpc(record, Row(36), {5, 0, 5}, {0, 0, 0});
    // Registered with the controller so that the lookup at the end can show the drop was taken out
    // of it, not merely destroyed.
    controller->addCharacter(drop);
    host::Handle<NPC> handle(drop);
    Frame(0.05);
    // Index 0 lands facing 0 whatever was drawn, half a metre ahead of the point a metre ahead.
    EXPECT_NEAR(host::RotationToHeading(drop.Trans().Rotation()), 0, 1e-3);
    // 21 frames of 0.05 s make 1.05 s: landed, but short of the 1.2 s at which the flight starts.
    // The six frames after these bring it to 1.35 s.
    for (int i = 0; i < 20; ++i) Frame(0.05);
    EXPECT_NEAR(drop.Trans().Position().z, 6.5f, 0.05f);
    EXPECT_FALSE(drop.treasureFly);
    for (int i = 0; i < 6; ++i) Frame(0.05);
    EXPECT_TRUE(drop.treasureFly) << "1.2 s after it fell";
    for (int i = 0; i < 60 && handle; ++i) Frame(0.05);
    EXPECT_FALSE(handle);
    EXPECT_EQ(controller->getCharacter(91000), nullptr);
}
