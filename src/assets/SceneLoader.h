#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/SceneManager.h"
#include "host/scene/Task.h"

class AssetBundleLoadOperation;
class AssetBundleLoadLevelOperation;
class WrappedLoad;
namespace host {
class AsyncOperation;
class Scene;
}  // namespace host

// Loads game scenes out of their scene bundles, one at a time and in the order asked, and tells
// the asker when the scene is in. Its busy flag holds back other work while a scene loads; its
// progress feeds the loading screen. A component on the kept object "SceneLoader", made on first
// use. Main thread only.
class SceneLoader : public host::Component {
public:
    using OnSceneLoadedCallbackDelegate = std::function<void(const std::string& sceneName)>;
    // A scene whose bundle failed (or is not listed) never loads: the asker hears why.
    using OnSceneFailedCallbackDelegate =
        std::function<void(const std::string& sceneName, const std::string& error)>;

    struct LoadSceneInfo {
        std::string sceneBundleName;  // bare, without ".bundle"
        std::string sceneName;
        host::LoadSceneMode loadSceneMode = host::LoadSceneMode::Single;
        OnSceneLoadedCallbackDelegate sceneLoadedCallback;
        std::string sceneFolderPath;  // carried, not consulted
        OnSceneFailedCallbackDelegate sceneFailedCallback;
    };

    static SceneLoader& instance();
    // The loader if one was made and still lives.
    static SceneLoader* Existing();

    // Queues a load; the next frame with no load under way starts the oldest.
    void LoadAsync(const std::string& bundle, const std::string& scene, host::LoadSceneMode mode,
                   OnSceneLoadedCallbackDelegate callback, const std::string& folder = {},
                   OnSceneFailedCallbackDelegate failed = {});
    static float progess();
    bool isEmptyOfLoadSceneQueue() const { return loadSceneQueue.empty(); }
    std::size_t QueuedCount() const { return loadSceneQueue.size(); }

    static void SceneActive(host::Scene& scene, bool active);
    static void SceneActive(const std::string& sceneName, bool active);
    static std::shared_ptr<host::AsyncOperation> GetLoadLevelRequest(
        const AssetBundleLoadLevelOperation& operation);
    std::string GetSceneBundleNameByName(const std::string& sceneName) const;
    float GetTimeStampStartLoadSceneByName(const std::string& sceneName) const;

    bool isLoadingSene = false;

    static void ResetForTests();

    ~SceneLoader() override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void StartNext();
    void CheckFailed();
    void OnSceneLoaded(host::Scene& scene, host::LoadSceneMode mode);
    void OnSceneUnloaded(const std::string& sceneName);
    host::Task ReportLoaded(std::string sceneName, bool markedLoaded);
    const AssetBundleLoadLevelOperation* LatestOperation(const std::string& sceneName) const;

    OnSceneLoadedCallbackDelegate sceneLoadedCallback;
    OnSceneFailedCallbackDelegate sceneFailedCallback;
    std::vector<std::shared_ptr<WrappedLoad>> sceneDownloadingLoads;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> inProgressOperations;
    float m_Progress = 0;
    std::vector<std::shared_ptr<AssetBundleLoadLevelOperation>> sceneLoadOperations;
    std::deque<LoadSceneInfo> loadSceneQueue;
    std::string currentScene_;
    int loadedCallback_ = 0;
    int unloadedCallback_ = 0;
};
