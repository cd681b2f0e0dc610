// The team answers over a real loopback socket: the realm's team desk sends the messages, the
// client's decoders hand them to the team model, and the desk records what the client asks back.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/bus/MessagerMgr.h"
#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/GameConstants.h"
#include "core/wire/ByteArray.h"
#include "features/team/TeamFixture.h"
#include "features/team/model/TeamMessage.h"
#include "features/team/model/TeamProxy.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "realm/team/TeamDesk.h"
#include "world/scene/SceneController.h"

namespace team_answers_road_test {
namespace {

using N = NotificationConstant;
using Bytes = realm::Bytes;
using realm::TeamDesk;
constexpr auto kPatience = std::chrono::seconds(20);
constexpr std::int32_t kMarker = 30999;

std::int32_t IdOf(const Bytes& payload) { return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8); }

TeamDesk::Player Player(std::int64_t id, const std::string& name) {
    TeamDesk::Player p;
    p.roleId = id;
    p.name = name;
    p.level = 40;
    p.model = 1000 + static_cast<std::int32_t>(id);
    return p;
}

class TeamAnswersRoadTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        capture.reset();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::UPDATE_MYTEAMSELECT_FILTER_DATA, N::ENTERTEAM_THIS_INSTANT, N::RESPONSE_GET_TEAMLIST,
            N::OnUpdateMyTeamSVO, N::UPDATE_APPLYLISTSTATE, N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW,
            N::RESPONSE_LEAVE_TEAM, N::UPDATE_APPLIEDTEAM_CHANGE, N::RESPONSE_CREATEMYTEAM});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        role()->roleBaseInfo().roleid = kSelf;
        role()->roleBaseInfo().level = 40;
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        SceneController::curScenePo.reset();
        CommandManager::ResetForTests();
        const CommandManager::Registration decoders[] = {&Message::TeamMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        // Whoever connects plays the local role; 剑客 (7) is played by the desk.
        desk.SetPlayers(
            [](realm::GameServer::PeerId) { return std::optional<TeamDesk::Player>(Player(kSelf, "我")); });
        desk.AddPlayer(Player(7, "剑客"));
        desk.AttachTo(server);
        MessagerMgr::getInstance().addMessageLister(this, MsgType::TEAM_FOLLOW_CAPTAIN,
                                                    MsgHandler::Of<&TeamAnswersRoadTest::OnFollowAt>(this));
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(PumpUntil([&reported] { return reported; })) << "no connect report";
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    void TearDown() override {
        MessagerMgr::getInstance().delMessageLister(this, MsgType::TEAM_FOLLOW_CAPTAIN,
                                                    MsgHandler::Of<&TeamAnswersRoadTest::OnFollowAt>(this));
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        TeamTest::TearDown();
    }
    // Where the follow check came among the notifications.
    void OnFollowAt(const std::any&, const MsgArgs*) { followAt.push_back(capture->Heard().size()); }

    template <class Condition>
    bool PumpUntil(Condition done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Sends from the realm and runs the client until the message was handled: the marker after it
    // comes back as the client's own request.
    void Deliver(const Bytes& message) {
        server.Send(message);
        RoundTrip();
    }
    // Every message sent before has been dispatched, and every request the client made meanwhile
    // has reached the realm.
    void RoundTrip() {
        server.Send(realm::Payload(5030, {static_cast<std::uint8_t>(++markers_)}));
        const int marker = markers_;
        ASSERT_TRUE(PumpUntil([this, marker] { return team().GetTeamSupportSVO().Count == marker; }));
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        ASSERT_TRUE(server.WaitUntil(
            [marker](const auto& received) {
                int seen = 0;
                for (const auto& payload : received) seen += IdOf(payload) == kMarker;
                return seen >= marker;
            },
            kPatience));
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }
    // Notifications and the bus's follow key, in the order they happened.
    std::vector<std::string> Order() {
        std::vector<std::string> order = Names();
        for (std::size_t i = 0; i < followAt.size(); ++i)
            order.insert(order.begin() + static_cast<long>(followAt[i] + i), MsgType::TEAM_FOLLOW_CAPTAIN);
        return order;
    }
    // What a message itself announced. The members' looks it asks for can come back before the
    // marker that follows it, each with its own redraw, so only the first entries are its own.
    std::vector<std::string> Leading(std::size_t count) {
        std::vector<std::string> order = Order();
        order.resize(std::min(order.size(), count));
        return order;
    }
    void Clear() {
        capture->ClearHeard();
        followAt.clear();
    }
    std::vector<std::int64_t> LooksAsked() {
        std::vector<std::int64_t> ids;
        for (const Bytes& request : desk.Requests())
            if (IdOf(request) == 5031) ids.push_back(request[2] | (request[3] << 8));
        return ids;
    }
    TeamProxy& team() { return *TeamProxy::Current(); }
    // The team of 剑客 (captain, listed last) and the local role.
    static TeamDesk::Team Theirs() {
        TeamDesk::Team t;
        t.id = 5;
        t.target = 102;
        t.minLv = 30;
        t.maxLv = 60;
        t.captain = 7;
        t.members = {{Player(kSelf, "我"), false, false}, {Player(7, "剑客"), false, false}};
        return t;
    }

    realm::GameServer server;
    TeamDesk desk;
    std::vector<std::size_t> followAt;
    int markers_ = 0;
};

TEST_F(TeamAnswersRoadTest, AListHoldingThePlayersTeamMakesItTheTeamOnceAndAsksEachMembersLooks) {
    const Bytes list = TeamDesk::List({Theirs()}, 1, false);
    Deliver(list);
    EXPECT_EQ(Leading(3), (std::vector<std::string>{N::UPDATE_MYTEAMSELECT_FILTER_DATA,
                                                    N::ENTERTEAM_THIS_INSTANT, N::RESPONSE_GET_TEAMLIST}));
    ASSERT_TRUE(team().HasMyTeam());
    EXPECT_EQ(team().GetMyTeam()->Members.front()->RoleID, 7) << "the captain first";
    EXPECT_EQ(team().GetFilterMyTeamSelectVO()->TargetID, 102);
    std::vector<std::int64_t> asked = LooksAsked();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::int64_t>{kSelf, 7})) << "one 5031 per member";
    // The looks came back from the desk.
    RoundTrip();
    EXPECT_EQ(team().GetMyTeam()->GetMember(7)->Model, 1007);

    Clear();
    Deliver(list);
    EXPECT_EQ(Names(), (std::vector<std::string>{N::RESPONSE_GET_TEAMLIST}));
    EXPECT_EQ(LooksAsked().size(), 2u) << "no more looks asked";
}

