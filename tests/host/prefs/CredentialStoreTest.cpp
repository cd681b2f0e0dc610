/*
 * Takes the static credential store through opening, writing, closing and reopening, and looks at
 * what it leaves on disk, in memory and in the log. The fixture collects the log messages of a
 * test in one string, which the tests search to show that a failure is reported and that a stored
 * value is not. Since the store and the log outlive a test, the fixture resets both when it ends.
 * Cases that need a certain starting state lay the file or folder down first and call Open
 * afterwards.
 */
#include "host/prefs/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "host/log/Log.h"
#include "host/prefs/Prefs.h"
#include "support/FileText.h"
#include "support/TestFolder.h"

namespace credential_store_test {
namespace {

namespace fs = std::filesystem;

// Only the path is handed back: the folder is cleared of an earlier run and not created, so Open
// has to make it unless a test does so first.
fs::path FreshFolder(const std::string& name) {
    const auto folder = fs::path(testing::TempDir()) / ("credentials_" + name);
    test::RemoveTree(folder);
    return folder;
}

// lstat describes a link itself and not its target, and the mask drops the file type bits, leaving
// values such as 0600 to compare.
unsigned Mode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

class CredentialStoreTest : public ::testing::Test {
protected:
    CredentialStoreTest() {
        host::Log::ResetForTests();
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            logged += message + "\n";
        });
    }
    ~CredentialStoreTest() override {
        // The subscribed lambda holds this, so both resets must run while the fixture is alive,
        // the store's first so that its last messages still have a listener.
        host::CredentialStore::ResetForTests();
        host::Log::ResetForTests();
    }
    std::string logged;
};

TEST_F(CredentialStoreTest, ValuesSurviveReopeningInOnePrivateFileOfAPrivateFolder) {
    const auto folder = FreshFolder("reopen") / "private";
    const auto file = folder / "credentials.json";
    std::string error;
    ASSERT_TRUE(host::CredentialStore::Open(file, error)) << error;
    EXPECT_EQ(host::CredentialStore::Path(), file);
    // A quote, a line break and a non-ASCII letter have to be accepted. The later Set under the
    // same name replaces this value, so "second" is what is read back.
    EXPECT_TRUE(host::CredentialStore::Set("demo", host::Secret("pa\"ss\nwörd")));
    EXPECT_TRUE(host::CredentialStore::Set("yybdata", host::Secret("{\"k\":1}")));
    EXPECT_TRUE(host::CredentialStore::Set("demo", host::Secret("second")));
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(file), 0600u);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    EXPECT_EQ(files, std::vector<fs::path>{file}) << "one file, nothing left beside it";
    // Closing forgets the values in memory, so what Get returns after the next Open was read from
    // the file.
    host::CredentialStore::Close();
    EXPECT_FALSE(host::CredentialStore::Has("demo"));

    ASSERT_TRUE(host::CredentialStore::Open(file, error)) << error;
    ASSERT_TRUE(host::CredentialStore::Get("demo").has_value());
    EXPECT_EQ(host::CredentialStore::Get("demo")->Reveal(), "second");
    EXPECT_EQ(host::CredentialStore::Get("yybdata")->Reveal(), "{\"k\":1}");
    EXPECT_FALSE(host::CredentialStore::Get("missing").has_value());
    EXPECT_TRUE(host::CredentialStore::Delete("demo"));
    EXPECT_FALSE(host::CredentialStore::Delete("demo")) << "nothing left to delete";
    host::CredentialStore::Close();
    ASSERT_TRUE(host::CredentialStore::Open(file, error)) << error;
    EXPECT_FALSE(host::CredentialStore::Has("demo"));
    EXPECT_TRUE(host::CredentialStore::Has("yybdata"));
    EXPECT_EQ(logged.find("second"), std::string::npos) << logged;
}

TEST_F(CredentialStoreTest, TheValuesStayOutOfTheSettingsStore) {
    const auto folder = FreshFolder("apart");
    std::string error;
    ASSERT_TRUE(host::Prefs::Open(folder / "prefs.sqlite", error)) << error;
    ASSERT_TRUE(host::CredentialStore::Open(folder / "private" / "credentials.json", error)) << error;
    host::Prefs::SetString("UserPersistentDataVO", "{\"strAccountName\":\"demo\"}");
    host::CredentialStore::Set("demo", host::Secret("only-in-the-credential-store"));
    host::Prefs::Close();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Only files directly inside the private folder are passed over, so a journal beside the
        // settings file is searched as well.
        if (entry.path().parent_path().filename() == "private" || !entry.is_regular_file()) continue;
        EXPECT_EQ(test::ReadFile(entry.path()).find("only-in-the-credential-store"), std::string::npos)
            << entry.path();
    }
    // Finding the text here shows that the search above could have found it.
    EXPECT_NE(test::ReadFile(folder / "private" / "credentials.json").find("only-in-the-credential-store"),
              std::string::npos)
        << "stored, and documented as not encrypted";
}

TEST_F(CredentialStoreTest, AWiderFolderOrFileIsNarrowed) {
    const auto folder = FreshFolder("narrow");
    const auto file = folder / "credentials.json";
    fs::create_directories(folder);
    chmod(folder.c_str(), 0755);
    test::WriteFile(file, "{\"demo\":\"kept\"}");
    chmod(file.c_str(), 0644);
    std::string error;
    ASSERT_TRUE(host::CredentialStore::Open(file, error)) << error;
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(host::CredentialStore::Get("demo")->Reveal(), "kept");
    EXPECT_NE(logged.find("narrowed to mode 0600"), std::string::npos) << logged;
}

