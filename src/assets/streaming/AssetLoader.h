#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetObject.h"
#include "assets/streaming/AssetBundleManifest.h"
#include "assets/streaming/AssetBundleWrap.h"
#include "assets/streaming/WebRequest.h"
#include "base/singleton/ComponentSingleton.h"
#include "host/scene/Task.h"

namespace host {
class HttpClient;
class Template;
}  // namespace host

namespace AssetsManager {

// The loader that reads bundles from the package's streaming assets into the bundle cache (their
// dependencies as the manifest bundle names them), and downloads files over HTTP: one at a time
// from a queue, one completion a frame, or several at once. Its work runs as tasks on its
// component, made on first use. Main thread only. The asset-bundle manager is the loader the
// client uses; this one stands beside it.
class AssetLoader : public ComponentSingleton<AssetLoader> {
public:
    using Loaded = std::function<void(AssetObject)>;
    using TemplateLoaded = std::function<void(std::shared_ptr<const host::Template>)>;
    using Downloaded = std::function<void(std::shared_ptr<WebRequest>)>;
    using DownloadedAll = std::function<void(std::vector<std::shared_ptr<WebRequest>>)>;
    using DownloadedByUrl = std::function<void(std::map<std::string, std::shared_ptr<WebRequest>>)>;

    // The address of the manifest bundle "StreamingAssets".
    static std::string manifestPath();

    // Loads the asset of the bundle at `url` below the streaming assets (every asset with an empty
    // name; the callback then gets the first), with the bundles it needs first. keepRetain makes a
    // bundle entry this load creates never-release; releaseAfterUse gives back the reference this
    // load takes once the callback has run. A bundle that cannot be read is logged and never calls
    // back; a missing asset calls back with none. An empty url is ignored.
    static void Load(const std::string& url, const std::string& assetName, Loaded completeCall,
                     bool keepRetain = false, bool releaseAfterUse = false);
    // A template of the packaged resources: at once, or on the frame its load ends. Refused (none)
    // while a scene loads. An empty url is ignored.
    static void LoadR(const std::string& url, TemplateLoaded completeCall, bool loadAsync);
    // What unloading a bundle entry does: the bundle is closed (the assets taken stay), then the
    // bundles it needs are given back, the last first.
    static void UnloadAB(BundleEntry& cache);

    // A download: the callback gets the request (none after an error, which is logged); the request
    // is disposed of afterwards. An empty url is ignored.
    static void WebDownload(const std::string& url, Downloaded callback);
    // The same through the queue: one download starts a frame, and one completion runs a frame.
    // Ignored while the loader does not exist.
    static void WebDownloadQueue(const std::string& url, Downloaded callback);
    // Every download at once; when all have ended, the requests by index (none for a failed one),
    // or by address (none unless it succeeded). The requests stay in flight until Clear.
    static void WebDownloadMulti(const std::vector<std::string>& urls, DownloadedAll complete);
    static void WebDownloadMulti(const std::vector<std::string>& urls, DownloadedByUrl complete);
    // Fetches the address now, waiting for it (at most kSimpleAssetSeconds): a texture (its size
    // read), a text, or the bytes (a text asset holding them); none when the fetch fails.
    static AssetObject LoadSimpleAsset(const std::string& url, AssetType type);
    static constexpr double kSimpleAssetSeconds = 30;

    // Empties both queues and stops and disposes of every download in flight.
    static void Clear();
    // The mean progress of the downloads in flight.
    static float CurProgress();

    // The bundle entry an asset or a copy came from.
    struct Attached {
        std::weak_ptr<host::Asset> object;
        std::shared_ptr<BundleEntry> bundle;
    };
    static std::map<const host::Asset*, Attached>& ObjCacheMap();
    // The entry of a live object; none for one no cached bundle gave.
    static std::shared_ptr<BundleEntry> EntryOf(const AssetObject& object);
    static const std::optional<AssetBundleManifest>& manifest();
    static std::size_t InFlight();
    static std::size_t QueuedDownloads();

    static void ResetForTests();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct DownloadQueueItem {
        std::string url;
        Downloaded callback;
    };
    struct State;
    static State& S();
    static AssetLoader* Existing();
    static host::HttpClient& Http();
    static std::shared_ptr<WebRequest> StartRequest(const std::string& url);
    static void Forget(const std::shared_ptr<WebRequest>& request);
    static host::Task LoadManifest();
    static host::Task LoadTask(std::string url, std::string assetName, Loaded completeCall, bool keepRetain,
                               bool releaseAfterUse);
    static host::Task DownloadTask(std::string url, Downloaded callback);
    static host::Task StartWebDownloadQ(std::string url, Downloaded callback);
    static host::Task MultiTask(std::string url, std::function<void(std::shared_ptr<WebRequest>)> landed);
    static host::Task LoadRTask(std::string url, TemplateLoaded completeCall);
};

}  // namespace AssetsManager
