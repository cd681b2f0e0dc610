/*
 * Covers two separate things: a component that walks a folder for PNG files, and the art bundles
 * the build lays out under CLIENT_BINARY_DIR. The first test makes its own data folder and reads
 * results from the component's counter and the log. The second opens finished bundles, so the
 * build must have produced them before it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/SpriteAtlasAssetConfigCreater.h"
#include "host/bundle/Bundle.h"
#include "host/log/Log.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(SpriteAtlasAssetConfigCreaterTest, WalksThePngFilesOfItsFolderAndSaysOk) {
    const fs::path data = test::OwnTempPath("sprite_walk_data");
    test::RemoveTree(data);
    fs::create_directories(data / "Art" / "Sub");
    // Two PNG files lie directly in Art, one JPG beside them and one PNG a level deeper. A count
    // of 2 therefore shows both that the extension is checked and that subfolders are not entered.
    for (const char* name : {"Art/a.png", "Art/b.png", "Art/c.jpg", "Art/Sub/d.png"})
        std::ofstream(data / name) << "x";
    host::Application::SetDataPath(data);
    host::ManualClock clock;
    host::Engine engine(clock);
    std::vector<std::string> lines;
    const int subscription = host::Log::Subscribe(
        [&](const std::string& message, const std::string&, host::LogType) { lines.push_back(message); });

    auto& tool = host::GameObject::Create("Tool").AddComponent<SpriteAtlasAssetConfigCreater>();
    tool.m_FolderPath = "/Art";
    tool.Generate();
    EXPECT_EQ(tool.Visited(), 2) << "the folder's own PNG files";
    EXPECT_EQ(lines, (std::vector<std::string>{"OK"}));

    tool.m_FolderPath = "/Nowhere";
    tool.Generate();
    // The counter belongs to one run: it falls from 2 to 0 instead of keeping the earlier total.
    EXPECT_EQ(tool.Visited(), 0) << "a missing folder walks as empty";
    clock.Advance(1.0 / 30);
    engine.Step();
    // The subscriber writes to the local lines vector, so it is removed before that vector goes
    // out of scope.
    host::Log::Unsubscribe(subscription);
    test::RemoveTree(data);
}

TEST(DemoArtTest, TheLayoutPacksArtFoldersIntoBundlesOfKinds) {
    for (const char* root : {"package", "resources/android1_0_6"}) {
        SCOPED_TRACE(root);
        const fs::path folder = fs::path(CLIENT_BINARY_DIR) / root;
        std::string error;
        auto art = host::Bundle::Open(folder / "sprite" / "sprite_bundle_pad.bundle", error);
        ASSERT_TRUE(art) << error;
        const auto pad = art->LoadAsset("Pad", host::AssetKind::Texture);
        ASSERT_TRUE(pad);
        EXPECT_EQ(pad->width, 1024);
        EXPECT_EQ(pad->height, 768);
        // Texture and material share the name "Pad" in one bundle, and the kind passed to
        // LoadAsset tells them apart.
        const auto material = art->LoadAsset("Pad", host::AssetKind::Material);
        ASSERT_TRUE(material);
        EXPECT_EQ(material->Property("mainTexture"), "Pad");
        auto animator =
            host::Bundle::Open(folder / "animator" / "createrole_animator_bundle_nan.bundle", error);
        ASSERT_TRUE(animator) << error;
        EXPECT_TRUE(animator->LoadAsset("Nan", host::AssetKind::AnimatorOverrideController));

        std::ifstream index(folder / "index.txt");
        std::string text((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("sprite_bundle_pad.bundle;sprite;"), std::string::npos);
    }
}

}  // namespace
