// The team's behaviours over time, on the manual clock, with the requests as the realm receives them
// over a loopback socket: the away-state tick, the captain's answer to a leader application, the
// robot cool-down, a new captain and following; and the help-support window.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/ScenePo.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatVO.h"
#include "features/team/TeamFixture.h"
#include "features/team/help/TeamHelpMediator.h"
#include "features/team/help/TeamHelpPanel.h"
#include "features/team/model/TeamProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "realm/net/GameServer.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "world/scene/SceneController.h"

namespace team_follow_test {
namespace {

using Bytes = realm::Bytes;
using N = NotificationConstant;
// A bound in real time for waits on the socket; the manual clock does not move while a test waits.
constexpr auto kPatience = std::chrono::seconds(20);
// Lies outside the range 5000 to 5036 that Sent() collects, so a marker cannot be mistaken for a
// team request.
constexpr std::int32_t kMarker = 30999;
constexpr std::int64_t kMate = 7;

// The id is the first two bytes, low byte first: 0xAB 0x13 gives 0x13AB, or 5035. A payload too
// short to hold one gives -1, which matches no id.
std::int32_t IdOf(const Bytes& payload) { return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8); }

// Joins a real client connection to a server on the loopback address and drives time by the manual
// clock. Tests call the proxy, advance frames and then compare the bytes that reached the server.
class TeamFollowTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        capture.reset();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::OnUpdateMyTeamSVO, N::CHAT_ON_SCREEN_SHOW, N::SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW,
            N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        role()->roleBaseInfo().roleid = kSelf;
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        UIRoot::Build();
        // The current scene is static and outlives a test, so it is cleared here and in TearDown;
        // a scene left behind could forbid following in the next test.
        SceneController::curScenePo.reset();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject& main = host::GameObject::Create("Main");
        main.AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // The connection makes progress in engine steps, while the short sleep gives the server's
        // side real time to answer. The manual clock stands still, so no game time passes during
        // the wait.
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported) << "no connect report";
        // The client's report alone does not prove that the server has registered the connection,
        // so both sides are awaited before a test sends anything.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
        // The requests go out as they are made; the frame loop's connection checks would hang up
        // on a server that never answers once the manual clock runs for minutes.
        host::Engine::Destroy(main);
        engine_.Step();
        MessagerMgr::getInstance().addMessageLister(this, "TEAM_FOLLOW_CAPTAIN",
                                                    MsgHandler::Of<&TeamFollowTest::OnFollowCheck>(this));
    }
    void TearDown() override {
        // Must name the same owner, message and handler as the registration in SetUp, or the
        // messenger would keep a handler bound to a destroyed fixture.
        MessagerMgr::getInstance().delMessageLister(this, "TEAM_FOLLOW_CAPTAIN",
                                                    MsgHandler::Of<&TeamFollowTest::OnFollowCheck>(this));
        // The client's end is closed before the server stops, and Existing() avoids creating a
        // manager when SetUp failed before there was one.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        SceneController::curScenePo.reset();
        TeamTest::TearDown();
    }
    void OnFollowCheck(const std::any&, const MsgArgs*) { heard.push_back("TEAM_FOLLOW_CAPTAIN"); }

    TeamProxy& team() { return *TeamProxy::Current(); }

    // The player (captain or not) and 剑客, online.
    void JoinTeam(bool selfCaptain) {
        // A fresh record on every call, so flags a test changed on the old members are gone.
        // CaptainID and the members' IsCaptain are derived from one choice and always agree.
        auto record = std::make_shared<TeamSVO>();
        record->ID = 5;
        record->CaptainID = selfCaptain ? kSelf : kMate;
        for (std::int64_t id : {kSelf, kMate}) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = id;
            member->Name = id == kSelf ? "DemoHero" : "剑客";
            member->IsSelf = id == kSelf;
            member->IsCaptain = id == record->CaptainID;
            record->Members.push_back(member);
        }
        team().m_MyTeam = record;
    }

    // The team requests sent since the last call, each its command id and fields.
    std::vector<Bytes> Sent() {
        // The marker travels on the same connection, which keeps order, so once it has arrived
        // every request sent before it has arrived too. That makes an empty result proof that
        // nothing was sent, without waiting for a timeout.
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        const int marker = ++markers_;
        EXPECT_TRUE(server.WaitUntil(
            [marker](const auto& received) {
                int seen = 0;
                for (const auto& payload : received) seen += IdOf(payload) == kMarker;
                return seen >= marker;
            },
            kPatience));
        // Received() covers the whole connection, so the requests between the previous marker and
        // this one are cut out. On the second call marker is 2: payloads count while seen is 1,
        // and the loop ends at the second marker. Calling Sent() therefore also uses up what it
        // returns.
        std::vector<Bytes> sent;
        int seen = 0;
        for (auto& payload : server.Received()) {
            const std::int32_t id = IdOf(payload);
            if (id == kMarker && ++seen == marker) break;
            if (seen == marker - 1 && id != kMarker && id >= 5000 && id <= 5036)
                sent.push_back(std::move(payload));
        }
        return sent;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // Adding 0.5 rounds to the nearest frame at 30 a second: 3.5 seconds become 105 frames and 0.1
    // becomes 3. Time moves in small steps, so timers run as they would in play.
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }

    // Runs `ticks` seconds of the away-state schedule (the first after its 10 s wait) and returns,
    // per tick, the state 5035 carried, or -1 when none went out.
    std::vector<int> Ticks(int ticks) {
        std::vector<int> states;
        for (int tick = 0; tick < ticks; ++tick) {
            // firstTick_ belongs to the fixture, so the longer first wait happens once per test
            // even when Ticks() is called several times.
            clock_.Advance(firstTick_ ? 10 : 1);
            firstTick_ = false;
            engine_.Step();
            const std::vector<Bytes> sent = Sent();
            EXPECT_LE(sent.size(), 1u) << "one report a tick at most";
            // Byte 2 follows the two id bytes and is the low byte of the state. The full
            // comparison below makes sure the rest of that four-byte number is zero.
            states.push_back(sent.empty() ? -1 : sent[0][2]);
            if (!sent.empty()) {
                EXPECT_EQ(sent[0], (Bytes{0xAB, 0x13, sent[0][2], 0, 0, 0}));
            }
        }
        return states;
    }
    // Turns a sparse list into the form Ticks() returns. Tick numbers count from 1, so {15, 1}
    // fills index 14 and every tick not named stays -1.
    static std::vector<int> Reports(int ticks, const std::vector<std::pair<int, int>>& at) {
        std::vector<int> states(static_cast<std::size_t>(ticks), -1);
        for (const auto& [tick, state] : at) states[static_cast<std::size_t>(tick - 1)] = state;
        return states;
    }

    realm::GameServer server;
    // Counts the markers sent on this connection; resetting it within a test would make Sent()
    // return old requests again.
    int markers_ = 0;
    bool firstTick_ = true;
    std::vector<std::string> heard;
};

