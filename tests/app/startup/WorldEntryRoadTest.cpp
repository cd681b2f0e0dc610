// The world entered after the role login, end to end on 127.0.0.1: the client's own facade logs
// the demo account in against the realm, logs its first role in, and the realm speaks the role
// and orders the test scene; the loading screen loads the map from the realm's own scene bundle,
// whose ground is baked into the navigation mesh, and the spawn message brings the hero and the
// others in. What the two dumps print at the end of a run is checked here.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "WorldStartup.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/patch/UpdateGame.h"
#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "host/anim/Animator.h"
#include "host/bundle/BundleRegistry.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "realm/login/RoleAnswers.h"
#include "realm/login/RoleFixture.h"
#include "realm/world/SceneHandshake.h"
#include "role/RoleDump.h"
#include "role/RoleSeams.h"
#include "support/TextSearch.h"
#include "tests/login/LoginRoadFixture.h"
#include "ui/screen/ScreenDump.h"
#include "world/WorldDump.h"
#include "world/WorldTrace.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace {

using namespace login_test;

const fs::path kResources = fs::path(CLIENT_BINARY_DIR) / "resources" / "android1_0_6";

class WorldEntryRoad : public LoginRoad {
protected:
    void SetUp() override {
        LoginRoad::SetUp();
        DebugUtil::isDebug = true;
        std::string error;
        std::optional<realm::RoleFixture> loaded = realm::RoleFixture::LoadDemo(error);
        ASSERT_TRUE(loaded) << error;
        demo = std::move(*loaded);
        demo.AttachTo(server);
        answers = std::make_unique<realm::RoleAnswers>(realm::RoleAnswers::FromFixture(demo));
        answers->AttachTo(server);
        handshake.AttachTo(server);

        // The realm's tables and scene bundles, as the patched package holds them.
        host::BundleRegistry::SetFolder(kResources / "config");
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
        host::Application::SetDataPath(kResources);
        AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::StreamingAssets;
        UpdateGame::Ensure();
        for (const char* file : {"scene_bundle_10.bundle", "scene_bundle_7.bundle"}) {
            AssetBundleInfo record;
            record.name = file;
            record.directory = "scene";
            record.crc = 7;
            UpdateGame::Instance()->_netVersionDict.Add(record);
            UpdateGame::Instance()->_localVersionDict.Add(record);
        }

        // What the executable does before its first frame.
        InstallWorldStartup();
        SceneController::InstallSceneHook();
        BuildClient({NotificationConstant::SHOW_LOADING_SCENE_VIEW});
    }
    void TearDown() override {
        LoginRoad::TearDown();
        DebugUtil::isDebug = false;
        host::NavMesh::SetActive(nullptr);
        UpdateGame::ResetForTests();
        AssetBundleManagerSettings::ResetForTests();
        host::BundleRegistry::Clear();
        StaticDataManager::ResetForTests();
    }
    void LogTheAccountIn() {
        StartRoad();
        ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kGame) + "EnterGameView/BtnEnterGame"); }));
        ASSERT_TRUE(Click(std::string(kGame) + "EnterGameView/BtnEnterGame"));
        ASSERT_TRUE(FramesUntil([&] { return User()->userPo() != nullptr; }));
    }
    static std::string Dump(void (*write)(std::ostream&)) {
        std::ostringstream out;
        write(out);
        return out.str();
    }

    realm::RoleFixture demo;
    std::unique_ptr<realm::RoleAnswers> answers;
    realm::SceneHandshake handshake;
};

