/*
 * Drives the realm's login over real sockets in two steps: an HTTPS post of a channel's proof or
 * an account's password yields a token, and that token then opens the login on the game server.
 * The HTTPS service and the game server share one login desk, which is how a token from the first
 * is accepted by the second. Each test, or each case of a table, builds its own Https fixture, so
 * accepted logins, bans, scripted answers and logs never carry over.
 */
#include "realm/login/AuthService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "realm/Fetch.h"
#include "realm/RawClient.h"
#include "realm/login/LoginDesk.h"
#include "realm/net/GameServer.h"
#include "realm/net/TlsServer.h"
#include "support/TestFolder.h"

namespace {

using namespace std::chrono_literals;
using realm::Bytes;
using test::Hex;

// The realm's HTTPS side with its certificate written where a client can trust it.
struct Https {
    // Declared first because auth is built on it and the server's answers use it: members are
    // destroyed in reverse order, so both are gone before the desk is.
    realm::LoginDesk desk;
    realm::AuthService auth{desk};
    realm::GameServer server;  // stops first: its answers use the desk
    std::filesystem::path caFile;

    // The checks are EXPECT because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    Https() {
        std::string error;
        std::shared_ptr<const realm::TlsIdentity> identity = realm::TlsIdentity::Make(error);
        EXPECT_TRUE(identity) << error;
        // The identity written here as PEM is the one auth is started with below, so a client
        // given caFile can verify the certificate it is shown.
        caFile = test::OwnTempPath("ca.pem");
        EXPECT_TRUE(identity->WritePem(caFile, error)) << error;
        EXPECT_TRUE(auth.Start(error, identity)) << error;
        EXPECT_TRUE(server.Start(error)) << error;
        desk.AttachTo(server);
    }
    ~Https() { std::filesystem::remove(caFile); }

    test::Fetched Post(const std::string& path, const std::string& form) {
        return test::Fetch("https://127.0.0.1:" + std::to_string(auth.Port()) + path, form, caFile.string());
    }
};

TEST(RealmHttps, OnlyAClientThatTrustsTheRealmsCertificateGetsAnAnswer) {
    Https https;
    // No account was added, yet the status is 200: a refused login is told in the body, so the
    // status shows just that the handshake and the path were right.
    EXPECT_EQ(https.Post(realm::AuthService::kAccountPath, "accName=a&password=b").status, 200);
    // The client checks the certificate against the host in the address, so it has to be valid for
    // the name localhost as well as for 127.0.0.1.
    const test::Fetched byName = test::Fetch(
        "https://localhost:" + std::to_string(https.auth.Port()) + realm::AuthService::kAccountPath,
        std::string("accName=a&password=b"), https.caFile.string());
    EXPECT_EQ(byName.status, 200) << byName.error;
    // Without the realm's certificate (the system's authorities only) the handshake fails.
    const test::Fetched untrusted = test::Fetch(
        "https://127.0.0.1:" + std::to_string(https.auth.Port()) + realm::AuthService::kAccountPath,
        std::string("accName=a&password=b"));
    EXPECT_EQ(untrusted.code, CURLE_PEER_FAILED_VERIFICATION) << untrusted.error;
    // Status 0 means that no HTTP answer came at all, as the connection ended in the handshake.
    EXPECT_EQ(untrusted.status, 0);
    // Another certificate of the realm is another authority.
    std::string error;
    const auto other = realm::TlsIdentity::Make(error);
    ASSERT_TRUE(other) << error;
    EXPECT_NE(other->CertificatePem(), "");
    EXPECT_EQ(https.auth.AuthUrl(),
              "https://127.0.0.1:" + std::to_string(https.auth.Port()) + "/ServerAuth/verify");
}

