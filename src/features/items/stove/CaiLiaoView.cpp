/*
 * Fills one material cell from an item record and two counts: a single comparison decides both the
 * count's colour and whether the add and grey pictures show.
 */
#include "features/items/stove/CaiLiaoView.h"

#include <string>

#include "assets/ResourcesMgr.h"
#include "core/records/NewItemPo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/RowWidget.h"

void CaiLiaoView::SetData(const NewItemPo& po, std::int32_t curNum, std::int32_t ItemNeedCount) {
    SetShown(Icon, false);
    if (Quality)
        Quality->sprite = ResourcesMgr::getInstance().LoadSprite("Sprites/" + po.GetQualityBgImgName());
    // Holding exactly the needed count is enough: 5 of 5 is plain, 4 of 5 shows the 4 in red.
    const bool lacking = curNum < ItemNeedCount;
    if (text)
        text->SetMarkup(host::Markup::Own(
            lacking
                ? "<color=#ca0f31ff>" + std::to_string(curNum) + " </color>/" + std::to_string(ItemNeedCount)
                : std::to_string(curNum) + "/" + std::to_string(ItemNeedCount)));
    SetShown(AddPic, lacking);
    SetShown(GrayPic, lacking);
}
