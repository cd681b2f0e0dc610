/*
 * Fills a fixed set of rows from a list, binding the row widgets once on first use.
 */
#include "features/quests/rumor/RumorPanel.h"

#include <string>

#include "host/scene/GameObject.h"

RumorItem& RumorPanel::Row(std::size_t i) {
    DeclareWidgets();
    if (!rowsBound_) {
        rowsBound_ = true;
        for (std::size_t r = 0; r < kRows; ++r) m_Items[r].Bind(*this, "m_Group/m_Items" + std::to_string(r));
    }
    return m_Items.at(i);
}

void RumorPanel::SetListData(const std::vector<std::shared_ptr<const IRumor>>* list) {
    DeclareWidgets();
    m_Group->GetGameObject().SetActive(list != nullptr);
    if (!list) return;
    // With two records, rows 0 and 1 are filled and rows 2 and 3 hidden; a fifth record is not
    // shown.
    for (std::size_t i = 0; i < kRows; ++i) {
        RumorItem& row = Row(i);
        const bool shown = i < list->size();
        row.SetShown(shown);
        if (shown) row.SetData((*list)[i]);
    }
}
