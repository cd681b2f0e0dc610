// Dungeons played in scenes of their own, through the client as the executable builds it over the
// realm's dungeon desk with the realm's tables on 127.0.0.1: the scene load reads the scene's own
// type and sub-type, so the HUD shows what each dungeon has. Inside a dragon gate's scene the HUD's
// gate panel holds one row per member of the team the team desk keeps (the role and the dragon
// desk's second hero), and in the gate scene of the bosses the health bar of the first at half; in
// the boss dungeon's scene (type 5, sub-type 7) the boss bar shows each guild's share; in the school
// dungeon the opponent's monster bears the name of the opponent challenged, escaped.

#include "ClientWorldRoad.h"

#include <optional>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/school/SchoolChallengeProxy.h"
#include "features/team/seams/TeamSeamFills.h"
#include "host/widgets/Graphic.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/dragon/DragonBattleInfoView.h"
#include "realm/challenge/DragonDesk.h"
#include "realm/challenge/FightBossDesk.h"
#include "realm/challenge/SchoolDesk.h"
#include "realm/dungeon/DungeonDesk.h"
#include "realm/dungeon/DungeonScenes.h"
#include "realm/team/TeamDesk.h"
#include "tests/realm/RawClient.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/headbar/CharacterInfoBar.h"

namespace world_road {
namespace {

using N = NotificationConstant;
using realm::DungeonDesk;

// The gates' scenes of the realm's tables: the first gates', and the bosses' (sub-type 2).
constexpr std::int32_t kFirstGateScene = 207002;
constexpr std::int32_t kBossGate = 9304;
constexpr std::int32_t kBossGateScene = 207004;
constexpr std::int32_t kBossScene = 208001;
constexpr std::int32_t kSchoolScene = 208101;

class DungeonScenesRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        std::string error;
        std::optional<realm::DungeonScenes> scenes =
            realm::DungeonScenes::Load(realm::DungeonScenes::FixtureFolder(), error);
        ASSERT_TRUE(scenes) << error;
        dungeons.SetScenes(std::move(*scenes));
        dungeons.AddSpawns(realm::SchoolDesk::kSchoolDungeon, {realm::SchoolDesk::OpponentSpawn()});
        dungeons.AttachTo(server);
        dragon.AttachTo(server);
        boss.AttachTo(server, [this](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); });
        school.AttachTo(server);
        // The role's team mate, the dragon desk's second hero.
        teams.SetPlayers([this](realm::GameServer::PeerId peer) -> std::optional<realm::TeamDesk::Player> {
            const std::optional<realm::LoginDesk::EnteringRole> entered = desk.RoleEnteredOn(peer);
            if (!entered) return std::nullopt;
            realm::TeamDesk::Player player;
            player.roleId = entered->role.roleId;
            player.name = entered->role.roleName;
            player.level = entered->role.roleLv;
            return player;
        });
        realm::TeamDesk::Player mate;
        mate.roleId = realm::DragonDesk::kSecondHero;
        mate.name = "苏小婉";
        mate.level = 28;
        teams.AddPlayer(mate);
        teams.AttachTo(server);
        EnterTheWorld();
    }
    static std::int32_t SceneId() {
        return SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    }
    void Enter(std::int32_t dungeonId) {
        MainDungeonProxy::Current()->SetDungeonID(dungeonId);
        Send(N::UI_MAIN_DUNGEON_REQUEST_ENTER);
    }
    static bool InScene(std::int32_t sceneId) {
        return SceneId() == sceneId && SceneController::isInDungeon && SceneController::instance() &&
               SceneController::instance()->hero();
    }
    static DragonBattleInfoView* GatePanel() {
        auto* hud = GameFacade::Instance().RetrieveMediator<MainUIViewMediator>(MainUIViewMediator::NAME);
        MainUIView* view = hud ? hud->View() : nullptr;
        return view ? DragonBattleInfoView::On(view->dragonBattleInfoView.Get()) : nullptr;
    }
    // The rows filled (each one's own flag), or those the player sees (the list unfolded).
    static int Rows(const DragonBattleInfoView& panel, bool seen) {
        int shown = 0;
        for (const auto& row : panel.teamInfoList) {
            const host::GameObject* object = row ? &row->GetGameObject() : nullptr;
            if (object && (seen ? object->ActiveInHierarchy() : object->ActiveSelf())) ++shown;
        }
        return shown;
    }

    realm::DungeonDesk dungeons;
    realm::DragonDesk dragon{[this](realm::GameServer::PeerId peer) { return desk.RoleOn(peer); }};
    realm::FightBossDesk boss;
    realm::SchoolDesk school;
    realm::TeamDesk teams;
};

