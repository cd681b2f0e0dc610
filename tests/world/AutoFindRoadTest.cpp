// Automatic path-finding on the test map: the request, its refusals, the arrival, the scene change
// through the operation bar and the server's teleport, and the walk resumed after the entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/log/DebugUtil.h"
#include "core/wire/ByteArray.h"
#include "host/audio/AudioClip.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/Heading.h"
#include "host/tween/TweenManager.h"
#include "role/RoleInfoProxy.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/world/PathTables.h"
#include "tests/world/RealmReports.h"
#include "tests/world/SceneFixture.h"
#include "ui/dialog/MessageBox.h"
#include "ui/operation/GeneralOperationBar.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "util/sound/SoundSeams.h"
#include "util/sound/SoundUtil.h"
#include "world/HeroSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/NPC.h"
#include "world/characters/RoleType.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneItemRootController.h"
#include "world/scene/WorldLayers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// The tables place this NPC at (5, 0, -5) in scene 1001 and at (-5, 0, -5) in scene 1005, so the
// target a request ends up with tells which scene's placements were read.
constexpr std::int32_t kNpc = 212000101;
constexpr std::int32_t kWarScene = 1004, kOtherScene = 1005;
std::int32_t IdOf(const Bytes& payload) { return RealmReports::IdOf(payload); }

// Message ids of the hero's own movement traffic. A walk can send these at moments that depend on
// the frame count, so the tests filter them out and compare the remaining requests exactly.
bool IsMoveReport(std::int32_t id) {
    for (std::int32_t report : {18102, 18103, 18107, 18108, 18109, 18200, 18201})
        if (id == report) return true;
    return false;
}

// The test map with its navigation mesh, the path-finding tables, the screens' layers, a sound
// service that notes every clip it loads, and the realm's game server that reads every request.
class AutoFindRoadTest : public SceneFixture {
protected:
    // The order counts: the map's colliders must exist before the triangles of the NAV layer are
    // collected from them, and the path tables are written before a test enters a scene.
    AutoFindRoadTest() {
        LoadTestMap(CLIENT_FIXTURE_DIR);
        host::NavMesh::SetActive(
            host::NavMesh::Build(host::Physics::CollectTriangles(1u << WorldLayers::NAV)));
        WritePathTables(tables.folder);
        UIRoot::Build();
        SoundSeams& sound = SoundSeams::Instance();
        seams.Set(sound.settings, [] { return SoundUtil::Settings{}; });
        // Stands in for the asset loader. The path is noted at once as folder/name, while the
        // half-second silent clip is handed over through the engine's queue, so the callback does
        // not run inside the load call. Name and callback are captured by value because they
        // outlive that call.
        seams.Set(sound.loadTemplateAsync,
                  [this](const std::string& folder, SoundUtil::AssetType, const std::string& name,
                         const std::string&, SoundUtil::ClipCallback done) {
                      clips.push_back(folder + "/" + name);
                      engine.Post([name, done] { done(host::AudioClip::Silent(name, 0.5f)); });
                  });
        seams.Set(sound.soundRoot,
                  [] { return SceneItemRootController::getRootByType(SceneItemRootType::Sound); });
        // Registered first, since Current() on the next line has to find the proxy before the
        // level can be set on it.
        paths.RegisterProxy(std::make_unique<RoleInfoProxy>());
        RoleInfoProxy::Current()->roleBaseInfo().level = 50;
        DebugUtil::isDebug = true;
    }
    // The mesh, the tweens, the sound state, the world seams and the debug flag are static and
    // would carry over into the next test, so each is put back here. The server connection is
    // closed before them.
    ~AutoFindRoadTest() override {
        loopback.Disconnect();
        host::NavMesh::SetActive(nullptr);
        host::TweenManager::ResetForTests();
        SoundUtil::ResetForTests();
        WorldSeams::ResetForTests();
        DebugUtil::isDebug = false;
    }

    // The game server the requests go to, connected.
    void Connect() { loopback.Connect(engine); }
    // The requests (moves aside) sent since the last call.
    std::vector<Bytes> Sent() {
        // Tests that count requests call this once right after Enter() and drop the result, so
        // that what entering the scene sent does not show up in the later comparison.
        return loopback.UntilMarker([](std::int32_t id) { return !IsMoveReport(id); });
    }
    std::vector<std::int32_t> SentIds() {
        std::vector<std::int32_t> ids;
        for (const Bytes& payload : Sent()) ids.push_back(IdOf(payload));
        return ids;
    }

