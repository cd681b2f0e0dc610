// Server messages whose values would stop or break the client, with the executables: the realm
// sends each body as given (--send) once the HUD of the demo's role of slot 1 is ready, and the
// client carries on: a message it refuses is logged once, the realm still hears its heartbeats
// after the last body, and the run ends at its time.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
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

namespace malformed_messages_command_test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(100);
// The run's length: the login, the entry and the HUD, the bodies and a few heartbeats after them.
constexpr int kRunSeconds = 75;

class MalformedMessagesCommand : public testing::Test {
protected:
    void TearDown() override {
        client.reset();
        realm.reset();
        if (!dir.empty()) test::RemoveTree(dir);
    }

    // The realm with the bodies to send, a copy of the demo package pointed at it and the client
    // entering the world with the role of slot 1 (with `log`, --log: the log on standard error).
    void Run(const std::vector<std::string>& sends, bool log = true) {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(testing::TempDir()) /
              (std::string("malformed_command_") + info->name() + "_" + std::to_string(::getpid()));
        test::RemoveTree(dir);
        fs::create_directories(dir);
        std::vector<std::string> realmArgs{"--resources",    std::string(CLIENT_BINARY_DIR) + "/resources",
                                           "--ca-file",      (dir / "ca.pem").string(),
                                           "--sign-in-file", (dir / "sign-in.json").string(),
                                           "--notice-eject", "--notice",
                                           "开服=欢迎"};
        for (const std::string& send : sends) {
            realmArgs.push_back("--send");
            realmArgs.push_back(send);
        }
        realm = std::make_unique<test::Process>(test::kBin + "realm", realmArgs);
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
        std::ofstream(dir / "enter.script")
            << test::ReadFile(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "demo" / "login" / "enter.script")
            << "wait UIRoot/CanvasLayers/Game/SelectRoleView/Button_Enter 60\nsleep 0.5\n"
               "click UIRoot/CanvasLayers/Game/SelectRoleView/Button_Enter\n";
        // The client from the source folder, where its screen templates lie.
        std::string command =
            "cd '" + std::string(CLIENT_SOURCE_DIR) + "' && exec '" + test::kBin + "client'";
        std::vector<std::string> args{"--package",     (dir / "package").string(),
                                      "--data",        (dir / "data").string(),
                                      "--setting",     "serverList.ports=" + std::string(list[1]),
                                      "--setting",     "serverList.fallbackHost=127.0.0.1",
                                      "--setting",     "serverList.fallbackPort=" + std::string(list[2]),
                                      "--setting",     "http.caFile=" + (dir / "ca.pem").string(),
                                      "--sign-in",     (dir / "sign-in.json").string(),
                                      "--script",      (dir / "enter.script").string(),
                                      "--run-seconds", std::to_string(kRunSeconds)};
        if (log) args.push_back("--log");
        for (const std::string& arg : args) command += " '" + arg + "'";
        started = Clock::now();
        client = std::make_unique<test::Process>("/bin/sh", std::vector<std::string>{"-c", command});
        ASSERT_TRUE(client->Started());
    }

    // The client took the bodies and shows `seen`, its heartbeats reach the realm after them and
    // the run ends at its time, with the exit status of a run that went well.
    void ExpectTheClientCarriesOn(const std::string& seen) {
        ASSERT_TRUE(client->ReadUntil(
            [&](const std::string&, const std::string& err) { return test::Has(err, seen); }, kPatience))
            << client->err.substr(client->err.size() > 20000 ? client->err.size() - 20000 : 0) << realm->out;
        ASSERT_TRUE(realm->ReadUntil(
            [](const std::string& out, const std::string&) {
                return test::Has(out, "realm: a heartbeat after the sent messages");
            },
            kPatience))
            << realm->out;
        EXPECT_EQ(client->Wait(kPatience), 0)
            << client->err.substr(client->err.size() > 20000 ? client->err.size() - 20000 : 0);
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(kRunSeconds + 20));
    }

    fs::path dir;
    std::unique_ptr<test::Process> realm;
    std::unique_ptr<test::Process> client;
    Clock::time_point started;
};

TEST_F(MalformedMessagesCommand, ARoleLevelOfTheLargestIntegerLeavesTheFailureAdviceQuick) {
    // 19001: the demo role's record with level 0x7fffffff; then 20101, dungeon 9103 lost, six
    // times a second apart. Each loss opens the advice screen anew, whose recommendations come
    // from the unlock table's levels at and below the role's: all six show within moments of the
    // last loss, not after a walk down from the largest integer.
    std::vector<std::string> sends{
        "19001:81841e00000000004d0900e9808de981a5e5aea201010103ffffffff07a1c21ed0283930000000000000899506"
        "ac020ad00f0000090900e5a4a9e69cbae998810068e5cf8b010000"};
    for (int second = 1; second <= 6; ++second)
        sends.push_back("20101:8f4700000000@" + std::to_string(second));
    Run(sends, false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(
        realm->ReadUntil([](const std::string& out,
                            const std::string&) { return test::Occurrences(out, "realm: sent 20101 ") == 6; },
                         kPatience))
        << realm->out;
    const Clock::time_point lastLoss = Clock::now();
    const std::string advice = "client: failure: the advice screen recommends ";
    ASSERT_TRUE(client->ReadUntil(
        [&](const std::string&, const std::string& err) { return test::Occurrences(err, advice) == 6; },
        kPatience))
        << client->err;
    EXPECT_LT(Clock::now() - lastLoss, std::chrono::seconds(20));
    ExpectTheClientCarriesOn(advice);
}

TEST_F(MalformedMessagesCommand, ATeamBestGateOfTheLargestIntegerIsRefusedOnce) {
    // 19594: one member, role 2000001, today's and the month's best gate 0x7fffffff.
    Run({"19594:0181841e0000000000ffffffff07ffffffff07"});
    if (HasFatalFailure()) return;
    ExpectTheClientCarriesOn("协议id：19594 解析异常");
    if (HasFatalFailure()) return;
    EXPECT_EQ(test::Occurrences(client->err, "协议id：19594 解析异常"), 1);
    EXPECT_TRUE(test::Has(client->err, "a member's best gate of today 2147483647 is outside")) << client->err;
}

TEST_F(MalformedMessagesCommand, AGoldCopyFloorOfTheLargestIntegerIsRefusedOnce) {
    // 20108: the team stands on floor 0 (the screen opens); 20109: floor 0x7fffffff finished.
    Run({"20108:00", "20109:ffffffff07@1"});
    if (HasFatalFailure()) return;
    ExpectTheClientCarriesOn("协议id：20109 解析异常");
    if (HasFatalFailure()) return;
    EXPECT_EQ(test::Occurrences(client->err, "协议id：20109 解析异常"), 1);
    EXPECT_TRUE(test::Has(client->err, "a gold copy floor 2147483647 is outside 0..99999")) << client->err;
}

}  // namespace
}  // namespace malformed_messages_command_test
