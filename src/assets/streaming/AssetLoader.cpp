/*
 * Loads assets out of packaged bundles and fetches files or web addresses, with state shared
 * class-wide through S(). Load runs LoadTask, which reads the manifest if needed, opens or reuses
 * a cached bundle, takes a reference on its dependencies, and hands the asset to the callback.
 * Downloads go through StartRequest and are awaited by a task. Update must run each frame, because
 * it polls the HTTP client, ends the file reads and runs the queued completions. LoadSimpleAsset
 * stands apart: it blocks its caller and uses a client of its own.
 */
#include "assets/streaming/AssetLoader.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "assets/ResourcesMgr.h"
#include "assets/streaming/AssetsUtils.h"
#include "assets/streaming/ExAssetLoader.h"
#include "base/singleton/TestReset.h"
#include "host/bundle/BundleRegistry.h"
#include "host/http/HttpClient.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/widgets/Resources.h"

namespace AssetsManager {

namespace {

// How long a bundle entry stays after its last use before the idle release may close it.
constexpr float kBundleLifeSeconds = 10;

// The initializer exists for its side effect: it registers the reset function during static
// initialization.
[[maybe_unused]] const bool kStreamingAssetLoaderResetFiled = TestReset::File(&AssetLoader::ResetForTests);

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// The file a "file:" address names; none for any other address.
std::optional<std::filesystem::path> FileOf(const std::string& address) {
    if (!StartsWith(address, "file:")) return std::nullopt;
    std::string path = address.substr(5);
    const std::size_t start = path.find_first_not_of('/');
    if (start == std::string::npos) return std::nullopt;
    return std::filesystem::path("/" + path.substr(start));
}

bool IsWeb(const std::string& address) {
    return StartsWith(address, "http://") || StartsWith(address, "https://");
}

// None means the file is missing, is not a regular file or does not open. An empty file is a
// success with an empty string, so callers must test the optional and not the text.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The bundle at a package address, or none with the reason.
std::unique_ptr<host::Bundle> OpenAt(const std::string& address, std::string& error) {
    const std::optional<std::filesystem::path> file = FileOf(address);
    if (!file) {
        error = "not a package address";
        return nullptr;
    }
    return host::Bundle::Open(*file, error);
}

void Attach(const AssetObject& object, const std::shared_ptr<BundleEntry>& entry) {
    auto& attached = AssetLoader::ObjCacheMap();
    // The assets nobody holds any more let go of their bundle entries.
    std::erase_if(attached, [](const auto& item) { return item.second.object.expired(); });
    // Keyed by the raw address, with a weak hold on the asset and a shared one on the entry. The
    // map therefore does not keep an asset alive, but it does keep the entry object until a later
    // Attach sweeps it out.
    attached[object.get()] = AssetLoader::Attached{object, entry};
}

// Keeps an exception from a caller's callback from ending the code around it, so the clean-up that
// follows still runs. Only types derived from std::exception are caught.
template <class Call>
void Guarded(const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        host::Log::Write(host::LogType::Exception, std::string(what) + ": " + error.what());
    }
}

}  // namespace

struct AssetLoader::State {
    std::optional<AssetBundleManifest> manifest;
    std::deque<DownloadQueueItem> willDownloadQueue;
    // Finished queued downloads wait here for Update, which runs one per frame.
    std::deque<std::function<void()>> downloadOKCallbackQueue;
    // What InFlight counts, CurProgress averages and Clear disposes.
    std::vector<std::shared_ptr<WebRequest>> downloadingRequests;
    // Completions take it around the callback and the disposal; a callback may start another.
    std::recursive_mutex downloadLocker;
    // Made on first use by Http(), so code that may run earlier has to test it for null.
    std::unique_ptr<host::HttpClient> http;
    // File reads end in the loader's next frame step.
    std::vector<std::pair<std::weak_ptr<WebRequest>, std::filesystem::path>> fileReads;
    std::map<const host::Asset*, Attached> objCacheMap;
};

