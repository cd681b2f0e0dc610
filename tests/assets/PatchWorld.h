/*
 * Runs the asset patcher against a real local file server, inside a temporary folder named after
 * the running test. SetUp builds the folders, server, paths and engine; the laying helpers then
 * write the version and index files of both sides, and Patch drives frames until the patcher
 * completes or stops. Results are read back from the facade's notifications, the user lines in
 * said, the server's requests and the screen dump. Files have to be laid before Patch, and
 * StopEngine followed by StartEngine gives a restart over the same folders.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/StartupSeams.h"
#include "assets/patch/UpdateGame.h"
#include "core/seam/SeamOverride.h"
#include "host/bundle/Bundle.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "realm/net/ResourceServer.h"
#include "support/TestFolder.h"
#include "ui/screen/ScreenDump.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

// A facade standing in for the client's, recording the start-up notifications.
class StartupFacade : public host::Facade {
public:
    struct Sent {
        std::string name;
        std::any body;
    };
    StartupFacade() {
        InitializeFacade();
        RegisterMediator(std::make_unique<Recorder>(*this));
    }
    ~StartupFacade() override { ClearCurrent(this); }
    std::vector<Sent> sent;
    // One entry per notification of that name, in sending order. A text body comes back as it is,
    // a flag as "true" or "false", and a body of another type as "", so the size of the result is
    // still the number of sendings.
    std::vector<std::string> Names(const std::string& name) const {
        std::vector<std::string> bodies;
        for (const Sent& s : sent) {
            if (s.name != name) continue;
            if (const auto* text = std::any_cast<std::string>(&s.body))
                bodies.push_back(*text);
            else if (const auto* flag = std::any_cast<bool>(&s.body))
                bodies.push_back(*flag ? "true" : "false");
            else
                bodies.push_back("");
        }
        return bodies;
    }

private:
    class Recorder : public host::Mediator {
    public:
        explicit Recorder(StartupFacade& owner) : host::Mediator("Recorder"), owner_(owner) {}
        std::vector<std::string> ListNotificationInterests() const override {
            // The recorder is told only of the names it lists, so a test that wants to check
            // another notification has to add it here first.
            return {"SHOW_LOADING_GAME_DATA",  "SHOW_LOADING_ONE_FILE",    "SHOW_LOADING_ONE_FILE_NAME",
                    "SHOW_LOADING_SCENE_VIEW", "CLOSE_LOADING_SCENE_VIEW", "REQUEST_SERVERLIST"};
        }
        void HandleNotification(const host::Notification& n) override {
            owner_.sent.push_back({n.Name(), n.Body()});
        }

    private:
        StartupFacade& owner_;
    };
};

// A package, a resource host on 127.0.0.1 serving a folder, a data folder and an engine on a
// manual clock, for the patcher's road.
class PatchWorld : public ::testing::Test {
protected:
    SeamOverride seams;
    static constexpr double kFrame = 1.0 / 30;

    std::filesystem::path root;
    std::filesystem::path package, resources, data;
    std::unique_ptr<realm::ResourceServer> server;
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    std::unique_ptr<StartupFacade> facade;
    std::vector<std::string> said;
    int completions = 0;

    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make the folder distinct, and it is removed before use so that files
        // left by an interrupted run cannot reach this one.
        root = std::filesystem::path(testing::TempDir()) /
               (std::string("patch_") + info->test_suite_name() + "_" + info->name());
        test::RemoveTree(root);
        package = root / "package";
        resources = root / "resources";
        data = root / "data";
        std::filesystem::create_directories(package);
        std::filesystem::create_directories(resources);
        server = std::make_unique<realm::ResourceServer>(resources);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        host::Application::SetDataPath(package);
        host::Application::SetPersistentDataPath(data);
        AssetBundleManagerSettings::ResetForTests();
        UpdateGame::reachability = [] { return true; };
        // The sink captures this fixture, which is why TearDown replaces it with an empty one
        // before the fixture goes away.
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
        StartEngine();
    }

    void TearDown() override {
        // The engine side goes down first, while the server and the folders it may still be using
        // exist; the folder tree is removed last.
        StopEngine();
        host::UserLines::SetSink({});
        server->Stop();
        host::Prefs::Close();
        test::RemoveTree(root);
    }

    void StartEngine() {
        engine = std::make_unique<host::Engine>(clock);
        facade = std::make_unique<StartupFacade>();
        UIRoot::Build();
    }
    // Drops the engine and the static state of the start-up classes but leaves server, folders and
    // paths alone. The counters are cleared too, so a run after StartEngine is judged by its own
    // completions and lines.
    void StopEngine() {
        facade.reset();
        engine.reset();
        UIManager::ResetForTests();
        AssetBundleManager::ResetForTests();
        UpdateGame::ResetForTests();
        // Set again because the reset above covers UpdateGame's static state, and a restarted run
        // needs the network reported as reachable just as SetUp did.
        UpdateGame::reachability = [] { return true; };
        StartupSeams::ResetForTests();
        completions = 0;
        said.clear();
    }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        // Missing parent folders are made, so callers can name any depth. Binary mode keeps line
        // ends untouched, so the bytes on disk match the size and checksum put in the index.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The package version file with the resource host pointed at the server.
    void WritePackageVersion(const std::string& version = "1.0.6.2", const std::string& channel = "android") {
        Write(package / "version.txt",
              channel + "," + version + ",10006,QOV," + server->HostPort() + ",127.0.0.1,qov,1.0\n");
    }
    void WriteRemoteVersion(const std::string& folder, const std::string& text) {
        Write(resources / folder / "version.txt", text);
    }
    // A bundle's bytes and its index line.
    static std::string Content(const std::string& name, int version) {
        // The version is part of the bytes, so two versions of one bundle differ in checksum even
        // when their sizes agree: "a" at version 2 is "bundle a version 2", 18 bytes.
        return "bundle " + name + " version " + std::to_string(version);
    }
    static std::string Line(const std::string& name, const std::string& dir, const std::string& bytes) {
        // Five fields with the fourth left empty: name, folder, checksum, nothing, size. The 18
        // bytes above give "a;b;<checksum>;;18".
        return name + ";" + dir + ";" + std::to_string(host::Crc32(bytes)) + ";;" +
               std::to_string(bytes.size()) + "\n";
    }
    // Package index and server folder: each entry (name, package version or 0, server version or 0).
    struct Entry {
        std::string name;
        int local;
        int remote;
    };
    // {"a", 1, 2} lists version 1 in the package index and version 2 in the server's, with version
    // 2's bytes on the server. The package gets only the index line, no bundle file. A 0 leaves
    // the name out of that side, and a side without entries still gets an empty index.
    void Lay(const std::vector<Entry>& entries, const std::string& folder = "android1_0_6") {
        std::string local, remote;
        for (const Entry& e : entries) {
            if (e.local) local += Line(e.name, "b", Content(e.name, e.local));
            if (e.remote) {
                remote += Line(e.name, "b", Content(e.name, e.remote));
                Write(resources / folder / "b" / e.name, Content(e.name, e.remote));
            }
        }
        Write(package / "index.txt", local);
        Write(resources / folder / "index.txt", remote);
    }
    void LayStandard(const std::vector<Entry>& entries) {
        WritePackageVersion();
        WriteRemoteVersion("android1_0_6", "android,1.0.6.3,10007,QOV,h,l,c,v\n");
        Lay(entries);
    }

    void Frame() {
        clock.Advance(kFrame);
        engine->Step();
    }
    // Frames until the condition holds, sleeping a little between frames for the sockets; at
    // most 20 real seconds.
    template <class Done>
    bool RunUntil(Done done) {
        // Measured in real time, since the engine's manual clock moves only when Frame advances it
        // and could not notice a stuck socket.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Starts the patcher through the manager and runs until it hands back or stops.
    bool Patch() {
        // The condition below holds as soon as completions is above 0, and only StopEngine sets it
        // back, so a second Patch needs a restart in between.
        AssetBundleManager::InitManager([this] { ++completions; });
        const bool ended = RunUntil([this] {
            UpdateGame* game = UpdateGame::Instance();
            return completions > 0 || (game && game->stopped);
        });
        // A few frames more, so that a second completion or a late notification shows up in the
        // counts. True means completed or stopped; the caller tells them apart by completions.
        for (int i = 0; i < 3; ++i) Frame();
        return ended;
    }
    std::string Dump() const {
        std::ostringstream out;
        DumpOpenScreens(out);
        return out.str();
    }
    std::vector<std::string> RequestLines() const {
        std::vector<std::string> lines;
        for (const auto& r : server->Requests()) lines.push_back(r.path);
        return lines;
    }
    int Count(const std::string& line) const {
        int n = 0;
        // Whole lines are compared, so a line that merely contains the text does not count.
        for (const std::string& s : said) n += s == line;
        return n;
    }
};
