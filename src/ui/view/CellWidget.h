#pragma once

#include <string_view>

#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "ui/view/WidgetKind.h"

// The parts list cells and screen pages refer to by path below their own object. A part the layout
// lacks is built in its place (a small rectangle of its kind, with the missing objects of the path),
// so that a cell opens and can be clicked without its art.
host::GameObject& CellObject(host::GameObject& root, std::string_view path);

// The widget of type W on the object: its own when it has one, else one of W's kind added there.
template <class W>
W& WidgetOn(host::GameObject& object) {
    if (W* found = object.GetComponent<W>()) return *found;
    host::Template::AddWidget(object, WidgetKind<W>());
    if (W* made = object.GetComponent<W>()) return *made;
    return object.AddComponent<W>();
}

template <class W>
W& CellWidget(host::GameObject& root, std::string_view path) {
    return WidgetOn<W>(CellObject(root, path));
}
