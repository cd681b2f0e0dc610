/*
 * Builds the models that screens preview, and the weapons, wings and effects hung on characters or
 * in the world. A builder asks ResourcesMgr for a template and returns nothing; the object reaches
 * the caller only through the callback, once the template is in and a copy stands in the scene.
 * Between the two come the steps of the kind: pose, level of detail, clan animator and bone delay
 * for a preview role, a carrier object for a wing, the particle root for an effect. When no copy
 * can be made the callback is not called, so callers can't count on an answer.
 */
#include <charconv>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DressPo.h"
#include "core/records/NewClanType.h"
#include "core/records/ResourcePo.h"
#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/anim/LodGroup.h"
#include "host/anim/ModelTemplate.h"
#include "host/anim/SpringBone.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Template.h"
#include "ui/previewbuilders/ModelVariable.h"
#include "world/characters/CharacterMgr.h"
#include "world/scene/SceneItemRootController.h"
#include "world/scene/SceneObjectFactory.h"
#include "world/effects/TweenEffectController.h"
#include "world/effects/WingEffect.h"

namespace {

// The hair and cloth bones of a preview wake this long after it shows, once the pose has settled.
constexpr float kBonesDelay = 0.5f;

// A copy of a loaded template where the template puts it, at the top of the scene; none when the
// asset reads as no template (logged).
host::GameObject* PlainClone(const AssetObject& asset, std::int32_t modelId) {
    // An empty asset ends here without a log line, while text that does not parse is logged below.
    // Callers see nullptr for both.
    if (!asset) return nullptr;
    std::shared_ptr<const host::Template> model;
    try {
        model = host::Template::Parse(asset->text);
    } catch (const host::TemplateError& error) {
        // The id serves this message alone; it plays no part in parsing or copying.
        DebugUtil::log("SceneObjectFactory: model " + std::to_string(modelId) + " " + error.what(),
                       DebugUtil::ERROR);
        return nullptr;
    }
    host::GameObject& copy = model->Instantiate(nullptr);
    host::Template::StripClone(copy);
    return &copy;
}

// The shared request of the builders that know a resource id. The asset handed to the callback may
// be empty, so each callback has to test it or the copy made from it.
void RequestModel(std::int32_t modelId, std::function<void(AssetObject)> arrived) {
    ResourcesMgr::getInstance().getTemplateAsync(modelId, std::move(arrived), AssetType::Prefab, true, true);
}

// Switches off only the first group the search returns; a model without one is left as it is.
void LevelOfDetailOff(host::GameObject& model) {
    if (auto* lod = model.GetComponentInChildren<host::LodGroup>(true)) lod->SetEnabled(false);
}

// The bones of the clone's own object, 0.5 s on; without the delay controller they stay as the
// template has them. The clone may be gone by then.
void WakeBonesLater(host::GameObject& model, const std::function<void(const std::exception&)>& onError) {
    if (!TweenEffectController::instance()) return;
    // A handle and not a pointer, because the object can be destroyed during the delay; it is
    // resolved again when the delay ends.
    host::Handle<host::GameObject> target(model);
    TweenEffectController::Delay(
        [target, onError] {
            try {
                host::GameObject* live = target.Get();
                if (!live) return;
                for (host::SpringBone* bone : live->GetComponents<host::SpringBone>()) bone->SetEnabled(true);
            } catch (const std::exception& error) {
                // With an empty onError an exception is dropped here and does not reach the delay
                // controller.
                if (onError) onError(error);
            }
        },
        kBonesDelay);
}

// Lays the clan's clips over the controller the model already has. The load finishes on its own
// time, so the model may be shown with its template's controller first and keeps it when the
// override can't be loaded or parsed.
void InstallClanAnimator(host::GameObject& model, std::int32_t clanId) {
    host::Handle<host::Animator> animator(model.GetComponent<host::Animator>());
    if (!animator) return;
    ResourcesMgr::getInstance().getTemplateAsync(
        NewClanType::GetClanAnimatorId(clanId),
        [animator](AssetObject asset) {
            // Checked again on arrival: the animator may have gone with its model, and the
            // override is built from its present controller, so there must be one.
            if (!asset || !animator || !animator->RuntimeController()) return;
            std::string error;
            const auto clips = host::ModelTemplate::ParseOverride(asset->text, error);
            if (!clips) {
                DebugUtil::log("SceneObjectFactory.createUIRole: " + error, DebugUtil::INFO);
                return;
            }
            animator->SetRuntimeController(
                host::MakeOverrideController(*animator->RuntimeController(), clips->name, clips->clips));
        },
        AssetType::AnimatorOverrideController, true, true);
}

// A scan in table order: when several dresses share a resource, the first row decides. nullptr
// when no row has it.
const DressPo* DressOfResource(std::int32_t resId) {
    for (const DressPo& row : StaticDataManager::Instance().GetStaticData<DressPo>()) {
        if (row.resourceId == resId) return &row;
    }
    return nullptr;
}

// Effects hang under the particle root at its origin; without that root they stay where the
// template puts them.
void EffectArrived(host::GameObject* effect, const std::function<void(host::GameObject&)>& callback) {
    if (!effect) return;
    if (host::GameObject* root = SceneItemRootController::getRootByType(SceneItemRootType::Particle)) {
        effect->SetParent(root, true);
        // Set after the parenting, since a local position is relative to the parent.
        effect->GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
    }
    if (callback) callback(*effect);
}

}  // namespace

