#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/scene/GameObject.h"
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
