#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/anim/ModelTemplate.h"

namespace host {

class Scene;
class SceneManager;

// A scene as data: the list of its root objects, each in the ModelTemplate object format.
//   [{"name": "SceneRoot", "children": [{"name": "2100Camera", "components": [{"type": "Camera"}]}]},
//    {"name": "Stage", "children": [{"name": "coordinaterole", "position": [1.5, 0, 3]}]}]
// Built-in scenes lie in the application package as "scenes/<name>.json"; the file's name is the
// scene's name.
class SceneData {
public:
    // The scene of the text, or none with the reason in `error`: text that is not a JSON list, or a
    // root that is not a ModelTemplate object.
    static std::optional<SceneData> Parse(std::string_view json, std::string& error);

    std::size_t RootCount() const { return roots_->size(); }
    // Makes the roots in the scene, in list order.
    void Build(Scene& scene) const;
    // Registers (or replaces) the scene under the name: each load builds these roots afresh.
    void Register(SceneManager& scenes, std::string name) const;

    // Registers every "<name>.json" of the folder under <name>, in name order, and returns the names.
    // A file that does not parse is logged and skipped; a missing folder registers nothing.
    static std::vector<std::string> RegisterFolder(SceneManager& scenes, const std::filesystem::path& folder);

private:
    explicit SceneData(std::shared_ptr<const std::vector<ModelTemplate>> roots) : roots_(std::move(roots)) {}
    std::shared_ptr<const std::vector<ModelTemplate>> roots_;
};

}  // namespace host
