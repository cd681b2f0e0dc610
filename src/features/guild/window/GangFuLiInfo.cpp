/*
 * Binds the widgets of a welfare entry and finds the button's caption on demand.
 */
#include "features/guild/window/GangFuLiInfo.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/RowWidget.h"

void GangFuLiInfo::Build() {
    host::GameObject& row = GetGameObject();
    txt_name = &RowWidget<host::Text>(row, "txt_name", "Text");
    txt_des = &RowWidget<host::Text>(row, "txt_des", "Text");
    btn_open = &RowWidget<host::Button>(row, "btn_open", "Button");
    // The result is dropped: the call is there so that the label exists for Caption to find.
    RowWidget<host::Text>(row, "btn_open/Text", "Text");
}

// Before Build the button handle is empty, so callers must be ready for nullptr.
host::Text* GangFuLiInfo::Caption() const {
    host::Button* button = btn_open.Get();
    if (!button) return nullptr;
    host::GameObject* label = button->GetGameObject().FindChild("Text");
    return label ? label->GetComponent<host::Text>() : nullptr;
}
