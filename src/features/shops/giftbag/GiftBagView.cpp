/*
 * Collects a row's cards once: direct children that carry a GiftView come first, in child order,
 * and new child objects fill the list up to four before all are bound.
 */
#include "features/shops/giftbag/GiftBagView.h"

#include <string>

#include "features/shops/giftbag/GiftView.h"
#include "host/scene/GameObject.h"

void GiftBagView::BindParts() {
    if (!listGift.empty()) return;
    host::GameObject& row = GetGameObject();
    for (std::size_t i = 0; i < row.ChildCount() && listGift.size() < kSlots; ++i)
        if (GiftView* card = row.GetChild(i).GetComponent<GiftView>()) listGift.push_back(card);
    while (listGift.size() < kSlots)
        listGift.push_back(&host::GameObject::Create("Gift" + std::to_string(listGift.size()), &row)
                                .AddComponent<GiftView>());
    for (GiftView* card : listGift) card->Bind();
}