AssetLoader::State& AssetLoader::S() {
    static State state;
    return state;
}

// Puts everything but the mutex back to its state before first use. The bundles themselves live in
// BundleCache and are not touched here.
void AssetLoader::ResetForTests() {
    State& s = S();
    s.manifest.reset();
    s.willDownloadQueue.clear();
    s.downloadOKCallbackQueue.clear();
    s.downloadingRequests.clear();
    s.http.reset();
    s.fileReads.clear();
    s.objCacheMap.clear();
}

// Looks for a loader already in the running engine and returns null when there is no engine or no
// such component.
AssetLoader* AssetLoader::Existing() {
    host::Engine* engine = host::Engine::Current();
    return engine ? engine->FindObjectOfType<AssetLoader>() : nullptr;
}

std::map<const host::Asset*, AssetLoader::Attached>& AssetLoader::ObjCacheMap() { return S().objCacheMap; }

std::shared_ptr<BundleEntry> AssetLoader::EntryOf(const AssetObject& object) {
    if (!object) return nullptr;
    const auto it = S().objCacheMap.find(object.get());
    // An address a freed asset left behind may be another object's now.
    if (it == S().objCacheMap.end() || it->second.object.lock() != object) return nullptr;
    return it->second.bundle;
}

const std::optional<AssetBundleManifest>& AssetLoader::manifest() { return S().manifest; }
std::size_t AssetLoader::InFlight() { return S().downloadingRequests.size(); }
std::size_t AssetLoader::QueuedDownloads() { return S().willDownloadQueue.size(); }

std::string AssetLoader::manifestPath() { return AssetsUtils::StreamAssetsPath("StreamingAssets"); }

host::HttpClient& AssetLoader::Http() {
    State& s = S();
    if (!s.http) {
        // The clock asks for the current engine at each call and keeps no pointer to it, so the
        // client can outlive an engine. Without one it reads 0.
        s.http = std::make_unique<host::HttpClient>([] {
            host::Engine* engine = host::Engine::Current();
            return engine ? engine->RealtimeSinceStartup() : 0.0;
        });
    }
    return *s.http;
}

// Gives the three kinds of address one form of outcome: a file is read in the next Update, a web
// address goes to the HTTP client, and anything else is finished at once with an error. Callers
// wait on the request alone and then look at error().
std::shared_ptr<WebRequest> AssetLoader::StartRequest(const std::string& url) {
    auto request = std::make_shared<WebRequest>(url);
    if (const std::optional<std::filesystem::path> file = FileOf(url)) {
        S().fileReads.emplace_back(request, *file);
    } else if (IsWeb(url)) {
        host::HttpClient& http = Http();
        // The transfer holds the request weakly, so a request that its task has dropped is not
        // kept alive by the client, and its late result is ignored.
        std::weak_ptr<WebRequest> weak = request;
        const host::HttpClient::RequestId id = http.Download(url, {}, [weak](host::HttpResult result) {
            std::shared_ptr<WebRequest> done = weak.lock();
            if (!done) return;
            if (result.ok) {
                done->Finish(std::move(result.body), {});
            } else {
                done->Finish({}, result.error.empty() ? std::string("the download failed") : result.error);
            }
        });
        request->SetTransfer(
            [id] {
                // The client is looked up again on each call, since ResetForTests may have
                // destroyed it. Progress then reads as complete and cancelling does nothing.
                host::HttpClient* client = S().http.get();
                return client ? static_cast<float>(client->ProgressOf(id).Fraction()) : 1.0f;
            },
            [id] {
                if (S().http) S().http->Cancel(id);
            });
    } else {
        request->Finish({}, "not a file, http or https address: " + url);
    }
    return request;
}

void AssetLoader::Forget(const std::shared_ptr<WebRequest>& request) {
    auto& list = S().downloadingRequests;
    list.erase(std::remove(list.begin(), list.end(), request), list.end());
}

