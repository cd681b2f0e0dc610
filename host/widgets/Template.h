#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace host {

class GameObject;

struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A screen or cell layout as data: a tree of nodes, each with a name, an active flag, a
// rectangle, widgets of the toolkit and components of the game.
//
//   {"name": "LoginPanel",
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "position": [0, 0], "pivot": [0.5,
//    0.5]}, "widgets": ["Image", "CanvasGroup"], "sprite": "SpriteSheet/login_ui:bg", "color": [1, 1, 1, 1],
//    "components": [{"type": "LoginPanelView", "uiAssetName": "LoginPanel"}],
//    "children": [{"name": "BtnLogin", "widgets": ["Button"], "text": "登录"}]}
//
// Widget kinds: Canvas, CanvasGroup, Image, RawImage, Text, Button, Toggle, ToggleGroup, Slider,
// InputField, ScrollRect, Mask, RectMask2D, HorizontalLayout, VerticalLayout, GridLayout,
// LayoutElement ("minWidth", "minHeight"), ContentSizeFitter ("fitWidth", "fitHeight": true sizes
// that axis to the preferred size).
// Properties read by them: "text", "fontSize", "lineSpacing", "sprite" ("atlas:name"), "color", "alpha",
// "interactable", "raycastTarget", "isOn", "value", "min", "max", "sortingOrder", "characterLimit",
// "spacing", "cellSize". Game components are made by the factory registered for their "type".
class Template {
public:
    using ComponentFactory = std::function<void(GameObject& object, const nlohmann::json& properties)>;

    // Throws TemplateError for text that is not a template.
    static std::shared_ptr<const Template> Parse(std::string_view text);

    const std::string& Name() const { return name_; }
    const nlohmann::json& Root() const;

    // A new object tree under the parent (a root of the active scene for nullptr), named after
    // the template with "(Clone)" appended, like every instance. Unknown widget kinds and
    // component types are logged and skipped.
    GameObject& Instantiate(GameObject* parent) const;

    // Drops the "(Clone)" an instance's name carries.
    static void StripClone(GameObject& object);

    // Game components by type name, made when a template names them.
    static void RegisterComponent(std::string type, ComponentFactory factory);
    static bool HasComponent(std::string_view type);
    // Makes the game components of a template node's "components" list on an object (a scene's
    // object as well as a template's); unknown types and entries that are no objects are logged
    // and skipped.
    static void AddComponents(GameObject& object, const nlohmann::json& components);
    static void ResetComponentsForTests();

    // Adds one widget kind to an object, as a template would; false for an unknown kind.
    static bool AddWidget(GameObject& object, std::string_view kind);
    static bool AddWidget(GameObject& object, std::string_view kind, const nlohmann::json& properties);

private:
    Template(std::string name, nlohmann::json root);
    static void Validate(const nlohmann::json& node, int depth);

    std::string name_;
    std::shared_ptr<const nlohmann::json> root_;
};

}  // namespace host
