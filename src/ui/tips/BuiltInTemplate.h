#pragma once

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"

// The feedback screens (dialogs, tips, the busy indicator) must open even before any art is
// installed: when the resources hold no template of their path, a bare one naming the view is
// added, and the view declares the widgets it needs.
template <class View>
void EnsureBuiltInView(const std::string& path, const std::string& viewType) {
    if (!host::Template::HasComponent(viewType)) {
        host::Template::RegisterComponent(
            viewType, [](host::GameObject& object, const nlohmann::json& properties) {
                View& view = object.AddComponent<View>();
                if (properties.contains("uiAssetName"))
                    view.SetUIAssetName(properties["uiAssetName"].get<std::string>());
            });
    }
    auto& resources = host::Resources::Instance();
    if (resources.LoadTemplate(path)) return;
    const std::string name = path.substr(path.rfind('/') + 1);
    nlohmann::json root = {{"name", name},
                           {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                           {"components", {{{"type", viewType}, {"uiAssetName", name}}}}};
    resources.Add(path, root.dump());
}
