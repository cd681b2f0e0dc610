// The dragon gate's team and boss panel, and the race item of the open world.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "core/clock/GameApp.h"
#include "core/loop/MainLoop.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"
#include "features/team/model/TeamMemberSVO.h"
#include "features/team/model/TeamProxy.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "tests/hud/activity/PanelsFixture.h"
#include "tests/realm/RealmLink.h"

namespace panels_test {
namespace {

// The common path of the panel's widgets, ending in a slash. It is a plain character pointer, so
// it is wrapped in std::string wherever a path is joined to it.
constexpr const char* kDragon = "rightTop/DragonBattleInfoView/";

// Works on small config tables written by the fixture, so the names and ids in the expected texts
// can be read off SetUp. A test fills the dragon or race model, sends a notification and then
// reads the widgets back by path.
class DragonRacePanelsTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        // Parameter 131: the race's checkpoints, NPC 800 at each.
        WriteTables(
            {{"SystemParam", R"(<SystemParam id="301" param="605"/><SystemParam id="131" param="800|800"/>)"},
             {"Dungeon", R"(<Dungeon id="601" name="龙门一"/><Dungeon id="602" name="龙门二"/>)"},
             {"NewMonster",
              R"(<NewMonster id="9001" name="青龙王"/><NewMonster id="9002" name="白虎大将军"/>)"
              R"(<NewMonster id="9003" name="玄武"/><NewMonster id="800" name="驿站老板"/>)"},
             {"GameSystem", R"(<GameSystem id="5115" name="跑商"/>)"}});
        // Progress records carry only role ids; the names come from the team, so the proxy has to
        // be registered before SeatTeam uses it.
        facade->RegisterProxy(std::make_unique<TeamProxy>());
    }
    void TearDown() override {
        // The server second is static and the race test sets it to 10000, so it is put back before
        // the next test.
        GameApp::serverSecond = 0;
        PanelsTest::TearDown();
    }

    // Rows are numbered from 1, as in the template's object names.
    std::string Row(int row, const char* child) const {
        return TextOf(std::string(kDragon) + "gb_team/gb_team_info/Row" + std::to_string(row) + "/" + child);
    }