void AssetLoader::Update() {
    State& s = S();
    if (s.http) s.http->Poll();
    std::vector<std::pair<std::weak_ptr<WebRequest>, std::filesystem::path>> reads;
    // The list is taken out before the loop, so a read that is requested while these finish goes
    // to the next frame and does not change the vector being walked.
    reads.swap(s.fileReads);
    for (auto& [weak, file] : reads) {
        std::shared_ptr<WebRequest> request = weak.lock();
        if (!request) continue;
        if (std::optional<std::string> bytes = ReadWholeFile(file)) {
            request->Finish(std::move(*bytes), {});
        } else {
            request->Finish({}, "cannot read " + file.string());
        }
    }
    // The pump: one completion a frame; a queued download starts only when none waits.
    if (!s.downloadOKCallbackQueue.empty()) {
        // Moved out and popped before it runs, because the callback may itself call Clear or
        // otherwise change the queue.
        std::function<void()> completion = std::move(s.downloadOKCallbackQueue.front());
        s.downloadOKCallbackQueue.pop_front();
        Guarded("download completion", completion);
    }
    // Tested again after the completion above. With two completions waiting and one address
    // queued, the first frame runs one and starts nothing; the second runs the other and starts
    // the download. A download still in flight does not hold back the next.
    if (s.downloadOKCallbackQueue.empty() && !s.willDownloadQueue.empty()) {
        DownloadQueueItem item = std::move(s.willDownloadQueue.front());
        s.willDownloadQueue.pop_front();
        ExAssetLoader::StartTaskEx(*this, StartWebDownloadQ(std::move(item.url), std::move(item.callback)),
                                   IteratorTaskType::WebDownload);
    }
}

void AssetLoader::OnDestroy() {
    Clear();
    ComponentSingleton::OnDestroy();
}

// Drops queued downloads and waiting completions without calling their callbacks, and disposes the
// requests in flight. Their tasks wake, see disposed() and return, also without a callback. The
// manifest and the attached assets stay.
void AssetLoader::Clear() {
    State& s = S();
    s.willDownloadQueue.clear();
    s.downloadOKCallbackQueue.clear();
    std::vector<std::shared_ptr<WebRequest>> requests;
    // The shared list is emptied first, so nothing that happens during a disposal can change the
    // vector being walked. Each disposal is guarded on its own so that one failure does not leave
    // the rest open.
    requests.swap(s.downloadingRequests);
    for (const std::shared_ptr<WebRequest>& request : requests) {
        try {
            request->Dispose();
        } catch (const std::exception& error) {
            host::Log::Error(std::string("AssetLoader.Clear: ") + error.what());
        }
    }
}

float AssetLoader::CurProgress() {
    const auto& requests = S().downloadingRequests;
    // Nothing in flight: nothing left to wait for.
    if (requests.empty()) return 1.0f;
    // A plain mean that ignores file sizes: requests at 0.5 and 1.0 give 0.75.
    float sum = 0;
    for (const std::shared_ptr<WebRequest>& request : requests) sum += request->progress();
    return sum / static_cast<float>(requests.size());
}

// Bundles

host::Task AssetLoader::LoadManifest() {
    const std::string address = manifestPath();
    co_await host::NextFrame{};
    std::string error;
    std::unique_ptr<host::Bundle> bundle = OpenAt(address, error);
    std::optional<std::string> text;
    if (bundle) {
        text = bundle->LoadText(AssetBundleManifest::kAssetName);
        if (!text) error = std::string("the bundle holds no ") + AssetBundleManifest::kAssetName;
    }
    if (text) {
        if (std::optional<AssetBundleManifest> read = AssetBundleManifest::Parse(*text, error)) {
            // Several loads may have been waiting for the manifest at once; the first to finish
            // sets it and the others keep that one.
            if (!S().manifest) S().manifest = std::move(*read);
            co_return;
        }
    }
    // Reached when the bundle does not open, lacks the text asset or holds text that does not
    // parse, with the reason in error. The manifest stays empty, so the next LoadTask tries again.
    host::Log::Error(address);
    host::Log::Error(error);
}

