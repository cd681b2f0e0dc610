/*
 * Runs FileUtil against a real temporary folder: text files, folder sizes, bundle files, a refused
 * download and, in builds with CLIENT_DEV_TOOLS, a bundle loaded from disk. The file functions
 * report through their return values or exceptions and are checked directly. The two loaders are
 * coroutines, so those tests create an engine and a component to run them on, then step frames
 * until the result can be seen. The fixture empties the folder before and after each test, which
 * lets tests reuse file names.
 */
#include "util/base/FileUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <string>
#include <vector>

#include "host/bundle/BundleWriter.h"
#include "host/log/Log.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

class FileUtilTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so root is already bound. The tree is removed
    // first because an aborted run may have left files under the same process id.
    FileUtilTest() {
        test::RemoveTree(root);
        fs::create_directories(root);
    }
    ~FileUtilTest() override { test::RemoveTree(root); }

    // Binary mode keeps the size on disk equal to the requested byte count, which the size checks
    // rely on.
    static void Write(const fs::path& file, std::size_t bytes) {
        std::ofstream out(file, std::ios::binary);
        out << std::string(bytes, 'x');
    }

    // The process id keeps test programs that run at the same time out of each other's folders.
    // Declared before root and dir, which are both initialised from it.
    const fs::path rootPath = fs::temp_directory_path() / ("fileutil-" + std::to_string(::getpid()));
    const fs::path& root = rootPath;
    // Ends in a slash because the text-file functions join folder and name by plain concatenation,
    // as dir + "logs" shows. The bundle functions are given rootPath without the slash.
    const std::string dir = rootPath.string() + "/";
};

TEST_F(FileUtilTest, FoldersFilesAndLines) {
    EXPECT_EQ(FileUtil::CreateFolder(dir, "logs"), dir + "logs");
    EXPECT_TRUE(fs::is_directory(root / "logs"));
    EXPECT_TRUE(FileUtil::CreateFile(dir, "notes.txt", "第一"));
    // A second call on an existing file appends a line instead of replacing the content, as the
    // two loaded lines show.
    EXPECT_TRUE(FileUtil::CreateFile(dir, "notes.txt", "second"));
    EXPECT_EQ(FileUtil::LoadFile(dir, "notes.txt"), (std::vector<std::string>{"第一", "second"}));
    // A missing file gives nullopt, which a caller can tell apart from a file without lines.
    EXPECT_EQ(FileUtil::LoadFile(dir, "missing.txt"), std::nullopt);
    // The parent folders are not created on the way; the call returns false.
    EXPECT_FALSE(FileUtil::CreateFile(dir + "no/such/", "x.txt", "x"));

    EXPECT_TRUE(FileUtil::DeleteFile(dir, "notes.txt"));
    EXPECT_FALSE(FileUtil::DeleteFile(dir, "notes.txt"));
}

TEST_F(FileUtilTest, SizesCountWholeKibPerFile) {
    fs::create_directories(root / "a" / "b");
    Write(root / "one.bin", 3000);                // 2 KiB
    Write(root / "a" / "two.bin", 1023);          // 0 KiB
    Write(root / "a" / "b" / "three.bin", 4096);  // 4 KiB
    // Each file is rounded down before adding: 3000 / 1024 gives 2, 1023 / 1024 gives 0 and 4096 /
    // 1024 gives 4, in total 6. Rounding the sum of 8119 bytes would give 7 instead.
    EXPECT_EQ(FileUtil::GetAllFileSize(dir), 6);
    // A missing folder or file counts as 0, so 0 does not prove that something exists.
    EXPECT_EQ(FileUtil::GetAllFileSize(dir + "missing"), 0);
    EXPECT_EQ(FileUtil::GetFileSize(dir, "one.bin"), 2);
    EXPECT_EQ(FileUtil::GetFileSize(dir + "missing/", "one.bin"), 0);
    EXPECT_EQ(FileUtil::GetFileSize(dir, "missing.bin"), 0);
}

TEST_F(FileUtilTest, BundleFilesAreWrittenOnceAndDeletedFromTheirFolder) {
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4};
    // The last argument is the number of bytes to write, here 3 of the 4 in the buffer.
    FileUtil::CreateassetbundleFile(rootPath.string(), "Model.assetbundle", bytes, 3);
    EXPECT_EQ(fs::file_size(root / "Model.assetbundle"), 3u);
    FileUtil::CreateassetbundleFile(rootPath.string(), "Model.assetbundle", bytes, 4);  // exists: kept
    EXPECT_EQ(fs::file_size(root / "Model.assetbundle"), 3u);
    // A count of 5 exceeds the 4 bytes available and -1 is negative; both are rejected. The name
    // is a new one, so the rule that keeps existing files cannot hide the check.
    EXPECT_THROW(FileUtil::CreateassetbundleFile(rootPath.string(), "x", bytes, 5), std::out_of_range);
    EXPECT_THROW(FileUtil::CreateassetbundleFile(rootPath.string(), "x", bytes, -1), std::out_of_range);

    // False covers both a missing folder and a folder without the named file.
    EXPECT_FALSE(FileUtil::DeleteFiles(dir + "missing", "Model.assetbundle"));
    EXPECT_FALSE(FileUtil::DeleteFiles(rootPath.string(), "other"));
    EXPECT_TRUE(FileUtil::DeleteFiles(rootPath.string(), "Model.assetbundle"));
    EXPECT_FALSE(fs::exists(root / "Model.assetbundle"));
}

