// The realm executable's login services as the demo and the client's end-to-end tests start them.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "realm/Fetch.h"
#include "realm/Process.h"
#include "support/Executables.h"
#include "support/TestFolder.h"
#include "support/TextSearch.h"

namespace realm_login_executable_test {
namespace {

using namespace std::chrono_literals;

// Runs the built realm program as a child process and judges it from outside: by its printed
// ports, its answers over HTTP and HTTPS, the files it writes, its log and its exit code. Two
// tests wait for the game server's line on standard output, search the same text for the other
// addresses without waiting again, make their requests, then send SIGTERM and expect exit code 0.
// The remaining test passes bad options and expects the program to end by itself with code 2. The
// patience below bounds each wait separately, not a whole test.
constexpr auto kPatience = 60s;

// A form value, every byte but the unreserved ones percent-encoded.
std::string FormEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned: a negative char would be undefined for isalnum and would
    // give a negative index into kHex. For example '{' is 0x7B and becomes %7B, and 玩, three bytes
    // in UTF-8, becomes %E7%8E%A9.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

TEST(RealmExecutable, ServesTheListTheNoticesAndHttpsAndWritesTheFilesItIsAskedFor) {
    const std::filesystem::path dir = test::OwnTempPath("realm_login_exe");
    // Files left under the same path would satisfy the checks on the written files below, so the
    // folder starts empty.
    test::RemoveTree(dir);
    std::filesystem::create_directories(dir);
    const std::string ca = (dir / "ca.pem").string();
    const std::string signIn = (dir / "sign-in.json").string();
    // The fault is aimed at the list on the primary port alone: below, the fallback answers the
    // same query with 200 and the primary still serves its notice.
    test::Process realm(test::kBin + "realm",
                        {"--ca-file", ca, "--sign-in-file", signIn, "--list-fault", "primary:list:fail=1",
                         "--test-account", "alice:pw", "--notice", "开服=欢迎", "--notice-eject"});
    ASSERT_TRUE(realm.Started());
    std::smatch list, auth, game;
    ASSERT_TRUE(realm.ReadUntil(
        [&](const std::string& out, const std::string&) {
            return std::regex_search(out, game,
                                     std::regex("game server listening on 127\\.0\\.0\\.1:([0-9]+)"));
        },
        kPatience))
        << realm.out << realm.err;
    // A copy, because realm.out grows with later reads; the list and auth matches below point into
    // this string.
    const std::string out = realm.out;
    ASSERT_TRUE(std::regex_search(
        out, list, std::regex("server list on 127\\.0\\.0\\.1:([0-9]+) fallback 127\\.0\\.0\\.1:([0-9]+)")));
    ASSERT_TRUE(std::regex_search(
        out, auth, std::regex("auth on (https://127\\.0\\.0\\.1:([0-9]+)/ServerAuth/verify)")));
    // The captures become strings of their own here. Those of game point into realm.out itself,
    // which a later ReadUntil may append to and reallocate, so no read may come between that match
    // and this line.
    const std::string primary = list[1], fallback = list[2], authUrl = auth[1], authPort = auth[2],
                      gamePort = game[1];

    // The same string is looked for in the log lines below, doubled && included, so the realm has
    // to log the query as it was sent.
    const std::string query = "/CommonServerQOV/serverList?clientChannel=qov&&clientVersion=1.0.6";
    EXPECT_EQ(test::Fetch("http://127.0.0.1:" + primary + query).status, 500);
    const test::Fetched listed = test::Fetch("http://127.0.0.1:" + fallback + query);
    ASSERT_EQ(listed.status, 200) << listed.error;
    const nlohmann::json server = nlohmann::json::parse(listed.body).at("ServerList").at(0);
    EXPECT_EQ(server.at("serverIp"), "127.0.0.1");
    // The list gives the port as a JSON number, while the port taken from the output is text.
    EXPECT_EQ(std::to_string(server.at("serverPort").get<int>()), gamePort);
    EXPECT_EQ(server.at("authAddServerIp"), authUrl);
    // No status is checked here: a request that fails leaves an empty body, on which parse throws
    // and the test fails.
    const nlohmann::json notices = nlohmann::json::parse(
        test::Fetch("http://127.0.0.1:" + primary + "/CommonServerQOV/notice?channel=qov").body);
    EXPECT_EQ(notices.at("isEject"), 1);
    // The title is the part of the --notice option before the equals sign.
    EXPECT_EQ(notices.at("list").at(0).at("title"), "开服");

    // Fetch verifies the certificate and its host against the given file, so a 200 also shows that
    // the CA file the child wrote matches the service it runs on 127.0.0.1.
    const test::Fetched login = test::Fetch("https://127.0.0.1:" + authPort + "/GameLogin/login.jsp",
                                            std::string("accName=alice&password=pw"), ca);
    ASSERT_EQ(login.status, 200) << login.error;
    EXPECT_EQ(nlohmann::json::parse(login.body).at("result"), "ok");

    // The answer can arrive before its log line has been read from the pipe, and realm.err grows
    // only while the test reads. This waits for the line of the last request; the two list
    // requests were answered earlier, and their lines are then checked without another wait.
    ASSERT_TRUE(realm.ReadUntil(
        [&](const std::string&, const std::string& err) {
            return test::Has(err, "POST /GameLogin/login.jsp -> 200");
        },
        kPatience))
        << realm.err;
    EXPECT_TRUE(
        test::Has(realm.err, "realm: GET " + query + " -> 500 (server list 127.0.0.1:" + primary + ")"))
        << realm.err;
    EXPECT_TRUE(test::Has(
        realm.err, "realm: GET " + query + " -> 200 (server list fallback 127.0.0.1:" + fallback + ")"))
        << realm.err;

    struct stat info {};
    ASSERT_EQ(stat(signIn.c_str(), &info), 0);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::ifstream in(signIn);
    const std::string credential = nlohmann::json::parse(in).at("credential");
    std::ifstream pem(ca);
    const std::string caText((std::istreambuf_iterator<char>(pem)), std::istreambuf_iterator<char>());
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(caText.rfind("-----BEGIN CERTIFICATE-----", 0), 0u);

    realm.Signal(SIGTERM);
    // Wait reads both pipes to their end, so the checks for absent text must come after it to
    // cover the shutdown output too. A child killed by the signal would give -1, not 0.
    EXPECT_EQ(realm.Wait(kPatience), 0);
    EXPECT_FALSE(test::Has(realm.out + realm.err, credential)) << "the credential is never printed";
    EXPECT_FALSE(test::Has(realm.out + realm.err, "password=pw")) << "nor a posted form";
    test::RemoveTree(dir);
}

TEST(RealmExecutable, RefusesBadLoginOptionsAndNamesThem) {
    struct Case {
        std::vector<std::string> args;
        std::string told;
    };
    // Each entry pairs arguments with the start of the message expected after "realm: ". 70000
    // lies above 65535, the highest port.
    const Case cases[] = {
        {{"--list-port", "x"}, "--list-port needs"},
        {{"--auth-port", "70000"}, "--auth-port needs"},
        {{"--list-fault", "primary:list:boom"}, "--list-fault needs"},
        {{"--list-fault", "middle:list:stall"}, "--list-fault needs"},
        {{"--login-queue", "3,x"}, "--login-queue needs"},
        {{"--test-account", "nopassword"}, "--test-account needs"},
        {{"--accept-channel", "a:b"}, "--accept-channel needs"},
        {{"--notice", "no-content"}, "--notice needs"},
        {{"--bridge-channel", "Quick_1st"}, "--bridge-channel names no store channel"},
        {{"--bridge-channel", "xiaomi"}, "--bridge-channel names no store channel"},
    };
    for (const Case& c : cases) {
        test::Process realm(test::kBin + "realm", c.args);
        ASSERT_TRUE(realm.Started());
        // No signal is sent: an option wrongly accepted would leave the realm running, Wait would
        // return -1 at the deadline, and the destructor would kill the child.
        EXPECT_EQ(realm.Wait(kPatience), 2) << c.args[0];
        EXPECT_TRUE(test::Has(realm.err, "realm: " + c.told)) << realm.err;
    }
}

// The bridge script of another channel's build: the login line carries the proof the auth service
// accepts for that channel, and only with the fields that channel fills.
TEST(RealmExecutable, WritesTheBridgeScriptOfTheChannelItIsAskedForAndAcceptsOnlyItsProof) {
    const std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) / ("realm_bridge_exe_" + std::to_string(::getpid()));
    test::RemoveTree(dir);
    std::filesystem::create_directories(dir);
    const std::string ca = (dir / "ca.pem").string();
    const std::string bridge = (dir / "bridge.txt").string();
    test::Process realm(test::kBin + "realm",
                        {"--ca-file", ca, "--bridge-script", bridge, "--bridge-channel", "Vivo"});
    ASSERT_TRUE(realm.Started());
    std::smatch auth;
    ASSERT_TRUE(realm.ReadUntil(
        [&](const std::string& out, const std::string&) { return test::Has(out, "game server listening"); },
        kPatience))
        << realm.out << realm.err;
    const std::string out = realm.out;
    ASSERT_TRUE(std::regex_search(out, auth,
                                  std::regex("auth on (https://127\\.0\\.0\\.1:[0-9]+/ServerAuth/verify)")));
    EXPECT_TRUE(test::Has(out, "realm: bridge script in " + bridge)) << out;

