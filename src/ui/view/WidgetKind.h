#pragma once

#include <string_view>

#include "host/widgets/Canvas.h"
#include "host/widgets/Dropdown.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"

// The template kind that builds a default widget of type W (an Image under a Button, a text
// child under an InputField, as a template would).
template <class W>
constexpr std::string_view WidgetKind() {
    if constexpr (std::is_same_v<W, host::Button>) return "Button";
    if constexpr (std::is_same_v<W, host::Toggle>) return "Toggle";
    if constexpr (std::is_same_v<W, host::ToggleGroup>) return "ToggleGroup";
    if constexpr (std::is_same_v<W, host::Slider>) return "Slider";
    if constexpr (std::is_same_v<W, host::InputField>) return "InputField";
    if constexpr (std::is_same_v<W, host::Dropdown>) return "Dropdown";
    if constexpr (std::is_same_v<W, host::ScrollRect>) return "ScrollRect";
    if constexpr (std::is_same_v<W, host::Image>) return "Image";
    if constexpr (std::is_same_v<W, host::RawImage>) return "RawImage";
    if constexpr (std::is_same_v<W, host::Text>) return "Text";
    if constexpr (std::is_same_v<W, host::CanvasGroup>) return "CanvasGroup";
    if constexpr (std::is_same_v<W, host::Mask>) return "Mask";
    return "";
}
