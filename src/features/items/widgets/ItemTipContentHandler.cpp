/*
 * Fills the right pane of the shared tip for an ordinary item. The data is either a table row or
 * an owned record, whose row is looked up by item id; with no row the tip stays untouched. The
 * header comes from the row's sprites, name and sub-type, and the description becomes the only
 * body text after the old body is cleared.
 */
#include "features/items/widgets/ItemTipContentHandler.h"

#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "features/items/widgets/PropTip.h"
#include "features/items/widgets/TipText.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

namespace {
constexpr std::int32_t kResourceType = 3;
}

void ItemTipContentHandler::ContentHandler() {
    const NewItemPo* row = std::get_if<NewItemPo>(&data);
    if (const auto* record = std::get_if<ItemVO>(&data))
        row = StaticDataManager::Instance().GetStaticData<NewItemPo>(record->itemId);
    if (!row) return;
    PropTip& tip = propTipView;
    SetSprite(tip.imgRightPropQualityBG, row->GetQualityBgSprite(), false);
    // Type 3 rows take their picture by the bigIcon name from the icon sheet; other types use the
    // row's own item icon.
    SetSprite(tip.iconRight,
              row->type == kResourceType ? SpriteLoader::LoadSprite("SpriteSheet/icon", row->bigIcon)
                                         : row->GetItemIcon(),
              true);
    SetSprite(tip.imgRightPropQualityIcon, row->GetQualityIconSprite(), true);
    if (tip.txtPropNameRight)
        tip.txtPropNameRight->SetMarkup(host::Markup::Own(
            ColorUtil::GetColorStringByQualityBlack(KitLite::GetItemName(row, nullptr), row->quality)));
    if (tip.txtPropDescLine02Right) tip.txtPropDescLine02Right->GetGameObject().SetActive(false);
    if (tip.txtPropDescLine03Right) {
        tip.txtPropDescLine03Right->SetMarkup(
            host::Markup::Own(TipText::Fill("<color=8b98a1>{0}</color>", {row->GetItemSubTypeInfo()})));
        tip.txtPropDescLine03Right->GetGameObject().SetActive(true);
    }
    tip.propDescVerLayoutRight().SetSpacing(8);
    host::Transform& content = tip.contentRight();
    ClearContent(content);
    // The table stores a line break as a backslash and the letter n, which is turned into a real
    // one here.
    AddText(content, TipText::ReplaceAll(row->descrip, "\\n", "\n"));
}
