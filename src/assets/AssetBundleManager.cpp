/*
 * Opens asset bundles from the package or the download cache, counts their references and serves
 * the operations that wait for them. A request records the file's dependencies and puts the
 * bundles not yet open in flight. Update moves finished loads to the loaded table or records an
 * error, then ticks the operations, which start their asset or scene load once the bundle and its
 * dependencies are open. Unloading only lowers counts; ClearBundles does the closing. All of this
 * works on one process-wide State whose tables are keyed by bundle file name.
 */
#include "assets/AssetBundleManager.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManagerSettings.h"
#include "assets/AssetSeams.h"
#include "assets/StartupSeams.h"
#include "assets/patch/UpdateGame.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "host/bundle/DownloadCache.h"
#include "host/log/Log.h"
#include "host/scene/Application.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/widgets/Template.h"

namespace {

// Between calls a file is either in flight or loaded, not both: whoever fills the loaded table
// takes the file out of the other. m_Dependencies maps a file to the names loaded on its behalf,
// which is what an unload later gives back.
struct State {
    std::map<std::string, LoadedAssetBundle> m_LoadedAssetBundles;
    std::map<std::string, std::shared_ptr<WrappedLoad>> m_DownloadingLoads;
    std::map<std::string, std::string> m_DownloadingErrors;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    std::map<std::string, std::vector<std::string>> m_Dependencies;
    // Bundles a pending operation waits for, apart from the reference counts: ClearBundles leaves
    // them open until the operation's load has started.
    std::map<std::string, int> pins;
};

// Built on the first call, so it does not depend on the order in which files initialise their
// statics.
State& S() {
    static State state;
    return state;
}

host::Handle<AssetBundleManager>& TheInstance() {
    static host::Handle<AssetBundleManager> instance;
    return instance;
}

float Now() {
    host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->RealtimeSinceStartup()) : 0.0f;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& name : names) all += name;
    return all;
}

std::string InvalidText(const std::string& file) { return file + " is not a valid asset bundle."; }

// The names of a file and of the dependencies recorded for it.
std::vector<std::string> Watched(const std::string& file) {
    // The file itself comes first: a.bundle with b.bundle and c.bundle recorded gives those three
    // in that order. Before its dependencies are recorded the answer is the file alone.
    std::vector<std::string> names{file};
    if (auto it = S().m_Dependencies.find(file); it != S().m_Dependencies.end())
        names.insert(names.end(), it->second.begin(), it->second.end());
    return names;
}

[[maybe_unused]] const bool kAssetBundleManagerResetFiled =
    TestReset::File(&AssetBundleManager::ResetForTests);

}  // namespace

// WrappedLoad

bool WrappedLoad::isDone() const {
    // A failed download counts as done, so that Update collects it and records an error. While a
    // download runs there is no open request yet and the answer is false.
    if (!m_webError.empty()) return true;
    return m_request && m_request->IsDone();
}

host::Bundle* WrappedLoad::assetBundle() const { return m_request ? m_request->Result() : nullptr; }

float WrappedLoad::progress() const {
    // A web load spends its first half downloading and its second half opening: an open request at
    // 0.4 gives 0.5 + 0.4 / 2 = 0.7. A local load has no download and reports the request's own
    // progress.
    if (m_request) return static_cast<float>(m_web ? 0.5 + m_request->Progress() / 2 : m_request->Progress());
    if (m_fetch) {
        if (UpdateGame* game = UpdateGame::Instance())
            return static_cast<float>(game->Cache().Progress(m_fetch) / 2);
    }
    // A failed download reports 1, like a finished load, so a progress display does not wait for
    // it.
    return m_webError.empty() ? 0.0f : 1.0f;
}

// Marks the load as given up and forgets the fetch number, but does not cancel the download. Its
// callback tests disposed() and then opens nothing.
void WrappedLoad::Dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_fetch = 0;
}

// The manager

AssetBundleManager* AssetBundleManager::Instance() { return TheInstance().Get(); }

