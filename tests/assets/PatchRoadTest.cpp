/*
 * Runs the whole patching road against a real resource server: version file, index, comparison
 * with the package, downloads in passes and the hand-over at the end. A test lays out package and
 * server files, may set faults on the server, calls Patch and then compares the requests, the
 * messages, the loading screen's notices and the download cache. completions tells how it ended: 1
 * when patching handed over, 0 when it stopped. Files, faults and the static settings of
 * UpdateGame have to be in place before Patch, since the run works from them.
 */
#include "PatchWorld.h"

#include <algorithm>

#include "host/bundle/DownloadCache.h"
#include "support/TestFolder.h"

namespace {

using Strings = std::vector<std::string>;

TEST_F(PatchWorld, OnlyChangedAndNewBundlesAreFetchedAndARerunFetchesNone) {
    // Each entry is a name with its version in the package and on the server, where 0 means that
    // the package lacks it. So a is unchanged, b is changed and c is new.
    LayStandard({{"a.bundle", 1, 1}, {"b.bundle", 2, 5}, {"c.bundle", 0, 7}});
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 1);
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].path, "/android1_0_6/version.txt");
    EXPECT_EQ(requests[1].path, "/android1_0_6/index.txt");
    EXPECT_EQ(requests[2].path, "/android1_0_6/b/b.bundle");
    // The checksum of the server's content is part of the address, so a changed bundle is asked
    // for under a different one.
    EXPECT_EQ(requests[2].query, "ver=" + std::to_string(host::Crc32(Content("b.bundle", 5))));
    EXPECT_EQ(requests[3].path, "/android1_0_6/b/c.bundle");
    // rfind with position 0 looks only at the start of the string, so the value after the equals
    // sign is left open.
    EXPECT_EQ(requests[0].query.rfind("ver=", 0), 0u);
    EXPECT_EQ(requests[1].query.rfind("v=", 0), 0u);
    UpdateGame* game = UpdateGame::Instance();
    EXPECT_EQ(game->_downloadTotalCount, 2);
    // The total is made of the server's sizes, b at version 5 and c at version 7, and leaves out
    // the unchanged a.
    EXPECT_EQ(game->_downloadTotalSize,
              static_cast<std::int64_t>(Content("b.bundle", 5).size() + Content("c.bundle", 7).size()));
    EXPECT_EQ(facade->Names("SHOW_LOADING_ONE_FILE"), (Strings{"true", "false"}));
    EXPECT_EQ(facade->Names("SHOW_LOADING_ONE_FILE_NAME"), (Strings{"b.bundle", "c.bundle"}));
    EXPECT_EQ(Count("b.bundle: fetched"), 1);

    // The engine is built anew but the downloaded data stays, so b and c are found in the cache:
    // the 4 requests grow by 2 and the bundle requests stay at 2.
    StopEngine();
    StartEngine();
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(server->Requests().size(), 6u) << "only the version file and the index again";
    EXPECT_EQ(server->CountOf(".bundle"), 2);
}

TEST_F(PatchWorld, IdenticalIndexesQueueNothingAndHandBackAtOnce) {
    LayStandard({{"a.bundle", 1, 1}});
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(server->CountOf(".bundle"), 0);
    EXPECT_EQ(facade->Names("SHOW_LOADING_ONE_FILE"), (Strings{"false", "false"}));
    // The line that opens a first download pass is missing, because nothing was queued.
    EXPECT_EQ(Count("开始下载更新资源 0%"), 0);
}

