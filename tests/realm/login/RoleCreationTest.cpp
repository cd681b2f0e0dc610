/*
 * Checks how the desk handles role creation, command 1007, for an account that already owns one
 * role. A creation counts only for the account logged in before it, so kDemoLogin goes out first
 * and its answer is read away. The result byte is then compared: 1 created, 2 name taken, 3
 * refused, 4 no slot left. The role list, command 1011, shows whether a role really joined the
 * account. The last test starts a whole LoginRealm to reach the account that begins without roles.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "realm/RawClient.h"
#include "realm/login/LoginDesk.h"
#include "realm/login/LoginRealm.h"
#include "realm/net/GameServer.h"
#include "support/TestFolder.h"

namespace role_creation_test {
namespace {

using realm::Bytes;
using realm::LoginDesk;
using test::Hex;

// The account login of "demo" with "tok" (channel 0, device "dev", quality 1).
const Bytes kDemoLogin =
    Hex("00 00 00 1A EE 03 04 00 64 65 6D 6F 03 00 74 6F 6B 00 00 00 00 03 00 64 65 76 01 00 00 00");

// 1007 of user 7, the name, clan 1, gender 1, face 1321.
Bytes CreateOf(const std::string& name) {
    // The name length counts UTF-8 bytes, not characters, and goes low byte first: 侠客 gives 06 00.
    // The face 1321 is 0x0529 and goes out as 29 05 00 00.
    return realm::Frame(realm::Payload(1007, realm::Concat({realm::Int32LE(7),
                                                            {static_cast<std::uint8_t>(name.size()),
                                                             static_cast<std::uint8_t>(name.size() >> 8)},
                                                            Bytes(name.begin(), name.end()),
                                                            {1, 1},
                                                            realm::Int32LE(1321)})));
}

// User 7 owns role 5 from the start, so one slot and one name are taken before a test creates
// anything. The issued token is the one in kDemoLogin.
struct Desk {
    LoginDesk desk;
    realm::GameServer server;  // stops first: its answers use the desk
    Desk() {
        std::string error;
        EXPECT_TRUE(server.Start(error)) << error;
        desk.AttachTo(server);
        desk.AddAccount({"demo", 7, {{.roleId = 5, .roleName = "逍遥子", .clan = 1, .roleLv = 3}}});
        desk.IssueToken("demo", "tok");
    }
};

TEST(RealmRoleCreation, ReadsTheCreationFieldByField) {
    const Bytes pinned = Hex("00 00 00 14 EF 03 07 00 00 00 06 00 E4 BE A0 E5 AE A2 01 01 29 05 00 00");
    // Pins the helper to hand-written bytes, since the other tests build their requests with it.
    // 0x14 is 20: id 2, user 4, name length 2, name 6, clan 1, gender 1, face 4.
    EXPECT_EQ(CreateOf("侠客"), pinned);
    // The parser starts at the command id, so the 4-byte frame length is skipped.
    const auto read = LoginDesk::ParseCreateRole(Bytes(pinned.begin() + 4, pinned.end()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->userId, 7);
    EXPECT_EQ(read->roleName, "侠客");
    EXPECT_EQ(read->clan, 1);
    EXPECT_EQ(read->gender, 1);
    EXPECT_EQ(read->faceId, 1321);
    // Cut inside the face code, inside the name, and a negative name length.
    EXPECT_FALSE(LoginDesk::ParseCreateRole(Hex("EF 03 07 00 00 00 06 00 E4 BE A0 E5 AE A2 01 01 29 05")));
    EXPECT_FALSE(LoginDesk::ParseCreateRole(Hex("EF 03 07 00 00 00 06 00 E4 BE")));
    EXPECT_FALSE(LoginDesk::ParseCreateRole(Hex("EF 03 07 00 00 00 FF FF 01 01 29 05 00 00")));
}

TEST(RealmRoleCreation, AnswersEachNameAndKeepsTheAcceptedRole) {
    struct Case {
        const char* name;
        std::string roleName;
        std::uint8_t result;
    };
    // The limit is 12 bytes: four Chinese characters of three bytes each just fit, thirteen ASCII
    // letters do not. E4 BE is a three-byte character without its last byte. Three ideographic
    // spaces are only 9 bytes, so they are refused for their content and not their length.
    const Case cases[] = {
        {"a new name", "侠客", 1},
        {"four Chinese characters", "天下无双", 1},
        {"twelve ASCII", "abcdefghijkl", 1},
        {"a name another role has", "逍遥子", 2},
        {"empty", "", 3},
        {"over 12 bytes", "abcdefghijklm", 3},
        {"a space", "a b", 3},
        {"punctuation", "a'--", 3},
        {"not UTF-8", std::string("\xE4\xBE", 2), 3},
        {"ideographic spaces only", "\u3000\u3000\u3000", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desk d;
        test::RawGameClient client(d.server.Port());
        client.Send(kDemoLogin);
        // Has to be read away, or the next ReadFrame would return the login answer in place of the
        // creation's.
        client.ReadFrame();
        client.Send(CreateOf(c.roleName));
        Bytes answer = Hex("00 00 00 03 EF 03");
        answer.push_back(c.result);
        EXPECT_EQ(client.ReadFrame(), answer);
        ASSERT_EQ(d.desk.CreateRequests().size(), 1u);
        // The record keeps the name as it was sent, even when it was refused or is not valid
        // UTF-8.
        EXPECT_EQ(d.desk.CreateRequests()[0].roleName, c.roleName);
        EXPECT_EQ(d.desk.CreateRequests()[0].result, c.result);
        // The role list of the same account holds the new role after an acceptance only.
        client.Send(Hex("00 00 00 02 F3 03"));
        const Bytes list = client.ReadFrame();
        ASSERT_GE(list.size(), 8u);
        // The list has no result byte, so byte 6 is already the low byte of the role count.
        EXPECT_EQ(list[6], c.result == 1 ? 2 : 1);
    }
}

// Role selection has three slots: the account's second and third roles are created, a fourth is
// refused and joins nothing, whatever its name.
TEST(RealmRoleCreation, ARoleBeyondTheSlotsIsRefused) {
    Desk d;
    test::RawGameClient client(d.server.Port());
    client.Send(kDemoLogin);
    client.ReadFrame();
    // With the starting role in the first slot, these bring the count to 2 and 3. The last name is
    // valid and unused, so its 4 comes from the full account alone.
    const std::pair<std::string, std::uint8_t> creations[] = {{"侠客", 1}, {"剑客", 1}, {"刀客", 4}};
    for (const auto& [name, result] : creations) {
        client.Send(CreateOf(name));
        EXPECT_EQ(client.ReadFrame(), realm::Frame(LoginDesk::CreateRoleAnswer(result))) << name;
    }
    client.Send(Hex("00 00 00 02 F3 03"));
    const Bytes list = client.ReadFrame();
    ASSERT_GE(list.size(), 8u);
    EXPECT_EQ(list[6], 3) << "three roles, the refused one not among them";
}

TEST(RealmRoleCreation, RefusesACreationForAnotherUserOrBeforeTheLogin) {
    Desk d;
    test::RawGameClient client(d.server.Port());
    // Nobody is logged in yet. The result is the same 3 that a bad name gets, so the answer alone
    // does not tell the reasons apart.
    client.Send(CreateOf("侠客"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 03 EF 03 03"));
    client.Send(kDemoLogin);
    client.ReadFrame();
    // User 8 is not the logged-in account's.
    client.Send(Hex("00 00 00 14 EF 03 08 00 00 00 06 00 E4 BE A0 E5 AE A2 01 01 29 05 00 00"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 03 EF 03 03"));
    // Cut short: recorded with nothing read.
    client.Send(Hex("00 00 00 04 EF 03 07 00"));
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 03 EF 03 03"));
    // Refused creations are recorded too, even the one sent before the login.
    ASSERT_EQ(d.desk.CreateRequests().size(), 3u);
    EXPECT_EQ(d.desk.CreateRequests()[2].roleName, "");
}

TEST(RealmRoleCreation, ScriptedResultsAnswerTheNextCreations) {
    Desk d;
    d.desk.ScriptCreateResults({2, 3});
    test::RawGameClient client(d.server.Port());
    client.Send(kDemoLogin);
    client.ReadFrame();
    for (const std::uint8_t expected : {2, 3, 1}) {
        // The name stays the same on purpose: a scripted 2 or 3 creates nothing, so the name is
        // still free and the third creation, which is checked as usual, gets 1.
        client.Send(CreateOf("侠客"));
        EXPECT_EQ(client.ReadFrame(), realm::Frame(LoginDesk::CreateRoleAnswer(expected)));
    }
}

TEST(RealmRoleCreation, TheFreshAccountHasItsOwnCredentialAndNoRoles) {
    const std::filesystem::path dir = test::OwnTempPath("realm_fresh");
    std::filesystem::create_directories(dir);
    // The variable hides the namespace of the same name, yet realm:: still works below, because a
    // name before :: is looked up only among namespaces and types.
    realm::LoginRealm realm;
    realm::LoginRealm::Options options;
    // Both paths are set, so each account gets its own file, and the fresh credential has to open
    // the fresh account and not the demo one.
    options.signInFile = dir / "demo.json";
    options.freshSignInFile = dir / "fresh.json";
    std::string error;
    ASSERT_TRUE(realm.Start(error, options)) << error;
    std::ifstream in(options.freshSignInFile);
    const nlohmann::json written = nlohmann::json::parse(in);
    EXPECT_EQ(written.at("playerId"), "fresh");
    const std::string credential = written.at("credential");
    test::RawGameClient client(realm.server().Port());
    client.Send(realm::Frame(realm::Payload(
        1006, realm::Concat({Hex("05 00 66 72 65 73 68 20 00"), Bytes(credential.begin(), credential.end()),
                             Hex("00 00 00 00 03 00 64 65 76 01 00 00 00")}))));
    const Bytes answer = client.ReadFrame();
    ASSERT_GE(answer.size(), 21u);
    EXPECT_EQ(answer[6], 1);
    // Bytes 7 to 10 are the user id, right behind the result; 10002 shows which account was
    // opened.
    EXPECT_EQ(Bytes(answer.begin() + 7, answer.begin() + 11), realm::Int32LE(10002));
    EXPECT_EQ(answer[19], 0) << "no roles";
    realm.Stop();
    test::RemoveTree(dir);
}

}  // namespace
}  // namespace role_creation_test