TEST_F(DungeonScenesRoad, InTheGateScenesTheHudShowsARowPerMemberAndTheBossesHealthAtHalf) {
    // The second hero founds a team and the role joins it.
    const std::optional<std::int64_t> role = desk.RoleOn(server.Peers().at(0));
    ASSERT_TRUE(role);
    const std::int32_t teamId = teams.CreateTeam(server, realm::DragonDesk::kSecondHero, 0);
    ASSERT_TRUE(teams.Join(server, teamId, *role));
    ASSERT_TRUE(FramesUntil([] {
        const TeamSVO* team = TeamSeamQueries::MyTeam();
        return team && team->GetMember(realm::DragonDesk::kSecondHero);
    })) << AllSaid();

    Enter(realm::DragonDesk::kFirstGate);
    ASSERT_TRUE(FramesUntil([] { return InScene(kFirstGateScene); })) << AllSaid();
    // The arrival asks for the team's progress (19594): the role and the second hero, two rows
    // filled under the folded list.
    ASSERT_TRUE(FramesUntil([] {
        const DragonBattleInfoView* panel = GatePanel();
        return panel && panel->GetGameObject().ActiveInHierarchy() && Rows(*panel, false) == 2;
    })) << AllSaid();
    EXPECT_EQ(Rows(*GatePanel(), true), 0);
    // The player unfolds it: the two rows.
    ASSERT_TRUE(
        Click(std::string(kGame) + "MainUIPrefab/rightTop/DragonBattleInfoView/gb_team/btn_team_down"));
    ASSERT_TRUE(FramesUntil([] { return Rows(*GatePanel(), true) == 2; })) << AllSaid();
    DragonBattleInfoView& panel = *GatePanel();
    EXPECT_TRUE(panel.gb_team && panel.gb_team->ActiveSelf());
    EXPECT_FALSE(panel.gb_boss && panel.gb_boss->ActiveSelf()) << "no bosses in the first gates' scene";
    EXPECT_EQ(panel.teamInfoList[1]->txt_name->text, "苏小婉");
    EXPECT_EQ(panel.teamInfoList[1]->txt_month->text, "青龙天门") << "the second hero cleared the first gate";
    EXPECT_FALSE(panel.teamInfoList[0]->txt_name->text.empty()) << "the role's own row";
    EXPECT_TRUE(Said("on screen: dragon gate team: ")) << AllSaid();
    EXPECT_TRUE(Said(", 苏小婉 month 青龙天门 today 青龙天门")) << AllSaid();

    // The bosses' gate scene (sub-type 2) asks for their health (19597): the first at 5000.
    Enter(kBossGate);
    ASSERT_TRUE(FramesUntil([] {
        const DragonBattleInfoView* gate = GatePanel();
        return InScene(kBossGateScene) && gate && gate->gb_boss && gate->gb_boss->ActiveSelf() &&
               gate->txt_boss1_value && gate->txt_boss1_value->text == "50%";
    })) << AllSaid();
    DragonBattleInfoView& bosses = *GatePanel();
    EXPECT_FLOAT_EQ(bosses.img_boss1_exp->fillAmount, 0.5f);
    EXPECT_EQ(bosses.txt_boss1_name->text, "心魔使者");
    EXPECT_TRUE(Said("on screen: dragon gate boss 心魔使者 50%")) << AllSaid();
    EXPECT_FALSE(bosses.gb_team->ActiveSelf());
}

