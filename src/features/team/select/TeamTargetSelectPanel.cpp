/*
 * Binds the parts of the target screen, writes the level range on its button and fits the activity
 * list to the mode. Both setters run BindParts first, so they may be called in either order.
 */
#include "features/team/select/TeamTargetSelectPanel.h"

#include "base/text/LocalizationText.h"
#include "features/team/TeamUiKit.h"
#include "features/team/select/TeamTargetCatalogItem.h"
#include "features/team/select/TeamTargetItem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "util/kit/KitLite.h"

void TeamTargetSelectPanel::BindParts() {
    // Has to come before the lookups below, since the level text is searched under m_BtnSelectLv.
    DeclareWidgets();
    // The left list marks the rest as done, so that later calls do not set up the lists again.
    if (m_DyListLeft) return;
    m_GoLimitContainer = &screen_parts::Object(GetGameObject(), "BG/GoLimitContainer");
    m_GoToggleContainer = &screen_parts::Object(GetGameObject(), "BG/GoToggleContainer");
    m_DyListLeft =
        &TeamList(*this, "BG/m_DyListLeft",
                  {{110, 60}, {0, 4}, 1, kCatalogCellPath, TeamTargetCatalogItem::kType}, {110, 436});
    m_DyListContent = &TeamList(*this, "BG/m_DyListContent",
                                {{578, 70}, {0, 4}, 1, kTargetCellPath, TeamTargetItem::kType}, {578, 436});
    m_RectDLContent =
        &screen_parts::Object(GetGameObject(), "BG/m_DyListContent").GetOrAddComponent<host::RectTransform>();
    m_TxtSelectLv = &screen_parts::Part<host::Text>(m_BtnSelectLv->GetGameObject(), "Text");
}

void TeamTargetSelectPanel::SetLevelLimitText(std::int32_t min, std::int32_t max) {
    BindParts();
    // The numbers are kept beside the text in the order given; min and max are not compared or
    // swapped here.
    m_V2num = {min, max};
    const std::string suffix = LocalizationText::GetText("level");
    m_TxtSelectLv->SetMarkup(host::Markup::Own(KitLite::GetLevelStringWithColor(min, suffix) + "-" +
                                               KitLite::GetLevelStringWithColor(max, suffix)));
}

void TeamTargetSelectPanel::SetOpenPanelMode(std::int32_t mode) {
    BindParts();
    // Only the all-teams filter goes without a level range; its list takes the row's room.
    const bool withRange = mode != 0;
    m_GoLimitContainer->SetActive(withRange);
    // Position and height change together: without the range row the list grows by 61, from 375 to
    // 436, and its vertical anchor goes from 37.6 to 0.
    m_RectDLContent->SetAnchoredPosition(withRange ? glm::vec2(115, 37.6f) : glm::vec2(115, 0));
    m_RectDLContent->SetSizeDelta(withRange ? glm::vec2(578, 375) : glm::vec2(578, 436));
}
