// The team answers on the model: alerts, invitations, applicants, member updates, the invitable
// roles, help and the members offline for a dungeon; names from the wire reach tips, dialogs and
// on-screen lines escaped.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatVO.h"
#include "features/team/TeamFixture.h"
#include "features/team/model/TeamMessage.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/RichText.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using Member = TeamProxy::Member;
using Bytes = std::vector<std::uint8_t>;

// Builds a member with just the four fields these tests compare; everything else keeps the
// defaults of TeamMemberSVO. Handing out a shared pointer lets a test keep a member and watch
// later answers change it.
Member Mate(std::int64_t id, const std::string& name, bool self = false, bool captain = false) {
    auto m = std::make_shared<TeamMemberSVO>();
    m->RoleID = id;
    m->Name = name;
    m->IsSelf = self;
    m->IsCaptain = captain;
    return m;
}

// Runs the answers directly on a registered TeamProxy and reads the results from two places: the
// notifications the capture heard, and the tips waiting in PopTips.
class TeamAnswersTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        // The base's capture must go first. Assigning the new one straight away would build it
        // while the old one still exists, because the right-hand side is evaluated before the old
        // pointer is released.
        capture.reset();
        // An expected list in Names() is compared whole, so adding a name here can lengthen the
        // lists that existing tests expect.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::CHAT_ON_SCREEN_SHOW, N::UI_CHANGE_NEWTASKTOGGLEINDEX, N::OnUpdateMyTeamSVO,
            N::TEAM_MEMBER_BUFF_CHANGE, N::UPDATE_ROLELIST_FRIEND_GUILD, N::UPDATE_TEAM_HELPSUPPORT,
            N::RESPONSE_TEAM_APPLY_LIST, N::UPDATE_APPLYLISTSTATE, N::RESPONSE_GET_NEARTEAMLIST});
        // The proxy registered by the base went with its capture, so the role's id, level and name
        // are filled in again. The name 我 matters later: a leave alert carrying it counts as the
        // player's own.
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        role()->roleBaseInfo().roleid = kSelf;
        role()->roleBaseInfo().level = 40;
        role()->roleBaseInfo().setName("我");
        capture->RegisterProxy(std::make_unique<TeamProxy>());
    }
    TeamProxy& team() { return *TeamProxy::Current(); }
    // Writes the record straight into the proxy, so no answer runs and no notification is raised.
    // Member 7 leads unless selfCaptain is set. The captain is marked on the members alone; the
    // record's CaptainID keeps its default.
    void GiveTeam(bool selfCaptain = false) {
        auto mine = std::make_shared<TeamSVO>();
        mine->ID = 5;
        mine->Members = {Mate(7, "剑客", false, !selfCaptain), Mate(kSelf, "我", true, selfCaptain)};
        team().m_MyTeam = mine;
    }
    // Reads the waiting queue without emptying it, so tips from earlier calls stay in the result
    // until Clear().
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // Keeps order and duplicates, so a comparison also proves how often and in which sequence
    // notifications were raised.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }
    // Picks out the notifications whose body is a ChatVO and skips the others, for which BodyAs
    // yields null. Each line must have show type 2, so that check runs in every test that reads
    // lines.
    std::vector<std::string> ChatLines() {
        std::vector<std::string> lines;
        for (const host::Notification& n : capture->Heard())
            if (const ChatVO* vo = n.BodyAs<ChatVO>()) {
                EXPECT_EQ(vo->chatShowType, 2);
                lines.push_back(vo->message);
            }
        return lines;
    }
    // Empties both sources together; clearing just one would let an earlier step leak into the
    // next comparison. The team and the proxies stay as they are.
    void Clear() {
        capture->ClearHeard();
        PopTips::ResetForTests();
    }
};