// Makes the manager's object on first need and keeps it through scene changes, since its Update
// drives every load and a scene loaded in Single mode would otherwise take it away. An engine must
// be running when the object has to be made.
AssetBundleManager& AssetBundleManager::Ensure() {
    if (!Instance()) {
        host::GameObject& object = host::GameObject::Create("AssetBundleManager");
        host::Engine::Require().Scenes().DontDestroyOnLoad(object);
        TheInstance() = &object.AddComponent<AssetBundleManager>();
    }
    return *Instance();
}

void AssetBundleManager::InitManager(std::function<void()> callback) {
    Ensure();
    const AssetBundleLoadMode mode = AssetBundleManagerSettings::LoadMode();
    Log(LogType::Info, std::string("Mode: ") + AssetBundleLoadModeName(mode));
    // Only queued here; the coroutine started by checkUpdateDone runs it together with the others
    // waiting by then.
    OnAssetBundleManagerInitialized.push_back(std::move(callback));
    if (mode == AssetBundleLoadMode::SimulationMode) return;
    // From here on the tables, texts and screens read their bundles through this manager.
    InstallAssetSeams();
    UpdateGame::checkUpdate(&AssetBundleManager::checkUpdateDone);
}

void AssetBundleManager::checkUpdateDone() {
    StartupSeams::AddBuriedEventID(6);
    AssetBundleManager* manager = Instance();
    if (!manager) return;
    // The lambda must stay without captures: run is gone when this function returns while the
    // coroutine goes on, and captures live in the closure, not in the coroutine's frame.
    auto run = []() -> host::Task {
        // Puts the callbacks on a later frame, so none of them runs inside the update check's own
        // call.
        co_await host::NextFrame{};
        std::vector<std::function<void()>> callbacks;
        // Taken out of the shared list before the calls, so a callback that queues another one
        // does not change the vector being walked. The new one waits for the next run.
        callbacks.swap(OnAssetBundleManagerInitialized);
        for (auto& callback : callbacks) {
            if (callback) callback();
        }
    };
    manager->StartCoroutine(run());
}

// Errors pass whatever m_LogMode says; m_logEnable silences them too.
void AssetBundleManager::Log(LogType type, const std::string& text) {
    if (!m_logEnable) return;
    if (type != LogType::Error && m_LogMode != LogMode::All) return;
    DebugUtil::log("[AssetBundleManager] " + text, 0);
}

const AssetBundleInfo* AssetBundleManager::ServerRecord(const std::string& file) {
    UpdateGame* game = UpdateGame::Instance();
    return game ? game->_netVersionDict.Find(file) : nullptr;
}

// True only when the local record has the same CRC as the server's and the file is not in
// _miniFileDict. CRC 7 on both sides opens the package's file; 7 against 8 sends the load to the
// cache or the network. A missing record on either side also gives false.
bool AssetBundleManager::IsLoadFromLocal(const std::string& file) {
    UpdateGame* game = UpdateGame::Instance();
    if (!game || game->_miniFileDict.Contains(file)) return false;
    const AssetBundleInfo* server = game->_netVersionDict.Find(file);
    const AssetBundleInfo* local = game->_localVersionDict.Find(file);
    return server && local && server->crc == local->crc;
}

// Tries three sources in order: the package, a held copy in the cache, a download. The first two
// ask for the open at once; with a download, m_request is set later by the callback.
std::shared_ptr<WrappedLoad> AssetBundleManager::StartLoad(const AssetBundleInfo& info) {
    auto load = std::make_shared<WrappedLoad>();
    load->m_loadStartTime = Now();
    const std::string& file = info.name;
    if (IsLoadFromLocal(file)) {
        load->m_request =
            host::BundleRegistry::OpenAsync(file, GetLocalFullPath(info.directory + "/" + file));
        return load;
    }
    load->m_web = true;
    load->m_url = UpdateGame::BundleUrl(info);
    host::DownloadCache& cache = UpdateGame::Ensure().Cache();
    if (cache.IsCached(load->m_url, info.crc)) {
        load->m_request = host::BundleRegistry::OpenAsync(file, *cache.FileOf(load->m_url));
        return load;
    }
    // The callback holds the load weakly, so a download that outlasts the table entry and every
    // asker does not keep the load alive.
    std::weak_ptr<WrappedLoad> weak = load;
    // The cache is told a size only when the index gives one above 0; the CRC is passed in either
    // case.
    load->m_fetch =
        cache.Request(load->m_url, info.crc,
                      host::DownloadCache::Expect{
                          info.size > 0 ? std::optional<std::uint64_t>(info.size) : std::nullopt, info.crc},
                      [weak, file](bool ok, const std::string& error) {
                          auto held = weak.lock();
                          // A disposed load may have been taken over by LoadAssetFromFile, which
                          // has already opened the bundle; going on here would open it again.
                          if (!held || held->disposed()) return;
                          held->m_fetch = 0;
                          UpdateGame* game = UpdateGame::Instance();
                          auto path = game ? game->Cache().FileOf(held->m_url) : std::nullopt;
                          // Success needs a file too: an ok answer without a cache path is a
                          // failure. The stored text must not be empty, because isDone knows a
                          // failed download only by m_webError having content; hence the fallback
                          // text.
                          if (!ok || !path) {
                              held->m_webError = error.empty() ? "download failed" : error;
                              return;
                          }
                          held->m_request = host::BundleRegistry::OpenAsync(file, *path);
                      });
    return load;
}

