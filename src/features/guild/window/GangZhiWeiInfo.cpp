/*
 * Fills the cell's image and button pointers through RowWidget by widget name; both stay null
 * until Build has run.
 */
#include "features/guild/window/GangZhiWeiInfo.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/RowWidget.h"

void GangZhiWeiInfo::Build() {
    host::GameObject& cell = GetGameObject();
    img_selected = &RowWidget<host::Image>(cell, "img_selected", "Image");
    btn_onClick = &RowWidget<host::Button>(cell, "btn_onClick", "Button");
}
