/*
 * Turns resource ids and asset names into loaded assets and hands them to callbacks. An id goes
 * through the row table to a path, from there to a lower-case bundle name and the loader, and the
 * result is kept in templates, which getTemplateAsync asks first; loads by name build the bundle
 * name from a prefix and skip that cache. A third road reads packaged resources directly, and its
 * public loads are refused while a scene is loading. The table must be filled by initResourcePoMap
 * before ids can be resolved. Failed loads are reported as null or an empty value with a log line,
 * not as exceptions.
 */
#include "assets/ResourcesMgr.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "assets/AssetCombatSeams.h"
#include "assets/AssetLoader.h"
#include "assets/SceneLoader.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"

namespace {
// Returns a reference to the pointer itself, so getInstance and ResetForTests write the same slot.
// Being local to the function, it is initialised on first use, whatever the order of other static
// objects.
ResourcesMgr*& TheManager() {
    static ResourcesMgr* manager = nullptr;
    return manager;
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes of non-ASCII text can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "a/b/c" gives "c", a path without a slash comes back whole, and one ending in a slash gives an
// empty string.
std::string LastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The sprite a sprite-drawing template shows: its root's "sprite", written "atlas:name".
host::Sprite SpriteOf(const std::shared_ptr<const host::Template>& layout) {
    if (!layout) return {};
    const auto it = layout->Root().find("sprite");
    if (it == layout->Root().end() || !it->is_string()) return {};
    const std::string text = it->get<std::string>();
    const auto colon = text.find(':');
    // Splits at the first colon: "icons:sword" becomes atlas "icons" and name "sword", while plain
    // "sword" gets an empty atlas.
    if (colon == std::string::npos) return host::Sprite{"", text};
    return host::Sprite{text.substr(0, colon), text.substr(colon + 1)};
}

// Null has two causes here: a missing file returns it without a log line, while a file that cannot
// be read as a material logs the reason first.
AssetObject ReadPackagedMaterial(const std::string& path, const std::string& name) {
    std::optional<std::string> text = host::Resources::Instance().LoadText(path, ".mat");
    if (!text) return nullptr;
    std::string error;
    auto material = host::Asset::FromBytes(name, host::AssetKind::Material, std::move(*text), error);
    if (!material) {
        DebugUtil::log(error, 0);
        return nullptr;
    }
    return std::make_shared<host::Asset>(std::move(*material));
}

// The packaged-resources road of a dress material: answered a frame on, as a load of the packaged
// resources in the background would be.
host::Task LoadDressMaterial(std::string path, ResourcesMgr::Renderer renderer,
                             ResourcesMgr::MaterialLoaded callback, std::int64_t uid) {
    co_await host::NextFrame{};
    const auto slash = path.find_last_of('/');
    AssetObject material =
        ReadPackagedMaterial(path, slash == std::string::npos ? path : path.substr(slash + 1));
    if (callback) callback(renderer, material, uid);
}

// Exists for its initialiser, which files the reset function before any test runs; the value
// itself is not read.
[[maybe_unused]] const bool kResourcesMgrResetFiled = TestReset::File(&ResourcesMgr::ResetForTests);
}  // namespace

ResourcesMgr& ResourcesMgr::getInstance() {
    if (!TheManager()) TheManager() = new ResourcesMgr;  // kept for the process
    return *TheManager();
}

// Destroys the manager with its table and caches. References from an earlier getInstance are dead
// afterwards, and the next call makes an empty manager that needs initResourcePoMap again.
void ResourcesMgr::ResetForTests() {
    delete TheManager();
    TheManager() = nullptr;
}

void ResourcesMgr::initResourcePoMap() {
    // A filled table is left as it is, so repeated calls cost nothing. If the static data had no
    // rows yet, the table stays empty and a later call tries again. Of two records with the same
    // id, the later one wins.
    if (!resourcePos.empty()) return;
    for (const ResourcePo& record : StaticDataManager::Instance().GetStaticData<ResourcePo>())
        resourcePos[record.id] = record;
}

const ResourcePo* ResourcesMgr::getResourcePo(std::int32_t key) const {
    auto it = resourcePos.find(key);
    if (it != resourcePos.end()) return &it->second;
    DebugUtil::log("ResourcesMgr.getResourcePo:资源未找到；资源ID：" + std::to_string(key), 2);
    return nullptr;
}

// The lookup behind the loading methods. It differs from getResourcePo in its log text, which
// names a failed load.
const ResourcePo* ResourcesMgr::Row(std::int32_t id) const {
    auto it = resourcePos.find(id);
    if (it == resourcePos.end()) {
        DebugUtil::log("ResourcesMgr.loadResource:加载资源出错：资源列表中没有找到id：" + std::to_string(id),
                       2);
        return nullptr;
    }
    return &it->second;
}

// Gives -1 for an id without a row, which preLoadBattleEffect takes as nothing to load.
std::int32_t ResourcesMgr::GetActCfgId(std::int32_t resId) const {
    const ResourcePo* row = Row(resId);
    return row ? row->animation : -1;
}

// The type picks the prefix, and also how much of the row's path survives. For "a/b/fx", type 1
// keeps it whole behind the model prefix, while types 3, 8 and 18 keep just "fx" behind theirs.
// Types without a case, such as 4 and 7, return the row's path unchanged.
std::string ResourcesMgr::getPath(const ResourcePo& resPo) {
    switch (resPo.type) {
        case 1:
        case 2:
        case 6:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 16:
        case 17:
            return MODEL_BUNDLE_NAME_SUFFIX + resPo.profab;
        case 3:
            return EFFECT_BUNDLE_NAME_SUFFIX + LastSegment(resPo.profab);
        case 5:
            return MODEL_WIDGET + resPo.profab;
        case 8:
            return AUDIO_BUNDLE_NAME_SUFFIX + LastSegment(resPo.profab);
        case 15:
            return MODEL_UI + resPo.profab;
        case 18:
            return DRESS_TEXTURE_BUNDLE_NAME_SUFFIX + LastSegment(resPo.profab);
        case 19:
            return PLAYER_ANIMATOR_BUNDLE_NAME_SUFFIX + resPo.profab;
        default:
            return resPo.profab;
    }
}

void ResourcesMgr::getTemplateAsync(std::int32_t key, Loaded callback, AssetType type, bool isClear,
                                    bool isUnload) {
    ResourcesCacheVO cached;
    // On a hit the callback runs before this method returns; on a miss it is handed on to the
    // load. Callers must cope with both orders.
    if (templates.TryGetValue(key, cached)) {
        if (callback) callback(cached.cacheObj);
        return;
    }
    loadResourceAsync(key, std::move(callback), type, isClear, isUnload);
}

void ResourcesMgr::loadResourceAsync(std::int32_t resId, Loaded callback, AssetType type, bool,
                                     bool isUnload) {
    const ResourcePo* row = Row(resId);
    if (!row) {
        if (callback) callback(nullptr);
        return;
    }
    const std::string path = getPath(*row);
    // Three names come from one row. With type 4 and "UI/Foo/Bar" the path stays "UI/Foo/Bar", the
    // bundle is "ui/foo/bar" and the asset is "Bar", its case kept.
    const std::string bundle = Lower(path);
    const std::string asset = LastSegment(row->profab);
    // A row's name becomes part of a path only when it is a plain bundle name.
    if (!host::BundleRegistry::IsBundleName(bundle + ".bundle")) {
        DebugUtil::log(
            "ResourcesMgr.loadResource:加载资源出错 id：" + std::to_string(resId) + " 路径" + bundle, 0);
        if (callback) callback(nullptr);
        return;
    }
    // The callback captures a copy of the id, not the row pointer, so it does not depend on the
    // table when the load ends.
    const std::int32_t id = row->id;
    AssetBundles::Manager::AssetLoader::LoadAsync(
        bundle, asset,
        [this, id, bundle, isUnload, callback = std::move(callback)](AssetObject loaded) {
            if (!loaded) {
                DebugUtil::log(
                    "ResourcesMgr.loadResource:加载资源出错 id：" + std::to_string(id) + " 路径" + bundle, 0);
                if (callback) callback(nullptr);
                return;
            }
            // The asset's own name is replaced by the id as text, for example "140001".
            loaded->name = std::to_string(id);
            if (callback) callback(loaded);
            // Unloading waits until the caller has had the asset, and the cache is filled last.
            // While the callback runs, getTemplateAsync for a new id therefore still misses.
            if (isUnload) AssetBundleManager::UnloadAssetBundle(bundle, false);
            addTemplate(id, loaded);
        },
        type, path);
}

void ResourcesMgr::addTemplate(std::int32_t key, AssetObject object, bool) {
    templates.Set(key, ResourcesCacheVO(key, std::move(object)));
}

void ResourcesMgr::unloadAssetbundle(std::int32_t resId) {
    const ResourcePo* row = Row(resId);
    // Builds the bundle name the same way as loadResourceAsync, lower case included; the two must
    // stay alike or the name would not match the bundle that was loaded.
    if (row) AssetBundleManager::UnloadAssetBundle(Lower(getPath(*row)), false);
}

void ResourcesMgr::loadTemplateAsync(const std::string& folder, AssetType type, const std::string& assetName,
                                     const std::string& suffix, Loaded callback) {
    // Despite its name, suffix goes in front, and only the asset name is lowered: "x/" and "Foo"
    // give bundle "x/foo" and asset "Foo".
    const std::string bundle = suffix + Lower(assetName);
    AssetBundles::Manager::AssetLoader::LoadAsync(
        bundle, assetName,
        [bundle, assetName, suffix, callback = std::move(callback)](AssetObject loaded) {
            if (!loaded) {
                if (callback) callback(nullptr);
                DebugUtil::log("ResourcesMgr.loadResource:加载资源出错：" + suffix + assetName, 0);
                return;
            }
            loaded->name = assetName;
            if (callback) callback(loaded);
            AssetBundleManager::UnloadAssetBundle(bundle, false);
        },
        type, folder);
}

// Works like loadTemplateAsync with the effect prefix and the prefab type fixed. The result is not
// put in templates, so asking again goes to the loader again.
void ResourcesMgr::loadEffectAsync(const std::string& folder, const std::string& assetName, Loaded callback) {
    const std::string bundle = EFFECT_BUNDLE_NAME_SUFFIX + Lower(assetName);
    AssetBundles::Manager::AssetLoader::LoadAsync(
        bundle, assetName,
        [bundle, assetName, callback = std::move(callback)](AssetObject loaded) {
            if (!loaded) {
                if (callback) callback(nullptr);
                DebugUtil::log("ResourcesMgr.loadResource:加载资源出错：" + bundle, 0);
                return;
            }
            loaded->name = assetName;
            if (callback) callback(loaded);
            AssetBundleManager::UnloadAssetBundle(bundle, false);
        },
        AssetType::Prefab, folder);
}

std::optional<host::Sprite> ResourcesMgr::loadSpriteSync(const std::string& folder,
                                                         const std::string& assetName) {
    // The cache key is the bundle name with the asset name lowered, so "Icon" and "icon" share one
    // entry.
    const std::string key = SPRITE_BUNDLE_NAME_SUFFIX + Lower(assetName);
    if (auto it = sprites.find(key); it != sprites.end()) return it->second;
    // A name that is no plain bundle name never reaches the loader; it becomes a null texture and
    // takes the same error road as a failed load.
    AssetObject texture =
        host::BundleRegistry::IsBundleName(key + ".bundle")
            ? AssetBundles::Manager::AssetLoader::LoadSync(key, assetName, AssetType::Texture, folder)
            : nullptr;
    if (!texture) {
        DebugUtil::log("ResourcesMgr.loadResource:加载资源出错：" + key, 0);
        return std::nullopt;
    }
    if (texture->kind != host::AssetKind::Texture) {
        DebugUtil::log("ResourcesMgr.loadResource:加载资源出错：" + key, 0);
        return std::nullopt;
    }
    texture->name = assetName;
    host::Sprite sprite{key, assetName};
    // Keeps the pair of bundle and asset name, not the texture. Failures are not stored, so the
    // next request tries again.
    sprites[key] = sprite;
    return sprite;
}

bool ResourcesMgr::RefusedWhileSceneLoads(const std::string& resPath) {
    // No scene loader yet counts as no scene loading, so loads before the first scene change go
    // through.
    if (SceneLoader* loader = SceneLoader::Existing(); loader && loader->isLoadingSene) {
        host::Log::Error("the scene is loading, will crash. " + resPath);
        return true;
    }
    return false;
}

std::shared_ptr<const host::Template> ResourcesMgr::Load(const std::string& resPath) {
    if (RefusedWhileSceneLoads(resPath)) return nullptr;
    return host::Resources::Instance().LoadTemplate(resPath);
}

std::optional<std::string> ResourcesMgr::LoadText(const std::string& resPath) {
    if (RefusedWhileSceneLoads(resPath)) return std::nullopt;
    host::Resources& resources = host::Resources::Instance();
    // The .txt file wins when both exist; .json is tried only after it is missing.
    if (auto text = resources.LoadText(resPath, ".txt")) return text;
    return resources.LoadText(resPath, ".json");
}

AssetObject ResourcesMgr::LoadMaterial(const std::string& resPath) {
    if (RefusedWhileSceneLoads(resPath)) return nullptr;
    return ReadPackagedMaterial(resPath, LastSegment(resPath));
}

void ResourcesMgr::loadAnimatorAsync(const std::string& assetName, Loaded callback) {
    const std::string bundle = CREATEROLE_ANIMATOR_BUNDLE_NAME_SUFFIX + Lower(assetName);
    AssetBundles::Manager::AssetLoader::LoadAsync(
        bundle, assetName,
        [bundle, assetName, callback = std::move(callback)](AssetObject loaded) {
            // Unloads before looking at the result, so the bundle is released on failure and on a
            // wrong asset kind as well.
            AssetBundleManager::UnloadAssetBundle(bundle, false);
            if (!loaded || loaded->kind != host::AssetKind::AnimatorOverrideController) {
                DebugUtil::log("动画控制器加载失败！路径：" + assetName, 0);
                if (callback) callback(nullptr);
                return;
            }
            // Each caller gets a controller of its own to override.
            if (callback) callback(std::make_shared<host::Asset>(*loaded));
        },
        AssetType::AnimatorOverrideController, MODEL_ANIMATOR_CREATEROLE);
}

host::Sprite ResourcesMgr::LoadSprite(const std::string& pathRelRes) {
    host::Sprite sprite = SpriteOf(Load(pathRelRes));
    // A missing layout, one without a sprite entry and a load refused during a scene change all
    // end here. The default skill icon is tried once; if that fails too, the caller gets an empty
    // sprite.
    if (sprite.IsNone()) {
        DebugUtil::log("sprite未找到 ==>" + pathRelRes, 2);
        sprite = SpriteOf(Load(std::string(SPRITE_SKILL_ICON) + "default"));
    }
    return sprite;
}

AssetObject ResourcesMgr::getMaterial(const std::string& materailName) {
    if (auto it = materials.find(materailName); it != materials.end()) return it->second;
    AssetObject material = ReadPackagedMaterial("Materials/" + materailName, materailName);
    // Only a material that was read is remembered, so a missing one is looked for again on the
    // next call. Callers asking for the same name share one object.
    if (material) materials[materailName] = material;
    return material;
}

void ResourcesMgr::getMaterialAsync(std::int32_t resId, const std::string& path, Renderer renderer,
                                    UIViewLoader::LoadMode mode, MaterialLoaded callback, std::int64_t uid) {
    // Id 0 means no material: the callback is not called at all, so a caller must not wait for an
    // answer.
    if (resId == 0) return;
    if (mode == UIViewLoader::LoadMode::AssetBundle) {
        getTemplateAsync(
            resId,
            [renderer, uid, callback = std::move(callback)](AssetObject loaded) {
                // The template cache is keyed by id alone and may hold an asset of another kind.
                // Such an asset is turned into null, so the callback sees a material or nothing.
                if (loaded && loaded->kind != host::AssetKind::Material) loaded = nullptr;
                if (callback) callback(renderer, loaded, uid);
            },
            AssetType::Material, true, true);
        return;
    }
    // The other mode ignores the id's row and reads by path. The renderer and uid come back
    // unchanged in both modes, so the caller can match a late answer to its request.
    AssetBundleManager::Ensure().StartCoroutine(
        LoadDressMaterial(std::string(MODEL_MATERIAL) + path, renderer, std::move(callback), uid));
}

void ResourcesMgr::preLoadBattleEffect() {
    // The list's existence marks the work as done: a second call returns here even if some
    // configurations failed the first time. The resource table must therefore be filled before the
    // first call.
    if (loadResList) return;
    loadResList.emplace();
    for (const std::int32_t resId : {140001, 140002, 140003, 140007}) {
        const std::int32_t configId = GetActCfgId(resId);
        if (configId == -1) continue;
        const std::string configPath = "Action/Configs/" + std::to_string(configId);
        std::optional<std::string> config = LoadText(configPath);
        if (!config) {
#if CLIENT_DEV_TOOLS
            host::Log::Info("preLoadBattleEffect Get Cfg Failed : " + std::to_string(configId));
#endif
            continue;
        }
        // Without a registered reader the configuration cannot be turned into effect names, so the
        // row is skipped and the two fixed names below are still kept.
        if (!AssetCombatSeams::Instance().battleEffectNames.Filled()) continue;
        std::optional<std::vector<std::string>> names =
            AssetCombatSeams::Instance().battleEffectNames(*config);
        if (!names) {
            DebugUtil::log("preLoadBattleEffect: " + configPath + " is no action configuration", 0);
            continue;
        }
        // Names are appended without removing duplicates, so an effect used by two configurations
        // is passed to keepBattleEffect twice.
        loadResList->insert(loadResList->end(), names->begin(), names->end());
    }
    loadResList->push_back("zhixiang_101");
    loadResList->push_back("zhixiang_103");
    for (const std::string& name : *loadResList) AssetCombatSeams::Instance().keepBattleEffect(name);
}

void ResourcesMgr::loadStoryModelToCache() {
    if (sceneLoadFinished) sceneLoadFinished();
}

// Drops the sprite cache and calls on the bundle manager and the combat side to clear theirs. The
// resource table, templates and materials are not touched here, so ids still resolve afterwards.
void ResourcesMgr::clearMemery() {
    DebugUtil::log("释放游戏内存", 2);
    sprites.clear();
    AssetBundleManager::ClearBundles();
    AssetCombatSeams::Instance().clearEffects();
}
