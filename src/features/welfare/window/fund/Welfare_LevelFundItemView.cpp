/*
 * Draws one level box from a fund row and keeps a copy of that row in data, which the click
 * handler of the owning view reads for the id. The row's state decides the gray material, the
 * taken mark and the red point. Both drawing methods call Bind first, so they can be used on a box
 * that was never bound.
 */
#include "features/welfare/window/fund/Welfare_LevelFundItemView.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "util/kit/KitLite.h"
#include "util/sceneobject/SceneObjectUtil.h"

std::int32_t Welfare_LevelFundItemView::IconItem(const LevelFundVO& row) {
    if (row.icon.empty()) return kDefaultIcon;
    // For example, "100200" gives item 100200, while "abc" is logged and gives 100004.
    if (const std::optional<std::int32_t> item = screen_parts::Integer(row.icon)) return *item;
    host::Log::Error("level fund: the icon \"" + row.icon + "\" of row " + std::to_string(row.id) +
                     " is no item id; the box draws item " + std::to_string(kDefaultIcon));
    return kDefaultIcon;
}

void Welfare_LevelFundItemView::showView(const LevelFundVO* row) {
    if (!row) return;
    Bind();
    data = *row;
    // State is read from the stored copy, since the row passed in is const and the other callers
    // of getState also use a mutable row.
    LevelFundVO& shown = *data;
    txtLv->text = KitLite::GetLevelString(shown.level, true) + "级礼包";
    if (const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(IconItem(shown))) {
        // An atlas that lacks the sprite still names what the box should draw.
        icon->sprite = item->GetItemIcon().value_or(screen_parts::Sprite("icon", item->icon));
        quality->sprite = item->GetQualityIconSprite().value_or(
            screen_parts::Sprite("common_ui", item->GetQualityIconImgName()));
    }
    const int state = shown.getState();
    if (state == 3) {
        const host::Material* gray = SceneObjectUtil::getUIGray();
        icon->material = gray ? *gray : host::Material{};
        quality->material = icon->material;
    } else if (state != 2) {
        // Boxes are redrawn in place, so the gray of an earlier draw has to be replaced with a
        // default material.
        icon->material = host::Material{};
        quality->material = host::Material{};
    }
    taked->SetActive(state == 3);
    redPoint->SetActive(state == 2);
}

void Welfare_LevelFundItemView::setHighLight(bool on) {
    Bind();
    outLine->SetActive(on);
}