// The table pairs an alert type and a name with the exact tips expected. An empty name separates
// two behaviours: type 9 still shows its sentence with a gap where the name would be, while types
// 10, 11 and 12 show nothing. Types 0 and 14 lie just outside the handled range.
TEST_F(TeamAnswersTest, AlertsOneToThirteenShowTheirTextsAndOthersNothing) {
    GiveTeam();
    struct Case {
        std::int32_t type;
        std::string name;
        std::vector<std::string> tips;
    } cases[] = {
        {1, "", {"创建队伍成功"}},
        {2, "剑客", {"进入队伍成功"}},
        {3, "我", {"我已退出队伍"}},
        {4, "", {"对方已经有组队"}},
        {5, "剑客", {}},
        {6, "", {"队伍已满"}},
        {7, "", {"等级不符合"}},
        {8, "", {"队伍正在阵营活动中"}},
        {9, "剑客", {"不满足剑客的招募条件，无法加入"}},
        {9, "", {"不满足的招募条件，无法加入"}},
        {10, "剑客", {"已向剑客发出组队申请"}},
        {10, "", {}},
        {11, "剑客", {"已向剑客发出组队邀请"}},
        {11, "", {}},
        {12, "剑客", {"剑客拒绝了你的入队申请"}},
        {12, "", {}},
        {13, "", {"队伍不存在"}},
        {14, "剑客", {}},
        {0, "剑客", {}},
    };
    for (const Case& c : cases) {
        // Tips pile up in the queue, so without this each case would also see those of the cases
        // before it.
        Clear();
        team().OnResponseTeamAlertMessage(c.type, 5, c.name);
        EXPECT_EQ(Tips(), c.tips) << c.type << " " << c.name;
    }
    // A member who does not lead, with the bullet comments off: no line, the mini panel's tab 1.
    Clear();
    team().OnResponseTeamAlertMessage(2, 5, "剑客");
    EXPECT_EQ(Names(), (std::vector<std::string>{N::UI_CHANGE_NEWTASKTOGGLEINDEX}));
    // any_cast throws when the stored type differs, so this checks that the body is exactly an
    // int32 as well as its value.
    EXPECT_EQ(std::any_cast<std::int32_t>(capture->Heard()[0].Body()), 1);
    // Someone else leaving is an on-screen line whatever the switch says.
    Clear();
    team().OnResponseTeamAlertMessage(3, 5, "剑客");
    EXPECT_EQ(ChatLines(), (std::vector<std::string>{"剑客退出队伍"}));
    EXPECT_TRUE(Tips().empty());
    // The captain hears a joining without the tab switch.
    GiveTeam(true);
    Clear();
    team().OnResponseTeamAlertMessage(2, 5, "剑客");
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(Tips().empty());
}

// No team is given, since these answers produce their texts without one. The four calls split over
// two outlets: the leave alert becomes an on-screen line, and the others become tips in the order
// of the calls, with one tip for each offline name.
TEST_F(TeamAnswersTest, NamesFromTheWireAreEscapedBeforeTheyEnterMarkup) {
    const std::string crafted = "<color=#ff0000>甲</color>";
    const std::string escaped = host::RichText::Escape(crafted);
    // Guards the test itself: if Escape returned its input unchanged, every comparison below would
    // pass without proving anything.
    ASSERT_NE(escaped, crafted);
    team().OnResponseTeamAlertMessage(10, 5, crafted);
    team().OnResponseTeamAlertMessage(3, 5, crafted);
    team().OnResponseTeamOffLine({crafted, "乙"});
    team().OnResponseGroupAlertMessage(12, 5, crafted);
    EXPECT_EQ(Tips(), (std::vector<std::string>{
                          "已向" + escaped + "发出组队申请", escaped + "处于离线状态无法进入副本",
                          "乙处于离线状态无法进入副本", escaped + "拒绝了你的入团申请"}));
    EXPECT_EQ(ChatLines(), (std::vector<std::string>{escaped + "退出队伍"}));
    // The sentence for a camp scene takes a list of names, escapes each one and joins them with
    // the mark 、 into a single text, unlike the offline answer, which makes one tip per name.
    EXPECT_EQ(Message::TeamMessage::InPvpTip({crafted, "乙"}),
              escaped + "、乙阵营与你不一致，无法进入阵营场景");
}

