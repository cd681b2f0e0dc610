#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "realm/Process.h"
#include "support/Executables.h"
#include "support/FileText.h"
#include "support/TestFolder.h"
#include "support/TextSearch.h"

namespace login_command_test {
namespace {

namespace fs = std::filesystem;
constexpr auto kPatience = std::chrono::seconds(120);

// The executable's road: the realm process with the demo resources, a copy of the demo package
// pointed at it, and the client run from the source folder (where its screen templates lie).
class LoginCommand : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs of other build trees on the machine out of this folder.
        dir = fs::path(testing::TempDir()) /
              (std::string("login_command_") + info->name() + "_" + std::to_string(::getpid()));
        test::RemoveTree(dir);
        fs::create_directories(dir);
        realm = std::make_unique<test::Process>(
            test::kBin + "realm",
            std::vector<std::string>{"--resources", std::string(CLIENT_BINARY_DIR) + "/resources",
                                     "--ca-file", (dir / "ca.pem").string(), "--sign-in-file",
                                     (dir / "sign-in.json").string(), "--fresh-sign-in-file",
                                     (dir / "fresh-sign-in.json").string(), "--notice-eject", "--notice",
                                     "开服=欢迎"});
        ASSERT_TRUE(realm->Started());
        std::smatch game;
        ASSERT_TRUE(realm->ReadUntil(
            [&](const std::string& out, const std::string&) {
                return std::regex_search(out, game,
                                         std::regex("game server listening on 127\\.0\\.0\\.1:[0-9]+"));
            },
            kPatience))
            << realm->out << realm->err;
        std::smatch resources, list;
        const std::string out = realm->out;
        ASSERT_TRUE(std::regex_search(out, resources, std::regex("resources on 127\\.0\\.0\\.1:([0-9]+)")));
        ASSERT_TRUE(std::regex_search(
            out, list,
            std::regex("server list on 127\\.0\\.0\\.1:([0-9]+) fallback 127\\.0\\.0\\.1:([0-9]+)")));
        listPort = list[1];
        fallbackPort = list[2];
        fs::copy(fs::path(CLIENT_BINARY_DIR) / "package", dir / "package", fs::copy_options::recursive);
        // Field 5 of the version file is the resource host.
        std::string version = test::ReadFile(dir / "package" / "version.txt");
        std::vector<std::string> fields;
        std::stringstream line(version.substr(0, version.find('\n')));
        for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
        ASSERT_GE(fields.size(), 8u);
        fields[4] = "127.0.0.1:" + std::string(resources[1]);
        std::string joined;
        for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
        std::ofstream(dir / "package" / "version.txt", std::ios::trunc) << joined << "\n";
    }
    void TearDown() override {
        realm.reset();
        test::RemoveTree(dir);
    }
    void Script(const std::string& text) { std::ofstream(dir / "player.script") << text; }
    // Runs the client to its end; its exit code, standard output and error.
    int RunClient(const std::vector<std::string>& extra, std::string& out, std::string& err) {
        std::unique_ptr<test::Process> client = StartClient(extra, "sign-in.json", "data");
        const int code = client->Wait(kPatience);
        out = client->out;
        err = client->err;
        return code;
    }
    // Starts a client with the account of the sign-in file and its own data folder (both in dir).
    std::unique_ptr<test::Process> StartClient(const std::vector<std::string>& extra,
                                               const std::string& signIn, const std::string& data) {
        std::string command =
            "cd '" + std::string(CLIENT_SOURCE_DIR) + "' && exec '" + test::kBin + "client'";
        std::vector<std::string> args{"--package", (dir / "package").string(),
                                      "--data",    (dir / data).string(),
                                      "--setting", "serverList.ports=" + listPort,
                                      "--setting", "serverList.fallbackHost=127.0.0.1",
                                      "--setting", "serverList.fallbackPort=" + fallbackPort,
                                      "--setting", "http.caFile=" + (dir / "ca.pem").string(),
                                      "--sign-in", (dir / signIn).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        for (const std::string& arg : args) command += " '" + arg + "'";
        return std::make_unique<test::Process>("/bin/sh", std::vector<std::string>{"-c", command});
    }

    fs::path dir;
    std::unique_ptr<test::Process> realm;
    std::string listPort, fallbackPort;
};

TEST_F(LoginCommand, TheDemoPlayerSignsInAndTheDumpShowsTheAccountsTwoRoles) {
    Script(test::ReadFile(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "demo" / "login" / "enter.script"));
    std::string out, err;
    const int code =
        RunClient({"--script", (dir / "player.script").string(), "--run-seconds", "25", "--dump-ui", "--log"},
                  out, err);
    ASSERT_EQ(code, 0) << out << err;
    EXPECT_NE(out.find("account: user 10001, 2 roles"), std::string::npos) << out;
    EXPECT_NE(out.find("role 2000001 \"逍遥子\" level 32 clan 1"), std::string::npos) << out;
    EXPECT_NE(out.find("role 2000002 \"紫霞\" level 18 clan 2"), std::string::npos) << out;
    // Role selection opens on the account's first role, and closes the loading screen once that
    // role's model stands.
    EXPECT_NE(out.find("  SelectRoleView @"), std::string::npos) << out;
    EXPECT_NE(out.find("layer Loading (order 7): 0 open"), std::string::npos) << out;
    for (const char* screen :
         {"RootLoginView", "EnterGameView", "UserLoginView", "ServerListView", "notice @"})
        EXPECT_EQ(out.find(screen), std::string::npos) << screen << " is still open\n" << out;
    EXPECT_NE(err.find("script line 4: done"), std::string::npos) << err;
    EXPECT_NE(err.find("script line 7: done"), std::string::npos) << err;
    EXPECT_NE(err.find("client: login: account 10001 logged in, 2 roles"), std::string::npos) << err;

    // The sign-in credential went to the game server, and nowhere it could be read back.
    const std::string signIn = test::ReadFile(dir / "sign-in.json");
    std::smatch credential;
    ASSERT_TRUE(std::regex_search(signIn, credential, std::regex("\"credential\"\\s*:\\s*\"([^\"]+)\"")));
    const std::string secret = credential[1];
    ASSERT_GE(secret.size(), 8u);
    EXPECT_EQ(err.find(secret), std::string::npos) << "the credential reached standard error";
    EXPECT_EQ(out.find(secret), std::string::npos);
    for (const auto& entry : fs::recursive_directory_iterator(dir / "data")) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(test::ReadFile(entry.path()).find(secret), std::string::npos) << entry.path();
    }
}

