#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "assets/AssetBundleLoadMode.h"
#include "host/scene/Component.h"

// The asset-bundle manager, as far as start-up needs it: it runs the patcher once and reports when
// the client may start loading, and it knows the package and data folders and the time stamps of
// the patch requests. Class-wide state; the component, on the kept object "AssetBundleManager",
// hosts its tasks.
class AssetBundleManager : public host::Component {
public:
    static constexpr const char* VERSION_FILE_NAME = "index.txt";
    static constexpr const char* EXCLUDE_FILE_NAME = "exclude.txt";
    static constexpr const char* DOWNLOAD_FILE_NAME = "download.txt";

    // Makes the component when absent, adds the callback and, in the bundle load modes, runs the
    // patcher; the callbacks run one frame after patching has finished.
    static void InitManager(std::function<void()> callback);
    static AssetBundleManager* Instance();

    static void EnableLog() { m_logEnable = true; }
    static void DisableLog() { m_logEnable = false; }
    static bool IsLogEnabled() { return m_logEnable; }

    // The package folder + "/" + path (empty in the simulation load mode).
    static std::string GetLocalFullPath(const std::string& relativePath);
    // "file:///" + the package folder + "/".
    static std::string GetStreamingAssetsPath();
    // "file:///" + the data folder + "/".
    static std::string GetPersistentDataPath();
    // Whole seconds since 1970-01-01 UTC, in decimal.
    static std::string ConvertDateTimeToUnix(std::chrono::system_clock::time_point time);

    static std::filesystem::path PackageFolder();
    static std::filesystem::path DataFolder();

    static void ResetForTests();

private:
    static void checkUpdateDone();

    static inline bool m_logEnable = true;
    static inline std::vector<std::function<void()>> OnAssetBundleManagerInitialized;
};
