/*
 * Runs asset loads, hosted tasks and queued actions on one component that lives across scene
 * changes. A load is started through the bundle manager and listed with its callback; the frame
 * step polls the list, calls back the finished entries and then removes them. The same step first
 * runs the actions other threads have queued, and that queue is the only state here guarded by a
 * lock. Task and queue calls need the loader to exist already, while the load calls make it.
 */
#include "assets/AssetLoader.h"

#include <sstream>

#include "assets/ResourcesMgr.h"
#include "base/singleton/TestReset.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace AssetBundles::Manager {

namespace {

host::Handle<AssetLoader>& TheLoader() {
    static host::Handle<AssetLoader> loader;
    return loader;
}

float Now() {
    host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->RealtimeSinceStartup()) : 0.0f;
}

// Files the reset during static initialisation; the constant's value itself is never read.
[[maybe_unused]] const bool kAssetLoaderResetFiled = TestReset::File(&AssetLoader::ResetForTests);

AssetLoader* HostOfTasks() {
    AssetLoader* loader = AssetLoader::Existing();
    if (!loader) host::Log::Error("AssetLoader: a task was started before the loader exists");
    return loader;
}

// The task and callback are taken by value, so the coroutine frame owns them. The slot lives in
// that frame too, which keeps the reference given to the task valid while it is suspended.
host::Task Yielding(AssetLoader::YieldingTask task, AssetLoader::Action callback) {
    std::any yielded;
    co_await task(yielded);
    if (callback) callback(std::move(yielded));
}

}  // namespace

// Also fetches the asset, so m_LoadedObject means something only after this has returned true; an
// empty one then stands for a missing or failed asset.
bool AssetLoader::LoadAssetInfo::IsDone() {
    if (!m_LoadRequest || !m_LoadRequest->IsDone()) return false;
    m_LoadedObject = m_LoadRequest->GetAsset();
    return true;
}

AssetLoader* AssetLoader::Existing() { return TheLoader().Get(); }

AssetLoader& AssetLoader::Instance() {
    if (!TheLoader()) {
        host::GameObject& object = host::GameObject::Create("AssetLoader");
        host::Engine::Require().Scenes().DontDestroyOnLoad(object);
        TheLoader() = &object.AddComponent<AssetLoader>();
    }
    return *TheLoader();
}

void AssetLoader::LoadAsync(const std::string& bundle, const std::string& asset, Loaded callback,
                            AssetType type, const std::string& folder) {
    AssetLoader& loader = Instance();
    auto operation = AssetBundleManager::LoadAssetAsync(bundle, asset, type, folder);
    if (operation) {
        loader.m_LoadAssetInfos.push_back(
            LoadAssetInfo{Now(), bundle, asset, nullptr, std::move(callback), operation});
    } else if (callback) {
        // Without an operation, as in the simulation load mode, the caller gets its empty asset
        // before LoadAsync returns.
        callback(nullptr);
    }
}

void AssetLoader::LoadAsyncCache(const std::string& bundle, const std::string& asset, Loaded callback,
                                 AssetType type, const std::string& folder) {
    ResourcesCacheVO cached;
    if (ResourcesMgr::getInstance().uiTemplates.TryGetValue(bundle, cached)) {
        // A hit calls back before this function returns and takes no bundle reference, so there is
        // none to release.
        if (callback) callback(cached.cacheObj);
        return;
    }
    LoadAsync(
        bundle, asset,
        [bundle, callback = std::move(callback)](AssetObject loaded) {
            // Only an asset is kept: a failed load is tried again by the next call.
            if (loaded) ResourcesMgr::getInstance().uiTemplates.Set(bundle, ResourcesCacheVO(0, loaded));
            // Gives back the reference this load took. The asset outlives its bundle, so the
            // cached entry and the callback can still use it. The cache is filled before the
            // callback, which may therefore ask for the same bundle and hit.
            AssetBundleManager::UnloadAssetBundle(bundle, false);
            if (callback) callback(loaded);
        },
        type, folder);
}