TEST_F(LoginCommand, AFailingStepIsNamedByItsLineAndEndsTheRunWithAnError) {
    Script(
        "# waits for a screen that never comes\nsleep 0.1\nwait UIRoot/CanvasLayers/Game/NoSuchView 2\n"
        "click UIRoot/CanvasLayers/Game/EnterGameView/BtnEnterGame\n");
    std::string out, err;
    const int code =
        RunClient({"--script", (dir / "player.script").string(), "--run-seconds", "60"}, out, err);
    EXPECT_EQ(code, 1) << err;
    EXPECT_NE(err.find("script line 3: waited"), std::string::npos) << err;
    EXPECT_EQ(err.find("script line 4"), std::string::npos) << "the script stops at the failed step";
}

TEST_F(LoginCommand, BadSettingsAndScriptsAreUsageErrors) {
    const auto repeat = [](const std::string& text, int times) {
        std::string repeated;
        for (int i = 0; i < times; ++i) repeated += text;
        return repeated;
    };
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--setting", "serverList.colour=red"}, "unknown setting 'serverList.colour'"},
        {{"--setting", "serverList.ports=80,x"}, "the setting serverList.ports needs"},
        {{"--setting", "serverList.scheme=ftp"}, "the setting serverList.scheme needs http or https"},
        {{"--setting", "auth.allowHttp=maybe"}, "the setting auth.allowHttp needs true or false"},
        {{"--setting", "testAccount.port=0"}, "the setting testAccount.port needs"},
        {{"--setting", "noequals"}, "--setting needs NAME=VALUE"},
        {{"--script", "/no/such/script"}, "cannot read the script /no/such/script"},
        {{"--script", dir.string()}, "the script " + dir.string() + " is a folder, not a file"},
        // Host settings end up in request lines and headers: no quotes, no line breaks.
        {{"--setting", "serverList.fallbackHost=a\"b"},
         "the setting serverList.fallbackHost needs a host name or address, not 'a\"b'"},
        {{"--setting", "assets.host=a\nHost: b"},
         "the setting assets.host needs a host name or address, with or without a port, not 'a\\nHost: b'"},
        {{"--setting", "testAccount.host=a\rb"},
         "the setting testAccount.host needs a host name or address, not 'a\\rb'"},
        // A long value is cut at a whole character.
        {{"--setting", "serverList.scheme=a" + repeat("侠", 30)},
         "needs http or https, not 'a" + repeat("侠", 19) + "…'\n"},
        {{"--run-seconds", std::string(500, '9') + "x"}, "not '" + std::string(60, '9') + "…'\n"},
        {{"--mic", "/no/such.wav"}, "--mic /no/such.wav: cannot read the file"},
        {{"--mic", CLIENT_SOURCE_DIR "/fixtures/package/version.txt"}, "not a RIFF/WAVE file"},
#if CLIENT_DEV_TOOLS
        {{"--setting", "superLoginEnabled=maybe"}, "the setting superLoginEnabled needs true or false"},
#else
        {{"--setting", "superLoginEnabled=true"},
         "superLoginEnabled needs a build configured with CLIENT_DEV_TOOLS=ON"},
#endif
    };
    for (const auto& [extra, message] : cases) {
        std::string out, err;
        EXPECT_EQ(RunClient(extra, out, err), 2) << message;
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
    Script("click\n");
    std::string out, err;
    EXPECT_EQ(RunClient({"--script", (dir / "player.script").string()}, out, err), 2);
    EXPECT_NE(err.find("script line 1: click PATH"), std::string::npos) << err;
    Script("wait A 3\nhop B\n");
    EXPECT_EQ(RunClient({"--script", (dir / "player.script").string()}, out, err), 2);
    EXPECT_NE(err.find("script line 2: unknown step 'hop'"), std::string::npos) << err;
    Script("expect A\n");
    EXPECT_EQ(RunClient({"--script", (dir / "player.script").string()}, out, err), 2);
    EXPECT_NE(err.find("script line 1: expect PATH TEXT"), std::string::npos) << err;
    // An unclosed quote is refused before the run starts, not when its step would fail.
    Script("sleep 1\nclick \"UIRoot/CanvasLayers/Game/EnterGameView/BtnEnterGame\n");
    EXPECT_EQ(RunClient({"--script", (dir / "player.script").string()}, out, err), 2);
    EXPECT_NE(err.find("script line 2: a quote is not closed"), std::string::npos) << err;
}

