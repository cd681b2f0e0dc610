/*
 * Passes the screen framework's asset requests on to the installed seams. Reading a text and
 * releasing a bundle fall back to the host's own resources and bundle registry while their seam is
 * not filled.
 */
#include "ui/screen/UIAssetSeams.h"

#include <algorithm>
#include <cctype>

#include "host/bundle/BundleRegistry.h"
#include "host/log/Log.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"

std::shared_ptr<const host::Template> UIAssetSeams::CachedUiTemplate(const std::string& uiPath) {
    return Instance().cachedUiTemplate(uiPath);
}

std::optional<std::string> UIAssetSeams::LoadResourceText(const std::string& path) {
    // Once the seam is filled its answer is final, even nullopt; the built-in text is not tried
    // after it.
    if (const auto& load = Instance().loadResourceText; load.Filled()) return load(path);
    return host::Resources::Instance().LoadText(path, ".txt");
}

bool UIAssetSeams::SceneIsLoading() { return Instance().sceneIsLoading(); }

std::string UIAssetSeams::UiBundleName(const std::string& assetName) {
    if (assetName.empty() || assetName.find('/') != std::string::npos ||
        assetName.find('\\') != std::string::npos || assetName.find("..") != std::string::npos) {
        // The empty name is the sign of refusal that ReleaseUiBundle tests for.
        return {};
    }
    std::string name = "ui_bundle_" + assetName;
    // "MessageBox" becomes "ui_bundle_messagebox". The unsigned char matters because tolower is
    // undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void UIAssetSeams::ReleaseUiBundle(const std::string& assetName) {
    const std::string name = UiBundleName(assetName);
    if (name.empty()) {
        host::Log::Error("refused screen bundle name for asset '" + assetName + "'");
        return;
    }
    // The seam takes the bare name, while the registry's names end in ".bundle".
    if (const auto& release = Instance().releaseBundle; release.Filled()) {
        release(name);
        return;
    }
    // One reference goes; the bundle itself stays loaded. A bundle not loaded is left alone.
    if (host::BundleRegistry::Find(name + ".bundle")) host::BundleRegistry::Release(name + ".bundle", false);
}
