/*
 * Finds or makes the history list, its container and the channel button's label once; later calls
 * stop at the m_DL test.
 */
#include "features/team/windows/TeamCallPanel.h"

#include "features/team/TeamUiKit.h"
#include "features/team/windows/CallHistoryItem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void TeamCallPanel::BindParts() {
    DeclareWidgets();
    if (m_DL) return;
    // Must be read before screen_parts::Object, which makes a missing container; asked afterwards,
    // it would be true even for one just made.
    const bool laidOut = GetGameObject().FindChild("BG/HisListContainer") != nullptr;
    m_GoHisListContainer = &screen_parts::Object(GetGameObject(), "BG/HisListContainer");
    m_DL = &TeamList(*this, "BG/HisListContainer/m_DL",
                     {{400, 50}, {0, 2}, 1, kCellPath, CallHistoryItem::kType}, {400, 300});
    // The history opens on its button.
    if (!laidOut) m_GoHisListContainer->SetActive(false);
    m_TxtTeamChannel = &screen_parts::Part<host::Text>(m_BtnTeamChannel->GetGameObject(), "Text");
}
