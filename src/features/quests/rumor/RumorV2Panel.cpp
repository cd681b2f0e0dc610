/*
 * Shows either the empty hint or up to three rows of hearsays, binding the rows on first use.
 */
#include "features/quests/rumor/RumorV2Panel.h"

#include <string>

#include "features/quests/rumor/RumorV2Svo.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"

RumorItem& RumorV2Panel::Row(std::size_t i) {
    DeclareWidgets();
    if (!rowsBound_) {
        rowsBound_ = true;
        for (std::size_t r = 0; r < kRows; ++r) m_Items[r].Bind(*this, "m_Group/m_Items" + std::to_string(r));
    }
    // Throws std::out_of_range for an index of 3 or more.
    return m_Items.at(i);
}

void RumorV2Panel::SetListData(const std::vector<std::shared_ptr<RumorV2Svo>>& list) {
    DeclareWidgets();
    const bool none = list.empty();
    m_GoCon->GetGameObject().SetActive(none);
    m_Group->GetGameObject().SetActive(!none);
    if (none) {
        host::UserLines::Say("hearsay list: no hearsay asked about");
        return;
    }
    // All rows are visited so that leftovers are hidden: two records fill rows 0 and 1 and hide
    // row 2, and records past the third are not shown.
    for (std::size_t i = 0; i < kRows; ++i) {
        RumorItem& row = Row(i);
        const bool shown = i < list.size();
        row.SetShown(shown);
        if (shown) row.SetData(list[i]);
    }
}
