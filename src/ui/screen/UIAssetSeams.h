#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/seam/Seam.h"

namespace host {
class Template;
}

// Where the screen framework meets asset loading: the resource manager's cache of screen
// templates, the scene loader's busy flag, the release of a screen's bundle and the texts of the
// packaged resources. Until the asset subsystem provides them, the cache is empty, no scene load
// is reported, a release drops one reference of the screen bundle in the host's bundle registry
// and texts are read from the built-in resources.
struct UIAssetSeams : SeamOwner<UIAssetSeams> {
    // The template the resource manager holds under the UI path, or nullptr.
    static std::shared_ptr<const host::Template> CachedUiTemplate(const std::string& uiPath);
    // A text asset of the packaged resources (".txt"); nullopt when absent or refused.
    static std::optional<std::string> LoadResourceText(const std::string& path);
    // True while a scene is being loaded; template loads wait for it.
    static bool SceneIsLoading();
    // Releases one reference of "ui_bundle_" + the lower-case asset name (force false). A name that
    // could step out of the bundle index ("/", "\" or "..") is refused and logged.
    static void ReleaseUiBundle(const std::string& assetName);
    // The bundle name of a screen's asset name, or "" for a name that is refused.
    static std::string UiBundleName(const std::string& assetName);
    // The asset layer's scene-loader flag, once it is installed.
    Seam<bool()> sceneIsLoading{this, "sceneIsLoading", Provider::Assets};
    // The asset layer's release of a bare bundle name, once it is installed.
    Seam<void(const std::string&)> releaseBundle{this, "releaseBundle", Provider::Assets};
    // The asset layer's synchronous read of one asset of a bare bundle name, counted like any load of
    // the bundle; nullopt when it is absent. Until it is installed screens read the registry's folder.
    Seam<std::optional<std::string>(const std::string& bundle, const std::string& asset)> loadUiText{
        this, "loadUiText", Provider::Assets};
    // The resource manager's screen-template cache, asked by UI path; none: no template there.
    Seam<std::shared_ptr<const host::Template>(const std::string& uiPath)> cachedUiTemplate{
        this, "cachedUiTemplate", Provider::Assets};
    // The resource manager's read of a packaged text (refused while a scene loads).
    Seam<std::optional<std::string>(const std::string& path)> loadResourceText{this, "loadResourceText",
                                                                               Provider::Assets};
};
