#pragma once

#include <any>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "host/scene/Component.h"

namespace AssetBundles::Manager {

// The front end for single assets out of bundles: asynchronous loads are checked once per frame
// and each caller is called back with the asset, or none; a cached variant answers from the
// resource manager's screen-template cache; other parts run their tasks on it; a queue lets other
// threads run work on the main thread. On the kept object "AssetLoader", made on first use.
class AssetLoader : public host::Component {
public:
    using Loaded = std::function<void(AssetObject)>;
    using Action = std::function<void(std::any)>;
    // A task that leaves a value: it writes what it yields into the slot, the last write counting.
    using YieldingTask = std::function<host::Task(std::any& yielded)>;

    struct LoadAssetInfo {
        float m_AssetLoadStartTime = 0;
        std::string m_AssetBundleName;
        std::string m_AssetName;
        AssetObject m_LoadedObject;
        Loaded m_LoadedAction;
        std::shared_ptr<AssetBundleLoadAssetOperation> m_LoadRequest;
        bool IsDone();
    };

    static AssetLoader& Instance();
    static AssetLoader* Existing();

    static void LoadAsync(const std::string& bundle, const std::string& asset, Loaded callback,
                          AssetType type = AssetType::Prefab, const std::string& folder = {});
    static void LoadAsyncCache(const std::string& bundle, const std::string& asset, Loaded callback,
                               AssetType type = AssetType::Prefab, const std::string& folder = {});
    static AssetObject LoadSync(const std::string& bundle, const std::string& asset,
                                AssetType type = AssetType::Prefab, const std::string& folder = {});
    // Runs the action with the param in the loader's next frame step; any thread.
    static void MainThreadExcute(Action action, std::any param);

    // Tasks hosted on the loader, which must exist (none, logged, before it does); they stop with
    // it. The second form starts the task and, once it has ended, calls back with the last value it
    // yielded (empty when it yielded none); a task stopped before its end never calls back.
    static host::Coroutine StartIteratorTask(host::Task task);
    static host::Coroutine StartIteratorTask(YieldingTask task, Action callback);
    static void StopIteratorTask(host::Coroutine task);
    static void StopAllIteratorTask();

    std::size_t PendingLoads() const { return m_LoadAssetInfos.size(); }

    static void ResetForTests();

protected:
    void Update() override;

private:
    struct ExcuteAction {
        Action action;
        std::any param;
    };
    std::vector<LoadAssetInfo> m_LoadAssetInfos;
    std::mutex lock_;
    std::deque<ExcuteAction> m_excuteQueue;
};

}  // namespace AssetBundles::Manager
