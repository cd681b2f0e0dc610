// Gathering and digging at the end of a path on the test map, with the operation bar, the realm
// hearing the requests, and the client objects that go and come back.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "assets/ResourcesMgr.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "tests/world/gather/GatherFixture.h"
#include "ui/operation/GeneralOperationBox.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/Hero.h"
#include "world/characters/NPC.h"
#include "world/characters/RoleType.h"
#include "world/gather/GatherSeams.h"
#include "world/gather/SceneControllerMgr.h"
#include "world/movement/AutoFindVo.h"
#include "world/scene/SceneController.h"

namespace {

using namespace gather;

// Drives the scene controller through gathers and digs on a simulated clock and checks what comes
// out: requests sent to the server, completion reports, the operation bar, and objects removed or
// respawned. A gather starts in startGather, either called directly or reached when a path ends,
// and collectionFinished ends it; several tests call that second half themselves to skip the bar.
// Time passes only through Frames, at 30 frames a second, so frame counts stand for delays.
// Replaced seams record calls or supply answers that would otherwise come from other systems.
// Enter has to come first, since it sets up the scene and the hero.
class GatheringTest : public GatherFixture {};

TEST_F(GatheringTest, AServerObjectWithoutGatheringTimeIsGatheredAtOnce) {
    Hero& hero = Enter();
    AddObject(8200, RoleType::CHEST, kBox, {2, 0, 2.5f});
    // The false result means the gather was not refused; a refusal returns true, as the camp
    // battle test shows.
    EXPECT_FALSE(controller->startGather(Request(3, kBox, 8200, 7)));
    EXPECT_FALSE(GeneralOperationBox::IsRunning()) << "no bar";
    EXPECT_NE(hero.fms->currentStatus(), CharacterStatusType::PLAY_ANIMATION) << "no work animation";
    // Requests are little-endian: 0x1B 0x47 is 0x471B, or 18203, and 0x08 0x20 0 0 is 0x2008, or
    // 8200.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x1B, 0x47, 0x08, 0x20, 0, 0}})) << "18203 with the object's id";
    // Each report is a pair of task id and template row. Task 7 passes through, while the row
    // stays 0 although the request named kBox.
    EXPECT_EQ(Completed(), (std::vector<std::vector<std::int32_t>>{{7, 0}}))
        << "a server object reports no row";
}

TEST_F(GatheringTest, TheBarOpensAfterTheDelayWithTheWorkAnimationAndItsEndReportsTheRow) {
    Hero& hero = Enter();
    AddObject(8201, RoleType::COLLECTION, kHerb, {2, 0, 2.5f});
    EXPECT_FALSE(controller->startGather(Request(3, kHerb, 8201, 0)));
    EXPECT_FALSE(GeneralOperationBox::IsRunning());
    // Seven frames are 0.233 s, just past the 0.2 s delay. The check before them would fail if the
    // bar opened at once.
    Frames(7);
    ASSERT_TRUE(GeneralOperationBox::IsRunning()) << "0.2 s later";
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::PLAY_ANIMATION);
    // The bar counts as running before its screen has loaded, so the selected id is read only a
    // few frames later.
    Frames(3);
    EXPECT_EQ(GeneralOperationBox::selectId(), 8201) << "once the bar's screen is up";
    EXPECT_TRUE(Completed().empty());
    // 2 s of bar at 30 frames a second, and a few frames for its screen to load.
    Frames(67);
    EXPECT_EQ(Completed(), (std::vector<std::vector<std::int32_t>>{{0, kHerb}}));
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::IDLE);
    EXPECT_TRUE(Sent().empty()) << "a client object asks the server nothing";
}