    // The test scene loaded and the hero in it at (1, 0, 2.5).
    Hero& Enter(std::int32_t scene = 1001) {
        SceneController::changeSceneByType(1, scene);
        controller = &MakeController();
        SceneController::curUid = 7001;
        CacheHeroModel();
        std::shared_ptr<CharacterVo> record = HeroRecord(7001);
        record->moveSpeed = 5;
        controller->onHeroEnter(record, {1, 0, 2.5f}, {0, 0, 0});
        Frame(0);
        // A non-fatal check, because gtest's ASSERT macros need a function returning void and this
        // one returns a reference.
        EXPECT_NE(controller->hero(), nullptr);
        return *controller->hero();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame(1.0 / 30);
    }
    // Rounds to the nearest whole frame at 30 per second: 0.5 s is 15 frames and 1.2 s is 36. The
    // time is simulated, so no test really waits.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 30 + 0.5)); }

    // The id is the character's own; the template is kNpc whatever the id, so an added NPC matches
    // requests that name kNpc as their monster.
    NPC& AddNpc(std::int32_t id, glm::vec3 at) {
        NPC& npc = host::GameObject::Create("npc" + std::to_string(id)).AddComponent<NPC>();
        npc.Trans().SetPosition(at);
        npc.characterVo = std::make_shared<CharacterVo>();
        npc.characterVo->id = id;
        npc.characterVo->type = RoleType::NPC;
        npc.characterVo->monsterTemplateId = kNpc;
        controller->addCharacter(npc);
        return npc;
    }

