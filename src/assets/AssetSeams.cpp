#include "assets/AssetSeams.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "assets/AssetLoader.h"
#include "assets/ObjectPoolCacheable.h"
#include "assets/ResourcesMgr.h"
#include "assets/SceneLoader.h"
#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/data/StaticDataSeams.h"
#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/anim/ModelTemplate.h"
#include "host/audio/AudioClip.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "ui/screen/UIAssetSeams.h"
#include "util/kit/KitLiteSeams.h"
#include "util/sceneobject/SceneObjectSeams.h"
#include "util/sound/SoundSeams.h"

using AssetBundles::Manager::AssetLoader;

namespace {

// The state machine of an animator override asset as a preview runs it: each of its clips a looping
// state (by state name, the first its default). Such an asset names no base here; a text that is
// no override gives none, which leaves the model's own controller.
std::optional<host::ModelTemplate::Override> ClipsOfOverride(const std::string& name,
                                                             const host::Asset& asset) {
    std::string error;
    std::optional<host::ModelTemplate::Override> clips =
        host::ModelTemplate::ParseOverride(asset.text, error);
    if (!clips || clips->clips.empty()) {
        DebugUtil::log("animator override " + name + " unreadable: " + (error.empty() ? "no clips" : error),
                       DebugUtil::ERROR);
        return std::nullopt;
    }
    return clips;
}

std::shared_ptr<const host::AnimatorController> ControllerOfClips(
    const std::string& name, const host::ModelTemplate::Override& clips) {
    auto controller = std::make_shared<host::AnimatorController>();
    controller->name = clips.name.empty() ? name : clips.name;
    for (const auto& [state, clip] : clips.clips)
        controller->states.push_back({state, clip.length, true, "", clip.events});
    return controller;
}

std::shared_ptr<const host::AnimatorController> ControllerOfOverride(const std::string& name,
                                                                     const host::Asset& asset) {
    const std::optional<host::ModelTemplate::Override> clips = ClipsOfOverride(name, asset);
    return clips ? ControllerOfClips(name, *clips) : nullptr;
}

// The clip an audio asset holds: a described clip ("length=" seconds) stands without samples, any
// other asset is read as a WAVE file. None (logged) for an asset that is neither.
std::shared_ptr<host::AudioClip> ClipOf(const AssetObject& asset) {
    if (!asset) return nullptr;
    if (asset->kind == host::AssetKind::AudioClip) {
        const std::string text = asset->Property("length");
        char* end = nullptr;
        const float length = std::strtof(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !(length >= 0)) {
            DebugUtil::log("audio clip " + asset->name + " has no length", DebugUtil::ERROR);
            return nullptr;
        }
        return host::AudioClip::Silent(asset->name, length);
    }
    try {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(asset->text.data());
        return host::AudioClip::FromWav(asset->name,
                                        std::span<const std::uint8_t>(bytes, asset->text.size()));
    } catch (const std::invalid_argument& error) {
        DebugUtil::log("audio clip " + asset->name + ": " + error.what(), DebugUtil::ERROR);
        return nullptr;
    }
}

// Sound playback loads its clips through the resource manager, by name or by resource id.
void InstallSoundSeams() {
    SoundSeams& sound = SoundSeams::Instance();
    sound.loadTemplateAsync = [](const std::string& folder, SoundUtil::AssetType type,
                                 const std::string& name, const std::string& prefix,
                                 SoundUtil::ClipCallback done) {
        const AssetType asked =
            type == SoundUtil::AssetType::AudioClip ? AssetType::AudioClip : AssetType::Prefab;
        ResourcesMgr::getInstance().loadTemplateAsync(folder, asked, name, prefix,
                                                      [done = std::move(done)](AssetObject loaded) {
                                                          if (done) done(ClipOf(loaded));
                                                      });
    };
    sound.getTemplateAsync = [](std::int32_t resId, bool clear, SoundUtil::ClipCallback done) {
        ResourcesMgr::getInstance().getTemplateAsync(
            resId,
            [done = std::move(done)](AssetObject loaded) {
                if (done) done(ClipOf(loaded));
            },
            AssetType::AudioClip, clear, true);
    };
    sound.unloadAssetbundle = [](std::int32_t resId) {
        ResourcesMgr::getInstance().unloadAssetbundle(resId);
    };
}

}  // namespace

