/*
 * Draws one content line of the popup from its DataTips. The id is parsed and looked up in the
 * item table for name and quality, and the cell is filled with id and count.
 */
#include "features/shops/giftbag/ShoppingTipsItem.h"

#include <cstdint>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/giftbag/DataTips.h"
#include "role/RoleSeams.h"
#include "util/color/ColorUtil.h"
#include "util/string/StringUtil.h"

void ShoppingTipsItem::OnRenderer() {
    Bind();
    const auto line = DataIf<DataTips>();
    if (!line) return;
    // Text that is no number counts as 0. An id without a table row gives an empty name, yet the
    // cell is still updated.
    const std::int32_t itemId = StringUtil::TryParseInt(line->id).value_or(0);
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    text_name->SetMarkup(host::Markup::Own(
        item ? ColorUtil::GetColorStringByQuality(item->name, item->quality) : std::string()));
    RoleSeams::Instance().UpdateItemCellView2(itemcellview->GetGameObject(), itemId, StringUtil::TryParseInt(line->number).value_or(0),
                                              false);
}
