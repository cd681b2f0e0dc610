// The invitation and the applicants windows against the realm's team desk on 127.0.0.1: the
// player founds a team, invites the scripted "刀客" from the friends list the desk answers, and
// accepts him when he applies; the desk's records pin the bytes the windows sent.

#include <algorithm>

#include "features/team/model/TeamMessage.h"
#include "features/team/windows/TeamApplyItem.h"
#include "features/team/windows/TeamApplyListMediator.h"
#include "features/team/windows/TeamInviteMemberItem.h"
#include "features/team/windows/TeamInviteMemberMediator.h"
#include "features/team/windows/TeamWindowsFixture.h"
#include "realm/team/TeamDesk.h"

namespace team_windows {
namespace {

// Plays one recruiting exchange between the client's windows and a team desk attached to the
// fixture's server. Requests go out over the loopback, the desk records and answers them, and the
// registered decoders bring the answers into the team model that the windows show. The steps build
// on each other: the team must exist before the invitation, and the application must arrive before
// the list opens. Checks look at both ends, the widgets and model here and the recorded bytes at
// the desk.
constexpr std::int64_t kBlade = 7;

class TeamWindowsRealmTest : public TeamWindowsTest {
protected:
    void SetUp() override {
        TeamWindowsTest::SetUp();
        // The peer is ignored because the test has a single client, which is always the local
        // role.
        desk.SetPlayers([](realm::GameServer::PeerId) -> std::optional<realm::TeamDesk::Player> {
            realm::TeamDesk::Player self;
            self.roleId = kSelf;
            self.name = "我";
            self.level = 40;
            return self;
        });
        realm::TeamDesk::Player blade;
        blade.roleId = kBlade;
        blade.name = "刀客";
        blade.level = 30;
        // He has no connection of his own; the desk knows him from this entry alone.
        desk.AddPlayer(blade);
        desk.AttachTo(server);
        const CommandManager::Registration decoders[] = {&Message::TeamMessage::RegisterDecoders};
        // The base SetUp resets the command manager, so the decoders have to be registered after
        // it.
        CommandManager::Instance().init(decoders);
        capture->RegisterMediator(std::make_unique<TeamInviteMemberMediator>());
        capture->RegisterMediator(std::make_unique<TeamApplyListMediator>());
        invite = capture->RetrieveMediator<TeamInviteMemberMediator>(TeamInviteMemberMediator::NAME);
        apply = capture->RetrieveMediator<TeamApplyListMediator>(TeamApplyListMediator::NAME);
    }
    // The desk's record of the last request of that id, once it has one.
    Bytes LastRequest(std::int32_t id) {
        Bytes found;
        // The result is dropped on purpose: after a timeout the bytes stay empty and the caller's
        // comparison fails.
        FramesUntil([&] {
            for (const Bytes& payload : desk.Requests())
                if (IdOf(payload) == id) found = payload;
            return !found.empty();
        });
        return found;
    }
    // Declared in the derived class, so it is destroyed before the server, which TearDown has
    // stopped by then.
    realm::TeamDesk desk;
    TeamInviteMemberMediator* invite = nullptr;
    TeamApplyListMediator* apply = nullptr;
};

TEST_F(TeamWindowsRealmTest, TheCaptainInvitesFromTheFriendsListAndAcceptsTheApplicant) {
    team().RequestCreateATeam(0, 1, 100, 1);
    ASSERT_TRUE(FramesUntil([&] { return team().HasMyTeam(); }));
    const std::int32_t teamId = team().GetMyTeam()->ID;
    // The expected bytes carry the id in their low byte alone, so it has to stay below 256.
    const auto id = static_cast<std::uint8_t>(teamId);

    NotifyFacade(N::OPEN_TEAMINVITEMEMBERPANEL, 0);
    ASSERT_TRUE(FramesUntil([&] {
        return invite->panel() && Shown<TeamInviteMemberItem>(*invite->panel()->m_DList).size() == 1;
    }));
    // The command id comes first, low byte first: 0x9B + 0x13 * 256 = 155 + 4864 = 5019.
    EXPECT_EQ(LastRequest(5019), (Bytes{0x9B, 0x13, 1, 0, 0, 0}));
    TeamInviteMemberItem* friendCell = Shown<TeamInviteMemberItem>(*invite->panel()->m_DList).front();
    EXPECT_EQ(friendCell->m_MemberName->text, "刀客");
    Click(friendCell->m_BtnInvite);
    // The team id takes four bytes and the invited role's id eight.
    EXPECT_EQ(LastRequest(5006), Cat({{0x8E, 0x13, id, 0, 0, 0}, Long(kBlade)}));
    invite->Close();

    ASSERT_TRUE(desk.Apply(server, teamId, kBlade));
    ASSERT_TRUE(FramesUntil([&] { return team().GetApplyPlayers().size() == 1; }));
    NotifyFacade(N::OPEN_TEAMAPPLYLISTPANEL, 1);
    ASSERT_TRUE(FramesUntil(
        [&] { return apply->panel() && Shown<TeamApplyItem>(*apply->panel()->m_DList).size() == 1; }));
    EXPECT_EQ(LastRequest(5004), (Bytes{0x8C, 0x13, id, 0, 0, 0}));
    Click(Shown<TeamApplyItem>(*apply->panel()->m_DList).front()->m_BtnAccept);
    // No frame runs after the click, so the window closes without waiting for the desk's answer.
    EXPECT_EQ(apply->panel(), nullptr) << "the last applicant accepted";
    EXPECT_EQ(LastRequest(5005), Cat({{0x8D, 0x13, id, 0, 0, 0}, Long(kBlade), Int(1), Long(0)}));
    // The new member enters the model only with that answer, so frames have to run first.
    ASSERT_TRUE(FramesUntil([&] { return team().GetMyTeam()->HasMemberRoleID(kBlade); }));
    EXPECT_EQ(team().GetMyTeam()->Members.size(), 2u);
}

}  // namespace
}  // namespace team_windows
