/*
 * Finds the textures that belong to a dress from its static data record, loads them and puts them
 * on the materials of a model's skinned mesh. The texture form of GetSkinTexture answers with a
 * variant: nothing, one body texture, or a set of slots filled by a FaceSkinLoad. The model form
 * wraps it and hands the answer to PutOn, while UpdateFaceByIndex replaces the texture of a single
 * material. Models are held by Handle across a load and looked up again on arrival, because they
 * may be gone by then. InstallForPreviews makes these and other factory calls reachable through
 * PreviewSeams.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/AssetLoader.h"
#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DressPo.h"
#include "core/records/ResourcePo.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "world/characters/DressTextureNames.h"
#include "world/scene/SceneObjectFactory.h"

using AssetBundles::Manager::AssetLoader;

namespace {

// Nothing (logged) for a name without "_": the data would name no bundle of the dress set.
std::optional<DressTextureNames> NamesOf(const DressPo& dress) {
    std::optional<DressTextureNames> names = DressTextureNames::Of(dress.textureid);
    if (!names) {
        DebugUtil::log("SceneObjectFactory: the texture name of dress " + std::to_string(dress.id) +
                           " has no '_': " + dress.textureid,
                       DebugUtil::WARNING);
    }
    return names;
}

// Id 0 means no dress and is answered with null before the static data is asked. Callers must test
// the pointer.
const DressPo* DressOf(std::int32_t dressId) {
    if (dressId == 0) return nullptr;
    return StaticDataManager::Instance().GetStaticData<DressPo>(dressId);
}

// In the server load mode a bundle the patcher has not downloaded yet is not asked for.
bool Ready(const std::string& bundle) {
    return AssetBundleManagerSettings::LoadMode() != AssetBundleLoadMode::Server ||
           AssetBundleManager::IsAssetBundleDownloaded(bundle);
}

// A failed load and an asset of another kind both become null, so the code after a load deals only
// with a texture or nothing.
AssetObject TextureOrNone(AssetObject loaded) {
    return loaded && loaded->kind == host::AssetKind::Texture ? loaded : nullptr;
}

// The silent lookup, used in the callbacks after a load; the logging overload below serves the
// start of a request.
host::SkinnedMeshRenderer* SkinOf(host::GameObject& model) {
    return model.GetComponentInChildren<host::SkinnedMeshRenderer>(true);
}

// The skin's renderer, or none (logged): a model without one takes no skins.
host::SkinnedMeshRenderer* SkinOf(host::GameObject& model, const char* operation) {
    host::SkinnedMeshRenderer* skin = SkinOf(model);
    if (!skin)
        DebugUtil::log(std::string(operation) + ": " + model.Name() + " has no skinned mesh",
                       DebugUtil::WARNING);
    return skin;
}

// A null texture is passed on as an empty name, not skipped. Callers that want to keep the old
// texture must test for null first.
void PutMain(host::Material& material, const AssetObject& texture) {
    material.SetMainTexture(texture ? texture->name : std::string());
}

// What the texture form answered goes on the renderer: a body texture alone on its first material;
// the slots on the materials in name order, the specular map on the first when it takes one. A
// renderer with more materials than slots takes none (logged): its materials would not match them.
void PutOn(host::SkinnedMeshRenderer& renderer, const SceneObjectFactory::SkinTextures& textures,
           const std::string& modelName) {
    // Needs at least one material, which the caller has checked. A null body leaves the material
    // as it was, unlike a null slot in the set below.
    if (const AssetObject* body = std::get_if<AssetObject>(&textures)) {
        if (*body) PutMain(renderer.materials.front(), *body);
        return;
    }
    const auto* set = std::get_if<SceneObjectFactory::SkinTextureSet>(&textures);
    if (!set) return;
    // This bound also keeps the index into the set valid in the loop below. Fewer materials than
    // slots are accepted; the remaining slots are then not used as main textures.
    if (renderer.materials.size() > set->size()) {
        DebugUtil::log("SceneObjectFactory.GetSkinTexture: " + modelName + " has " +
                           std::to_string(renderer.materials.size()) + " materials, more than the skin slots",
                       DebugUtil::WARNING);
        return;
    }
    // The order holds indices into the materials. Materials named c, a, b give {1, 2, 0}, so slot
    // 0, the body, goes on materials[1].
    const std::vector<std::size_t> order = renderer.NameSortedMaterials();
    for (std::size_t i = 0; i < order.size(); ++i) PutMain(renderer.materials[order[i]], (*set)[i]);
    // First by position in the renderer, not by name: in the example above this is c.
    host::Material& first = renderer.materials.front();
    if (first.HasTextureSlot(host::Material::kSpecTexture)) {
        const AssetObject& specularMap = (*set)[5];
        first.SetSlotTexture(host::Material::kSpecTexture, specularMap ? specularMap->name : std::string());
    }
}

// The face-dress loads, strictly one after the other, filling the slots in their fixed order.
struct FaceSkinLoad : std::enable_shared_from_this<FaceSkinLoad> {
    DressTextureNames names;
    // One digit per face part, each brought into 1 to 3 by GetSkinTexture before the first load
    // starts.
    std::array<std::int32_t, 4> digits{};
    bool specular = false;
    // Slot 0 is the body, 1 to 4 the face parts in the order of the digits, 5 the specular map. A
    // slot stays null when its load fails or is skipped.
    SceneObjectFactory::SkinTextureSet slots{};
    std::function<void(SceneObjectFactory::SkinTextures)> callback;

    // Each arrival stores its texture and starts the next part, so digit 0 fills slot 1 and digit
    // 3 fills slot 4. The captured shared pointer keeps this object alive between loads; it must
    // therefore be owned by a shared_ptr, or shared_from_this throws.
    void LoadFace(std::size_t part) {
        if (part == digits.size()) {
            LoadBody();
            return;
        }
        const int n = digits[part];
        AssetLoader::LoadAsyncCache(
            names.FaceBundle(n), names.FaceAsset(n),
            [self = shared_from_this(), part](AssetObject loaded) {
                self->slots[part + 1] = TextureOrNone(std::move(loaded));
                self->LoadFace(part + 1);
            },
            AssetType::Texture, names.FaceFolder());
    }
    // Runs after the four face parts, although its result goes to slot 0.
    void LoadBody() {
        AssetLoader::LoadAsyncCache(
            names.BodyBundle(), names.textureid,
            [self = shared_from_this()](AssetObject loaded) {
                self->slots[0] = TextureOrNone(std::move(loaded));
                self->LoadSpecular();
            },
            AssetType::Texture, names.BodyFolder());
    }
    void LoadSpecular() {
        // The specular map is optional: when it is not wanted or its bundle is not ready, the
        // answer goes out with slot 5 null.
        if (!specular || !Ready(names.SpecularBundle())) {
            callback(slots);
            return;
        }
        AssetLoader::LoadAsyncCache(
            names.SpecularBundle(), names.SpecularAsset(),
            [self = shared_from_this()](AssetObject loaded) {
                self->slots[5] = TextureOrNone(std::move(loaded));
                self->callback(self->slots);
            },
            AssetType::Texture, names.BodyFolder());
    }
};

}  // namespace

// The decimal digits from the lowest up: 4321 gives {1, 2, 3, 4} and 21 gives {1, 2, 0, 0}.
std::array<std::int32_t, 4> SceneObjectFactory::GetFaceIds(std::int32_t faceId) {
    return {faceId % 10, faceId / 10 % 10, faceId / 100 % 10, faceId / 1000 % 10};
}

void SceneObjectFactory::GetSkinTexture(std::int32_t dressId, std::int32_t faceId,
                                        std::function<void(SkinTextures)> callback, bool specular) {
    // Calling an empty std::function throws, so an empty one is replaced and the paths below can
    // call it without a test.
    if (!callback) callback = [](SkinTextures) {};
    const DressPo* dress = DressOf(dressId);
    const std::optional<DressTextureNames> names = dress ? NamesOf(*dress) : std::nullopt;
    // No names also covers an unknown dress, so past this check the dress pointer is not null.
    if (!names) {
        callback(std::monostate{});
        return;
    }
    if (dress->useFace == 0) {
        if (!Ready(names->BodyBundle())) {
            callback(std::monostate{});
            return;
        }
        // A copy for the callback, which may run after the local names are gone.
        const std::string bundle = names->BodyBundle();
        AssetLoader::LoadAsync(
            bundle, names->textureid,
            [bundle, callback = std::move(callback)](AssetObject loaded) {
                callback(TextureOrNone(std::move(loaded)));
                // Only after the callback has run, so that it gets the texture while the bundle is
                // still loaded.
                AssetBundleManager::UnloadAssetBundle(bundle, false);
            },
            AssetType::Texture, names->BodyFolder());
        return;
    }
    auto load = std::make_shared<FaceSkinLoad>();
    load->names = *names;
    load->specular = specular;
    load->callback = std::move(callback);
    for (std::size_t i = 0; i < load->digits.size(); ++i) {
        const std::int32_t digit = GetFaceIds(faceId)[i];
        // A digit outside 1 to 3 becomes 1. Face id 4021 has the digits {1, 2, 0, 4} and loads
        // parts {1, 2, 1, 1}.
        load->digits[i] = digit < 1 || digit > 3 ? 1 : digit;
    }
    bool ready = Ready(names->BodyBundle());
    // One bundle that is not ready drops the whole request before any load starts. The specular
    // bundle is not part of this check, since the set is usable without it.
    for (std::int32_t digit : load->digits) ready = ready && Ready(names->FaceBundle(digit));
    if (!ready) {
        load->callback(std::monostate{});
        return;
    }
    load->LoadFace(0);
}

void SceneObjectFactory::GetSkinTexture(std::int32_t dressId, std::int32_t faceId, host::GameObject& model,
                                        std::function<void(host::GameObject&)> callback) {
    const host::SkinnedMeshRenderer* skin = SkinOf(model, "SceneObjectFactory.GetSkinTexture");
    // The specular map is requested only if the first material can take it, the same condition
    // PutOn tests before setting it.
    const bool specular = skin && !skin->materials.empty() &&
                          skin->materials.front().HasTextureSlot(host::Material::kSpecTexture);
    host::Handle<host::GameObject> target(model);
    GetSkinTexture(
        dressId, faceId,
        [target, callback = std::move(callback)](SkinTextures textures) {
            host::GameObject* live = target.Get();
            // For a model that is gone or about to go, the textures are dropped and the callback
            // is not called.
            if (!live || live->IsDestroyRequested()) return;
            if (host::SkinnedMeshRenderer* renderer = SkinOf(*live);
                renderer && !renderer->materials.empty()) {
                PutOn(*renderer, textures, live->Name());
            }
            // Called even when nothing was put on, for example after an empty answer or on a model
            // without a skin, so the caller can always continue with a live model.
            if (callback) callback(*live);
        },
        specular);
}

// Puts one face texture on one material. The index counts materials in name order, as the slots
// do, so 1 is the first face part. Here faceId is the number of a single texture, not four digits
// in one, and 0 reads as 1.
void SceneObjectFactory::UpdateFaceByIndex(std::int32_t dressId, std::int32_t matIndex, std::int32_t faceId,
                                           host::GameObject& model) {
    const DressPo* dress = DressOf(dressId);
    const std::optional<DressTextureNames> names = dress ? NamesOf(*dress) : std::nullopt;
    if (!names) return;
    const int n = faceId == 0 ? 1 : faceId;
    if (!Ready(names->BodyBundle())) return;
    const host::SkinnedMeshRenderer* skin = SkinOf(model, "SceneObjectFactory.UpdateFaceByIndex");
    if (!skin) return;
    if (matIndex < 0 || static_cast<std::size_t>(matIndex) >= skin->materials.size()) {
        DebugUtil::log("SceneObjectFactory.UpdateFaceByIndex: material " + std::to_string(matIndex) + " of " +
                           std::to_string(skin->materials.size()) + " on " + model.Name(),
                       DebugUtil::WARNING);
        return;
    }
    host::Handle<host::GameObject> target(model);
    AssetLoader::LoadAsyncCache(
        names->FaceBundle(n), names->FaceAsset(n),
        [target, matIndex](AssetObject loaded) {
            host::GameObject* live = target.Get();
            host::SkinnedMeshRenderer* renderer =
                live && !live->IsDestroyRequested() ? SkinOf(*live) : nullptr;
            if (!renderer) return;
            const std::vector<std::size_t> order = renderer->NameSortedMaterials();
            // The range was checked before the load, but the renderer is looked up anew, so its
            // material count may differ now.
            if (static_cast<std::size_t>(matIndex) >= order.size()) return;
            PutMain(renderer->materials[order[static_cast<std::size_t>(matIndex)]],
                    TextureOrNone(std::move(loaded)));
        },
        AssetType::Texture, names->FaceFolder());
}

// Fills the function slots of the shared PreviewSeams; the previews can use a slot only after this
// has run.
void SceneObjectFactory::InstallForPreviews() {
    PreviewSeams& previews = PreviewSeams::Instance();
    previews.GetSkinTexture = [](int dressId, int faceId, host::GameObject& model,
                                 PreviewSeams::ModelArrived arrived) {
        GetSkinTexture(dressId, faceId, model, std::move(arrived));
    };
    previews.createWeapon = [](int resourceId, int slot,
                               std::function<void(host::GameObject&, int)> arrived) {
        createWeapon(resourceId, slot, std::move(arrived));
    };
    previews.createUINpc = [](int modelId, PreviewSeams::ModelArrived arrived) {
        createUINpc(modelId, std::move(arrived));
    };
    previews.createUITovan = [](int modelId, PreviewSeams::ModelArrived arrived) {
        createUITovan(modelId, std::move(arrived));
    };
    previews.createUIRole = [](int modelId, int clan, int gender, PreviewSeams::ModelArrived arrived) {
        // The preview signature has no room for the two vectors, so both are passed as zero.
        createUIRole(modelId, clan, gender, glm::vec3(0, 0, 0), glm::vec3(0, 0, 0), std::move(arrived));
    };
    previews.createUIRoleByVariable = [](ModelVariable mv, std::function<void(ModelVariable)> done) {
        createUIRole(std::move(mv), std::move(done));
    };
}
