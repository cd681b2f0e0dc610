/*
 * Turns JSON text into a named template and builds game objects from it. Parse checks the shape of
 * the whole tree once and throws TemplateError on a broken one; Instantiate then walks the shared
 * tree through Build as often as wanted. From there on bad field values are tolerated: a field
 * falls back to a default, an unknown widget, layer or component logs a warning, and the rest of
 * the node is still built. Component factories come from one process-wide table, so a type has to
 * be registered before a template that names it is instantiated.
 */
#include "host/widgets/Template.h"

#include <cstdint>
#include <limits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Dropdown.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Texture2D.h"

namespace host {

namespace {

using json = nlohmann::json;

// Deep trees come only from broken or hostile files; screens nest a dozen levels.
constexpr int kMaxDepth = 64;

std::unordered_map<std::string, Template::ComponentFactory>& Factories() {
    // Created on the first call, so registrations made during static initialisation work whatever
    // the order of the source files.
    static std::unordered_map<std::string, Template::ComponentFactory> factories;
    return factories;
}

glm::vec2 Vec2(const json& node, const char* key, glm::vec2 fallback) {
    auto it = node.find(key);
    // Both numbers or neither: [5, "x"] gives the whole fallback, and elements past the second are
    // ignored.
    if (it == node.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number()) {
        return fallback;
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

glm::vec4 Color(const json& node, glm::vec4 fallback) {
    auto it = node.find("color");
    if (it == node.end() || !it->is_array() || it->size() < 3) return fallback;
    glm::vec4 color = fallback;
    for (std::size_t i = 0; i < 4 && i < it->size(); ++i) {
        // Unlike Vec2, each component falls back on its own: [1, 0, 0] keeps the fallback's alpha,
        // and a component that is not a number keeps the fallback's.
        if ((*it)[i].is_number()) color[static_cast<int>(i)] = (*it)[i].get<float>();
    }
    return color;
}

template <class T>
T Value(const json& node, const char* key, T fallback) {
    // find gives end() for JSON that is not an object, so a null node reads every key as absent.
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->get<std::string>() : fallback;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Tested ahead of the integral case, since bool counts as integral; a JSON 1 is no boolean
        // and gives the fallback.
        return it->is_boolean() ? it->get<bool>() : fallback;
    } else if constexpr (std::is_integral_v<T>) {
        // A number the field cannot hold (a sorting order of 7e45, a limit of -1e300, not a
        // number at all) reads as absent: converting it would be undefined.
        static_assert(sizeof(T) <= sizeof(std::int32_t));
        if (!it->is_number()) return fallback;
        // Read by the kind the parser stored, because taking a large unsigned number as signed
        // could wrap it into the range tested next.
        const double number = it->is_number_unsigned()  ? static_cast<double>(it->get<std::uint64_t>())
                              : it->is_number_integer() ? static_cast<double>(it->get<std::int64_t>())
                                                        : it->get<double>();
        // Limits of 32 bits are exact in a double: for int, 2147483647 passes and 2147483648 falls
        // back.
        const bool fits = number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                          number <= static_cast<double>(std::numeric_limits<T>::max());
        return fits ? static_cast<T>(number) : fallback;
    } else {
        return it->is_number() ? it->get<T>() : fallback;
    }
}

Sprite SpriteOf(const json& node) {
    const std::string text = Value<std::string>(node, "sprite", "");
    // Split at the last colon: "a:b:c" gives "a:b" and "c", while a text without one fills only
    // the second part.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return Sprite{"", text};
    return Sprite{text.substr(0, colon), text.substr(colon + 1)};
}

// The text child of a button or an input field, covering its parent and letting hits through.
Text& Label(GameObject& parent, const json& p) {
    GameObject& label = GameObject::Create("Text", &parent);
    RectTransform& rect = label.AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    Text& text = label.AddComponent<Text>();
    text.fontSize = Value<float>(p, "fontSize", text.fontSize);
    text.raycastTarget = false;
    return text;
}

void ApplyRect(RectTransform& rect, const json& node) {
    auto it = node.find("rect");
    if (it == node.end() || !it->is_object()) return;
    rect.SetAnchorMin(Vec2(*it, "anchorMin", rect.AnchorMin()));
    rect.SetAnchorMax(Vec2(*it, "anchorMax", rect.AnchorMax()));
    rect.SetPivot(Vec2(*it, "pivot", rect.Pivot()));
    rect.SetSizeDelta(Vec2(*it, "size", rect.SizeDelta()));
    // Other missing keys keep the rect's current values; a missing position resets to zero.
    rect.SetAnchoredPosition(Vec2(*it, "position", {0, 0}));
}

void Build(const json& node, GameObject& object) {
    object.SetActive(Value<bool>(node, "active", true));
    if (const std::string layer = Value<std::string>(node, "layer", ""); !layer.empty()) {
        if (const int index = Layers::NameToLayer(layer); index >= 0)
            object.SetLayer(index);
        else
            Log::Warning("template node " + object.Name() + ": no layer named " + layer);
    }
    RectTransform& rect = object.GetOrAddComponent<RectTransform>();
    ApplyRect(rect, node);
    if (auto it = node.find("widgets"); it != node.end() && it->is_array()) {
        for (const json& kind : *it) {
            // The type test comes first because get would throw on a kind that is not text. Each
            // widget gets the whole node, so kinds listed together read the same keys: one "color"
            // serves both an Image and a Text.
            if (!kind.is_string() || !Template::AddWidget(object, kind.get<std::string>(), node)) {
                Log::Warning("template node " + object.Name() + ": unknown widget kind " + kind.dump());
            }
        }
    }
    if (auto it = node.find("readable"); it != node.end() && it->is_object()) {
        // A texture whose pixels the game reads, in one colour: "readable": {"size": [w, h]}.
        const glm::vec2 size = Vec2(*it, "size", {0, 0});
        constexpr float kMaxSide = 4096;
        // A missing or malformed size reads as 0 by 0 and ends in the warning; a fraction is
        // dropped below, so 2.5 makes 2 pixels.
        if (size.x >= 1 && size.y >= 1 && size.x <= kMaxSide && size.y <= kMaxSide) {
            auto texture = std::make_shared<Texture2D>(Value<std::string>(*it, "name", object.Name()),
                                                       static_cast<int>(size.x), static_cast<int>(size.y));
            texture->Fill(Color(*it, {1, 1, 1, 1}));
            object.GetOrAddComponent<TexturePixels>().texture = std::move(texture);
        } else {
            Log::Warning("template node " + object.Name() + ": a readable texture needs a size of 1 to 4096");
        }
    }
    // Factories run after the node's widgets, which they can look up, and before its "children"
    // are built, which they cannot.
    if (auto it = node.find("components"); it != node.end()) Template::AddComponents(object, *it);
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (const json& child : *it) {
            GameObject& made = GameObject::Create(Value<std::string>(child, "name", "GameObject"), &object);
            // The recursion has no depth test of its own; it relies on Validate having bounded the
            // tree.
            Build(child, made);
        }
    }
}

}  // namespace

void Template::Validate(const json& node, int depth) {
    // The root is depth 0, so 64 levels below it pass and the next one throws, before the
    // recursion goes further.
    if (depth > kMaxDepth) throw TemplateError("template nested deeper than " + std::to_string(kMaxDepth));
    if (!node.is_object()) throw TemplateError("template node is not an object");
    if (auto it = node.find("name"); it != node.end() && !it->is_string())
        throw TemplateError("node name is not text");
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) throw TemplateError("children is not a list");
        for (const json& child : *it) Validate(child, depth + 1);
    }
}