// A window is 15 ticks long. An idle window sends a single report at its end, and it says away
// only when four windows in a row were idle, hence 1 at ticks 15, 30 and 45 and 0 at 60.
TEST_F(TeamFollowTest, WithoutAnyActionTheTickReportsActiveThreeTimesThenAway) {
    host::GameObject::Create("RenderTextureKit").AddComponent<RenderTextureKit>();
    engine_.Step();
    JoinTeam(false);
    EXPECT_EQ(Ticks(60), Reports(60, {{15, 1}, {30, 1}, {45, 1}, {60, 0}}));
    EXPECT_EQ(team().ListBlOperate, (std::vector<bool>{false, false, false, false}));

    // Leaving counts as acting: every tick of the next membership's first window reports active.
    team().OnResponseLeaveTeam();
    EXPECT_TRUE(team().BlSelfOperateIn15sec);
    // These three teamless ticks do not use up the window either: the next 15 ticks with a team
    // all report active. Had the three counted, the window would have closed after 12 of them.
    EXPECT_EQ(Ticks(3), Reports(3, {})) << "no team, no report";
    JoinTeam(false);
    std::vector<int> expected(15, 1);
    EXPECT_EQ(Ticks(15), expected);
    EXPECT_EQ(Ticks(15), Reports(15, {{15, 1}})) << "the window closes with the flag cleared";
}