TEST_F(TeamAnswersTest, MemberUpdatesChangeOnlyMembersOfThePlayersTeam) {
    // Without a team nothing changes and nothing is raised.
    team().OnResponseTeamMemberHpPercent(7, 55);
    team().OnResponseTeamMemberBuff(7, 1, 1);
    EXPECT_TRUE(Names().empty());
    GiveTeam();
    // This points to the same object the team holds, so the answers below show through it without
    // another lookup.
    const Member mate = team().GetMyTeam()->GetMember(7);
    team().OnResponseRoleOffLine(7, "剑客");
    EXPECT_FALSE(mate->IsOnLine);
    team().OnResponseRoleOnLine(7, "剑客");
    EXPECT_TRUE(mate->IsOnLine);
    team().OnResponseTeamMemberHpPercent(7, 55);
    team().OnResponseUpdateTeamMemberSceneID(7, 1001);
    // The arguments after the role are x, y, z and the scene. The position answer carries its own
    // scene id, so 1002 replaces the 1001 set by the call before it, which is why 1002 is expected
    // below.
    team().OnResponseTeamMemberPos(7, 123, 0, -2, 1002);
    team().OnResponseTeamMemberModel(7, 1007, 3001, 5, 9);
    team().OnResponseTeamMemberGuanZhan(true, 7);
    EXPECT_EQ(mate->HpPercent, 55);
    EXPECT_EQ(mate->SceneID, 1002);
    EXPECT_EQ(mate->PosX, 123);
    EXPECT_EQ(mate->PosZ, -2);
    EXPECT_EQ(mate->Model, 1007);
    EXPECT_EQ(mate->DressID, 9);
    EXPECT_TRUE(mate->GuanZhan);
    // Seven answers were given since the team was set, from going offline to the last flag, and
    // each raises exactly one update. Parentheses matter here: they select the vector constructor
    // that repeats one string seven times.
    EXPECT_EQ(Names(), std::vector<std::string>(7, N::OnUpdateMyTeamSVO));
    Clear();
    // The second argument switches the buff on with 1 and off with 0, and the third is the buff
    // id. A buff change raises its own notification after the general one, with role, switch and
    // buff id as a list of int64.
    team().OnResponseTeamMemberBuff(7, 1, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{N::OnUpdateMyTeamSVO, N::TEAM_MEMBER_BUFF_CHANGE}));
    EXPECT_EQ(*capture->Heard()[1].BodyAs<std::vector<std::int64_t>>(), (std::vector<std::int64_t>{7, 1, 1}));
    EXPECT_EQ(mate->Buffs().count(1), 1u);
    team().OnResponseTeamMemberBuff(7, 0, 1);
    EXPECT_EQ(mate->Buffs().count(1), 0u);
    // A role outside the team changes nothing.
    Clear();
    team().OnResponseTeamMemberHpPercent(99, 10);
    EXPECT_TRUE(Names().empty());
}