    // Frames until the condition holds, the realm's thread given a generous while to answer.
    bool FramesWithin(const std::function<bool()>& done) {
        // The steady clock keeps the limit right when the system time is changed. The 20 seconds
        // are used up only on failure, since the loop returns as soon as the condition holds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            // A frame runs before the condition is looked at, because replies are taken in during
            // frames. The short sleep gives the realm's thread time to work.
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    struct Member {
        std::string name;
        std::int32_t career = 0;
    };
    // The player's team holds these members, by role id.
    static void SeatTeam(const std::map<std::int64_t, Member>& members) {
        // Builds a new team and replaces the former one whole, so nobody from an earlier call
        // stays. Members are added in rising id order, the order of the map.
        auto team = std::make_shared<TeamSVO>();
        for (const auto& [id, member] : members) {
            auto record = std::make_shared<TeamMemberSVO>();
            record->RoleID = id;
            record->Name = member.name;
            record->Clan = member.career;
            team->Members.push_back(record);
        }
        TeamProxy::Current()->m_MyTeam = team;
    }
};

// Names of up to four characters stay whole, longer ones keep three and get dots: 五个字的名 becomes
// 五个字.... Role 2 has the player's own name, so all three of its texts are wrapped in the highlight
// colour.
TEST_F(DragonRacePanelsTest, MemberRowsCutLongNamesAndMarkThePlayer) {
    facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().setName("五个字的名");
    SeatTeam({{1, {"四个字名", 2}}, {2, {"五个字的名", 3}}});
    dragon->curRaidId = 602;
    // Covers the gaps in the data: id 0 and the unknown dungeon 999 both read as two dashes, and
    // role 3 is in no team, so its name is empty but its row still shows.
    dragon->dragonGetTeamProgressVOList = std::vector<std::optional<DragonGetTeamProgressVO>>{
        DragonGetTeamProgressVO{.roleId = 1, .todayMaxId = 0, .monthMaxId = 602},
        DragonGetTeamProgressVO{.roleId = 2, .todayMaxId = 999, .monthMaxId = 601},
        DragonGetTeamProgressVO{.roleId = 3, .todayMaxId = 601, .monthMaxId = 0}};
    OpenWithHero();
    facade->SendNotification("DRAGON_SHOW_BATTLE_INFO_UI");
    EXPECT_TRUE(ActiveAt("rightTop/DragonBattleInfoView"));
    EXPECT_FALSE(ActiveAt(std::string(kDragon) + "gb_boss"));
    facade->SendNotification("DRAGON_UPDATE_TEAM_JIN_DU_INFO");
    EXPECT_EQ(TextOf(std::string(kDragon) + "gb_team/txt_team_title"), "Dragon_dqtzjd");
    // The boss title is the name of the current raid, 602.
    EXPECT_EQ(TextOf(std::string(kDragon) + "gb_boss/txt_boss_title"), "龙门二");
    struct Case {
        int row;
        const char* name;
        const char* month;
        const char* today;
    };
    for (const Case c : {Case{1, "四个字名", "龙门二", "--"},
                         Case{2, "<color=#e3b007>五个字...</color>", "<color=#e3b007>龙门一</color>",
                              "<color=#e3b007>--</color>"},
                         Case{3, "", "--", "龙门一"}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Row(c.row, "txt_name"), c.name);
        EXPECT_EQ(Row(c.row, "txt_month"), c.month);
        EXPECT_EQ(Row(c.row, "txt_today"), c.today);
        EXPECT_TRUE(ActiveAt(std::string(kDragon) + "gb_team/gb_team_info/Row" + std::to_string(c.row)));
    }
    // Three records fill three rows, and the next one has to stay hidden.
    EXPECT_FALSE(ActiveAt(std::string(kDragon) + "gb_team/gb_team_info/Row4"));
}

// The number of rows follows the records, not the rows the template happens to have. Names are
// numbered like the ids, so a row filled from the wrong record shows at once.
TEST_F(DragonRacePanelsTest, ARaidGroupLargerThanTheRowsGetsARowForEveryMember) {
    std::vector<std::optional<DragonGetTeamProgressVO>> records;
    std::map<std::int64_t, Member> members;
    for (std::int64_t id = 1; id <= 8; ++id) {
        members[id] = {"侠" + std::to_string(id), 2};
        records.push_back(DragonGetTeamProgressVO{.roleId = id, .todayMaxId = 601, .monthMaxId = 0});
    }
    SeatTeam(members);
    dragon->curRaidId = 602;
    dragon->dragonGetTeamProgressVOList = records;
    OpenWithHero();
    facade->SendNotification("DRAGON_SHOW_BATTLE_INFO_UI");
    facade->SendNotification("DRAGON_UPDATE_TEAM_JIN_DU_INFO");
    for (int row = 1; row <= 8; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Row(row, "txt_name"), "侠" + std::to_string(row));
        EXPECT_TRUE(ActiveAt(std::string(kDragon) + "gb_team/gb_team_info/Row" + std::to_string(row)));
    }
    // A smaller team afterwards hides the rows past it.
    records.resize(2);
    dragon->dragonGetTeamProgressVOList = records;
    facade->SendNotification("DRAGON_UPDATE_TEAM_JIN_DU_INFO");
    EXPECT_TRUE(ActiveAt(std::string(kDragon) + "gb_team/gb_team_info/Row2"));
    EXPECT_FALSE(ActiveAt(std::string(kDragon) + "gb_team/gb_team_info/Row3"));
    EXPECT_FALSE(ActiveAt(std::string(kDragon) + "gb_team/gb_team_info/Row8"));
}

// 606 has no row in the Dungeon table and the progress list is empty, so the update must get by
// without a dungeon name and leave even the first row hidden.
TEST_F(DragonRacePanelsTest, TheClearedChainShowsTheClearedTitle) {
    dragon->curRaidId = 606;
    dragon->dragonGetTeamProgressVOList = std::vector<std::optional<DragonGetTeamProgressVO>>{};
    OpenWithHero();
    facade->SendNotification("DRAGON_UPDATE_TEAM_JIN_DU_INFO");
    EXPECT_EQ(TextOf(std::string(kDragon) + "gb_team/txt_team_title"), "Dragon_dqtzjd");
    EXPECT_FALSE(ActiveAt(std::string(kDragon) + "gb_team/gb_team_info/Row1"));
}