AssetObject AssetLoader::LoadSync(const std::string& bundle, const std::string& asset, AssetType type,
                                  const std::string& folder) {
    // The synchronous load does not use the loader, but making it here lets later tasks and queued
    // actions find one.
    Instance();
    return AssetBundleManager::LoadAssetSync(bundle, asset, type, folder);
}

void AssetLoader::MainThreadExcute(Action action, std::any param) {
    // Looks the loader up without making it; with none, the action is logged as an error and
    // dropped.
    AssetLoader* loader = Existing();
    if (!loader) {
        host::Log::Error("AssetLoader: MainThreadExcute before the loader exists");
        return;
    }
    std::lock_guard<std::mutex> guard(loader->lock_);
    loader->m_excuteQueue.push_back(ExcuteAction{std::move(action), std::move(param)});
}

host::Coroutine AssetLoader::StartIteratorTask(host::Task task) {
    AssetLoader* loader = HostOfTasks();
    return loader ? loader->StartCoroutine(std::move(task)) : host::Coroutine{};
}

host::Coroutine AssetLoader::StartIteratorTask(YieldingTask task, Action callback) {
    AssetLoader* loader = HostOfTasks();
    // An empty task starts nothing, and its callback is never called.
    if (!loader || !task) return {};
    return loader->StartCoroutine(Yielding(std::move(task), std::move(callback)));
}

void AssetLoader::StopIteratorTask(host::Coroutine task) {
    if (AssetLoader* loader = Existing()) loader->StopCoroutine(task);
}

void AssetLoader::StopAllIteratorTask() {
    if (AssetLoader* loader = Existing()) loader->StopAllCoroutines();
}

void AssetLoader::Update() {
    // The queue is taken whole under the lock and run outside it, so an action may queue another
    // (it runs in the next step) and no thread waits on an action.
    std::deque<ExcuteAction> actions;
    {
        std::lock_guard<std::mutex> guard(lock_);
        actions.swap(m_excuteQueue);
    }
    for (ExcuteAction& queued : actions) {
        // Caught per action, so one that throws a standard exception does not lose the rest of the
        // batch, which has already left the queue.
        try {
            if (queued.action) queued.action(std::move(queued.param));
        } catch (const std::exception& error) {
            host::Log::Error(std::string("AssetLoader action: ") + error.what());
        }
    }
    if (m_LoadAssetInfos.empty()) return;
    // Loads asked by callbacks are appended and looked at in the same walk.
    std::vector<std::size_t> done;
    // Walks by index and reads the size again each round, because a callback may append to the
    // vector and move its storage.
    for (std::size_t i = 0; i < m_LoadAssetInfos.size(); ++i) {
        if (!m_LoadAssetInfos[i].IsDone()) continue;
        done.push_back(i);
        // A copy, not a reference: the callback below can make the vector reallocate while this
        // entry is still in use.
        LoadAssetInfo info = m_LoadAssetInfos[i];
        std::ostringstream seconds;
        seconds << (Now() - info.m_AssetLoadStartTime);
        AssetBundleManager::Log(AssetBundleManager::LogType::Info,
                                info.m_AssetName + (info.m_LoadedObject ? " was" : " was not") +
                                    " loaded successfully in " + seconds.str() + " seconds");
        try {
            if (info.m_LoadedAction) info.m_LoadedAction(info.m_LoadedObject);
        } catch (const std::exception& error) {
            AssetBundleManager::Log(AssetBundleManager::LogType::Error, std::string(error.what()) + "\n");
        }
    }
    // Erases from the back so the remaining indices stay right. With 1 and 3 done, erasing 3 first
    // leaves 1 in place; erasing 1 first would shift 3 to 2. Until here finished entries still
    // count in PendingLoads.
    for (auto it = done.rbegin(); it != done.rend(); ++it)
        m_LoadAssetInfos.erase(m_LoadAssetInfos.begin() + static_cast<std::ptrdiff_t>(*it));
}

// Only forgets the handle; the next Instance call then makes a new object and component.
void AssetLoader::ResetForTests() { TheLoader() = {}; }

}  // namespace AssetBundles::Manager