// Adds a reference to a file that is in flight or open, or else starts its load. True means there
// was an entry to count on. False covers a load just started as well as an unknown or refused
// name, so it does not by itself mean failure.
bool AssetBundleManager::LoadAssetBundleInternal(const std::string& file) {
    State& s = S();
    if (auto it = s.m_DownloadingLoads.find(file); it != s.m_DownloadingLoads.end()) {
        ++it->second->referencedCount;
        return true;
    }
    if (auto it = s.m_LoadedAssetBundles.find(file); it != s.m_LoadedAssetBundles.end()) {
        ++it->second.referencedCount;
        return true;
    }
    const AssetBundleInfo* info = ServerRecord(file);
    if (!info) return false;
    // Both names come from the index and become part of paths and URLs. A refusal is recorded as
    // an error, so an operation waiting for the file ends instead of staying in the list.
    if (!host::BundleRegistry::IsBundleName(file) || !host::BundleRegistry::IsBundleName(info->directory)) {
        s.m_DownloadingErrors[file] = "refused bundle name " + info->directory + "/" + file;
        Log(LogType::Error, s.m_DownloadingErrors[file]);
        return false;
    }
    // A new load of a bundle that failed earlier gets its own chance: the old error goes.
    s.m_DownloadingErrors.erase(file);
    s.m_DownloadingLoads[file] = StartLoad(*info);
    return false;
}

void AssetBundleManager::LoadDependencies(const std::string& file) {
    const AssetBundleInfo* info = ServerRecord(file);
    if (!info || !info->dependencies || info->dependencies->empty()) return;
    const std::vector<std::string> dependencies = *info->dependencies;
    // Recorded whole before the first load starts, since GetLoadedAssetBundle holds the file back
    // until every name in this list is open. Only the file's own list is followed, not the lists
    // of its dependencies.
    S().m_Dependencies[file] = dependencies;
    Log(LogType::Info, "[Dependency]" + file + " => " + Joined(dependencies));
    for (const std::string& dependency : dependencies) {
        if (!LoadAssetBundleInternal(dependency))
            Log(LogType::Info, "[Loading Dependency] loading " + dependency);
    }
}

void AssetBundleManager::LoadAssetBundle(const std::string& file) {
    Log(LogType::Info, "Loading Asset Bundle : " + file);
    State& s = S();
    // A file in flight or open gains no reference here, nor do its dependencies: three
    // asynchronous requests in a row for one bundle leave the counts the first one set.
    // LoadAssetFromFile differs and counts every call.
    if (s.m_DownloadingLoads.count(file) || s.m_LoadedAssetBundles.count(file)) return;
    LoadDependencies(file);
    LoadAssetBundleInternal(file);
}

void AssetBundleLoadOperation::Unpin() {
    AssetBundleManager::Pin(pinned, -1);
    // With the list emptied, a second Unpin changes no counts.
    pinned.clear();
}

void AssetBundleManager::Pin(const std::vector<std::string>& names, int by) {
    for (const std::string& name : names) {
        int& pins = S().pins[name];
        pins += by;
        // ClearBundles tests only whether a name is present, so a count of zero must not stay in
        // the map. Two operations on one bundle make 2; the first to finish leaves 1 and the
        // bundle stays pinned. The reference pins is dead after the erase.
        if (pins <= 0) S().pins.erase(name);
    }
}

