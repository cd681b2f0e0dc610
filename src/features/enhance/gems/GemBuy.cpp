/*
 * Shows a gem on sale and the number chosen of it. Clicks change nothing here: they go to the
 * owner's callbacks, and the count moves only when the owner calls updateAddGem or
 * updateReduceGem. UpdateGem starts the cell over with new values.
 */
#include "features/enhance/gems/GemBuy.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/gems/GemCellLook.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"

namespace {

constexpr std::int32_t kCopper = 100002;

}  // namespace

void GemBuy::OnBound() {
    const host::Handle<GemBuy> self(this);
    BindButton(button, self, [](GemBuy& cell) {
        if (cell.PerBuyGemOnClick) cell.PerBuyGemOnClick(cell);
    });
    BindButton(CantUse, self, [](GemBuy& cell) {
        if (cell.CancleBuyGemOnClick) cell.CancleBuyGemOnClick(cell);
    });
}

void GemBuy::UpdateGem(const CommerceShopPo& row, std::int32_t preBuy, std::int32_t canBuy,
                       std::int32_t price) {
    Bind();
    Gem = row;
    StaticDataManager& data = StaticDataManager::Instance();
    GemCellLook::Gem(data.GetStaticData<NewItemPo>(row.itemId), quality, icon, Name);
    gemprice = price;
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // Without a points proxy the copper counts as 0, so a price above 0 is drawn as short.
    const std::int32_t copper = points ? points->getPoint(kCopper) : 0;
    Price->SetMarkup(host::Markup::Own(GemCellLook::Coloured(price, copper < price)));
    preBuyCount = preBuy;
    canBuyCount = canBuy;
    gemCount = preBuy;
    DrawCount();
    // The cancel button is there only while something is chosen, so a cell starting at 0 hides it.
    SetShown(CantUse, preBuy != 0);
    if (const NewItemPo* coin = data.GetStaticData<NewItemPo>(kCopper)) {
        if (auto sprite = coin->GetItemIcon())
            PriceIcon->sprite = *sprite;
        else
            PriceIcon->sprite = host::Sprite{"SpriteSheet/icon", coin->icon};
        PriceIcon->SetNativeSize();
    }
}

void GemBuy::DrawCount() { num->text = std::to_string(gemCount) + "/" + std::to_string(canBuyCount); }

void GemBuy::updateAddGem() {
    ++gemCount;
    DrawCount();
    SetShown(CantUse, true);
}

// Going from 1 to 0 hides the cancel button, so no further step down can be clicked.
void GemBuy::updateReduceGem() {
    --gemCount;
    DrawCount();
    if (gemCount <= 0) SetShown(CantUse, false);
}
