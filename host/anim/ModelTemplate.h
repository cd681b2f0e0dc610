#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <map>

#include <glm/vec3.hpp>

#include "host/anim/AnimatorController.h"

namespace host {

class GameObject;
class Scene;

// A model or a map as data: a tree of named objects (bones are plain children) with their
// transforms, layers and components (box, capsule and mesh colliders, an animator with its states,
// mesh and skinned mesh renderers, a camera, spring bones, a level-of-detail group). JSON:
//   {"name": "Body", "tag": "MainCamera", "layer": 8, "active": true, "position": [x, y, z],
//    "euler": [x, y, z], "scale": [x, y, z],
//    "components": [{"type": "BoxCollider", "center": [..], "size": [..]}, ...],
//    "children": [ ...objects... ]}
// Every component takes "enabled" (true by default). Component fields: BoxCollider center, size;
// CapsuleCollider center, radius, height, direction; MeshCollider vertices ([[x, y, z], ...]),
// triangles (indexes, three per triangle); Animator cullingMode ("AlwaysAnimate",
// "CullUpdateTransforms" (default), "CullCompletely") and controller {name, states [{name, length,
// loop, next, events [{time, function, string, float, int}], behaviours [{type, ...its values}]}],
// transitions [{from, to, parameter}]}; MeshRenderer and SkinnedMeshRenderer bounds {center, size},
// materials [{name, shader, mainTexture, specTexture ("" an empty slot)}], and for the skinned one bones
// (names) and rootBone; Camera fieldOfView, nearClipPlane, farClipPlane, orthographic; SpringBone bone (a
// child's name); LODGroup forcedLevel (-1, the default, lets distance decide).
//
// A state behaviour's type must be registered with StateMachineBehaviour::RegisterType before the
// model is instantiated; an unknown one is logged and the state goes without it.
class ModelTemplate {
public:
    ~ModelTemplate();
    ModelTemplate(ModelTemplate&&) noexcept;
    ModelTemplate& operator=(ModelTemplate&&) noexcept;

    // The template of the text, or none with the reason in `error`: text that is not JSON, a field
    // of the wrong kind, an unknown component type, a triangle index past the vertices, numbers that
    // are not finite, or nesting deeper than 64 objects.
    static std::optional<ModelTemplate> Parse(std::string_view json, std::string& error);
    // A JSON list of such objects, in order; none with the reason (and the failing entry's
    // position) for text that is not one.
    static std::optional<std::vector<ModelTemplate>> ParseList(std::string_view json, std::string& error);

    // A new copy of the tree, under the parent or as a root of the active scene (needs an engine).
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    // The same, as a root of the given scene (a scene being built need not be the active one).
    GameObject& InstantiateIn(Scene& scene) const;

    // An animator controller alone, in the Animator's "controller" format above; nullptr with the
    // reason in `error` for text that is not one.
    static std::shared_ptr<const AnimatorController> ParseController(std::string_view json,
                                                                     std::string& error);
    // The controller of the built-in resources at the path ("Animator/CreateRole/CreateRole_1"), read
    // from "<path>.controller" through host::Resources; nullptr when absent, and logged when it does
    // not parse. Read anew on every call.
    static std::shared_ptr<const AnimatorController> LoadController(std::string_view resourcePath);

    const std::string& Name() const;

    // Teaches the screen and asset templates (host::Template, what bundles hold) the component
    // types above, and "Transform" {position, euler, scale, layer} for a node's place in 3D, so
    // that a model loaded as an asset builds the same tree. A malformed component is logged and
    // skipped. Start-up calls it once; calling it again changes nothing.
    static void RegisterTemplateComponents();

    // An animator override as data: the clips that replace states' clips by state name.
    //   {"name": "160001", "clips": [{"state": "Run", "name": "run_sword", "length": 0.6,
    //    "events": [{"time": 0.3, "function": "FootStep"}]}]}
    // None with the reason for text that is not such an override.
    struct Override {
        std::string name;
        std::map<std::string, AnimationClip> clips;
    };
    static std::optional<Override> ParseOverride(std::string_view json, std::string& error);

    struct Node;

private:
    explicit ModelTemplate(std::unique_ptr<Node> root);
    std::unique_ptr<Node> root_;
};

}  // namespace host