bool AssetBundleManager::OpenForOperation(const std::string& file, AssetBundleLoadOperation& operation,
                                          std::string& error) {
    if (!ServerRecord(file)) {
        // Nothing would ever open it: the asker hears none on a later frame instead of never.
        error = file + " is not in the bundle index";
        return false;
    }
    LoadAssetBundle(file);
    // Must follow LoadAssetBundle, which records the dependency names that Watched reads. The
    // names are kept in the operation so that Unpin gives back exactly these, even if the recorded
    // list changes meanwhile.
    operation.pinned = Watched(file);
    Pin(operation.pinned, 1);
    return true;
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(
    const std::string& bundle, const std::string& assetName, AssetType type, const std::string&) {
    const std::string file = bundle + ".bundle";
    // Simulation mode gives no operation at all, so callers have to expect null here.
    if (AssetBundleManagerSettings::LoadMode() == AssetBundleLoadMode::SimulationMode) return nullptr;
    Ensure();
    Log(LogType::Info, "Loading " + assetName + " from " + file + " bundle");
    auto operation = std::make_shared<AssetBundleLoadAssetOperationFull>(file, assetName, type);
    // The result needs no test: on failure the text is already in the operation, which is listed
    // all the same, dropped by the next Update and reported as done by IsDone.
    OpenForOperation(file, *operation, operation->m_DownloadingError);
    S().m_InProgressOperations.push_back(operation);
    return operation;
}

std::shared_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(
    const std::string& bundle, const std::string& sceneName, bool isAdditive,
    std::vector<std::shared_ptr<WrappedLoad>>& loads,
    std::vector<std::shared_ptr<AssetBundleLoadOperation>>& operations, const std::string&) {
    const std::string file = bundle + ".bundle";
    if (AssetBundleManagerSettings::LoadMode() == AssetBundleLoadMode::SimulationMode) return nullptr;
    Ensure();
    Log(LogType::Info, "Loading " + sceneName + " scene from " + file + " bundle");
    auto operation = std::make_shared<AssetBundleLoadLevelOperation>(file, sceneName, isAdditive);
    if (OpenForOperation(file, *operation, operation->m_DownloadingError)) {
        // Hands the caller the loads still in flight so their progress can be followed. Bundles
        // already open are left out, so nothing may be added. The pointers are shared and outlive
        // the table entries that Update erases.
        for (const std::string& name : Watched(file)) {
            if (auto it = S().m_DownloadingLoads.find(name); it != S().m_DownloadingLoads.end())
                loads.push_back(it->second);
        }
    }
    S().m_InProgressOperations.push_back(operation);
    // The caller's list shares the operation with the manager's own, which lets go of it once its
    // load has started or failed.
    operations.push_back(operation);
    return operation;
}

// There are three outcomes: the entry when the file and all its recorded dependencies are open;
// null with error set when one of them failed; null with error untouched when something is still
// loading. The operations rely on the difference: they stay in the list only for the last.
LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& file, std::string& error) {
    State& s = S();
    if (auto it = s.m_DownloadingErrors.find(file); it != s.m_DownloadingErrors.end()) {
        error = it->second;
        return nullptr;
    }
    auto loaded = s.m_LoadedAssetBundles.find(file);
    if (loaded == s.m_LoadedAssetBundles.end()) return nullptr;
    auto dependencies = s.m_Dependencies.find(file);
    if (dependencies == s.m_Dependencies.end()) return &loaded->second;
    for (const std::string& dependency : dependencies->second) {
        if (auto failed = s.m_DownloadingErrors.find(dependency); failed != s.m_DownloadingErrors.end()) {
            error = failed->second;
            return nullptr;
        }
        if (!s.m_LoadedAssetBundles.count(dependency)) return nullptr;
    }
    // A std::map does not move its entries, so the pointer holds until ClearBundles or a reset
    // removes the bundle.
    return &loaded->second;
}

LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& file) {
    std::string ignored;
    return GetLoadedAssetBundle(file, ignored);
}