// The tree is held as shared const data, so copies of a template share it and building cannot
// alter it.
Template::Template(std::string name, json root)
    : name_(std::move(name)), root_(std::make_shared<const json>(std::move(root))) {}

const json& Template::Root() const { return *root_; }

std::shared_ptr<const Template> Template::Parse(std::string_view text) {
    // With exceptions off, a syntax error comes back as a discarded value, which becomes a
    // TemplateError like the other failures.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) throw TemplateError("template is not JSON");
    Validate(root, 0);
    const std::string name = Value<std::string>(root, "name", "");
    if (name.empty()) throw TemplateError("template has no name");
    return std::shared_ptr<const Template>(new Template(name, std::move(root)));
}

GameObject& Template::Instantiate(GameObject* parent) const {
    GameObject& object = GameObject::Create(name_ + "(Clone)", parent);
    Build(*root_, object);
    return object;
}

void Template::StripClone(GameObject& object) {
    std::string name = object.Name();
    // Cuts from the last marker to the end: "Panel(Clone)2" becomes "Panel", and
    // "Panel(Clone)(Clone)" loses one.
    if (const auto clone = name.rfind("(Clone)"); clone != std::string::npos) name.erase(clone);
    object.SetName(std::move(name));
}

void Template::RegisterComponent(std::string type, ComponentFactory factory) {
    Factories().insert_or_assign(std::move(type), std::move(factory));
}

