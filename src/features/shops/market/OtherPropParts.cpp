/*
 * Fills one cell from an item row, which gives the looks and the name, and a listing, which gives
 * count, price and currency. SetBoothPropData binds the widgets before it writes to them and skips
 * those that are absent.
 */
#include "features/shops/market/OtherPropParts.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/market/BoothPropParts.h"
#include "ui/screen/ScreenFor.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

void OtherPropParts::OnBound() {
    BindButton(Quality, host::Handle<OtherPropParts>(this), [](OtherPropParts& cell) {
        // Read at the click, so a refilled cell opens the tip of its latest listing; without a
        // record the click does nothing.
        if (cell.BoothProp) ShopsSeams::Instance().showItemRecordTip(cell.BoothProp);
    });
}

void OtherPropParts::SetBoothPropData(const NewItemPo& row, const ShelvesPrePropVO& listing) {
    Bind();
    BoothProp = listing.itemVo;
    if (QualityImage)
        if (auto frame = row.GetQualityIconSprite()) QualityImage->sprite = *frame;
    if (Icon)
        if (auto icon = row.GetItemIcon()) Icon->sprite = *icon;
    BoothPropParts::SetCountDigits(listing.num, Count1, Count2, Count3);
    if (PropName)
        PropName->SetMarkup(host::Markup::Own(
            ColorUtil::GetColorStringByQuality(KitLite::GetItemName(&row, nullptr), row.quality)));
    // The currency is itself an item, so its icon comes from its own row; if the row or icon is
    // not found, the previous sprite stays.
    if (PriceIcon)
        if (const NewItemPo* currency =
                StaticDataManager::Instance().GetStaticData<NewItemPo>(listing.priceItemId))
            if (auto icon = currency->GetItemIcon()) {
                PriceIcon->sprite = *icon;
                PriceIcon->SetNativeSize();
            }
    if (Price) Price->text = std::to_string(listing.price);
}
