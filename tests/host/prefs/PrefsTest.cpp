#include "host/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder = std::filesystem::path(testing::TempDir()) / ("prefs_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(PrefsTest, ValuesSurviveReopeningTheFileAndKeepTheirKind) {
    const auto file = FreshFolder("reopen") / "prefs.sqlite";
    std::string error;
    ASSERT_TRUE(host::Prefs::Open(file, error)) << error;
    host::Prefs::SetInt("TalkingData_OnEvent_301", 1);
    host::Prefs::SetString("name'); DROP TABLE prefs; --", "值\n2");
    host::Prefs::SetFloat("volume", 0.25);
    host::Prefs::Close();

    ASSERT_TRUE(host::Prefs::Open(file, error)) << error;
    EXPECT_EQ(host::Prefs::GetInt("TalkingData_OnEvent_301"), 1);
    EXPECT_EQ(host::Prefs::GetString("name'); DROP TABLE prefs; --"), "值\n2")
        << "keys and values are bound, not spliced";
    EXPECT_DOUBLE_EQ(host::Prefs::GetFloat("volume"), 0.25);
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
    if (std::filesystem::exists(file.string() + "-wal"))
        std::filesystem::copy_file(file.string() + "-wal", copy.string() + "-wal");
    host::Prefs::Close();
    ASSERT_TRUE(host::Prefs::Open(copy, error)) << error;
    EXPECT_EQ(host::Prefs::GetInt("k"), 7);
    host::Prefs::Close();
}

TEST(PrefsTest, AnUnreadableFileIsSetAsideForAFreshStore) {
    const auto file = FreshFolder("unreadable") / "prefs.sqlite";
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    std::string error;
    ASSERT_TRUE(host::Prefs::Open(file, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".unreadable"));
    EXPECT_FALSE(host::Prefs::HasKey("anything"));
    host::Prefs::SetInt("fresh", 1);
    EXPECT_EQ(host::Prefs::GetInt("fresh"), 1);
    host::Prefs::Close();
}

}  // namespace
