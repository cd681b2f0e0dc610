/*
 * Draws one event tab from the StartSLTabData the list gives it and passes a click on to
 * OnSelectHandler. The label and selection marks change only when the cell is rendered, whereas
 * the red point is worked out anew in each Update.
 */
#include "features/welfare/newarea/NewAreaActivityItem.h"

#include <string>

#include "features/welfare/newarea/NewAreaActivityIds.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "features/welfare/newarea/StartSLabelPo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

void NewAreaActivityItem::OnBound() {
    m_GoRedPoint->SetActive(false);
    BindClick(m_Btn, host::Handle<NewAreaActivityItem>(this), [](NewAreaActivityItem& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void NewAreaActivityItem::OnRenderer() {
    // Binding here as well as in Start means the widgets are there whichever of the two runs
    // first.
    Bind();
    const auto tab = DataIf<StartSLTabData>();
    if (!tab || !tab->Po) return;
    // Named after its row, so that a script finds a tab in the recycled pool.
    GetGameObject().SetName(std::string(kType) + std::to_string(tab->Po->id));
    m_TxtName->text = tab->Po->name;
    m_GoFrame->SetActive(tab->IsSelect);
    m_GoArrow->SetActive(tab->IsSelect);
}

void NewAreaActivityItem::Update() {
    // Stays null until the cell is bound.
    if (!m_GoRedPoint) return;
    const auto tab = DataIf<StartSLTabData>();
    const NewAreaProxy* events = NewAreaProxy::Current();
    const bool luck = tab && tab->Po && tab->Po->activityId == ToInt(NewAreaActivityIds::LuckDraw);
    m_GoRedPoint->SetActive(luck && events && events->CanDraw());
}
