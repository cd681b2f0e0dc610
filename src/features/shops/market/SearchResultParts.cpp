/*
 * Fills a search panel cell from an item row and passes the item's id to chooseSearchProp when its
 * toggle turns on.
 */
#include "features/shops/market/SearchResultParts.h"

#include "core/records/NewItemPo.h"
#include "host/scene/GameObject.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

void SearchResultParts::OnBound() {
    if (!toggle) return;
    toggle->onValueChanged.AddListener([this](bool on) {
        // Turning off is ignored. itemId is read when the toggle fires, so one listener serves the
        // cell through later SetProp calls.
        if (on && chooseSearchProp) chooseSearchProp(itemId);
    });
}

void SearchResultParts::SetProp(const NewItemPo& row, bool unwearable) {
    Bind();
    itemId = row.id;
    if (QualityImage)
        if (auto frame = row.GetQualityIconSprite()) QualityImage->sprite = *frame;
    if (Icon)
        if (auto icon = row.GetItemIcon()) Icon->sprite = *icon;
    if (UnEquip) UnEquip->SetActive(unwearable);
    if (NameText)
        NameText->SetMarkup(host::Markup::Own(
            ColorUtil::GetColorStringByQuality(KitLite::GetItemName(&row, nullptr), row.quality)));
}
