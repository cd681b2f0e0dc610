/*
 * Finds the four card objects of a row when it is bound, then fills them from a group on each
 * update. Cards without an entry are hidden.
 */
#include "features/welfare/recharge/Template_Recharge.h"

#include <string>

#include "features/welfare/recharge/Item_Recharge.h"
#include "host/scene/GameObject.h"

void Template_Recharge::OnBound() {
    for (std::size_t k = 0; k < kCards; ++k) {
        // Cards are looked up by index, from Item_Recharge0 to Item_Recharge3.
        host::GameObject& card = PartObject(GetGameObject(), "Grid/Item_Recharge" + std::to_string(k));
        List_Item[k] = &card.GetOrAddComponent<Item_Recharge>();
    }
}

void Template_Recharge::UpdateUI(const std::vector<Entry>& group) {
    // List_Item is filled by OnBound, so binding has to come before the cards are used.
    Bind();
    Grid->SetActive(true);
    bool anyShown = false;
    for (std::size_t k = 0; k < kCards; ++k) {
        Item_Recharge& card = *List_Item[k];
        const bool shown = k < group.size() && group[k].po;
        card.GetGameObject().SetActive(shown);
        if (!shown) continue;
        card.UpdateUI(*group[k].po, group[k].daysLeft);
        anyShown = true;
    }
    if (!anyShown) Grid->SetActive(false);
}
