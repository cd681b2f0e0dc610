/*
 * Draws one bag gem cell from an item record and passes its click on through onClick. UpdateGem
 * redraws everything, while SetChoose moves only the check mark; both store the two positions that
 * OnClick compares later.
 */
#include "features/enhance/gems/HaveGem.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/gems/GemCellLook.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"

namespace {

constexpr const char* kDigitAtlas = "SpriteSheet/icon";

void Digit(host::Image* image, int digit) {
    if (!image) return;
    image->sprite = host::Sprite{kDigitAtlas, std::to_string(digit)};
    image->GetGameObject().SetActive(true);
}

}  // namespace

void HaveGem::OnBound() {
    BindButton(button, host::Handle<HaveGem>(this), &HaveGem::OnClick);
}

void HaveGem::UpdateGem(const ItemVOPtr& item, std::int32_t at, std::int32_t selected) {
    Bind();
    itemVO = item;
    index = at;
    selectIndex = selected;
    itemPO = item ? StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId) : nullptr;
    GemCellLook::Gem(itemPO, quality, icon, Label);
    // DrawCount only shows widgets and hides none, so all four are cleared first; otherwise a cell
    // going from 120 to 15 would keep its third digit.
    for (host::Image* digit : {Count1, Count2, Count3}) GemCellLook::Show(digit, false);
    GemCellLook::Show(Count, false);
    DrawCount(item ? item->num : 0);
    SetChoose(at, selected);
}

void HaveGem::DrawCount(std::int32_t count) {
    if (count < 2 || count > 999) {
        Count->text = std::to_string(count);
        GemCellLook::Show(Count, true);
        return;
    }
    // Count1 holds the units: 207 gives Count1 = 7, Count2 = 0 and Count3 = 2.
    Digit(Count1, count % 10);
    if (count >= 10) Digit(Count2, count / 10 % 10);
    if (count >= 100) Digit(Count3, count / 100);
}

void HaveGem::SetChoose(std::int32_t at, std::int32_t selected) {
    Bind();
    index = at;
    selectIndex = selected;
    Checkmark->sprite = host::Sprite{kCheckAtlas, at == selected ? kSelected : kUnselected};
}

void HaveGem::OnClick() {
    // Clicking the gem already selected reports nothing, and an unset callback is skipped.
    if (index != selectIndex && onClick) onClick(itemVO, index);
}
