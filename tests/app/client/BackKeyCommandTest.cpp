// The device's back key in the running client, on the login road: without a store channel it asks
// whether to quit (cancel keeps the game, a second press asks again), over the loading screen
// during start-up and over the login screens after it; with one (the "quarnel" build, reading its
// bundles from the package alone and finding no server list) the channel's exit takes it and no
// question is asked.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "realm/Process.h"
#include "realm/RealmAddresses.h"
#include "support/Executables.h"
#include "support/FileText.h"
#include "support/TestFolder.h"
#include "support/TextSearch.h"

namespace back_key_command_test {
namespace {

namespace fs = std::filesystem;
constexpr auto kPatience = std::chrono::seconds(120);
const std::string kQuestion = "MessageBoxView-OK_CANCLE_SPECIAL_0/BG/";

class BackKeyCommand : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(testing::TempDir()) /
              (std::string("back_key_command_") + info->name() + "_" + std::to_string(::getpid()));
        test::RemoveTree(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        realm.reset();
        test::RemoveTree(dir);
    }

    // The realm serving the demo resources and its server list; the package copy is pointed at
    // its resource host.
    void StartRealm() {
        realm = std::make_unique<test::Process>(
            test::kBin + "realm",
            std::vector<std::string>{"--resources", std::string(CLIENT_BINARY_DIR) + "/resources"});
        ASSERT_TRUE(realm->Started());
        ASSERT_TRUE(realm->ReadUntil(
            [](const std::string& out, const std::string&) {
                return out.find("game server listening") != std::string::npos &&
                       out.find("server list on") != std::string::npos;
            },
            kPatience))
            << realm->out << realm->err;
        const std::optional<test::RealmAddresses> addresses = test::RealmAddresses::Read(realm->out);
        ASSERT_TRUE(addresses) << realm->out;
        resourceHost = addresses->resourceHost;
        listPort = addresses->listPort;
        fallbackPort = addresses->fallbackPort;
    }

    // Runs the client on a copy of the package with the script until its last step is done, then
    // interrupts it; its exit code. Without a realm the bundles come from the package alone and
    // the list ports answer nothing, so the login road stops at its failure dialog.
    int Run(const std::string& package, const std::string& script, int lastLine) {
        fs::copy(fs::path(CLIENT_BINARY_DIR) / package, dir / "package", fs::copy_options::recursive);
        std::ofstream(dir / "player.script") << script;
        std::vector<std::string> args{"--package", (dir / "package").string(), "--data",
                                      (dir / "data").string()};
        if (realm) {
            // Field 5 of the version file is the resource host.
            const std::string version = test::ReadFile(dir / "package" / "version.txt");
            std::vector<std::string> fields;
            std::stringstream line(version.substr(0, version.find('\n')));
            for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
            EXPECT_GE(fields.size(), 8u);
            fields.resize(std::max<std::size_t>(fields.size(), 5));
            fields[4] = resourceHost;
            std::string joined;
            for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
            std::ofstream(dir / "package" / "version.txt", std::ios::trunc) << joined << "\n";
            args.insert(args.end(), {"--setting", "serverList.ports=" + listPort, "--setting",
                                     "serverList.fallbackHost=127.0.0.1", "--setting",
                                     "serverList.fallbackPort=" + fallbackPort});
        } else {
            args.insert(args.end(), {"--setting", "assets.loadMode=streamingAssets", "--setting",
                                     "serverList.ports=1", "--setting", "serverList.fallbackHost=127.0.0.1",
                                     "--setting", "serverList.fallbackPort=1"});
        }
        args.insert(args.end(), {"--script", (dir / "player.script").string(), "--dump-ui"});
        std::string command =
            "cd '" + std::string(CLIENT_SOURCE_DIR) + "' && exec '" + test::kBin + "client'";
        for (const std::string& arg : args) command += " '" + arg + "'";
        test::Process client("/bin/sh", {"-c", command});
        const std::string done = "script line " + std::to_string(lastLine) + ": done";
        EXPECT_TRUE(client.ReadUntil(
            [&](const std::string&, const std::string& said) { return said.find(done) != std::string::npos; },
            kPatience))
            << client.err;
        client.Signal(SIGTERM);
        const int code = client.Wait(kPatience);
        out = client.out;
        err = client.err;
        return code;
    }

    fs::path dir;
    std::unique_ptr<test::Process> realm;
    std::string resourceHost, listPort, fallbackPort;
    std::string out, err;
};

TEST_F(BackKeyCommand, AsksWhetherToQuitOverTheLoadingScreenAndOverTheLoginScreensAgainAfterACancel) {
    StartRealm();
    const std::string overLoading = "UIRoot/CanvasLayers/Loading/" + kQuestion;
    const std::string overLogin = "UIRoot/CanvasLayers/Overlay/" + kQuestion;
    // The loading screen closes 1.5 s after the login screens open.
    const int code = Run("package",
                         "wait UIRoot/CanvasLayers/Loading/LoadingSceneView 60\n"
                         "back\n"
                         "expect " +
                             overLoading +
                             "Msg 是否确认退出游戏？\n"
                             "click " +
                             overLoading +
                             "BtnCancle\n"
                             "wait UIRoot/CanvasLayers/Game/EnterGameView/BtnEnterGame 60\n"
                             "sleep 2\n"
                             "back\n"
                             "expect " +
                             overLogin +
                             "Msg 是否确认退出游戏？\n"
                             "sleep 0.5\n",
                         9);
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(test::Occurrences(err, "client: message box: : 是否确认退出游戏？ [确定] [取消]\n"), 2) << err;
    EXPECT_NE(err.find("client: script line 9: done"), std::string::npos) << err;
    EXPECT_EQ(err.find("store channel"), std::string::npos) << err;
    // The cancel closed the first question; the second is open over the enter-game screen, with
    // its count-down off.
    EXPECT_EQ(test::Occurrences(out, "MessageBoxView-OK_CANCLE_SPECIAL_0"), 1) << out;
    EXPECT_NE(out.find("EnterGameView"), std::string::npos) << out;
    EXPECT_NE(out.find("Text[\"取消\"]"), std::string::npos) << out;
}

TEST_F(BackKeyCommand, AStoreChannelBuildHandsItToTheChannelsExit) {
    const int code = Run("package-quarnel",
                         "wait UIRoot/CanvasLayers/Loading/MessageBoxView-OK 60\n"
                         "back\n"
                         "sleep 0.5\n",
                         3);
    EXPECT_EQ(code, 0) << err;
    EXPECT_NE(err.find("script line 2: done"), std::string::npos) << err;
    EXPECT_EQ(test::Occurrences(err, "client: login: the back key goes to the store channel's exit\n"), 1)
        << err;
    EXPECT_EQ(err.find("是否确认退出游戏"), std::string::npos) << err;
    EXPECT_EQ(out.find("OK_CANCLE_SPECIAL_0"), std::string::npos) << out;
}

}  // namespace
}  // namespace back_key_command_test
