/*
 * Turns requests for a preview into records of the preview kit, held under a key made of the
 * request's size and ids. A builder first looks for a record under its key and shows it; on a miss
 * it asks a source in PreviewSeams for a model and finishes in the callback. By then the kit, the
 * image or the record may be gone, so callbacks hold handles and copies and look the kit up again.
 * Most of the work ends in Place, while the dressed role with a weapon registers an empty record
 * first and fills it on arrival. CreateModelOnUI bypasses the records.
 */
#include "ui/previewbuilders/PreviewBuilders.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/records/NewClanType.h"
#include "host/anim/Animator.h"
#include "host/anim/LodGroup.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "util/kit/KitLite.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/sceneobject/SceneObjectUtility.h"
#include "util/string/StringUtil.h"

namespace {

using host::GameObject;
using ImageHandle = host::Handle<host::RawImage>;

// The caller's settings, kept for an arrival that comes later.
struct Settings {
    // An empty optional stands for a null pointer from the caller, so "use the defaults" survives
    // until the model arrives.
    std::optional<CameraSettingParams> camera;
    std::optional<ModelObjectSettingParams> model;

    // Copies the pointed-to values, because the caller's objects may no longer exist when the
    // callback runs.
    Settings(const CameraSettingParams* c, const ModelObjectSettingParams* m) {
        if (c) camera = *c;
        if (m) model = *m;
    }
    // Turns the optionals back into pointers, valid only for the duration of this call.
    void ApplyTo(RenderTextureKit& kit, SceneObjectRenderTexture& record) const {
        kit.UpdateSettings(record, camera ? &*camera : nullptr, model ? &*model : nullptr);
    }
};

std::string Number(int32_t value) { return std::to_string(value); }

// The pointer is borrowed: the map owns the record, so keep it past the current call only together
// with a check such as RecordRef::Alive.
SceneObjectRenderTexture* Find(RenderTextureKit& kit, const std::string& key) {
    auto it = kit.Records().find(key);
    return it == kit.Records().end() ? nullptr : it->second.get();
}

void Show(const ImageHandle& image, bool shown) {
    if (image) image->GetGameObject().SetActive(shown);
}

// Passes a null target through, which SetNativeSize then skips.
void ShowTarget(const ImageHandle& image, host::RenderTexture* target) {
    if (image) image->renderTarget = target;
}

// The image takes the pixel size of the target it shows.
void SetNativeSize(const ImageHandle& image) {
    // Both checks come before the target's width and height are read; an image without a target
    // keeps its size.
    if (!image || !image->renderTarget) return;
    auto& rect = image->GetGameObject().GetOrAddComponent<host::RectTransform>();
    rect.SetSizeDelta(glm::vec2(image->renderTarget->Width(), image->renderTarget->Height()));
}

void ActivateHolder(SceneObjectRenderTexture& record) {
    if (record.m_Parent) record.m_Parent->SetActive(true);
}

// Companions and mounts alone stand in their screens large enough for jagged edges to show.
constexpr int kPlainSamples = 1;
constexpr int kSmoothSamples = 4;

// Fractions of the size are cut off, not rounded: 300.8 by 200.2 asks for 300 by 200.
host::RenderTexture& TakeTarget(glm::vec2 size, int samples = kPlainSamples) {
    return host::RenderTexturePool::Instance().GetTemporary(static_cast<int>(size.x),
                                                            static_cast<int>(size.y), 16, samples);
}

void Drop(GameObject& model) { host::Engine::Destroy(model); }

// A preview still stands when its key holds the same record and the record was not released.
struct RecordRef {
    std::string key;
    SceneObjectRenderTexture* record = nullptr;
    // Kept beside the record pointer so that the release of the record can be noticed without
    // touching the record itself.
    host::Handle<host::Camera> camera;

