// Broken starts of the executable, without --log: each says its one line on standard error, ends
// with its status on its own (or, where the run goes on, on an interrupt) and leaves nothing behind
// but the kept copy of an unreadable settings store.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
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

namespace broken_start_command_test {
namespace {

namespace fs = std::filesystem;
// The limit applies to each wait separately, for the realm's start, a client's line and a client's
// exit.
constexpr auto kPatience = std::chrono::seconds(120);
// The patcher's first progress line: the run is under way and its interrupt handler in place.
const std::string kPatchStarts = "client: 千里之行，始于足下 0%\n";

// The names in a folder, sorted; none when it is not there.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code overload a missing folder gives an end iterator instead of an exception,
    // so the loop is skipped and the result is empty.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order. Sorting lets callers compare the result with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// The realm serving the demo resources, and a copy of the demo package pointed at it.
class BrokenStart : public testing::Test {
protected:
    // The realm is started once per test and shared by all its cases. If an assertion fails here
    // the test body is skipped, so the cases can count on the addresses being filled in.
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("broken_start_" + std::to_string(::getpid()));
        test::RemoveTree(dir);
        fs::create_directories(dir);
        realm = std::make_unique<test::Process>(
            test::kBin + "realm",
            std::vector<std::string>{"--resources", std::string(CLIENT_BINARY_DIR) + "/resources"});
        ASSERT_TRUE(realm->Started());
        // Both lines have to be out before the addresses are read, because they are parsed from
        // the realm's output so far.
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
    void TearDown() override {
        realm.reset();
        test::RemoveTree(dir);
    }

    // A copy of the demo package whose version file names the resource host.
    fs::path Package(const std::string& name, const std::string& host) {
        const fs::path package = dir / name;
        fs::copy(fs::path(CLIENT_BINARY_DIR) / "package", package, fs::copy_options::recursive);
        const std::string version = test::ReadFile(package / "version.txt");
        std::vector<std::string> fields;
        std::stringstream line(version.substr(0, version.find('\n')));
        for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
        EXPECT_GE(fields.size(), 8u);
        // An assertion that returns cannot be used in a function with a result, so the check above
        // only records a failure. Growing the list to at least five fields keeps the write to
        // index 4 in bounds even then.
        fields.resize(std::max<std::size_t>(fields.size(), 5));
        fields[4] = host;
        std::string joined;
        for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
        test::WriteFile(package / "version.txt", joined + "\n");
        return package;
    }

    // Starts the client without waiting for it; the caller owns the process and has to wait for
    // its end. The client takes the shell's place through exec, so signals and the exit status are
    // the client's own.
    std::unique_ptr<test::Process> StartClient(const fs::path& package, const fs::path& data) {
        std::string command =
            "cd '" + std::string(CLIENT_SOURCE_DIR) + "' && exec '" + test::kBin + "client'";
        const std::vector<std::string> args{"--package", package.string(),
                                            "--data",    data.string(),
                                            "--setting", "serverList.ports=" + listPort,
                                            "--setting", "serverList.fallbackHost=127.0.0.1",
                                            "--setting", "serverList.fallbackPort=" + fallbackPort};
        for (const std::string& arg : args) command += " '" + arg + "'";
        return std::make_unique<test::Process>("/bin/sh", std::vector<std::string>{"-c", command});
    }

