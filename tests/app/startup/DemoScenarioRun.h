#pragma once

// A scenario run as the demo runs it, for the tests that hold a scenario to its lines: the realm
// started with the scenario's options, the client from a copy of the demo package pointed at it,
// following the scenario's script with its options.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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

namespace demo_run {

namespace fs = std::filesystem;
using test::Has;
using test::kBin;
using test::ReadFile;
inline constexpr auto kPatience = std::chrono::seconds(240);
inline const fs::path kDemos = fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "demo";

// The options of a scenario's file, as the demo runner reads them: words, "#" starting a comment.
inline std::vector<std::string> OptionsOf(const fs::path& file) {
    std::vector<std::string> words;
    std::istringstream lines(ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line.substr(0, line.find('#')));
        for (std::string word; in >> word;) words.push_back(word);
    }
    return words;
}

// Each part found in the text after the one before it; the first missing one fails.
inline void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const std::string& part : parts) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << "'" << part << "' missing or out of order in\n" << text;
        at = found + part.size();
    }
}

// An option naming one of the realm's services as {NAME}, a dash for each space, with the address
// the realm gave on its line "realm: NAME on ADDRESS", as the demo runner fills it.
inline bool FillAddresses(const std::string& option, const std::string& realmOut, std::string& filled) {
    filled = option;
    static const std::regex placeholder("\\{([a-z-]+)\\}");
    for (std::smatch found; std::regex_search(filled, found, placeholder);) {
        std::string name = found[1];
        std::replace(name.begin(), name.end(), '-', ' ');
        const std::string marker = "realm: " + name + " on ";
        const std::size_t at = realmOut.find(marker);
        if (at == std::string::npos) return false;
        const std::size_t start = at + marker.size();
        const std::string address = realmOut.substr(start, realmOut.find_first_of(" \n", start) - start);
        filled.replace(found.position(0), found.length(0), address);
    }
    return true;
}

// One scenario's run: the realm with its options, then the client with its script and options.
class DemoScenarioCommand : public testing::Test {
protected:
    void TearDown() override {
        realm.reset();
        if (!dir.empty()) test::RemoveTree(dir);
    }
    // Starts the realm and runs the client to its end; the client's status.
    int Run(const std::string& name) {
        const fs::path scenario = kDemos / name;
        dir = fs::path(testing::TempDir()) / (name + "_demo_command_" + std::to_string(::getpid()));
        test::RemoveTree(dir);
        fs::create_directories(dir);
        std::vector<std::string> args{"--resources",
                                      std::string(CLIENT_BINARY_DIR) + "/resources",
                                      "--ca-file",
                                      (dir / "ca.pem").string(),
                                      "--sign-in-file",
                                      (dir / "sign-in.json").string(),
                                      "--notice-eject",
                                      "--notice",
                                      "欢迎=欢迎来到江湖，祝您游戏愉快！",
                                      "--print-requests"};
        for (const std::string& option : OptionsOf(scenario / "realm.options")) args.push_back(option);
        for (const std::string& option : extraRealm) args.push_back(option);
        // A scenario that names a store channel's package starts from it, its Android side the
        // realm's scripted bridge, as scripts/run.sh does.
        std::string package = "package";
        if (const std::vector<std::string> named = OptionsOf(scenario / "package"); !named.empty()) {
            package = "package-" + named.front();
            args.push_back("--bridge-script");
            args.push_back((dir / "bridge.txt").string());
        }
        realm = std::make_unique<test::Process>(kBin + "realm", args);
        if (!realm->Started()) return -1;
        if (!realm->ReadUntil(
                [](const std::string& out, const std::string&) { return Has(out, "game server listening"); },
                kPatience)) {
            ADD_FAILURE() << realm->out << realm->err;
            return -1;
        }
        std::smatch resources, list;
        const std::string out = realm->out;
        if (!std::regex_search(out, resources, std::regex("resources on 127\\.0\\.0\\.1:([0-9]+)")) ||
            !std::regex_search(
                out, list,
                std::regex("server list on 127\\.0\\.0\\.1:([0-9]+) fallback 127\\.0\\.0\\.1:([0-9]+)"))) {
            ADD_FAILURE() << out;
            return -1;
        }
        fs::copy(fs::path(CLIENT_BINARY_DIR) / package, dir / "package", fs::copy_options::recursive);
        // Field 5 of the version file is the resource host.
        std::string version = ReadFile(dir / "package" / "version.txt");
        std::vector<std::string> fields;
        std::stringstream line(version.substr(0, version.find('\n')));
        for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
        if (fields.size() < 8u) return -1;
        fields[4] = "127.0.0.1:" + std::string(resources[1]);
        std::string joined;
        for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
        std::ofstream(dir / "package" / "version.txt", std::ios::trunc) << joined << "\n";

        std::string command = "cd '" + std::string(CLIENT_SOURCE_DIR) + "' && exec '" + kBin + "client'";
        std::vector<std::string> client{
            "--package", (dir / "package").string(), "--data", (dir / "data").string(), "--setting",
            "serverList.ports=" + std::string(list[1]), "--setting", "serverList.fallbackHost=127.0.0.1",
            "--setting", "serverList.fallbackPort=" + std::string(list[2]), "--setting",
            "http.caFile=" + (dir / "ca.pem").string(), "--sign-in", (dir / "sign-in.json").string(),
            "--script", (scenario / (name + ".script")).string(),
            // The demo runner's length of a run and its end after the script, unless the
            // scenario's options give their own.
            "--run-seconds", "30", "--after-script", "10"};
        for (const std::string& option : OptionsOf(scenario / "client.options")) {
            std::string filled;
            if (!FillAddresses(option, out, filled)) {
                ADD_FAILURE() << "the realm gave no address for " << option << "\n" << out;
                return -1;
            }
            client.push_back(filled);
        }
        for (const std::string& option : extraClient) client.push_back(option);
        if (package != "package") {
            client.push_back("--bridge");
            client.push_back((dir / "bridge.txt").string());
        }
        for (const std::string& arg : client) command += " '" + arg + "'";
        test::Process run("/bin/sh", std::vector<std::string>{"-c", command});
        if (!run.Started()) return -1;
        const int status = run.Wait(kPatience);
        err = run.err;
        out_ = run.out;
        // A scenario with a second script runs the client again against the same realm, as
        // scripts/run.sh does; its output follows the first run's.
        const fs::path again = scenario / "again.script";
        if (status != 0 || !fs::exists(again)) return status;
        const std::string first = (scenario / (name + ".script")).string();
        const std::size_t at = command.find(first);
        if (at == std::string::npos) return -1;
        command.replace(at, first.size(), again.string());
        test::Process second("/bin/sh", std::vector<std::string>{"-c", command});
        if (!second.Started()) return -1;
        const int secondStatus = second.Wait(kPatience);
        err += second.err;
        out_ += second.out;
        return secondStatus;
    }
    // The realm's output once it holds the part, read for at most the patience.
    bool RealmSaid(const std::string& part) {
        return realm->ReadUntil(
            [&part](const std::string& out, const std::string&) { return Has(out, part); }, kPatience);
    }

    // Options after the scenario's own, for the realm and for the client.
    std::vector<std::string> extraRealm, extraClient;
    fs::path dir;
    std::unique_ptr<test::Process> realm;
    std::string err, out_;
};

}  // namespace demo_run
