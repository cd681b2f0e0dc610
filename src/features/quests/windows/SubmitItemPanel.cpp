#include "features/quests/windows/SubmitItemPanel.h"

#include "features/quests/windows/SubmitItem.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {

void Place(host::Component* widget, glm::vec2 at) {
    if (auto* rect = widget ? widget->GetGameObject().GetComponent<host::RectTransform>() : nullptr)
        rect->SetAnchoredPosition(at);
}

}  // namespace

void SubmitItemPanel::BindParts() {
    const bool laidOut = GetGameObject().FindChild("m_DList") != nullptr;
    DeclareWidgets();
    if (m_DList) return;
    // Without a layout the parts stand apart, so that each can be pressed.
    if (!laidOut) {
        Place(m_TxtTitle, {0, 200});
        Place(m_BtnClose, {560, 300});
        Place(m_Toggle, {0, -200});
        Place(m_TxtTitleAuto, {0, -250});
    }
    m_DList = &screen_parts::List(*this, "m_DList", {{360, 96}, {0, 4}, 1, kCellPath, SubmitItem::kType});
    // Without a layout the list area holds the one cell.
    if (!laidOut)
        if (auto* area = m_DList->GetGameObject().Parent()->GetComponent<host::RectTransform>())
            area->SetSizeDelta({360, 100});
}