    fs::path dir;
    std::unique_ptr<test::Process> realm;
    // The ports stay text because they are only pasted into the client's settings.
    std::string resourceHost, listPort, fallbackPort;
};

// Each case gets a fresh package and data folder, lays its damage, then starts the client and
// compares its standard error, its status and, where asked, what it left behind.
TEST_F(BrokenStart, EachSaysItsOneLineWithoutTheLogAndEndsAsItShould) {
    struct Case {
        std::string name;
        // Lays the package and the data folder; returns the line standard error must hold once.
        std::function<std::string(const fs::path& package, const fs::path& data)> lay;
        // The exit status expected in either way of ending, so 0 for the runs that are
        // interrupted.
        int status;
        // The run goes on after its line (until interrupted); otherwise it ends by itself.
        bool runsOn;
        // Standard error is the line and nothing else.
        bool alone;
        // What the data folder holds at the end, when that is checked.
        std::function<void(const fs::path& data)> left;
    };
    // 4096 bytes of x do not begin with the header of an SQLite database, so the file cannot be
    // opened as one. The same string is compared with the kept copy later.
    const std::string unreadable(4096, 'x');
    const std::vector<Case> cases{
        {"an empty package",
         [&](const fs::path& package, const fs::path&) {
             // The folder is removed and made again, so it exists but holds nothing; the message
             // must then name the missing file rather than the folder.
             test::RemoveTree(package);
             fs::create_directories(package);
             return "client: the package has no version.txt: " + (package / "version.txt").string() + "\n";
         },
         1, false, true, [](const fs::path& data) { EXPECT_FALSE(fs::exists(data)); }},
        {"a truncated version.txt",
         [&](const fs::path& package, const fs::path&) {
             const std::string version = test::ReadFile(package / "version.txt");
             // The cut keeps the second comma and two characters after it. A line such as
             // aa,bb,ccc,dd becomes aa,bb,cc, which has the three fields the message counts.
             test::WriteFile(package / "version.txt",
                             version.substr(0, version.find(',', version.find(',') + 1) + 3));
             return "client: the package's version.txt is not usable (it has 3 fields of the 8 start-up "
                    "needs): " +
                    (package / "version.txt").string() + "\n";
         },
         1, false, true, [](const fs::path& data) { EXPECT_FALSE(fs::exists(data)); }},
        {"an empty version.txt",
         [&](const fs::path& package, const fs::path&) {
             // An empty file has its own wording and is not reported as having too few fields.
             test::WriteFile(package / "version.txt", "");
             return "client: the package's version.txt is not usable (it is empty): " +
                    (package / "version.txt").string() + "\n";
         },
         1, false, true, [](const fs::path& data) { EXPECT_FALSE(fs::exists(data)); }},
        {"a garbage index line",
         [&](const fs::path& package, const fs::path&) {
             std::string index = test::ReadFile(package / "index.txt");
             // Without a final newline the junk would be glued to the last good line and spoil
             // that one instead. An empty index gets no blank line in front.
             if (!index.empty() && index.back() != '\n') index += "\n";
             test::WriteFile(package / "index.txt", index + "junk;b;1\n");
             // The split of junk;b;1 at the semicolons gives the three fields named. The bad line
             // is refused alone, and the run carries on.
             return std::string(
                 "client: patch: the package's index.txt: index line refused, it has 3 fields: junk;b;1\n");
         },
         0,
         true,
         false,
         {}},
        {"an unreadable settings store",
         [&](const fs::path&, const fs::path& data) {
             // The client has not run yet, so the data folder has to be made before a store can be
             // put in it.
             fs::create_directories(data);
             test::WriteFile(data / "prefs.sqlite", unreadable);
             // These are the names of SQLite's write-ahead log and shared memory files. They are
             // laid beside the store so that the check at the end can show they are gone too.
             test::WriteFile(data / "prefs.sqlite-wal", std::string(64, 'w'));
             test::WriteFile(data / "prefs.sqlite-shm", std::string(64, 's'));
             return "client: the settings store " + (data / "prefs.sqlite").string() +
                    " could not be read; it was kept as " + (data / "prefs.sqlite.unreadable").string() +
                    " and the defaults are used\n";
         },
         0, true, false,
         [&](const fs::path& data) {
             std::vector<std::string> stores;
             for (const std::string& name : Names(data))
                 if (name.rfind("prefs.sqlite", 0) == 0) stores.push_back(name);
             // Exactly two names may remain: the store now in use and the kept copy. A leftover
             // -wal or -shm file would add a third and fail the comparison.
             EXPECT_EQ(stores, (std::vector<std::string>{"prefs.sqlite", "prefs.sqlite.unreadable"}));
             EXPECT_EQ(test::ReadFile(data / "prefs.sqlite.unreadable"), unreadable)
                 << "kept as it was found";
         }},
        {"a resource host that does not answer",
         [&](const fs::path& package, const fs::path&) {
             // The copy in Package does not overwrite, so copying onto the existing files would
             // fail. The old package goes first, and the same folder name puts the new one at the
             // path the client is given.
             test::RemoveTree(package);
             Package(package.filename().string(), "127.0.0.1:1");
             return std::string("client: start-up stopped while patching, so the run ends\n");
         },
         1,
         false,
         false,
         {}},
    };
    // The number separates the cases on disk, package0 with data0 and so on, so nothing patched or
    // saved by one can help or hinder the next.
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path package = Package("package" + std::to_string(number), resourceHost);
        const fs::path data = dir / ("data" + std::to_string(number));
        ++number;
        // The damage has to be laid after the package is copied and before the client starts. The
        // line comes back from the same call because several messages contain this case's paths.
        const std::string line = c.lay(package, data);
        std::unique_ptr<test::Process> client = StartClient(package, data);
        ASSERT_TRUE(client->Started());
        if (c.runsOn) {
            // Both texts may come in either order. Waiting for the case's line alone could send
            // the signal before the client is ready to end with status 0 on it.
            ASSERT_TRUE(client->ReadUntil(
                [&](const std::string&, const std::string& err) {
                    return err.find(line) != std::string::npos && err.find(kPatchStarts) != std::string::npos;
                },
                kPatience))
                << client->err;
            client->Signal(SIGTERM);
        }
        EXPECT_EQ(client->Wait(kPatience), c.status) << client->err;
        // The count is taken after the exit, when the output is complete. The earlier wait only
        // showed that the line appeared, not that it was not repeated.
        EXPECT_EQ(test::Occurrences(client->err, line), 1) << client->err;
        if (c.alone) {
            EXPECT_EQ(client->err, line);
        }
        // An empty function tests as false, so cases laid with {} skip the check of the data
        // folder.
        if (c.left) c.left(data);
    }
}

}  // namespace
}  // namespace broken_start_command_test