void AssetLoader::Load(const std::string& url, const std::string& assetName, Loaded completeCall,
                       bool keepRetain, bool releaseAfterUse) {
    if (url.empty()) return;
    AssetLoader* loader = Instance();
    if (!loader) return;
    ExAssetLoader::StartTaskEx(*loader,
                               LoadTask(url, assetName, std::move(completeCall), keepRetain, releaseAfterUse),
                               IteratorTaskType::Default);
}

// The parameters are taken by value because the coroutine outlives the call that started it. A
// missing manifest, a bad path or a bundle that does not open ends the task without the callback;
// an asset that is not found still calls it, with null.
host::Task AssetLoader::LoadTask(std::string url, std::string assetName, Loaded completeCall, bool keepRetain,
                                 bool releaseAfterUse) {
    if (!S().manifest) {
        co_await LoadManifest();
        if (!S().manifest) {
            host::Log::Error("AssetBndle.Manifest not found !!!");
            co_return;
        }
    }
    // The path becomes part of a file name below the package: plain segments only.
    if (!host::BundleRegistry::IsBundleName(url)) {
        host::Log::Error("AssetLoader.Load: not a bundle path: " + url);
        co_return;
    }
    BundleCache& cache = BundleCache::Instance();
    // A hit skips opening the file. It also keeps the entry as first made: keepRetain counts only
    // for the load that creates it.
    std::shared_ptr<BundleEntry> entry = cache.GetCachedItem(url);
    if (!entry) {
        const std::string address = AssetsUtils::StreamAssetsPath(url);
        co_await host::NextFrame{};
        std::string error;
        std::unique_ptr<host::Bundle> bundle = OpenAt(address, error);
        // Another load of the same bundle may have finished meanwhile.
        entry = cache.GetCachedItem(url);
        if (!entry) {
            if (!bundle) {
                host::Log::Error(address);
                host::Log::Error(error);
                co_return;
            }
            auto wrap = std::make_shared<AssetBundleWrap>();
            wrap->ab = std::move(bundle);
            entry = std::make_shared<BundleEntry>(
                wrap, url, [](BundleEntry& unloaded) { UnloadAB(unloaded); }, keepRetain, kBundleLifeSeconds);
            cache.AddCache(url, entry);
        }
    }
    std::shared_ptr<AssetBundleWrap> wrap = entry->target;
    // The bundles it needs, as the manifest names them for this bundle, are loaded once, and each
    // keeps one reference for it until it is unloaded itself.
    if (!assetName.empty() && wrap && !wrap->dependencies) {
        // Read only for a named asset. Dependencies are loaded with an empty name, so they do not
        // look up their own, which the list already includes. An empty list that has been read
        // still counts as read.
        wrap->dependencies = S().manifest->GetAllDependencies(url);
        // A copy, because the loop suspends at each load and must not depend on the shared wrap
        // staying unchanged.
        const std::vector<std::string> dependencies = *wrap->dependencies;
        // The list puts a bundle after the ones it needs, and this walks it backwards: if shop
        // needs ui and font, and ui needs font, the list is font, ui and the loads run ui, then
        // font.
        for (auto it = dependencies.rbegin(); it != dependencies.rend(); ++it) {
            // With releaseAfterUse set, this load gives back its own reference, so the Retain
            // below leaves exactly one for the parent. A dependency that failed to load has no
            // entry and is passed over.
            host::Task dependency = LoadTask(*it, {}, nullptr, false, true);
            co_await std::move(dependency);
            if (std::shared_ptr<BundleEntry> needed = cache.GetCachedItem(*it)) needed->Retain();
        }
    }
    // Taken before the wait below, so the entry is in use while its assets are handed over. With
    // releaseAfterUse the last line gives it back; otherwise the reference stays and a matching
    // release is still owed.
    entry->Retain();
    std::vector<AssetObject> loaded;
    if (wrap && wrap->ab) {
        if (!assetName.empty()) {
            if (std::optional<host::Asset> asset = wrap->ab->LoadAsset(host::Bundle::AssetNameOf(assetName)))
                loaded.push_back(std::make_shared<host::Asset>(std::move(*asset)));
        } else {
            for (const std::string& name : wrap->ab->AssetNames())
                if (std::optional<host::Asset> asset = wrap->ab->LoadAsset(name))
                    loaded.push_back(std::make_shared<host::Asset>(std::move(*asset)));
        }
    }
    co_await host::NextFrame{};
    AssetObject result;
    if (!assetName.empty()) {
        if (loaded.empty()) {
            host::Log::Error("AssetBundle LoadAssets = null. url = " + url + "  name=" + assetName);
        } else {
            result = loaded.front();
            if (wrap) wrap->origObjsDic[assetName] = result;
            Attach(result, entry);
        }
    } else {
        for (const AssetObject& asset : loaded) {
            // Filed under the asset's own name here, whereas a single load files it under the name
            // the caller asked for.
            if (wrap) wrap->origObjsDic[asset->name] = asset;
            Attach(asset, entry);
        }
        if (loaded.empty()) {
            host::Log::Error("AssetBundle LoadAllAssets = null. url = " + url);
        } else {
            // The callback receives only the first asset. The others are held weakly by the maps
            // and die with this task unless someone takes them before it ends.
            result = loaded.front();
        }
    }
    if (completeCall) Guarded("AssetLoader.Load callback", [&] { completeCall(result); });
    if (releaseAfterUse) entry->Release();
}

