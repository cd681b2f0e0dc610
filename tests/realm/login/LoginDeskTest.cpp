/*
 * Drives a login desk through a game server: a raw client connects to the server's port, sends
 * hand-written frames and compares the bytes that come back. A frame is a 4-byte big-endian
 * length, then a payload that opens with a 2-byte little-endian command id, so EE 03 is 1006;
 * strings carry a 2-byte length. The Desk fixture starts the server and attaches the desk, and the
 * tests set up accounts, tokens and scripts before sending, because the desk decides when a
 * request arrives. The desk's own record of requests is checked once the answer has been read.
 */
#include "realm/login/LoginDesk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "realm/RawClient.h"
#include "realm/net/GameServer.h"
#include "support/TestFolder.h"

namespace {

using namespace std::chrono_literals;
using realm::Bytes;
using realm::LoginDesk;
using test::Hex;

// The account login of the demo account: iuid "demo", token "tok", channel 0, device "dev",
// quality 1.
const Bytes kDemoLogin =
    Hex("00 00 00 1A EE 03 04 00 64 65 6D 6F 03 00 74 6F 6B 00 00 00 00 03 00 64 65 76 01 00 00 00");

// A small account whose answer is short enough to spell out.
realm::Account SmallDemo() {
    // The 7 is the user id that the answers carry. Role fields left out here keep their defaults.
    return {"demo",
            7,
            {{.roleId = 5,
              .roleName = "A",
              .clan = 2,
              .roleLv = 3,
              .roleGendar = 1,
              .bodyId = 4,
              .weaponId = 6}}};
}

// A desk wired to a running server, made anew by each test or case. Members are destroyed in
// reverse order of declaration, so declaring desk after server would end the desk while the server
// could still call it.
struct Desk {
    LoginDesk desk;
    realm::GameServer server;  // stops first: its answers use the desk
    Desk() {
        std::string error;
        // The fatal ASSERT macros return from the function and cannot be used in a constructor. A
        // failed start therefore marks the test as failed, but its body still runs.
        EXPECT_TRUE(server.Start(error)) << error;
        desk.AttachTo(server);
    }
};

TEST(RealmLoginDesk, AnswersAnIssuedTokenWithTheAccountAndItsRoles) {
    Desk d;
    d.desk.AddAccount(SmallDemo());
    d.desk.IssueToken("demo", "tok");
    test::RawGameClient client(d.server.Port());
    client.Send(kDemoLogin);
    // After the length and id come the result 1, user id 7 in four bytes, eight zero bytes, the
    // role count 01 00, the role and the token the client sent. Later tests index this layout:
    // byte 6 of the frame is the result, byte 19 the low byte of the role count.
    EXPECT_EQ(client.ReadFrame(),
              Hex("00 00 00 57 EE 03 01 07 00 00 00 00 00 00 00 00 00 00 00 01 00"
                  " 05 00 00 00 00 00 00 00 01 00 41 02 00 00 00 03 00 00 00 01 00 00 00 04 00 00 00"
                  " 00 00 00 00 00 00 00 00 06 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                  " 00 00 00 00 03 00 74 6F 6B 00 00 00 00 00 00"));
    const auto requests = d.desk.Requests();
    // Fatal, because the lines below index the first element.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].commandId, 1006);
    EXPECT_EQ(requests[0].iuid, "demo");
    EXPECT_EQ(requests[0].token, "tok");
    EXPECT_EQ(requests[0].channel, 0);
    EXPECT_EQ(requests[0].deviceId, "dev");
    EXPECT_EQ(requests[0].quality, 1);
    EXPECT_EQ(requests[0].result, 1);
    // The game server keeps the request byte for byte.
    EXPECT_EQ(d.server.ReceivedStream(), kDemoLogin);
}

TEST(RealmLoginDesk, RefusesATokenItDidNotIssueWithResultFive) {
    Desk d;
    d.desk.AddAccount(SmallDemo());
    // The account exists and has a token, just not the one in the request, so the refusal comes
    // from comparing tokens.
    d.desk.IssueToken("demo", "other");
    test::RawGameClient client(d.server.Port());
    client.Send(kDemoLogin);
    // A refusal keeps the shape of the answer, with user id 7 and the client's own token, but its
    // role count is zero. Without the 59 bytes of the role the payload shrinks from 0x57 (87) to
    // 0x1C (28).
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 1C EE 03 05 07 00 00 00 00 00 00 00 00 00 00 00 00 00 03 00 "
                                      "74 6F 6B 00 00 00 00 00 00"));
}

// Three login commands with separate permissions: 1040 needs a token from IssueAuthToken, 1006 one
// from IssueToken, and 1028, which carries no token, needs AllowSuperLogin. Both kinds of token
// use the same text, so the cases show that one issued for 1040 does not open 1006, nor the other
// way round.
TEST(RealmLoginDesk, ChecksEachLoginAgainstWhatWasIssuedForIt) {
    // 1040 of "u1", token "t9", password "", device "d", channel id "c", key 5, quality 1.
    const Bytes tokenLogin =
        Hex("00 00 00 1A 10 04 02 00 75 31 02 00 74 39 00 00 01 00 64 01 00 63 05 00 00 00 01 00 00 00");
    // 1028 of "u1".
    const Bytes superLogin = Hex("00 00 00 06 04 04 02 00 75 31");
    // 1006 of "u1" with "t9", device "d", quality 1.
    const Bytes accountLoginU1 =
        Hex("00 00 00 15 EE 03 02 00 75 31 02 00 74 39 00 00 00 00 01 00 64 01 00 00 00");
    struct Case {
        const char* name;
        Bytes request;
        bool issueAuth;     // "t9" issued for 1040
        bool issueAccount;  // "t9" issued for 1006
        bool allowSuper;
        std::uint8_t result;
    };
    const Case cases[] = {
        {"1040 with the auth token", tokenLogin, true, false, false, 1},
        {"1040 with an account token", tokenLogin, false, true, false, 5},
        {"1040 with nothing issued", tokenLogin, false, false, false, 5},
        {"1006 with an account token", accountLoginU1, false, true, false, 1},
        {"1006 with the auth token", accountLoginU1, true, false, false, 5},
        {"1028 not allowed", superLogin, true, true, false, 5},
        {"1028 allowed", superLogin, false, false, true, 1},
        {"1006 cut short", Hex("00 00 00 06 EE 03 02 00 75 31"), false, true, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new desk for each case keeps earlier tokens from deciding the result and leaves
        // exactly one request in the record.
        Desk d;
        d.desk.AddAccount({"u1", 3, {}});
        if (c.issueAuth) d.desk.IssueAuthToken("u1", "t9");
        if (c.issueAccount) d.desk.IssueToken("u1", "t9");
        d.desk.AllowSuperLogin(c.allowSuper);
        test::RawGameClient client(d.server.Port());
        client.Send(c.request);
        const Bytes answer = client.ReadFrame();
        ASSERT_GE(answer.size(), 7u);
        // The answer is a 1006 whichever of the three commands asked.
        EXPECT_EQ(answer[4], 0xEE);
        EXPECT_EQ(answer[5], 0x03);
        EXPECT_EQ(answer[6], c.result);
        ASSERT_EQ(d.desk.Requests().size(), 1u);
        // Wrapping one side in std::string compares the text and not two pointers. The short
        // request does hold a whole "u1", but a login that fails to parse is recorded with an
        // empty iuid.
        EXPECT_EQ(d.desk.Requests()[0].iuid, c.name == std::string("1006 cut short") ? "" : "u1");
    }
}

TEST(RealmLoginDesk, ReadsTheTokenLoginFieldByField) {
    // Parse takes the payload without the 4-byte frame length. Five strings and two 4-byte numbers
    // follow the id, all with different values, so that swapped fields would show.
    const auto request = LoginDesk::Parse(
        Hex("10 04 02 00 75 31 02 00 74 39 02 00 70 77 01 00 64 01 00 63 05 00 00 00 02 00 00 00"));
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->iuid, "u1");
    EXPECT_EQ(request->token, "t9");
    EXPECT_EQ(request->password, "pw");
    EXPECT_EQ(request->deviceId, "d");
    EXPECT_EQ(request->channelId, "c");
    EXPECT_EQ(request->channleKey, 5);
    EXPECT_EQ(request->quality, 2);
    // The string announces two bytes and only one follows, so no partial request is returned. The
    // payload after it is refused for its id: 1011 is not a login.
    EXPECT_FALSE(LoginDesk::Parse(Hex("10 04 02 00 75")).has_value());
    EXPECT_FALSE(LoginDesk::Parse(Hex("F3 03")).has_value());
}

TEST(RealmLoginDesk, ScriptedResultsAnswerTheNextLoginsThenTheChecksResume) {
    Desk d;
    d.desk.AddAccount(SmallDemo());
    d.desk.IssueToken("demo", "tok");
    // The token is valid and would give 1, so scripted results take precedence over the checks.
    // They are used up in order, one for each login.
    d.desk.ScriptResults({3, 102});
    test::RawGameClient client(d.server.Port());
    for (std::uint8_t expected : {3, 102, 1}) {
        client.Send(kDemoLogin);
        const Bytes answer = client.ReadFrame();
        ASSERT_GE(answer.size(), 7u);
        EXPECT_EQ(answer[6], expected);
        // Only an accepted login carries the roles (their count sits after result, id and int64).
        EXPECT_EQ(answer[19], expected == 1 ? 1 : 0);
    }
}

TEST(RealmLoginDesk, QueuesTheLoginPlaceByPlaceBeforeTheAnswer) {
    Desk d;
    d.desk.AddAccount(SmallDemo());
    d.desk.IssueToken("demo", "tok");
    // Each number is a place to announce. The login itself sends the 3, the first step sends the
    // 1, and the second step, with no place left, sends the answer that was held back.
    d.desk.SetQueue({3, 1});
    EXPECT_FALSE(d.desk.StepQueue()) << "nothing waits before a login";
    test::RawGameClient client(d.server.Port());
    client.Send(kDemoLogin);
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 03 F0 03 03"));
    // True means that this step sent something, the final answer included; false means that no
    // login is waiting.
    EXPECT_TRUE(d.desk.StepQueue());
    EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 03 F0 03 01"));
    EXPECT_TRUE(d.desk.StepQueue());
    const Bytes answer = client.ReadFrame();
    // 87 bytes of payload and the 4-byte length, the same size as an answer without a queue.
    ASSERT_EQ(answer.size(), 0x57u + 4);
    EXPECT_EQ(answer[6], 1);
    EXPECT_FALSE(d.desk.StepQueue());
    // A later login is not queued again.
    client.Send(kDemoLogin);
    EXPECT_EQ(client.ReadFrame().size(), 0x57u + 4);
}

TEST(RealmLoginDesk, ARawReplyGoesOutAsItIsInsteadOfTheAnswer) {
    Desk d;
    d.desk.IssueToken("demo", "tok");
    const Bytes broken = Hex("00 00 00 05 EE 03 01 07 00");  // an answer cut short inside the user id
    // The script is bound to command 1006 and has to bring its own length prefix, because the desk
    // adds nothing to a raw reply.
    d.desk.ScriptRawReply(1006, broken);
    test::RawGameClient client(d.server.Port());
    client.Send(kDemoLogin);
    EXPECT_EQ(client.Read(broken.size()), broken);
    ASSERT_EQ(d.desk.Requests().size(), 1u);
    // The login is still recorded, but no result was decided for it, so the field stays empty.
    EXPECT_FALSE(d.desk.Requests()[0].result.has_value());
}

TEST(RealmLoginDesk, AnswersTheRoleLogoffWithTheAccountsRoles) {
    Desk d;
    d.desk.AddAccount(SmallDemo());
    d.desk.IssueToken("demo", "tok");
    test::RawGameClient client(d.server.Port());
    client.Send(kDemoLogin);
    client.ReadFrame();
    client.Send(Hex("00 00 00 02 F3 03"));
    // The logoff request has no fields, so the account is known from the login before it. The 0x3F
    // (63) bytes are the id, a 2-byte role count and the 59 bytes of the role.
    EXPECT_EQ(
        client.ReadFrame(),
        Hex("00 00 00 3F F3 03 01 00 05 00 00 00 00 00 00 00 01 00 41 02 00 00 00 03 00 00 00 01 00 00 00"
            " 04 00 00 00 00 00 00 00 00 00 00 00 06 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
            " 00 00 00 00 00 00 00 00"));
}

TEST(RealmLoginDesk, AnswersTheRoleLoginOfTheLoggedInAccountsRoleWithItsToken) {
    // 1002 of role 5 with "tok".
    const Bytes roleFive = Hex("00 00 00 0F EA 03 05 00 00 00 00 00 00 00 03 00 74 6F 6B");
    // 1002 of role 5 with "bad", of role 9 with "tok".
    const Bytes badToken = Hex("00 00 00 0F EA 03 05 00 00 00 00 00 00 00 03 00 62 61 64");
    const Bytes otherRole = Hex("00 00 00 0F EA 03 09 00 00 00 00 00 00 00 03 00 74 6F 6B");
    struct Case {
        const char* name;
        bool loggedIn;
        Bytes request;
        std::vector<std::uint8_t> scripted;
        Bytes answer;
    };
    // A role login needs an account logged in, a role of that account and its token; failing any
    // of these, or a request too short to read, gives 2. Only an acceptance adds the role server
    // id 7, which makes its payload 4 bytes and not 3.
    const Case cases[] = {
        {"accepted", true, roleFive, {}, Hex("00 00 00 04 EA 03 01 07")},
        {"another token", true, badToken, {}, Hex("00 00 00 03 EA 03 02")},
        {"another account's role", true, otherRole, {}, Hex("00 00 00 03 EA 03 02")},
        {"before the account login", false, roleFive, {}, Hex("00 00 00 03 EA 03 02")},
        {"cut short", true, Hex("00 00 00 05 EA 03 05 00 00"), {}, Hex("00 00 00 03 EA 03 02")},
        {"scripted", true, roleFive, {8}, Hex("00 00 00 03 EA 03 08")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desk d;
        d.desk.AddAccount(SmallDemo());
        d.desk.IssueToken("demo", "tok");
        d.desk.SetRoleServerId(7);
        // An empty list scripts nothing, so the checks decide.
        d.desk.ScriptRoleLoginResults(c.scripted);
        std::vector<std::int64_t> hooked;
        d.desk.OnRoleLoggedIn(
            [&](realm::GameServer& server, const realm::Account& account, std::int64_t roleId) {
                EXPECT_EQ(account.iuid, "demo");
                // Stored before the send: once the client has read the 17000 frame, the id is
                // already in the vector.
                hooked.push_back(roleId);
                server.Send(realm::Payload(17000));  // the role's own messages follow the answer
            });
        test::RawGameClient client(d.server.Port());
        if (c.loggedIn) {
            client.Send(kDemoLogin);
            client.ReadFrame();
        }
        client.Send(c.request);
        EXPECT_EQ(client.ReadFrame(), c.answer);
        if (c.answer[6] == 1) {
            EXPECT_EQ(client.ReadFrame(), Hex("00 00 00 02 68 42"));
            EXPECT_EQ(hooked, std::vector<std::int64_t>{5});
        } else {
            EXPECT_TRUE(hooked.empty());
        }
        // Refused, scripted and unreadable role logins are recorded as well.
        ASSERT_EQ(d.desk.RoleLogins().size(), 1u);
        EXPECT_EQ(d.desk.RoleLogins()[0].result, c.answer[6]);
    }
}

TEST(RealmLoginDesk, SpellsTheServersOtherMessages) {
    // These numbers go out seven bits to a byte, lowest group first, with the high bit set while
    // more follow. 300 is 2 * 128 + 44, so 44 becomes AC and 2 stays 02.
    EXPECT_EQ(LoginDesk::QueueNotice(300), Hex("F0 03 AC 02"));
    EXPECT_EQ(LoginDesk::BanNotice(5, 1700000000), Hex("06 04 05 80 E2 CF AA 06"));
    EXPECT_EQ(LoginDesk::RoleList({}), Hex("F3 03 00 00"));
}

TEST(RealmLoginDesk, WritesTheDemoSignInCredentialForTheOwnerOnly) {
    const std::filesystem::path dir = test::OwnTempPath("realm_sign_in");
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "credential.json";
    {
        // The inner block closes the stream, so the old text is in the file before it gets
        // replaced.
        std::ofstream stale(file);
        stale << "old";
    }
    // Starting from 0777 shows that the 0600 below is also set on a file that already exists.
    std::filesystem::permissions(file, std::filesystem::perms::all);
    Desk d;
    std::string error;
    ASSERT_TRUE(d.desk.WriteSignInFile(file, "demo", error)) << error;
    // The struct keyword is needed because stat is also the name of the function called next.
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::ifstream in(file);
    const nlohmann::json written = nlohmann::json::parse(in);
    EXPECT_EQ(written.at("playerId"), "demo");
    const std::string credential = written.at("credential");
    // The request below announces 20 00, which is 32 bytes; a credential of another size would be
    // misread.
    EXPECT_EQ(credential.size(), 32u);

    // The credential is the token of the demo account's 1006.
    test::RawGameClient client(d.server.Port());
    // No token is issued by hand here: writing the file is what makes the credential valid for
    // this login.
    const Bytes withCredential = realm::Payload(
        1006, realm::Concat({Hex("04 00 64 65 6D 6F 20 00"), Bytes(credential.begin(), credential.end()),
                             Hex("00 00 00 00 03 00 64 65 76 01 00 00 00")}));
    client.Send(realm::Frame(withCredential));
    const Bytes answer = client.ReadFrame();
    ASSERT_GE(answer.size(), 20u);
    EXPECT_EQ(answer[6], 1);
    EXPECT_EQ(answer[19], 2) << "the demo account has two roles";
    test::RemoveTree(dir);
}

}  // namespace
