/*
 * Turns an item id into its quality background: the item's row supplies the quality that completes
 * the sprite name, so quality 3 loads "item_quality_3".
 */
#include "features/activity/QOVActivityUtil.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"

std::optional<host::Sprite> QOVActivityUtil::GetItemQualityBG(std::int32_t itemID) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemID);
    if (!row) return std::nullopt;
    return SpriteLoader::LoadSprite(kAtlas, kQualityPrefix + std::to_string(row->quality));
}
