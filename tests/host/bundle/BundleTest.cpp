/*
 * Checks that assets packed into a bundle come back by name, kind and content. Most tests fill a
 * BundleWriter, write it into the fixture's temporary folder and open the result through Bundle;
 * the last two run the pack tool as a separate process instead. An asset's name is its path's file
 * stem, its kind follows from the extension, and an entry that can't be read as its kind counts as
 * no asset. The CRC-32 functions are tested here too, and one test uses them to compare two
 * written bundles.
 */
#include "host/bundle/Bundle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "host/bundle/BundleWriter.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own, so that test runs side by side never share files.
        std::string pattern = (fs::temp_directory_path() / "bundle_test_XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so the path is copied to dir_ only after
        // the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { test::RemoveTree(dir_); }

    // Returns the path even when writing fails, because ASSERT macros work only in functions that
    // return void. The failure is recorded here with the writer's own message, and the test goes
    // on to open the file.
    fs::path Write(const std::string& name, const host::BundleWriter& writer) {
        std::string error;
        const fs::path file = dir_ / name;
        EXPECT_TRUE(writer.Write(file, error)) << error;
        return file;
    }

    // Creates the parent folders first, since ofstream doesn't. The stream is a temporary, so the
    // file is flushed and closed before the next statement can read it.
    static void WriteFile(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path dir_;
};

// The first bytes of a PNG of that size: the signature and the header chunk are all a size needs.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end: 8 bytes of signature, 4 of chunk length (0x0d = 13) and 4 of chunk type make 16.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the high byte first: 1024 is 0x00000400 and becomes 00 00 04 00.
    for (std::uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>(value >> shift & 0xff));
    }
    // These 5 bytes and the 8 of width and height fill the announced 13. Neither the chunk's
    // checksum nor image data follows, so Pad.png below loads only while the size is read without
    // them.
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

TEST_F(BundleTest, AssetsAreNamedByFileStemInArchiveOrder) {
    host::BundleWriter writer;
    writer.Add("Config/Normal/Ai.xml", "<RECORDS/>");
    writer.Add("Config/Normal/NewMonster.xml", "<RECORDS><r id=\"1\"/></RECORDS>");
    // Shares the stem "Ai" with the first entry. The earlier entry wins: the name is listed once,
    // and "shadowed" is not what LoadText returns.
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
    // Names are matched with their case.
    EXPECT_FALSE(bundle->Contains("newmonster"));
    EXPECT_EQ(bundle->LoadText("Missing"), std::nullopt);

    auto all = bundle->LoadAllTextAssets();
    // Four entries give three assets, because the second "Ai" is not delivered either.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].name, "NewMonster");
    EXPECT_EQ(all[1].text, "<RECORDS><r id=\"1\"/></RECORDS>");
}

