#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

namespace host {
class Transform;
}

// Loads screen and cell templates from the built-in resources and instantiates them.
//
// A screen whose template is missing but whose view class is registered for the screen's asset
// name (the path's file name) gets a template of just that view: it opens with the default
// widgets its class declares.
class UIViewLoader : public host::Component {
public:
    static constexpr const char* UI_ASSETBUNDLE_NAME = "ui_bundle";
    enum class LoadMode { Resources = 0, AssetBundle = 1 };

    using Loaded = std::function<void(std::shared_ptr<const host::Template>)>;

    // The scene's loader, found on first use; nullptr when there is none.
    static UIViewLoader* instance();

    // A frame-driven load: waits while a scene loads, then loads the template over a frame and
    // hands it (nullptr when there is none) to the callback; then toggles the screen manager's
    // loading mask for the path when toggleMask is set. Runs on the loader when the scene has one,
    // else on the engine.
    static void LoadUIViewAsync(const std::string& uiPath, Loaded callback, bool toggleMask = true);

    // Loads and instantiates at once; the instance's name loses "(Clone)". nullptr when there is
    // no template or it carries no T.
    template <class T>
    static T* LoadUIView(const std::string& uiPath, host::GameObject* parent = nullptr) {
        std::shared_ptr<const host::Template> loaded = FindTemplate(uiPath);
        if (!loaded) return nullptr;
        return Instantiate(*loaded, parent).GetComponent<T>();
    }

    // Instantiates a cell under the parent: active, world position kept, "(Clone)" stripped,
    // anchored position zero and unit scale.
    template <class T>
    static T* LoadUITemplate(const host::Template& cell, host::Transform& parent) {
        return PlaceUnder(Instantiate(cell, nullptr), parent).GetComponent<T>();
    }

    // The one way a view class joins the screens: V becomes the component of templates that
    // name the type, and the view of the screens of the given asset names (the type's own name
    // always among them) that have no template: such a screen opens as a bare object carrying V,
    // with the default widgets V's list declares. The component's "uiAssetName" property names
    // the screen; it defaults to the template's name. Registering again replaces the class.
    template <class V>
    static void RegisterView(const std::string& type, std::initializer_list<std::string_view> screens = {}) {
        host::Template::RegisterComponent(type,
                                          [](host::GameObject& object, const nlohmann::json& properties) {
                                              V& view = object.AddComponent<V>();
                                              view.SetUIAssetName(AssetNameOf(object, properties));
                                          });
        for (std::string_view screen : screens) ServeScreen(screen, type);
    }

    // Lets templates come from screen bundles too: the path's file name F is looked up as the
    // asset F of the bundle "ui_bundle_" + lower-case F + ".bundle" in the bundle folder, after the
    // texts in memory and before the package's files. Names that could step out of the bundle
    // index are refused.
    static void UseScreenBundles();

    // The template at the path, or the registered view's default template, or nullptr.
    static std::shared_ptr<const host::Template> FindTemplate(const std::string& uiPath);

private:
    static void ServeScreen(std::string_view assetName, const std::string& type);
    // The component's "uiAssetName", else the object's name, without "(Clone)".
    static std::string AssetNameOf(const host::GameObject& object, const nlohmann::json& properties);
    static host::GameObject& Instantiate(const host::Template& loaded, host::GameObject* parent);
    static host::GameObject& PlaceUnder(host::GameObject& object, host::Transform& parent);
};
