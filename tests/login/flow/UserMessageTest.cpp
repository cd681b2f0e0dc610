/*
 * Feeds hand-built server answers to the login message records and decoders and checks what they
 * leave behind. The helpers at the top write the wire form, numbers low byte first. The first
 * tests read records and models directly; the later ones hand bytes to a static decoder and then
 * look at shared state: the notifications the facade heard, the dialog, waiting tips, the busy
 * indicator, the heartbeat flag, the proxies and the saved login data. That state outlives a
 * decoder call, so tests clear it between cases or first set it to the opposite of the expected
 * outcome.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "account/UserPersistentData.h"
#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"
#include "features/circle/service/CircleProxy.h"
#include "login/LoginWorld.h"
#include "login/channels/SDKInterface.h"
#include "ui/tips/PopTips.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& bytes, std::initializer_list<std::uint8_t> more) { bytes.insert(bytes.end(), more); }
// Writes four bytes, low byte first: 300 becomes 2C 01 00 00. The cast to unsigned comes before
// the shift so that a negative value is cut into its two's complement bytes without relying on how
// signed values shift.
void Int32(Bytes& bytes, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
void Int64(Bytes& bytes, std::int64_t v) {
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
}
// The length goes first as two bytes, low byte first, and counts bytes, not characters; no
// terminator follows. An empty text is therefore just two zero bytes, and a text above 65535 bytes
// would not fit its length.
void Text(Bytes& bytes, const std::string& text) {
    bytes.push_back(static_cast<std::uint8_t>(text.size()));
    bytes.push_back(static_cast<std::uint8_t>(text.size() >> 8));
    bytes.insert(bytes.end(), text.begin(), text.end());
}
// One brief: id, name, school, level, gender, then the nine look ids 1..9.
void Brief(Bytes& bytes, std::int64_t id, const std::string& name) {
    Int64(bytes, id);
    Text(bytes, name);
    Int32(bytes, 3);   // clan
    Int32(bytes, 45);  // level
    Int32(bytes, 2);   // gender
    for (std::int32_t look = 1; look <= 9; ++look) Int32(bytes, look);
}
// Builds the whole account answer: result, user id 77, an eight-byte zero, a two-byte role count,
// the briefs, the token, two empty texts and the circle address. The count's high byte is fixed at
// 0, so at most 255 roles can be asked for. Role i gets id 500 + i and the name "r" followed by i.
Bytes AccountAnswer(std::uint8_t result, int roles, const std::string& token = "tk") {
    Bytes bytes{result};
    Int32(bytes, 77);
    Int64(bytes, 0);
    Append(bytes, {static_cast<std::uint8_t>(roles), 0});
    for (int i = 0; i < roles; ++i) Brief(bytes, 500 + i, "r" + std::to_string(i));
    Text(bytes, token);
    Text(bytes, "");
    Text(bytes, "");
    Text(bytes, "https://circle.example/");
    return bytes;
}

TEST(UserMessageRecords, ReadTheirFieldsInWireOrder) {
    ByteArray account = ByteArray::Create(AccountAnswer(1, 2));
    const auto record = Message::AccountLoginRecord::Read(account);
    EXPECT_EQ(record.result, 1);
    EXPECT_EQ(record.userId, 77);
    ASSERT_EQ(record.roles.size(), 2u);
    // The second brief is checked, not the first: it reads correctly only if the first one was
    // consumed to its exact length.
    const RoleBriefVO& brief = record.roles[1];
    EXPECT_EQ(brief.roleId, 501);
    EXPECT_EQ(brief.roleName(), "r1");
    EXPECT_EQ(brief.clan, 3);
    EXPECT_EQ(brief.roleLv, 45);
    EXPECT_EQ(brief.roleGendar, 2);
    EXPECT_EQ((std::vector<std::int32_t>{brief.BodyID, brief.HorseID, brief.WingID, brief.WeaponID,
                                         brief.DressBodyID, brief.DressHorseID, brief.DressWingID,
                                         brief.DressWeaponID, brief.DressFaceID}),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(record.token.Reveal(), "tk");
    EXPECT_EQ(record.circleUrl, "https://circle.example/");
    EXPECT_EQ(account.BytesLeft(), 0u);

    Bytes deleted{1};
    Int64(deleted, -5);
    ByteArray del = ByteArray::Create(deleted);
    const auto d = Message::DeleteRoleRecord::Read(del);
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(d.roleId, -5);
    // After the type byte the end time comes in groups of seven bits, lowest first, the top bit
    // meaning that more follow: AC 02 is 44 + 2 * 128 = 300. The gift count below has the same
    // form, 96 01 being 22 + 128 = 150.
    ByteArray legal = ByteArray::Create({0x05, 0xAC, 0x02});
    const auto l = Message::RoleLegalRecord::Read(legal);
    EXPECT_EQ(l.type, 5);
    EXPECT_EQ(l.endTime, 300);
    ByteArray rename = ByteArray::Create({0x01, 0x02, 0x00, 'a', 'b'});
    EXPECT_EQ(Message::RenameRecord::Read(rename).name, "ab");
    // A refused rename ends after its result byte. The name is then absent, which differs from an
    // empty name, and the read must not run on to look for one.
    ByteArray refused = ByteArray::Create(Bytes{0x02});
    EXPECT_FALSE(Message::RenameRecord::Read(refused).name.has_value());
    ByteArray gift = ByteArray::Create({0x96, 0x01});
    EXPECT_EQ(Message::GiftBagRecord::Read(gift).count, 150);
}

TEST(UserMessageRecords, TheAccountAnswerWritesBackItsOwnBytesAndItsTextMasksTheToken) {
    const Bytes answer = AccountAnswer(1, 2, "secret-token-1");
    ByteArray in = ByteArray::Create(Bytes(answer));
    const auto record = Message::AccountLoginRecord::Read(in);
    ByteArray out;
    record.Write(out);
    // The eight-byte zero and the two empty texts have to be kept by the record as well; dropping
    // one on reading would shorten the output and shift what follows it.
    EXPECT_EQ(out.ToArray(), answer) << "the fields read past travel too";
    const std::string text = wire::Describe(record);
    EXPECT_EQ(text.find("secret-token-1"), std::string::npos) << text;
    EXPECT_NE(text.find("token=******"), std::string::npos) << text;
    EXPECT_NE(text.find("circleUrl=\"https://circle.example/\""), std::string::npos) << text;
}

TEST(RoleBriefVOTest, ANameWithAnUnderscoreReadsAsTheDefaultName) {
    RoleBriefVO brief;
    brief.setRoleName("abc_1");
    EXPECT_EQ(brief.roleName(), "Default_Name") << "the key itself without a text table";
    // The replacement happens only when the name is read through roleName(); the stored name stays
    // as it was set.
    EXPECT_EQ(brief.storedRoleName(), "abc_1");
    brief.setRoleName("剑客");
    EXPECT_EQ(brief.roleName(), "剑客");
}

TEST(UserPoTest, LevelAndLookChangesReachEveryBriefOfTheRole) {
    UserPo po;
    // Briefs 0 and 2 share role id 1, so an update that stopped at the first match would leave
    // brief 2 unchanged. Brief 1 belongs to another role and must stay equal to the copy taken
    // before.
    po.listRoleBriefVo.resize(3);
    po.listRoleBriefVo[0].roleId = 1;
    po.listRoleBriefVo[1].roleId = 2;
    po.listRoleBriefVo[2].roleId = 1;
    const UserPo before = po;
    po.ChanageLv(9, 50);
    po.changeDress(9, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(po, before) << "an unknown role changes nothing";
    po.ChanageLv(1, 50);
    // The argument order differs from the wire order: the dress face id comes second, right after
    // the body, whereas in a brief it is the last of the nine. Nine distinct values make a swapped
    // pair show up.
    po.changeDress(1, 11, 12, 13, 14, 15, 16, 17, 18, 19);
    for (int i : {0, 2}) {
        const RoleBriefVO& b = po.listRoleBriefVo[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.roleLv, 50);
        EXPECT_EQ((std::vector<std::int32_t>{b.BodyID, b.DressFaceID, b.HorseID, b.WingID, b.WeaponID,
                                             b.DressBodyID, b.DressHorseID, b.DressWingID, b.DressWeaponID}),
                  (std::vector<std::int32_t>{11, 12, 13, 14, 15, 16, 17, 18, 19}));
    }
    EXPECT_EQ(po.listRoleBriefVo[1], before.listRoleBriefVo[1]);
}

// The decoders on the login facade with the screens, without a socket.
class UserMessageDecoders : public LoginWorld {
protected:
    void Feed(void (*decoder)(ByteArray&), Bytes bytes) {
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }
    // Copies the texts of the tips still waiting, in queue order, so that a test can compare the
    // whole queue and notice an extra tip as well as a missing one.
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
};

TEST_F(UserMessageDecoders, AShortMessageFailsInItsReadAndChangesNothing) {
    struct Case {
        void (*decoder)(ByteArray&);
        Bytes bytes;
    };
    Bytes cutAccount = AccountAnswer(1, 2);
    // The last text now promises 23 bytes and has 22. Everything before it is complete, so a
    // decoder that applied fields while reading would already have stored the user by the time it
    // failed.
    cutAccount.pop_back();
    // The list announces two briefs but holds only one, so the read fails at the start of the
    // second.
    Bytes cutList{0x02, 0x00};
    Brief(cutList, 1, "a");
    // The cuts fall at different places: an accepted role login without its server id, a role id
    // with one byte of eight, a name of length 5 with one letter, and a gift count whose only byte
    // says that another follows.
    const Case cases[] = {
        {&Message::UserMessage::CreateAndCheckUserAccount, cutAccount},
        {&Message::UserMessage::loginMerrow, {0x01, 0x00}},
        {&Message::UserMessage::RoleLogin, {0x01}},
        {&Message::UserMessage::CreateRole, {}},
        {&Message::UserMessage::RoleLogout, cutList},
        {&Message::UserMessage::DeleteRole, {0x01, 0x00}},
        {&Message::UserMessage::RoleLegal, {0x01}},
        {&Message::UserMessage::reName, {0x01, 0x05, 0x00, 'a'}},
        {&Message::UserMessage::CMD_ROLE_ITEM_RENAME, {}},
        {&Message::UserMessage::CMD_GIFTBAG_NUM, {0x80}},
    };
    // Accepted and refused answers alike can change the heartbeat flag or hide the indicator, so
    // both are switched on first; finding them still on shows that the failed reads came before
    // any such step.
    NetMgr::Instance().isHeartBeatRoleLogin = true;
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    for (const Case& c : cases) {
        ByteArray msg = ByteArray::Create(c.bytes);
        EXPECT_ANY_THROW(c.decoder(msg)) << c.bytes.size();
    }
    EXPECT_TRUE(facade->heard.empty());
    EXPECT_TRUE(NetMgr::Instance().isHeartBeatRoleLogin);
    EXPECT_TRUE(ActivityIndicator::IsShown());
    EXPECT_EQ(Proxy<UserProxy>().userPo(), nullptr);
    EXPECT_TRUE(CircleProxy::circleUrl.empty());
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Proxy<SettingProxy>().CouponResult(), 0);
}

TEST_F(UserMessageDecoders, AccountAnswersShowTheirDialogs) {
    struct Case {
        std::uint8_t result;
        const char* text;  // "" : no dialog
        bool logsOut;
    };
    const Case cases[] = {
        {2, "Account or password is not correct!", false},
        {3, "服务器维护，请稍候", true},
        {4, "你已被管理员封号", false},
        {5, "SDK验证失败，请重新登录！", true},
        {6, "账号登录超时，请重新登录！", true},
        {101, "抱歉，您未取得先行服测试资格", false},
        {102, "账号在其他地方登陆，您被迫下线", true},
        {0, "", false},
        {7, "", false},
    };
    for (const Case& c : cases) {
        // Notifications, dialog and indicator are put back for each case, since a leftover from
        // the previous result would satisfy or spoil the checks below.
        facade->heard.clear();
        MessageBox::Hide();
        ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
        Feed(&Message::UserMessage::CreateAndCheckUserAccount, AccountAnswer(c.result, 1));
        EXPECT_EQ(DialogText(), c.text)
            << int(c.result) << ": the dialog outlives the logout's screen cleaning";
        if (*c.text) {
            EXPECT_EQ(DialogTitle(), "系统提示");
        }
        EXPECT_EQ(Heard(NotificationConstant::SHOW_LOADING_GAME_DATA), c.logsOut) << int(c.result);
        EXPECT_FALSE(Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI)) << int(c.result);
        EXPECT_FALSE(ActivityIndicator::IsShown()) << int(c.result);
        // The answer carries one role in each of these cases, yet no user is kept, because the
        // result is not 1.
        EXPECT_EQ(Proxy<UserProxy>().userPo(), nullptr);
    }
    // The time-out dialog's OK starts the login road again.
    Feed(&Message::UserMessage::CreateAndCheckUserAccount, AccountAnswer(6, 0));
    // Cleared after the decoder ran, so the server list request found below can only come from the
    // click on the dialog.
    facade->heard.clear();
    ClickDialogOk();
    EXPECT_TRUE(Heard(NotificationConstant::REQUEST_SERVERLIST));
}

// The end of a run tells a client put off by another login of its account: the account answer 102
// or a role login refused with 4 marks it, until an account login is accepted again.
TEST_F(UserMessageDecoders, TheAccountLoggedInElsewhereIsKeptUntilTheNextAcceptedLogin) {
    // The mark is read without any object, so this line needs a start at which no earlier 102 or
    // refusal 4 is still held.
    EXPECT_FALSE(Message::UserMessage::PushedOut());
    for (const std::uint8_t other : {2, 3, 5, 6, 101}) {
        Feed(&Message::UserMessage::CreateAndCheckUserAccount, AccountAnswer(other, 1));
        EXPECT_FALSE(Message::UserMessage::PushedOut()) << int(other);
    }
    Feed(&Message::UserMessage::CreateAndCheckUserAccount, AccountAnswer(102, 1));
    EXPECT_TRUE(Message::UserMessage::PushedOut());
    Feed(&Message::UserMessage::RoleLogin, {0x02});
    EXPECT_TRUE(Message::UserMessage::PushedOut()) << "another refusal leaves it";
    Feed(&Message::UserMessage::CreateAndCheckUserAccount, AccountAnswer(1, 0));
    EXPECT_FALSE(Message::UserMessage::PushedOut()) << "logged in again";
    Feed(&Message::UserMessage::RoleLogin, {0x04});
    EXPECT_TRUE(Message::UserMessage::PushedOut()) << "the role login's own word for it";
}

TEST_F(UserMessageDecoders, AnAcceptedAccountWithoutRolesOpensAnEmptyRoleSelection) {
    // Switched on first to show that an accepted account login turns the heartbeat for role login
    // off; it comes on again with an accepted role login or role creation.
    NetMgr::Instance().isHeartBeatRoleLogin = true;
    Feed(&Message::UserMessage::CreateAndCheckUserAccount, AccountAnswer(1, 0));
    // The order matters: the success notice with the user goes out before the one that opens role
    // selection.
    EXPECT_EQ(facade->Names(),
              (std::vector<std::string>{"USER_CREATE_OR_VERIFY_SUCCESS", "ENTER_SELECT_OR_CREATE_ROLE_UI"}));
    const UserPo* body = facade->Last(NotificationConstant::USER_CREATE_OR_VERIFY_SUCCESS)->BodyAs<UserPo>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->id, 77);
    EXPECT_TRUE(body->listRoleBriefVo.empty());
    EXPECT_EQ(Proxy<UserProxy>().userPo()->id, 77);
    EXPECT_FALSE(NetMgr::Instance().isHeartBeatRoleLogin);
    EXPECT_EQ(CircleProxy::circleUrl, "https://circle.example/");
    EXPECT_TRUE(UserPersistentDataVO::token().empty()) << "without a channel the answer's token is not taken";
}

TEST_F(UserMessageDecoders, OnTheChannelRoadEveryAnswerHandsOverItsToken) {
    MwsdkGameHandler::Sdk = std::make_unique<SDKInterface>();
    // Saving an empty record first means that the token found afterwards came from this answer.
    // The result is 0, which is not an accepted login, and the token is taken all the same.
    UserPersistentData::Save(UserPersistentDataVO{});
    Feed(&Message::UserMessage::CreateAndCheckUserAccount, AccountAnswer(0, 0, "chan-token"));
    EXPECT_EQ(UserPersistentDataVO::token().Reveal(), "chan-token");
    EXPECT_TRUE(DialogText().empty());
}

TEST_F(UserMessageDecoders, RoleLoginResultsShowTheirTips) {
    struct Case {
        std::uint8_t result;
        const char* tip;  // "" : none
    };
    // Results 5 and 7 share one tip. Results 6 and 12 have none, but like the rest of the table
    // they still write the log line with the number.
    const Case cases[] = {{2, "该角色已经在线，请稍候再试试"},
                          {3, "维护状态， 不是白名单不能进入游戏！"},
                          {5, "角色被封停"},
                          {7, "角色被封停"},
                          {8, "角色数据异常,无法登陆！"},
                          {9, "玩家正在登陆，请稍候再试试"},
                          {6, ""},
                          {12, ""}};
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        Feed(&Message::UserMessage::RoleLogin, {c.result});
        // The comparison is with the whole queue, so a result without a tip must leave it empty.
        // The result is converted to int in the messages because a one-byte integer would be
        // printed as a character.
        EXPECT_EQ(Tips(), *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << int(c.result);
        EXPECT_TRUE(Logged("--------登录错误 result:" + std::to_string(c.result))) << int(c.result);
        EXPECT_FALSE(NetMgr::Instance().isHeartBeatRoleLogin);
    }
    // Result 4 shows its tip and logs the account out instead of offering the reconnect.
    PopTips::ResetForTests();
    Feed(&Message::UserMessage::RoleLogin, {0x04});
    EXPECT_EQ(Tips(), std::vector<std::string>{"该账号已经在其他地方登陆了"});
    EXPECT_TRUE(Heard(NotificationConstant::REQUEST_SERVERLIST));
    EXPECT_FALSE(Logged("--------登录错误 result:4"));
}

TEST_F(UserMessageDecoders, TheRoleLoginKeepsTheRolesServerAndLoadsTheScene) {
    UserPersistentData::Save(UserPersistentDataVO{});
    MwsdkGameHandler::Sdk = std::make_unique<SDKInterface>();
    // The server id follows the result in the same seven-bit groups as the end time of a ban: AC
    // 02 gives 300, which must end up in the saved login data.
    Feed(&Message::UserMessage::RoleLogin, {0x01, 0xAC, 0x02});
    EXPECT_TRUE(NetMgr::Instance().isHeartBeatRoleLogin);
    EXPECT_EQ(UserPersistentData::Get()->newServerId, 300);
    EXPECT_TRUE(Heard(NotificationConstant::SHOW_LOADING_SCENE_VIEW));
    EXPECT_TRUE(PopTips::waiting().empty());
}

TEST_F(UserMessageDecoders, RoleAnswersShowTheirTips) {
    struct Case {
        void (*decoder)(ByteArray&);
        Bytes bytes;
        const char* tip;
    };
    // A refused deletion still carries the eight-byte role id after its result, unlike the refused
    // creations and renames, which are a single byte.
    Bytes deleteOnline{2};
    Int64(deleteOnline, 9);
    Bytes deleteFailed{3};
    Int64(deleteFailed, 9);
    // The number for forbidden characters depends on the message: 0 for creation and the item
    // rename, 4 for the plain rename. A duplicate name is 2 in all three.
    const Case cases[] = {
        {&Message::UserMessage::CreateRole, {2}, "角色重名"},
        {&Message::UserMessage::CreateRole, {0}, "含有非法字符，请重新输入！"},
        {&Message::UserMessage::reName, {2}, "角色重名"},
        {&Message::UserMessage::reName, {4}, "含有非法字符，请重新输入！"},
        {&Message::UserMessage::CMD_ROLE_ITEM_RENAME, {2}, "角色重名"},
        {&Message::UserMessage::CMD_ROLE_ITEM_RENAME, {0}, "含有非法字符，请重新输入！"},
        {&Message::UserMessage::DeleteRole, deleteOnline, "角色在线,无法删除角色！"},
        {&Message::UserMessage::DeleteRole, deleteFailed, "删除角色失败！"},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        Feed(c.decoder, c.bytes);
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip}) << c.tip;
    }
    // Checked once after the loop, as the list is not cleared in between: none of the refusals
    // sent a notification.
    EXPECT_TRUE(facade->heard.empty());
    EXPECT_FALSE(NetMgr::Instance().isHeartBeatRoleLogin);
}

TEST_F(UserMessageDecoders, AcceptedRoleAnswersUpdateTheModel) {
    Proxy<RoleInfoProxy>().roleBaseInfo().setName("old");
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    Feed(&Message::UserMessage::reName, {0x01, 0x03, 0x00, 'n', 'e', 'w'});
    EXPECT_EQ(Proxy<RoleInfoProxy>().roleBaseInfo().name(), "new");
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{"ROLE_BASE_INFO_UPDATE", "CHANGENAME_HIDE"}));
    EXPECT_FALSE(ActivityIndicator::IsShown());

    facade->heard.clear();
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
    Feed(&Message::UserMessage::CMD_ROLE_ITEM_RENAME, {0x01, 0x02, 0x00, 'i', 't'});
    EXPECT_EQ(Proxy<RoleInfoProxy>().roleBaseInfo().name(), "it");
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{"CLOSE_CHANGENAME_VIEW"}));
    EXPECT_TRUE(ActivityIndicator::IsShown()) << "the item rename leaves the busy indicator";

    facade->heard.clear();
    Bytes deleted{1};
    // Eight different bytes, so a wrong byte order or a value cut to 32 bits would change the id
    // that arrives in the notification body.
    Int64(deleted, 0x0102030405060708);
    Feed(&Message::UserMessage::DeleteRole, deleted);
    ASSERT_EQ(facade->Names(), (std::vector<std::string>{"SELECTROLEVIEW_DELETE"}));
    EXPECT_EQ(*facade->heard[0].BodyAs<std::int64_t>(), 0x0102030405060708);

    facade->heard.clear();
    Feed(&Message::UserMessage::CreateRole, {0x01});
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{"USER_CREATE_CLEARSCENE", "OPEN_MV_SHOW"}));
    EXPECT_TRUE(Proxy<SettingProxy>().bFirstEnter);
    EXPECT_TRUE(NetMgr::Instance().isHeartBeatRoleLogin);

    Feed(&Message::UserMessage::CMD_GIFTBAG_NUM, {0x05});
    EXPECT_EQ(Proxy<SettingProxy>().CouponResult(), 5);

    // An empty user is put in place first, so the single brief found afterwards came from the
    // list. The accepted creation above left the heartbeat flag on, which makes its being off at
    // the end an effect of this answer.
    Proxy<UserProxy>().setUserPo(UserPo{});
    Bytes list{0x01, 0x00};
    Brief(list, 42, "x");
    Feed(&Message::UserMessage::RoleLogout, list);
    ASSERT_EQ(Proxy<UserProxy>().userPo()->listRoleBriefVo.size(), 1u);
    EXPECT_EQ(Proxy<UserProxy>().userPo()->listRoleBriefVo[0].roleId, 42);
    EXPECT_FALSE(NetMgr::Instance().isHeartBeatRoleLogin);
}

TEST_F(UserMessageDecoders, BanNoticesOfTypesOneAndFiveLeadBackToLogin) {
    // The notice shows the end time as a local date, so the zone is fixed for the expected text to
    // hold on any machine. The setting applies to the whole process and is not undone here.
    setenv("TZ", "UTC", 1);
    tzset();
    for (std::uint8_t type : {1, 3, 5}) {
        facade->heard.clear();
        // 1700000000 s: 2023-11-14 22:13:20 UTC
        Feed(&Message::UserMessage::RoleLegal, {type, 0x80, 0xE2, 0xCF, 0xAA, 0x06});
        EXPECT_EQ(DialogText(), "您的User_Legal" + std::to_string(type) +
                                    "请联系客服，封禁时间：截止到2023/11/14 22:13:20");
        EXPECT_EQ(DialogTitle(), "");
        // Type 3 shows the same dialog but neither logs the socket closing nor goes back to login
        // on OK.
        const bool closes = type != 3;
        EXPECT_EQ(Logged("---------被封号 关闭socket"), closes) << int(type);
        ClickDialogOk();
        EXPECT_EQ(Heard(NotificationConstant::MAIN_SCENE_BACK_TO_LOGIN), closes) << int(type);
        // Without this, the closing line logged for type 1 would still be found when type 3
        // expects none.
        logs.clear();
    }
}

}  // namespace
