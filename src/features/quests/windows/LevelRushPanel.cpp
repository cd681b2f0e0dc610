#include "features/quests/windows/LevelRushPanel.h"

#include "features/quests/windows/LevelRushItem.h"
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

void LevelRushPanel::BindParts() {
    const bool laidOut = GetGameObject().FindChild("m_Dl") != nullptr;
    DeclareWidgets();
    if (m_Dl) return;
    // Without a layout the buttons stand apart, so that each can be pressed.
    if (!laidOut) {
        Place(m_TxtTitle, {0, 250});
        Place(m_BtnClose, {560, 300});
        Place(m_BtnThink, {-120, -250});
        Place(m_BtnGo, {120, -250});
    }
    m_Dl = &screen_parts::List(*this, "m_Dl", {{400, 80}, {0, 4}, 1, kCellPath, LevelRushItem::kType});
    // Without a layout the list area shows four unlocks.
    if (!laidOut)
        if (auto* area = m_Dl->GetGameObject().Parent()->GetComponent<host::RectTransform>())
            area->SetSizeDelta({400, 336});
}
