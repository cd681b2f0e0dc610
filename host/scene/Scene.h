#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class GameObject;

// A loaded scene: a name and the root objects it owns. Objects created while a scene is being built
// wake (Awake, OnEnable) together once the build is complete.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }

    // A new root object of this scene.
    GameObject& CreateGameObject(std::string name);
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t RootCount() const { return roots_.size(); }
    // A root by name, or a descendant of a root by path ("Root/Child"); active or not.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;

    // Marks the scene loaded and wakes every object in it.
    void FinishLoading();

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace host