// A finished script ends the run its --after-script seconds later, long before a run time beyond
// the test's patience; a run ended that way is a success.
TEST_F(LoginCommand, AFinishedScriptEndsTheRunItsAfterScriptSecondsLater) {
    Script("sleep 1\n");
    std::string out, err;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(RunClient({"--script", (dir / "player.script").string(), "--run-seconds", "3600",
                         "--after-script", "1"},
                        out, err),
              0)
        << out << err;
    EXPECT_LT(std::chrono::steady_clock::now() - started, kPatience);
    EXPECT_NE(err.find("script line 1: done"), std::string::npos) << err;
    EXPECT_EQ(RunClient({"--after-script", "soon"}, out, err), 2);
    EXPECT_NE(err.find("--after-script needs a number of seconds, not 'soon'"), std::string::npos) << err;
}

TEST_F(LoginCommand, TheSelectionScriptFindsTheFirstRoleInSlotOneAndEnters) {
    // The demo account's first role stands where the second demo run expects the created one.
    std::string script =
        test::ReadFile(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "demo" / "login" / "select.script");
    const std::string created = "侠客";
    ASSERT_NE(script.find(created), std::string::npos);
    script.replace(script.find(created), created.size(), "逍遥子");
    Script(script);
    std::string out, err;
    int code =
        RunClient({"--script", (dir / "player.script").string(), "--run-seconds", "20", "--log"}, out, err);
    ASSERT_EQ(code, 0) << out << err;
    EXPECT_NE(err.find("script line 9: done"), std::string::npos) << err;
    EXPECT_NE(err.find("script line 12: done"), std::string::npos) << err;
    EXPECT_NE(err.find("响应 登录成功 result:1"), std::string::npos) << err;

    // Without the last tap the selection stays, and the dump shows its slots.
    const std::string enter = "click UIRoot/CanvasLayers/Game/SelectRoleView/Button_Enter";
    ASSERT_NE(script.rfind(enter), std::string::npos);
    Script(script.substr(0, script.rfind(enter)));
    test::RemoveTree(dir / "data");
    code = RunClient({"--script", (dir / "player.script").string(), "--run-seconds", "15", "--dump-ui"}, out,
                     err);
    ASSERT_EQ(code, 0) << out << err;
    for (const char* shown :
         {"2000001 Image Toggle[on]", "Label_Name Text[\"逍遥子\"]", "Label_Lv Text[\"32\"]",
          "2000002 Image Toggle[off]", "Label_Name Text[\"紫霞\"]", "empty Image Toggle[off]"})
        EXPECT_NE(out.find(shown), std::string::npos) << shown << "\n" << out;
}

