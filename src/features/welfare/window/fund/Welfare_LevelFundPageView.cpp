/*
 * Fills the five fixed slots of one page with level boxes and records which box shows which row
 * id, so that the level-fund view can collect them.
 */
#include "features/welfare/window/fund/Welfare_LevelFundPageView.h"

#include <string>

#include "features/welfare/window/fund/Welfare_LevelFundItemView.h"
#include "host/scene/GameObject.h"

Welfare_LevelFundItemView& Welfare_LevelFundPageView::Slot(std::size_t slot) {
    host::GameObject& box = CellObject(GetGameObject(), "PageItem" + std::to_string(slot));
    auto& view = box.GetOrAddComponent<Welfare_LevelFundItemView>();
    view.Bind();
    return view;
}

// Rows past the fifth are ignored, so the caller has to split them into pages first.
void Welfare_LevelFundPageView::showView(const std::vector<LevelFundVO>& rows) {
    data = rows;
    dicItem.clear();
    for (std::size_t i = 0; i < rows.size() && i < kSlots; ++i) {
        Welfare_LevelFundItemView& box = Slot(i + 1);
        box.showView(&rows[i]);
        dicItem[rows[i].id] = &box;
    }
    // All five slots are visited, also the unused ones: with three rows, slots 1 to 3 are active,
    // box 3 loses its line, and slots 4 and 5 are hidden.
    for (std::size_t slot = 1; slot <= kSlots; ++slot) {
        Welfare_LevelFundItemView& box = Slot(slot);
        box.GetGameObject().SetActive(slot <= rows.size());
        if (slot == rows.size()) box.line->SetActive(false);
    }
}
