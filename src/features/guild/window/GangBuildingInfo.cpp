/*
 * Fills a building cell's widget pointers by child name, so that later code can use them without a
 * search; they stay null until Build has run, and the id and level are left untouched.
 */
#include "features/guild/window/GangBuildingInfo.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/RowWidget.h"

void GangBuildingInfo::Build() {
    host::GameObject& cell = GetGameObject();
    gb_normal = &RowWidget<host::CanvasGroup>(cell, "gb_normal", "CanvasGroup");
    gb_selected = &RowWidget<host::CanvasGroup>(cell, "gb_selected", "CanvasGroup");
    txt_name = &RowWidget<host::Text>(cell, "txt_name", "Text");
    txt_level = &RowWidget<host::Text>(cell, "txt_level", "Text");
    btn_click = &RowWidget<host::Button>(cell, "btn_click", "Button");
}