TEST_F(TeamAnswersRoadTest, AnUpdateNamesTheCaptainFirstAndAnnouncesBeforeTheFollowCheck) {
    Deliver(TeamDesk::Info(Theirs()));
    ASSERT_TRUE(team().HasMyTeam());
    const auto& members = team().GetMyTeam()->Members;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->RoleID, 7);
    EXPECT_TRUE(members[0]->IsCaptain);
    EXPECT_TRUE(members[1]->IsSelf);
    EXPECT_EQ(Leading(3), (std::vector<std::string>{N::OnUpdateMyTeamSVO, MsgType::TEAM_FOLLOW_CAPTAIN,
                                                    N::ENTERTEAM_THIS_INSTANT}));
    RoundTrip();

    // Leaving: the applicants, the follow prompt, the team, the applied ids, then the follow check.
    team().RequestApply(9, 0);
    RoundTrip();
    Clear();
    Deliver(realm::Payload(5007));
    EXPECT_FALSE(team().HasMyTeam());
    EXPECT_FALSE(team().HasAppliedTeam(9));
    EXPECT_TRUE(team().BlSelfOperateIn15sec);
    EXPECT_EQ(Order(),
              (std::vector<std::string>{N::UPDATE_APPLYLISTSTATE, N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW,
                                        N::RESPONSE_LEAVE_TEAM, N::UPDATE_APPLIEDTEAM_CHANGE,
                                        MsgType::TEAM_FOLLOW_CAPTAIN}));
    EXPECT_EQ(*capture->Heard()[1].Type(), "FollowCaptain");
}

TEST_F(TeamAnswersRoadTest, TheDesksTeamRoadCreatesAndFillsThePlayersTeam) {
    team().RequestCreateATeam(102, 1, 100, 1);
    ASSERT_TRUE(PumpUntil([this] { return team().HasMyTeam(); }));
    RoundTrip();
    EXPECT_EQ(team().GetMyTeam()->Members.size(), 1u);
    ASSERT_TRUE(desk.TeamOf(kSelf));
    // 剑客 joins through the desk: the team record grows and his looks are asked for.
    ASSERT_TRUE(desk.Join(server, desk.TeamOf(kSelf)->id, 7));
    RoundTrip();
    RoundTrip();
    ASSERT_EQ(team().GetMyTeam()->Members.size(), 2u);
    EXPECT_EQ(team().GetMyTeam()->GetMember(7)->Model, 1007);
}

}  // namespace
}  // namespace team_answers_road_test