    // Puts the monster last so that it can be left out; autoFindRoad takes it before the target.
    // The types used here are 1 for the scene-change bar, 2 for an NPC, 3 for gathering, 4 for a
    // position and 5 for digging.
    static void Walk(int type, std::int32_t scene, glm::vec3 target, std::int32_t monster = 0) {
        SceneController::autoFindRoad(type, scene, monster, target, 0, 0, {}, "", false, 0, 0);
    }
    // Needs both the moving flag and a path, so a hero that has only one of the two does not count
    // as walking.
    static bool Moving(const Hero& hero) { return hero.isMove && hero.getFindPath(); }
    bool Logged(const std::string& part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    int HeardCount(const std::string& name) const {
        const auto heard = Heard();
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // Null when no bar is up, because a dynamic_cast of a null pointer gives null; the tests use
    // that as their sign that no bar was shown.
    static GeneralOperationBar* Bar() {
        return dynamic_cast<GeneralOperationBar*>(UIManager::GetUI("GeneralOperationBar"));
    }

    // Null until Enter() has run, so helpers such as AddNpc() need a scene entered first.
    SceneController* controller = nullptr;
    RealmReports loopback;
    std::vector<std::string> clips;
    // Only these four names are noted. The tests compare the noted list as a whole, so adding a
    // name here can change the expected lists of tests that have nothing to do with it.
    NotificationCapture paths{{"CHARACTER_FINDROAD_FINISHED", "SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW",
                               "ROLE_CONTROL_STOP_AUTO_ATTACK", "SET_CAMPFIGHTINFOPANEL_VIS"}};
};

// Keeps the order in which the notifications were heard, so a comparison checks the sequence as
// well as the set.
std::vector<std::string> Names(const NotificationCapture& capture) {
    std::vector<std::string> names;
    for (const host::Notification& n : capture.Heard()) names.push_back(n.Name());
    return names;
}

TEST_F(AutoFindRoadTest, ATargetWithinReachEndsAtOnceWithoutAStep) {
    Hero& hero = Enter();
    for (int type : {2, 4}) {
        SCOPED_TRACE(type);
        paths.ClearHeard();
        // The hero stands at (1, 0, 2.5), so the horizontal distance is 2.2 - 1 = 1.2 m while the
        // target lies 5 m higher. No frame is run before the checks: the arrival has to happen
        // inside the call.
        Walk(type, 1001, {2.2f, 5, 2.5f});  // 1.2 m away, height aside
        ASSERT_EQ(Names(paths), (std::vector<std::string>{"CHARACTER_FINDROAD_FINISHED"}));
        // The notification carries the request itself, which therefore stays readable after the
        // static pointer is cleared. A body of another type would make any_cast throw.
        const auto body = std::any_cast<std::shared_ptr<AutoFindVo>>(paths.Heard()[0].Body());
        EXPECT_EQ(body->findType, type);
        EXPECT_FALSE(SceneController::autoFindVo) << "cleared on arrival";
        EXPECT_FALSE(Moving(hero));
    }
    // A farther target is walked to, and the walk's arrival ends the request the same way.
    paths.ClearHeard();
    Walk(4, 1001, {5, 0, -5});
    EXPECT_TRUE(Moving(hero));
    EXPECT_TRUE(Names(paths).empty());
    // Runs until the request is cleared, but for 300 frames (10 simulated seconds) at most, so a
    // walk that never arrives fails the next check instead of hanging the test.
    for (int i = 0; i < 300 && SceneController::autoFindVo; ++i) Frame(1.0 / 30);
    EXPECT_FALSE(SceneController::autoFindVo);
    // The hero's own stop on arrival closes the path prompt first.
    ASSERT_EQ(Names(paths), (std::vector<std::string>{"SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW",
                                                      "CHARACTER_FINDROAD_FINISHED"}));
    EXPECT_EQ(paths.Heard()[0].Type().value_or(""), "AutoPathFinding");
    const glm::vec3 at = hero.Trans().Position();
    // Arrival means within reach of the target and not exactly on it, hence the 1.5 m allowance,
    // measured on the ground plane only.
    EXPECT_LE(std::hypot(at.x - 5, at.z + 5), 1.5f);
}

TEST_F(AutoFindRoadTest, ATeamFollowerIsRefusedEverythingButAPosition) {
    Hero& hero = Enter();
    // Puts the hero into a team as a follower: its own entry comes first, the other member's
    // second, with the two flags the other way round.
    seams.Set(HeroSeams::Instance().team, [] {
        return HeroTeam{1, HeroTeamMember{10001, false, true}, HeroTeamMember{10009, true, false}};
    });
    for (int type : {2, 3, 5}) {
        SCOPED_TRACE(type);
        // Cleared on each pass so that the list holds just the tip of the type being tried.
        PopTips::ResetForTests();
        Walk(type, 1001, {5, 0, -5});
        EXPECT_EQ(Tips(), (std::vector<std::string>{"Task_ncygsmswfcz"}));
        EXPECT_FALSE(SceneController::autoFindVo);
        EXPECT_FALSE(Moving(hero));
    }
    PopTips::ResetForTests();
    // Same target as the refused requests, so the type is the only thing that lets this one
    // through.
    Walk(4, 1001, {5, 0, -5});
    EXPECT_TRUE(Tips().empty());
    ASSERT_TRUE(SceneController::autoFindVo);
    EXPECT_EQ(SceneController::autoFindVo->findType, 4);
    EXPECT_TRUE(Moving(hero));
}

TEST_F(AutoFindRoadTest, ADeadHeroIsNotSentAnywhere) {
    Hero& hero = Enter();
    // Death is set on the state machine and the hit points are left as they were, so this covers
    // the refusal by status. The refusal by batHp is covered by the bar test further down.
    hero.fms->changeStatus(CharacterStatusType::DIE, true);
    ASSERT_EQ(hero.fms->currentStatus(), CharacterStatusType::DIE);
    Walk(4, 1001, {5, 0, -5});
    EXPECT_FALSE(SceneController::autoFindVo);
    EXPECT_FALSE(Moving(hero));
}

TEST_F(AutoFindRoadTest, AnNpcIsFoundInThePlacementsOrTheRequestEndsWithTheErrorLine) {
    Hero& hero = Enter();
    // The origin passed as target is replaced by the NPC's placement, which is what the check on
    // targetPos shows.
    Walk(2, 1001, {0, 0, 0}, kNpc);
    ASSERT_TRUE(SceneController::autoFindVo);
    EXPECT_EQ(SceneController::autoFindVo->targetPos, glm::vec3(5, 0, -5));
    EXPECT_TRUE(Moving(hero));

    // Stops the first walk; otherwise the hero would still be moving and the later checks could
    // not tell whether the failed request had started anything.
    hero.runStop(false);
    Walk(2, 1001, {0, 0, 0}, 212000999);
    EXPECT_TRUE(Logged("Error: 警告！！寻路没有在配怪表里找到角色 sceneId: 1001 monsterId: 212000999"));
    ASSERT_TRUE(SceneController::autoFindVo) << "the request stays filled";
    EXPECT_FALSE(Moving(hero));

    // No ground under the target: logged, nothing moves, the request waits.
    Walk(4, 1001, {-40, 0, -40});
    EXPECT_TRUE(Logged("目标点没有刷寻路 autoFindVo.targetPos:(-40, 0, -40)"));
    EXPECT_TRUE(SceneController::autoFindVo);
    EXPECT_FALSE(Moving(hero));
}

TEST_F(AutoFindRoadTest, AnotherSceneGoesThroughTheBarAndTheServerThenTheWalkResumesAfterEntry) {
    Connect();
    Hero& hero = Enter();
    Sent();
    Walk(4, kOtherScene, {5, 0, -5});
    EXPECT_EQ(Names(paths), (std::vector<std::string>{"ROLE_CONTROL_STOP_AUTO_ATTACK"})) << "stopped first";
    Frames(2);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->txtInfo->text, "跳转场景");
    EXPECT_EQ(GeneralOperationBox::selectId(), kOtherScene);
    // With the two frames above this makes 27 frames, or 0.9 s, and nothing is sent yet. Five more
    // make 32, about 1.07 s, and the request is out. The bar thus fills in about a second, which
    // is why other tests wait 1.2 s for it.
    Frames(25);
    EXPECT_TRUE(SentIds().empty()) << "not before the bar is full";
    Frames(5);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Little-endian: 0x4652 is 18002, followed by the scene as four bytes, 0x000003ED = 1005.
    EXPECT_EQ(sent[0], (Bytes{0x52, 0x46, 0xED, 0x03, 0x00, 0x00})) << "18002 for scene 1005";
    EXPECT_FALSE(Moving(hero));

    // The server's answer changes the scene; the request survives it and is walked 0.6 s after
    // the entry steps.
    Message::SceneMessage::OnTeleport({kOtherScene});
    ASSERT_TRUE(SceneController::autoFindVo);
    // Stands for the load of the new scene with its own controller and hero. The request lives in
    // a static of SceneController, so it is still there for the new controller to pick up.
    Hero& entered = Enter(kOtherScene);
    entered.Trans().SetPosition({1, 0, 2.5f});
    controller->delayDoAction(false);
    // 0.5 s is short of the 0.6 s delay and the further 0.15 s goes past it, so the two checks lie
    // on either side of the moment the walk starts.
    Seconds(0.5);
    EXPECT_FALSE(Moving(entered));
    Seconds(0.15);
    EXPECT_TRUE(Moving(entered));
}

// The scene's placements lack the NPC: the request goes on with the origin as its target, where the
// test map has its hole, so that the ground probe finds nothing there and the request waits.
TEST_F(AutoFindRoadTest, AfterEntryATargetThePlacementsLackIsTheOriginWhoseHoleLeavesTheRequestWaiting) {
    struct Case {
        std::int32_t monster;
        bool walks;
    };
    for (const Case& c : {Case{kNpc, true}, Case{212000999, false}}) {
        SCOPED_TRACE(c.monster);
        Hero& hero = Enter(kOtherScene);
        // The request is filled by hand without a target, as autoFindRoad() would already have
        // looked up the placement. That leaves the lookup to the entry steps.
        SceneController::autoFindVo = std::make_shared<AutoFindVo>();
        SceneController::autoFindVo->findType = 2;
        SceneController::autoFindVo->sceneId = kOtherScene;
        SceneController::autoFindVo->monsterId = c.monster;
        // Emptied on each pass, so an error line from one case cannot satisfy or spoil the check
        // of another.
        logged.clear();
        controller->delayDoAction(false);
        // Long enough for the 0.6 s delay to pass and short enough that the walk to (-5, 0, -5),
        // more than 9 m away, is still going on when it is checked.
        Seconds(1);
        EXPECT_EQ(Moving(hero), c.walks);
        EXPECT_EQ(Logged("Error: 警告！！寻路没有在配怪表里找到角色 sceneId: 1005 monsterId: 212000999"),
                  !c.walks);
        EXPECT_EQ(Logged("Error: 目标点没有刷寻路 autoFindVo.targetPos:(0, 0, 0)"), !c.walks);
        ASSERT_TRUE(SceneController::autoFindVo);
        EXPECT_EQ(SceneController::autoFindVo->targetPos, c.walks ? glm::vec3(-5, 0, -5) : glm::vec3(0));
        // Drops the request and goes back to scene 1001, so the next case starts without a pending
        // request and enters 1005 from another scene again.
        SceneController::autoFindVo.reset();
        SceneController::changeSceneByType(2, 1001);
    }
}

TEST_F(AutoFindRoadTest, AfterEntryAScenePathOrADungeonDropsTheRequest) {
    Enter(1003);  // a dungeon copy
    SceneController::autoFindVo = std::make_shared<AutoFindVo>();
    SceneController::autoFindVo->findType = 4;
    SceneController::autoFindVo->targetPos = {5, 0, -5};
    paths.ClearHeard();
    // No frame follows: the request has to be dropped within the call itself and not after the 0.6
    // s delay that a resumed walk has.
    controller->delayDoAction(false);
    EXPECT_FALSE(SceneController::autoFindVo);
    ASSERT_EQ(Names(paths), (std::vector<std::string>{"SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW"}));
    EXPECT_EQ(paths.Heard()[0].Type().value_or(""), "AutoPathFinding");
}

TEST_F(AutoFindRoadTest, AWarSceneWithoutATeamAsksFirstWithAThirtySecondCountDown) {
    Enter();
    SceneController::doEnterScene(kWarScene, 0, 0);
    MessageBoxView* dialog = MessageBox::messageBoxView();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->txtDetailMsg, nullptr);
    EXPECT_EQ(dialog->txtDetailMsg->text, "即将前往禁地危险区域，可能与其他玩家发生战斗，是否确认进入？");
    // The button shows 29 as soon as the dialog is up, before any frame has run.
    EXPECT_EQ(dialog->btnCancleTitle->text, "取消（29）");
    Frames(3);
    EXPECT_EQ(Bar(), nullptr) << "no bar before the answer";
    // With the three frames above, 28.1 s have passed and the dialog is still open; after another
    // 1.2 s, at 29.3 s, it must have closed by itself.
    Seconds(28);
    EXPECT_NE(MessageBox::messageBoxView(), nullptr);
    Seconds(1.2);
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
    Frames(3);
    EXPECT_EQ(Bar(), nullptr) << "the end of the count-down does nothing";