bool Template::HasComponent(std::string_view type) { return Factories().count(std::string(type)) != 0; }

void Template::ResetComponentsForTests() { Factories().clear(); }

bool Template::AddWidget(GameObject& object, std::string_view kind) {
    return AddWidget(object, kind, json());
}

void Template::AddComponents(GameObject& object, const json& components) {
    if (!components.is_array()) return;
    for (const json& component : components) {
        const std::string type = component.is_object() ? Value<std::string>(component, "type", "") : "";
        auto factory = Factories().find(type);
        // A miss skips that entry alone; the ones after it are still added.
        if (factory == Factories().end()) {
            Log::Warning("template node " + object.Name() + ": no component type '" + type + "'");
            continue;
        }
        // The factory reads the entry's own object, not the node, unlike a widget.
        factory->second(object, component);
    }
}

bool Template::AddWidget(GameObject& object, std::string_view kind, const json& p) {
    auto image = [&]() -> Image& {
        Image& made = object.GetOrAddComponent<Image>();
        made.sprite = SpriteOf(p);
        made.color = Color(p, made.color);
        made.raycastTarget = Value<bool>(p, "raycastTarget", true);
        return made;
    };
    auto selectable = [&](Selectable& made) {
        made.interactable = Value<bool>(p, "interactable", true);
        // Takes a graphic already on the object, so the kinds that need an image call image()
        // before this.
        made.targetGraphic = object.GetComponent<Graphic>();
    };
    if (kind == "Canvas") {
        Canvas& canvas = object.GetOrAddComponent<Canvas>();
        canvas.sortingOrder = Value<int>(p, "sortingOrder", 0);
        canvas.overrideSorting = Value<bool>(p, "overrideSorting", false);
    } else if (kind == "CanvasGroup") {
        object.GetOrAddComponent<CanvasGroup>().alpha = Value<float>(p, "alpha", 1.0f);
    } else if (kind == "Image") {
        image();
    } else if (kind == "RawImage") {
        RawImage& raw = object.GetOrAddComponent<RawImage>();
        raw.texture = Value<std::string>(p, "texture", "");
        raw.color = Color(p, raw.color);
    } else if (kind == "Text") {
        Text& text = object.GetOrAddComponent<Text>();
        text.text = Value<std::string>(p, "text", "");
        text.fontSize = Value<float>(p, "fontSize", text.fontSize);
        text.lineSpacing = Value<float>(p, "lineSpacing", text.lineSpacing);
        text.color = Color(p, text.color);
        text.raycastTarget = Value<bool>(p, "raycastTarget", false);
    } else if (kind == "Button") {
        image();
        selectable(object.GetOrAddComponent<Button>());
        if (p.contains("text")) Label(object, p).text = Value<std::string>(p, "text", "");
    } else if (kind == "Toggle") {
        image();
        Toggle& toggle = object.GetOrAddComponent<Toggle>();
        selectable(toggle);
        // Setting the flag alone keeps building from switching other toggles or raising events.
        toggle.SetIsOnWithoutNotify(Value<bool>(p, "isOn", false));
    } else if (kind == "ToggleGroup") {
        object.GetOrAddComponent<ToggleGroup>().allowSwitchOff = Value<bool>(p, "allowSwitchOff", false);
    } else if (kind == "Slider") {
        Slider& slider = object.GetOrAddComponent<Slider>();
        // No image is made here, so on a fresh object the target depends on the list: ["Image",
        // "Slider"] finds the image, ["Slider", "Image"] finds no graphic.
        selectable(slider);
        slider.minValue = Value<float>(p, "min", 0.0f);
        slider.maxValue = Value<float>(p, "max", 1.0f);
        // The range goes in first because SetValue clamps to it: with "max" 10 still unread, a
        // "value" of 7 would be cut to the default maximum of 1.
        slider.SetValue(Value<float>(p, "value", slider.minValue));
    } else if (kind == "InputField") {
        image();
        InputField& field = object.GetOrAddComponent<InputField>();
        selectable(field);
        field.characterLimit = Value<int>(p, "characterLimit", 0);
        field.readOnly = Value<bool>(p, "readOnly", false);
        field.textComponent = &Label(object, p);
        // Comes last, since SetText filters by characterLimit and writes to textComponent; a limit
        // of 3 turns "hello" into "hel", in the field and its label.
        field.SetText(Value<std::string>(p, "text", ""));
    } else if (kind == "Dropdown") {
        image();
        Dropdown& list = object.GetOrAddComponent<Dropdown>();
        selectable(list);
        // A caption child already there is reused, so applying the kind twice does not add a
        // second.
        GameObject* existing = object.FindChild("Label");
        Text* caption = existing ? existing->GetComponent<Text>() : nullptr;
        if (!caption) {
            caption = &Label(object, p);
            caption->GetGameObject().SetName("Label");
        }
        list.captionText = caption;
    } else if (kind == "ScrollRect") {
        object.GetOrAddComponent<ScrollRect>();
    } else if (kind == "Mask") {
        object.GetOrAddComponent<Mask>();
    } else if (kind == "RectMask2D") {
        object.GetOrAddComponent<RectMask2D>();
    } else if (kind == "HorizontalLayout") {
        object.GetOrAddComponent<HorizontalLayoutGroup>().SetSpacing(Value<float>(p, "spacing", 0.0f));
    } else if (kind == "VerticalLayout") {
        object.GetOrAddComponent<VerticalLayoutGroup>().SetSpacing(Value<float>(p, "spacing", 0.0f));
    } else if (kind == "LayoutElement") {
        LayoutElement& element = object.GetOrAddComponent<LayoutElement>();
        element.minWidth = Value<float>(p, "minWidth", element.minWidth);
        element.minHeight = Value<float>(p, "minHeight", element.minHeight);
    } else if (kind == "ContentSizeFitter") {
        ContentSizeFitter& fitter = object.GetOrAddComponent<ContentSizeFitter>();
        const auto fit = [&](const char* key) {
            return Value<bool>(p, key, false) ? ContentSizeFitter::FitMode::PreferredSize
                                              : ContentSizeFitter::FitMode::Unconstrained;
        };
        fitter.horizontalFit = fit("fitWidth");
        fitter.verticalFit = fit("fitHeight");
    } else if (kind == "GridLayout") {
        GridLayoutGroup& grid = object.GetOrAddComponent<GridLayoutGroup>();
        grid.SetCellSize(Vec2(p, "cellSize", grid.CellSize()));
    } else {
        // Nothing was added to the object; the caller decides what to report.
        return false;
    }
    return true;
}

}  // namespace host