TEST_F(GatheringTest, AHiddenQuestObjectComesBackWithTheSameIdAfterItsInterval) {
    Enter();
    const std::shared_ptr<CharacterVo> record = Spawn(8601, RoleType::COLLECTION, kHerb, {2, 0, 2.5f});
    // Milliseconds, set on the record after the spawn but before the object is hidden, and the
    // wait still follows it. At 30 frames a second 5000 is 150 frames, which the checks at 144 and
    // 156 frames bracket.
    record->interval = 5000;
    ASSERT_NE(controller->getCharacter(8601), nullptr);
    controller->collectionFinished(8601, kHideTask);
    EXPECT_EQ(controller->getCharacter(8601), nullptr) << "gone at once";
    EXPECT_EQ(Completed(), (std::vector<std::vector<std::int32_t>>{{kHideTask, kHerb}}));
    // Only kEndEffect is counted, so other effects played in the scene do not disturb the check.
    const auto ends = std::count_if(sceneEffects.begin(), sceneEffects.end(),
                                    [](const auto& effect) { return effect.first == kEndEffect; });
    EXPECT_EQ(ends, 1) << "the quest's end effect where the object stood";
    Frames(144);
    EXPECT_EQ(controller->getCharacter(8601), nullptr) << "4.8 s later";
    Frames(12);
    Character* again = controller->getCharacter(8601);
    ASSERT_NE(again, nullptr) << "5.2 s later";
    EXPECT_NE(again->characterVo, record) << "the respawn spawns a copy of the record";
    // The copy has to carry the interval along, or the respawned object would have none for its
    // next return.
    EXPECT_EQ(again->characterVo->interval, 5000);
}

TEST_F(GatheringTest, AnObjectOfALeftSceneDoesNotComeBackInTheNextOne) {
    Enter();
    NPC& herb = AddObject(90002, RoleType::COLLECTION, kHerb, {2, 0, 2.5f});
    herb.characterVo->interval = 1000;
    controller->collectionFinished(90002, kHideTask);
    // Only the current scene's record is swapped, while the return is still pending and the
    // controller stays the same. The 40 frames below are 1.33 s, longer than the 1 s interval, so
    // the object would be back by then had the scene not changed.
    ScenePo other;
    other.id = 1002;
    SceneController::curScenePo = other;
    Frames(40);
    EXPECT_EQ(controller->getCharacter(90002), nullptr);
}

TEST_F(GatheringTest, WithoutTheObjectTheNearestCollectionWithinThreeMetresIsGathered) {
    Enter();
    // The hero stands at x 1, z 2.5, so this herb is 2.5 m away and the next one 3.5 m, beyond the
    // limit. Id 9999 belongs to no object, which is what forces the search by distance.
    AddObject(8301, RoleType::COLLECTION, kHerb, {3.5f, 0, 2.5f});
    AddObject(8302, RoleType::COLLECTION, kHerb, {4.5f, 0, 2.5f});
    controller->collectionFinished(9999, 0);
    EXPECT_EQ(Completed(), (std::vector<std::vector<std::int32_t>>{{0, kHerb}}));
    // Forgets the first report, so that the second expectation sees only what the second call
    // adds.
    gathered.ClearHeard();
    // Both far away now: only the report, with no row.
    controller->getCharacter(8301)->Trans().SetPosition({9, 0, 2.5f});
    controller->getCharacter(8302)->Trans().SetPosition({9, 0, 3.5f});
    controller->collectionFinished(9999, 0);
    EXPECT_EQ(Completed(), (std::vector<std::vector<std::int32_t>>{{0, 0}}));
}

TEST_F(GatheringTest, AHeroWearingTheWorkEffectIsNotGivenASecond) {
    Hero& hero = Enter();
    // Carries the same name and parent as the effect a gather puts on, so the hero looks as if
    // already wearing it.
    host::GameObject& worn = host::GameObject::Create("taskcollecteffect", &hero.GetGameObject());
    hero.otherEffect = host::Handle<host::GameObject>(worn);
    // Registers an asset under kWorkEffect, so that the second half of the test has an effect to
    // load.
    ResourcesMgr::getInstance().addTemplate(
        kWorkEffect, std::make_shared<host::TextAsset>(host::TextAsset{"fx", R"({"name": "fx150099"})"}));
    AddObject(8201, RoleType::COLLECTION, kHerb, {2, 0, 2.5f});
    controller->startGather(Request(3, kHerb, 8201, kEffectTask));
    Frames(10);
    // Compares identity, not name: a replacement called the same would fail here.
    EXPECT_EQ(hero.otherEffect.Get(), &worn);
    // Without one it puts it on, under itself.
    host::Engine::DestroyImmediate(worn);
    hero.otherEffect = {};
    controller->startGather(Request(3, kHerb, 8201, kEffectTask));
    Frames(10);
    ASSERT_TRUE(hero.otherEffect);
    EXPECT_EQ(hero.otherEffect->Name(), "taskcollecteffect");
    EXPECT_EQ(hero.otherEffect->Parent(), &hero.GetGameObject());
    // The bar's end takes it off again.
    controller->collectionFinished(8201, kEffectTask);
    // The handle is checked a frame later, so the removal need not happen within the call itself.
    Frames(1);
    EXPECT_FALSE(hero.otherEffect);
}

