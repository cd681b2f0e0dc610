/*
 * Ties the sign-in tab's fields to its scene objects: the declared widgets first, then the note
 * list and the seven day buttons.
 */
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAward.h"

#include <string>

#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwardBtn.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwardItem.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void Welfare_Panel_EveryDayAward::BindParts() {
    DeclareWidgets();
    // A set ItemList marks the parts as made, so a repeated call declares the widgets again but
    // keeps the list and buttons.
    if (ItemList) return;
    ItemList =
        &screen_parts::List(*this, "Calendar/content/ItemList",
                            {{420, 60}, {0, 4}, 1, kNoteCellPath, Welfare_Panel_EveryDayAwardItem::kType});
    ImageList.clear();
    for (int i = 0; i < 7; ++i) {
        // The children are numbered from 1: i = 0 takes Week/Day1 and i = 6 takes Week/Day7.
        host::GameObject& object = CellObject(GetGameObject(), "Week/Day" + std::to_string(i + 1));
        auto* button = object.GetComponent<Welfare_Panel_EveryDayAwardBtn>();
        if (!button) button = &object.AddComponent<Welfare_Panel_EveryDayAwardBtn>();
        button->Bind();
        ImageList.push_back(button);
    }
}
