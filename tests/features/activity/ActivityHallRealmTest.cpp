// The hall against the realm over the loopback: the camp count it asks on every opening and on
// the lords tab, as the activity desk receives it; and a team activity entered from an NPC menu,
// refused to a captain of two and asked of the realm's ready check by a captain of three.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/net/NetMgr.h"
#include "features/activity/QOVActivityUIMediator.h"
#include "features/dungeons/MainDungeonCommand.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/team/model/TeamMemberSVO.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/model/TeamSVO.h"
#include "realm/activity/ActivityDesk.h"
#include "realm/dungeon/DungeonReadyRelay.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/team/TeamDesk.h"
#include "tests/features/activity/ActivityFixture.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using activity_test::ActivityTest;

constexpr std::int64_t kSelf = 501;
constexpr std::int32_t kDungeon = 9001;
// 5121 is entered as a party of three.
const char* kTeamRow =
    R"(<R id="5121" name="组队" icon="i5121" weekDay="" openTime="" pageType="1" position="8" openLv="10" openWarn="1" tag="0" recommendTimes="2" livePoint="10" maxTimes="3" needPlayerNum="3" showAwardItem="" npcId="3002" teamTarget="12" isGuild="0" LivePointDescripe="" classification="" />)";

class ActivityHallRealm : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        WriteTables({{"GameSystem", kTeamRow}});
        PopTips::ResetForTests();
        Make(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<TeamProxy>());
                f.RegisterProxy(std::make_unique<MainDungeonProxy>());
                f.RegisterCommand<MainDungeonCommand>(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN);
                f.RegisterMediator(std::make_unique<QOVActivityUIMediator>());
            },
            {N::UI_ACTIVITYHALLVIEW_OPEN});
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        PopTips::ResetForTests();
        ActivityTest::TearDown();
    }
    void Connect() {
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(10)));
    }
    // The requests of that id the realm received, framed, once it holds at least `count` (frames
    // run meanwhile, for the screens that load before they ask).
    std::vector<realm::Bytes> Received(std::int32_t id, std::size_t count) {
        const auto framed = [&] {
            std::vector<realm::Bytes> out;
            for (const realm::Bytes& payload : server.Received())
                if (realm::CommandIdOf(payload) == id) out.push_back(realm::Frame(payload));
            return out;
        };
        EXPECT_TRUE(FramesUntil([&] { return framed().size() >= count; })) << id;
        return framed();
    }
    // The client's team as the realm's record of it would make it: this role captains it.
    static void MirrorTeam(const realm::TeamDesk::Team& team) {
        auto mine = std::make_shared<TeamSVO>();
        mine->ID = team.id;
        mine->CaptainID = team.captain;
        for (const realm::TeamDesk::Member& member : team.members) {
            auto m = std::make_shared<TeamMemberSVO>();
            m->RoleID = member.player.roleId;
            m->Name = member.player.name;
            m->IsSelf = member.player.roleId == kSelf;
            m->IsCaptain = member.player.roleId == team.captain;
            mine->Members.push_back(m);
        }
        TeamProxy::Current()->m_MyTeam = mine;
    }
    static std::string LastTip() {
        const auto& tips = PopTips::waiting();
        return tips.empty() ? std::string() : tips.back().text;
    }

    // The realm's desks outlive the server, which stops in TearDown.
    realm::ActivityDesk desk;
    realm::TeamDesk teams;
    std::unique_ptr<realm::DungeonReadyRelay> relay;
    std::mutex peerMutex;
    std::optional<realm::GameServer::PeerId> mine;
    realm::GameServer server;
};

TEST_F(ActivityHallRealm, EveryOpeningAndTheLordsTabAskTheCampCount) {
    desk.AttachTo(server);
    Connect();
    // Two openings on the daily tab, then one straight onto the lords tab, which asks once more.
    const realm::Bytes campCount{0, 0, 0, 2, 0x65, 0x4B};
    Say(N::UI_ACTIVITYHALLVIEW_OPEN);
    EXPECT_EQ(Received(19301, 1), std::vector<realm::Bytes>{campCount});
    Say(N::UI_ACTIVITYHALLVIEW_CLOSE);
    Say(N::UI_ACTIVITYHALLVIEW_OPEN);
    EXPECT_EQ(Received(19301, 2).size(), 2u);
    Say(N::UI_ACTIVITYHALLVIEW_CLOSE);
    Say(N::UI_ACTIVITYHALLVIEW_OPEN, std::int32_t{2});
    const std::vector<realm::Bytes> all = Received(19301, 4);
    EXPECT_EQ(all, std::vector<realm::Bytes>(4, campCount));
    ASSERT_TRUE(FramesUntil([&] { return desk.CampCountsAsked() >= 4; }));
    EXPECT_EQ(desk.CampCountsAsked(), 4);
}

TEST_F(ActivityHallRealm, ACaptainOfTwoIsToldTheCountAndACaptainOfThreeAsksTheReadyCheck) {
    const auto roleOf = [this](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
        std::lock_guard lock(peerMutex);
        if (!mine) mine = peer;
        return *mine == peer ? std::optional<std::int64_t>(kSelf) : std::nullopt;
    };
    teams.SetPlayers([roleOf](realm::GameServer::PeerId peer) -> std::optional<realm::TeamDesk::Player> {
        if (!roleOf(peer)) return std::nullopt;
        realm::TeamDesk::Player player;
        player.roleId = kSelf;
        player.name = "侠客";
        return player;
    });
    for (const auto& [id, name] : std::map<std::int64_t, std::string>{{601, "刀客"}, {602, "枪客"}}) {
        realm::TeamDesk::Player player;
        player.roleId = id;
        player.name = name;
        teams.AddPlayer(player);
    }
    teams.AttachTo(server);
    relay = std::make_unique<realm::DungeonReadyRelay>(
        teams, roleOf, std::map<std::int32_t, realm::DungeonReadyRelay::Place>{{kDungeon, {1002, 600000}}});
    relay->AttachTo(server);
    Connect();
    const std::int32_t teamId = teams.CreateTeam(server, kSelf, 12);
    ASSERT_TRUE(teams.Join(server, teamId, 601));
    MirrorTeam(*teams.TeamOf(kSelf));
    MainDungeonProxy::Current()->SetDungeonID(kDungeon);

    activities->GotoEnterActivity(5121);
    EXPECT_EQ(LastTip(), "人数不足3人");

    ASSERT_TRUE(teams.Join(server, teamId, 602));
    MirrorTeam(*teams.TeamOf(kSelf));
    activities->GotoEnterActivity(5121);
    const std::vector<realm::Bytes> asked = Received(20103, 1);
    // Team id and dungeon, both int32 little-endian.
    const auto t = static_cast<std::uint32_t>(teamId);
    const realm::Bytes expected{0,
                                0,
                                0,
                                10,
                                0x87,
                                0x4E,
                                static_cast<std::uint8_t>(t),
                                static_cast<std::uint8_t>(t >> 8),
                                static_cast<std::uint8_t>(t >> 16),
                                static_cast<std::uint8_t>(t >> 24),
                                0x29,
                                0x23,
                                0,
                                0};
    EXPECT_EQ(asked, std::vector<realm::Bytes>{expected}) << "the captain of two asked nothing";
    // The relay keeps what it handled, which may come just after the server heard it.
    ASSERT_TRUE(FramesUntil([&] { return !relay->Requests().empty(); }));
    const std::vector<realm::Bytes> kept = relay->Requests();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(realm::Frame(kept[0]), expected);
}

}  // namespace