    // Going ahead shows the scene-change bar.
    SceneController::doEnterScene(kWarScene, 0, 0);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    // Looked up by its path in the dialog's object tree, so renaming or moving the button in the
    // layout breaks this line.
    host::GameObject* ok = MessageBox::messageBoxView()->GetGameObject().FindChild("BG/BtnOK");
    ASSERT_NE(ok, nullptr);
    host::PointerEventData click;
    PointerClickListener::Get(*ok).OnPointerClick(click);
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
    Frames(2);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(GeneralOperationBox::selectId(), kWarScene);

    // Clears away the bar and the dialog of the previous part; the checks below would otherwise
    // find those instead of new ones.
    GeneralOperationBox::Hide();
    Frames(2);
    MessageBox::ResetForTests();
    // Being in a team is enough to skip the question, even with no second member given.
    seams.Set(HeroSeams::Instance().team, [] {
        return HeroTeam{1, HeroTeamMember{10001, true, false}, std::nullopt};
    });
    SceneController::doEnterScene(kWarScene, 0, 0);
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
    Frames(2);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(GeneralOperationBox::selectId(), kWarScene);
}

TEST_F(AutoFindRoadTest, TheBarInTheCurrentSceneGoesBackToThePathOrSendsNothingForADeadHero) {
    Connect();
    Hero& hero = Enter();
    Sent();
    // A pending path request is what the bar goes back to here: once full, with the target scene
    // being the current one and no transmit point at hand, it sends 18411 and no scene change.
    SceneController::autoFindVo = std::make_shared<AutoFindVo>();
    SceneController::autoFindVo->findType = 4;
    Walk(1, 1001, {});
    Seconds(1.2);
    EXPECT_EQ(SentIds(), (std::vector<std::int32_t>{18411})) << "no transmit point near";

    // Zero hit points alone hold the request back; the state machine is not changed here.
    hero.characterVo->batHp = 0;
    Walk(1, 1001, {});
    Seconds(1.2);
    EXPECT_TRUE(SentIds().empty());
    // A scene the table lacks starts nothing.
    hero.characterVo->batHp = 900;
    SceneController::doEnterScene(999999, 0, 0);
    Frames(3);
    EXPECT_EQ(Bar(), nullptr);
}

