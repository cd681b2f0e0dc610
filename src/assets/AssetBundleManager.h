#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleLoadMode.h"
#include "assets/AssetObject.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Component.h"

namespace host {
class AsyncOperation;
}
struct AssetBundleInfo;

// A bundle that is open: the registry holds the bundle, the manager its references.
struct LoadedAssetBundle {
    host::Bundle* assetBundle = nullptr;
    int referencedCount = 1;
};

// One bundle load in flight, from the package (a file open) or through the download cache (a
// fetch when the address is not held at the index's CRC, then a file open).
class WrappedLoad {
public:
    bool isDone() const;
    host::Bundle* assetBundle() const;
    float progress() const;
    bool disposed() const { return m_disposed; }
    void Dispose();

    std::shared_ptr<host::BundleRegistry::PendingOpen> m_request;
    bool m_web = false;
    std::string m_url;          // the download-cache address of a web load
    std::uint64_t m_fetch = 0;  // the cache request while fetching, else 0
    std::string m_webError;     // set when the fetch failed
    bool m_disposed = false;
    float m_loadStartTime = 0;
    int referencedCount = 1;
};

// An asset or scene load the manager ticks every frame until it has started.
class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;
    // True: keep ticking.
    virtual bool Update() = 0;
    virtual bool IsDone() = 0;

    // The bundles this operation keeps open until its load starts.
    std::vector<std::string> pinned;
    void Unpin();
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    // The asset once its load has finished; none before, and when it is missing or failed.
    virtual AssetObject GetAsset() = 0;
};

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, AssetType type);
    bool Update() override;
    bool IsDone() override;
    AssetObject GetAsset() override;

    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_DownloadingError;
    AssetType m_Type;
    std::shared_ptr<host::BundleRegistry::PendingAsset> m_Request;

private:
    bool errorLogged_ = false;
};

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive);
    bool Update() override;
    bool IsDone() override;

    const std::string& AssetBundleName() const { return m_AssetBundleName; }
    const std::string& LevelName() const { return m_LevelName; }
    float TimeStamp() const { return m_TimeStamp; }
    const std::shared_ptr<host::AsyncOperation>& LoadLevelRequest() const { return m_Request; }
    // The bundle (or a dependency) failed, so the scene never loads.
    bool Failed() const { return !m_DownloadingError.empty(); }
    const std::string& Error() const { return m_DownloadingError; }

    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive = false;
    std::string m_DownloadingError;
    std::shared_ptr<host::AsyncOperation> m_Request;
    float m_TimeStamp = 0;

private:
    bool errorLogged_ = false;
};

// Every asset bundle the client has open. Bundles come from the package when its copy has the
// server index's CRC, else through the download cache; a request opens a bundle's dependencies
// (one level, as the index lists them) and counts references; a release lowers the counts and
// ClearBundles frees those at 0. Asset and scene loads are operations ticked once per frame.
// Class-wide state; the component, on the kept object "AssetBundleManager", gives the frame step
// and hosts tasks. Main thread only.
class AssetBundleManager : public host::Component {
public:
    static constexpr const char* VERSION_FILE_NAME = "index.txt";
    static constexpr const char* EXCLUDE_FILE_NAME = "exclude.txt";
    static constexpr const char* DOWNLOAD_FILE_NAME = "download.txt";

    enum class LogMode { All = 0, JustErrors = 1 };
    enum class LogType { Info = 0, Warning = 1, Error = 2 };

    // Makes the component when absent, adds the callback and, in the bundle load modes, runs the
    // patcher; the callbacks run one frame after patching has finished.
    static void InitManager(std::function<void()> callback);
    static AssetBundleManager* Instance();

    static void EnableLog() { m_logEnable = true; }
    static void DisableLog() { m_logEnable = false; }
    static bool IsLogEnabled() { return m_logEnable; }
    static void Log(LogType type, const std::string& text);

    // Bare bundle names ("ui_bundle_bag"); none in the simulation load mode.
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& bundle,
                                                                         const std::string& assetName,
                                                                         AssetType type,
                                                                         const std::string& folder = {});
    static std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(
        const std::string& bundle, const std::string& sceneName, bool isAdditive,
        std::vector<std::shared_ptr<WrappedLoad>>& loads,
        std::vector<std::shared_ptr<AssetBundleLoadOperation>>& operations, const std::string& folder = {});
    static AssetObject LoadAssetSync(const std::string& bundle, const std::string& assetName, AssetType type,
                                     const std::string& folder = {});

    // File names ("ui_bundle_bag.bundle"). A bundle is usable when it and every dependency recorded
    // at its start are loaded; `error` tells a failure of either.
    static LoadedAssetBundle* GetLoadedAssetBundle(const std::string& file, std::string& error);
    static LoadedAssetBundle* GetLoadedAssetBundle(const std::string& file);
    // One reference of the bundle and of its recorded dependencies; never frees.
    static void UnloadAssetBundle(const std::string& bundle, bool forceClear = false);
    // Frees every loaded bundle at 0 that no pending operation waits for.
    static void ClearBundles();
    static bool IsAssetBundleDownloaded(const std::string& bundle);
    static bool IsLoadFromLocal(const std::string& file);
    // Whether the server index lists the file.
    static bool IsListed(const std::string& file) { return ServerRecord(file) != nullptr; }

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

    // What tests and the run read.
    static const std::map<std::string, LoadedAssetBundle>& LoadedBundles();
    static bool IsInFlight(const std::string& file);
    static std::size_t PendingOperations();
    static int Pins(const std::string& file);
    static const std::string* RecordedError(const std::string& file);

    // The component, made when absent (loads may be asked before InitManager).
    static AssetBundleManager& Ensure();
    static void ResetForTests();

protected:
    void Update() override;

private:
    friend class AssetBundleLoadOperation;

    static void checkUpdateDone();
    static void LoadAssetBundle(const std::string& file);
    static void LoadDependencies(const std::string& file);
    static bool LoadAssetBundleInternal(const std::string& file);
    static std::shared_ptr<WrappedLoad> StartLoad(const AssetBundleInfo& info);
    static host::Bundle* LoadAssetFromFile(const std::string& file);
    static void Pin(const std::vector<std::string>& names, int by);
    // Opens the file for an operation and pins it and its dependencies until the load starts; an
    // unlisted file sets the operation's error instead. False when it was not opened.
    static bool OpenForOperation(const std::string& file, AssetBundleLoadOperation& operation,
                                 std::string& error);
    static const AssetBundleInfo* ServerRecord(const std::string& file);

    static inline LogMode m_LogMode = LogMode::All;
    static inline bool m_logEnable = true;
    static inline std::vector<std::function<void()>> OnAssetBundleManagerInitialized;
};
