// The friends scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script with its options. Standard error tells what the player sees in the order the
// player does it: the lists, an application accepted, a group made, the mailbox, its attachments
// taken and a gift given; the run ends on its own with status 0.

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

namespace {

namespace fs = std::filesystem;
constexpr auto kPatience = std::chrono::seconds(240);
const std::string kBin = std::string(CLIENT_BINARY_DIR) + "/bin/";
const fs::path kScenario = fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "demo" / "friends";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The options of a scenario's file, as the demo runner reads them: words, "#" starting a comment.
std::vector<std::string> OptionsOf(const fs::path& file) {
    std::vector<std::string> words;
    std::istringstream lines(ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line.substr(0, line.find('#')));
        for (std::string word; in >> word;) words.push_back(word);
    }
    return words;
}

class FriendsDemoCommand : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("friends_demo_command_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<std::string> args{"--resources",
                                      std::string(CLIENT_BINARY_DIR) + "/resources",
                                      "--ca-file",
                                      (dir / "ca.pem").string(),
                                      "--sign-in-file",
                                      (dir / "sign-in.json").string(),
                                      "--notice-eject",
                                      "--notice",
                                      "欢迎=欢迎来到江湖，祝您游戏愉快！"};
        for (const std::string& option : OptionsOf(kScenario / "realm.options")) args.push_back(option);
        realm = std::make_unique<test::Process>(kBin + "realm", args);
        ASSERT_TRUE(realm->Started());
        ASSERT_TRUE(realm->ReadUntil(
            [](const std::string& out, const std::string&) { return Has(out, "game server listening"); },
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
        std::string version = ReadFile(dir / "package" / "version.txt");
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
        fs::remove_all(dir);
    }

    fs::path dir;
    std::unique_ptr<test::Process> realm;
    std::string listPort, fallbackPort;
};

TEST_F(FriendsDemoCommand, TheScenarioShowsItsLinesInOrderAndEndsWell) {
    std::string command = "cd '" + std::string(CLIENT_SOURCE_DIR) + "' && exec '" + kBin + "client'";
    std::vector<std::string> args{"--package", (dir / "package").string(),
                                  "--data",    (dir / "data").string(),
                                  "--setting", "serverList.ports=" + listPort,
                                  "--setting", "serverList.fallbackHost=127.0.0.1",
                                  "--setting", "serverList.fallbackPort=" + fallbackPort,
                                  "--setting", "http.caFile=" + (dir / "ca.pem").string(),
                                  "--sign-in", (dir / "sign-in.json").string(),
                                  "--script",  (kScenario / "friends.script").string()};
    for (const std::string& option : OptionsOf(kScenario / "client.options")) args.push_back(option);
    for (const std::string& arg : args) command += " '" + arg + "'";
    test::Process client("/bin/sh", std::vector<std::string>{"-c", command});
    ASSERT_TRUE(client.Started());
    ASSERT_EQ(client.Wait(kPatience), 0) << client.err;

    const std::string seen[] = {
        "friends: 3 friends, 2 online",
        "friends: application from 阿奴 accepted",
        "friends: application from 唐钰 accepted",
        "friends: group 同门 made",
        "mail: 5 mails, 2 unread, red point on",
        "mail: attachments taken",
        "gift: window open, ",
        "gift: 2 × 30101 to ",
    };
    std::size_t at = 0;
    for (const std::string& line : seen) {
        const std::size_t found = client.err.find(line, at);
        ASSERT_NE(found, std::string::npos) << "'" << line << "' missing or out of order in\n" << client.err;
        at = found + line.size();
    }
    // The gift reached the realm as the popularity gift's request.
    EXPECT_TRUE(realm->ReadUntil(
        [](const std::string& out, const std::string&) { return Has(out, "realm: friend request 6019"); },
        kPatience))
        << realm->out;
}

}  // namespace