// Runs when the cache unloads an entry. It closes the bundle, then gives back the one reference
// per dependency that LoadTask took. If the dependencies were never read, there is nothing to give
// back.
void AssetLoader::UnloadAB(BundleEntry& cache) {
    const std::shared_ptr<AssetBundleWrap> wrap = cache.target;
    if (!wrap) return;
    wrap->ab.reset();
    if (!wrap->dependencies) return;
    const std::vector<std::string>& dependencies = *wrap->dependencies;
    for (auto it = dependencies.rbegin(); it != dependencies.rend(); ++it)
        BundleCache::Instance().ReleaseCachedItem(*it);
}

void AssetLoader::LoadR(const std::string& url, TemplateLoaded completeCall, bool loadAsync) {
    if (url.empty()) return;
    // The synchronous way calls back before LoadR returns and needs no loader; the other waits in
    // a task on the loader.
    if (!loadAsync) {
        std::shared_ptr<const host::Template> loaded = ResourcesMgr::Load(url);
        if (completeCall) completeCall(loaded);
        return;
    }
    AssetLoader* loader = Instance();
    if (!loader) return;
    ExAssetLoader::StartTaskEx(*loader, LoadRTask(url, std::move(completeCall)), IteratorTaskType::Default);
}

host::Task AssetLoader::LoadRTask(std::string url, TemplateLoaded completeCall) {
    std::shared_ptr<host::Resources::Request> request = host::Resources::Instance().LoadTemplateAsync(url);
    auto done = [request] { return request->done; };
    co_await host::WaitUntil(done);
    // A failed request is reported as null, so the callback has to test its argument.
    if (completeCall) completeCall(request->failed ? nullptr : request->asset);
}

// Downloads

void AssetLoader::WebDownload(const std::string& url, Downloaded callback) {
    if (url.empty()) return;
    AssetLoader* loader = Instance();
    if (!loader) return;
    ExAssetLoader::StartTaskEx(*loader, DownloadTask(url, std::move(callback)),
                               IteratorTaskType::WebDownload);
}