// Each bracket is replaced by one full-width character, so the length used for the cut does not
// change: the first name has four characters and stays whole, the second has eight and keeps
// three. The highlight has to be added after the escaping, or its own tag would turn into text.
TEST_F(DragonRacePanelsTest, MembersNamesEnterTheRowsEscapedAndTheOwnColourWrapsTheEscapedName) {
    facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().setName("<b>侠</b>");
    SeatTeam({{1, {"<i>甲", 2}}, {2, {"<b>侠</b>", 3}}});
    dragon->curRaidId = 602;
    dragon->dragonGetTeamProgressVOList = std::vector<std::optional<DragonGetTeamProgressVO>>{
        DragonGetTeamProgressVO{.roleId = 1, .todayMaxId = 601, .monthMaxId = 601},
        DragonGetTeamProgressVO{.roleId = 2, .todayMaxId = 0, .monthMaxId = 0}};
    OpenWithHero();
    facade->SendNotification("DRAGON_SHOW_BATTLE_INFO_UI");
    facade->SendNotification("DRAGON_UPDATE_TEAM_JIN_DU_INFO");
    EXPECT_EQ(Row(1, "txt_name"), "＜i＞甲");
    EXPECT_EQ(Row(2, "txt_name"), "<color=#e3b007>＜b＞...</color>");
}

// The first boss takes slot 1. The second update brings 9002 for slot 2, 9003 for which no slot is
// free, and 9001 again, which must refresh slot 1 and not count as another boss.
TEST_F(DragonRacePanelsTest, TwoBossesTakeTheSlotsAndAThirdStaysQueued) {
    OpenWithHero();
    dragon->dragonBossHpInfoVOList = std::vector<DragonBossHpInfoVO>{{9001, 10000}};
    facade->SendNotification("DRAGON_UPDATE_BOSS_INFO");
    dragon->dragonBossHpInfoVOList->push_back({9002, 6543});
    dragon->dragonBossHpInfoVOList->push_back({9003, 5000});
    dragon->dragonBossHpInfoVOList->push_back({9001, 5700});
    facade->SendNotification("DRAGON_UPDATE_BOSS_INFO");
    EXPECT_TRUE(ActiveAt(std::string(kDragon) + "gb_boss"));
    // Boss data switches the panel from the team group to the boss group.
    EXPECT_FALSE(ActiveAt(std::string(kDragon) + "gb_team"));
    EXPECT_EQ(TextOf(std::string(kDragon) + "gb_boss/txt_boss1_name"), "青龙王");
    // Health comes in ten-thousandths: 5700 reads 57%, and 6543 reads 65% while the bar keeps the
    // finer 0.6543.
    EXPECT_EQ(TextOf(std::string(kDragon) + "gb_boss/txt_boss1_value"), "57%");
    // Boss names are allowed one more character than member names before the dots: four of the
    // five are kept.
    EXPECT_EQ(TextOf(std::string(kDragon) + "gb_boss/txt_boss2_name"), "白虎大将...");
    EXPECT_EQ(TextOf(std::string(kDragon) + "gb_boss/txt_boss2_value"), "65%");
    EXPECT_FLOAT_EQ(
        Child(std::string(kDragon) + "gb_boss/img_boss2_exp").GetComponent<host::Image>()->fillAmount,
        0.6543f);
    // Entries that reached a slot are taken out of the list, so only the waiting 9003 is left.
    ASSERT_EQ(dragon->dragonBossHpInfoVOList->size(), 1u);
    EXPECT_EQ(dragon->dragonBossHpInfoVOList->front().monsterId, 9003);

    // Arriving in a boss scene keeps the bosses; anywhere else frees the slots and hides the panel.
    SceneController::curScenePo = SceneRow(50);
    SceneController::curScenePo->subType = 2;
    facade->SendNotification("DRAGON_HIDE_BATTLE_INFO_UI");
    EXPECT_TRUE(ActiveAt("rightTop/DragonBattleInfoView"));
    EXPECT_EQ(Mediator().Boss1Id(), 9001);
    SceneController::curScenePo->subType = 0;
    facade->SendNotification("DRAGON_HIDE_BATTLE_INFO_UI");
    EXPECT_FALSE(ActiveAt("rightTop/DragonBattleInfoView"));
    EXPECT_EQ(Mediator().Boss1Id(), 0);
    EXPECT_EQ(Mediator().Boss2Id(), 0);
    // The waiting boss is dropped along with the slots, so it cannot turn up in a later fight.
    EXPECT_TRUE(dragon->dragonBossHpInfoVOList->empty());
}