TEST_F(AutoFindRoadTest, TheBarInTheCurrentSceneTeleportsThroughTheTransmitPointAtHand) {
    Connect();
    Hero& hero = Enter();
    SceneController::curMapUid = 55;
    int restarts = 0;
    seams.Set(SceneSeams::Instance().restartAutoExecTask, [&restarts] { ++restarts; });
    Sent();
    // The second transmit point of the test scene, at (32, 0, 28), leads to (-6, 0, -6) in it.
    hero.Trans().SetPosition({32, 0, 28.5f});
    // The hero is half a metre from the transmit point, near enough for the full bar to use it.
    Walk(1, 1001, {});
    Seconds(1.2);
    // Little-endian: 0x47F8 is 18424, then the map instance 55, then x, y and z as signed 32-bit
    // centimetres. 0xFFFFFDA8 is -600, that is -6 m.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xF8, 0x47, 55, 0, 0, 0, 0xA8, 0xFD, 0xFF, 0xFF, 0, 0, 0, 0, 0xA8,
                                           0xFD, 0xFF, 0xFF}}))
        << "18424: the map instance and the target in centimetres";
    EXPECT_NEAR(glm::distance(hero.Trans().Position(), glm::vec3(-6, 0, -6)), 0, 1e-3);
    EXPECT_EQ(restarts, 1) << "a quest that runs by itself goes on";

    // The transmit point the hero walked to comes first, and is used up.
    TransmitPo walkedTo;
    // Its target is in centimetres, so 600 and -600 mean (6, 0, -6). The hero is put back beside
    // the scene's own point, which leads to x = -6; ending at x = +6 proves that the remembered
    // point was preferred.
    walkedTo.targetSceneId = 1001;
    walkedTo.targetPosX = 600;
    walkedTo.targetPosZ = -600;
    SceneController::targetTransmitPo = walkedTo;
    hero.Trans().SetPosition({32, 0, 28.5f});
    Walk(1, 1001, {});
    Seconds(1.2);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{
                          {0xF8, 0x47, 55, 0, 0, 0, 0x58, 0x02, 0, 0, 0, 0, 0, 0, 0xA8, 0xFD, 0xFF, 0xFF}}));
    EXPECT_NEAR(glm::distance(hero.Trans().Position(), glm::vec3(6, 0, -6)), 0, 1e-3);
    EXPECT_FALSE(SceneController::targetTransmitPo);
    // Still 1 from the first part: the teleport through the remembered point does not restart the
    // quest.
    EXPECT_EQ(restarts, 1);
}

