/*
 * Fills one gift cell from an item record and a bag count. ResetValue sets the name, frame and
 * icon, has setCount draw the count and then writes the gain by sub type. setCount also works
 * alone, when just the count has changed.
 */
#include "features/friends/gift/GiftCellView.h"

#include "base/sprite/SpriteLoader.h"
#include "core/records/NewItemPo.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "ui/view/RowWidget.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

void GiftCellView::ResetValue(const NewItemPo& row, std::int32_t bagCount) {
    Bind();
    row_ = &row;
    m_name->SetMarkup(host::Markup::Own(
        ColorUtil::GetColorStringByQuality(KitLite::GetItemName(&row, nullptr), row.quality)));
    if (const auto frame = row.GetQualityIconSprite()) m_quality->sprite = *frame;
    if (const auto icon = row.GetItemIcon()) m_icon->sprite = *icon;
    setCount(bagCount);
    // The amount sits in a different field for each sub type: 20 reads useValue2, 34 reads
    // useValue.
    if (row.subType == 20) {
        m_add->text = "友好度+" + std::to_string(row.useValue2);
    } else if (row.subType == 34) {
        m_add->text = "人气+" + std::to_string(row.useValue);
    } else {
        SetShown(m_addFriendly, false);
        SetShown(m_add, false);
        SetShown(m_cost, false);
        host::Log::Error("a gift of sub type " + std::to_string(row.subType) + ": " + row.name);
    }
}

void GiftCellView::setCount(std::int32_t count) {
    Bind();
    // All count widgets are hidden first, so a cell going from 120 to 5 keeps no old digits.
    SetShown(m_num, false);
    host::Image* digits[] = {m_count1, m_count2, m_count3};
    for (host::Image* digit : digits) SetShown(digit, false);
    SetShown(m_mask, true);
    if (count <= 0) return;
    SetShown(m_mask, false);
    if (count >= 1000) {
        SetShown(m_num, true);
        m_num->text = std::to_string(count);
        return;
    }
    // Units come first: 305 puts 5 in m_count1, 0 in m_count2 and 3 in m_count3. For 7 the loop
    // ends after m_count1, so no leading zeros appear.
    std::int32_t rest = count;
    for (host::Image* digit : digits) {
        if (rest == 0) break;
        if (const auto sprite = SpriteLoader::LoadSprite("SpriteSheet/icon", std::to_string(rest % 10)))
            digit->sprite = *sprite;
        else
            digit->sprite = host::Sprite{"SpriteSheet/icon", std::to_string(rest % 10)};
        SetShown(digit, true);
        rest /= 10;
    }
}