TEST_F(WorldEntryRoad, TheRoleLoginEntersTheTestSceneWithTheHeroTheOthersAndTheRole) {
    LogTheAccountIn();
    // What role selection sends for the account's first role.
    User()->RoleLogin(User()->userPo()->listRoleBriefVo.at(0).roleId);
    ASSERT_TRUE(FramesUntil([] {
        SceneController* controller = SceneController::instance();
        return controller && controller->hero() && controller->characterCount() >= 11;
    })) << Dump(&WorldDump::Write)
        << "active scene " << host::Engine::Require().Scenes().GetActiveScene()->Name() << " loading screen "
        << Live(std::string(kLoading) + "LoadingSceneView") << " heard " << heard.size() << "\n"
        << Dump(&DumpOpenScreens);

    const std::string world = Dump(&WorldDump::Write);
    EXPECT_TRUE(test::Has(world, "scene id=1001 asset=10 mapUid=55 hero=7001 loaded=1 entered=0\n")) << world;
    // The realm's tables have no row for the hero's model: its load failed, and nothing brings one.
    EXPECT_TRUE(test::Has(world, "character 7001 class=Hero kind=3 name=DemoHero ")) << world;
    EXPECT_TRUE(test::Has(world, " model=none visible=1 hp=900/1000 effects=none\n")) << world;
    // The others still wait in the spawn queue, which brings one model every fourth frame.
    EXPECT_TRUE(test::Has(world, " model=queued ")) << world;
    // A monster's record (height 150) is dropped onto the map's ground: the 0.3 m step at (5, 5).
    EXPECT_TRUE(test::Has(world, "character 8001 class=Monster kind=1 name=山贼 pos=5.00,0.30,5.00 "))
        << world;
    for (int id : {8001, 8002, 8003, 8005, 8006, 8010, 8011, 8012, 8013, 8014})
        EXPECT_TRUE(test::Has(world, "character " + std::to_string(id) + " ")) << id << "\n" << world;
    // The spectator and the kinds that make no character.
    for (int id : {8004, 8007, 8008, 8009})
        EXPECT_FALSE(test::Has(world, "character " + std::to_string(id) + " ")) << id << "\n" << world;
    EXPECT_TRUE(test::Has(world, "counts characters=11 ")) << world;

    // The map came with its ground and a navigation mesh baked from it.
    const host::NavMesh* mesh = host::NavMesh::Active();
    ASSERT_NE(mesh, nullptr);
    host::NavMeshHit onMesh;
    EXPECT_TRUE(mesh->SamplePosition({6, 0, -6}, onMesh, 1.0f));
    EXPECT_TRUE(host::Physics::Raycast({6, 150, -6}, {0, -1, 0}, 300, 1u << WorldLayers::NAV));

    const std::string role = Dump([](std::ostream& out) { RoleDump::Write(out, GameFacade::Instance()); });
    EXPECT_TRUE(test::Has(role, "role roleid=" + std::to_string(demo.role.id) + " ")) << role;
    EXPECT_TRUE(test::Has(role, " name=" + demo.role.name + " ")) << role;
    EXPECT_TRUE(test::Has(role, "\nattributes 64\n")) << role;
    for (const realm::RoleFixture::Balance& balance : demo.balances)
        EXPECT_TRUE(test::Has(role, "\nbalance " + std::to_string(balance.id) + " " +
                                        std::to_string(balance.value) + " total " +
                                        std::to_string(balance.total) + "\n"))
            << balance.id << "\n"
            << role;
    EXPECT_TRUE(test::Has(role, "\ntitles " + std::to_string(demo.titles.size()) + "\n")) << role;
    EXPECT_TRUE(test::Has(role, "\nworn title=" + std::to_string(demo.role.title) + "\n")) << role;

    // The role model reaches the hero and the characters through start-up's seam.
    EXPECT_EQ(RoleSeams::HeroUid(), std::optional<std::int32_t>(realm::SceneHandshake::kHeroId));
    EXPECT_TRUE(RoleSeams::SetHeroBatHpMax(1200));
    EXPECT_TRUE(RoleSeams::RenameCharacter(10002, "renamed"));
    EXPECT_FALSE(RoleSeams::RenameCharacter(99999, "nobody"));
    const std::string after = Dump(&WorldDump::Write);
    EXPECT_TRUE(test::Has(after, " hp=900/1200 effects=none\n")) << after;
    EXPECT_TRUE(test::Has(after, "character 8003 class=Player kind=3 name=renamed ")) << after;

    // Until the HUD reports itself complete the loading screen stays up.
    EXPECT_TRUE(Live(std::string(kLoading) + "LoadingSceneView")) << "the loading screen closed";
}

// What --trace-anim 0 and --dump-world print of the hero once the world is entered: a line per
// status, AI and animator change with the game-clock time, and the AI key and the jump.
TEST_F(WorldEntryRoad, TheTraceFollowsTheHerosChangesAndTheDumpShowsItsAiAndJump) {
    std::ostringstream trace;
    WorldTrace::Start(0, trace);
    LogTheAccountIn();
    User()->RoleLogin(User()->userPo()->listRoleBriefVo.at(0).roleId);
    ASSERT_TRUE(FramesUntil([] {
        SceneController* controller = SceneController::instance();
        return controller && controller->hero() && controller->characterCount() >= 11;
    })) << Dump(&WorldDump::Write);
    Hero& hero = *SceneController::instance()->hero();
    const std::string world = Dump(&WorldDump::Write);
    EXPECT_TRUE(test::Has(world, " status=IDLE ai=101 jump=0 model=none ")) << world;
    EXPECT_TRUE(test::Has(world, "character 8001 class=Monster kind=1 name=山贼 ")) << world;
    EXPECT_TRUE(test::Has(world, " ai=none jump=- ")) << world;

    trace.str("");
    hero.changeMoveStatus();
    hero.aiFms->changeStatus(AIStatusType::AI_NOTHING, false);
    auto& model = host::GameObject::Create("traced model", &hero.GetGameObject());
    auto controller = std::make_shared<host::AnimatorController>();
    controller->states = {{"Idle", 1, true, "", {}}, {"Run", 1, true, "", {}}};
    host::Animator& animator = model.AddComponent<host::Animator>();
    animator.SetRuntimeController(controller);
    animator.Play("Run");
    hero.runStop(false);
    // Another character's changes are not the hero's.
    if (Character* other = SceneController::instance()->getCharacter(8001)) other->changeMoveStatus();
    WorldTrace::Stop();
    hero.changeMoveStatus();

    std::vector<std::string> lines;
    std::istringstream in(trace.str());
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find(" id=");
        ASSERT_EQ(line.rfind("trace t=", 0), 0u) << line;
        ASSERT_NE(at, std::string::npos) << line;
        // t= with three decimals of game-clock seconds.
        const std::string time = line.substr(8, at - 8);
        EXPECT_EQ(time.size() - time.find('.'), 4u) << line;
        lines.push_back(line.substr(at + 1));
    }
    const std::string id = "id=" + std::to_string(realm::SceneHandshake::kHeroId);
    EXPECT_EQ(lines, (std::vector<std::string>{id + " status IDLE->MOVE",
                                               id + " ai AI_PLAYER_IDLE->AI_NOTHING", id + " anim -->Idle",
                                               id + " anim Idle->Run", id + " status MOVE->IDLE"}));
}

}  // namespace