TEST_F(CredentialStoreTest, AFileThatIsNoStoreIsSetAsideWithoutLoggingItsText) {
    // No JSON, an array, an object with a number among its values, a bare string and an object cut
    // short. One value that is not a string rejects the whole file. Each text carries the same
    // word, so one search of the log covers them all.
    const std::string texts[] = {
        "not json sekrit", "[\"sekrit\"]",      "{\"demo\":42,\"x\":\"sekrit\"}",
        "\"sekrit\"",      "{\"a\":\"sekrit\"",
    };
    int round = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const auto folder = FreshFolder("aside" + std::to_string(round++));
        const auto file = folder / "credentials.json";
        fs::create_directories(folder);
        test::WriteFile(file, text);
        chmod(file.c_str(), 0600);
        std::string error;
        ASSERT_TRUE(host::CredentialStore::Open(file, error)) << error;
        EXPECT_FALSE(host::CredentialStore::Has("demo"));
        EXPECT_EQ(test::ReadFile(fs::path(file.string() + ".unreadable")), text) << "nothing is lost";
        EXPECT_TRUE(host::CredentialStore::Set("demo", host::Secret("new")));
        EXPECT_EQ(host::CredentialStore::Get("demo")->Reveal(), "new");
        EXPECT_EQ(logged.find("sekrit"), std::string::npos) << logged;
        host::CredentialStore::Close();
    }
}

TEST_F(CredentialStoreTest, ALinkPlantedAtTheFileIsNotFollowed) {
    const auto folder = FreshFolder("link");
    fs::create_directories(folder);
    const auto elsewhere = folder.parent_path() / "credentials_link_target.json";
    // The target holds a well-formed object, so Open must refuse because of the link, not the
    // text.
    test::WriteFile(elsewhere, "{}");
    fs::create_symlink(elsewhere, folder / "credentials.json");
    std::string error;
    EXPECT_FALSE(host::CredentialStore::Open(folder / "credentials.json", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(test::ReadFile(elsewhere), "{}");
}

TEST_F(CredentialStoreTest, AValueThatCannotBeWrittenIsKeptInMemoryAndReported) {
    const auto folder = FreshFolder("unwritable");
    const auto file = folder / "credentials.json";
    std::string error;
    ASSERT_TRUE(host::CredentialStore::Open(file, error)) << error;
    // The new file is written beside the old one; a folder in its place makes that fail, even for
    // root.
    fs::create_directories(fs::path(file.string() + ".new") / "blocker");
    // False here means not saved, not dropped: the value stays readable. The folder inside .new
    // keeps it from being empty, so a plain remove could not clear the way.
    EXPECT_FALSE(host::CredentialStore::Set("demo", host::Secret("held-in-memory")));
    EXPECT_EQ(host::CredentialStore::Get("demo")->Reveal(), "held-in-memory");
    EXPECT_NE(logged.find("credentials: cannot store demo"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("held-in-memory"), std::string::npos) << logged;
}

TEST_F(CredentialStoreTest, APathWithoutAFolderIsRefusedRatherThanNarrowingTheWorkingFolder) {
    std::string error;
    // A bare name has an empty parent path, which would mean the working directory, and Open
    // narrows the folder of its file to 0700.
    EXPECT_FALSE(host::CredentialStore::Open("credentials.json", error));
    EXPECT_EQ(error, "the credential file credentials.json needs a folder of its own");
    EXPECT_TRUE(host::CredentialStore::Path().empty());
}

TEST_F(CredentialStoreTest, BeforeOpenTheStoreLivesInMemory) {
    EXPECT_TRUE(host::CredentialStore::Path().empty());
    // With no file there is no write to fail, so Set and Delete succeed.
    EXPECT_TRUE(host::CredentialStore::Set("demo", host::Secret("x")));
    EXPECT_EQ(host::CredentialStore::Get("demo")->Reveal(), "x");
    EXPECT_TRUE(host::CredentialStore::Delete("demo"));
}

}  // namespace
}  // namespace credential_store_test

namespace credential_store_test {
namespace {

TEST_F(CredentialStoreTest, AValueThatIsNotUtf8TextIsRefusedAndTheStoreGoesOn) {
    const auto file = FreshFolder("utf8") / "credentials.json";
    std::string error;
    ASSERT_TRUE(host::CredentialStore::Open(file, error)) << error;
    // The explicit length counts 2 raw bytes and 4 characters. 0xFF occurs nowhere in UTF-8, and
    // JSON text has to be UTF-8, so unlike after a failed write the value is not even held in
    // memory.
    EXPECT_FALSE(host::CredentialStore::Set("demo", host::Secret(std::string("\xFF\xFE raw", 6))));
    EXPECT_FALSE(host::CredentialStore::Has("demo"));
    EXPECT_NE(logged.find("credentials: cannot store demo: not UTF-8 text"), std::string::npos) << logged;
    EXPECT_TRUE(host::CredentialStore::Set("other", host::Secret("fine")));
    host::CredentialStore::Close();
    ASSERT_TRUE(host::CredentialStore::Open(file, error)) << error;
    EXPECT_EQ(host::CredentialStore::Get("other")->Reveal(), "fine");
}

}  // namespace
}  // namespace credential_store_test