// The steps share one proxy and build on each other: first the applicants, then lists, team ids
// and help, and last the near teams. Clear() between the first two groups keeps their
// notifications apart.
TEST_F(TeamAnswersTest, ApplicantsGatherWithoutMembersAndListsHelpAndTeamIdsAreKept) {
    GiveTeam(true);
    team().OnResponseApplyList({Mate(8, "甲"), Mate(7, "剑客"), Mate(9, "乙")});
    // The first list leaves 8 and 9, because 7 is already a member. This second list replaces the
    // entry of 8 in place and keeps 9, so applicants add up over answers instead of being
    // overwritten as a whole.
    team().OnResponseApplyList({Mate(8, "甲二")});
    const auto applicants = team().GetApplyPlayers();
    ASSERT_EQ(applicants.size(), 2u) << "a member is no applicant; an applicant again replaces";
    EXPECT_EQ(applicants[0]->Name, "甲二");
    EXPECT_EQ(applicants[1]->RoleID, 9);
    team().RemoveApplyPlayerByRoleID(8);
    team().ClearDictApplyMember();
    EXPECT_TRUE(team().GetApplyPlayers().empty());
    // Each arriving list raises the first name once, and removing one applicant and clearing all
    // raise the second name once each, so a list view hears about both growth and shrinking.
    EXPECT_EQ(Names(), (std::vector<std::string>{N::RESPONSE_TEAM_APPLY_LIST, N::RESPONSE_TEAM_APPLY_LIST,
                                                 N::UPDATE_APPLYLISTSTATE, N::UPDATE_APPLYLISTSTATE}));
    Clear();
    team().OnResponseGetRoleListFriendOrGuild(2, {Mate(8, "甲")});
    team().OnResponseGetRoleListFriendOrGuild(3, {Mate(9, "乙")});
    EXPECT_EQ(team().GetListFriendsOrGuildGroupMembers(2)->size(), 1u);
    // Lists are kept by kind. A kind that was never answered gives no value at all, which callers
    // can tell from an answered but empty list.
    EXPECT_FALSE(team().GetListFriendsOrGuildGroupMembers(1).has_value());
    team().OnResponseQueryTeamID(8, 12);
    // A later answer for the same role overwrites the earlier one, so 13 is read back. Neither
    // answer raises a captured notification, as the list of names further down shows.
    team().OnResponseQueryTeamID(8, 13);
    EXPECT_EQ(team().QueryRoleTeamID(8), 13);
    team().OnResponseTeamHelpSupport(1, 0, 1, 1);
    // The count arrives in a separate answer and must leave the four switches alone; the
    // comparison below reads all five fields together to prove it.
    team().OnResponseTeamHelpSupportCount(4);
    const TeamSupportSVO& help = team().GetTeamSupportSVO();
    EXPECT_EQ((std::vector<std::int32_t>{help.IsAuto, help.Param0, help.Param1, help.Param2, help.Count}),
              (std::vector<std::int32_t>{1, 0, 1, 1, 4}));
    EXPECT_EQ(Names(),
              (std::vector<std::string>{N::UPDATE_ROLELIST_FRIEND_GUILD, N::UPDATE_ROLELIST_FRIEND_GUILD,
                                        N::UPDATE_TEAM_HELPSUPPORT, N::UPDATE_TEAM_HELPSUPPORT}));
    // A near-teams list replaces the near list and never touches the player's team.
    auto near = std::make_shared<TeamSVO>(*team().GetMyTeam());
    // The copy carries the player's own team id, which is what makes the getter leave it out.
    near->ID = 5;
    // Holding the pointer lets the next check compare identity, so replacing the player's record
    // by an equal copy would fail too.
    const auto held = team().GetMyTeam();
    team().OnResponseTeamList({near}, 0);
    EXPECT_EQ(team().GetMyTeam(), held);
    // The stored list still contains the own team; the filter sits in GetNearTeamList(), so code
    // reading the field directly sees one entry more.
    EXPECT_EQ(team().m_NearTeamList.size(), 1u);
    EXPECT_TRUE(team().GetNearTeamList().empty()) << "the player's own team is not listed as near";
}

TEST_F(TeamAnswersTest, AnUpdateThatDropsAndAddsAMemberClearsTheLooksOfTheOneAndAsksForTheOther) {
    auto first = std::make_shared<TeamSVO>();
    first->Members = {Mate(7, "剑客", false, true), Mate(kSelf, "我", true)};
    team().OnResponseUpdateTeamSVO(first);
    // Member 7 is about to leave the team, and this pointer keeps the object alive so that its
    // fields can still be read afterward.
    const Member mate = team().GetMyTeam()->GetMember(7);
    mate->Model = 1007;
    mate->Weapon = 3001;
    mate->Wing = 4;
    mate->DressID = 9;
    auto second = std::make_shared<TeamSVO>();
    second->Members = {Mate(kSelf, "我", true), Mate(8, "甲")};
    team().OnResponseUpdateTeamSVO(second);
    // Dropping a member sets its model, weapon and wing to 0 but leaves DressID at 9. The clearing
    // happens on the old object, so anyone still holding that member sees the change.
    EXPECT_EQ((std::vector<std::int32_t>{mate->Model, mate->Weapon, mate->Wing, mate->DressID}),
              (std::vector<std::int32_t>{0, 0, 0, 9}));
    ASSERT_EQ(team().GetMyTeam()->Members.size(), 2u);
    EXPECT_EQ(team().GetMyTeam()->Members[1]->RoleID, 8);
}