TEST_F(AutoFindRoadTest, TheCampBattleSceneIsEnteredByItsOwnRequest) {
    Connect();
    Enter();
    Sent();
    paths.ClearHeard();
    Walk(1, 1006, {});
    Seconds(1.2);
    EXPECT_EQ(SentIds(), (std::vector<std::int32_t>{22106})) << "no teleport";
    EXPECT_EQ(Names(paths),
              (std::vector<std::string>{"ROLE_CONTROL_STOP_AUTO_ATTACK", "SET_CAMPFIGHTINFOPANEL_VIS"}));
    // The panel notification was heard last, and its body of false asks for the panel to be
    // hidden.
    EXPECT_FALSE(std::any_cast<bool>(paths.Heard().back().Body()));
}

TEST_F(AutoFindRoadTest, GatheringAndDiggingStartAtTheEndOfTheirPaths) {
    Enter();
    // The NPC's row has no gathering time: gathered on arrival, which ends the request.
    SceneController::autoFindRoad(3, 1001, kNpc, {2, 0, 2.5f}, 8200, 0, {}, "采集中", false, 0, 0);
    EXPECT_FALSE(SceneController::autoFindVo);
    EXPECT_FALSE(GeneralOperationBox::IsRunning());
    // Digging differs from the gathering above: the request ends on arrival too, but a bar is left
    // running that outlives it.
    Walk(5, 1001, {2, 0, 2.5f});
    EXPECT_FALSE(SceneController::autoFindVo) << "a dig ends the request";
    EXPECT_TRUE(GeneralOperationBox::IsRunning()) << "behind the digging bar";
    EXPECT_TRUE(Names(paths).empty()) << "no path notification for either";
}

TEST_F(AutoFindRoadTest, FollowingIntoAnotherMapInstanceJoinsItAfterTheBar) {
    Connect();
    Enter();
    Sent();
    // The server gives the position in centimetres, so 500 and -500 become 5 and -5 m. The last
    // value, 77, is the map instance to join.
    Message::SceneMessage::OnMapQueryPos({kOtherScene, 500, -500, 77});
    ASSERT_TRUE(SceneController::autoFindVo);
    EXPECT_EQ(SceneController::autoFindVo->findType, 4);
    EXPECT_EQ(SceneController::autoFindVo->targetPos, glm::vec3(5, 0, -5));
    Seconds(1.2);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // 0x47F7 is 18423, followed by the instance 77 as four bytes. It is the only request sent, so
    // no 18002 goes out for the scene.
    EXPECT_EQ(sent[0], (Bytes{0xF7, 0x47, 77, 0, 0, 0})) << "18423 with the map instance";
}

