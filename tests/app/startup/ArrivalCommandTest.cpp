// The demo's arrival, with the executables: the realm started with --arrival and the client run
// from a copy of the demo package pointed at it, on the demo account with the role of slot 1. Once
// the hero is in and the HUD is ready, standard error tells the level-up effect on the hero, the
// title its head bar shows and the map's notices in the HUD's scene notice box; the role dump at
// the end shows the level reached.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "realm/Process.h"
#include "support/Executables.h"
#include "support/FileText.h"
#include "support/TestFolder.h"
#include "support/TextSearch.h"

namespace arrival_command_test {
namespace {

namespace fs = std::filesystem;
constexpr auto kPatience = std::chrono::seconds(120);

class ArrivalCommand : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(testing::TempDir()) /
              (std::string("arrival_command_") + info->name() + "_" + std::to_string(::getpid()));
        test::RemoveTree(dir);
        fs::create_directories(dir);
        realm = std::make_unique<test::Process>(
            test::kBin + "realm",
            std::vector<std::string>{"--resources", std::string(CLIENT_BINARY_DIR) + "/resources",
                                     "--ca-file", (dir / "ca.pem").string(), "--sign-in-file",
                                     (dir / "sign-in.json").string(), "--notice-eject", "--notice",
                                     "开服=欢迎", "--arrival"});
        ASSERT_TRUE(realm->Started());
        ASSERT_TRUE(
            realm->ReadUntil([](const std::string& out,
                                const std::string&) { return test::Has(out, "game server listening"); },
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
    // The client from the source folder (where its screen templates lie) on the demo account.
    std::unique_ptr<test::Process> StartClient(const std::vector<std::string>& extra) {
        std::string command =
            "cd '" + std::string(CLIENT_SOURCE_DIR) + "' && exec '" + test::kBin + "client'";
        std::vector<std::string> args{"--package", (dir / "package").string(),
                                      "--data",    (dir / "data").string(),
                                      "--setting", "serverList.ports=" + listPort,
                                      "--setting", "serverList.fallbackHost=127.0.0.1",
                                      "--setting", "serverList.fallbackPort=" + fallbackPort,
                                      "--setting", "http.caFile=" + (dir / "ca.pem").string(),
                                      "--sign-in", (dir / "sign-in.json").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        for (const std::string& arg : args) command += " '" + arg + "'";
        return std::make_unique<test::Process>("/bin/sh", std::vector<std::string>{"-c", command});
    }

    fs::path dir;
    std::unique_ptr<test::Process> realm;
    std::string listPort, fallbackPort;
};

TEST_F(ArrivalCommand, TheArrivingHeroLevelsUpWearsItsTitleAndTheHudListsTheMapsNotices) {
    // Enters with the role of slot 1 and stays in the world.
    std::ofstream(dir / "enter.script")
        << test::ReadFile(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "demo" / "login" / "enter.script")
        << "wait UIRoot/CanvasLayers/Game/SelectRoleView/Button_Enter 60\nsleep 0.5\n"
           "click UIRoot/CanvasLayers/Game/SelectRoleView/Button_Enter\n"
           "wait UIRoot/CanvasLayers/Game/MainUIPrefab/JoyStick 60\n";
    std::unique_ptr<test::Process> client =
        StartClient({"--script", (dir / "enter.script").string(), "--run-seconds", "240", "--dump-role"});
    ASSERT_TRUE(client->Started());
    const std::vector<std::string> seen = {
        "client: world: the level-up effect 150128 plays on the hero\n",
        "client: world: the hero's head bar shows the title 武林新秀\n",
        "client: hud: the scene notice box shows 本地图精英怪：3只|本地图宝箱：1个\n"};
    ASSERT_TRUE(client->ReadUntil(
        [&](const std::string&, const std::string& err) {
            for (const std::string& line : seen)
                if (!test::Has(err, line)) return false;
            return true;
        },
        kPatience))
        << client->err;
    client->Signal(SIGTERM);
    ASSERT_EQ(client->Wait(kPatience), 0) << client->err;
    // The role model took the realm's level-up of the role of slot 1 (level 32).
    EXPECT_TRUE(test::Has(client->out, " level=33 ")) << client->out;
}

}  // namespace
}  // namespace arrival_command_test