// Literal messages through the registered decoders, as the network layer dispatches them.
class TeamDecodersTest : public TeamAnswersTest {
protected:
    void SetUp() override {
        TeamAnswersTest::SetUp();
        // The manager is a process-wide instance, so decoders left by another test are removed
        // before this suite registers its own, and again in TearDown.
        CommandManager::ResetForTests();
        const CommandManager::Registration decoders[] = {&Message::TeamMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    void TearDown() override {
        CommandManager::ResetForTests();
        TeamAnswersTest::TearDown();
    }
    // Takes the whole message, its two-byte id included, low byte first: 0x89 0x13 is 0x1389, or
    // 5001. Going through the dispatcher keeps its error handling in the test.
    static void Dispatch(const Bytes& message) {
        ByteArray in = ByteArray::Create(message);
        MessageDispatch::Dispatch(in, CommandManager::Instance(), {});
    }
    static Bytes Cat(std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // Writes a 64-bit id with the low byte first. One parameter byte limits the ids to 0 through
    // 255, which is enough for the roles used here.
    static Bytes Long(std::uint8_t low) { return {low, 0, 0, 0, 0, 0, 0, 0}; }
    // A team member of 5001 (no scene id): role, level 40, gender, class, camp, name "n", no guild,
    // not following, school 1, health 100, not away.
    static Bytes Entry(std::uint8_t id) {
        // The name is a two-byte length, low byte first, followed by its characters, so 0x01 0x00
        // 'n' is one letter and the next 0x00 0x00 is an empty guild name. 0x28 is 40 and 0x64 is
        // 100.
        return Cat({Long(id), {0x28, 0x01, 0x02, 0x01, 0x01, 0x00, 'n', 0x00, 0x00, 0x00, 0x01, 0x64, 0x00}});
    }
    // Differs from Entry after the guild name: it closes with a variable-length 1001, where 0xE9
    // gives 105 and 0x07 adds 7 * 128 = 896.
    static Bytes Candidate(std::uint8_t id) {
        return Cat({Long(id), {0x28, 0x01, 0x02, 0x01, 0x01, 0x00, 'c', 0x00, 0x00, 0xE9, 0x07}});
    }
};

TEST_F(TeamDecodersTest, EveryTeamAndRaidGroupMessageHasItsDecoderAndTheDroppedOnesNone) {
    for (std::int32_t id : {5000, 5001, 5002, 5003, 5004, 5007, 5010, 5014, 5015, 5016, 5019, 5020,
                            5021, 5022, 5023, 5024, 5025, 5026, 5029, 5030, 5031, 5032, 5500, 5501,
                            5503, 5504, 5507, 5508, 5510, 5514, 5515, 5516, 5518, 5519, 5525, 18427})
        EXPECT_NE(CommandManager::Instance().Find(id), nullptr) << id;
    // These ids must stay without a decoder; registering one of them by accident would fail here.
    for (std::int32_t id : {5005, 5006, 5008, 5011, 5012})
        EXPECT_EQ(CommandManager::Instance().Find(id), nullptr) << id;
}

TEST_F(TeamDecodersTest, TheCaptainComesFirstFriendsOutsideTheTeamAreKeptAndPositionsAreWholeUnits) {
    // 5001: team 5, target 102, levels 1 to 100, captain 6 listed last.
    Dispatch(Cat({{0x89, 0x13, 0x05, 0x66, 0x01, 0x64, 0x01, 0xE9, 0x07},
                  Long(6),
                  {0x00, 0x03, 0x00},
                  Entry(kSelf),
                  Entry(9),
                  Entry(6)}));
    // The lines below dereference the team, so the test has to stop here if decoding failed.
    ASSERT_TRUE(team().HasMyTeam());
    std::vector<std::int64_t> order;
    for (const Member& m : team().GetMyTeam()->Members) order.push_back(m->RoleID);
    // Sent as 2, 9, 6 and kept as 6, 2, 9: the captain moves to the front and the others keep
    // their relative order. The entries carry no flag for the player, so IsSelf is worked out from
    // the local role's id.
    EXPECT_EQ(order, (std::vector<std::int64_t>{6, kSelf, 9}));
    EXPECT_TRUE(team().GetMyTeam()->Members[0]->IsCaptain);
    EXPECT_TRUE(team().GetMyTeam()->Members[1]->IsSelf);
    // 5019 of 7, 0 and 9 while 9 is in the team hands on 7 alone.
    Dispatch(Cat({{0x9B, 0x13, 0x01, 0x03, 0x00}, Candidate(7), Long(0), Candidate(9)}));
    // The count on the wire is 3, yet the entry with id 0 has no further fields. Reading a full
    // candidate after the zero would shift everything behind it, and 9 would not be recognised as
    // a member.
    ASSERT_TRUE(team().GetListFriendsOrGuildGroupMembers(1).has_value());
    ASSERT_EQ(team().GetListFriendsOrGuildGroupMembers(1)->size(), 1u);
    EXPECT_EQ(team().GetListFriendsOrGuildGroupMembers(1)->front()->RoleID, 7);
    // 5024: 12345 hundredths become 123, -250 becomes -2.
    Dispatch(
        Cat({{0xA0, 0x13}, Long(6), {0xB9, 0x60}, {0x00}, {0x86, 0xFE, 0xFF, 0xFF, 0x0F}, {0xE9, 0x07}}));
    // 0xB9 0x60 is 57 + 96 * 128 = 12345, and the five bytes after the zero hold -250 as a 32-bit
    // value. Division by 100 cuts toward zero, so -250 gives -2, where rounding down would give
    // -3.
    const Member captain = team().GetMyTeam()->GetMember(6);
    EXPECT_EQ((std::vector<std::int32_t>{captain->PosX, captain->PosY, captain->PosZ, captain->SceneID}),
              (std::vector<std::int32_t>{123, 0, -2, 1001}));
    // A cut 5014 changes nothing: the dispatch logs it and goes on.
    Dispatch({0x96, 0x13, 0x05, 0x66});
    EXPECT_EQ(team().GetMyTeam()->Members.size(), 3u);
    // A list of a negative count is an empty list.
    Dispatch({0x88, 0x13, 0x01, 0xFF, 0xFF});
    EXPECT_TRUE(team().m_DictAllTeam.empty());
    // The list of all teams and the player's own team are stored apart, so emptying the one leaves
    // the other in place.
    EXPECT_TRUE(team().HasMyTeam());
}

// Adds the real screen root and dialog layouts, because an invitation is checked by the text its
// message box shows.
class TeamInvitationTest : public TeamAnswersTest {
protected:
    void SetUp() override {
        TeamAnswersTest::SetUp();
        // The root has to be set before UIRoot::Build(), so that whatever the screens load is
        // looked up in the fixture folder.
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIRoot::Build();
        engine_.Step();
    }
    // The bracketed results tell two failures apart: no visible dialog, and a dialog whose layout
    // lacks the text object.
    static std::string DialogText() {
        MessageBoxView* view = MessageBox::messageBoxView();
        if (!view || !view->GetGameObject().ActiveInHierarchy()) return "<none>";
        host::GameObject* object = view->GetGameObject().FindChild("BG/Msg");
        return object ? object->GetComponent<host::Text>()->text : "<no text>";
    }
};

TEST_F(TeamInvitationTest, AnInvitationAsksWithTheInvitersEscapedNameAndAnEmptyOneIsRefused) {
    team().OnResponseInviteAlert({Mate(7, "剑客")}, 5);
    EXPECT_EQ(DialogText(), "剑客邀请你加入队伍");
    EXPECT_EQ(MessageBox::messageBoxView()->GetGameObject().Parent()->Name(), "System");
    // Hides the first box so that the next text can come from the second invitation alone. The
    // same holds before the refused one, where a leftover dialog would spoil the check for none.
    MessageBox::Hide();
    team().OnResponseInviteAlert({Mate(7, "<b>剑客</b>")}, 5);
    EXPECT_EQ(DialogText(), host::RichText::Escape("<b>剑客</b>") + "邀请你加入队伍");
    MessageBox::Hide();
    // The direct call lets the exception through to the caller, and the check after it proves that
    // nothing was shown before the throw.
    EXPECT_THROW(team().OnResponseInviteAlert({}, 5), std::runtime_error);
    EXPECT_EQ(DialogText(), "<none>");
    // Through the decoder: a kind-2 5004 without entries is refused before anything shows.
    CommandManager::ResetForTests();
    const CommandManager::Registration decoders[] = {&Message::TeamMessage::RegisterDecoders};
    CommandManager::Instance().init(decoders);
    // 0x8C 0x13 is 5004, followed by kind 2, team 5 and a two-byte count of 0. Here the refusal
    // must stay inside the dispatcher, since an exception leaving it would end the test.
    ByteArray empty = ByteArray::Create(Bytes{0x8C, 0x13, 0x02, 0x05, 0x00, 0x00});
    MessageDispatch::Dispatch(empty, CommandManager::Instance(), {});
    EXPECT_EQ(DialogText(), "<none>");
    // The group invitation uses the same box but says 团队 where the team's says 队伍.
    team().OnResponseGroupInviteAlert({Mate(7, "剑客")}, 6);
    EXPECT_EQ(DialogText(), "剑客邀请你加入团队");
}

}  // namespace