TEST_F(GatheringTest, DiggingShowsItsBarAndAsksTheServer) {
    Enter();
    // Kind 5 is a dig: it names no template, object or task, unlike kind 3, which gathers.
    EXPECT_FALSE(controller->startGather(Request(5, 0, 0, 0)));
    EXPECT_TRUE(GeneralOperationBox::IsRunning()) << "at once, no delay";
    Frames(40);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x8D, 0x23}})) << "9101 with no body";
}

TEST_F(GatheringTest, TheCampBattleLetsACampGatherOnlyItsTemplates) {
    Enter(1002);
    std::optional<std::int32_t> camp;
    // The seam captures camp by reference, so assigning the variable changes the answer for each
    // case without setting the seam again.
    seams.Set(GatherSeams::Instance().hszdCamp, [&camp] { return camp; });
    struct Case {
        std::optional<std::int32_t> camp;
        std::int32_t templateId;
        bool refused;
    };
    // Only camp 1 with kHerb is let through. An unknown camp, a template not on the camp's list,
    // an empty list and a camp with no list are all refused.
    const Case cases[] = {
        {std::nullopt, kHerb, true},
        {1, kHerb, false},
        {1, kBox, true},
        {2, kHerb, true},  // parameter 113 is empty
        {3, kHerb, true},
    };
    for (const Case& c : cases) {
        // Labels a failing row with camp and template digit: camp 1 gives 1000 plus the last digit
        // of the template id, and no camp gives -1000 plus it.
        SCOPED_TRACE(c.camp.value_or(-1) * 1000 + c.templateId % 10);
        camp = c.camp;
        // Whatever the name suggests, true means that the camp may not gather this template.
        EXPECT_EQ(controller->IsSameCollectionObjectAtHSZD(c.templateId), c.refused);
    }
    // A refused gather starts nothing.
    camp = std::nullopt;
    controller->monsterTemplateId = kHerb;
    EXPECT_TRUE(controller->startGather(Request(3, kHerb, 8201, 0)));
    Frames(10);
    EXPECT_FALSE(GeneralOperationBox::IsRunning());
    // Another scene is no camp battle.
    ScenePo other;
    other.id = 1001;
    SceneController::curScenePo = other;
    EXPECT_FALSE(controller->IsSameCollectionObjectAtHSZD(kBox));
}

TEST_F(GatheringTest, ARefusedGatherLeavesThePathRequestPending) {
    Enter(1002);
    AddObject(8201, RoleType::COLLECTION, kHerb, {2, 0, 2.5f});
    controller->monsterTemplateId = kHerb;
    // Scene 1002 is the camp battle's, and no camp is known.
    SceneController::autoFindRoad(3, 1002, kHerb, {2, 0, 2.5f}, 8201, 0, {}, "采集中", false, 0, 0);
    // The pending request is what a later arrival reads, so a refusal must not clear it; a gather
    // that starts does, as checked below.
    ASSERT_TRUE(SceneController::autoFindVo);
    Frames(10);
    EXPECT_FALSE(GeneralOperationBox::IsRunning());
    EXPECT_TRUE(Completed().empty());
    // Once the camp may gather it, the same arrival gathers.
    seams.Set(GatherSeams::Instance().hszdCamp, [] { return std::optional<std::int32_t>(1); });
    // Repeats the arrival by hand, since the hero is already at the end of the path and will not
    // arrive again.
    controller->findFoadFinished();
    EXPECT_FALSE(SceneController::autoFindVo);
    Frames(7);
    EXPECT_TRUE(GeneralOperationBox::IsRunning());
}