TEST_F(FileUtilTest, AFailedDownloadStoresNothing) {
    struct Host : host::Component {};
    host::ManualClock clock;
    host::Engine engine(clock);
    // Points the persistent data path at the test folder, so the check for a stored bundle can
    // look there and the real data folder is not touched.
    host::Application::SetPersistentDataPath(root);
    // The variable hides the namespace of the same name in ordinary use, but a name before :: is
    // looked up among namespaces and types only, so host::GameObject still works.
    auto& host = host::GameObject::Create("h").AddComponent<Host>();
    // Nothing listens on port 1 of the loopback address: the connection is refused at once.
    const auto coroutine =
        host.StartCoroutine(FileUtil::loadassetbundle("http://127.0.0.1:1/Model.assetbundle"));
    // Two clocks are in play: the manual one drives the engine, while the sleep gives the real
    // network call time to fail. The limit of 3000 rounds, at least three seconds of sleep, stops
    // the test from hanging if the task never ends.
    for (int i = 0; i < 3000 && engine.Tasks().IsRunning(coroutine); ++i) {
        clock.Advance(0.01);
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(engine.Tasks().IsRunning(coroutine));
    EXPECT_FALSE(fs::exists(root / "Model.assetbundle"));
}

#if CLIENT_DEV_TOOLS
TEST_F(FileUtilTest, ALocalBundleMakesAnObjectOfItsMainAssetOnTheNextFrame) {
    struct Host : host::Component {};
    host::ManualClock clock;
    host::Engine engine(clock);
    host::BundleWriter writer;
    // Added first and therefore expected as the main asset; the second prefab is there to show
    // that it is not created as well.
    writer.Add("Prefab/Dummy.json", R"({"name": "Dummy", "children": [{"name": "Body"}]})");
    writer.Add("Prefab/Other.json", R"({"name": "Other"})");
    std::string error;
    ASSERT_TRUE(writer.Write(root / "Model.assetbundle", error)) << error;
    host::BundleWriter broken;
    // A bundle that can be written and opened but holds only text, so the loader finds nothing to
    // make an object from.
    broken.Add("Text/Notes.txt", "no template");
    ASSERT_TRUE(broken.Write(root / "Notes.assetbundle", error)) << error;
    std::vector<std::string> errors;
    host::Log::ResetForTests();
    const int subscription =
        host::Log::Subscribe([&errors](const std::string& message, const std::string&, host::LogType type) {
            if (type == host::LogType::Error) errors.push_back(message);
        });

    auto& host = host::GameObject::Create("h").AddComponent<Host>();
    host.StartCoroutine(FileUtil::LoadAssetbundleFromLocal(rootPath.string(), "Model.assetbundle"));
    EXPECT_EQ(host::GameObject::Find("Dummy(Clone)"), nullptr) << "not inside the call";
    // The object appears after the call has returned, and two frames are enough for the load and
    // the creation.
    engine.Step();
    engine.Step();
    host::GameObject* made = host::GameObject::Find("Dummy(Clone)");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->FindChild("Body"), nullptr);
    EXPECT_EQ(host::GameObject::Find("Other(Clone)"), nullptr) << "only the main asset";

    host.StartCoroutine(FileUtil::LoadAssetbundleFromLocal(rootPath.string(), "Missing.assetbundle"));
    host.StartCoroutine(FileUtil::LoadAssetbundleFromLocal(rootPath.string(), "Notes.assetbundle"));
    engine.Step();
    engine.Step();
    ASSERT_EQ(errors.size(), 2u);
    // rfind with start position 0 can match only at the beginning, so this tests a prefix. The
    // reason after the colon is left open.
    EXPECT_EQ(errors[0].rfind(
                  "LoadAssetbundleFromLocal file:///" + rootPath.string() + "/Missing.assetbundle: ", 0),
              0u)
        << errors[0];
    EXPECT_EQ(
        errors[1].rfind("LoadAssetbundleFromLocal file:///" + rootPath.string() + "/Notes.assetbundle: ", 0),
        0u)
        << errors[1];
    // The subscriber refers to the local errors list, so it has to be removed before that list
    // goes out of scope.
    host::Log::Unsubscribe(subscription);
    host::Log::ResetForTests();
}
#endif

}  // namespace