TEST_F(PatchWorld, AFileFailingTwiceIsFetchedThreeTimesAndPatchingSucceeds) {
    LayStandard({{"a.bundle", 0, 1}, {"b.bundle", 0, 1}, {"c.bundle", 0, 1}, {"d.bundle", 0, 1}});
    // Two failures lead to two more passes. The other three files are asked for once, so a repeat
    // pass holds only what failed in the one before.
    server->SetFault("b.bundle", {.failTimes = 2});
    ASSERT_TRUE(Patch());
    EXPECT_EQ(server->CountOf("a.bundle"), 1);
    EXPECT_EQ(server->CountOf("b.bundle"), 3);
    EXPECT_EQ(server->CountOf("c.bundle"), 1);
    EXPECT_EQ(server->CountOf("d.bundle"), 1);
    EXPECT_EQ(Count("重新下载更新资源 0%"), 2);
    // Failures add up over the passes, here one in the first and one in the second.
    EXPECT_EQ(UpdateGame::Instance()->_downloadFailedCount, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(UpdateGame::Instance()->_onUpdateInitialized.empty());
}

TEST_F(PatchWorld, AFileFailingEveryPassStopsWithTheUpdateFailedMessage) {
    LayStandard({{"a.bundle", 0, 1}});
    // Far more failures than the patcher makes tries: a first pass and three repeats give the 4
    // requests expected below.
    server->SetFault("a.bundle", {.failTimes = 1000});
    ASSERT_TRUE(Patch());
    EXPECT_EQ(server->CountOf("a.bundle"), 4);
    EXPECT_EQ(completions, 0);
    const std::string dump = Dump();
    EXPECT_NE(dump.find("游戏更新失败"), std::string::npos) << dump;
    EXPECT_NE(dump.find("游戏资源版本更新失败，请检查网络设置后重新启动游戏重试！"), std::string::npos);
}

TEST_F(PatchWorld, TruncatedCorruptAndStalledDownloadsFailAndNothingIsCached) {
    struct Case {
        const char* name;
        realm::ResourceServer::Fault fault;
    };
    const Case cases[] = {
        {"t.bundle", {.truncated = true}}, {"k.bundle", {.corrupt = true}}, {"s.bundle", {.stall = true}}};
    // Kept short, because the stalled file has to run into this limit on each of its four tries.
    UpdateGame::downloadStallSeconds = 2;
    std::vector<Entry> entries;
    for (const Case& c : cases) {
        entries.push_back({c.name, 0, 1});
        server->SetFault(c.name, c.fault);
    }
    LayStandard(entries);
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 0);
    UpdateGame* game = UpdateGame::Instance();
    for (const Case& c : cases) {
        EXPECT_EQ(server->CountOf(c.name), 4) << c.name;
        // The address contains the checksum, so the record from the server's index is needed to
        // ask the cache about the file.
        const AssetBundleInfo* info = game->_netVersionDict.Find(c.name);
        EXPECT_FALSE(game->Cache().FileOf(UpdateGame::BundleUrl(*info)).has_value()) << c.name;
    }
    EXPECT_EQ(game->Cache().Count(), 0u);
}

TEST_F(PatchWorld, TenFilesCountFromZeroToNineTenths) {
    std::vector<Entry> entries;
    for (int i = 0; i < 10; ++i) entries.push_back({"f" + std::to_string(i) + ".bundle", 0, 1});
    LayStandard(entries);
    ASSERT_TRUE(Patch());
    Strings tips;
    // Other tips travel under the same notice, so only those that begin with the download text are
    // kept.
    for (const std::string& body : facade->Names("SHOW_LOADING_GAME_DATA"))
        if (body.rfind("正在下载更新资源", 0) == 0) tips.push_back(body);
    Strings expected;
    // The number counts the files done before the current one, so ten files give 0/10|0 up to
    // 9/10|90, and 10/10 does not appear.
    for (int i = 0; i < 10; ++i)
        expected.push_back("正在下载更新资源 " + std::to_string(i) + "/10|" + std::to_string(i * 10));
    EXPECT_EQ(tips, expected);
}