// Two players on one realm. B, the fresh account, creates its role, enters and stays in the test
// scene; A, the demo account, enters with its first role and taps the ground. The executable's
// camera looks straight down on the scene from 30 m above its origin (60 degrees of view over 720
// pixels), so the tap at (744, 256) lands at (104, -104) pixels times 30 tan 30 / 360 metres. The
// realm relays A's walk (18200) and its end (18201) to B, whose world shows A's character there.
TEST_F(LoginCommand, APlayerWhoTapsTheGroundIsSeenThereByAnother) {
    const fs::path scripts = fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "demo" / "login";
    {
        // B's first run creates its role, as the demo's first run does.
        std::unique_ptr<test::Process> create =
            StartClient({"--script", (scripts / "create.script").string(), "--run-seconds", "240"},
                        "fresh-sign-in.json", "data-b");
        ASSERT_TRUE(create->ReadUntil(
            [](const std::string&, const std::string& err) { return test::Has(err, "login: role created"); },
            kPatience))
            << create->out << create->err;
        create->Signal(SIGTERM);
        EXPECT_EQ(create->Wait(kPatience), 0) << create->err;
    }
    std::unique_ptr<test::Process> b = StartClient(
        {"--script", (scripts / "select.script").string(), "--run-seconds", "240", "--dump-world"},
        "fresh-sign-in.json", "data-b");
    ASSERT_TRUE(b->Started());
    const auto entered = [](const std::string&, const std::string& err) {
        return std::regex_search(err, std::regex("world: the hero [^\n]* enters scene 1001"));
    };
    ASSERT_TRUE(b->ReadUntil(entered, kPatience)) << b->out << b->err;

    std::string script =
        test::ReadFile(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "demo" / "login" / "select.script");
    const std::string created = "侠客";
    ASSERT_NE(script.find(created), std::string::npos);
    script.replace(script.find(created), created.size(), "逍遥子");
    const int tapLine = static_cast<int>(std::count(script.begin(), script.end(), '\n')) + 3;
    std::ofstream(dir / "a.script")
        << script << "wait UIRoot/CanvasLayers/Game/MainUIPrefab/JoyStick 60\nsleep 1\ntap 744 256\n";
    std::unique_ptr<test::Process> a =
        StartClient({"--script", (dir / "a.script").string(), "--run-seconds", "240", "--dump-world"},
                    "sign-in.json", "data");
    ASSERT_TRUE(a->Started());
    const std::string tapped = "script line " + std::to_string(tapLine) + ": done";
    ASSERT_TRUE(a->ReadUntil(
        [&](const std::string&, const std::string& err) { return test::Has(err, tapped); }, kPatience))
        << a->out << a->err;

    // Where the tap lands depends on the world camera over the hero; what matters here is that
    // the hero walked there and that the other client sees it at the same point.
    const glm::vec3 spawn{1.0f, 0.0f, 2.5f};
    const auto at = [&](test::Process& client) -> std::optional<glm::vec3> {
        client.Signal(SIGTERM);
        if (client.Wait(kPatience) != 0) return std::nullopt;
        std::smatch pos;
        if (!std::regex_search(client.out, pos,
                               std::regex("character 7001 [^\n]* pos=(-?[0-9.]+),(-?[0-9.]+),(-?[0-9.]+)")))
            return std::nullopt;
        return glm::vec3(std::stof(pos[1]), std::stof(pos[2]), std::stof(pos[3]));
    };
    // The walk takes a few seconds of the clients' own time.
    a->ReadUntil([](const std::string&, const std::string&) { return false; }, std::chrono::seconds(8));
    // B first: A's leaving would remove its character from B's world.
    const std::optional<glm::vec3> seenByB = at(*b);
    ASSERT_TRUE(seenByB) << b->out << b->err;
    const std::optional<glm::vec3> seenByA = at(*a);
    ASSERT_TRUE(seenByA) << a->out << a->err;
    EXPECT_GT(glm::distance(glm::vec2(seenByA->x, seenByA->z), glm::vec2(spawn.x, spawn.z)), 3.0f)
        << seenByA->x << "," << seenByA->z << "\n"
        << a->out << a->err;
    EXPECT_LT(glm::distance(glm::vec2(seenByB->x, seenByB->z), glm::vec2(seenByA->x, seenByA->z)), 0.1f)
        << seenByB->x << "," << seenByB->z << " against " << seenByA->x << "," << seenByA->z << "\n"
        << b->out << b->err;
}

}  // namespace
}  // namespace login_command_test