TEST_F(AutoFindRoadTest, ThePathAnswersOfTheServerStartTheirWalks) {
    Hero& hero = Enter();
    // 18411: back to the path, which the server has placed the hero for.
    SceneController::autoFindVo = std::make_shared<AutoFindVo>();
    SceneController::autoFindVo->findType = 2;
    SceneController::autoFindVo->targetPos = {5, 0, -5};
    // The answer has no content of its own; the target comes from the pending request. That
    // request is used up as the walk starts, unlike a walk begun by autoFindRoad(), which keeps it
    // until arrival.
    ByteArray back = ByteArray::Create(std::vector<std::uint8_t>{});
    Message::SceneMessage::mapBackSceneBorn(back);
    EXPECT_FALSE(SceneController::autoFindVo);
    EXPECT_TRUE(Moving(hero));
    EXPECT_EQ(hero.targetPoint, glm::vec3(5, 0, -5));

    // 9100: a treasure in this scene is dug for.
    hero.runStop(false);
    // The scene is written in groups of seven bits, low group first: 0xE9 0x07 is 0x69 + 7 * 128 =
    // 1001. Three little-endian floats follow, -5, 0 and -5.
    ByteArray treasure = ByteArray::Create(
        std::vector<std::uint8_t>{0xE9, 0x07, 0, 0, 0xA0, 0xC0, 0, 0, 0, 0, 0, 0, 0xA0, 0xC0});
    Message::SceneMessage::findTreasure(treasure);
    ASSERT_TRUE(SceneController::autoFindVo);
    EXPECT_EQ(SceneController::autoFindVo->findType, 5);
    EXPECT_EQ(SceneController::autoFindVo->showText, "挖宝中");
    EXPECT_TRUE(Moving(hero));
}

TEST_F(AutoFindRoadTest, ArrivingAtAPlayerGivesTheGiftNearbyAndAsksAgainFarAway) {
    Connect();
    Hero& hero = Enter();
    Player& teacher = host::GameObject::Create("teacher").AddComponent<Player>();
    teacher.characterVo = std::make_shared<CharacterVo>();
    teacher.characterVo->id = 8100;
    teacher.characterVo->type = RoleType::PLAYER;
    teacher.characterVo->roleId = 555;
    controller->addCharacter(teacher);
    int gifts = 0;
    seams.Set(SceneSeams::Instance().requestGivePower, [&gifts] { ++gifts; });
    Sent();

    // About 9 m from the hero, who has only half a metre to go and so arrives at once: the player
    // followed is no longer near the place walked to.
    teacher.Trans().SetPosition({6, 0, -5});
    controller->followRoleId = 555;
    Walk(4, 1001, {1.5f, 0, 2.5f});
    const auto query = Sent();
    ASSERT_EQ(query.size(), 1u);
    // 0x47E2 is 18402, followed by the role as eight bytes, 0x022B = 555.
    EXPECT_EQ(query[0], (Bytes{0xE2, 0x47, 0x2B, 0x02, 0, 0, 0, 0, 0, 0})) << "18402 for role 555";
    EXPECT_EQ(gifts, 0);
    // Kept while the player is still being looked for, so the next arrival tries again.
    EXPECT_EQ(controller->followRoleId, 555);

    // Now 2 m from the hero, which counts as near: the gift is given once, the followed role is
    // cleared and the server is not asked again.
    teacher.Trans().SetPosition(hero.Trans().Position() + glm::vec3(2, 0, 0));
    Walk(4, 1001, {1.5f, 0, 2.5f});
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(controller->followRoleId, 0);
    EXPECT_TRUE(SentIds().empty());
}

TEST_F(AutoFindRoadTest, AnNpcGreetsTheArrivalAndItsVoiceIsNotRepeatedWithinTenSeconds) {
    Hero& hero = Enter();
    // The scene's roots come with its controller: the scene's music started as the hero entered.
    EXPECT_EQ(clips, (std::vector<std::string>{"Assets/Kelvast/Audio/bgm_test"}));
    clips.clear();
    NPC& npc = AddNpc(8200, {2.5f, 0, 2.5f});
    // The target is 1 m away, so the greeting starts within the call; the voice is noted before
    // any frame has run.
    Walk(2, 1001, {2, 0, 2.5f}, kNpc);
    EXPECT_EQ(clips, (std::vector<std::string>{"Assets/Kelvast/Audio/Voice/npc_hello"}));
    // Time for both to turn. The NPC stands on the hero's +x side, which is heading 90, and the
    // hero on the NPC's -x side, which is 270.
    Seconds(0.4);
    EXPECT_NEAR(host::RotationToHeading(hero.Trans().Rotation()), 90, 1) << "the hero looks at the NPC";
    EXPECT_NEAR(host::RotationToHeading(npc.Trans().Rotation()), 270, 1) << "the NPC turns to the hero";

    // The clip lasts only half a second, so the silence that follows comes from the 10 s rule and
    // not from a voice still playing. This second arrival is 5.4 s after the first; the third, at
    // 11.4 s, is heard again.
    Seconds(5);  // the clip is over
    Walk(2, 1001, {2, 0, 2.5f}, kNpc);
    EXPECT_EQ(clips.size(), 1u) << "the same voice within 10 s plays nothing";
    Seconds(6);
    Walk(2, 1001, {2, 0, 2.5f}, kNpc);
    EXPECT_EQ(clips.size(), 2u);
}