TEST_F(BundleTest, EntriesHoldTheKindTheirExtensionTells) {
    host::BundleWriter writer;
    writer.Add("Tex/Pad.png", PngHeader(1024, 768));
    // A .texture entry is a description in key=value lines, not image data; its width and height
    // become the asset's size.
    writer.Add("Tex/Lu.texture", "width=64\nheight=32\n");
    writer.Add("Prefab/Lu.json", R"({"name": "Lu"})");
    // The comment line must be skipped and the carriage returns dropped, or "shader" would read as
    // "Toon/Skin\r".
    writer.Add("Mat/Skin.mat", "# a comment\r\nshader=Toon/Skin\r\nmainTexture=Lu\r\n");
    writer.Add("Audio/Hit.clip", "length=0.5");
    writer.Add("Anim/Run.controller", "states=Idle|Run");
    writer.Add("Anim/Nan.overrideController", "controller=Run");
    writer.Add("Tex/Bad.texture", "width=0\nheight=5");
    writer.Add("Tex/Junk.png", "no image");
    writer.Add("Mat/Broken.mat", "shader");
    std::string error;
    auto bundle = host::Bundle::Open(Write("kinds.bundle", writer), error);
    ASSERT_TRUE(bundle) << error;

    // One lookup and its expected answer. Without an asked kind, the first readable asset of the
    // name is expected; an empty key skips the property check.
    struct Case {
        std::string name;
        std::optional<host::AssetKind> asked;
        std::optional<host::AssetKind> kind;  // nullopt: no asset answers
        int width, height;
        std::string key, value;
    };
    using K = host::AssetKind;
    const std::vector<Case> cases{
        {"Pad", std::nullopt, K::Texture, 1024, 768, "", ""},
        {"Lu", std::nullopt, K::Texture, 64, 32, "width", "64"},  // the first of the name in archive order
        {"Lu", K::Texture, K::Texture, 64, 32, "", ""},
        {"Lu", K::Text, K::Text, 0, 0, "", ""},  // the template beside the texture
        {"Lu", K::Material, std::nullopt, 0, 0, "", ""},
        {"Skin", K::Material, K::Material, 0, 0, "shader", "Toon/Skin"},
        {"Skin", std::nullopt, K::Material, 0, 0, "mainTexture", "Lu"},
        {"Hit", K::AudioClip, K::AudioClip, 0, 0, "length", "0.5"},
        {"Run", K::AnimatorController, K::AnimatorController, 0, 0, "states", "Idle|Run"},
        {"Nan", K::AnimatorOverrideController, K::AnimatorOverrideController, 0, 0, "controller", "Run"},
        {"Nan", K::AnimatorController, std::nullopt, 0, 0, "", ""},
        {"Bad", std::nullopt, std::nullopt, 0, 0, "", ""},     // a texture needs its size
        {"Junk", std::nullopt, std::nullopt, 0, 0, "", ""},    // no PNG and no description
        {"Broken", std::nullopt, std::nullopt, 0, 0, "", ""},  // a line without "="
        {"Missing", std::nullopt, std::nullopt, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        // Names the case in each failure message, as the checks below are shared by all rows.
        SCOPED_TRACE(c.name + (c.asked ? std::string(" as ") + host::AssetKindName(*c.asked) : ""));
        const auto asset = bundle->LoadAsset(c.name, c.asked);
        // Fatal on a mismatch, so that past the next line both the asset and c.kind hold a value
        // and may be dereferenced.
        ASSERT_EQ(asset.has_value(), c.kind.has_value());
        if (!asset) continue;
        EXPECT_EQ(asset->name, c.name);
        EXPECT_EQ(asset->kind, *c.kind);
        EXPECT_EQ(asset->width, c.width);
        EXPECT_EQ(asset->height, c.height);
        if (!c.key.empty()) {
            EXPECT_EQ(asset->Property(c.key), c.value);
        }
    }
    // LoadText goes by name alone. Although Lu.json is the entry of kind Text, the bytes come from
    // Lu.texture, which was added before it.
    EXPECT_EQ(bundle->LoadText("Lu"), "width=64\nheight=32\n") << "a text read takes the first entry's bytes";

    std::vector<std::string> textures;
    // Bad.texture has a width of 0 and Junk.png has no PNG signature, so of four texture entries
    // two remain, in archive order.
    for (const host::Asset& asset : bundle->LoadAllAssets(host::AssetKind::Texture))
        textures.push_back(asset.name);
    EXPECT_EQ(textures, (std::vector<std::string>{"Pad", "Lu"})) << "unreadable textures are left out";
}

// Feeds bytes straight to Asset::FromBytes, without an archive. A controller may be lines or a
// JSON object, even after leading white space, but a JSON array is refused.
TEST(AssetBytesTest, ControllersAreKeyValueLinesOrAJsonObject) {
    struct Case {
        host::AssetKind kind;
        const char* bytes;
        bool reads;
        const char* property;  // controller= read from the lines, or empty
    };
    const Case cases[] = {
        {host::AssetKind::AnimatorOverrideController, "controller=CreateRole\n", true, "CreateRole"},
        {host::AssetKind::AnimatorOverrideController, "  \n{\"name\": \"160001\", \"clips\": []}", true, ""},
        {host::AssetKind::AnimatorController, "{\"states\": [{\"name\": \"Idle\"}]}", true, ""},
        {host::AssetKind::AnimatorController, "[1, 2]", false, ""},
        // Only controllers take JSON: a material keeps to its lines.
        {host::AssetKind::Material, "{\"shader\": \"x\"}", false, ""},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<host::Asset> asset = host::Asset::FromBytes("a", c.kind, c.bytes, error);
        ASSERT_EQ(asset.has_value(), c.reads) << c.bytes << ": " << error;
        if (!asset) continue;
        EXPECT_EQ(asset->kind, c.kind);
        // The text is kept byte for byte, including the white space before the brace.
        EXPECT_EQ(asset->text, c.bytes);
        // The JSON rows expect an empty string here: their content isn't turned into properties.
        EXPECT_EQ(asset->Property("controller"), c.property);
    }
}

TEST_F(BundleTest, AssetNameOf) {
    EXPECT_EQ(host::Bundle::AssetNameOf("a/b/Ai.xml"), "Ai");
    EXPECT_EQ(host::Bundle::AssetNameOf("Ai"), "Ai");
    // Only the last extension is cut, and a dot in a folder name doesn't count. A leading dot, as
    // in the next check, starts a name and not an extension.
    EXPECT_EQ(host::Bundle::AssetNameOf("a/b.c/Name.v1.txt"), "Name.v1");
    EXPECT_EQ(host::Bundle::AssetNameOf(".hidden"), ".hidden");
}

TEST_F(BundleTest, MissingOrForeignFilesDoNotOpen) {
    std::string error;
    EXPECT_FALSE(host::Bundle::Open(dir_ / "absent.bundle", error));
    // The message has to name the file, so that a failed load can be traced to its path.
    EXPECT_NE(error.find("absent.bundle"), std::string::npos);

    WriteFile(dir_ / "text.bundle", "this is not an archive");
    // Open reports through the same string, so a message left over from the first call would
    // satisfy the last check.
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
    // "Big.txt" has 7 characters, so the entry's data begins at 30 + 7 = 37 and the byte at offset
    // 42 is overwritten. Opening for both reading and writing keeps the rest of the file, where
    // writing alone would empty it.
    f.seekp(30 + 7 + 5);
    f.put('\x55');
    // Closing flushes the changed byte before Open reads the file.
    f.close();
    std::string error;
    auto bundle = host::Bundle::Open(file, error);
    // Opening still succeeds: the damage shows when the entry is read, and then as a missing asset
    // and not as wrong text.
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->LoadText("Big"), std::nullopt);
    EXPECT_TRUE(bundle->LoadAllTextAssets().empty());
}

