#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"

// Rows and cells built in code rather than from a template: the widget of a kind at a path under
// the row, made with its parents where the row has none.
template <class W>
W& RowWidget(host::GameObject& row, std::string_view path, const char* kind) {
    host::GameObject* at = &row;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string name(path.substr(0, slash));
        host::GameObject* next = at->FindChild(name);
        at = next ? next : &host::GameObject::Create(name, at);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    if (W* widget = at->GetComponent<W>()) return *widget;
    host::Template::AddWidget(*at, kind);
    return *at->GetComponent<W>();
}

// Of a row's alternative parts, shows the one and hides the others.
inline void ShowOnly(host::GameObject* shown, std::initializer_list<host::GameObject*> all) {
    for (host::GameObject* object : all)
        if (object) object->SetActive(object == shown);
}

// The parts a screen may lack (a template without them, a view not loaded yet): a missing part
// changes nothing.
inline void SetShown(host::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetShown(const host::Component* widget, bool shown) {
    if (widget) widget->GetGameObject().SetActive(shown);
}
inline void SetShown(const host::Handle<host::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class W>
void SetShown(const host::Handle<W>& widget, bool shown) {
    if (widget) widget->GetGameObject().SetActive(shown);
}
// The text as it reads, brackets and all (markup goes through host::Text::SetMarkup).
inline void SetTextOf(host::Text* label, std::string_view text) {
    if (label) label->text = std::string(text);
}
inline void SetTextOf(const host::Handle<host::Text>& label, std::string_view text) {
    if (label) label->text = std::string(text);
}
