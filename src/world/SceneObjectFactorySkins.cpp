/*
 * Finds the textures of a dress and puts them on a model's skin materials. A dress id leads to its
 * row, the row's texture name to bundle and asset names, and the loads then deliver either one
 * body texture or a set of body, four face parts and specular. Dresses without face parts take a
 * single load; the others run through FaceSkinLoad, one texture at a time. Bundles that are not
 * ready stop the work before it starts, except the specular one, which is simply left out.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/AssetLoader.h"
#include "assets/ResourcesMgr.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DressPo.h"
#include "core/records/ResourcePo.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "ui/previewbuilders/PreviewSources.h"
#include "world/SceneObjectFactory.h"

using AssetBundles::Manager::AssetLoader;

namespace {

constexpr const char* kBundlePrefix = "dress_texture_bundle_";
constexpr const char* kTextureFolder = "Assets/Kelvast/Dress/texture/";
constexpr const char* kMainTex = "_MainTex";
constexpr const char* kSpecTex = "_SpecTex";

// Where a dress's textures live. The texture name is a base and a suffix joined by "_" ("1001_1"):
// the body and specular textures are named after all of it, the face parts after the base.
struct DressTextureNames {
    std::string textureid;
    std::string base;
    std::string suffix;

    std::string BodyBundle() const { return kBundlePrefix + textureid; }
    std::string BodyFolder() const { return kTextureFolder + base + "/" + base + "_" + suffix; }
    std::string FaceAsset(int n) const { return base + "_face_" + std::to_string(n); }
    std::string FaceBundle(int n) const { return kBundlePrefix + FaceAsset(n); }
    std::string FaceFolder() const { return std::string(kTextureFolder) + "face/" + base; }
    std::string SpecBundle() const { return BodyBundle() + "_spec"; }
    std::string SpecAsset() const { return textureid + "_SPEC"; }
};

// Nothing for a name without "_": the data would name no bundle of the dress set.
std::optional<DressTextureNames> NamesOf(const DressPo& dress) {
    const auto first = dress.textureid.find('_');
    if (first == std::string::npos) return std::nullopt;
    const auto second = dress.textureid.find('_', first + 1);
    return DressTextureNames{
        dress.textureid, dress.textureid.substr(0, first),
        dress.textureid.substr(first + 1,
                               second == std::string::npos ? std::string::npos : second - first - 1)};
}

// Id 0 means no dress and is answered without a table lookup.
const DressPo* DressOf(std::int32_t dressId) {
    if (dressId == 0) return nullptr;
    return StaticDataManager::Instance().GetStaticData<DressPo>(dressId);
}

// In the server load mode a bundle the patcher has not downloaded yet is not asked for.
bool Ready(const std::string& bundle) {
    return AssetBundleManagerSettings::LoadMode() != AssetBundleLoadMode::Server ||
           AssetBundleManager::IsAssetBundleDownloaded(bundle);
}

// An asset of another kind is treated like a failed load, so users of the result need to test only
// for null.
AssetObject TextureOrNone(AssetObject loaded) {
    return loaded && loaded->kind == host::AssetKind::Texture ? loaded : nullptr;
}

host::SkinnedMeshRenderer* SkinOf(host::GameObject& model) {
    return model.GetComponentInChildren<host::SkinnedMeshRenderer>(true);
}

// The renderer's materials as the skin slots take them: the first in place, the others by name.
std::vector<std::size_t> MaterialOrder(const host::Renderer& renderer) {
    std::vector<std::size_t> order(renderer.materials.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (order.size() > 2) {
        std::stable_sort(order.begin() + 1, order.end(), [&](std::size_t a, std::size_t b) {
            return renderer.materials[a].name < renderer.materials[b].name;
        });
    }
    return order;
}

// Stores the texture's name. A null texture removes the property, so the material does not go on
// showing what an earlier dress put there.
void SetTexture(host::Material& material, const char* property, const AssetObject& texture) {
    if (texture) {
        material.textures[property] = texture->name;
    } else {
        material.textures.erase(property);
    }
}

// The face-dress loads, strictly one after the other, filling the slots in their fixed order.
struct FaceSkinLoad : std::enable_shared_from_this<FaceSkinLoad> {
    DressTextureNames names;
    std::array<std::int32_t, 4> digits{};
    bool specular = false;
    SceneObjectFactory::SkinTextureSet slots{};
    std::function<void(SceneObjectFactory::SkinTextures)> callback;

    void LoadFace(std::size_t part) {
        // After the fourth part the chain goes on to the body, then to the specular texture.
        if (part == digits.size()) {
            LoadBody();
            return;
        }
        const int n = digits[part];
        AssetLoader::LoadAsyncCache(
            names.FaceBundle(n), names.FaceAsset(n),
            [self = shared_from_this(), part](AssetObject loaded) {
                // A part that fails leaves its slot null and the chain continues, so the final
                // callback still comes.
                self->slots[part + 1] = TextureOrNone(std::move(loaded));
                self->LoadFace(part + 1);
            },
            AssetType::Texture, names.FaceFolder());
    }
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
        // The specular texture is optional: if it is not wanted or its bundle is not ready, slot 5
        // stays null and the set is delivered as it is.
        if (!specular || !Ready(names.SpecBundle())) {
            callback(slots);
            return;
        }
        AssetLoader::LoadAsyncCache(
            names.SpecBundle(), names.SpecAsset(),
            [self = shared_from_this()](AssetObject loaded) {
                self->slots[5] = TextureOrNone(std::move(loaded));
                self->callback(self->slots);
            },
            AssetType::Texture, names.BodyFolder());
    }
};

}  // namespace

// Splits the packed face id into its lowest four decimal digits, units first: 3021 gives 1, 2, 0,
// 3. Higher digits are ignored.
std::array<std::int32_t, 4> SceneObjectFactory::GetFaceIds(std::int32_t faceId) {
    return {faceId % 10, faceId / 10 % 10, faceId / 100 % 10, faceId / 1000 % 10};
}

// The callback's variant tells the outcome: monostate when the dress, its name or a needed bundle
// is not available, one texture for a dress without face parts, a full set otherwise. It can run
// before this function returns, as the monostate cases do. The specular flag matters only for the
// set.
void SceneObjectFactory::GetSkinTexture(std::int32_t dressId, std::int32_t faceId,
                                        std::function<void(SkinTextures)> callback, bool specular) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing
    // and the calls below need no test.
    if (!callback) callback = [](SkinTextures) {};
    const DressPo* dress = DressOf(dressId);
    const std::optional<DressTextureNames> names = dress ? NamesOf(*dress) : std::nullopt;
    if (!names) {
        callback(std::monostate{});
        return;
    }
    if (dress->useFace == 0) {
        if (!Ready(names->BodyBundle())) {
            callback(std::monostate{});
            return;
        }
        const std::string bundle = names->BodyBundle();
        AssetLoader::LoadAsync(
            bundle, names->textureid,
            [bundle, callback = std::move(callback)](AssetObject loaded) {
                // The texture is handed over before its bundle is unloaded; the receiver must take
                // what it needs during this call.
                callback(TextureOrNone(std::move(loaded)));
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
        // Face parts are numbered 1 to 3 and anything else falls back to 1. Face id 3021 thus
        // loads parts 1, 2, 1, 3, and face id 0 loads part 1 four times.
        load->digits[i] = digit < 1 || digit > 3 ? 1 : digit;
    }
    bool ready = Ready(names->BodyBundle());
    // All or nothing: one face bundle that is not ready gives monostate, so no load begins and no
    // half-dressed set is delivered.
    for (std::int32_t digit : load->digits) ready = ready && Ready(names->FaceBundle(digit));
    if (!ready) {
        load->callback(std::monostate{});
        return;
    }
    load->LoadFace(0);
}

// Dresses a live model. The callback runs even when no texture was found, with the materials then
// left as they were, but not when the model has been destroyed in the meantime.
void SceneObjectFactory::GetSkinTexture(std::int32_t dressId, std::int32_t faceId, host::GameObject& model,
                                        std::function<void(host::GameObject&)> callback) {
    const host::SkinnedMeshRenderer* skin = SkinOf(model);
    // The specular texture is requested only if the first material already has that property,
    // which saves a load for models that do not use it.
    const bool specular =
        skin && !skin->materials.empty() && skin->materials.front().textures.count(kSpecTex);
    host::Handle<host::GameObject> target(model);
    GetSkinTexture(
        dressId, faceId,
        [target, callback = std::move(callback)](SkinTextures textures) {
            host::GameObject* live = target.Get();
            if (!live || live->IsDestroyRequested()) return;
            // The renderer is looked up again on arrival, since the one found before the load may
            // no longer be on the model.
            if (host::SkinnedMeshRenderer* renderer = SkinOf(*live);
                renderer && !renderer->materials.empty()) {
                // A single texture that failed to load is null and changes nothing, whereas a null
                // slot in a set clears its material's texture.
                if (const AssetObject* body = std::get_if<AssetObject>(&textures); body && *body) {
                    SetTexture(renderer->materials.front(), kMainTex, *body);
                } else if (const SkinTextureSet* set = std::get_if<SkinTextureSet>(&textures)) {
                    const std::vector<std::size_t> order = MaterialOrder(*renderer);
                    // A model has at most as many skin materials as there are slots; more take none.
                    for (std::size_t i = 0; i < order.size() && i < set->size(); ++i)
                        SetTexture(renderer->materials[order[i]], kMainTex, (*set)[i]);
                    if (renderer->materials.front().textures.count(kSpecTex))
                        SetTexture(renderer->materials.front(), kSpecTex, (*set)[5]);
                }
            }
            if (callback) callback(*live);
        },
        specular);
}

// Replaces one face part and leaves the others alone. Here faceId is the number of a single part,
// not the packed id: 0 stands for 1, and other values are used as given.
void SceneObjectFactory::UpdateFaceByIndex(std::int32_t dressId, std::int32_t matIndex, std::int32_t faceId,
                                           host::GameObject& model) {
    const DressPo* dress = DressOf(dressId);
    const std::optional<DressTextureNames> names = dress ? NamesOf(*dress) : std::nullopt;
    if (!names) return;
    const int n = faceId == 0 ? 1 : faceId;
    if (!Ready(names->BodyBundle()) || !Ready(names->FaceBundle(n))) return;
    const host::SkinnedMeshRenderer* skin = SkinOf(model);
    if (!skin || matIndex < 0 || static_cast<std::size_t>(matIndex) >= skin->materials.size()) return;
    host::Handle<host::GameObject> target(model);
    AssetLoader::LoadAsyncCache(
        names->FaceBundle(n), names->FaceAsset(n),
        [target, matIndex](AssetObject loaded) {
            host::GameObject* live = target.Get();
            host::SkinnedMeshRenderer* renderer =
                live && !live->IsDestroyRequested() ? SkinOf(*live) : nullptr;
            if (!renderer) return;
            const std::vector<std::size_t> order = MaterialOrder(*renderer);
            // Checked again because the material list may have changed during the load.
            if (static_cast<std::size_t>(matIndex) >= order.size()) return;
            // matIndex counts in the sorted order, not in the renderer's own: with materials body,
            // c, a, b, index 1 means a.
            SetTexture(renderer->materials[order[static_cast<std::size_t>(matIndex)]], kMainTex,
                       TextureOrNone(std::move(loaded)));
        },
        AssetType::Texture, names->FaceFolder());
}

// Fills the preview hooks with this factory's functions. It has to run before a preview uses them;
// running it again just assigns the same functions.
void SceneObjectFactory::InstallForPreviews() {
    PreviewSources& previews = PreviewSources::Instance();
    previews.GetSkinTexture = [](int dressId, int faceId, host::GameObject& model,
                                 PreviewSources::ModelArrived arrived) {
        GetSkinTexture(dressId, faceId, model, std::move(arrived));
    };
    previews.createWeapon = [](int resourceId, int slot,
                               std::function<void(host::GameObject&, int)> arrived) {
        createWeapon(resourceId, slot, std::move(arrived));
    };
    previews.getResourcePo = [](int resourceId) -> std::optional<PreviewSources::Resource> {
        const ResourcePo* row = ResourcesMgr::getInstance().getResourcePo(resourceId);
        // A missing row becomes an empty optional, and a found one is turned into the preview's
        // own Resource type, so previews do not handle the table row.
        if (!row) return std::nullopt;
        return PreviewSources::Resource{row->id, row->profab, row->bonePath, row->horsePos};
    };
}