// Gives back one reference on the file and on each recorded dependency that is open. Nothing is
// closed here, whatever the counts become.
void AssetBundleManager::UnloadAssetBundle(const std::string& bundle, bool) {
    const std::string file = bundle + ".bundle";
    State& s = S();
    Log(LogType::Info,
        std::to_string(s.m_LoadedAssetBundles.size()) + " assetbundle(s) in memory before unloading " + file);
    if (auto it = s.m_Dependencies.find(file); it != s.m_Dependencies.end()) {
        for (const std::string& dependency : it->second) {
            // Held at 0 because ClearBundles closes a bundle only at exactly 0; a count of -1
            // would keep it open.
            if (LoadedAssetBundle* loaded = GetLoadedAssetBundle(dependency))
                loaded->referencedCount = std::max(0, loaded->referencedCount - 1);
        }
        // With the list gone, the lookup of the file below no longer depends on the state of its
        // dependencies. The iterator was needed until here, so the erase comes after the loop.
        s.m_Dependencies.erase(it);
    }
    if (LoadedAssetBundle* loaded = GetLoadedAssetBundle(file))
        loaded->referencedCount = std::max(0, loaded->referencedCount - 1);
    Log(LogType::Info,
        std::to_string(s.m_LoadedAssetBundles.size()) + " assetbundle(s) in memory after unloading " + file);
}

void AssetBundleManager::ClearBundles() {
    State& s = S();
    for (auto it = s.m_LoadedAssetBundles.begin(); it != s.m_LoadedAssetBundles.end();) {
        // A bundle with a count of 0 but a pin stays open: an operation has asked for it and has
        // not started its load yet. It can go on a later call, after Unpin.
        if (it->second.referencedCount != 0 || s.pins.count(it->first)) {
            ++it;
            continue;
        }
        // A copy, because the erase destroys the key and the log line still needs the name.
        const std::string file = it->first;
        host::BundleRegistry::Close(file);
        it = s.m_LoadedAssetBundles.erase(it);
        Log(LogType::Info, file + " has been unloaded successfully");
    }
}

bool AssetBundleManager::IsAssetBundleDownloaded(const std::string& bundle) {
    const std::string file = bundle + ".bundle";
    UpdateGame* game = UpdateGame::Instance();
    if (!game || !ServerRecord(file)) return false;
    return game->isDownloaded(file);
}

// Opens one bundle within the call and takes one reference each time, also when it is already
// open. It does not look at dependencies; LoadAssetSync opens those first.
host::Bundle* AssetBundleManager::LoadAssetFromFile(const std::string& file) {
    State& s = S();
    const AssetBundleInfo* info = ServerRecord(file);
    if (!info) return nullptr;
    if (auto it = s.m_LoadedAssetBundles.find(file); it != s.m_LoadedAssetBundles.end()) {
        ++it->second.referencedCount;
        return it->second.assetBundle;
    }
    if (!host::BundleRegistry::IsBundleName(file) || !host::BundleRegistry::IsBundleName(info->directory))
        return nullptr;
    // path is what gets opened, location what the log shows. An empty path means there is no copy
    // on the device, and the open is skipped.
    std::string location;
    std::filesystem::path path;
    if (IsLoadFromLocal(file)) {
        location = GetLocalFullPath(info->directory + "/" + file);
        path = location;
    } else {
        location = UpdateGame::BundleUrl(*info);
        host::DownloadCache& cache = UpdateGame::Ensure().Cache();
        // Nothing is downloaded on this path: only a held copy at the index's CRC opens.
        auto held = cache.IsCached(location, info->crc) ? cache.FileOf(location) : std::nullopt;
        if (held) path = *held;
    }
    std::string error;
    host::Bundle* bundle = path.empty() ? nullptr : host::BundleRegistry::Open(file, path, error);
    if (!bundle) {
        DebugUtil::log("没有找到AssetBundle文件:" + location, 2);
        return nullptr;
    }
    // A load of it in flight is adopted: the bundle is open once, with the references gathered so far.
    int count = 1;
    // Two references gathered in flight and this call's own make 3. Dispose is needed besides the
    // erase: a caller of LoadLevelAsync may still hold the load, and then the download's weak
    // pointer would still find it.
    if (auto it = s.m_DownloadingLoads.find(file); it != s.m_DownloadingLoads.end()) {
        count += it->second->referencedCount;
        it->second->Dispose();
        s.m_DownloadingLoads.erase(it);
    }
    // An error left by an earlier attempt would make GetLoadedAssetBundle refuse the bundle that
    // is now open.
    s.m_DownloadingErrors.erase(file);
    s.m_LoadedAssetBundles[file] = LoadedAssetBundle{bundle, count};
    return bundle;
}

