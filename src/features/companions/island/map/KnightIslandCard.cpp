/*
 * Fills island cards and reward cells from the static tables, working on whatever object the
 * caller hands in and keeping nothing between calls. A reward column passes through ItemIds to
 * become a list of ids, and MakeItems turns that list into cells by running FillItem on each copy
 * of the template. The caller owns the list of cells it gets back and has to remove the old ones
 * before asking for new ones.
 */
#include "features/companions/island/map/KnightIslandCard.h"

#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/companions/island/KnightIslandPo.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/CellWidget.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace KnightIslandCard {

// The index is one below the island id: Fill passes id - 1, so island 3 loads
// "BG_2_Scene_KnightIsland". A sprite that fails to load leaves an empty picture, not the one
// shown before.
void SetPicture(host::GameObject& card, std::int32_t index) {
    CellWidget<host::Image>(card, "Image_BG (1)").sprite =
        SpriteLoader::LoadSprite(kAtlas, "BG_" + std::to_string(index) + "_Scene_KnightIsland")
            .value_or(host::Sprite{});
}

bool Fill(host::GameObject& card, std::int32_t islandId) {
    const KnightIslandPo* row = StaticDataManager::Instance().GetStaticData<KnightIslandPo>(islandId);
    host::Text& name = CellWidget<host::Text>(card, "Button/Text");
    if (!row) {
        host::Log::Warning("island map: island " + std::to_string(islandId) +
                           " has no row in the island table, its card is left empty");
        // The card may still show another island, so both name and picture are emptied.
        name.text.clear();
        CellWidget<host::Image>(card, "Image_BG (1)").sprite = host::Sprite{};
        return false;
    }
    name.text = row->name;
    SetPicture(card, row->id - 1);
    return true;
}

void Select(host::GameObject& card, bool selected) {
    CellObject(card, "Image_Select").SetActive(selected);
    CellObject(card, "Image_BG (2)").SetActive(!selected);
}

std::vector<std::int32_t> ItemIds(std::string_view column, std::int32_t islandId) {
    std::vector<std::int32_t> ids;
    if (column.empty()) return ids;
    // Order and duplicates are kept: "12|x|7|12" gives 12, 7, 12 and one warning.
    for (const std::string& piece : StringUtil::Split(column, '|')) {
        if (const auto id = StringUtil::TryParseInt(piece))
            ids.push_back(*id);
        else
            host::Log::Warning("island map: island " + std::to_string(islandId) + " names the reward \"" +
                               piece + "\", which is no item id");
    }
    return ids;
}

void FillItem(host::GameObject& cell, std::int32_t itemId) {
    ItemCellView& view = cell.GetOrAddComponent<ItemCellView>();
    view.UpdateObjRef();
    view.UpdateItemCellView(itemId);
    CellWidget<host::Text>(cell, "Image_BG/Text").text =
        KitLite::GetItemName(StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId), nullptr);
}

std::vector<host::GameObject*> MakeItems(host::GameObject& itemTemplate, host::GameObject& parent,
                                         const std::vector<std::int32_t>& itemIds) {
    std::vector<host::GameObject*> made;
    // The template is shown while it is copied, and hidden afterwards even if the list was empty.
    itemTemplate.SetActive(true);
    for (const std::int32_t id : itemIds) {
        host::GameObject& cell = host::GameObject::Instantiate(itemTemplate, &parent);
        FillItem(cell, id);
        made.push_back(&cell);
    }
    itemTemplate.SetActive(false);
    return made;
}

}  // namespace KnightIslandCard
