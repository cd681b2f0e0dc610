/*
 * Draws one open auction entry and turns its two buttons into payment requests. Rendering and
 * clicks each fetch the cell's current entry, so a click uses the prices held at that moment. The
 * proxy then checks the ingots and asks for confirmation.
 */
#include "features/dungeons/bosschallenge/GuildPmItem.h"

#include <string>

#include "core/records/NewItemPo.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/bosschallenge/FightBossRecords.h"
#include "features/dungeons/bosschallenge/FightBossText.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleSeams.h"
#include "ui/screen/ScreenFor.h"

namespace {

// The coloured item name of an entry; empty (the entry's error logged) for an entry without one item.
std::string ColouredName(const FightBossPmAucSvo& entry) {
    const NewItemPo* item = entry.GetItemPo();
    return item ? item->GetQualityHexColorName("") : std::string();
}

}  // namespace

void GuildPmItem::OnBound() {
    const host::Handle<GuildPmItem> self(this);
    BindClick(btn_bid, self, &GuildPmItem::OnBid);
    BindClick(btn_buyOut, self, &GuildPmItem::OnBuyOut);
}

void GuildPmItem::OnRenderer() {
    Bind();
    const auto entry = GetData<FightBossPmAucSvo>();
    if (!entry) return;
    // Without an item row the method returns before any content is written to the widgets.
    const NewItemPo* item = entry->GetItemPo();
    if (!item) return;
    const auto& draw = RoleSeams::Instance().UpdateItemCellView2;
    draw(itemCell->GetGameObject(), item->id, 1, false);
    txt_name->text = item->GetQualityHexColorName("");
    txt_level->SetMarkup(host::Markup::Own(std::to_string(item->lv) + FightBossText::Text("level")));
    txt_maxPrice->text = std::to_string(entry->PayNumMax);
    txt_curPrice->text = std::to_string(entry->CurrentPrice());
    txt_time->text = entry->GetRemindTimeString();
    const bool own = entry->IsSelf();
    // Exactly one of the two is shown: the mark for the top bidder, the bid button for everyone
    // else.
    img_myPrice->GetGameObject().SetActive(own);
    btn_bid->GetGameObject().SetActive(!own);
}

void GuildPmItem::OnBid() {
    const auto entry = GetData<FightBossPmAucSvo>();
    const FightBossProxy* proxy = FightBossProxy::Current();
    if (!entry || !proxy || !entry->GetItemPo()) return;
    // The offer is one step above the shown price: 100 with a step of 10 bids 110, also when
    // nobody has bid yet and 100 is the starting price.
    proxy->RequestPmPay(entry->AucId, entry->CurrentPrice() + entry->PayNumStep, ColouredName(*entry), 1);
}

void GuildPmItem::OnBuyOut() {
    const auto entry = GetData<FightBossPmAucSvo>();
    const FightBossProxy* proxy = FightBossProxy::Current();
    if (!entry || !proxy || !entry->GetItemPo()) return;
    // Offers PayNumMax whatever the current bid is; the 0 selects the buy-out wording.
    proxy->RequestPmPay(entry->AucId, entry->PayNumMax, ColouredName(*entry), 0);
}