TEST_F(BundleTest, SameContentGivesSameBytes) {
    host::BundleWriter writer;
    writer.Add("A.xml", "alpha");
    writer.Add("B.xml", "beta");
    // One writer is written twice under different names, so neither the file name nor the first
    // write may influence the bytes.
    const auto first = host::FileCrc32(Write("one.bundle", writer));
    const auto second = host::FileCrc32(Write("two.bundle", writer));
    // Without this check, two failed reads would compare equal as nullopt and the test would pass.
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(host::FileCrc32(dir_ / "absent"), std::nullopt);
}

// A megabyte and a few bytes, so that no fast path sees only whole blocks.
std::string LargeBuffer() {
    std::string bytes((1u << 20) + 3, '\0');
    // 31 is odd, so the pattern runs through all 256 byte values before it repeats: 7, 38, 69 and
    // so on, with index 9 wrapping from 286 to 30.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 31 + 7) & 0xff);
    return bytes;
}

// Compares with fixed values, since a wrong polynomial would still agree with itself. The
// in-memory and the file version must both give them, and an empty file gives 0, unlike an absent
// one, which gives nullopt.
TEST_F(BundleTest, Crc32IsTheZipPolynomial) {
    const struct {
        std::string bytes;
        std::uint32_t crc;
    } cases[] = {
        {"", 0u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string(32, '\0'), 0x190A55ADu},
        {std::string(32, '\xff'), 0xFF6CAB0Bu},
        {LargeBuffer(), 0xC263312Bu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::Crc32(c.bytes), c.crc) << c.bytes.size();
        // Files are named by length, so the two 32-byte cases share one; the second write
        // truncates it first. The length also stands for the data in messages, which keeps a
        // megabyte out of the log.
        const fs::path file = dir_ / ("bytes" + std::to_string(c.bytes.size()));
        WriteFile(file, c.bytes);
        EXPECT_EQ(host::FileCrc32(file), c.crc) << c.bytes.size();
    }
}

