/*
 * Checks that the settings store keeps its values by kind across closing and reopening, that a
 * write has reached the disk when the call returns, and that a damaged file is moved aside for a
 * fresh one. The store is one static instance that these tests open and close themselves, as there
 * is no fixture to do it. The damaged cases also take over the sink for user messages and expect
 * exactly one line at the first opening and none at the second.
 */
#include "host/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/log/UserLines.h"
#include "support/FileText.h"
#include "support/TestFolder.h"

namespace prefs_test {
namespace {

std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder = std::filesystem::path(testing::TempDir()) / ("prefs_" + name);
    test::RemoveTree(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(PrefsTest, ValuesSurviveReopeningTheFileAndKeepTheirKind) {
    const auto file = FreshFolder("reopen") / "prefs.sqlite";
    std::string error;
    ASSERT_TRUE(host::Prefs::Open(file, error)) << error;
    host::Prefs::SetInt("TalkingData_OnEvent_301", 1);
    // Spliced into a statement, the quote in this key would end the literal and the rest would run
    // as SQL.
    host::Prefs::SetString("name'); DROP TABLE prefs; --", "值\n2");
    host::Prefs::SetFloat("volume", 0.25);
    host::Prefs::Close();

    ASSERT_TRUE(host::Prefs::Open(file, error)) << error;
    EXPECT_EQ(host::Prefs::GetInt("TalkingData_OnEvent_301"), 1);
    EXPECT_EQ(host::Prefs::GetString("name'); DROP TABLE prefs; --"), "值\n2")
        << "keys and values are bound, not spliced";
    EXPECT_DOUBLE_EQ(host::Prefs::GetFloat("volume"), 0.25);
    // The default is -1 because 0 could also come from 0.25 cut to an integer.
    EXPECT_EQ(host::Prefs::GetInt("volume", -1), -1) << "another kind reads as the default";
    EXPECT_EQ(host::Prefs::GetString("missing", "d"), "d");
    host::Prefs::DeleteKey("volume");
    EXPECT_FALSE(host::Prefs::HasKey("volume"));
    EXPECT_TRUE(host::Prefs::HasKey("TalkingData_OnEvent_301"));
    host::Prefs::Close();
}

TEST(PrefsTest, AWriteIsOnDiskWhenItReturns) {
    const auto file = FreshFolder("durable") / "prefs.sqlite";
    std::string error;
    ASSERT_TRUE(host::Prefs::Open(file, error)) << error;
    host::Prefs::SetInt("k", 7);
    // A copy of the files taken now, without closing, already holds the value.
    const auto copy = file.parent_path() / "copy.sqlite";
    std::filesystem::copy_file(file, copy);
    // In write-ahead mode SQLite may keep the newest pages in the -wal file, and it finds that
    // file by the database's name, so the copy has to be renamed to match.
    if (std::filesystem::exists(file.string() + "-wal"))
        std::filesystem::copy_file(file.string() + "-wal", copy.string() + "-wal");
    host::Prefs::Close();
    ASSERT_TRUE(host::Prefs::Open(copy, error)) << error;
    EXPECT_EQ(host::Prefs::GetInt("k"), 7);
    host::Prefs::Close();
}

// A store of several pages whose pages after the first are overwritten: it opens, but a full
// read fails.
void WriteDamagedStore(const std::filesystem::path& file) {
    std::string error;
    ASSERT_TRUE(host::Prefs::Open(file, error)) << error;
    for (int i = 0; i < 40; ++i) host::Prefs::SetString("key" + std::to_string(i), std::string(500, 'v'));
    host::Prefs::Close();
    std::string bytes = test::ReadFile(file);
    // 40 values of 500 bytes make at least 20000, well over the 12288 bytes of three pages, so
    // there are later pages to overwrite.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // The first 4096 bytes hold the header and stay as they were, which is why the file still
    // opens. The rest becomes the low byte of 7 times the position: 0, 7, 14 and so on.
    for (std::size_t at = 4096; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 7);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(PrefsTest, AnUnreadableFileIsKeptAsFoundBesideAFreshStoreAndTheUserIsTold) {
    struct Case {
        const char* name;
        void (*lay)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"garbage",
         [](const std::filesystem::path& file) {
             std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
         }},
        {"damaged", [](const std::filesystem::path& file) { WriteDamagedStore(file); }},
        {"garbage_with_journals",
         [](const std::filesystem::path& file) {
             std::ofstream(file, std::ios::binary) << std::string(100, 'x');
             std::ofstream(file.string() + "-wal", std::ios::binary) << std::string(100, 'w');
             std::ofstream(file.string() + "-shm", std::ios::binary) << std::string(100, 's');
             // Left in place, this journal would sit under the name SQLite looks for beside the
             // newly kept file. The listing at the end requires it to be gone.
             std::ofstream(file.string() + ".unreadable-wal", std::ios::binary) << "an older kept copy's";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = FreshFolder(std::string("unreadable_") + c.name);
        const auto file = folder / "prefs.sqlite";
        c.lay(file);
        // A failed ASSERT in WriteDamagedStore returns from that helper only, so the test has to
        // stop here itself.
        if (testing::Test::HasFatalFailure()) return;
        const std::string found = test::ReadFile(file);
        std::vector<std::string> said;
        host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
        std::string error;
        ASSERT_TRUE(host::Prefs::Open(file, error)) << error;
        EXPECT_EQ(said, (std::vector<std::string>{"the settings store " + file.string() +
                                                  " could not be read; it was kept as " + file.string() +
                                                  ".unreadable and the defaults are used"}));
        // The damaged store did hold a key1, so nothing from it may be carried over.
        EXPECT_FALSE(host::Prefs::HasKey("key1"));
        host::Prefs::SetInt("fresh", 1);
        EXPECT_EQ(host::Prefs::GetInt("fresh"), 1);
        host::Prefs::Close();
        // The sink refers to said, which ends with this round, so it must be taken out first.
        host::UserLines::ResetForTests();
        EXPECT_EQ(test::ReadFile(file.string() + ".unreadable"), found) << "kept as it was found";
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"prefs.sqlite", "prefs.sqlite.unreadable"}));

        // The fresh store opens again without a word.
        said.clear();
        host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
        ASSERT_TRUE(host::Prefs::Open(file, error)) << error;
        EXPECT_EQ(host::Prefs::GetInt("fresh"), 1);
        host::Prefs::Close();
        host::UserLines::ResetForTests();
        EXPECT_TRUE(said.empty());
    }
}

}  // namespace
}  // namespace prefs_test
