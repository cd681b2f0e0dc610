/*
 * Fills one booth cell from a goods record or turns it into a placeholder with a text, then keeps
 * its countdown running. setShelvesProp stores the type, record and end time, and the countdown,
 * the click record and the item tip work from those stored values. Because cells are reused, both
 * paths reset what an earlier drawing may have left. The widgets have to be bound first, which
 * setShelvesProp and setCount see to themselves.
 */
#include "features/shops/market/ShelvesPropParts.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/ShopsSeams.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

namespace {

constexpr const char* kDigitAtlas = "SpriteSheet/icon";

// A digit without a sprite gets an empty one, so a reused cell does not keep showing its former
// number.
void SetDigit(host::Image* image, std::int32_t digit) {
    if (!image) return;
    image->sprite = SpriteLoader::LoadSprite(kDigitAtlas, std::to_string(digit)).value_or(host::Sprite{});
    image->GetGameObject().SetActive(true);
}

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

void ShelvesPropParts::OnBound() {
    host::Handle<ShelvesPropParts> self(this);
    BindClick(CellBtn, self, &ShelvesPropParts::OnClick);
    BindClick(QualityBtn, self, &ShelvesPropParts::OnIconClick);
}

// Minutes and seconds are padded to two digits but hours are not: 5 s gives "05" and 3605 s gives
// "1:00:05".
std::string ShelvesPropParts::FromatTime(std::int64_t seconds) {
    if (seconds <= 0) return {};
    const std::int64_t hours = seconds % 86400 / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t secs = seconds % 60;
    std::string text;
    if (hours != 0) text += std::to_string(hours) + ":";
    // A zero part is written just when something stands before it, so "1:00:05" keeps its minutes
    // while 59 s is simply "59".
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

// tradeSec is the moment the period ends, on the same clock as serverSecond; at exactly that
// second the period is over.
bool ShelvesPropParts::InPublicity() const {
    return type == kGoods && static_cast<double>(tradeSec) > GameApp::serverSecond.load();
}

void ShelvesPropParts::DrawTime() {
    if (Time) Time->text = FromatTime(tradeSec - static_cast<std::int64_t>(GameApp::serverSecond.load()));
}

// Count1 holds the ones, Count2 the tens and Count3 the hundreds, so 125 puts 5, 2 and 1 in them.
// All three are hidden first, which clears the longer number of an earlier drawing.
void ShelvesPropParts::setCount(std::int32_t count) {
    Bind();
    for (host::Image* digit : {Count1, Count2, Count3}) SetShown(digit, false);
    if (count < 1 || count >= 1000) return;
    SetDigit(Count1, count % 10);
    if (count >= 10) SetDigit(Count2, count / 10 % 10);
    if (count >= 100) SetDigit(Count3, count / 100);
}

void ShelvesPropParts::setShelvesProp(std::int32_t cellType, std::int32_t position, const StallPropVO* goods,
                                      std::int32_t status) {
    Bind();
    type = cellType;
    index = position;
    if (type != kGoods || !goods) {
        // Goods without a record become an empty cell, so that the text, the click and
        // DescribeCells agree on the type.
        if (type == kGoods) type = kEmpty;
        stallPropVo = {};
        itemVo = nullptr;
        tradeSec = 0;
        SetShown(Text, true);
        if (Text)
            Text->SetMarkup(host::Markup::Own(
                LocalizationText::GetText(type == kAddCell ? "Stall_CellAdd" : "Stall_EnptyCell")));
        // The casts give the list one element type, as a braced list of different pointer types
        // would not compile here.
        for (host::Component* part :
             {static_cast<host::Component*>(PropName), static_cast<host::Component*>(Quality),
              static_cast<host::Component*>(Price), static_cast<host::Component*>(Time)})
            if (part) part->GetGameObject().SetActive(false);
        SetShown(ShelvesOff, false);
        return;
    }
    stallPropVo = *goods;
    // For goods the record's own index replaces the position passed in.
    index = goods->idx;
    itemVo = goods->itemVo;
    tradeSec = goods->tradeSec;
    SetShown(Text, false);
    SetShown(Quality, true);
    SetShown(Price, true);
    SetShown(Time, true);
    SetShown(PropName, true);
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(goods->itemId);
    if (Quality)
        Quality->sprite = row ? row->GetQualityIconSprite().value_or(host::Sprite{}) : host::Sprite{};
    if (Icon) Icon->sprite = row ? row->GetItemIcon().value_or(host::Sprite{}) : host::Sprite{};
    // A single item passes 0, which leaves the digits hidden.
    setCount(goods->quantity > 1 ? goods->quantity : 0);
    if (Price) Price->text = std::to_string(goods->price);
    if (PriceIcon) {
        const NewItemPo* currency =
            StaticDataManager::Instance().GetStaticData<NewItemPo>(goods->priceItemId);
        PriceIcon->sprite = currency ? currency->GetItemIcon().value_or(host::Sprite{}) : host::Sprite{};
        PriceIcon->SetNativeSize();
    }
    // Depends on type and tradeSec being set above. The result also overrides the earlier showing
    // of Time, which is visible just during the period.
    const bool publicity = InPublicity();
    SetShown(PublicityIcon, publicity);
    SetShown(Time, publicity);
    if (publicity)
        DrawTime();
    else if (Time)
        Time->text.clear();
    if (PropName)
        PropName->SetMarkup(host::Markup::Own(
            row ? ColorUtil::GetColorStringByQuality(KitLite::GetItemName(row, itemVo.get()), row->quality)
                : std::string()));
    SetShown(ShelvesOff, status == 0);
}

void ShelvesPropParts::Update() {
    if (InPublicity()) DrawTime();
}

// Cells without goods hand on a default record, so a receiver has to look at the type given beside
// it, as OnCell does.
PropShelvesOrOffVO ShelvesPropParts::ClickRecord() const {
    PropShelvesOrOffVO record;
    if (type != kGoods) return record;
    record.itemId = stallPropVo.itemId;
    record.idex = stallPropVo.idx;
    record.num = stallPropVo.quantity;
    record.price = stallPropVo.price;
    record.priceItemId = stallPropVo.priceItemId;
    record.shelvesType = 1;
    record.itemVo = itemVo;
    return record;
}

void ShelvesPropParts::OnClick() {
    if (ShelvesOffOnClick) ShelvesOffOnClick(ClickRecord(), type);
}

void ShelvesPropParts::OnIconClick() {
    if (type == kGoods && itemVo) ShopsSeams::Instance().showItemRecordTip(itemVo);
}
