#pragma once

#include <string>
#include <string_view>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/ObjectPath.h"
#include "ui/view/WidgetKind.h"

// The children of the HUD's activity panels, found by path below the panel; a child the template
// lacks is built in its place, so that a panel always draws and can be inspected headless.
namespace panel_widgets {

inline host::GameObject& ObjectAt(host::GameObject& root, std::string_view path) {
    return ObjectAtPath(root, path, [](host::GameObject& made, host::GameObject&) {
        made.AddComponent<host::RectTransform>();
    });
}

template <class W>
host::Handle<W> WidgetAt(host::GameObject& root, std::string_view path) {
    host::GameObject& object = ObjectAt(root, path);
    if (W* found = object.GetComponent<W>()) return host::Handle<W>(found);
    host::Template::AddWidget(object, WidgetKind<W>());
    if (W* made = object.GetComponent<W>()) return host::Handle<W>(made);
    return host::Handle<W>(&object.AddComponent<W>());
}

// A panel whose children are declared (DeclaredCell) builds the missing ones as ObjectAt does.
template <class Self>
class DeclaredPanel : public DeclaredCell<Self> {
public:
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return ObjectAt(root, path);
    }
};

inline host::Handle<host::GameObject> GroupAt(host::GameObject& root, std::string_view path) {
    return host::Handle<host::GameObject>(&ObjectAt(root, path));
}

// Writes to a child that may be gone are skipped.
template <class H, class V>
void SetText(const H& text, V&& value) {
    if (text) text->text = std::forward<V>(value);
}
// A sprite the atlas lacks shows none.
template <class H, class S>
void SetSprite(const H& image, const S& sprite) {
    if (image) image->sprite = sprite ? *sprite : decltype(image->sprite){};
}
template <class H>
void SetActive(const H& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace panel_widgets
