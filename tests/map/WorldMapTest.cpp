/*
 * Drives the world map's scene buttons and the map mediator's shortcuts against three hand-written
 * scene rows. A test gives the role a level, builds a button or calls the mediator, then checks
 * the background sprite, the tips and the notifications the facade recorded. The last test goes
 * further and reads the bytes a local server receives. The current scene is static state, so the
 * fixture sets it before each test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "map/area/MapViewMediator.h"
#include "map/worldmap/MapBtn_MapView.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/tips/PopTips.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

class WorldMapTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The level ranges drive the tests: 3050 admits 30 to 50, 3000 has an upper limit of 0,
        // and 201003 spans 1 to 100.
        WriteTables({{"Scene", R"(<R id="3050" name="中级场景" mapLv="30" mapLvLimit="50" gamesystemID=""/>)"
                               R"(<R id="3000" name="无上限" mapLv="30" mapLvLimit="0" gamesystemID=""/>)"
                               R"(<R id="201003" name="主城" mapLv="1" mapLvLimit="100" gamesystemID=""/>)"},
                     {"SystemParam", R"(<R id="146" param="0|1002|3050"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<RoleInfoProxy>()); },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<MapViewMediator>()); },
            {N::FACTION_BONFIRE_START, N::MAPVIEW_SHOWSECONDARYMAP});
        // The lookup result is dereferenced at once, so the row for 201003 must already be written
        // by WriteTables above.
        SceneController::curScenePo = *StaticDataManager::Instance().GetStaticData<ScenePo>(201003);
    }
    void TearDown() override {
        SceneController::curScenePo.reset();
        RoleScreensTest::TearDown();
    }
    // Level and scene id go in before SetUp and ShowUI, so the returned button already shows the
    // state for that pair. A later level change needs a new button.
    MapBtn_MapView& Button(int scene, int level) {
        RoleInfoProxy::Current()->roleBaseInfo().level = level;
        host::GameObject& object = host::GameObject::Create("Map" + std::to_string(scene));
        MapBtn_MapView& button = object.AddComponent<MapBtn_MapView>();
        button.ID_Map = scene;
        button.SetUp();
        button.ShowUI();
        return button;
    }
    bool Tipped(const std::string& text) const {
        const auto tips = Tips();
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }
};

TEST_F(WorldMapTest, LevelsThirtyAndFiftyOpenTwentyNineAndFiftyOneAreRefused) {
    // Both ends of 30 to 50 are inclusive, so each bound is tried on its own value and one step
    // outside it.
    const std::pair<int, bool> cases[] = {{30, true}, {50, true}, {29, false}, {51, false}};
    for (const auto& [level, open] : cases) {
        MapBtn_MapView& button = Button(3050, level);
        EXPECT_EQ(button.m_imageNameBg->sprite.name, open ? "Bg1" : "Bg4") << level;
        EXPECT_EQ(button.Text_Name->text, "<color=#FFFFFFFF>Lv 30</color>");
        // Clears the tips of the case before; otherwise the refusal at level 29 could pass for the
        // one expected at 51.
        PopTips::ResetForTests();
        button.OnClick();
        EXPECT_EQ(Tipped("你的等级不能进入该场景"), !open) << level;
    }
}

TEST_F(WorldMapTest, NoUpperLimitShowsOpenButTheTapRefuses) {
    // Level 40 is above the lower bound of 30, so only the upper limit of 0 can cause the refusal.
    MapBtn_MapView& button = Button(3000, 40);
    EXPECT_EQ(button.m_imageNameBg->sprite.name, "Bg1");
    button.OnClick();
    EXPECT_TRUE(Tipped("你的等级不能进入该场景"));
}

TEST_F(WorldMapTest, TheCurrentSceneSwitchesToTheAreaTab) {
    // Level 40 also fits this scene's 1 to 100, so Bg3 shows that being the current scene takes
    // precedence over the open background Bg1.
    MapBtn_MapView& button = Button(201003, 40);
    EXPECT_EQ(button.m_imageNameBg->sprite.name, "Bg3");
    button.OnClick();
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{N::MAPVIEW_SHOWSECONDARYMAP}));
}

TEST_F(WorldMapTest, TheBonfireNeedsLevelSixteen) {
    MapViewMediator& map = *MapViewMediator::Current();
    map.mRoleBaseInfoVO.level = 15;
    map.OnClickBtn_Faction();
    EXPECT_TRUE(Tipped("人物等级不足16"));
    EXPECT_TRUE(facade->heard.empty());
    map.mRoleBaseInfoVO.level = 16;
    map.OnClickBtn_Faction();
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{N::FACTION_BONFIRE_START}));
    map.mRoleBaseInfoVO.level = 9;
    map.OnClickBtn_Fomalhaut();
    EXPECT_TRUE(Tipped("人物等级不足10"));
}

// The home-school shortcut over a server on 127.0.0.1: a school of the list asks for its scene
// (18002), one the list does not hold is logged and asks for nothing.
TEST_F(WorldMapTest, AnUnknownSchoolRefusesTheHomeTeleportAndAKnownOneAsksForIt) {
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
    bool connected = false;
    NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
    ASSERT_TRUE(FramesUntil([&] { return connected; }));
    host::GameObject::Create("SceneController").AddComponent<SceneController>();
    // A big-endian length of 6, then command 18002 (0x4652) and scene 1002 (0x03EA) as an int32,
    // both low byte first. The scene is the one the SystemParam row holds for school 1.
    const realm::Bytes toScene1002{0, 0, 0, 0x06, 0x52, 0x46, 0xEA, 0x03, 0, 0};
    const auto sent = [&server](const realm::Bytes& frame) {
        const realm::Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    };
    MapViewMediator& map = *MapViewMediator::Current();
    // Level 20 clears the level 10 check of this shortcut, so only the school decides the outcome.
    map.mRoleBaseInfoVO.level = 20;
    map.mRoleBaseInfoVO.clan = 7;
    map.OnClickBtn_Fomalhaut();
    EXPECT_TRUE(Logged("map: no home scene for school 7"));
    map.mRoleBaseInfoVO.clan = 1;
    map.OnClickBtn_Fomalhaut();
    EXPECT_TRUE(FramesUntil([&] { return sent(toScene1002); }));
    // The known school's request is the only teleport on the stream: the unknown one, sent first,
    // would stand before it.
    const realm::Bytes stream = server.ReceivedStream();
    // Length and command without the scene id, so a teleport to any scene is counted.
    const realm::Bytes teleport{0, 0, 0, 0x06, 0x52, 0x46};
    std::size_t teleports = 0;
    // After a hit the search resumes one byte further on; without that step it would find the same
    // frame forever.
    for (auto at = stream.begin();
         (at = std::search(at, stream.end(), teleport.begin(), teleport.end())) != stream.end(); ++at)
        ++teleports;
    EXPECT_EQ(teleports, 1u);
    NetMgr::Instance().abort();
    server.Stop();
}

}  // namespace
