#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "realm/Process.h"
#include "support/Executables.h"
#include "support/FileText.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
constexpr auto kPatience = std::chrono::seconds(120);

// The executables with the "quarnel" build (build/package-quarnel/): the realm writes the bridge
// script whose login answer carries its proof, the client reads it as the scripted Android side,
// and the player only presses enter.
TEST(QuarnelPackageCommand, TheBridgesLoginAuthenticatesAtTheRealmAndListsTheAccount) {
    // Its own folder: other runs of the suite may share the temporary folder.
    const fs::path dir =
        fs::path(testing::TempDir()) / ("quarnel_package_command_" + std::to_string(::getpid()));
    test::RemoveTree(dir);
    fs::create_directories(dir);
    const fs::path bridge = dir / "bridge.txt";
    test::Process realm(test::kBin + "realm",
                        {"--resources", std::string(CLIENT_BINARY_DIR) + "/resources", "--ca-file",
                         (dir / "ca.pem").string(), "--bridge-script", bridge.string()});
    ASSERT_TRUE(realm.Started());
    ASSERT_TRUE(realm.ReadUntil(
        [&](const std::string& out, const std::string&) {
            return out.find("game server listening") != std::string::npos;
        },
        kPatience))
        << realm.out << realm.err;
    const std::string realmOut = realm.out;
    std::smatch resources, list;
    ASSERT_TRUE(std::regex_search(realmOut, resources, std::regex("resources on 127\\.0\\.0\\.1:([0-9]+)")));
    ASSERT_TRUE(std::regex_search(
        realmOut, list,
        std::regex("server list on 127\\.0\\.0\\.1:([0-9]+) fallback 127\\.0\\.0\\.1:([0-9]+)")));
    const std::string script = test::ReadFile(bridge);
    std::smatch proof;
    ASSERT_TRUE(std::regex_search(script, proof, std::regex("onLoginSuccess\t1\\|demo\\|([0-9a-f]{32})\\|")))
        << script;

    // The build's package, pointed at the realm's resource host (field 5 of the version file).
    fs::copy(fs::path(CLIENT_BINARY_DIR) / "package-quarnel", dir / "package", fs::copy_options::recursive);
    std::string version = test::ReadFile(dir / "package" / "version.txt");
    std::vector<std::string> fields;
    std::stringstream line(version.substr(0, version.find('\n')));
    for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
    ASSERT_GE(fields.size(), 8u);
    EXPECT_EQ(fields[3], "quarnel");
    fields[4] = "127.0.0.1:" + std::string(resources[1]);
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
    std::ofstream(dir / "package" / "version.txt", std::ios::trunc) << joined << "\n";
    std::ofstream(dir / "player.script") << "wait UIRoot/CanvasLayers/Game/EnterGameView/BtnEnterGame 60\n"
                                            "sleep 0.5\n"
                                            "click UIRoot/CanvasLayers/Game/EnterGameView/BtnEnterGame\n";

    std::string command = "cd '" + std::string(CLIENT_SOURCE_DIR) + "' && exec '" + test::kBin + "client'";
    const std::vector<std::string> args{"--package",     (dir / "package").string(),
                                        "--data",        (dir / "data").string(),
                                        "--setting",     "serverList.ports=" + std::string(list[1]),
                                        "--setting",     "serverList.fallbackHost=127.0.0.1",
                                        "--setting",     "serverList.fallbackPort=" + std::string(list[2]),
                                        "--setting",     "http.caFile=" + (dir / "ca.pem").string(),
                                        "--bridge",      bridge.string(),
                                        "--script",      (dir / "player.script").string(),
                                        "--run-seconds", "25",
                                        "--dump-ui",     "--log"};
    for (const std::string& arg : args) command += " '" + arg + "'";
    test::Process client("/bin/sh", {"-c", command});
    ASSERT_EQ(client.Wait(kPatience), 0) << client.out << client.err;
    EXPECT_NE(client.err.find("script line 3: done"), std::string::npos) << client.err;
    EXPECT_NE(client.out.find("account: user "), std::string::npos) << client.out;
    EXPECT_EQ(client.out.find("EnterGameView"), std::string::npos) << "the login screens closed\n"
                                                                   << client.out;
    ASSERT_TRUE(realm.ReadUntil(
        [](const std::string&, const std::string& err) {
            return err.find("POST /ServerAuth/verify -> 200") != std::string::npos;
        },
        kPatience))
        << realm.err;
    for (const std::string& text : {client.out, client.err, realm.out, realm.err})
        EXPECT_EQ(text.find(std::string(proof[1])), std::string::npos) << "the proof is never printed";
    test::RemoveTree(dir);
}

}  // namespace