AssetObject AssetBundleManager::LoadAssetSync(const std::string& bundle, const std::string& assetName,
                                              AssetType, const std::string&) {
    const std::string file = bundle + ".bundle";
    const AssetBundleInfo* info = ServerRecord(file);
    if (!info) return nullptr;
    if (info->dependencies && !info->dependencies->empty()) {
        const std::vector<std::string> dependencies = *info->dependencies;
        // Recorded as on the asynchronous road, so that UnloadAssetBundle finds the references
        // taken below and gives them back.
        S().m_Dependencies[file] = dependencies;
        Log(LogType::Info, "[Dependency]" + file + " => " + Joined(dependencies));
        // The results are not tested: a dependency that does not open does not stop the file
        // itself from being tried.
        for (const std::string& dependency : dependencies) LoadAssetFromFile(dependency);
    }
    host::Bundle* opened = LoadAssetFromFile(file);
    // Looked up by name only, as the synchronous road always did.
    std::optional<host::Asset> asset = opened ? opened->LoadAsset(assetName) : std::nullopt;
    if (!asset) {
        DebugUtil::log("没有找到AssetBundle资源:" + assetName, 2);
        return nullptr;
    }
    return std::make_shared<host::Asset>(std::move(*asset));
}

void AssetBundleManager::Update() {
    State& s = S();
    // Comes before the early return, because asset requests may still be running after their
    // operations have left the list. Ticking first also lets opens that finish now be collected in
    // this same frame.
    host::BundleRegistry::Tick();
    if (s.m_DownloadingLoads.empty() && s.m_InProgressOperations.empty()) return;
    // Names are gathered here and erased after the loop, as erasing the current entry would break
    // the range-for.
    std::vector<std::string> marked;
    for (auto& [file, load] : s.m_DownloadingLoads) {
        if (!load->isDone()) continue;
        host::Bundle* bundle = load->assetBundle();
        if (!bundle) {
            // An error already recorded for the file is kept rather than replaced by this general
            // text.
            if (!s.m_DownloadingErrors.count(file)) s.m_DownloadingErrors[file] = InvalidText(file);
            // A held copy that does not open would fail every later start the same way.
            if (load->m_web) {
                if (UpdateGame* game = UpdateGame::Instance()) game->Cache().Evict(load->m_url);
            }
        } else {
            std::ostringstream seconds;
            seconds << (Now() - load->m_loadStartTime);
            Log(LogType::Info, "AssetBundle: " + file + " loaded in " + seconds.str() + " seconds");
            // The references gathered while loading move over with the bundle, so requests made in
            // the meantime still count.
            s.m_LoadedAssetBundles[file] = LoadedAssetBundle{bundle, load->referencedCount};
        }
        marked.push_back(file);
    }
    for (const std::string& file : marked) {
        // The name was taken from this table above and nothing removes it in between, so the
        // result of find needs no check.
        auto it = s.m_DownloadingLoads.find(file);
        it->second->Dispose();
        s.m_DownloadingLoads.erase(it);
    }
    // One pass: operations that are done or have started their load leave the list; an operation
    // that asks for another load appends it, to be ticked from the next frame.
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> operations;
    // Walking a vector of its own keeps the loop valid: a push_back to the walked list could
    // reallocate it in the middle.
    operations.swap(s.m_InProgressOperations);
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> kept;
    kept.reserve(operations.size());
    for (auto& operation : operations) {
        if (operation->Update()) kept.push_back(std::move(operation));
    }
    // Operations still waiting go first and the ones added during the pass after them, which keeps
    // the order of asking.
    kept.insert(kept.end(), std::make_move_iterator(s.m_InProgressOperations.begin()),
                std::make_move_iterator(s.m_InProgressOperations.end()));
    s.m_InProgressOperations = std::move(kept);
}

