/*
 * Requests wait in a queue until Update finds the loader idle and hands the front one to
 * AssetBundleManager, which fills two lists that LateUpdate turns into one progress figure.
 * Success arrives as the scene manager's loaded event, where OnSceneLoaded releases the bundle and
 * reports back; a failure raises no event and is found by polling in Update. isLoadingSene ties
 * this together, since the callbacks, lists and scene name describe only the latest load started.
 * Started operations stay recorded, so an event carrying just a scene name can be traced to its
 * bundle.
 */
#include "assets/SceneLoader.h"

#include <sstream>

#include "assets/AssetBundleManager.h"
#include "assets/ResourcesMgr.h"
#include "base/singleton/TestReset.h"
#include "host/scene/AsyncOperation.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"

namespace {

host::Handle<SceneLoader>& TheInstance() {
    static host::Handle<SceneLoader> instance;
    return instance;
}

float Now() {
    host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->RealtimeSinceStartup()) : 0.0f;
}

// Bundles are looked up by their recorded name but unloaded by the bare one: "town.bundle" gives
// "town", while a name without the suffix, or made of nothing else, comes back unchanged.
std::string Bare(const std::string& file) {
    const std::string suffix = ".bundle";
    if (file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
        return file.substr(0, file.size() - suffix.size());
    return file;
}

[[maybe_unused]] const bool kSceneLoaderResetFiled = TestReset::File(&SceneLoader::ResetForTests);

}  // namespace

// An empty handle, as before first use or after a reset, makes the call build a new object.
// DontDestroyOnLoad keeps that object through the scene changes it carries out itself.
SceneLoader& SceneLoader::instance() {
    if (!TheInstance()) {
        host::GameObject& object = host::GameObject::Create("SceneLoader");
        host::Engine::Require().Scenes().DontDestroyOnLoad(object);
        TheInstance() = &object.AddComponent<SceneLoader>();
    }
    return *TheInstance();
}

SceneLoader* SceneLoader::Existing() { return TheInstance() ? &*TheInstance() : nullptr; }

void SceneLoader::ResetForTests() { TheInstance() = {}; }