host::Task AssetLoader::DownloadTask(std::string url, Downloaded callback) {
    std::shared_ptr<WebRequest> request = StartRequest(url);
    S().downloadingRequests.push_back(request);
#if CLIENT_DEV_TOOLS
    host::Log::Info("AssetLoader.WebDownload " + url);
#endif
    auto ended = [request] { return request->isDone() || request->disposed(); };
    co_await host::WaitUntil(ended);
    // Cleared meanwhile: nobody waits for it any more.
    if (request->disposed()) co_return;
    if (request->error().empty()) {
        // The request is disposed right after the callback, so the callback must take what it
        // needs before it returns. A failure reaches it as null.
        std::lock_guard lock(S().downloadLocker);
        if (callback) Guarded("AssetLoader.WebDownload callback", [&] { callback(request); });
        Forget(request);
        request->Dispose();
    } else {
        host::Log::Error(request->error());
        if (callback) Guarded("AssetLoader.WebDownload callback", [&] { callback(nullptr); });
        Forget(request);
        request->Dispose();
    }
}

void AssetLoader::WebDownloadQueue(const std::string& url, Downloaded callback) {
    // Without a loader in the scene the address is dropped and the callback does not run; unlike
    // WebDownload, this goes through Existing() and not Instance().
    if (url.empty() || !Existing()) return;
    S().willDownloadQueue.push_back(DownloadQueueItem{url, std::move(callback)});
}

host::Task AssetLoader::StartWebDownloadQ(std::string url, Downloaded callback) {
    std::shared_ptr<WebRequest> request = StartRequest(url);
    S().downloadingRequests.push_back(request);
    auto ended = [request] { return request->isDone() || request->disposed(); };
    co_await host::WaitUntil(ended);
    if (request->disposed()) co_return;
    // Leaves the in-flight list as soon as the transfer ends, before its callback has had its turn
    // in Update. CurProgress can therefore be 1 while completions still wait.
    Forget(request);
    if (request->error().empty()) {
        S().downloadOKCallbackQueue.push_back([request, callback] {
            std::lock_guard lock(S().downloadLocker);
            if (callback) callback(request);
            // A callback that clears this flag keeps the request undisposed and takes over
            // disposing it.
            if (request->disposeDownloadHandlerOnDispose) request->Dispose();
        });
    } else {
        host::Log::Error(request->error());
        S().downloadOKCallbackQueue.push_back([request, callback] {
            std::lock_guard lock(S().downloadLocker);
            if (callback) callback(nullptr);
            request->Dispose();
        });
    }
}

// One member of a group download. It lands null on failure and otherwise the request itself, not
// disposed, for the group's callback to use. A request cleared meanwhile does not land, so its
// group never completes.
host::Task AssetLoader::MultiTask(std::string url, std::function<void(std::shared_ptr<WebRequest>)> landed) {
    std::shared_ptr<WebRequest> request = StartRequest(url);
    S().downloadingRequests.push_back(request);
    auto ended = [request] { return request->isDone() || request->disposed(); };
    co_await host::WaitUntil(ended);
    if (request->disposed()) co_return;
    if (!request->error().empty()) {
        host::Log::Error(request->error());
        landed(nullptr);
        co_return;
    }
    landed(request);
}

void AssetLoader::WebDownloadMulti(const std::vector<std::string>& urls, DownloadedAll complete) {
    AssetLoader* loader = Instance();
    if (!loader) return;
    // Sized in advance so that each result goes to the index of its address, whatever the order of
    // arrival. If three downloads end in the order 2, 0, 1, the count reaches 3 at the last and
    // the callback runs once, with failures left as null.
    auto results = std::make_shared<std::vector<std::shared_ptr<WebRequest>>>(urls.size());
    auto arrived = std::make_shared<std::size_t>(0);
    if (urls.empty()) {
        if (complete) complete(*results);
        return;
    }
    for (std::size_t i = 0; i < urls.size(); ++i) {
        auto landed = [results, arrived, complete, i](std::shared_ptr<WebRequest> request) {
            (*results)[i] = std::move(request);
            if (++*arrived == results->size() && complete) complete(*results);
        };
        ExAssetLoader::StartTaskEx(*loader, MultiTask(urls[i], landed), IteratorTaskType::WebDownload);
    }
}