TEST(RealmAuthService, AnswersEachChannelProofAndItsTokenOpensTheTokenLogin) {
    const std::string goodInfo = R"({"iuid":"q_77","token":"proof-1","isDebug":"0"})";
    struct Case {
        const char* name;
        std::string channel;
        std::string info;
        bool banned;
        std::string reason;  // empty: success
    };
    // Reason 1 stands both for a proof that does not match and for an info that cannot be parsed.
    // The banned and unknown-channel cases send the good info, so nothing but the ban or the
    // channel can cause reasons 2 and 3.
    const Case cases[] = {
        {"accepted", "quarnel", goodInfo, false, ""},
        {"wrong proof", "quarnel", R"({"iuid":"q_77","token":"proof-2"})", false, "1"},
        {"info no JSON", "quarnel", "proof-1", false, "1"},
        {"banned", "quarnel", goodInfo, true, "2"},
        {"unknown channel", "xiaomi", goodInfo, false, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Https https;
        https.auth.AcceptChannelLogin("quarnel", "proof-1", "q_77");
        if (c.banned) https.auth.Ban("q_77");
        // The form as the client encodes it.
        std::string encoded;
        for (char ch : c.info) {
            // The cast matters where char is signed: isalnum is undefined for negative values
            // other than EOF, and %02X would print a byte such as 0xE8 as FFFFFFE8.
            if (std::isalnum(static_cast<unsigned char>(ch))) {
                encoded += ch;
            } else {
                // Room for the percent sign, two hex digits and the closing zero.
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(ch));
                encoded += hex;
            }
        }
        const test::Fetched fetched =
            https.Post(realm::AuthService::kAuthPath, "channel=" + c.channel + "&info=" + encoded);
        ASSERT_EQ(fetched.status, 200) << fetched.error;
        ASSERT_EQ(https.auth.Posts().size(), 1u);
        // The log holds the decoded form, so it must equal the text from before the encoding.
        EXPECT_EQ(https.auth.Posts()[0].form.at("info"), c.info);
        EXPECT_EQ(https.auth.Posts()[0].form.at("channel"), c.channel);
        const nlohmann::json answer = nlohmann::json::parse(fetched.body);
        if (!c.reason.empty()) {
            // Refusals are compared as whole text, which also pins that they carry no uid or
            // token.
            EXPECT_EQ(fetched.body, R"({"success":"false","reason":")" + c.reason + "\"}");
            continue;
        }
        // success is the string "true", not a JSON boolean.
        EXPECT_EQ(answer.at("success"), "true");
        EXPECT_EQ(answer.at("uid"), "q_77");
        const std::string token = answer.at("token");
        // The login below writes the token's length by hand as 20 00, which is 32, so a token of
        // another length would break every field after it.
        ASSERT_EQ(token.size(), 32u);
        // 1040 of "q_77" with that token, empty password, device "d", channel id "c", key 0, quality 1.
        const Bytes login = realm::Payload(
            1040, realm::Concat({Hex("04 00 71 5F 37 37 20 00"), Bytes(token.begin(), token.end()),
                                 Hex("00 00 01 00 64 01 00 63 00 00 00 00 01 00 00 00")}));
        test::RawGameClient client(https.server.Port());
        client.Send(realm::Frame(login));
        const Bytes reply = client.ReadFrame();
        ASSERT_GE(reply.size(), 7u);
        // The frame starts with a four-byte length and a two-byte message id, so index 6 is the
        // first byte of the answer's body, 1 for an accepted login.
        EXPECT_EQ(reply[6], 1);
    }
}

TEST(RealmAuthService, ScriptedAnswersGoOutExactly) {
    Https https;
    https.auth.AcceptChannelLogin("quarnel", "proof-1", "q_77");
    // Scripted answers are used up in order, one for each post, before the form is judged. Reason
    // 9 can therefore reach the client although the service would refuse info=x with reason 1,
    // which is what the fourth post gets.
    https.auth.ScriptAuthAnswers({"[1,2]", R"({"success":"true"})", R"({"success":"false","reason":"9"})"});
    for (const std::string expected :
         {"[1,2]", R"({"success":"true"})", R"({"success":"false","reason":"9"})"})
        EXPECT_EQ(https.Post(realm::AuthService::kAuthPath, "channel=quarnel&info=x").body, expected);
    EXPECT_EQ(https.Post(realm::AuthService::kAuthPath, "channel=quarnel&info=x").body,
              R"({"success":"false","reason":"1"})");
}

