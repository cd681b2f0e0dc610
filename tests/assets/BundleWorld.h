#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/AssetLoader.h"
#include "assets/ResourcesMgr.h"
#include "assets/patch/UpdateGame.h"
#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "core/seam/SeamOverride.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "support/TestFolder.h"

using AssetBundles::Manager::AssetLoader;
namespace fs = std::filesystem;

// A package of small bundles in folder "b", listed in both indexes with equal CRCs (so they open
// from the package), on an engine whose frames the test steps.
class BundleWorld : public ::testing::Test {
protected:
    SeamOverride seams;
    fs::path root, package;
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;

    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        root = fs::path(testing::TempDir()) / (std::string("bundles_") + info->name());
        test::RemoveTree(root);
        package = root / "package";
        fs::create_directories(package / "b");
        host::Application::SetDataPath(package);
        host::Application::SetPersistentDataPath(root / "data");
        AssetBundleManagerSettings::ResetForTests();
        AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::StreamingAssets;
        engine = std::make_unique<host::Engine>(clock);
        UpdateGame::Ensure();
    }
    void TearDown() override {
        StaticDataManager::ResetForTests();
        AssetLoader::ResetForTests();
        AssetBundleManager::ResetForTests();
        ResourcesMgr::ResetForTests();
        engine.reset();
        UpdateGame::ResetForTests();
        host::BundleRegistry::Clear();
        AssetBundleManagerSettings::ResetForTests();
        test::RemoveTree(root);
    }
    // A bundle with one text asset named after it ("a.bundle" holds "A"), listed with its deps.
    void Bundle(const std::string& file, std::vector<std::string> deps = {}, bool archive = true) {
        const fs::path path = package / "b" / file;
        if (archive) {
            host::BundleWriter writer;
            writer.Add("Assets/" + Asset(file) + ".txt", "text of " + file);
            std::string error;
            ASSERT_TRUE(writer.Write(path, error)) << error;
        } else {
            std::ofstream(path) << "no archive";
        }
        AssetBundleInfo info;
        info.name = file;
        info.directory = "b";
        info.crc = 7;
        if (!deps.empty()) info.dependencies = deps;
        UpdateGame& game = *UpdateGame::Instance();
        game._netVersionDict.Add(info);
        game._localVersionDict.Add(info);
    }
    // A bundle of the given entries (path inside the bundle, bytes), listed with its deps.
    void BundleOf(const std::string& file, const std::vector<std::pair<std::string, std::string>>& entries,
                  std::vector<std::string> deps = {}) {
        host::BundleWriter writer;
        for (const auto& [path, bytes] : entries) writer.Add(path, bytes);
        std::string error;
        ASSERT_TRUE(writer.Write(package / "b" / file, error)) << error;
        AssetBundleInfo info;
        info.name = file;
        info.directory = "b";
        info.crc = 7;
        if (!deps.empty()) info.dependencies = deps;
        UpdateGame::Instance()->_netVersionDict.Add(info);
        UpdateGame::Instance()->_localVersionDict.Add(info);
    }
    // Rows of the resource table as the static data holds them: a resident table bundle with its
    // text, read into the resource manager's table.
    void ResourceRows(const std::string& records) {
        host::BundleWriter writer;
        writer.Add("Config/Resource.xml", "<RECORDS>" + records + "</RECORDS>");
        std::string error;
        const fs::path file = package / "tables" / StaticDataManager::kNormalBundle;
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(writer.Write(file, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Open(StaticDataManager::kNormalBundle, file, error)) << error;
        ResourcesMgr::getInstance().initResourcePoMap();
    }
    // The first bytes of a PNG of that size: the signature and the header chunk.
    static std::string PngHeader(std::uint32_t width, std::uint32_t height) {
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (std::uint32_t value : {width, height}) {
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<char>(value >> shift & 0xff));
        }
        return bytes + std::string("\x08\x06\0\0\0", 5);
    }
    static std::string Asset(const std::string& file) {
        std::string name = file.substr(0, file.find('.'));
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name;
    }
    void Frame() {
        clock.Advance(1.0 / 30);
        engine->Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static int Count(const std::string& file) {
        const auto& loaded = AssetBundleManager::LoadedBundles();
        auto it = loaded.find(file);
        return it == loaded.end() ? -1 : it->second.referencedCount;
    }
    // Loads one asset through the loader; the result lands in `out` (set to "none" for none).
    static void Load(const std::string& bare, std::string& out) {
        AssetLoader::LoadAsync(bare, Asset(bare + ".bundle"),
                               [&out](AssetObject asset) { out = asset ? asset->text : "none"; });
    }
};