TEST_F(DungeonScenesRoad, InTheBossDungeonsSceneTheBossBarShowsEachGuildsShare) {
    FightBossProxy::Current()->RequestGoFightInfos();
    ASSERT_TRUE(FramesUntil([] {
        return FightBossProxy::Current()->GetFightBossByDungeonId(realm::FightBossDesk::kFireDemon) !=
               nullptr;
    })) << AllSaid();
    ASSERT_TRUE(FightBossProxy::Current()->RequestGoFightBoss(realm::FightBossDesk::kFireDemon));
    ASSERT_TRUE(FramesUntil([] { return InScene(kBossScene); })) << AllSaid();
    EXPECT_EQ(SceneController::curScenePo->type, 5);
    EXPECT_EQ(SceneController::curScenePo->subType, 7);
    // 900, 450 and 150 of 1500: folded, the top guild; unfolded, every guild.
    ASSERT_TRUE(FramesUntil([&] { return Said("on screen: boss bar: 青龙堂 60.00%"); })) << AllSaid();
    EXPECT_TRUE(Said("on screen: the boss bar")) << AllSaid();
    ASSERT_TRUE(Click(std::string(kGame) + "MainUIPrefab/FightBossInfo/btn_expand"));
    ASSERT_TRUE(FramesUntil([&] {
        return Said("on screen: boss bar: 青龙堂 60.00%, 白虎堂 30.00%, 玄武堂 10.00%");
    })) << AllSaid();
    EXPECT_EQ(dungeons.Requests().back().payload, test::Hex("84 4E 8D 23 00 00"));

    // Back in the world the bar hides.
    Send(N::UI_MAIN_DUNGEON_REQUEST_EXIT);
    ASSERT_TRUE(FramesUntil([&] {
        return SceneId() == realm::SceneHandshake::kTestScene && Said("the boss bar hides");
    })) << AllSaid();
}

TEST_F(DungeonScenesRoad, TheSchoolDungeonsOpponentBearsTheEscapedNameOfTheOpponentChallenged) {
    Send(N::UI_ACTIVITY_SCHOOL_CHALLENGE_OPEN);
    const std::string item =
        std::string(kGame) + "SchoolChallenge/Right/First/ContentFirst/FirstItem4/CanChallenge/Down/Image";
    ASSERT_TRUE(FramesUntil([&] { return Live(item); })) << AllSaid();
    ASSERT_TRUE(Click(item));
    const std::string go =
        std::string(kGame) + "MainDungeon_Panel_Enter_Prefab/UI_BG/GroupFade/Button_Challenge";
    ASSERT_TRUE(FramesUntil([&] { return Live(go); })) << AllSaid();
    ASSERT_TRUE(Click(go));
    ASSERT_TRUE(FramesUntil([] { return InScene(kSchoolScene); })) << AllSaid();

    const std::string escaped = StringUtil::EscapeRichText("<b>峨眉首席</b>");
    ASSERT_NE(escaped, "<b>峨眉首席</b>");
    ASSERT_TRUE(FramesUntil([] {
        return SceneController::instance()->getCharacter(realm::SchoolDesk::kOpponentId) != nullptr;
    })) << AllSaid();
    Character& opponent = *SceneController::instance()->getCharacter(realm::SchoolDesk::kOpponentId);
    EXPECT_EQ(opponent.characterVo->name(), escaped);
    // Its head bar shows it.
    ASSERT_TRUE(FramesUntil([&] {
        const CharacterInfoBar* bar = opponent.infoBar();
        return bar && bar->txtName && bar->txtName->text.find(escaped) != std::string::npos;
    })) << (opponent.infoBar() && opponent.infoBar()->txtName ? opponent.infoBar()->txtName->text : "no bar");
    EXPECT_EQ(SchoolChallengeProxy::Current()->m_currentName, escaped);
    EXPECT_EQ(dungeons.Requests().back().payload, test::Hex("84 4E F1 23 00 00"));
}

}  // namespace
}  // namespace world_road
