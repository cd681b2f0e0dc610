/*
 * Queues scene loads and unloads and carries them out later, in ProcessPending, which hands each
 * due request to CarryOut and from there to Load or Unload. scenes_ owns the ordinary scenes and
 * active_ points into it, so whatever removes a scene must move active_ first. The kept scene
 * lives outside that list, which is why loading or unloading scenes leaves its roots alone. An
 * exception from a request leaves the later ones queued.
 */
#include "host/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Owned.h"

namespace host {

SceneManager::SceneManager() : kept_(std::make_unique<Scene>(std::string(kKeptSceneName))) {
    // Neither starting scene goes through a builder or FinishLoading, so both are marked loaded by
    // hand.
    kept_->loaded_ = true;
    auto first = std::make_unique<Scene>("Untitled");
    first->loaded_ = true;
    active_ = first.get();
    scenes_.push_back(std::move(first));
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    // No operation and no frames to wait, so it is carried out in the next pass, even past held
    // asynchronous loads.
    pending_.push_back(Pending{name, mode, false, nullptr, 0});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back(Pending{name, mode, false, operation, asyncFrames_});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    // Refuses to unload the last scene. CarryOut checks again, since requests ahead in the queue
    // can change the count: with two scenes and an unload queued for each, the second finds one
    // scene left and unloads nothing.
    if (!GetSceneByName(name) || scenes_.size() <= 1) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back(Pending{name, LoadSceneMode::Single, true, operation, 0});
    return operation;
}

// At least 1, because ProcessPending divides by it.
void SceneManager::SetAsyncLoadFrames(int frames) { asyncFrames_ = std::max(1, frames); }

bool SceneManager::SetActiveScene(Scene& scene) {
    for (const auto& loaded : scenes_) {
        // Compares addresses within scenes_, so the kept scene cannot become the active one.
        if (loaded.get() == &scene && scene.loaded_) {
            active_ = &scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene& SceneManager::GetSceneAt(std::size_t index) const {
    if (index >= scenes_.size())
        throw std::out_of_range("SceneManager::GetSceneAt: no scene " + std::to_string(index));
    return *scenes_[index];
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.Root();
    if (root.scene_ == kept_.get()) return;
    // Read before the move, so that activation is propagated only if changing scenes altered it;
    // !before is then the new state.
    const bool before = root.ActiveInHierarchy();
    // Ownership passes from one root list to the other without destroying the object, so the
    // reference to root stays valid.
    std::unique_ptr<GameObject> taken = TakeOwned(root.scene_->roots_, &root);
    if (!taken) return;
    kept_->roots_.push_back(std::move(taken));
    root.SetSceneRecursive(*kept_);
    if (root.ActiveInHierarchy() != before) root.PropagateActivation(!before);
}

int SceneManager::AddSceneLoaded(LoadedCallback callback) {
    // Both callback lists draw on one counter, so an id names one entry and RemoveCallback can
    // search both.
    loaded_.emplace_back(nextCallbackId_, std::move(callback));
    return nextCallbackId_++;
}

int SceneManager::AddSceneUnloaded(UnloadedCallback callback) {
    unloaded_.emplace_back(nextCallbackId_, std::move(callback));
    return nextCallbackId_++;
}

void SceneManager::RemoveCallback(int id) {
    std::erase_if(loaded_, [id](const auto& entry) { return entry.first == id; });
    std::erase_if(unloaded_, [id](const auto& entry) { return entry.first == id; });
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> all;
    for (const auto& scene : scenes_) all.push_back(scene.get());
    // The kept scene comes last, so DestroyAll empties it after the ordinary ones.
    all.push_back(kept_.get());
    return all;
}

void SceneManager::ProcessPending() {
    // Requests made while these are carried out (by a scene builder, say) wait for the next pass.
    std::vector<Pending> work;
    work.swap(pending_);
    std::vector<Pending> held;
    for (std::size_t i = 0; i < work.size(); ++i) {
        Pending& request = work[i];
        // Unloads carry an operation too but do not count as asynchronous here, so they never wait
        // behind a held load.
        const bool async = request.operation && !request.unload;
        // Asynchronous loads finish in the order asked: one held back holds the later ones.
        if (async && !held.empty()) {
            held.push_back(std::move(request));
            continue;
        }
        if (async && request.framesLeft > 0) {
            // With asyncFrames_ at 3, three passes report 0.3, 0.6 and 0.9, and the fourth may
            // load.
            --request.framesLeft;
            request.operation->SetProgress(0.9f * static_cast<float>(asyncFrames_ - request.framesLeft) /
                                           static_cast<float>(asyncFrames_));
            held.push_back(std::move(request));
            continue;
        }
        // The wait is over but activation is not allowed yet: the request stays queued with no
        // frames left and is asked again each pass.
        if (async && !request.operation->AllowSceneActivation()) {
            held.push_back(std::move(request));
            continue;
        }
        try {
            CarryOut(request);
        } catch (...) {
            // The barrier logs the failure; the requests behind this one stay for the next pass.
            for (std::size_t j = i + 1; j < work.size(); ++j) held.push_back(std::move(work[j]));
            // Put in front of requests made during this pass, which keeps the order asked. The
            // request that failed is not among them, so it is not tried again.
            pending_.insert(pending_.begin(), std::make_move_iterator(held.begin()),
                            std::make_move_iterator(held.end()));
            throw;
        }
    }
    pending_.insert(pending_.begin(), std::make_move_iterator(held.begin()),
                    std::make_move_iterator(held.end()));
}

void SceneManager::DestroyAll() {
    pending_.clear();
    for (Scene* scene : AllScenes()) {
        // Last first, so that a destructor that looks around finds the older roots still there.
        while (!scene->roots_.empty()) {
            // Taken out of the list before it is destroyed at the end of the block, so its
            // destructor sees a list that no longer holds it.
            std::unique_ptr<GameObject> root = std::move(scene->roots_.back());
            scene->roots_.pop_back();
        }
    }
}

void SceneManager::CarryOut(Pending& request) {
    if (request.unload) {
        if (Scene* scene = GetSceneByName(request.name); scene && scenes_.size() > 1) Unload(*scene);
    } else {
        Load(request.name, request.mode);
    }
    // Comes after the scene callbacks, and is skipped when the load or unload throws.
    if (request.operation) request.operation->Complete();
}

void SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Unload removes entries from scenes_, so the loop needs its own list.
        std::vector<Scene*> old;
        for (const auto& scene : scenes_) old.push_back(scene.get());
        for (Scene* scene : old) Unload(*scene);
    }
    scenes_.push_back(std::make_unique<Scene>(name));
    Scene& scene = *scenes_.back();
    // Set before the builder runs, so code in the builder already sees a new single scene as
    // active.
    if (mode == LoadSceneMode::Single || !active_) active_ = &scene;
    const auto builder = builders_.find(name);
    try {
        // A scene registered with an empty builder loads with no objects.
        if (builder != builders_.end() && builder->second) builder->second(scene);
    } catch (...) {
        // What was built stays and wakes, so the scene graph stays whole; the barrier logs the error.
        scene.FinishLoading();
        throw;
    }
    scene.FinishLoading();
    // Iterates over a copy, so a callback may add or remove callbacks; such changes count from the
    // next load.
    const auto callbacks = loaded_;
    for (const auto& [id, callback] : callbacks) callback(scene, mode);
}

void SceneManager::Unload(Scene& scene) {
    if (Engine* engine = Engine::Current()) {
        // Handles let the loop skip a root that is gone by the time its turn comes.
        std::vector<Handle<GameObject>> roots;
        for (const auto& root : scene.roots_) roots.emplace_back(root.get());
        for (const auto& root : roots) {
            if (root) engine->Teardown(*root);
        }
    }
    // Copied because the callbacks run after the scene is destroyed.
    const std::string name = scene.Name();
    std::unique_ptr<Scene> gone = TakeOwned(scenes_, &scene);
    if (!gone) return;
    // Falls back to the oldest scene left, or to none when a single load has removed them all.
    // Done before the scene is destroyed, so active_ never dangles.
    if (active_ == gone.get()) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    gone.reset();
    const auto callbacks = unloaded_;
    for (const auto& [id, callback] : callbacks) callback(name);
}

}  // namespace host