std::optional<std::int32_t> SceneObjectFactory::GenderModelId(std::string_view profab, std::int32_t modelId,
                                                              std::int32_t gender) {
    const auto bar = profab.find('|');
    // Without a bar the text is not read at all, so it need not be a number.
    if (bar == std::string_view::npos) return modelId;
    std::string_view part = gender == 1 ? profab.substr(0, bar) : profab.substr(bar + 1);
    // The part for the other genders ends at a second bar if there is one: "11|22|33" gives 11 for
    // gender 1 and 22 for any other.
    if (gender != 1) part = part.substr(0, part.find('|'));
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
    // The whole part must be used up: "22a" stops before the "a", and an empty part or a number
    // too large for 32 bits sets the error. All three give nullopt.
    if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return id;
}

void SceneObjectFactory::createUIRole(std::int32_t modelId, std::int32_t clanId, std::int32_t gender,
                                      const glm::vec3& position, const glm::vec3& rotation,
                                      std::function<void(host::GameObject&)> callback) {
    try {
        const ResourcePo* resource = ResourcesMgr::getInstance().getResourcePo(modelId);
        // A resource without a row keeps the id it was asked for, so an empty result means that
        // there is a row and its text could not be read; the log line below relies on this when it
        // uses the row.
        const std::optional<std::int32_t> chosen =
            resource ? GenderModelId(resource->profab, modelId, gender) : std::optional(modelId);
        if (!chosen) {
            DebugUtil::log("SceneObjectFactory.createUIRole: no model id in " + resource->profab,
                           DebugUtil::INFO);
            return;
        }
        const std::int32_t model = *chosen;
        RequestModel(model,
                     [model, clanId, position, rotation, callback = std::move(callback)](AssetObject asset) {
                         host::GameObject* clone = PlainClone(asset, model);
                         if (!clone) return;
                         // The pose is set before the callback runs, so the receiver may move the
                         // model afterwards without being overruled.
                         clone->GetTransform().SetPosition(position);
                         clone->GetTransform().SetEulerAngles(rotation);
                         LevelOfDetailOff(*clone);
                         InstallClanAnimator(*clone, clanId);
                         WakeBonesLater(*clone, {});
                         if (callback) callback(*clone);
                     });
    } catch (const std::exception& error) {
        DebugUtil::log(error.what(), DebugUtil::INFO);
    }
}

