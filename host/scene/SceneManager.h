#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/AsyncOperation.h"
#include "host/scene/Scene.h"

namespace host {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// Scenes by name. A scene's content is made by the builder registered under its name. Loads are
// carried out by the engine's frame step (a load asked for during a frame happens at its end), so
// no object is destroyed under the code that asked.
//
// A Single load destroys every object of the loaded scenes except those kept across scene loads;
// an Additive load adds the scene beside them. The manager starts with one empty, loaded scene,
// "Untitled", as the active scene: objects created without a parent go to the active scene.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedCallback = std::function<void(Scene&, LoadSceneMode)>;
    using UnloadedCallback = std::function<void(const std::string& sceneName)>;

    // The name of the scene that holds the objects kept across scene loads.
    static constexpr std::string_view kKeptSceneName = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registers (or replaces) what loading the name builds. An empty builder makes an empty scene.
    void RegisterScene(std::string name, Builder builder);
    bool HasScene(std::string_view name) const;

    // Loads at the end of the current frame (or of the next frame step, outside a frame). Returns
    // false, and logs an error, for a name that was never registered.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over a number of frames (SetAsyncLoadFrames) with progress; nullptr, and an error logged,
    // for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at the end of the frame; nullptr when no scene of that name is loaded or
    // it is the last one.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Frames an asynchronous load takes before it can activate (at least 1; 1 by default).
    void SetAsyncLoadFrames(int frames);

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const;
    std::size_t SceneCount() const { return scenes_.size(); }
    // The loaded scenes in load order (without the kept objects' scene).
    Scene& GetSceneAt(std::size_t index) const;
    // Where DontDestroyOnLoad puts objects.
    Scene& KeptScene() { return *kept_; }

    // Keeps the object's whole hierarchy (from its root) across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    int AddSceneLoaded(LoadedCallback callback);
    int AddSceneUnloaded(UnloadedCallback callback);
    void RemoveCallback(int id);

    // Every loaded scene, the kept objects' scene last.
    std::vector<Scene*> AllScenes() const;

    // The frame step's part: advances asynchronous loads and carries out the loads and unloads asked
    // for. Returns after at most one pass over the pending requests.
    void ProcessPending();
    bool HasPending() const { return !pending_.empty(); }

    // Frees every object of every scene, kept ones included, without lifecycle calls (the engine's
    // teardown has made them). The scenes stay, empty.
    void DestroyAll();

private:
    struct Pending {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool unload = false;
        std::shared_ptr<AsyncOperation> operation;  // nullptr for a plain load
        int framesLeft = 0;
    };

    void CarryOut(Pending& pending);
    void Load(const std::string& name, LoadSceneMode mode);
    void Unload(Scene& scene);

    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
    int asyncFrames_ = 1;
    int nextCallbackId_ = 1;
    std::vector<std::pair<int, LoadedCallback>> loaded_;
    std::vector<std::pair<int, UnloadedCallback>> unloaded_;
};

}  // namespace host