// Asset operation

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName,
                                                                     std::string assetName, AssetType type)
    : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

// True keeps the operation in the manager's list, false takes it out, whether its load has started
// or it has failed. The lookup writes into m_DownloadingError itself, so an empty text after a
// null result can only mean still loading.
bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request) return false;
    if (!m_DownloadingError.empty()) return false;
    LoadedAssetBundle* bundle =
        AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (!bundle) {
        if (m_DownloadingError.empty()) return true;
        Unpin();
        return false;
    }
    m_Request = host::BundleRegistry::LoadAssetAsync(m_AssetBundleName, m_AssetName, BundleKindOf(m_Type));
    // Released only once the request exists; until then the pins are what keeps ClearBundles from
    // closing a bundle whose count is 0.
    Unpin();
    return false;
}

// A failure counts as done, so a waiting caller goes on and gets null from GetAsset. The flag
// keeps repeated polling from logging the same error again.
bool AssetBundleLoadAssetOperationFull::IsDone() {
    if (!m_Request) {
        if (m_DownloadingError.empty()) return false;
        if (!errorLogged_) AssetBundleManager::Log(AssetBundleManager::LogType::Error, m_DownloadingError);
        errorLogged_ = true;
        return true;
    }
    return m_Request->IsDone();
}

// Null stands for not started, still running and not found alike, so ask IsDone first to tell
// waiting from failure. Every call makes a new Asset object from the result.
AssetObject AssetBundleLoadAssetOperationFull::GetAsset() {
    if (!m_Request || !m_Request->IsDone() || !m_Request->Result()) return nullptr;
    return std::make_shared<host::Asset>(*m_Request->Result());
}

// Scene operation

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName,
                                                             bool isAdditive)
    : m_AssetBundleName(std::move(bundleName)),
      m_LevelName(std::move(levelName)),
      m_IsAdditive(isAdditive),
      m_TimeStamp(Now()) {}

bool AssetBundleLoadLevelOperation::Update() {
    if (m_Request) return false;
    if (!m_DownloadingError.empty()) return false;
    LoadedAssetBundle* bundle =
        AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (!bundle) {
        if (m_DownloadingError.empty()) return true;
        Unpin();
        return false;
    }
    // The pins can go before the read, since ClearBundles cannot run in the middle of this call;
    // the scene is later built from a copy of the text.
    Unpin();
    // The scene's description is an asset of its bundle: one root object name a line; a line
    // "parent/child" makes the child under that root (made when it is not there yet). A line may
    // end with the object's game components as a template node gives them, after a space:
    //   camers/rotateCamera {"components": [{"type": "RadialBlurEffect", "enabled": false}]}
    std::optional<std::string> description = bundle->assetBundle->LoadText(m_LevelName);
    if (!description) {
        m_DownloadingError = "no scene " + m_LevelName + " in " + m_AssetBundleName;
        return false;
    }
    host::SceneManager& scenes = host::Engine::Require().Scenes();
    // Registered before the load below, which asks for the scene by the same name. The text is
    // captured by value because the builder may run after this function has returned.
    scenes.RegisterScene(m_LevelName, [text = *description](host::Scene&) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            // getline cuts at the line feed only, so a text with Windows line ends leaves a
            // carriage return that would become part of the object's name.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            nlohmann::json components;
            // The brace counts only after a space. In the example above the space is at index 19,
            // so the JSON is read from 20 on and the erase leaves camers/rotateCamera. Components
            // that do not parse give a warning, and the object is still made without them.
            if (const std::size_t brace = line.find(" {"); brace != std::string::npos) {
                const nlohmann::json node = nlohmann::json::parse(line.substr(brace + 1), nullptr, false);
                if (node.is_object() && node.contains("components"))
                    components = node["components"];
                else
                    host::Log::Warning("scene line \"" + line.substr(0, brace) +
                                       "\": its components are no template node");
                line.erase(brace);
            }
            if (line.empty()) continue;
            host::GameObject* parent = nullptr;
            std::size_t from = 0;
            // Walks every name but the last. For a/b/c the first turn takes a and sets from to 2,
            // the second takes b under a and sets it to 4, and c is left for the creation below. A
            // parent that already exists is reused, otherwise made.
            for (std::size_t slash = line.find('/'); slash != std::string::npos;
                 slash = line.find('/', from)) {
                const std::string name = line.substr(from, slash - from);
                host::GameObject* found = parent ? parent->FindChild(name) : host::GameObject::Find(name);
                parent = found ? found : &host::GameObject::Create(name, parent);
                from = slash + 1;
            }
            // The last name is created without a lookup: a/b and a/c share one a, but the same
            // line twice makes two objects.
            host::GameObject& made = host::GameObject::Create(line.substr(from), parent);
            if (!components.is_null()) host::Template::AddComponents(made, components);
        }
    });
    m_Request = scenes.LoadSceneAsync(
        m_LevelName, m_IsAdditive ? host::LoadSceneMode::Additive : host::LoadSceneMode::Single);
    // The operation leaves the list either way, so without this text a null request would keep
    // IsDone false for good.
    if (!m_Request) m_DownloadingError = "scene " + m_LevelName + " cannot load";
    return false;
}

