// Bundle files and index lines through the bundle manager: any index (dependencies absent, on
// themselves, on each other) and any file bytes are opened, loaded from and released, sync and
// async, and end in loaded bundles or recorded errors, never a crash, a negative count or an open
// outside the package.
//
// The input is the index text, then each listed bundle's bytes in index order, the parts split at
// NUL bytes. Every input meets a fresh process and package folder, so that a find replays from its
// one file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/AssetLoader.h"
#include "assets/patch/PatchFiles.h"
#include "assets/patch/UpdateGame.h"
#include "fuzz/FreshProcess.h"
#include "host/bundle/BundleRegistry.h"
#include "host/log/Log.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string_view> Parts(std::string_view input) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = input.find('\0'); at != std::string_view::npos; at = input.find('\0', start)) {
        parts.push_back(input.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(input.substr(start));
    return parts;
}

std::string Bare(const std::string& file) {
    const std::size_t dot = file.rfind(".bundle");
    return dot == std::string::npos ? file : file.substr(0, dot);
}

const fs::path& Package() {
    static const fs::path folder =
        fs::temp_directory_path() / ("fuzz_bundle_manager_" + std::to_string(getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FreshProcess fresh;
    const std::vector<std::string_view> parts = Parts({reinterpret_cast<const char*>(data), size});
    std::error_code ignored;
    fs::remove_all(Package(), ignored);
    fs::create_directories(Package());
    host::Application::SetDataPath(Package());
    host::Application::SetPersistentDataPath(Package() / "data");
    AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::StreamingAssets;

    {
        host::ManualClock clock;
        host::Engine engine(clock);
        UpdateGame::Ensure();
        BundleIndex index;
        PatchFiles::ReadIndex(parts[0], index, {});
        std::size_t part = 1;
        for (const AssetBundleInfo& info : index.InOrder()) {
            UpdateGame::Instance()->_netVersionDict.Add(info);
            UpdateGame::Instance()->_localVersionDict.Add(info);
            if (part >= parts.size() || !host::BundleRegistry::IsBundleName(info.directory + "/" + info.name))
                continue;
            const fs::path file = Package() / info.directory / info.name;
            fs::create_directories(file.parent_path(), ignored);
            std::ofstream(file, std::ios::binary) << parts[part++];
        }
        int answers = 0;
        for (const AssetBundleInfo& info : index.InOrder()) {
            AssetBundles::Manager::AssetLoader::LoadAsync(Bare(info.name), "A",
                                                          [&answers](AssetObject) { ++answers; });
        }
        for (int frame = 0; frame < 6; ++frame) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
        for (const AssetBundleInfo& info : index.InOrder()) {
            AssetBundleManager::LoadAssetSync(Bare(info.name), "A", AssetType::TextAsset);
            AssetBundleManager::UnloadAssetBundle(Bare(info.name));
            AssetBundleManager::UnloadAssetBundle(Bare(info.name));
        }
        AssetBundleManager::ClearBundles();
        for (const auto& [file, loaded] : AssetBundleManager::LoadedBundles()) {
            if (loaded.referencedCount < 0) std::abort();
            if (loaded.assetBundle && loaded.assetBundle->Path().string().rfind(Package().string(), 0) != 0)
                std::abort();
        }
        if (answers > static_cast<int>(index.size())) std::abort();
        AssetBundles::Manager::AssetLoader::ResetForTests();
        AssetBundleManager::ResetForTests();
    }
    UpdateGame::ResetForTests();
    host::BundleRegistry::Clear();
    return 0;
}