namespace login_command_test {
namespace {

// The role window's script: after entering, it opens the window on its attribute tab, then the
// titles screen from the panel's title button; the dump shows the demo role's record (the name and
// level of the account's first role), attributes and worn title as the realm told them.
TEST_F(LoginCommand, TheRoleScriptOpensTheRoleWindowOnTheDemoRole) {
    Script(test::ReadFile(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "demo" / "role" / "role.script"));
    std::string out, err;
    const int code = RunClient(
        {"--script", (dir / "player.script").string(), "--run-seconds", "40", "--dump-ui"}, out, err);
    ASSERT_EQ(code, 0) << out << err;
    EXPECT_NE(err.find("script line 15: done"), std::string::npos) << err;
    EXPECT_NE(err.find("script line 24: done"), std::string::npos) << err;
    EXPECT_NE(err.find("script line 25: done"), std::string::npos) << err;
    for (const char* shown :
         {"AppelTxt Text[\"武林新秀\"]", "NameText Text[\"逍遥子\"]", "LevelTxt Text[\"32\"]",
          "ExpNumTxt Text[\"12345/102400\"]", "BiliTxt Text[\"<color=#9E541D>臂力</color>\"]",
          "ValueTxt Text[\"<color=#9E541D>120</color>\"]", "FightingAttri1Txt Text[\"外功伤害\"]",
          "ValueTxt Text[\"860\"]", "CampNameTxt Text[\"仗剑\"]", "GuildNameTxt Text[\"天机阁\"]"})
        EXPECT_NE(out.find(shown), std::string::npos) << shown << "\n" << out;
    // The HUD arranged the scene on arrival; no boss is followed and the clock shows no time.
    for (const char* shown :
         {"hud: BossInfoBar hidden monster=0\n", "hud: MainCenterMediator arrivals=1 finished=1 scene=1001\n",
          "hud: GameEnvironmentView hidden time=--:--\n"})
        EXPECT_NE(out.find(shown), std::string::npos) << shown << "\n" << out;
}

}  // namespace
}  // namespace login_command_test
