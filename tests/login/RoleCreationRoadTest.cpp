/*
 * Sends role creation requests from the client's command to a game server on the loopback and
 * checks both the bytes that go out and what the answers do to the client. The fixture logs in an
 * account that already has one role and waits until the role screen is asked for; the tests then
 * run the command and step frames until the desk has answered. One test covers an accepted name,
 * the other the refused ones.
 */
#include <gtest/gtest.h>

#include "LoginWorld.h"
#include "login/roles/CreateRoleDataVO.h"
#include "login/roles/RoleCreateOrDeleteCommond.h"
#include "login/channels/DeviceIdentity.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/login/ListService.h"
#include "realm/login/LoginDesk.h"
#include "ui/tips/PopTips.h"

namespace {

using realm::Bytes;

// The creation request from the command to the realm's login desk over the loopback, and the
// desk's answers back through the client's decoder.
class RoleCreationRoad : public LoginWorld {
protected:
    void SetUp() override {
        LoginWorld::SetUp();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        desk.AttachTo(server);
        // The existing role's name is what the refusal test later offers again as a taken one.
        desk.AddAccount({"demo", 7, {{.roleId = 2000001, .roleName = "逍遥子", .clan = 1, .roleLv = 32}}});
        desk.IssueToken("demo", "tok");
        DeviceIdentity::SetDeviceIdForTests("dev");
        realm::ListService::Server entry;
        entry.serverId = 3;
        entry.serverPort = server.Port();
        Proxy<HttpRequestServerListProxy>().httpRequestServerListSuccess(
            realm::ListService::ListJson({entry}));
        // The login is sent only once the server list has been taken in, because it needs the
        // server's port from there.
        ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::SHOW_LOGIN_VIEW); }));
        Proxy<GameServerProxy>().OnLogin("demo", host::Secret("tok"), host::Secret(), "", "", 0);
        ASSERT_TRUE(
            FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
        // The login itself has just raised ENTER_SELECT_OR_CREATE_ROLE_UI; without clearing, a
        // later wait for it would end at once.
        facade->heard.clear();
        PopTips::ResetForTests();
    }
    void TearDown() override {
        LoginWorld::TearDown();
        server.Stop();
    }

    // Executes the command directly with user id 7, so no creation screen is needed.
    void Create(const std::string& name) {
        RoleCreateOrDeleteCommond command;
        command.Execute(
            host::Notification(NotificationConstant::CREATE_ROLE, CreateRoleDataVO{7, name, 1, 1, 1321}));
    }
    // A tip is either still queued or already on screen, so both lists are read; a live tip
    // without its text widget is passed over.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        for (Poptip* tip : PopTips::live())
            if (tip->text) texts.push_back(tip->text->text);
        return texts;
    }

    realm::GameServer server;
    realm::LoginDesk desk;
};

TEST_F(RoleCreationRoad, TheCreationGoesOutAsPinnedAndTheNewRoleJoinsTheAccount) {
    Create("侠客");
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::USER_CREATE_CLEARSCENE); }));
    const std::vector<Bytes> sent = server.ReceivedWithId(1007);
    ASSERT_EQ(sent.size(), 1u);
    // The header is a four-byte big-endian length, 0x14 = 20: 2 for the id (EF 03 is 1007), 4 for
    // the user id 7, 2 + 6 for the name, 1 + 1 for the two small fields and 4 for 1321 (29 05 00
    // 00). Each of the two characters takes three bytes in UTF-8.
    EXPECT_EQ(realm::Frame(sent[0]),
              (Bytes{0x00, 0x00, 0x00, 0x14, 0xEF, 0x03, 0x07, 0x00, 0x00, 0x00, 0x06, 0x00,
                     0xE4, 0xBE, 0xA0, 0xE5, 0xAE, 0xA2, 0x01, 0x01, 0x29, 0x05, 0x00, 0x00}));
    EXPECT_TRUE(Heard(NotificationConstant::OPEN_MV_SHOW));
    EXPECT_TRUE(Tips().empty());
    ASSERT_EQ(desk.CreateRequests().size(), 1u);
    EXPECT_EQ(desk.CreateRequests()[0].result, 1);

    // The role logout's list now holds the new role.
    facade->heard.clear();
    // The logout makes the realm send its own list, so a role added only on the client would not
    // pass.
    Proxy<UserProxy>().RoleLogout();
    ASSERT_TRUE(FramesUntil([this] { return Heard(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI); }));
    const UserPo* po = Proxy<UserProxy>().userPo();
    ASSERT_NE(po, nullptr);
    ASSERT_EQ(po->listRoleBriefVo.size(), 2u);
    EXPECT_EQ(po->listRoleBriefVo[1].roleName(), "侠客");
    EXPECT_EQ(po->listRoleBriefVo[1].roleLv, 1);
}

TEST_F(RoleCreationRoad, RefusedNamesShowTheirTipsAndLeaveTheAccountAsItWas) {
    struct Case {
        const char* name;
        std::string roleName;
        const char* tip;
    };
    const Case cases[] = {
        {"a taken name", "逍遥子", "角色重名"},
        {"refused characters", "a b", "含有非法字符，请重新输入！"},
        {"an empty name", "", "含有非法字符，请重新输入！"},
    };
    std::size_t asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopTips::ResetForTests();
        Create(c.roleName);
        ++asked;
        // Waits for both sides: the desk must have counted this request and the client must have
        // shown its tip. The running count keeps an earlier case's request from ending the wait.
        ASSERT_TRUE(
            FramesUntil([this, asked] { return desk.CreateRequests().size() == asked && !Tips().empty(); }));
        // Compares the whole list, so a second tip fails as well as a wrong one.
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        // The heard list is not cleared between cases, so this covers the earlier refusals too.
        EXPECT_FALSE(Heard(NotificationConstant::USER_CREATE_CLEARSCENE));
        EXPECT_EQ(desk.CreateRequests().back().roleName, c.roleName);
    }
}

}  // namespace
