/*
 * Gathers the option toggles of the answer screen and gives access to their labels.
 */
#include "features/welfare/window/questionnaire/Welfare_AnswerView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"

host::GameObject& Welfare_AnswerView::PartObject(host::GameObject& root, std::string_view path) {
    return CellObject(root, path);
}

void Welfare_AnswerView::BindParts() {
    DeclareWidgets();
    // Filled once, so reopening the same view does not list a toggle twice.
    if (!toggleList.empty()) return;
    // Children without a Toggle, such as "lines", are passed over.
    for (std::size_t i = 0; i < ToggleParent->ChildCount(); ++i)
        if (host::Toggle* toggle = ToggleParent->GetChild(i).GetComponent<host::Toggle>())
            toggleList.push_back(toggle);
    // Only a layout with no toggle at all gets the default ones, "Toggle0" to "Toggle5".
    if (!toggleList.empty()) return;
    for (std::size_t i = 0; i < kDefaultToggles; ++i)
        toggleList.push_back(&CellWidget<host::Toggle>(*ToggleParent, "Toggle" + std::to_string(i)));
}

host::Text& Welfare_AnswerView::LabelOf(host::Toggle& toggle) {
    return CellWidget<host::Text>(toggle.GetGameObject(), "Label");
}
