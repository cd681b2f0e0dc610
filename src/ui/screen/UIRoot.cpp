#include "ui/screen/UIRoot.h"

#include "base/text/FloatingTip.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/CanvasLayerOption.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {

void Stretch(host::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
}

}  // namespace

host::GameObject& UIRoot::Build() {
    host::GameObject& root = host::GameObject::Create("UIRoot");
    host::Engine::Require().Scenes().DontDestroyOnLoad(root);
    EasyUISettings& settings = root.AddComponent<EasyUISettings>();
    FloatingTip::Install(&PopTips::ShowPopTips);

    host::GameObject& layers = host::GameObject::Create("CanvasLayers", &root);
    layers.AddComponent<host::RectTransform>();
    layers.AddComponent<host::Canvas>();
    layers.AddComponent<host::CanvasScaler>();
    layers.AddComponent<host::GraphicRaycaster>();
    for (int value = 0; value <= static_cast<int>(CanvasLayerOption::Loading); ++value) {
        const auto option = static_cast<CanvasLayerOption>(value);
        host::GameObject& layer = host::GameObject::Create(CanvasLayerName(option), &layers);
        Stretch(layer.AddComponent<host::RectTransform>());
        host::Canvas& canvas = layer.AddComponent<host::Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = value;
        layer.AddComponent<host::GraphicRaycaster>();
        if (option == CanvasLayerOption::UIMask) {
            layer.AddComponent<host::Image>().color = {0, 0, 0, 0};
            layer.SetActive(false);
        }
        settings.canvasLayers.push_back(CanvasLayer{CanvasLayerName(option), value});
    }
    host::GameObject& camera = host::GameObject::Create("UI Camera", &root);
    camera.AddComponent<host::Camera>().orthographic = true;

    host::GameObject& manager = host::GameObject::Create("UIManager", &root);
    manager.AddComponent<UIManager>();
    manager.AddComponent<UIViewLoader>();
    return root;
}