// The loading screen counts up to 4/5 and is handed on; the user's lines end the count at its
// total. A rerun, which finds every changed bundle in the cache, says there is nothing to fetch.
TEST_F(PatchWorld, TheUsersCountEndsAtItsTotalAndARerunSaysThereIsNothingToFetch) {
    std::vector<Entry> entries;
    // Version 1 in the package and 2 on the server, so all five count as changed.
    for (int i = 0; i < 5; ++i) entries.push_back({"f" + std::to_string(i) + ".bundle", 1, 2});
    LayStandard(entries);
    // Picks the download lines and the patcher's own remarks out of everything said and keeps
    // their order, so a line too many or out of place fails the comparison.
    const auto progress = [this] {
        Strings lines;
        for (const std::string& line : said)
            if (line.rfind("正在下载更新资源", 0) == 0 || line.rfind("开始下载更新资源", 0) == 0 ||
                line.rfind("patch: ", 0) == 0)
                lines.push_back(line);
        return lines;
    };
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(progress(),
              (Strings{"开始下载更新资源 0%", "正在下载更新资源 0/5 0%", "正在下载更新资源 1/5 20%",
                       "正在下载更新资源 2/5 40%", "正在下载更新资源 3/5 60%", "正在下载更新资源 4/5 80%",
                       "正在下载更新资源 5/5 100%"}));
    EXPECT_EQ(facade->Names("SHOW_LOADING_GAME_DATA").back(), "正在下载更新资源 4/5|80")
        << "the loading screen's count is not changed";

    StopEngine();
    StartEngine();
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 1);
    // Still 5 after two runs, so the rerun fetched no bundle.
    EXPECT_EQ(server->CountOf(".bundle"), 5);
    EXPECT_EQ(progress(),
              (Strings{"patch: nothing to fetch, the 5 changed files are in the download cache"}));
    EXPECT_EQ(facade->Names("SHOW_LOADING_GAME_DATA").back(), "正在下载更新资源 4/5|80");

    // One file fetched again after a failure ends its own pass at its total too.
    StopEngine();
    // The cache goes with the data folder, so all five are fetched again. f2 fails once and gets a
    // pass of its own, which counts 0/1 and then 1/1.
    test::RemoveTree(data);
    server->SetFault("f2.bundle", {.failTimes = 1});
    StartEngine();
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 1);
    const Strings lines = progress();
    // Guards the index below: size() is unsigned, and size() - 2 would wrap on a shorter list.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "正在下载更新资源 0/1 0%");
    EXPECT_EQ(lines.back(), "正在下载更新资源 1/1 100%");
    EXPECT_EQ(Count("正在下载更新资源 5/5 100%"), 0) << "a pass that failed does not end at its total";
}

TEST_F(PatchWorld, APackageThatIsUpToDateSaysThereIsNothingToFetch) {
    LayStandard({{"a.bundle", 1, 1}});
    ASSERT_TRUE(Patch());
    // This text differs from that of a rerun: here the package itself matches the server, while
    // there the cache holds the changed files.
    EXPECT_EQ(Count("patch: nothing to fetch, the package is up to date"), 1);
}

// A line the patcher cannot use is skipped and the user told once, with the file it is in.
TEST_F(PatchWorld, AGarbageIndexLineIsSkippedAndSaidOnce) {
    LayStandard({{"a.bundle", 1, 1}});
    // Added to the package's index and not to the server's, which is why the expected line names
    // that file. It has 3 of the five fields.
    std::ofstream(package / "index.txt", std::ios::app) << "junk;b;1\n";
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Count("patch: the package's index.txt: index line refused, it has 3 fields: junk;b;1"), 1);
    EXPECT_EQ(UpdateGame::Instance()->_localVersionDict.InOrder().size(), 1u);
}

TEST_F(PatchWorld, NamesThatStepOutOfTheirFolderAreNeverFetchedOrWritten) {
    WritePackageVersion();
    WriteRemoteVersion("android1_0_6", "android,1.0.6.3,10007,QOV,h,l,c,v\n");
    // With an empty package index every usable line from the server counts as new, so a bad name
    // that got through would be queued.
    Write(package / "index.txt", "");
    const std::string ok = Content("ok.bundle", 1);
    Write(resources / "android1_0_6" / "b" / "ok.bundle", ok);
    Write(resources / "x.bundle", "outside");
    // The first three lines have bad names, while z.bundle has a plain name but a directory that
    // climbs. The good line stands last, which shows that reading goes on after refused ones.
    Write(resources / "android1_0_6" / "index.txt",
          "../x.bundle;b;1;;7\n/y.bundle;b;1;;7\na\\b.bundle;b;1;;7\nz.bundle;../..;1;;7\n" +
              Line("ok.bundle", "b", ok));
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(RequestLines(),
              (Strings{"/android1_0_6/version.txt", "/android1_0_6/index.txt", "/android1_0_6/b/ok.bundle"}));
    EXPECT_EQ(UpdateGame::Instance()->Cache().Count(), 1u);
    // Looks at everything written below the data folder, since a stray file need not show up in
    // the cache's count.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        EXPECT_EQ(entry.path().string().find(".."), std::string::npos);
}