bool AssetBundleLoadLevelOperation::IsDone() {
    if (!m_Request) {
        if (m_DownloadingError.empty()) return false;
        if (!errorLogged_) AssetBundleManager::Log(AssetBundleManager::LogType::Error, m_DownloadingError);
        errorLogged_ = true;
        return true;
    }
    // Progress of 0.9 is enough, so the caller can go on before the request itself reports that it
    // is done.
    return m_Request->Progress() >= 0.9f || m_Request->IsDone();
}

// Paths

std::filesystem::path AssetBundleManager::PackageFolder() { return host::Application::DataPath(); }
std::filesystem::path AssetBundleManager::DataFolder() { return host::Application::PersistentDataPath(); }

// Gives a plain path for opening files, not a URL like the two functions below: directory ui and
// file a.bundle give the package folder followed by /ui/a.bundle. Simulation mode has no such path
// and gives an empty text.
std::string AssetBundleManager::GetLocalFullPath(const std::string& relativePath) {
    if (AssetBundleManagerSettings::LoadMode() == AssetBundleLoadMode::SimulationMode) return {};
    return PackageFolder().string() + "/" + relativePath;
}

std::string AssetBundleManager::GetStreamingAssetsPath() {
    return "file:///" + PackageFolder().string() + "/";
}

std::string AssetBundleManager::GetPersistentDataPath() { return "file:///" + DataFolder().string() + "/"; }

std::string AssetBundleManager::ConvertDateTimeToUnix(std::chrono::system_clock::time_point time) {
    // Whole seconds since the start of 1970 in UTC; the cast cuts the fraction, so 1.9 seconds
    // gives 1.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    return std::to_string(seconds);
}

// Reading

const std::map<std::string, LoadedAssetBundle>& AssetBundleManager::LoadedBundles() {
    return S().m_LoadedAssetBundles;
}
bool AssetBundleManager::IsInFlight(const std::string& file) {
    return S().m_DownloadingLoads.count(file) != 0;
}
std::size_t AssetBundleManager::PendingOperations() { return S().m_InProgressOperations.size(); }
int AssetBundleManager::Pins(const std::string& file) {
    // Uses find and not the index operator, which would add an entry that ClearBundles takes for a
    // pin.
    auto it = S().pins.find(file);
    return it == S().pins.end() ? 0 : it->second;
}
const std::string* AssetBundleManager::RecordedError(const std::string& file) {
    // The pointer leads into the table and is good only until a new load of the file or a reset
    // erases the entry.
    auto it = S().m_DownloadingErrors.find(file);
    return it == S().m_DownloadingErrors.end() ? nullptr : &it->second;
}

void AssetBundleManager::ResetForTests() {
    // Only the handle is cleared; the game object is not destroyed here.
    TheInstance() = {};
    m_logEnable = true;
    m_LogMode = LogMode::All;
    OnAssetBundleManagerInitialized.clear();
    // Disposed before the tables are dropped, since a caller may still hold a load whose download
    // answers later; its callback then opens nothing into the fresh state.
    for (auto& [file, load] : S().m_DownloadingLoads) load->Dispose();
    S() = State{};
    ResetAssetSeams();
}