// Both handlers capture this, so their ids are kept for the destructor to remove them; otherwise
// the scene manager would call into a dead object.
void SceneLoader::Awake() {
    host::SceneManager& scenes = host::Engine::Require().Scenes();
    unloadedCallback_ = scenes.AddSceneUnloaded([this](const std::string& name) { OnSceneUnloaded(name); });
    loadedCallback_ = scenes.AddSceneLoaded(
        [this](host::Scene& scene, host::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

SceneLoader::~SceneLoader() {
    if (host::Engine* engine = host::Engine::Current()) {
        engine->Scenes().RemoveCallback(loadedCallback_);
        engine->Scenes().RemoveCallback(unloadedCallback_);
    }
}

void SceneLoader::LoadAsync(const std::string& bundle, const std::string& scene, host::LoadSceneMode mode,
                            OnSceneLoadedCallbackDelegate callback, const std::string& folder,
                            OnSceneFailedCallbackDelegate failed) {
    std::string bundleName = bundle;
    std::string sceneName = scene;
    if (ResourcesMgr::isLowIphone() && AssetBundleManager::IsListed(bundle + "_lod.bundle")) {
        bundleName = bundle + "_lod";
        sceneName = scene + "_lod";
    }
    loadSceneQueue.push_back(
        {std::move(bundleName), std::move(sceneName), mode, std::move(callback), folder, std::move(failed)});
}

float SceneLoader::progess() {
    SceneLoader* loader = Existing();
    return loader ? loader->m_Progress : 0.0f;
}

void SceneLoader::Update() {
    // Failures come first, so that a failed load frees the loader and the next request starts in
    // the same frame.
    CheckFailed();
    if (!loadSceneQueue.empty() && !isLoadingSene) StartNext();
}

void SceneLoader::StartNext() {
    isLoadingSene = true;
    LoadSceneInfo info = std::move(loadSceneQueue.front());
    loadSceneQueue.pop_front();
    m_Progress = 0;
    sceneLoadedCallback = std::move(info.sceneLoadedCallback);
    sceneFailedCallback = std::move(info.sceneFailedCallback);
    currentScene_ = info.sceneName;
    sceneDownloadingLoads.clear();
    inProgressOperations.clear();
    auto operation = AssetBundleManager::LoadLevelAsync(info.sceneBundleName, info.sceneName,
                                                        info.loadSceneMode == host::LoadSceneMode::Additive,
                                                        sceneDownloadingLoads, inProgressOperations);
    // Kept past the end of the load, because LatestOperation searches this list when the loaded
    // and unloaded events arrive.
    if (operation) sceneLoadOperations.push_back(std::move(operation));
}

// A scene whose bundle failed never announces itself: without this the loader would stay busy for
// good, and every later request, the loading screen and the logout with it.
void SceneLoader::CheckFailed() {
    if (!isLoadingSene || inProgressOperations.empty()) return;
    auto* operation = dynamic_cast<AssetBundleLoadLevelOperation*>(inProgressOperations.front().get());
    if (!operation || !operation->Failed()) return;
    const std::string error = operation->Error();
    const std::string scene = currentScene_;
    AssetBundleManager::Log(
        AssetBundleManager::LogType::Error,
        "Scene [" + scene + "] cannot load from " + operation->AssetBundleName() + ": " + error);
    // The state is reset before the asker is told, so a retry queued inside the callback meets an
    // idle loader and, if it is first in the queue, starts within this same Update.
    OnSceneFailedCallbackDelegate failed = std::move(sceneFailedCallback);
    sceneLoadedCallback = {};
    sceneFailedCallback = {};
    sceneDownloadingLoads.clear();
    inProgressOperations.clear();
    m_Progress = 0;
    isLoadingSene = false;
    if (failed) failed(scene, error);
}

void SceneLoader::LateUpdate() {
    // A finished figure stays at 1, though the lists are still filled, until StartNext or a
    // failure sets it back to 0.
    if (m_Progress == 1.0f) return;
    if (sceneDownloadingLoads.empty() && inProgressOperations.empty()) {
        m_Progress = 0;
        return;
    }
    // Downloads and level operations weigh the same: one finished download and a level at 0.45
    // give (1 + 0.45) / 2 = 0.725. An operation without a request yet adds 0 but still counts in
    // the divisor, and a level at 0.9 or more counts as 1.
    float sum = 0;
    for (const auto& load : sceneDownloadingLoads)
        sum += (load->disposed() || load->isDone()) ? 1.0f : load->progress();
    for (const auto& operation : inProgressOperations) {
        auto* level = dynamic_cast<AssetBundleLoadLevelOperation*>(operation.get());
        if (!level || !level->LoadLevelRequest()) continue;
        const float progress = level->LoadLevelRequest()->Progress();
        sum += progress < 0.9f ? progress : 1.0f;
    }
    m_Progress = sum / static_cast<float>(sceneDownloadingLoads.size() + inProgressOperations.size());
}

const AssetBundleLoadLevelOperation* SceneLoader::LatestOperation(const std::string& sceneName) const {
    // Newest first, because a scene loaded twice has two records and the later one holds the
    // current bundle and start time.
    for (auto it = sceneLoadOperations.rbegin(); it != sceneLoadOperations.rend(); ++it) {
        if ((*it)->LevelName() == sceneName) return it->get();
    }
    return nullptr;
}

std::string SceneLoader::GetSceneBundleNameByName(const std::string& sceneName) const {
    const AssetBundleLoadLevelOperation* operation = LatestOperation(sceneName);
    return operation ? operation->AssetBundleName() : std::string();
}

float SceneLoader::GetTimeStampStartLoadSceneByName(const std::string& sceneName) const {
    const AssetBundleLoadLevelOperation* operation = LatestOperation(sceneName);
    return operation ? operation->TimeStamp() : 0.0f;
}

std::shared_ptr<host::AsyncOperation> SceneLoader::GetLoadLevelRequest(
    const AssetBundleLoadLevelOperation& operation) {
    return operation.LoadLevelRequest();
}

void SceneLoader::SceneActive(host::Scene& scene, bool active) {
    for (host::GameObject* root : scene.GetRootGameObjects()) root->SetActive(active);
}

void SceneLoader::SceneActive(const std::string& sceneName, bool active) {
    if (host::Scene* scene = host::Engine::Require().Scenes().GetSceneByName(sceneName))
        SceneActive(*scene, active);
}

void SceneLoader::OnSceneLoaded(host::Scene& scene, host::LoadSceneMode) {
    const std::string name = scene.Name();
    const std::string file = GetSceneBundleNameByName(name);
    // A scene that was not started through this loader has no record and leaves the bundles and
    // the busy flag untouched.
    if (file.empty()) return;
    if (AssetBundleManager::GetLoadedAssetBundle(file)) AssetBundleManager::UnloadAssetBundle(Bare(file));
    // With requests waiting, only the newest is kept (of three, the first two go, and their
    // callbacks with them), and the finished load is reported at once instead of through the
    // coroutine. The flag drops first, so the next Update can start the remaining request.
    if (!loadSceneQueue.empty()) {
        while (loadSceneQueue.size() > 1) loadSceneQueue.pop_front();
        isLoadingSene = false;
        OnSceneLoadedCallbackDelegate callback = sceneLoadedCallback;
        if (callback) callback(name);
        return;
    }
    StartCoroutine(ReportLoaded(name, scene.IsLoaded()));
}

// The name is taken by value because the coroutine outlives the call that started it. A scene not
// yet marked loaded waits one extra frame, so the callback comes one or two frames after the
// event.
host::Task SceneLoader::ReportLoaded(std::string sceneName, bool markedLoaded) {
    if (!markedLoaded) co_await host::NextFrame{};
    if (sceneLoadedCallback) {
        co_await host::NextFrame{};
        OnSceneLoadedCallbackDelegate callback = sceneLoadedCallback;
        callback(sceneName);
        std::ostringstream line;
        line << "Scene [" << sceneName << "] was loaded in "
             << (Now() - GetTimeStampStartLoadSceneByName(sceneName)) << " seconds";
        AssetBundleManager::Log(AssetBundleManager::LogType::Info, line.str());
    }
    // Cleared last, so that no queued load can replace sceneLoadedCallback before it has been
    // called.
    isLoadingSene = false;
}

void SceneLoader::OnSceneUnloaded(const std::string& sceneName) {
    const std::string file = GetSceneBundleNameByName(sceneName);
    if (file.empty()) return;
    if (AssetBundleManager::GetLoadedAssetBundle(file)) AssetBundleManager::UnloadAssetBundle(Bare(file));
}