TEST_F(GatheringTest, TheScriptedStoneShowsTheGuardHidesThePhantomAndHandsTheCareersWeapon) {
    Hero& hero = Enter();
    hero.characterVo->clanId = 2;
    NPC& guard = AddObject(8701, RoleType::NPC, kGuard, {5, 0, 5});
    NPC& phantom = AddObject(8702, RoleType::NPC, kPhantom, {6, 0, 5});
    AddObject(8700, RoleType::COLLECTION, kStone, {2, 0, 2.5f});
    GatherSeams& sources = GatherSeams::Instance();
    // Both flags start opposite to what the script should leave, so the checks below prove that it
    // changed them.
    guard.m_show = false;
    phantom.m_airShow = true;
    std::vector<std::int32_t> weapons;
    seams.Set(sources.setStoryWeaponResId, [&](std::int32_t weapon) { weapons.push_back(weapon); });
    std::vector<std::int32_t> heroEffects;
    // Effects played on other objects are ignored; the expectation concerns the hero's alone.
    seams.Set(SceneSeams::Instance().playRoleEffect,
              [&](std::int32_t resId, host::GameObject& on, bool, float, float) {
                  if (&on == &hero.GetGameObject()) heroEffects.push_back(resId);
              });
    controller->collectionFinished(8700, -2);
    EXPECT_TRUE(guard.m_show);
    EXPECT_FALSE(phantom.m_airShow);
    EXPECT_FALSE(phantom.m_show) << "only the guard is shown";
    EXPECT_TRUE(guard.m_airShow) << "only the phantom's air show changes";
    EXPECT_FALSE(phantom.visibel);
    EXPECT_EQ(heroEffects, std::vector<std::int32_t>{80245});
    EXPECT_EQ(weapons, std::vector<std::int32_t>{301}) << "the second career's weapon";
    EXPECT_EQ(controller->getCharacter(8700), nullptr);
    // The script's task id -2 is reported as it is, with row 0 even though the stone is a client
    // object.
    EXPECT_EQ(Completed(), (std::vector<std::vector<std::int32_t>>{{-2, 0}}));
    // 0x4E95 is 20117, followed by the four-byte value 0x045B, or 1115.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x95, 0x4E, 0x5B, 0x04, 0, 0}})) << "20117 with 1115";
}

TEST_F(GatheringTest, AScriptedScrollPlaysItsCutsceneGroupAndOneWithoutAGroupNothing) {
    Enter();
    std::vector<std::string> groups;
    seams.Set(GatherSeams::Instance().playStoryActionGroup,
              [&](std::int32_t, const std::string& group) { groups.push_back(group); });
    AddObject(8710, RoleType::COLLECTION, kScroll, {2, 0, 2.5f});
    // kTorn has no cutscene group. It must still be removed, so removal cannot depend on a
    // cutscene having played.
    AddObject(8711, RoleType::COLLECTION, kTorn, {9, 0, 2.5f});
    controller->collectionFinished(8710, -1);
    controller->collectionFinished(8711, -1);
    EXPECT_EQ(groups, std::vector<std::string>{"group7"});
    EXPECT_EQ(controller->getCharacter(8710), nullptr);
    EXPECT_EQ(controller->getCharacter(8711), nullptr) << "removed all the same";
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GatheringTest, TapsMarkEveryGatherObjectButFlagsAndSceneEffects) {
    Enter();
    // Refusal takes both the chest type and the flag's row: a chest whose template has no row
    // passes, and so does a collection with the flag's template.
    EXPECT_FALSE(SceneControllerMgr::canCollet(AddObject(1, RoleType::CHEST, kFlag, {})));
    EXPECT_TRUE(SceneControllerMgr::canCollet(AddObject(2, RoleType::CHEST, kBox, {})));
    EXPECT_TRUE(SceneControllerMgr::canCollet(AddObject(3, RoleType::CHEST, 42, {}))) << "no row";
    EXPECT_TRUE(SceneControllerMgr::canCollet(AddObject(4, RoleType::COLLECTION, kFlag, {})));
}

TEST_F(GatheringTest, StandingOnABuffPicksItUp) {
    Enter();
    // Half a metre from the hero on the ground plane, though 3 m up; counting height would put it
    // out of reach.
    AddObject(8401, RoleType::CHEST, kBuff, {1.5f, 3, 2.5f});  // heights do not count
    AddObject(8402, RoleType::CHEST, kBuff, {2.5f, 0, 2.5f});  // 1.5 m away
    AddObject(8403, RoleType::CHEST, kBox, {1, 0, 2.5f});      // not a buff
    SceneControllerMgr::checkAutoBuff();
    // One request only, 18203 for 0x20D1, or 8401. The box at the hero's very feet is passed over
    // because it is no buff.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x1B, 0x47, 0xD1, 0x20, 0, 0}}));
}

}  // namespace
