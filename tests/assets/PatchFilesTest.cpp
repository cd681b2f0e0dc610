/*
 * Checks the text side of patching without files or a network: index lines, the version line,
 * folder and channel names, the exclude list and query values. The two list readers leave out a
 * line they cannot use, go on with the next one and stop at the first empty line. What they refuse
 * is reported through a callback, so the tests compare both the result and the logged lines. Names
 * that could lead out of their folder count as unusable.
 */
#include "assets/patch/PatchFiles.h"
#include "core/http/QueryValue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct IndexCase {
    const char* line;
    bool accepted;
};

TEST(PatchFilesTest, IndexLinesAreTakenOrRefused) {
    // A line has five fields: name, directory, checksum, dependencies and size, of which only the
    // dependencies may be empty. 4294967295 is the largest 32-bit unsigned number and passes; one
    // more is refused instead of wrapping to 0.
    const IndexCase cases[] = {
        {"x.bundle;dir;12;;100", true},
        {"x.bundle;dir;12;a.bundle|b.bundle;100\r", true},
        {"x.bundle;sub/dir;4294967295;;0", true},
        {"x.bundle", false},  // one field: skipped silently
        {"x.bundle;dir", false},
        {"x.bundle;dir;12;", false},
        {"x.bundle;dir;twelve;;100", false},
        {"x.bundle;dir;12;;1e2", false},
        {"x.bundle;dir;4294967296;;100", false},
        {"x.bundle;dir;12;;-1", false},
        {"../x.bundle;dir;12;;100", false},
        {"/y.bundle;dir;12;;100", false},
        {"a\\b.bundle;dir;12;;100", false},
        {"x.bundle;../up;12;;100", false},
        {"x bundle;dir;12;;100", false},
        {"x.bundle;;12;;100", false},
    };
    for (const IndexCase& c : cases) {
        BundleIndex index;
        std::vector<std::string> logged;
        PatchFiles::ReadIndex(c.line, index, [&](const std::string& line) { logged.push_back(line); });
        EXPECT_EQ(index.size(), c.accepted ? 1u : 0u) << c.line;
        // A refused line is logged once, except one without any semicolon, which is dropped
        // without a word.
        const bool silentSkip = std::string(c.line).find(';') == std::string::npos;
        EXPECT_EQ(logged.size(), c.accepted || silentSkip ? 0u : 1u) << c.line;
    }
}

TEST(PatchFilesTest, AnIndexLineGivesItsRecord) {
    BundleIndex index;
    PatchFiles::ReadIndex("x.bundle;dir;12;;100\ny.bundle;d2;7;a.bundle|b.bundle;5\n", index, {});
    ASSERT_EQ(index.size(), 2u);
    const AssetBundleInfo* x = index.Find("x.bundle");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->directory, "dir");
    EXPECT_EQ(x->crc, 12u);
    EXPECT_EQ(x->size, 100);
    // An empty dependency field gives no list at all, not an empty list.
    EXPECT_FALSE(x->dependencies.has_value());
    EXPECT_EQ(x->content, "x.bundle;dir;12;;100");
    const AssetBundleInfo* y = index.Find("y.bundle");
    ASSERT_TRUE(y->dependencies.has_value());
    EXPECT_EQ(*y->dependencies, (std::vector<std::string>{"a.bundle", "b.bundle"}));
}

TEST(PatchFilesTest, ReadingStopsAtTheFirstEmptyLineAndTheFirstOfTwoNamesWins) {
    BundleIndex index;
    std::vector<std::string> logged;
    // The second a.bundle, with checksum 2, is logged and dropped. The third line holds only a
    // carriage return, which counts as empty, so b.bundle is never read.
    PatchFiles::ReadIndex("a.bundle;d;1;;1\r\na.bundle;d;2;;1\n\r\nb.bundle;d;3;;1\n", index,
                          [&](const std::string& line) { logged.push_back(line); });
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index.Find("a.bundle")->crc, 1u);
    EXPECT_EQ(logged, (std::vector<std::string>{"资源重复了!!! name:a.bundle"}));
}

TEST(PatchFilesTest, VersionFieldsAreTrimmed) {
    EXPECT_EQ(PatchFiles::SplitVersion("android,1.0.6.2,3,QOV,res,list,chan,2.0\r\n"),
              (std::vector<std::string>{"android", "1.0.6.2", "3", "QOV", "res", "list", "chan", "2.0"}));
    // The empty field between the commas is kept, so the fields after it hold their places.
    EXPECT_EQ(PatchFiles::SplitVersion("a,,b").size(), 3u);
}

TEST(PatchFilesTest, VersionFoldersAndChannels) {
    EXPECT_EQ(PatchFiles::VersionFolder("1.0.6.2"), "1_0_6");
    EXPECT_EQ(std::string("ch_") + *PatchFiles::VersionFolder("2.3.1"), "ch_2_3");
    EXPECT_EQ(PatchFiles::VersionFolder("1.0"), "1");
    EXPECT_FALSE(PatchFiles::VersionFolder("106").has_value());
    for (const char* good : {"android", "beta", "ch_", "a-b_9"})
        EXPECT_TRUE(PatchFiles::IsUpdateChannel(good)) << good;
    for (const char* bad : {"", "../x", "a/b", "a b", "a.b", "a?b"})
        EXPECT_FALSE(PatchFiles::IsUpdateChannel(bad)) << bad;
}

TEST(PatchFilesTest, TheExcludeListTakesTheTextBeforeTheFirstSemicolon) {
    std::vector<std::string> logged;
    // b.bundle has no semicolon, so its whole line counts, less the carriage return. ../c.bundle
    // is refused and makes the one logged line, and the empty line ends the list before d.bundle.
    const auto names = PatchFiles::ReadExclude("a.bundle;why\nb.bundle\r\n../c.bundle;x\n\nd.bundle\n",
                                               [&](const std::string& line) { logged.push_back(line); });
    EXPECT_EQ(names, (std::vector<std::string>{"a.bundle", "b.bundle"}));
    EXPECT_EQ(logged.size(), 1u);
}

TEST(PatchFilesTest, QueryValuesArePercentEncoded) {
    EXPECT_EQ(EncodeQueryValue("qov"), "qov");
    // A line feed is byte 10, hence %0A. In the next case a bare & or = would be read as the start
    // of another parameter or value.
    EXPECT_EQ(EncodeQueryValue("1.0\n"), "1.0%0A");
    EXPECT_EQ(EncodeQueryValue("a&b=c"), "a%26b%3Dc");
}

}  // namespace