TEST_F(TeamFollowTest, AnActionMakesEveryLaterTickOfItsWindowReportActive) {
    host::GameObject::Create("RenderTextureKit").AddComponent<RenderTextureKit>();
    engine_.Step();
    JoinTeam(false);
    EXPECT_EQ(Ticks(4), Reports(4, {}));
    // Set after four silent ticks, the flag makes ticks 5 to 15 report, which is eleven in all.
    // Closing the window clears it, so tick 16 is silent again.
    team().BlSelfOperateIn15sec = true;
    EXPECT_EQ(Ticks(11), std::vector<int>(11, 1));
    EXPECT_EQ(Ticks(1), Reports(1, {})) << "the next window starts idle";
}

// The button with the countdown is the one that acts when time runs out, and the captain's recent
// windows decide which answer sits there. No recorded window means active, so silence refuses;
// four idle windows swap the buttons, so silence agrees.
TEST_F(TeamFollowTest, TheCaptainsDialogDecidesByItsSecondButtonWhenTimeRunsOut) {
    struct Case {
        const char* what;
        std::vector<bool> windows;
        std::vector<std::string> captions;
        std::uint8_t state;
    } cases[] = {
        {"active captain refuses", {}, {"确定", "取消（59）"}, 0},
        {"idle captain agrees", {false, false, false, false}, {"取消", "确定（59）"}, 1},
    };
    for (const Case& c : cases) {
        JoinTeam(true);
        team().ListBlOperate = c.windows;
        team().OnResponseTeamChangeLeaderApply(0, kMate);
        MessageBoxView* view = MessageBox::messageBoxView();
        ASSERT_NE(view, nullptr) << c.what;
        EXPECT_EQ(view->txtDetailMsg->text, "剑客申请成为队长，是否同意？") << c.what;
        EXPECT_EQ(view->ShownCaptions(), c.captions) << c.what;
        Frames(1);
        // After one second the box is still waiting. The 59 seconds that follow complete the
        // minute, which closes it and sends the countdown button's answer.
        EXPECT_TRUE(Sent().empty()) << c.what;
        Frames(59);
        EXPECT_EQ(MessageBox::messageBoxView(), nullptr) << c.what;
        // 0xAA 0x13 is 5034, followed by the answer as a four-byte number, 0 for refusing and 1
        // for agreeing.
        EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xAA, 0x13, c.state, 0, 0, 0}})) << c.what;
    }
}

TEST_F(TeamFollowTest, AnAnswerAboutAMemberWhoLeftOrWentOfflineIsNotSent) {
    JoinTeam(true);
    // The membership check runs when the answer is given, not when the dialog opens, because the
    // applicant can leave or go offline in between. Role 99 stands for one who left.
    team().RequestTeamChangeLeaderCallBack(1, 99);
    team().m_MyTeam->GetMember(kMate)->IsOnLine = false;
    team().RequestTeamChangeLeaderCallBack(1, kMate);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"该玩家已离队", "该玩家已离线"}));
    EXPECT_TRUE(Sent().empty());
    team().OnResponseTeamChangeLeaderApply(0, 99);
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr) << "no dialog about a stranger";
}

