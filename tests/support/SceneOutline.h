#pragma once

// A part tree written out, so that a test can pin which objects a cell built, below which parent,
// in which order and of which widget kind.

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace test {

// "Root(A:Text B:Button,Image(C:r))": children in order in brackets, after each name the widgets it
// holds of the kinds a cell builds ("r" for a bare rectangle).
inline std::string Outline(const host::GameObject& object) {
    std::string kinds;
    const auto add = [&kinds](bool has, const char* kind) {
        if (!has) return;
        kinds += kinds.empty() ? ":" : ",";
        kinds += kind;
    };
    add(object.GetComponent<host::Button>() != nullptr, "Button");
    add(object.GetComponent<host::Text>() != nullptr, "Text");
    add(object.GetComponent<host::Image>() != nullptr, "Image");
    add(kinds.empty() && object.GetComponent<host::RectTransform>() != nullptr, "r");
    std::string text = object.Name() + kinds;
    if (object.ChildCount() == 0) return text;
    text += "(";
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (i > 0) text += " ";
        text += Outline(object.GetChild(i));
    }
    return text + ")";
}

}  // namespace test
