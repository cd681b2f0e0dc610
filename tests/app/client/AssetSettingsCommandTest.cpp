// The asset settings of a run: with the streaming-assets load mode the client reads every bundle
// from its package and fetches nothing, so start-up reaches the login road although the package's
// resource host does not answer; bad values are usage errors; the host and scheme make the bundle
// addresses.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClientSettings.h"
#include "assets/AssetBundleManagerSettings.h"
#include "realm/Process.h"
#include "support/Executables.h"
#include "support/FileText.h"
#include "support/TestFolder.h"

namespace asset_settings_command_test {
namespace {

namespace fs = std::filesystem;
// This bounds each single wait on the client, not the whole test. A run given a line to look for
// can use it twice, once for the line and once more for the exit.
constexpr auto kPatience = std::chrono::seconds(120);

class AssetSettingsCommand : public testing::Test {
protected:
    // A fatal assertion in here keeps the test body from running, while TearDown still clears the
    // folder.
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id make the folder unique, so tests running side by side
        // in separate processes do not touch each other's packages.
        dir = fs::path(testing::TempDir()) /
              (std::string("asset_settings_command_") + info->name() + "_" + std::to_string(::getpid()));
        test::RemoveTree(dir);
        fs::create_directories(dir);
        // The demo package, its resource host (field 5 of the version file) one nobody answers on.
        fs::copy(fs::path(CLIENT_BINARY_DIR) / "package", dir / "package", fs::copy_options::recursive);
        const std::string version = test::ReadFile(dir / "package" / "version.txt");
        std::vector<std::string> fields;
        std::stringstream line(version.substr(0, version.find('\n')));
        for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
        ASSERT_GE(fields.size(), 8u);
        fields[4] = "127.0.0.1:1";
        std::string joined;
        for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a client can open it.
        std::ofstream(dir / "package" / "version.txt", std::ios::trunc) << joined << "\n";
    }
    void TearDown() override {
        // The asset settings are static state of this process and would otherwise carry over into
        // later tests. The clients that Run starts are separate processes with their own copy.
        AssetBundleManagerSettings::ResetForTests();
        test::RemoveTree(dir);
    }
    // Runs the client to its end, or, given a line, until it says it and then interrupts it; its
    // exit code.
    int Run(const std::vector<std::string>& extra, const std::string& until = {}) {
        // With exec the client replaces the shell, so the process that is signalled and waited for
        // is the client itself and the exit code is its own.
        std::string command =
            "cd '" + std::string(CLIENT_SOURCE_DIR) + "' && exec '" + test::kBin + "client'";
        // The server list settings point at port 1 of the local machine, so these runs do not
        // depend on a running realm.
        std::vector<std::string> args{
            "--package", (dir / "package").string(), "--data",    (dir / "data").string(),
            "--setting", "serverList.ports=1",       "--setting", "serverList.fallbackHost=127.0.0.1",
            "--setting", "serverList.fallbackPort=1"};
        args.insert(args.end(), extra.begin(), extra.end());
        // Single quotes keep spaces and other shell characters in an argument literal, so an
        // argument must not contain a single quote itself.
        for (const std::string& arg : args) command += " '" + arg + "'";
        test::Process client("/bin/sh", {"-c", command});
        // Without a line to wait for, no signal is sent and the client has to end by itself. This
        // is what the usage error and server mode runs rely on.
        if (!until.empty()) {
            EXPECT_TRUE(client.ReadUntil(
                [&](const std::string&, const std::string& said) {
                    return said.find(until) != std::string::npos;
                },
                kPatience))
                << client.err;
            client.Signal(SIGTERM);
        }
        const int code = client.Wait(kPatience);
        // Each run replaces the text of the one before. Checks on err therefore belong to the
        // latest Run, and a failure message streamed after a Run call shows that run's output.
        err = client.err;
        return code;
    }