void SceneObjectFactory::createUIRole(ModelVariable mv, std::function<void(ModelVariable)> callback) {
    try {
        std::int32_t model = CharacterMgr::ParseAvatarAndDressId(mv.ModelAvatar, mv.bodyDressId);
        // Only this mode can lack the bundle. The body is chosen before the request, so a dress
        // that finishes downloading later shows only on the next call. Without a resource row the
        // dressed id is kept.
        if (AssetBundleManagerSettings::LoadMode() == AssetBundleLoadMode::Server) {
            const ResourcePo* resource = ResourcesMgr::getInstance().getResourcePo(model);
            if (resource &&
                !AssetBundleManager::IsAssetBundleDownloaded(
                    std::string(ResourcesMgr::DRESS_TEXTURE_BUNDLE_NAME_SUFFIX) + resource->profab))
                model = mv.ModelAvatar;
        }
        RequestModel(model,
                     [model, mv = std::move(mv), callback = std::move(callback)](AssetObject asset) mutable {
                         host::GameObject* clone = PlainClone(asset, model);
                         if (!clone) return;
                         clone->GetTransform().SetPosition(glm::vec3(0, 0, 0));
                         // glm takes w first, so this is the identity rotation and clears any turn
                         // the template had.
                         clone->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
                         LevelOfDetailOff(*clone);
                         WakeBonesLater(*clone, [](const std::exception& error) {
                             DebugUtil::log(error.what(), DebugUtil::INFO);
                         });
                         // Set before the variable is moved into the callback. The move empties
                         // the captured copy, so this handler is good for one arrival.
                         mv.Model = clone;
                         if (callback) callback(std::move(mv));
                     });
    } catch (const std::exception& error) {
        host::Log::Error(std::string("SceneObjectFactory.createUIRole: ") + error.what());
    }
}

// Unlike the role previews it leaves pose, level of detail and bones as the template has them.
void SceneObjectFactory::createUINpc(std::int32_t modelId, std::function<void(host::GameObject&)> callback) {
    RequestModel(modelId, [modelId, callback = std::move(callback)](AssetObject asset) {
        host::GameObject* clone = PlainClone(asset, modelId);
        if (clone && callback) callback(*clone);
    });
}

void SceneObjectFactory::createUITovan(std::int32_t modelId,
                                       std::function<void(host::GameObject&)> callback) {
    RequestModel(modelId, [modelId, callback = std::move(callback)](AssetObject asset) {
        host::GameObject* clone = PlainClone(asset, modelId);
        if (clone && callback) callback(*clone);
    });
}

void SceneObjectFactory::createWeapon(std::int32_t resId, int index,
                                      std::function<void(host::GameObject&, int)> callback) {
    // The slot only travels along, so that a caller asking for two weapons can tell them apart in
    // whichever order they arrive.
    RequestModel(resId, [resId, index, callback = std::move(callback)](AssetObject asset) {
        host::GameObject* weapon = instantiateModel(asset, resId);
        if (weapon && callback) callback(*weapon, index);
    });
}

void SceneObjectFactory::createWing(std::int32_t resId, std::function<void(host::GameObject&)> callback) {
    RequestModel(resId, [resId, callback = std::move(callback)](AssetObject asset) {
        if (!asset) return;
        // Looked up before anything is copied, so a resource without a dress leaves no stray
        // object in the scene.
        const DressPo* dress = DressOfResource(resId);
        if (!dress) {
            DebugUtil::log("Dress配置表缺失" + std::to_string(resId), DebugUtil::ERROR);
            return;
        }
        host::GameObject* copy = instantiateModel(asset, resId);
        if (!copy) return;
        // Made only once the copy exists, for the same reason. The callback gets this carrier, not
        // the copy, so moving or destroying it takes the wing model along.
        host::GameObject& wing = host::GameObject::Create("wing");
        WingEffect& effect = wing.AddComponent<WingEffect>();
        copy->SetActive(true);
        copy->SetParent(&wing, false);
        copy->GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
        // The effect must know its object before Begin starts the timing. An interval of 2500
        // gives 2 seconds, one of 999 gives 0.
        effect.effect = copy;
        // Whole seconds (the remainder dropped); a wing under one second is not restarted, as it
        // would be every frame.
        effect.Begin(static_cast<float>(dress->showInterval / 1000));
        if (callback) callback(wing);
    });
}

void SceneObjectFactory::createEffect(std::int32_t resId, std::function<void(host::GameObject&)> callback) {
    RequestModel(resId, [resId, callback = std::move(callback)](AssetObject asset) {
        EffectArrived(PlainClone(asset, resId), callback);
    });
}

void SceneObjectFactory::createEffect(const std::string& folderPath, const std::string& fileName,
                                      std::function<void(host::GameObject&)> callback) {
    ResourcesMgr::getInstance().loadEffectAsync(folderPath, fileName,
                                                [callback = std::move(callback)](AssetObject asset) {
                                                    // There is no resource id on this path; the 0 shows
                                                    // up only in the log line of a template that does
                                                    // not parse.
                                                    EffectArrived(PlainClone(asset, 0), callback);
                                                });
}