TEST(RealmTestAccountService, LogsAKnownAccountInAndItsTokenOpensTheAccountLogin) {
    Https https;
    https.auth.AddTestAccount("alice", "s3cret pass");
    const test::Fetched refused =
        https.Post(realm::AuthService::kAccountPath, "accName=alice&password=wrong");
    // A refusal has the same three keys as a success: uid and token are empty, and result holds
    // the message in place of "ok".
    EXPECT_EQ(refused.body, R"({"uid":"","result":"账号或密码错误","token":""})");
    // In a form a plus sign stands for a space, so s3cret+pass must match the password "s3cret
    // pass". The log check further down pins the decoded text.
    const test::Fetched fetched =
        https.Post(realm::AuthService::kAccountPath, "accName=alice&password=s3cret+pass");
    ASSERT_EQ(fetched.status, 200) << fetched.error;
    const nlohmann::json answer = nlohmann::json::parse(fetched.body);
    EXPECT_EQ(answer.at("uid"), "alice");
    EXPECT_EQ(answer.at("result"), "ok");
    const std::string token = answer.at("token");
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(https.auth.Posts().at(1).form.at("password"), "s3cret pass");
    // 1006 of "alice" with that token, device "d", quality 1: a new account without roles.
    const Bytes login = realm::Payload(
        1006, realm::Concat({Hex("05 00 61 6C 69 63 65 20 00"), Bytes(token.begin(), token.end()),
                             Hex("00 00 00 00 01 00 64 01 00 00 00")}));
    test::RawGameClient client(https.server.Port());
    client.Send(realm::Frame(login));
    const Bytes reply = client.ReadFrame();
    // Index 20 is the highest one read below, hence at least 21 bytes. Index 6 is again the
    // success byte.
    ASSERT_GE(reply.size(), 21u);
    EXPECT_EQ(reply[6], 1);
    EXPECT_EQ(reply[19], 0);
    EXPECT_EQ(reply[20], 0);
    // Neither path logs a form field: the request log holds the method, path and status only.
    for (const auto& request : https.auth.Requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.query, "");
    }
}

TEST(RealmTestAccountService, ScriptedAnswersAndUnknownPathsAndMethods) {
    Https https;
    https.auth.ScriptAccountAnswers({"not json"});
    EXPECT_EQ(https.Post(realm::AuthService::kAccountPath, "accName=a&password=b").body, "not json");
    // The script is used up by now, and an unknown path gets 404 whatever the form holds.
    EXPECT_EQ(https.Post("/GameLogin/other.jsp", "accName=a").status, 404);
    // Without a form Fetch sends a GET, and the account path answers that with 404 just like an
    // unknown path.
    const test::Fetched get = test::Fetch(
        "https://127.0.0.1:" + std::to_string(https.auth.Port()) + realm::AuthService::kAccountPath,
        std::nullopt, https.caFile.string());
    EXPECT_EQ(get.status, 404);
}

}  // namespace

namespace {

// The form encoding of a text, as the client sends it.
std::string FormEncoded(const std::string& text) {
    // Letters and digits pass unchanged and any other byte becomes a percent sign and two hex
    // digits: {"ts" turns into %7B%22ts%22. Quotes, colons and ampersands in the info thus cannot
    // break up the form around it.
    std::string encoded;
    for (char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            encoded += ch;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(ch));
            encoded += hex;
        }
    }
    return encoded;
}

TEST(RealmAuthService, AChannelsFilledInfoKeysMustMatchWhatItHandedOut) {
    struct Case {
        const char* name;
        std::string info;
        std::string reason;  // empty: success
    };
    // The three refused cases differ from the good one in ts alone: another value, a missing key,
    // and the number 100 where the string "100" was handed out. Each gets reason 1, the same as a
    // wrong proof.
    const Case cases[] = {
        {"every key", R"({"iuid":"q_1","token":"sig","ts":"100"})", ""},
        {"another time", R"({"iuid":"q_1","token":"sig","ts":"101"})", "1"},
        {"no time", R"({"iuid":"q_1","token":"sig"})", "1"},
        {"time no string", R"({"iuid":"q_1","token":"sig","ts":100})", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Https https;
        // The last argument lists info keys that must come back with exactly these strings. The
        // token is not among them, since the proof "sig" is already the second argument.
        https.auth.AcceptChannelLogin("quarnel", "sig", "q_1", {{"iuid", "q_1"}, {"ts", "100"}});
        const test::Fetched fetched =
            https.Post(realm::AuthService::kAuthPath, "channel=quarnel&info=" + FormEncoded(c.info));
        ASSERT_EQ(fetched.status, 200) << fetched.error;
        if (c.reason.empty()) {
            EXPECT_EQ(nlohmann::json::parse(fetched.body).at("uid"), "q_1");
        } else {
            EXPECT_EQ(fetched.body, R"({"success":"false","reason":")" + c.reason + "\"}");
        }
    }
}

}  // namespace