TEST_F(TeamFollowTest, ASecondRobotCallWithinTenSecondsShowsTheWholeSecondsLeft) {
    // Moves the clock away from its start by twice the cool-down before the first call.
    Frames(20);
    team().RequestCallRobot();
    EXPECT_EQ(Tips().back(), "匹配人机中");
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xAC, 0x13}}));
    // 10 - 3.5 leaves 6.5 seconds, and the tip shows the whole part, 6. After six more seconds
    // half a second is left and the tip says 0, yet the call is still refused.
    Frames(3.5);
    team().RequestCallRobot();
    EXPECT_EQ(Tips().back(), "操作频繁，请稍候(剩余6秒)");
    Frames(6.0);
    team().RequestCallRobot();
    EXPECT_EQ(Tips().back(), "操作频繁，请稍候(剩余0秒)") << "less than a second left";
    EXPECT_TRUE(Sent().empty());
    Frames(1);
    // At 10.5 seconds after the first call the request goes out again. The two refused calls did
    // not restart the cool-down; otherwise this one would be refused as well.
    team().RequestCallRobot();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xAC, 0x13}}));
}

TEST_F(TeamFollowTest, ANewCaptainComesFirstIsAnnouncedAndTheHeroChecksFollowingAfterward) {
    JoinTeam(false);
    auto third = std::make_shared<TeamMemberSVO>();
    third->RoleID = 9;
    third->Name = "<b>刀客</b>";
    // The future captain starts out following, so the test can see that taking the lead ends it.
    third->IsFollow = true;
    team().m_MyTeam->Members.push_back(third);
    capture->ClearHeard();
    // The order before is 2, 7, 9. The new captain moves to the front and the other two keep their
    // order, giving 9, 2, 7, and the flag is taken from the old captain 7.
    team().OnResponseTransferTeamLeader(9);
    const auto& members = team().m_MyTeam->Members;
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]->RoleID, 9);
    EXPECT_EQ(members[1]->RoleID, kSelf);
    EXPECT_EQ(members[2]->RoleID, kMate);
    EXPECT_TRUE(members[0]->IsCaptain);
    EXPECT_FALSE(members[0]->IsFollow);
    EXPECT_FALSE(members[1]->IsCaptain || members[2]->IsCaptain);
    EXPECT_EQ(team().m_MyTeam->CaptainID, 9);
    const auto& notes = capture->Heard();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].Name(), N::CHAT_ON_SCREEN_SHOW);
    const auto& line = std::any_cast<const ChatVO&>(notes[0].Body());
    EXPECT_EQ(line.chatShowType, 2);
    EXPECT_EQ(line.message.find("<b>"), std::string::npos) << "a name from the wire is no markup";
    EXPECT_NE(line.message.find("成为了队长"), std::string::npos);
    EXPECT_EQ(notes[1].Name(), N::OnUpdateMyTeamSVO);
    // The follow check goes over the messenger rather than the facade, so it is recorded in heard
    // and not in the capture. Exactly one is expected.
    EXPECT_EQ(heard, (std::vector<std::string>{"TEAM_FOLLOW_CAPTAIN"}));

    // The player becoming captain closes the follow prompt.
    capture->ClearHeard();
    team().OnResponseTransferTeamLeader(kSelf);
    // The prompt is closed by a notification whose type names it, since the prompt view can be
    // asked for by more than one kind. at() throws if fewer than two notifications were heard.
    EXPECT_EQ(capture->Heard().at(1).Name(), N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW);
    EXPECT_EQ(capture->Heard().at(1).Type(), std::optional<std::string>("FollowCaptain"));
}

