/*
 * Draws one goods cell of a booth and turns its two taps into callbacks. SetBoothPropData copies
 * the record into the cell's fields and fills the widgets from it; the taps and the per-frame
 * countdown later read those fields, not the caller's record. Both the first drawing and Update
 * decide on the countdown through UnderNotice, so they follow the same server clock.
 */
#include "features/shops/market/BoothPropParts.h"

#include <optional>

#include "base/sprite/SpriteLoader.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

namespace {

constexpr std::int32_t kEquipment = 2;
constexpr std::int32_t kSilverIngot = 100003;
constexpr const char* kDigits = "SpriteSheet/icon";

void SetSprite(host::Image* image, const std::optional<host::Sprite>& sprite) {
    if (image && sprite) image->sprite = *sprite;
}

void Digit(host::Image* image, std::int32_t digit) {
    if (!image) return;
    SetSprite(image, SpriteLoader::LoadSprite(kDigits, std::to_string(digit)));
    SetShown(image, true);
}

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// Leading zero parts are left out, but once a larger part is written the smaller ones are filled
// with zeros. 7200 gives "2:00:00", 600 gives "10:00" and 5 gives "05"; 90061 loses its whole day,
// leaving 3661, and gives "1:01:01".
std::string BoothPropParts::NoticeText(std::int64_t seconds) {
    if (seconds <= 0) return {};
    const std::int64_t inDay = seconds % 86400;
    const std::int64_t hours = inDay / 3600;
    const std::int64_t minutes = inDay % 3600 / 60;
    const std::int64_t secs = inDay % 60;
    std::string text;
    if (hours != 0) text += std::to_string(hours) + ":";
    if (minutes != 0)
        text += TwoDigits(minutes) + ":";
    else if (!text.empty())
        text += "00:";
    if (secs != 0)
        text += TwoDigits(secs);
    else if (!text.empty())
        text += "00";
    return text;
}

void BoothPropParts::SetCountDigits(std::int32_t count, host::Image* ones, host::Image* tens,
                                    host::Image* hundreds) {
    // All three images are hidden first because cells are reused: a count of 5 after one of 120
    // would otherwise keep the old tens and hundreds.
    SetShown(ones, false);
    SetShown(tens, false);
    SetShown(hundreds, false);
    if (count <= 1 || count >= 1000) return;
    // For 305 the ones show 5, the tens 305 / 10 % 10 = 0 and the hundreds 3.
    Digit(ones, count % 10);
    if (count >= 10) Digit(tens, count / 10 % 10);
    if (count >= 100) Digit(hundreds, count / 100);
}

bool BoothPropParts::UnderNotice() const {
    // The comparison is inclusive: goods with a tradeSec of 100 are still under notice at second
    // 100.
    return static_cast<double>(tradeSec) >= GameApp::serverSecond.load();
}

void BoothPropParts::OnBound() {
    const host::Handle<BoothPropParts> self(this);
    // The request is built at the moment of the tap, so it carries the goods the cell holds then.
    BindButton(button, self, [](BoothPropParts& cell) {
        SendBuyStallPropVO buy;
        buy.roleId = cell.roleId;
        buy.idx = cell.index;
        buy.itemId = cell.ItemId;
        buy.price = cell.price;
        buy.priceItem = cell.priceItem;
        buy.StockCount = cell.StockCount;
        buy.tradeSec = cell.tradeSec;
        if (cell.BoothPropPartsOnClick) cell.BoothPropPartsOnClick(buy);
    });
    BindButton(Quality, self, [](BoothPropParts& cell) {
        if (cell.PropSearchTipOnClick) cell.PropSearchTipOnClick(cell.stallPropVo);
    });
}

void BoothPropParts::SetBoothPropData(std::int64_t owner, const StallPropVO& goods, bool marked) {
    Bind();
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(goods.itemId);
    stallPropVo = goods;
    roleId = owner;
    index = goods.idx;
    ItemId = goods.itemId;
    price = goods.price;
    priceItem = goods.priceItemId;
    StockCount = goods.quantity;
    tradeSec = goods.tradeSec;

    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without a role the career counts as 0, so equipment of another career is marked.
    const std::int32_t career = role ? role->roleBaseInfo().clan : 0;
    SetShown(UnEquip, row && row->type == kEquipment && row->career != career);
    if (row) {
        SetSprite(QualityImage, row->GetQualityIconSprite());
        SetSprite(Icon, row->GetItemIcon());
    }
    SetCountDigits(goods.quantity, Count1, Count2, Count3);
    const bool notice = UnderNotice();
    SetShown(PublicityIcon, notice);
    SetShown(TimeText, notice);
    if (notice && TimeText)
        TimeText->text = NoticeText(static_cast<std::int64_t>(tradeSec - GameApp::serverSecond.load()));
    if (PropName)
        PropName->SetMarkup(
            host::Markup::Own(row ? ColorUtil::GetColorStringByQuality(
                                        KitLite::GetItemName(row, goods.itemVo.get()), row->quality)
                                  : std::string()));
    SetShown(Select, marked);
    if (PriceIcon) {
        if (const NewItemPo* currency =
                StaticDataManager::Instance().GetStaticData<NewItemPo>(goods.priceItemId)) {
            SetSprite(PriceIcon, currency->GetItemIcon());
            PriceIcon->SetNativeSize();
        }
    }
    // The balance compared is the silver ingots', whatever the currency of the price.
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // Without the resource model the balance is 0, so any positive price takes the first colour.
    // Holding exactly the price takes the second.
    const std::int32_t held = points ? points->getPoint(kSilverIngot) : 0;
    if (Price)
        Price->SetMarkup(host::Markup::Own((held < goods.price ? "<color=#ca0f31>" : "<color=#1c2832>") +
                                           std::to_string(goods.price) + "</color>"));
}

void BoothPropParts::Update() {
    if (!TimeText || !UnderNotice()) return;
    TimeText->text = NoticeText(static_cast<std::int64_t>(tradeSec - GameApp::serverSecond.load()));
}
