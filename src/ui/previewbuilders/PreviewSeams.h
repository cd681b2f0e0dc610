#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "core/seam/Seam.h"
#include "ui/previewbuilders/ModelVariable.h"

namespace host {
struct AnimatorController;
class GameObject;
class Template;
}  // namespace host

// Where the preview builders (and the screen utilities that dress preview models) get their
// models: the world's model factory, the resource manager's templates and records, and the
// animators. The world fills its entries (the models, weapons among them) when it registers and
// the asset layer its own (templates, records, animators) when the asset manager starts; a source left empty
// makes its builders show nothing. Every arrival comes later, on the main thread, and may find its preview
// gone.
struct PreviewSeams : SeamOwner<PreviewSeams> {
    using ModelArrived = std::function<void(host::GameObject& model)>;

    // The fields of a resource record the previews read.
    struct Resource {
        int id = 0;
        std::string profab;    // the template path; for a weapon one id or ids joined by "|"
        std::string bonePath;  // the bone a weapon hangs under
        std::string horsePos;  // a mount's rider position "x|y|z", or empty
    };

    Seam<void(int modelId, ModelArrived)> createUINpc{this, "createUINpc", Provider::World};
    Seam<void(int modelId, int clan, int gender, ModelArrived)> createUIRole{this, "createUIRole",
                                                                             Provider::World};
    Seam<void(int modelId, ModelArrived)> createUITovan{this, "createUITovan", Provider::World};
    // The player model a model variable describes, built at the origin; the call back gets the
    // variable with its Model set, and never comes for a model that failed to load.
    Seam<void(ModelVariable mv, std::function<void(ModelVariable)>)> createUIRoleByVariable{
        this, "createUIRoleByVariable", Provider::World};
    // The local position of the current scene's hero; none without a hero.
    Seam<std::optional<glm::vec3>()> heroLocalPosition{this, "heroLocalPosition", Provider::World};
    // The yaw, in degrees, of the camera the world is seen through; none without one.
    Seam<std::optional<float>()> currentCameraYaw{this, "currentCameraYaw", Provider::Camera};
    // Adds the world's do-nothing receiver of animation events to a preview model.
    Seam<void(host::GameObject& model)> AddAniVoidEvent{this, "AddAniVoidEvent", Provider::World};
    Seam<void(int resourceId, int slot, std::function<void(host::GameObject& weapon, int slot)>)>
        createWeapon{this, "createWeapon", Provider::World};
    // Puts the dress and face textures on the model, then calls the action (if any) with it.
    Seam<void(int dressId, int faceId, host::GameObject& model, ModelArrived)> GetSkinTexture{
        this, "GetSkinTexture", Provider::World};
    Seam<void(int resourceId, std::function<void(std::shared_ptr<const host::Template>)>)> getTemplateAsync{
        this, "getTemplateAsync", Provider::Assets};
    Seam<std::optional<Resource>(int resourceId)> getResourcePo{this, "getResourcePo", Provider::Assets};
    // A copy of the local hero's object that only shows it: none of the hero's behaviour (the hero,
    // its events, mover and motion ghost, its collider, navigation agent and audio) comes along.
    // A root object of the scene, or nullptr without a hero.
    Seam<host::GameObject*()> copySelfRole{this, "copySelfRole", Provider::World};
    // An animation controller by name; none when it could not be loaded.
    Seam<void(const std::string& name, std::function<void(std::shared_ptr<const host::AnimatorController>)>)>
        loadAnimatorAsync{this, "loadAnimatorAsync", Provider::Assets};
};
