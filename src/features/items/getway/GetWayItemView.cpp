#include "features/items/getway/GetWayItemView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/ObjectPath.h"

namespace {

// A part the template lacks is made with the widget it is used as.
template <class W>
W& PartAt(host::GameObject& root, const char* path, const char* kind) {
    host::GameObject& object = ObjectAtPath(root, path, [](host::GameObject&, host::GameObject&) {});
    if (W* found = object.GetComponent<W>()) return *found;
    host::Template::AddWidget(object, kind);
    return object.GetOrAddComponent<W>();
}

}  // namespace

void GetWayItemView::Bind() {
    host::GameObject& root = GetGameObject();
    txtGetWayName = &PartAt<host::Text>(root, "Text", "Text");
    imgCornetMark = &PartAt<host::Image>(root, "CornerMark", "Image");
    imgGetWayIcon = &PartAt<host::Image>(root, "IconCircle/Icon", "Image");
    if (!root.GetComponent<host::Button>()) host::Template::AddWidget(root, "Button");
    btnOnClick = &root.GetOrAddComponent<host::Button>();
    host::Handle<GetWayItemView> self(this);
    PointerClickListener::Get(root).onClick = [self](host::GameObject*) {
        if (self) self->BtnOnClick();
    };
}

void GetWayItemView::BtnOnClick() {
    // Copied first: the action may close the window and destroy this entry.
    if (const auto action = clickAction) action();
}