    fs::path dir;
    std::string err;
};

TEST_F(AssetSettingsCommand, TheStreamingAssetsModeStartsFromThePackageAlone) {
    // The script has one step, which waits up to 60 seconds for the dialog. Its "done" line thus
    // proves that start-up got as far as showing it.
    std::ofstream(dir / "player.script") << "wait UIRoot/CanvasLayers/Loading/MessageBoxView-OK 60\n";
    EXPECT_EQ(
        Run({"--setting", "assets.loadMode=streamingAssets", "--script", (dir / "player.script").string()},
            "script line 1: done"),
        0)
        << err;
    EXPECT_NE(err.find("client: patch: nothing to fetch, the package is up to date\n"), std::string::npos)
        << err;
    EXPECT_NE(err.find("client: 海内存知己，天涯若比邻 100%\n"), std::string::npos) << err;
    EXPECT_NE(err.find("client: login: REQUEST_SERVERLIST\n"), std::string::npos) << err;
    EXPECT_NE(err.find("script line 1: done"), std::string::npos) << err;
    // Success alone would not show that the host was left alone, so the absence of its messages
    // and of the patching stop is checked too.
    EXPECT_EQ(err.find("resource host"), std::string::npos) << "nothing was fetched\n" << err;
    EXPECT_EQ(err.find("stopped while patching"), std::string::npos) << err;

    // The same package in the server load mode asks the host, and start-up stops there.
    EXPECT_EQ(Run({"--setting", "assets.loadMode=server"}), 1) << err;
    // By now err holds the second run's output. That run uses the same package and data folder, so
    // the load mode is the only setting that differs.
    EXPECT_NE(err.find("client: start-up stopped while patching, so the run ends\n"), std::string::npos)
        << err;
}

TEST_F(AssetSettingsCommand, BadValuesAreUsageErrors) {
    // Each refused value is paired with a part of its message. An empty value is quoted as '', a
    // host must not bring its own scheme, port 0 is refused, and an unknown name is reported as
    // such rather than as a bad value.
    const std::pair<std::string, std::string> cases[] = {
        {"assets.loadMode=simulation",
         "the setting assets.loadMode needs streamingAssets or server, not 'simulation'"},
        {"assets.loadMode=", "the setting assets.loadMode needs streamingAssets or server, not ''"},
        {"assets.scheme=ftp", "the setting assets.scheme needs http or https, not 'ftp'"},
        {"assets.host=http://res.example",
         "the setting assets.host needs a host name or address, with or without a port"},
        {"assets.host=res.example:0",
         "the setting assets.host needs a host name or address, with or without a port"},
        {"assets.colour=red", "unknown setting 'assets.colour'"},
    };
    for (const auto& [setting, message] : cases) {
        SCOPED_TRACE(setting);
        EXPECT_EQ(Run({"--setting", setting}), 2) << err;
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
}

// This test calls the settings code directly, without the fixture, so it resets the static
// settings itself before it starts and when it is done.
TEST(AssetSettingsTest, TheHostAndSchemeMakeTheBundleAddresses) {
    AssetBundleManagerSettings::ResetForTests();
    const std::vector<ClientSetting> settings{{"assets.scheme", "https"},
                                              {"assets.host", "res.example:8443"},
                                              {"assets.loadMode", "streamingAssets"}};
    // Every setting is checked before any is applied, in the order a caller with user input would
    // need.
    for (const ClientSetting& setting : settings) {
        std::string error;
        ASSERT_TRUE(CheckClientSetting(setting, error)) << error;
    }
    ApplyClientSettings(settings);
    EXPECT_EQ(AssetBundleManagerSettings::LoadMode(), AssetBundleLoadMode::StreamingAssets);
    EXPECT_EQ(AssetBundleManagerSettings::GetPlatformAssetBundleUrlByName("a.bundle", "ui"),
              "https://res.example:8443/ui/a.bundle");
    // Only the scheme and the load mode are applied here. The host from the first call stays in
    // force, which the next address shows: res.example:8443 is still there, now behind http.
    ApplyClientSettings({{"assets.scheme", "http"}, {"assets.loadMode", "server"}});
    EXPECT_EQ(AssetBundleManagerSettings::LoadMode(), AssetBundleLoadMode::Server);
    EXPECT_EQ(AssetBundleManagerSettings::GetPlatformVersionFileUrl(), "http://res.example:8443/index.txt");
    AssetBundleManagerSettings::ResetForTests();
}

}  // namespace
}  // namespace asset_settings_command_test
