/*
 * Turns a screen path into a template, and a template into an object in the scene. FindTemplate
 * asks the resource sources first and falls back to a template generated for a registered view
 * class; the asynchronous load calls it from a coroutine, the synchronous one directly.
 * ServeScreen fills the map that this fallback reads, so a view has to be registered before its
 * screen is looked up. UseScreenBundles adds one more source to the first step.
 */
#include "ui/view/UIViewLoader.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "host/bundle/BundleRegistry.h"
#include "host/scene/Engine.h"
#include "host/scene/MainThread.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIAssetSeams.h"
#include "ui/screen/UIManager.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/TemplateTriggers.h"

namespace {

host::Handle<UIViewLoader>& CurrentLoader() {
    static host::Handle<UIViewLoader> current;
    return current;
}

// Screen asset names served by a view type other than their own name.
std::map<std::string, std::string, std::less<>>& ServedScreens() {
    static std::map<std::string, std::string, std::less<>> served;
    return served;
}

host::Task LoadTask(std::string uiPath, UIViewLoader::Loaded callback, bool toggleMask) {
    while (UIAssetSeams::SceneIsLoading()) co_await host::NextFrame{};
    // The load itself takes a frame, as a load from the package would.
    co_await host::NextFrame{};
    std::shared_ptr<const host::Template> loaded = UIViewLoader::FindTemplate(uiPath);
    if (callback) callback(loaded);
    // Reached after the callback and also when no template was found, so a failed load still gets
    // its mask check.
    if (toggleMask) UIManager::CheckUILoadingMaskState(uiPath);
}

}  // namespace

UIViewLoader* UIViewLoader::instance() {
    host::MainThread::Require("UIViewLoader");
    // Only a loader that was found is remembered; after a search without result the next call
    // searches again.
    if (CurrentLoader()) return CurrentLoader().Get();
    host::Engine* engine = host::Engine::Current();
    UIViewLoader* found = engine ? engine->FindObjectOfType<UIViewLoader>() : nullptr;
    CurrentLoader() = found;
    return found;
}

std::shared_ptr<const host::Template> UIViewLoader::FindTemplate(const std::string& uiPath) {
    if (std::shared_ptr<const host::Template> loaded = host::Resources::Instance().LoadTemplate(uiPath))
        return loaded;
    const std::string name = UIManager::FileNameOf(uiPath);
    if (name.empty()) return nullptr;
    const auto served = ServedScreens().find(name);
    // A name without an entry is its own type: with "Shop" served by "ShopView", "Shop" gives
    // "ShopView", while "ShopView" stands for itself.
    const std::string type = served != ServedScreens().end() ? served->second : name;
    if (!host::Template::HasComponent(type)) return nullptr;
    // The asset name is written out because it may differ from the type; the function registered
    // for the type reads it back through AssetNameOf. The anchors from 0 to 1 with size 0 stretch
    // the object over its parent.
    nlohmann::json root = {{"name", name},
                           {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                           {"components", nlohmann::json::array({{{"type", type}, {"uiAssetName", name}}})}};
    return host::Template::Parse(root.dump());
}

std::string UIViewLoader::AssetNameOf(const host::GameObject& object, const nlohmann::json& properties) {
    auto name = properties.find("uiAssetName");
    std::string assetName =
        name != properties.end() && name->is_string() ? name->get<std::string>() : object.Name();
    // Cuts from the last "(Clone)" to the end, whether the name came from the property or the
    // object: "Shop(Clone)" becomes "Shop".
    if (const auto clone = assetName.rfind("(Clone)"); clone != std::string::npos) assetName.erase(clone);
    return assetName;
}

void UIViewLoader::ServeScreen(std::string_view assetName, const std::string& type) {
    // A screen named like its type needs no entry, since the lookup falls back to the name itself.
    if (assetName != type) ServedScreens().insert_or_assign(std::string(assetName), type);
}

void UIViewLoader::UseScreenBundles() {
    host::Resources::Instance().AddSource([](std::string_view path) -> std::optional<std::string> {
        const std::string name = UIManager::FileNameOf(std::string(path));
        const std::string bundleName = UIAssetSeams::UiBundleName(name);
        if (bundleName.empty()) return std::nullopt;
        // Once this hook is filled it answers alone: an empty result from it does not lead on to
        // the bundle folder.
        if (UIAssetSeams::Instance().loadUiText.Filled())
            return UIAssetSeams::Instance().loadUiText(bundleName, name);
        const std::string file = bundleName + ".bundle";
        host::Bundle* bundle = host::BundleRegistry::Find(file);
        if (!bundle) {
            std::string error;
            // A bundle file that does not exist is an ordinary miss, so it ends here before a load
            // is tried.
            if (!std::filesystem::exists(host::BundleRegistry::Folder() / file)) return std::nullopt;
            bundle = host::BundleRegistry::Load(file, error);
        }
        return bundle ? bundle->LoadText(name) : std::nullopt;
    });
}

void UIViewLoader::LoadUIViewAsync(const std::string& uiPath, Loaded callback, bool toggleMask) {
    host::Task task = LoadTask(uiPath, std::move(callback), toggleMask);
    if (UIViewLoader* loader = instance()) {
        loader->StartCoroutine(std::move(task));
    } else {
        host::Engine::Require().StartCoroutine(std::move(task));
    }
}

host::GameObject& UIViewLoader::Instantiate(const host::Template& loaded, host::GameObject* parent) {
    host::GameObject& object = loaded.Instantiate(parent);
    host::Template::StripClone(object);
    // Only a view on the template's root object is prepared here; a cell without one passes
    // through unchanged.
    if (auto* view = object.GetComponent<BaseUIView>()) {
        view->DeclareWidgets();
        ListTemplateTriggers(*view);
    }
    return object;
}

host::GameObject& UIViewLoader::PlaceUnder(host::GameObject& object, host::Transform& parent) {
    object.SetActive(true);
    object.SetParent(&parent.GetGameObject(), true);
    // Reparenting with the world position kept can rewrite the local values, so position and scale
    // are set after it.
    if (auto* rect = object.GetComponent<host::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    object.GetTransform().SetLocalScale({1, 1, 1});
    return object;
}