TEST_F(TeamFollowTest, FollowingStartsOnConfirmAndStopsEvenWhereTheSceneForbidsFollowing) {
    JoinTeam(false);
    team().OnResponseTeamFollow(1);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_EQ(MessageBox::messageBoxView()->txtDetailMsg->text, "队长发起了跟随邀请，是否跟随？");
    // Three frames let the new box finish setting up before its button is looked up and clicked.
    Frames(0.1);
    host::GameObject* ok = MessageBox::messageBoxView()->GetGameObject().FindChild("BG/BtnOK");
    ASSERT_NE(ok, nullptr);
    host::PointerEventData click;
    PointerClickListener::Get(*ok).OnPointerClick(click);
    // 0x91 0x13 is 5009, then the switch 1 as a single byte and the team id 5 in four bytes.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x91, 0x13, 1, 5, 0, 0, 0}}));

    // Set by hand, because confirming just sends the request and the server in this test does not
    // answer it.
    team().m_MyTeam->GetMember(kSelf)->IsFollow = true;
    team().OnResponseTeamFollow(1);
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr) << "already following: nothing shown";

    ScenePo scene;
    scene.id = 1001;
    // With this value the scene refuses both accepting and inviting, which show their text key as
    // a tip and send nothing. Stopping still goes out, so a player cannot get stuck following
    // after entering such a scene.
    scene.funtionClose = 8;
    SceneController::curScenePo = scene;
    team().RequestTeamAcceptFollow(1, 5);
    team().RequestTeamInviteFollow(5);
    team().RequestTeamAcceptFollow(0, 5);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"正在跟随队长", "Team_wfgs", "Team_wfgs", "跟随状态已取消"}));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x91, 0x13, 0, 5, 0, 0, 0}}));
}

// The wire state is the reverse of the field: 0 means away and sets IsLeave, 1 clears it, in line
// with the states the tick reports. The stranger's answer raises no third notification.
TEST_F(TeamFollowTest, AMembersAwayAnswerMarksItAndAStrangersIsIgnored) {
    JoinTeam(false);
    capture->ClearHeard();
    team().OnResponseTeamRoleLeaveState(0, kMate);
    EXPECT_TRUE(team().m_MyTeam->GetMember(kMate)->IsLeave);
    team().OnResponseTeamRoleLeaveState(1, kMate);
    EXPECT_FALSE(team().m_MyTeam->GetMember(kMate)->IsLeave);
    team().OnResponseTeamRoleLeaveState(0, 99);
    EXPECT_EQ(capture->Heard().size(), 2u);
}

TEST_F(TeamFollowTest, MatchingNeedsATargetAndSendsItsTwoFields) {
    team().ChangeTeamTargetAutoState(true);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Team_dqmsxbkszpp"}));
    EXPECT_TRUE(Sent().empty());
    // Chooses target 102 as the filter, which is what the matching request needs and the first
    // attempt lacked.
    team().CreateFilterAllTeamSelectVO(102, true);
    team().ChangeTeamTargetAutoState(true);
    JoinTeam(true);
    team().ChangTeamTargetAutoStateFromRole(false);
    team().RequestTeamChangeLeaderApply();
    team().RequestTransferTeamLeader(kMate);
    // Without a team the request is 5013 with the target and the switch; as captain it is 5012
    // with the team id 5 and the switch. The application, 5033, has no fields, and the transfer,
    // 5018, carries an eight-byte role id.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x95, 0x13, 102, 0, 0, 0, 1, 0, 0, 0},
                                          {0x94, 0x13, 5, 0, 0, 0, 0, 0, 0, 0},
                                          {0xA9, 0x13},
                                          {0x9A, 0x13, kMate, 0, 0, 0, 0, 0, 0, 0}}));
    team().OnResponseTeamRoleAutoMatch(102, 1);
    EXPECT_EQ(team().GetRoleAutoMatch(), 1);
}

}  // namespace
}  // namespace team_follow_test

