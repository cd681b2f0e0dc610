#include "features/shops/giftbag/ShoppingTipsItem.h"

#include <charconv>
#include <cstdint>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/giftbag/DataTips.h"
#include "role/RoleSeams.h"
#include "util/color/ColorUtil.h"

namespace {

std::int32_t Number(const std::string& text) {
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void ShoppingTipsItem::OnRenderer() {
    Bind();
    const auto line = DataIf<DataTips>();
    if (!line) return;
    const std::int32_t itemId = Number(line->id);
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    text_name->SetMarkup(host::Markup::Own(
        item ? ColorUtil::GetColorStringByQuality(item->name, item->quality) : std::string()));
    RoleSeams::Instance().UpdateItemCellView2(itemcellview->GetGameObject(), itemId, Number(line->number),
                                              false);
}