void AssetLoader::WebDownloadMulti(const std::vector<std::string>& urls, DownloadedByUrl complete) {
    AssetLoader* loader = Instance();
    if (!loader) return;
    auto results = std::make_shared<std::map<std::string, std::shared_ptr<WebRequest>>>();
    // Filled with null first, so a failed address still has its key in the result.
    for (const std::string& url : urls) (*results)[url] = nullptr;
    auto arrived = std::make_shared<std::size_t>(0);
    // Counted from the list and not the map, because a repeated address is fetched again: a, b, a
    // makes two keys but three arrivals.
    const std::size_t expected = urls.size();
    if (urls.empty()) {
        if (complete) complete(*results);
        return;
    }
    for (const std::string& url : urls) {
        auto landed = [results, arrived, complete, expected, url](std::shared_ptr<WebRequest> request) {
            // A failure does not overwrite, so it cannot wipe out what another fetch of the same
            // address brought.
            if (request) (*results)[url] = std::move(request);
            if (++*arrived == expected && complete) complete(*results);
        };
        ExAssetLoader::StartTaskEx(*loader, MultiTask(url, landed), IteratorTaskType::WebDownload);
    }
}

// Returns only when the bytes are there or the attempt has failed, and null means failure. The
// asset belongs to no bundle and is not attached, so EntryOf finds nothing for it.
AssetObject AssetLoader::LoadSimpleAsset(const std::string& url, AssetType type) {
    std::optional<std::string> bytes;
    std::string error;
    if (const std::optional<std::filesystem::path> file = FileOf(url)) {
        bytes = ReadWholeFile(*file);
        if (!bytes) error = "cannot read " + file->string();
    } else if (IsWeb(url)) {
        // The caller waits here, so the time-out runs on a clock of its own.
        const auto start = std::chrono::steady_clock::now();
        host::HttpClient::Options options;
        options.totalTimeoutSeconds = kSimpleAssetSeconds;
        host::HttpClient client(
            [start] {
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            },
            options);
        bool done = false;
        // The callback writes to locals by reference, which relies on the loop below not leaving
        // before it has run.
        client.Get(url, [&](host::HttpResult result) {
            done = true;
            if (result.ok) {
                bytes = std::move(result.body);
            } else {
                error = result.error;
            }
        });
        // This client is not the one Update polls, so it has to be driven here. The short sleep
        // avoids a busy loop, and the total time-out set above bounds the wait.
        while (!done) {
            client.Poll();
            if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    } else {
        error = "not a file, http or https address";
    }
    if (!bytes) {
        host::Log::Error("AssetLoader.LoadSimpleAsset " + url + ": " + error);
        return nullptr;
    }
    // The query and fragment go first, since they could contain a slash: "img/icon.png?v=2"
    // becomes "img/icon.png", and "icon.png" is what the name is made from.
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const std::string name = host::Bundle::AssetNameOf(path.substr(path.rfind('/') + 1));
    // Only a texture is built through FromBytes, which can refuse the bytes. Other types wrap them
    // as they came, with no check of their content.
    if (type == AssetType::Texture) {
        std::optional<host::Asset> texture =
            host::Asset::FromBytes(name, host::AssetKind::Texture, std::move(*bytes), error);
        if (!texture) {
            host::Log::Error("AssetLoader.LoadSimpleAsset " + url + ": " + error);
            return nullptr;
        }
        return std::make_shared<host::Asset>(std::move(*texture));
    }
    return std::make_shared<host::Asset>(name, std::move(*bytes));
}

}  // namespace AssetsManager