void InstallAssetSeams() {
    InstallSoundSeams();
    // Lists of cells of varying heights take their cells from the screens' pools.
    ObjectPoolCacheable::InstallAsCellPool();
    StaticDataSeams::Instance().openBundles = [](std::function<void()> done) {
        // A build whose index lists no tables keeps them beside the package, in the registry's folder.
        if (!AssetBundleManager::IsListed(StaticDataManager::kNormalBundle)) {
            std::string error;
            for (const char* file :
                 {StaticDataManager::kSceneDeployBundle, StaticDataManager::kNormalBundle}) {
                if (!host::BundleRegistry::Find(file)) host::BundleRegistry::Load(file, error);
            }
            done();
            return;
        }
        // The placement bundle is only made resident: its own reader takes from it later. The
        // texts are read once the normal bundle has called back.
        AssetLoader::LoadAsync("config_bundle_scenedeploy", "Must", nullptr, AssetType::TextAsset);
        AssetLoader::LoadAsync(
            "config_bundle_normal", "Ai", [done = std::move(done)](AssetObject) { done(); },
            AssetType::TextAsset);
    };
    LocalizationText::loadSync = [](const std::string& bundle,
                                    const std::string& asset) -> std::optional<std::string> {
        if (!AssetBundleManager::IsListed(bundle + ".bundle")) {
            std::string error;
            host::Bundle* resident = host::BundleRegistry::Find(bundle + ".bundle");
            if (!resident) resident = host::BundleRegistry::Load(bundle + ".bundle", error);
            return resident ? resident->LoadText(asset) : std::nullopt;
        }
        AssetObject loaded = AssetLoader::LoadSync(bundle, asset, AssetType::TextAsset);
        if (!loaded) return std::nullopt;
        return loaded->text;
    };
    UIAssetSeams::Instance().releaseBundle = [](const std::string& bundle) {
        AssetBundleManager::UnloadAssetBundle(bundle, false);
    };
    // Screen bundles open through the manager, so their dependencies and counts are its own; a
    // build whose index lists no screens keeps them in the registry's folder.
    UIAssetSeams::Instance().loadUiText = [](const std::string& bundle,
                                             const std::string& asset) -> std::optional<std::string> {
        const std::string file = bundle + ".bundle";
        if (!AssetBundleManager::IsListed(file)) {
            host::Bundle* resident = host::BundleRegistry::Find(file);
            if (!resident) {
                if (!std::filesystem::exists(host::BundleRegistry::Folder() / file)) return std::nullopt;
                std::string error;
                resident = host::BundleRegistry::Load(file, error);
            }
            return resident ? resident->LoadText(asset) : std::nullopt;
        }
        AssetObject loaded = AssetLoader::LoadSync(bundle, asset, AssetType::Prefab);
        if (!loaded) return std::nullopt;
        return loaded->text;
    };
    UIAssetSeams::Instance().sceneIsLoading = [] {
        SceneLoader* loader = SceneLoader::Existing();
        return loader && loader->isLoadingSene;
    };
    // The screen-template cache holds what the cached loads kept under their bundle names; a
    // screen asks it by its path, and an entry that is no layout serves no screen.
    UIAssetSeams::Instance().cachedUiTemplate =
        [](const std::string& uiPath) -> std::shared_ptr<const host::Template> {
        LRUCache<std::string, ResourcesCacheVO>& cache = ResourcesMgr::getInstance().uiTemplates;
        if (!cache.ContainsKey(uiPath)) return nullptr;
        const AssetObject asset = cache.Get(uiPath).cacheObj;
        if (!asset) return nullptr;
        try {
            return host::Template::Parse(asset->text);
        } catch (const host::TemplateError&) {
            return nullptr;
        }
    };
    UIAssetSeams::Instance().loadResourceText = [](const std::string& path) {
        return ResourcesMgr::LoadText(path);
    };
    PreviewSeams& previews = PreviewSeams::Instance();
    previews.getResourcePo = [](int resourceId) -> std::optional<PreviewSeams::Resource> {
        const ResourcePo* row = ResourcesMgr::getInstance().getResourcePo(resourceId);
        if (!row) return std::nullopt;
        return PreviewSeams::Resource{row->id, row->profab, row->bonePath, row->horsePos};
    };
    previews.getTemplateAsync = [](int resourceId,
                                   std::function<void(std::shared_ptr<const host::Template>)> arrived) {
        ResourcesMgr::getInstance().getTemplateAsync(resourceId,
                                                     [arrived = std::move(arrived)](AssetObject asset) {
                                                         std::shared_ptr<const host::Template> layout;
                                                         // A template asset that is no layout is shown as
                                                         // nothing, like a missing one.
                                                         if (asset) {
                                                             try {
                                                                 layout = host::Template::Parse(asset->text);
                                                             } catch (const host::TemplateError&) {
                                                             }
                                                         }
                                                         arrived(layout);
                                                     });
    };
    previews.loadAnimatorAsync =
        [](const std::string& name,
           std::function<void(std::shared_ptr<const host::AnimatorController>)> arrived) {
            ResourcesMgr::getInstance().loadAnimatorAsync(
                name, [name, arrived = std::move(arrived)](AssetObject loaded) {
                    if (arrived) arrived(loaded ? ControllerOfOverride(name, *loaded) : nullptr);
                });
        };
    // The kit's animator overrides come by resource id; an asset that is no override is none.
    KitLiteSeams::Instance().loadAnimatorOverride = [](std::int32_t resId,
                                                       KitLiteSeams::OverrideArrived arrived) {
        ResourcesMgr::getInstance().getTemplateAsync(
            resId,
            [resId, arrived = std::move(arrived)](AssetObject asset) {
                std::optional<host::ModelTemplate::Override> clips;
                if (asset) clips = ClipsOfOverride(std::to_string(resId), *asset);
                if (arrived) arrived(std::move(clips));
            },
            AssetType::AnimatorOverrideController, true, true);
    };
    SceneObjectSeams::Instance().loadMaterial = [](const std::string& path) -> std::optional<host::Material> {
        const AssetObject asset = ResourcesMgr::LoadMaterial(path);
        if (!asset) return std::nullopt;
        host::Material material;
        material.name = asset->name;
        material.shader = asset->Property("shader");
        material.SetMainTexture(asset->Property("mainTexture"));
        return material;
    };
}

void ResetAssetSeams() {
    SoundSeams::Instance().loadTemplateAsync = {};
    SoundSeams::Instance().getTemplateAsync = {};
    SoundSeams::Instance().unloadAssetbundle = {};
    StaticDataSeams::Instance().openBundles = {};
    LocalizationText::loadSync = {};
    UIAssetSeams::Instance().releaseBundle = {};
    UIAssetSeams::Instance().sceneIsLoading = {};
    UIAssetSeams::Instance().loadUiText = {};
    UIAssetSeams::Instance().cachedUiTemplate = {};
    UIAssetSeams::Instance().loadResourceText = {};
    PreviewSeams::Instance().getResourcePo = {};
    PreviewSeams::Instance().getTemplateAsync = {};
    PreviewSeams::Instance().loadAnimatorAsync = {};
    KitLiteSeams::Instance().loadAnimatorOverride = {};
    SceneObjectSeams::Instance().loadMaterial = {};
}