TEST_F(PatchWorld, ARemoteVersionOfFourFieldsStopsWithTheComparisonTip) {
    WritePackageVersion();
    // Four fields where the other tests send eight. The version file stays the only request, so
    // patching stops before it asks for the index.
    WriteRemoteVersion("android1_0_6", "android,1.0.6.3,10007,QOV\n");
    Lay({{"a.bundle", 0, 1}});
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(facade->Names("SHOW_LOADING_GAME_DATA").back(), "版本比对失败，请确认网络重新开始游戏|0");
    EXPECT_EQ(server->Requests().size(), 1u);
}

TEST_F(PatchWorld, TheRemoteChannelNamesTheBundleFolder) {
    WritePackageVersion("1.0.6.2", "android");
    WriteRemoteVersion("android1_0_6", "beta,1.0.6.3,10007,QOV,h,l,c,v\n");
    // The files lie only in the remote channel's folder. The version file is asked for under the
    // package's channel, android, because the remote one is known only once that file has been
    // read; index and bundle then come from beta.
    Lay({{"a.bundle", 0, 1}}, "beta1_0_6");
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(RequestLines(),
              (Strings{"/android1_0_6/version.txt", "/beta1_0_6/index.txt", "/beta1_0_6/b/a.bundle"}));
}

TEST_F(PatchWorld, ARemoteChannelThatIsNotAPlainNameFailsTheCheck) {
    WritePackageVersion();
    // The channel becomes part of the address, as the test above shows, so one with a path in it
    // is refused. The user gets the same tip as for a version line that is too short.
    WriteRemoteVersion("android1_0_6", "../evil,1.0.6.3,10007,QOV,h,l,c,v\n");
    Lay({{"a.bundle", 0, 1}});
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(facade->Names("SHOW_LOADING_GAME_DATA").back(), "版本比对失败，请确认网络重新开始游戏|0");
}

TEST_F(PatchWorld, WithoutANetworkTheNetworkErrorMessageShows) {
    LayStandard({{"a.bundle", 0, 1}});
    // The server is up and has files to give, so the empty request list shows that this answer
    // alone stops patching, before the version file.
    UpdateGame::reachability = [] { return false; };
    ASSERT_TRUE(Patch());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_NE(Dump().find("网络连接错误，请检查网络设置后重新启动游戏重试！"), std::string::npos);
}

TEST_F(PatchWorld, ADeferredBundleIsNotQueuedUntilItsServerVersionIsCached) {
    LayStandard({{"a.bundle", 0, 1}, {"scene_bundle_7.bundle", 0, 3}});
    // Both bundles are missing from the package, so the entry in exclude.txt is the only thing
    // that sets them apart: a.bundle is fetched and the scene bundle is put down in _miniFileDict.
    Write(package / "exclude.txt", "scene_bundle_7.bundle;later\n");
    ASSERT_TRUE(Patch());
    EXPECT_EQ(server->CountOf("scene_bundle_7.bundle"), 0);
    EXPECT_EQ(server->CountOf("a.bundle"), 1);
    EXPECT_TRUE(UpdateGame::Instance()->_miniFileDict.Contains("scene_bundle_7.bundle"));
}

TEST_F(PatchWorld, TheFetchedBytesAreWhatTheCacheKeeps) {
    LayStandard({{"a.bundle", 0, 1}});
    ASSERT_TRUE(Patch());
    UpdateGame* game = UpdateGame::Instance();
    const auto file = game->Cache().FileOf(UpdateGame::BundleUrl(*game->_netVersionDict.Find("a.bundle")));
    ASSERT_TRUE(file.has_value());
    // Opened as binary, so that no line-end conversion changes the bytes before they are compared.
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), Content("a.bundle", 1));
    // a.bundle has 8 characters and the file name 16, so the bundle's own name is not what the
    // cache writes to disk.
    EXPECT_EQ(file->filename().string().size(), 16u) << "named by hash";
}

}  // namespace
