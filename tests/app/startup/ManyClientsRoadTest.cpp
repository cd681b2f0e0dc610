// Several clients on one realm, as those who run many headless clients against one server do: the
// realm executable with accounts for four players, four client executables from the demo package,
// each signing in to its own account and entering the world with its one role. Each enters as its
// own hero, and each sees the other three in the scene. And one client whose realm is killed under
// it: its standard error tells each state once, when it changes, and its run ends saying the
// server was lost, with the status that says so.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "realm/Process.h"
#include "support/Executables.h"
#include "support/FileText.h"
#include "support/Lines.h"
#include "support/TextSearch.h"

namespace many_clients_road_test {
namespace {

namespace fs = std::filesystem;
constexpr auto kPatience = std::chrono::seconds(240);

// The script each client follows: the notice closed, the game entered with the role of slot 1,
// the HUD waited for; the run goes on until it is interrupted.
constexpr const char* kEnterScript =
    "wait UIRoot/CanvasLayers/Loading/notice/btn_Ensure 120\n"
    "click UIRoot/CanvasLayers/Loading/notice/btn_Ensure\n"
    "wait UIRoot/CanvasLayers/Game/EnterGameView/BtnEnterGame 120\n"
    "sleep 0.5\n"
    "click UIRoot/CanvasLayers/Game/EnterGameView/BtnEnterGame\n"
    "wait UIRoot/CanvasLayers/Game/SelectRoleView/Button_Enter 120\n"
    "sleep 0.5\n"
    "click UIRoot/CanvasLayers/Game/SelectRoleView/Button_Enter\n"
    "wait UIRoot/CanvasLayers/Game/MainUIPrefab/JoyStick 120\n";

class ManyClientsRoad : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) /
              (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "enter.script") << kEnterScript;
    }
    void TearDown() override {
        clients.clear();
        realm.reset();
        fs::remove_all(dir);
    }

    // The realm with the demo's options and these; its ports read from what it prints.
    void StartRealm(const std::vector<std::string>& more) {
        std::vector<std::string> args{"--resources",
                                      std::string(CLIENT_BINARY_DIR) + "/resources",
                                      "--ca-file",
                                      (dir / "ca.pem").string(),
                                      "--sign-in-file",
                                      (dir / "demo.json").string(),
                                      "--notice-eject",
                                      "--notice",
                                      "欢迎=欢迎来到江湖，祝您游戏愉快！"};
        args.insert(args.end(), more.begin(), more.end());
        realm = std::make_unique<test::Process>(test::kBin + "realm", args);
        ASSERT_TRUE(realm->Started());
        ASSERT_TRUE(
            realm->ReadUntil([](const std::string& out,
                                const std::string&) { return test::Has(out, "game server listening"); },
                             kPatience))
            << realm->out << realm->err;
        std::smatch resources;
        const std::string out = realm->out;
        ASSERT_TRUE(std::regex_search(out, resources, std::regex("resources on 127\\.0\\.0\\.1:([0-9]+)")));
        std::smatch list;
        ASSERT_TRUE(std::regex_search(
            out, list,
            std::regex("server list on 127\\.0\\.0\\.1:([0-9]+) fallback 127\\.0\\.0\\.1:([0-9]+)")));
        // The match points into `out`; the ports outlive it.
        listPort = list[1];
        fallbackPort = list[2];
        fs::copy(fs::path(CLIENT_BINARY_DIR) / "package", dir / "package", fs::copy_options::recursive);
        // Field 5 of the version file is the resource host.
        const std::string version = test::ReadFile(dir / "package" / "version.txt");
        std::vector<std::string> fields;
        std::stringstream line(version.substr(0, version.find('\n')));
        for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
        ASSERT_GE(fields.size(), 8u);
        fields[4] = "127.0.0.1:" + std::string(resources[1]);
        std::string joined;
        for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
        std::ofstream(dir / "package" / "version.txt", std::ios::trunc) << joined << "\n";
    }

    // A client from the package with a data folder of its own, signed in from the file, following
    // the entry script, from the source folder (where the screen templates are).
    void StartClient(const std::string& name, const fs::path& signIn, const std::vector<std::string>& more) {
        std::string command =
            "cd '" + std::string(CLIENT_SOURCE_DIR) + "' && exec '" + test::kBin + "client'";
        std::vector<std::string> args{"--package",     (dir / "package").string(),
                                      "--data",        (dir / ("data-" + name)).string(),
                                      "--setting",     "serverList.ports=" + listPort,
                                      "--setting",     "serverList.fallbackHost=127.0.0.1",
                                      "--setting",     "serverList.fallbackPort=" + fallbackPort,
                                      "--setting",     "http.caFile=" + (dir / "ca.pem").string(),
                                      "--sign-in",     signIn.string(),
                                      "--script",      (dir / "enter.script").string(),
                                      "--run-seconds", "400"};
        args.insert(args.end(), more.begin(), more.end());
        for (const std::string& arg : args) command += " '" + arg + "'";
        clients[name] = std::make_unique<test::Process>("/bin/sh", std::vector<std::string>{"-c", command});
        ASSERT_TRUE(clients[name]->Started());
    }

    // Reads every process a little at a time (so that no pipe fills) until the condition holds.
    bool ReadAllUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            const auto never = [](const std::string&, const std::string&) { return false; };
            for (auto& [name, client] : clients) {
                client->ReadUntil(never, std::chrono::seconds(1));
                // A client whose script failed ends the wait.
                for (const std::string& line : test::Lines(client->err))
                    if (line.rfind("client: script line ", 0) == 0 && !line.ends_with(": done"))
                        return condition();
            }
            realm->ReadUntil(never, std::chrono::seconds(1));
        }
        return true;
    }

    // Every client's standard error, for a failure's message.
    std::string Errors() const {
        std::string all;
        for (const auto& [name, client] : clients) all += "--- " + name + "\n" + client->err;
        return all;
    }

    fs::path dir;
    std::string listPort;
    std::string fallbackPort;
    std::unique_ptr<test::Process> realm;
    std::map<std::string, std::unique_ptr<test::Process>> clients;
};

