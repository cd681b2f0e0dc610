#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "assets/AssetObject.h"
#include "assets/LRUCache.h"
#include "core/records/ResourcePo.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "ui/view/UIViewLoader.h"

namespace host {
class GameObject;
class Template;
}  // namespace host

// An entry of the template caches; its disposal does nothing, so dropping one drops a reference.
struct ResourcesCacheVO {
    ResourcesCacheVO() = default;
    ResourcesCacheVO(std::int32_t id, AssetObject object) : resId(id), cacheObj(std::move(object)) {}
    std::int32_t resId = 0;
    bool isClear = false;
    AssetObject cacheObj;
};

// An entry of the sound cache of combat actions: one clip; its disposal does nothing.
struct AudioClipNode {
    AssetObject Clip;
};

// One place to load the art the client shows: templates by resource id through the resource
// table and its caches, assets by name, and the memory release after a scene change.
class ResourcesMgr {
public:
    using Loaded = std::function<void(AssetObject)>;

    static constexpr const char* MODEL_BUNDLE_NAME_SUFFIX = "mode_bundle_";
    static constexpr const char* EFFECT_BUNDLE_NAME_SUFFIX = "effect_bundle_";
    static constexpr const char* AUDIO_BUNDLE_NAME_SUFFIX = "audio_bundle_";
    static constexpr const char* DRESS_TEXTURE_BUNDLE_NAME_SUFFIX = "dress_texture_bundle_";
    static constexpr const char* PLAYER_ANIMATOR_BUNDLE_NAME_SUFFIX = "player_animator_bundle_";
    static constexpr const char* SPRITE_BUNDLE_NAME_SUFFIX = "sprite_bundle_";
    static constexpr const char* MODEL_WIDGET = "Prefab/Widget/";
    static constexpr const char* MODEL_UI = "UI/";
    static constexpr const char* SPRITE_SKILL_ICON = "Prefab/Sprite/SkillIcon/";
    static constexpr const char* MODEL_MATERIAL = "Assets/Kelvast/Dress";
    static constexpr const char* CREATEROLE_ANIMATOR_BUNDLE_NAME_SUFFIX = "createrole_animator_bundle_";
    static constexpr const char* MODEL_ANIMATOR_CREATEROLE = "Assets/Kelvast/Animator/CreateRole";

    // What a material load hands back: the renderer it was asked for, the material or none, and
    // the caller's id.
    using Renderer = host::Handle<host::GameObject>;
    using MaterialLoaded = std::function<void(Renderer, AssetObject, std::int64_t)>;

    static ResourcesMgr& getInstance();

    // Fills the table from the static data once; a later row with the same id replaces an earlier.
    void initResourcePoMap();
    // The row of a resource id, or nullptr (logged).
    const ResourcePo* getResourcePo(std::int32_t key) const;
    std::size_t Count() const { return resourcePos.size(); }
    std::int32_t GetActCfgId(std::int32_t resId) const;
    // The bundle name of a resource, before lower-casing.
    static std::string getPath(const ResourcePo& resPo);

    // A cached template is handed over inside the call; else it loads on a later frame.
    void getTemplateAsync(std::int32_t key, Loaded callback, AssetType type = AssetType::Prefab,
                          bool isClear = false, bool isUnload = false);
    void loadResourceAsync(std::int32_t resId, Loaded callback, AssetType type = AssetType::Prefab,
                           bool isClear = false, bool isUnload = false);
    void addTemplate(std::int32_t key, AssetObject object, bool isClear = false);
    void unloadAssetbundle(std::int32_t resId);
    void loadTemplateAsync(const std::string& folder, AssetType type, const std::string& assetName,
                           const std::string& suffix, Loaded callback);
    void loadEffectAsync(const std::string& folder, const std::string& assetName, Loaded callback);

    // The sprite of a texture of "sprite_bundle_" + the lower-case name, kept by bundle name until
    // the next memory release; nullopt (logged) when the bundle or its texture is missing. The
    // bundle stays loaded.
    std::optional<host::Sprite> loadSpriteSync(const std::string& folder, const std::string& assetName);

    // A fresh copy of the animator override controller of "createrole_animator_bundle_" + the
    // lower-case name, or none (logged) when the bundle has none of that kind. The bundle is
    // released before the callback runs.
    void loadAnimatorAsync(const std::string& assetName, Loaded callback);

    // The sprite the sprite-drawing template at that path of the packaged resources shows; a path
    // without one (logged) gives the default skill icon's.
    host::Sprite LoadSprite(const std::string& pathRelRes);

    // The material "Materials/" + name of the packaged resources, kept by name for the process;
    // none when it is missing or no material.
    AssetObject getMaterial(const std::string& materailName);
    // A dress material: with resource id 0 nothing happens and the callback never runs. Through
    // bundles it is the resource's template (material or none), its bundle released on delivery;
    // from the packaged resources, "Assets/Kelvast/Dress" + path one frame later.
    void getMaterialAsync(std::int32_t resId, const std::string& path, Renderer renderer,
                          UIViewLoader::LoadMode mode, MaterialLoaded callback, std::int64_t uid);

    // Preloads the effects of the common battle actions once per process and keeps them through
    // every memory release.
    void preLoadBattleEffect();
    // The preloaded effect names; none before the preload.
    const std::optional<std::vector<std::string>>& LoadResList() const { return loadResList; }

    // A template of the packaged resources, or nullptr. Refused while a scene loads, when a
    // synchronous read would stall the scene's own.
    static std::shared_ptr<const host::Template> Load(const std::string& resPath);
    // A text of the packaged resources (".txt", else ".json"), refused like Load.
    static std::optional<std::string> LoadText(const std::string& resPath);
    // A material of the packaged resources ("<path>.mat"), refused like Load; none when it is
    // missing or no material.
    static AssetObject LoadMaterial(const std::string& resPath);

    void clearTemplates() { templates.Clear(); }
    // Frees memory after a scene change: the sprite cache and every bundle at 0.
    void clearMemery();
    static bool isLowIphone() { return false; }
    // Tells the scene controller that the map is in place.
    void loadStoryModelToCache();
    // The world's side of that call, installed by the scene controller; none before a map.
    static inline std::function<void()> sceneLoadFinished;

    LRUCache<std::int32_t, ResourcesCacheVO> templates{100};
    LRUCache<std::string, ResourcesCacheVO> uiTemplates{15};
    LRUCache<std::string, AudioClipNode> audioCache{40};
    std::map<std::string, host::Sprite> sprites;
    std::map<std::string, AssetObject> materials;

    static void ResetForTests();

private:
    // The row, or nullptr with the load-failure line logged.
    const ResourcePo* Row(std::int32_t id) const;

    static bool RefusedWhileSceneLoads(const std::string& resPath);

    std::unordered_map<std::int32_t, ResourcePo> resourcePos;
    std::optional<std::vector<std::string>> loadResList;
};