TEST_F(AutoFindRoadTest, AResetDropsTheRequestAndItsTracesAndTheStopsTellTheServer) {
    Hero& hero = Enter();
    Walk(4, 1001, {5, 0, -5});
    // Sets by hand the other traces a request can leave: a remembered transmit point, the jump
    // flag and a running bar. The reset has to clear them together with the request.
    SceneController::targetTransmitPo = TransmitPo{};
    hero.isJumpFindRoad = true;
    GeneralOperationBox::Show("采集中", 3, 1001, 0, {}, 3);
    Frames(2);
    paths.ClearHeard();
    controller->resetHeroMove();
    EXPECT_FALSE(SceneController::autoFindVo);
    EXPECT_FALSE(SceneController::targetTransmitPo);
    EXPECT_FALSE(hero.isJumpFindRoad);
    EXPECT_EQ(GeneralOperationBox::currType(), 0);
    ASSERT_EQ(Names(paths), (std::vector<std::string>{"SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW"}));
    EXPECT_EQ(paths.Heard()[0].Type().value_or(""), "AutoPathFinding");
    paths.ClearHeard();
    // A second reset has no request left to drop, so it must not send the closing notification
    // again.
    controller->resetHeroMove();
    EXPECT_TRUE(Names(paths).empty()) << "nothing pending, nothing to close";

    EXPECT_TRUE(Moving(hero)) << "a reset alone does not stop the walk";
    // A new request, because the reset dropped the earlier one; heroRunStop() can then be seen to
    // end both the walk and the request.
    Walk(4, 1001, {5, 0, -5});
    controller->heroRunStop();
    EXPECT_FALSE(Moving(hero));
    EXPECT_FALSE(SceneController::autoFindVo);

    paths.ClearHeard();
    // The hero already stands still and no request is pending, so only the auto attack is told to
    // stop, with the reason as a string body.
    controller->cancelHeroAllAction();
    ASSERT_EQ(Names(paths), (std::vector<std::string>{"ROLE_CONTROL_STOP_AUTO_ATTACK"}));
    EXPECT_EQ(std::any_cast<std::string>(paths.Heard()[0].Body()), "结束自动战斗 SceneController");
}

TEST_F(AutoFindRoadTest, ThePathAndTheFollowStateAreReadFromTheWorld) {
    // Checked before Enter(), which is what makes the controller; a controller left over from
    // another test would show up here.
    EXPECT_FALSE(SceneController::instance());
    Hero& hero = Enter();
    EXPECT_FALSE(controller->getHeroFindPath());
    Walk(4, 1001, {5, 0, -5});
    const auto corners = controller->getHeroFindPath();
    ASSERT_TRUE(corners);
    ASSERT_FALSE(corners->empty());
    EXPECT_EQ(*corners, *hero.getFindPath());

    // A rider's path is its mount's.
    hero.runStop(false);
    Horse& mount = host::GameObject::Create("mount").AddComponent<Horse>();
    mount.Trans().SetPosition(hero.Trans().Position());
    // Rider and mount share one record. The controller turns to the mount through the riding flag
    // and the horse pointer, both set below.
    mount.characterVo = hero.characterVo;
    hero.isRidingHorse = true;
    hero.horse = &mount;
    mount.runToPoint({-5, 0, -5}, false, 0);
    ASSERT_TRUE(mount.getFindPath());
    EXPECT_EQ(controller->getHeroFindPath(), *mount.getFindPath());
    hero.isRidingHorse = false;

    // Following needs an id and a character in the scene that has it: false with no id set, still
    // false for 8300 while nobody has that id, and true once such a character is added.
    EXPECT_FALSE(controller->getfollowState());
    controller->folllowUid = 8300;
    EXPECT_FALSE(controller->getfollowState());
    AddNpc(8300, {3, 0, 3});
    EXPECT_TRUE(controller->getfollowState());
}

}  // namespace