TEST(Crc32Test, PiecesFoldedInGiveTheCrcOfTheWhole) {
    const std::string bytes = LargeBuffer();
    const std::uint32_t whole = host::Crc32(bytes);
    // 4096 leaves a last piece of 3 bytes after 256 full ones, and the last size leaves a single
    // byte.
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, bytes.size() - 1}) {
        // 0 is the CRC of no bytes, so it is the value to start folding from.
        std::uint32_t crc = 0;
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            crc = host::Crc32(crc, std::string_view(bytes).substr(at, piece));
        EXPECT_EQ(crc, whole) << piece;
    }
    // An empty piece must leave the running value alone.
    EXPECT_EQ(host::Crc32(host::Crc32("1234"), ""), host::Crc32("1234"));
    EXPECT_EQ(host::Crc32(0, "123456789"), 0xCBF43926u);
}

// Runs the real tool, whose path the build passes in as BUNDLE_PACK_TOOL, with the output first
// and the input folder second. Subfolders are packed as well: Item.xml lies one level deeper than
// Ai.xml.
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

    // An input folder that doesn't exist must show in the exit status; the tool's complaint is
    // discarded to keep the test log readable.
    const std::string bad = std::string(BUNDLE_PACK_TOOL) + " '" + out.string() + "' '" +
                            (dir_ / "nowhere").string() + "' 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);
}

TEST_F(BundleTest, PackToolWritesKindsAndRefusesABadDescription) {
    WriteFile(dir_ / "art/Pad.texture", "width=1024\nheight=768\n");
    WriteFile(dir_ / "art/Skin.mat", "shader=Toon\n");
    const fs::path out = dir_ / "art.bundle";
    // Packs to the same output path each time, which lets the second run show what a failure does
    // to an existing bundle.
    const auto pack = [&](const fs::path& folder) {
        const std::string command =
            std::string(BUNDLE_PACK_TOOL) + " '" + out.string() + "' '" + folder.string() + "' 2>/dev/null";
        return std::system(command.c_str());
    };
    ASSERT_EQ(pack(dir_ / "art"), 0);
    std::string error;
    auto bundle = host::Bundle::Open(out, error);
    ASSERT_TRUE(bundle) << error;
    const auto pad = bundle->LoadAsset("Pad", host::AssetKind::Texture);
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->width, 1024);
    EXPECT_EQ(pad->height, 768);
    EXPECT_TRUE(bundle->LoadAsset("Skin", host::AssetKind::Material));
    // Lets go of the opened bundle before the tool runs again on its file.
    bundle.reset();

    WriteFile(dir_ / "art/Broken.texture", "width=12\n");
    EXPECT_NE(pack(dir_ / "art"), 0) << "a texture without its height fails the pack";
    // One bad description fails the whole pack, although Pad and Skin are still fine, and the
    // output must not be truncated or removed on the way.
    ASSERT_TRUE(host::Bundle::Open(out, error)) << "the earlier bundle is left as it was";
}

}  // namespace