    struct stat info {};
    ASSERT_EQ(stat(bridge.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::ifstream in(bridge);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Vivo's login answer: user name, open id, auth token.
    std::smatch login;
    // The newlines at both ends demand a whole line, with tabs between its fields and escaped bars
    // between the parts of the answer. The capture is the proof, 32 lowercase hex digits.
    ASSERT_TRUE(std::regex_search(
        text, login,
        std::regex(
            "\nlogin\tmessage\t1\tSDKCallback\tonLoginSuccess\tvivo玩家\\|vivo_demo\\|([0-9a-f]{32})\n")))
        << text;
    const std::string proof = login[1];

    // The record a Vivo build posts for that login (the device id is the build's own).
    const auto record = [&](const std::string& token, const std::string& accName) {
        // ordered_json keeps the fields in the order written here, where plain json would sort
        // them by key. Only the token and the account name vary between cases.
        return nlohmann::ordered_json{{"iuid", "vivo_demo"},
                                      {"pwd", "DFCC95875F755EAF843BB74AC19E671B"},
                                      {"accName", accName},
                                      {"channelKey", "vivo_android"},
                                      {"deviceId", "any-device"},
                                      {"token", token},
                                      {"uid", "vivo_demo"},
                                      {"channel_code", "vivo"},
                                      {"ts", ""},
                                      {"playerId", ""},
                                      {"playerLevel", ""},
                                      {"type", ""},
                                      {"isDebug", "0"}};
    };
    const auto post = [&](const std::string& channel, const nlohmann::ordered_json& fields) {
        // The JSON has to be encoded to stay one form value, since an unescaped & or = in it could
        // split the form.
        const std::string body = "channel=" + channel + "&info=" + FormEncode(fields.dump());
        const test::Fetched answer = test::Fetch(auth[1], body, ca);
        // Refusals are expected with status 200 as well; the verdict is in the body.
        EXPECT_EQ(answer.status, 200) << answer.error;
        return nlohmann::json::parse(answer.body, nullptr, false);
    };
    const nlohmann::json accepted = post("vivo", record(proof, "vivo玩家"));
    // The verdict is the string "true", not a JSON boolean, for which value with a text default
    // would throw.
    EXPECT_EQ(accepted.value("success", ""), "true") << accepted.dump();
    EXPECT_EQ(accepted.value("uid", ""), "vivo_demo");
    struct Refusal {
        const char* what;
        std::string channel;
        nlohmann::ordered_json fields;
        const char* reason;
    };
    // Each case changes one thing from the accepted post: the token, the name or the channel. The
    // last keeps the right proof, so its reason "3" comes from the channel alone.
    const Refusal refusals[] = {
        {"another token", "vivo", record("0123456789abcdef0123456789abcdef", "vivo玩家"), "1"},
        {"no token", "vivo", record("", "vivo玩家"), "1"},
        {"another name", "vivo", record(proof, "someone"), "1"},
        {"another channel", "oppo", record(proof, "vivo玩家"), "3"},
    };
    for (const Refusal& r : refusals) {
        const nlohmann::json refused = post(r.channel, r.fields);
        EXPECT_EQ(refused.value("success", ""), "false") << r.what;
        EXPECT_EQ(refused.value("reason", ""), r.reason) << r.what;
    }
    realm.Signal(SIGTERM);
    EXPECT_EQ(realm.Wait(kPatience), 0);
    EXPECT_FALSE(test::Has(realm.out + realm.err, proof)) << "the proof is never printed";
    test::RemoveTree(dir);
}

}  // namespace
}  // namespace realm_login_executable_test
