#include "host/bundle/Bundle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "host/bundle/BundleWriter.h"

namespace {

namespace fs = std::filesystem;

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own, so that test runs side by side never share files.
        std::string pattern = (fs::temp_directory_path() / "bundle_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const host::BundleWriter& writer) {
        std::string error;
        const fs::path file = dir_ / name;
        EXPECT_TRUE(writer.Write(file, error)) << error;
        return file;
    }

    static void WriteFile(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path dir_;
};

TEST_F(BundleTest, AssetsAreNamedByFileStemInArchiveOrder) {
    host::BundleWriter writer;
    writer.Add("Config/Normal/Ai.xml", "<RECORDS/>");
    writer.Add("Config/Normal/NewMonster.xml", "<RECORDS><r id=\"1\"/></RECORDS>");
    writer.Add("Config/Other/Ai.xml", "shadowed");
    writer.Add("Config/Normal/中文.txt", "文本");
    std::string error;
    auto bundle = host::Bundle::Open(Write("config_bundle_normal.bundle", writer), error);
    ASSERT_TRUE(bundle) << error;

    EXPECT_EQ(bundle->Name(), "config_bundle_normal.bundle");
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Ai", "NewMonster", "中文"}));
    EXPECT_EQ(bundle->LoadText("Ai"), "<RECORDS/>");
    EXPECT_EQ(bundle->LoadText("中文"), "文本");
    EXPECT_TRUE(bundle->Contains("NewMonster"));
    EXPECT_FALSE(bundle->Contains("newmonster"));
    EXPECT_EQ(bundle->LoadText("Missing"), std::nullopt);

    auto all = bundle->LoadAllTextAssets();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].name, "NewMonster");
    EXPECT_EQ(all[1].text, "<RECORDS><r id=\"1\"/></RECORDS>");
}

TEST_F(BundleTest, AssetNameOf) {
    EXPECT_EQ(host::Bundle::AssetNameOf("a/b/Ai.xml"), "Ai");
    EXPECT_EQ(host::Bundle::AssetNameOf("Ai"), "Ai");
    EXPECT_EQ(host::Bundle::AssetNameOf("a/b.c/Name.v1.txt"), "Name.v1");
    EXPECT_EQ(host::Bundle::AssetNameOf(".hidden"), ".hidden");
}

TEST_F(BundleTest, MissingOrForeignFilesDoNotOpen) {
    std::string error;
    EXPECT_FALSE(host::Bundle::Open(dir_ / "absent.bundle", error));
    EXPECT_NE(error.find("absent.bundle"), std::string::npos);

    WriteFile(dir_ / "text.bundle", "this is not an archive");
    error.clear();
    EXPECT_FALSE(host::Bundle::Open(dir_ / "text.bundle", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(BundleTest, DamagedEntryReadsAsNoAsset) {
    host::BundleWriter writer;
    const std::string text(4000, 'x');
    writer.Add("Big.txt", text);
    const fs::path file = Write("damaged.bundle", writer);
    // Flip one byte of the stored entry data (after the 30-byte local header and the name).
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(30 + 7 + 5);
    f.put('\x55');
    f.close();
    std::string error;
    auto bundle = host::Bundle::Open(file, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->LoadText("Big"), std::nullopt);
    EXPECT_TRUE(bundle->LoadAllTextAssets().empty());
}

TEST_F(BundleTest, SameContentGivesSameBytes) {
    host::BundleWriter writer;
    writer.Add("A.xml", "alpha");
    writer.Add("B.xml", "beta");
    const auto first = host::FileCrc32(Write("one.bundle", writer));
    const auto second = host::FileCrc32(Write("two.bundle", writer));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(host::FileCrc32(dir_ / "absent"), std::nullopt);
}

TEST_F(BundleTest, Crc32IsTheZipPolynomial) {
    EXPECT_EQ(host::Crc32(""), 0u);
    EXPECT_EQ(host::Crc32("123456789"), 0xCBF43926u);
    WriteFile(dir_ / "digits", "123456789");
    EXPECT_EQ(host::FileCrc32(dir_ / "digits"), 0xCBF43926u);
}

TEST_F(BundleTest, PackToolPacksAFolderTree) {
    WriteFile(dir_ / "in/Normal/Ai.xml", "<RECORDS/>");
    WriteFile(dir_ / "in/Normal/Sub/Item.xml", "<RECORDS><a id=\"2\"/></RECORDS>");
    const fs::path out = dir_ / "packed.bundle";
    const std::string command =
        std::string(BUNDLE_PACK_TOOL) + " '" + out.string() + "' '" + (dir_ / "in").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string error;
    auto bundle = host::Bundle::Open(out, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Ai", "Item"}));
    EXPECT_EQ(bundle->LoadText("Item"), "<RECORDS><a id=\"2\"/></RECORDS>");

    const std::string bad = std::string(BUNDLE_PACK_TOOL) + " '" + out.string() + "' '" +
                            (dir_ / "nowhere").string() + "' 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);
}

}  // namespace