TEST_F(ManyClientsRoad, FourClientsEachEnterAsTheirOwnHeroAndSeeTheOthers) {
    StartRealm({"--players", "4", (dir / "players").string()});
    ASSERT_TRUE(test::Has(realm->out, "sign-in credentials of player1 to player4 in")) << realm->out;
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "player" + std::to_string(n);
        StartClient(name, dir / "players" / (name + ".json"), {"--dump-world"});
    }
    // The fourth hero to arrive finds the other three in the scene; the first three are told of
    // each later one as it arrives.
    ASSERT_TRUE(ReadAllUntil([&] { return test::Has(realm->out, "with 3 other heroes"); })) << Errors();
    ASSERT_TRUE(ReadAllUntil([&] {
        for (const auto& [name, client] : clients)
            if (!test::Has(client->err, "hud: the main HUD is ready")) return false;
        return true;
    }));
    // The last arrival's spawn reaches the others.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    for (auto& [name, client] : clients) client->Signal(SIGINT);
    for (auto& [name, client] : clients) {
        const int status = client->Wait(kPatience);
        const std::string n = name.substr(6);
        EXPECT_EQ(status, 0) << name << "\n" << client->err;
        EXPECT_TRUE(test::Has(client->err, "world: the hero 行者" + n + " enters scene")) << name << "\n"
                                                                                          << client->err;
        EXPECT_FALSE(test::Has(client->err, "DemoHero")) << name;
        EXPECT_FALSE(test::Has(client->err, "账号在其他地方登陆")) << name;
        for (int other = 1; other <= 4; ++other)
            EXPECT_TRUE(test::Has(client->out, "name=行者" + std::to_string(other) + " "))
                << name << " does not see 行者" << other << "\n"
                << client->out;
    }
}

TEST_F(ManyClientsRoad, AKilledRealmIsToldOnceAndTheRunEndsSayingTheServerWasLost) {
    StartRealm({});
    StartClient("demo", dir / "demo.json", {});
    test::Process& client = *clients["demo"];
    ASSERT_TRUE(ReadAllUntil([&] { return test::Has(client.err, "hud: the main HUD is ready"); }))
        << client.err;
    const std::size_t before = client.err.size();
    realm.reset();  // killed
    // Five attempts on its own, then the dialog that asks; a few more checks after it.
    ASSERT_TRUE(client.ReadUntil(
        [](const std::string&, const std::string& err) { return test::Has(err, "点击确定重新连接！"); },
        kPatience))
        << client.err;
    client.ReadUntil([](const std::string&, const std::string&) { return false; }, std::chrono::seconds(6));
    client.Signal(SIGINT);
    const int status = client.Wait(kPatience);
    EXPECT_EQ(status, 3) << client.err;
    const std::vector<std::string> after = test::Lines(client.err.substr(before));
    std::map<std::string, int> seen;
    for (const std::string& line : after) ++seen[line];
    for (const auto& [line, count] : seen) EXPECT_EQ(count, 1) << "said " << count << " times: " << line;
    EXPECT_EQ(std::count_if(after.begin(), after.end(),
                            [](const std::string& line) { return test::Has(line, "点击确定重新连接！"); }),
              1);
    EXPECT_EQ(after.back(),
              "client: the game server was lost: its connection closed and was not back when the run ended");
}

}  // namespace
}  // namespace many_clients_road_test