    bool Alive(RenderTextureKit& kit) const {
        // The pointer is only compared, never followed, so a freed record does no harm here. A new
        // record could be allocated at the old address under the same key; the camera handle tells
        // the two apart, because it belongs to the earlier record.
        return Find(kit, key) == record && camera && !camera->IsDestroyRequested();
    }
};

// Steps 5a to 5c of the shared flow: reuse a record made meanwhile, or make one with the model.
void Place(const std::string& key, const ImageHandle& image, GameObject& model, const Settings& settings,
           int32_t clearFlag, glm::vec2 size, int samples = kPlainSamples) {
    // Takes over ownership of the model: it ends either in a record or destroyed. The kit is
    // fetched again because time has passed since the request was made.
    RenderTextureKit* kit = RenderTextureKit::GetInstance();
    if (!kit || !image) {
        // The screen closed before its model came.
        Drop(model);
        return;
    }
    // Two requests with one key can both miss the cache while the first model loads. The first
    // arrival makes the record; the second lands here, gives up its model and shows the existing
    // target, with the framing left as the first arrival set it.
    if (SceneObjectRenderTexture* existing = Find(*kit, key)) {
        Drop(model);
        Show(image, true);
        ShowTarget(image, existing->m_RT);
        ActivateHolder(*existing);
    } else {
        // The target is taken only once it is certain that a new record is made, so a dropped
        // model never uses one up.
        host::RenderTexture& target = TakeTarget(size, samples);
        Show(image, true);
        auto made = std::make_unique<SceneObjectRenderTexture>(kit->GetTransform(), model, target);
        // The reference is taken before the move below. Moving the unique_ptr leaves the record at
        // its address, so the reference stays valid, while made is null afterwards.
        SceneObjectRenderTexture& record = *made;
        kit->Records()[key] = std::move(made);
        settings.ApplyTo(*kit, record);
        ActivateHolder(record);
        record.clearFlag = clearFlag;
        ShowTarget(image, &target);
    }
    // Runs last because it reads the target that either branch has just given to the image.
    SetNativeSize(image);
}

// Step 3 of the shared flow: a cached preview is shown at once.
bool ShowCached(RenderTextureKit& kit, const std::string& key, const ImageHandle& image) {
    // On a miss the image is left untouched, so the caller's choice to hide it stands until the
    // model arrives.
    SceneObjectRenderTexture* record = Find(kit, key);
    if (!record) return false;
    Show(image, true);
    ShowTarget(image, record->m_RT);
    ActivateHolder(*record);
    SetNativeSize(image);
    return true;
}

// Steps 1 to 3 of the shared flow: the image to fill, or nullopt when there is no kit or the
// preview was cached.
std::optional<ImageHandle> Begin(host::RawImage& target, const std::string& key, bool hide) {
    // Both nullopt cases mean the same to the builders: nothing more to do, return.
    RenderTextureKit* kit = RenderTextureKit::GetInstance();
    if (!kit) return std::nullopt;
    // The handle, unlike the reference, lets a later callback see that the image has been
    // destroyed.
    ImageHandle image(&target);
    // Hiding comes before the cache lookup. A cached preview switches the image on again at once,
    // and a miss leaves it hidden, so an earlier picture does not linger while the new model
    // loads.
    if (hide) Show(image, false);
    if (ShowCached(*kit, key, image)) return std::nullopt;
    return image;
}

void DisableLod(GameObject& model) {
    if (auto* lod = model.GetComponentInChildren<host::LodGroup>(true)) lod->SetEnabled(false);
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's locals would dangle after the first wait.
host::Task UpdateCheckLoadedAni(host::Handle<RenderTextureKit> kit, RecordRef ref, ImageHandle image) {
    for (;;) {
        // The waiter ends with its preview or its image.
        if (!kit || !image || !ref.Alive(*kit)) co_return;
        // Checked before the first wait, so a record that is already loaded is shown without
        // losing a frame.
        if (ref.record->IsLoaded) {
            Show(image, true);
            co_return;
        }
        co_await RenderTextureKit::WaitNextFrame;
    }
}

void PutOnBone(GameObject& weapon, const host::Handle<GameObject>& bone) {
    // The bone was found when the weapon was requested, but the model may have been destroyed
    // since. A weapon without a bone would stay loose in the world, so it is dropped.
    if (!bone) {
        Drop(weapon);
        return;
    }
    weapon.SetParent(bone.Get(), false);
    weapon.GetTransform().SetLocalPosition(glm::vec3(0));
    // glm's constructor takes w first, so these values mean no rotation and the weapon follows the
    // bone exactly.
    weapon.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// Hangs one weapon or several. With profab "101|102", record 101 goes to slot 0 and record 102 to
// slot 1, each under the bone its own record names; without a "|" the weapon's own record is used
// with slot 0.
void PutOnWeapons(GameObject& model, int32_t weaponId) {
    PreviewSeams& sources = PreviewSeams::Instance();
    if (!sources.createWeapon.Filled()) return;
    const auto weapon = sources.getResourcePo(weaponId);
    if (!weapon) return;
    const std::vector<std::string> parts = StringUtil::Split(weapon->profab, '|');
    // Captures by reference, which is fine only because hang is called within this function. The
    // callback inside it runs later and therefore copies the bone handle.
    const auto hang = [&](const PreviewSeams::Resource& record, int slot) {
        host::Handle<GameObject> bone(SceneObjectUtil::findChildByName(&model, record.bonePath));
        // A model without the named bone gets no weapon there, and none is requested.
        if (!bone) return;
        sources.createWeapon(record.id, slot, [bone](GameObject& arrived, int) { PutOnBone(arrived, bone); });
    };
    if (parts.size() < 2) {
        hang(*weapon, 0);
        return;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // An id without a record is skipped but still uses up its slot: if 101 is unknown, 102
        // keeps slot 1.
        if (const auto part = sources.getResourcePo(StringUtil::ParseInt(parts[i])))
            hang(*part, static_cast<int>(i));
    }
}

}  // namespace

glm::vec3 PreviewBuilders::RiderPosition(const std::string& horsePos) {
    // Also reached for a mount that has no record, since the role builder then passes an empty
    // string.
    if (horsePos.empty()) return glm::vec3(-0.18f, -0.42f, 0);
    const std::vector<std::string> parts = StringUtil::Split(horsePos, '|');
    // Checked before the parts are indexed: "1|2" gives two parts and throws, while "0.1|-0.5|0"
    // gives (0.1, -0.5, 0).
    if (parts.size() != 3)
        throw std::out_of_range("a rider position needs three numbers: \"" + horsePos + "\"");
    return glm::vec3(StringUtil::ParseFloat(parts[0]), StringUtil::ParseFloat(parts[1]),
                     StringUtil::ParseFloat(parts[2]));
}

void PreviewBuilders::SetNpcRenderTexture(int32_t npcModelId, glm::vec2 size,
                                          const CameraSettingParams* camera,
                                          const ModelObjectSettingParams* model, host::RawImage& target) {
    // The size belongs to the key because the target is made for that size; the same model at
    // another size needs a record of its own.
    const std::string key = "NPC_" + RenderTextureKit::SizeKey(size) + "|" + Number(npcModelId);
    const std::optional<ImageHandle> begun = Begin(target, key, true);
    if (!begun) return;
    const ImageHandle image = *begun;
    PreviewSeams& sources = PreviewSeams::Instance();
    if (!sources.createUINpc.Filled()) return;
    const Settings settings(camera, model);
    // Covers only the act of asking. The arrival runs later, when this block has been left.
    try {
        // Copies the key, image handle, settings and size; the camera and model pointers are not
        // used inside, since they may be stale by then.
        sources.createUINpc(npcModelId, [=](GameObject& arrived) {
            Show(image, true);
            Place(key, image, arrived, settings, 0, size);
        });
    } catch (const std::exception& error) {
        host::Log::Warning(std::string("NPC preview not asked for: ") + error.what());
    }
}

void PreviewBuilders::SetRoleRenderTexture(int32_t roleModel, int32_t dressId, int32_t faceId,
                                           const std::string& horseId, int32_t clan, int32_t gender,
                                           glm::vec2 size, const CameraSettingParams* camera,
                                           const ModelObjectSettingParams* model, host::RawImage& target,
                                           int32_t clearFlag) {
    // Role 5 without a mount in dress 7 ends in "5||7": the empty part keeps its separators, so it
    // cannot be confused with a mounted role.
    const std::string key = "ROLE_" + RenderTextureKit::SizeKey(size) + "|" + Number(roleModel) + "|" +
                            horseId + "|" + Number(dressId);
    const std::optional<ImageHandle> begun = Begin(target, key, true);
    if (!begun) return;
    const ImageHandle image = *begun;
    PreviewSeams& sources = PreviewSeams::Instance();
    if (!sources.createUIRole.Filled()) return;
    const Settings settings(camera, model);
    sources.createUIRole(roleModel, clan, gender, [=](GameObject& rider) {
        PreviewSeams& later = PreviewSeams::Instance();
        try {
            // The dress is requested before the paths split, so it reaches a rider on foot and a
            // mounted one alike. No action is passed because nothing here waits for the textures.
            if (dressId != 0) later.GetSkinTexture(dressId, faceId, rider, nullptr);
            // Without a mount the rider itself is the model; with one, a second load follows and
            // the rider waits in the world meanwhile.
            if (horseId.empty()) {
                DisableLod(rider);
                Place(key, image, rider, settings, clearFlag, size);
                return;
            }
            const int32_t mountId = StringUtil::ParseInt(horseId);
            // Thrown rather than returned so that the handler below destroys the rider, which no
            // record owns yet.
            if (!later.getTemplateAsync.Filled()) throw std::logic_error("no mount templates");
            // The rider can be destroyed while the mount loads, so the inner callback must not
            // rely on the reference.
            host::Handle<GameObject> riderHandle(&rider);
            later.getTemplateAsync(mountId, [=](std::shared_ptr<const host::Template> mountTemplate) {
                if (!riderHandle) return;
                // No record holds the rider yet, so without a mount it has to be destroyed here.
                if (!mountTemplate) {
                    Drop(*riderHandle);
                    return;
                }
                GameObject& mount = mountTemplate->Instantiate(nullptr);
                // The inner callback needs its own handler: it runs after the outer try block has
                // been left.
                try {
                    GameObject* spine = SceneObjectUtil::findChildByName(&mount, "Bip001 Spine");
                    if (!spine) throw std::runtime_error("the mount has no \"Bip001 Spine\"");
                    const std::optional<PreviewSeams::Resource> record =
                        PreviewSeams::Instance().getResourcePo(mountId);
                    const glm::vec3 seat = RiderPosition(record ? record->horsePos : std::string());
                    // The parent is set before the position, because the seat is measured from the
                    // spine bone.
                    riderHandle->SetParent(spine, true);
                    riderHandle->GetTransform().SetLocalPosition(seat);
                    if (auto* animator = riderHandle->GetComponentInChildren<host::Animator>(true)) {
                        animator->SetBool("RidingIdle", true);
                    }
                    DisableLod(*riderHandle);
                } catch (const std::exception& error) {
                    host::Log::Error(std::string("mount preview could not be made: ") + error.what());
                    // Both are dropped by name, since the failure may have come before the rider
                    // was put under the mount.
                    Drop(*riderHandle);
                    Drop(mount);
                    return;
                }
                // The mount is handed over as the model; the rider hangs under its spine, so one
                // record carries both.
                Place(key, image, mount, settings, clearFlag, size);
            });
        } catch (const std::exception& error) {
            // The preview is simply not shown; the model does not stay in the world.
            host::Log::Warning(std::string("role preview could not be made: ") + error.what());
            Drop(rider);
        }
    });
}

void PreviewBuilders::SetHorseModelTexture(int32_t roleModel, int32_t dressId, const std::string& horseId,
                                           glm::vec2 size, const CameraSettingParams* camera,
                                           const ModelObjectSettingParams* model, host::RawImage& target,
                                           int32_t clearFlag) {
    const std::string key = "ROLE_" + RenderTextureKit::SizeKey(size) + "|" + Number(roleModel) + "|" +
                            horseId + "|" + Number(dressId);
    // The mount alone leaves the image as it is until its preview is ready.
    const std::optional<ImageHandle> begun = Begin(target, key, false);
    if (!begun) return;
    const ImageHandle image = *begun;
    // Comes after the cache lookup, so a cached preview is shown even for an empty mount id.
    if (horseId.empty()) return;
    // Stands outside any try block, so a malformed id reaches the caller. That happens only on a
    // cache miss, as a cached preview returns earlier.
    const int32_t mountId = StringUtil::ParseInt(horseId);
    PreviewSeams& sources = PreviewSeams::Instance();
    if (!sources.getTemplateAsync.Filled()) return;
    const Settings settings(camera, model);
    sources.getTemplateAsync(mountId, [=](std::shared_ptr<const host::Template> mountTemplate) {
        if (!mountTemplate) return;
        // Place destroys the new instance if the image has gone in the meantime.
        Place(key, image, mountTemplate->Instantiate(nullptr), settings, clearFlag, size, kSmoothSamples);
    });
}

void PreviewBuilders::SetTovanRoleRenderTexture(glm::vec2 size, int32_t modelId,
                                                const CameraSettingParams* camera,
                                                const ModelObjectSettingParams* model, host::RawImage& target,
                                                std::function<void()> callback) {
    const std::string key = "TovanRole_" + RenderTextureKit::SizeKey(size) + "|" + Number(modelId);
    const std::optional<ImageHandle> begun = Begin(target, key, true);
    if (!begun) return;
    const ImageHandle image = *begun;
    PreviewSeams& sources = PreviewSeams::Instance();
    if (!sources.createUITovan.Filled()) return;
    const Settings settings(camera, model);
    try {
        sources.createUITovan(modelId, [=](GameObject& arrived) {
            Show(image, true);
            RenderTextureKit* now = RenderTextureKit::GetInstance();
            // Must be worked out before Place, which adds the record and would make this false. It
            // is true only when the arrived model will become the preview, so a model about to be
            // dropped neither greets nor calls back.
            const bool fresh = now && image && !Find(*now, key);
            if (fresh) {
                PreviewSeams::Instance().AddAniVoidEvent(arrived);
                // The greeting: the attack once, then back to idle.
                if (auto* animator = arrived.GetComponentInChildren<host::Animator>(true)) {
                    const float length = animator->GetCurrentAnimatorStateInfo(0).length;
                    animator->SetTrigger("atk01");
                    host::Handle<host::Animator> greeting(animator);
                    now->StartCoroutine(RenderTextureKit::DoDelayAction(
                        [greeting, callback] {
                            // The model may be destroyed during the delay, hence the handle; the
                            // callback runs even then.
                            if (greeting) greeting->Play("Idle");
                            if (callback) callback();
                        },
                        length));
                } else if (callback) {
                    // Without an animator there is no greeting to wait for, so the caller is told
                    // at once.
                    callback();
                }
            }
            Place(key, image, arrived, settings, 2, size, kSmoothSamples);
        });
    } catch (const std::exception& error) {
        host::Log::Warning(std::string("companion preview not asked for: ") + error.what());
    }
}

void PreviewBuilders::SetRoleRTWithDressAndWeapon(int32_t roleModel, int32_t dressId, int32_t weaponId,
                                                  int32_t /*wingId*/, int32_t clan, int32_t gender,
                                                  glm::vec2 size, const CameraSettingParams* camera,
                                                  const ModelObjectSettingParams* model,
                                                  host::RawImage& target) {
    RenderTextureKit* kit = RenderTextureKit::GetInstance();
    if (!kit) return;
    ImageHandle image(&target);
    Show(image, false);
    const std::string key = "ROLE_T" + RenderTextureKit::SizeKey(size) + "|" + Number(roleModel) + "|" +
                            Number(weaponId) + "|" + Number(dressId);
    // The record may exist while its model is still loading. The hidden image gets the target now,
    // and the coroutine switches it on once IsLoaded is set.
    if (SceneObjectRenderTexture* record = Find(*kit, key)) {
        kit->StartCoroutine(UpdateCheckLoadedAni(kit, RecordRef{key, record, record->m_Camera}, image));
        ShowTarget(image, record->m_RT);
        SetNativeSize(image);
        return;
    }
    host::RenderTexture& texture = TakeTarget(size);
    auto made = std::make_unique<SceneObjectRenderTexture>(kit->GetTransform(), texture);
    // Taken before the move below, which empties made.
    const RecordRef ref{key, made.get(), made->m_Camera};
    // Registered before the model is requested, so a second request with this key finds the record
    // and waits for it instead of loading another model.
    kit->Records()[key] = std::move(made);
    ShowTarget(image, &texture);
    SetNativeSize(image);

    PreviewSeams& sources = PreviewSeams::Instance();
    if (!sources.createUIRole.Filled()) return;
    const Settings settings(camera, model);
    sources.createUIRole(roleModel, clan, gender, [=](GameObject& arrived) {
        try {
            RenderTextureKit* now = RenderTextureKit::GetInstance();
            if (!image || !now) {
                Drop(arrived);
                return;
            }
            if (!ref.Alive(*now)) {
                // Cleared while the model loaded: nothing reaches the released preview.
                Drop(arrived);
                Show(image, true);
                SetNativeSize(image);
                return;
            }
            // The record already shows a finished model, so this one is surplus.
            if (ref.record->IsLoaded) {
                Drop(arrived);
                Show(image, true);
                ShowTarget(image, ref.record->m_RT);
                SetNativeSize(image);
                return;
            }
            PreviewSeams& later = PreviewSeams::Instance();
            host::Handle<GameObject> modelHandle(&arrived);
            // Runs when the animator set is in place, perhaps after the preview was cleared, so it
            // checks again. Until then the image stays hidden; setting IsLoaded also ends the
            // coroutines waiting on this record.
            const auto loaded = [ref, image] {
                RenderTextureKit* kitNow = RenderTextureKit::GetInstance();
                if (!kitNow || !ref.Alive(*kitNow)) return;
                Show(image, true);
                ref.record->IsLoaded = true;
            };
            KitLite::UpdateModelAniCtrl(arrived, NewClanType::GetClanAnimatorId(clan), loaded);
            // Gives the model to the record, either after the textures or directly. It ignores its
            // argument and uses the handle, which shows whether the model still exists.
            const auto attach = [ref, settings, modelHandle](GameObject&) {
                RenderTextureKit* kitNow = RenderTextureKit::GetInstance();
                if (!modelHandle) return;
                if (!kitNow || !ref.Alive(*kitNow)) {
                    Drop(*modelHandle);
                    return;
                }
                if (auto* lod = modelHandle->GetComponentInChildren<host::LodGroup>(true)) {
                    // Level 0 is forced while the group is enabled, and the group is then removed,
                    // so it cannot switch levels later.
                    lod->SetEnabled(true);
                    lod->ForceLOD(0);
                    host::Engine::DestroyImmediate(*lod);
                }
                ref.record->UpdateSceneObj(*modelHandle);
                ActivateHolder(*ref.record);
                // The settings wait until here because the record had no model when it was
                // created.
                settings.ApplyTo(*kitNow, *ref.record);
            };
            if (dressId != 0 && later.GetSkinTexture.Filled()) {
                later.GetSkinTexture(dressId, 0, arrived, attach);
            } else {
                // With no dress to load, or no source for it, attach has to be called directly or
                // the record would stay empty.
                attach(arrived);
            }
            // Ids below 1 mean no weapon. The weapons hang on the model itself, so they need not
            // wait for the textures.
            if (weaponId >= 1) PutOnWeapons(arrived, weaponId);
        } catch (const std::exception& error) {
            host::Log::Warning(std::string("team preview could not be made: ") + error.what());
        }
    });
}

host::RenderTexture* PreviewBuilders::GetSelfRoleRenderTexture(glm::vec3 size,
                                                               const CameraSettingParams* camera,
                                                               const ModelObjectSettingParams* model) {
    RenderTextureKit* kit = RenderTextureKit::GetInstance();
    if (!kit) return nullptr;
    const std::string key = "SelfRole_" + RenderTextureKit::SizeKey(size);
    SceneObjectRenderTexture* record = Find(*kit, key);
    if (!record) {
        const auto& copySelfRole = PreviewSeams::Instance().copySelfRole;
        GameObject* copy = copySelfRole();
        // Nothing is cached without a hero, so the next call tries again.
        if (!copy) return nullptr;
        if (auto* animator = copy->GetComponentInChildren<host::Animator>(true)) animator->Play("idle");
        // Only x and y set the size of the target.
        host::RenderTexture& target = TakeTarget(glm::vec2(size.x, size.y));
        auto made = std::make_unique<SceneObjectRenderTexture>(kit->GetTransform(), *copy, target);
        // Read before the move, so that the settings below apply to new and cached records alike.
        record = made.get();
        kit->Records()[key] = std::move(made);
    }
    kit->UpdateSettings(*record, camera, model);
    // The target still belongs to the record; the caller only borrows it.
    return record->m_RT;
}

void PreviewBuilders::CreateModelOnUI(host::Transform& parent, int32_t modelId, glm::vec3 localPosition,
                                      std::function<void()> callback) {
    PreviewSeams& sources = PreviewSeams::Instance();
    if (!sources.createUITovan.Filled()) return;
    // The parent may be destroyed while the model loads, so only a handle to its object is kept.
    const host::Handle<host::GameObject> holder(&parent.GetGameObject());
    try {
        sources.createUITovan(modelId, [holder, localPosition, callback](GameObject& model) {
            GameObject* under = holder.Get();
            if (!under) {
                host::Engine::Destroy(model);
                return;
            }
            ScriptExtension::SetLayerIncludeChildren(model, "UI");
            // Parenting comes first; the position, scale and angles below are relative to the
            // parent.
            model.SetParent(under, false);
            host::Transform& transform = model.GetTransform();
            transform.SetLocalPosition(localPosition);
            transform.SetLocalScale({200, 200, 200});
            transform.SetLocalEulerAngles({0, 180, 0});
            PreviewSeams::Instance().AddAniVoidEvent(model);
            host::Animator* animator = model.GetComponentInChildren<host::Animator>(true);
            if (animator) animator->Play("atk01");
            RenderTextureKit* kit = RenderTextureKit::GetInstance();
            // The kit runs the delays, so without it the steps after the attack do not happen.
            if (!kit) return;
            const host::Handle<host::Animator> greeting(animator);
            const host::Handle<GameObject> shown(&model);
            // A frame later the attack is the clip playing, and its length is known.
            kit->StartCoroutine(RenderTextureKit::DoDelayAction(
                [greeting, shown, callback] {
                    RenderTextureKit* later = RenderTextureKit::GetInstance();
                    // The model can vanish with its screen during the wait; the sequence then ends
                    // without calling back.
                    if (!later || !shown) return;
                    // A model without an animator gets a delay of 0, so the callback still comes.
                    const float length = greeting ? greeting->GetCurrentAnimatorStateInfo(0).length : 0;
                    later->StartCoroutine(RenderTextureKit::DoDelayAction(
                        [greeting, shown, callback] {
                            // Checked again because the second wait lasts as long as the attack.
                            if (!shown) return;
                            if (greeting) greeting->Play("Idle");
                            if (callback) callback();
                        },
                        length));
                },
                static_cast<float>(host::Engine::Require().Time().deltaTime)));
        });
    } catch (const std::exception& error) {
        host::Log::Warning(std::string("companion model not asked for: ") + error.what());
    }
}