// The item needs several things at once: a running record of the current race type, no finished
// record of it, and a map of type 0. The request for records is followed over a real connection.
TEST_F(DragonRacePanelsTest, TheRaceItemShowsOnlyARunningRaceInTheOpenWorld) {
    // The race's checkpoints: NPC 800 at each index.
    // The client reads its socket in the main loop's frames.
    host::GameObject::Create("Main").AddComponent<MainLoop>();
    // Declared before the link that uses it, so the link is destroyed first.
    realm::GameServer server;
    realm_test::RealmLink link(server);
    // The link is given the frame loop to wait with, because the client's side of the connection
    // moves only while frames run.
    ASSERT_TRUE(link.Open([this](const std::function<bool()>& done) { return FramesWithin(done); }));
    // Fixes the time the item counts from: the records below start at second 9925, so 10000 - 9925
    // = 75 seconds, shown as 01:15.
    GameApp::serverSecond = 10000;
    OpenWithHero();
    SceneController::curScenePo = SceneRow(10);
    parkour->isOpen = true;
    parkour->parkourVO = ParkourVO{1, 0, ""};
    facade->SendNotification("PARKOUR_OPEN_OR_CLOSE");
    EXPECT_TRUE(link.WaitFor(ProtocolIn::CMD_PARKOUR_INFO, 1))
        << "an unfinished race in the open world asks for its records";

    struct Case {
        const char* what;
        std::int32_t mapType;
        std::vector<ParkourInfoVO> records;
        bool shown;
    };
    // In a record the first value is the race type, the second the start second, and the fifth the
    // state, 1 for running and 2 for finished. A finished record hides the item even when a
    // running one comes before it.
    const std::vector<Case> cases{
        {"running", 0, {{1, 9925, 0, 0, 1, "", 0}}, true},
        {"finished beside a running one", 0, {{1, 9925, 0, 0, 1, "", 0}, {1, 9000, 0, 0, 2, "", 0}}, false},
        {"running in a dungeon", 1, {{1, 9925, 0, 0, 1, "", 0}}, false},
        {"another race type", 0, {{2, 9925, 0, 0, 1, "", 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hides the item before each case, so one left showing by the case before cannot pass for
        // a result of this one.
        View()->ShowParkourItem(false, "", 0);
        SceneController::curScenePo->mapType = c.mapType;
        parkour->parkourInfoVOList = c.records;
        facade->SendNotification("PARKOUR_REFRESH_INFO");
        EXPECT_EQ(ActiveAt("rightTop/ParkourItem"), c.shown);
        if (c.shown) {
            EXPECT_EQ(TextOf("rightTop/ParkourItem/Cond"), "01:15");
        }
    }

    parkour->parkourVO->reward = "1001|2";
    // The item is shown by hand first, so that the check after the notification really sees it
    // being hidden.
    View()->ShowParkourItem(true, "驿站老板", 5);
    facade->SendNotification("PARKOUR_OPEN_OR_CLOSE");
    EXPECT_FALSE(ActiveAt("rightTop/ParkourItem")) << "a rewarded race hides the item";
    // A request sent after it arrives after it on the one connection: then the count is final.
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_PARKOUR_START, {1});
    ASSERT_TRUE(link.WaitFor(ProtocolIn::CMD_PARKOUR_START, 1));
    // The single request is the one from the unfinished race at the start; neither the refreshes
    // nor the rewarded race may add another.
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_PARKOUR_INFO).size(), 1u)
        << "a rewarded race asks nothing";
}

}  // namespace
}  // namespace panels_test
