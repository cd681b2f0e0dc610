/*
 * Builds and fills one cell of the week popup. Create gives it a button and two texts, setTimeData
 * writes its opening hours, and the pointer handlers shrink it while it is pressed.
 */
#include "features/activity/QOVActivityPanelWeekItemView.h"

#include <glm/vec3.hpp>
#include <string>

#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/OpenTimeSpans.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

QOVActivityPanelWeekItemView& QOVActivityPanelWeekItemView::Create(host::GameObject& column) {
    host::GameObject* cell = nullptr;
    if (auto* made = UIViewLoader::LoadUIView<host::Component>(kPath, &column)) cell = &made->GetGameObject();
    // Without a loaded template a bare object takes its place, so the caller gets a usable cell
    // either way.
    if (!cell) cell = &host::GameObject::Create("QOVActivity_Panel_Week_Item", &column);
    cell->GetTransform().SetLocalScale(glm::vec3(1));
    QOVActivityPanelWeekItemView* item = cell->GetComponent<QOVActivityPanelWeekItemView>();
    // A template may already carry the component; adding it only when absent avoids a second one
    // on the same object.
    if (!item) item = &cell->AddComponent<QOVActivityPanelWeekItemView>();
    item->button = &RowWidget<host::Button>(*cell, "", "Button");
    item->text_Name = &RowWidget<host::Text>(*cell, "Text_Name", "Text");
    item->text_Time = &RowWidget<host::Text>(*cell, "Text_Time", "Text");
    return *item;
}

std::string QOVActivityPanelWeekItemView::TimeText(const ActivityVO& vo) {
    // An activity with no row or no open time counts as open all day.
    if (!vo.gameSystemPo || vo.gameSystemPo->openTime.empty()) return "全天";
    return OpenTimeSpans::Lines(vo.gameSystemPo->openTime);
}

// Needs the text that Create assigns, so a cell must come from there first.
void QOVActivityPanelWeekItemView::setTimeData(const ActivityVO& vo) { text_Time->text = TimeText(vo); }

void QOVActivityPanelWeekItemView::OnPointerDown(host::PointerEventData&) {
    // The scale is set, not multiplied, so repeated presses do not shrink the cell further.
    GetGameObject().GetTransform().SetLocalScale(glm::vec3(0.9f));
}

void QOVActivityPanelWeekItemView::OnPointerUp(host::PointerEventData&) {
    GetGameObject().GetTransform().SetLocalScale(glm::vec3(1));
}