namespace team_follow_test {
namespace {

// Reuses the socket and the clock of the follow tests and adds the help window's mediator, so both
// its texts and its requests can be checked.
class TeamHelpTest : public TeamFollowTest {
protected:
    void SetUp() override {
        TeamFollowTest::SetUp();
        // Parameter 295 limits the number of helps, 290 gives what each help earns and 289 caps
        // that, so the expected texts can be worked out by hand.
        WriteTables({{"Team", Records(kTargets)},
                     {"SystemParam", Records(R"(<R id="295" param="10"/><R id="290" param="1|20,2|5"/>)"
                                             R"(<R id="289" param="1|100,2|30"/>)")}});
        capture->RegisterMediator(std::make_unique<TeamHelpMediator>());
    }
    // The panel may appear some frames after the notification, so up to 30 single frames are run
    // until it exists. The result is null if it does not, and callers must assert before using it.
    TeamHelpPanel* Open() {
        NotifyFacade(N::OPEN_TEAMHELPPANEL);
        for (int i = 0; i < 30 && !Panel(); ++i) Frames(1.0 / 30);
        return Panel();
    }
    TeamHelpPanel* Panel() {
        auto* mediator = dynamic_cast<TeamHelpMediator*>(capture->RetrieveMediator(TeamHelpMediator::NAME));
        return mediator ? mediator->panel() : nullptr;
    }
    // The assertion returns from this helper alone; the calling test is marked as failed but goes
    // on to its next line.
    void Click(host::Button* button) {
        ASSERT_NE(button, nullptr);
        host::PointerEventData click;
        PointerClickListener::Get(button->GetGameObject()).OnPointerClick(click);
    }
};

// With three helps the lines read 3 of 10, 3 * 20 = 60 of 100 and 3 * 5 = 15 of 30. A fourth help
// moves the first reward to 80.
TEST_F(TeamHelpTest, TheLinesCountHelpsAgainstTheLimitsAndRedrawOnTheServersAnswer) {
    TeamSupportSVO& support = team().GetTeamSupportSVO();
    support.Count = 3;
    TeamHelpPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_TxtReward0->text, "3/10");
    EXPECT_EQ(panel->m_TxtReward1->text, "60/100");
    EXPECT_EQ(panel->m_TxtReward2->text, "15/30");
    EXPECT_TRUE(panel->m_BtnStart->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->m_BtnStop->GetGameObject().ActiveSelf());

    // support refers to the proxy's own record, so the data changes at once, while the panel is
    // redrawn on the notification. The first argument is the running state that swaps the start
    // and stop buttons, and the others set the three switches.
    support.Update(1, 0, 1, 0);
    support.Count = 4;
    NotifyFacade(N::UPDATE_TEAM_HELPSUPPORT);
    EXPECT_EQ(panel->m_TxtReward1->text, "80/100");
    EXPECT_FALSE(panel->m_BtnStart->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->m_BtnStop->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->m_ToggleSet1->IsOn());
    EXPECT_FALSE(panel->m_ToggleSet0->IsOn());
}

TEST_F(TeamHelpTest, StartSendsTheSwitchesOutOfATeamOnlyAndStopSendsZeros) {
    TeamHelpPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->m_ToggleSet0->SetIsOn(true);
    panel->m_ToggleSet2->SetIsOn(true);
    EXPECT_TRUE(Sent().empty()) << "a switch alone sends nothing";
    Click(panel->m_BtnStart);
    Click(panel->m_BtnStop);
    // 0xA5 0x13 is 5029 with four numbers of four bytes: running, then the three switches. Start
    // sends 1, 1, 0, 1 for the first and third switch, and stop sends zeros for all four, whatever
    // the switches show.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xA5, 0x13, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
                                          {0xA5, 0x13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    JoinTeam(false);
    Click(panel->m_BtnStart);
    EXPECT_EQ(Tips().back(), "组队状态下无法行侠仗义");
    EXPECT_TRUE(Sent().empty());
}

// Entries are split at commas and matched by the key before the bar. No value comes back for a
// missing key, an entry without a bar such as 25, a value that is not a number, or an empty text,
// so callers can tell these from a real 0.
TEST(TeamHelpPairs, APairNeedsItsKeyAndANumber) {
    EXPECT_EQ(TeamHelpMediator::PairValue("1|20,2|5", 1), 20);
    EXPECT_EQ(TeamHelpMediator::PairValue("1|20,2|5", 2), 5);
    EXPECT_EQ(TeamHelpMediator::PairValue("1|20", 2), std::nullopt);
    EXPECT_EQ(TeamHelpMediator::PairValue("1|20,25", 2), std::nullopt);
    EXPECT_EQ(TeamHelpMediator::PairValue("1|x,2|5", 1), std::nullopt);
    EXPECT_EQ(TeamHelpMediator::PairValue("", 1), std::nullopt);
}

}  // namespace
}  // namespace team_follow_test
