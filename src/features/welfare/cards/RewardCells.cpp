/*
 * Turns a reward text into item entries and lays them out as cells under a parent object. Parse
 * yields the list that Fill takes. Fill works on the children already there, adds the ones it
 * lacks and hides the surplus, so it can run again on the same parent with a longer or shorter
 * list.
 */
#include "features/welfare/cards/RewardCells.h"

#include "features/items/widgets/ItemCellView.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIManager.h"
#include "util/string/StringUtil.h"

namespace RewardCells {

namespace {

constexpr int kTipSortingOrder = 11;

}  // namespace

std::vector<Entry> Parse(const std::string& reward) {
    std::vector<Entry> entries;
    if (reward.empty()) return entries;
    for (const std::string& piece : StringUtil::Split(reward, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(piece, '|');
        const std::optional<std::int32_t> itemId = StringUtil::TryParseInt(parts[0]);
        // An id alone takes the default count of Entry, while a count that is present but no
        // integer drops the piece: "5|20,7,8|x" gives 5 with 20 and 7 with 0.
        const std::optional<std::int32_t> count =
            parts.size() > 1 ? StringUtil::TryParseInt(parts[1]) : std::optional<std::int32_t>(Entry().count);
        if (!itemId || !count) {
            host::Log::Warning("reward \"" + reward + "\": the piece \"" + piece + "\" is no item and count");
            continue;
        }
        Entry entry;
        entry.itemId = *itemId;
        entry.count = *count;
        entries.push_back(entry);
    }
    return entries;
}

void Fill(host::GameObject& parent, const std::vector<Entry>& entries, const host::GameObject* cellTemplate,
          float scale, TipLayer tipLayer) {
    // Scaling happens only when a cell is added, so a later call with another scale leaves earlier
    // cells as they are.
    while (parent.ChildCount() < entries.size()) {
        host::GameObject& cell = cellTemplate ? host::GameObject::Instantiate(*cellTemplate, &parent)
                                              : host::GameObject::Create("item", &parent);
        host::Template::StripClone(cell);
        cell.GetTransform().SetLocalScale({scale, scale, scale});
    }
    for (std::size_t k = 0; k < parent.ChildCount(); ++k) {
        host::GameObject& cell = parent.GetChild(k);
        if (k >= entries.size()) {
            cell.SetActive(false);
            continue;
        }
        ItemCellView& view = cell.GetOrAddComponent<ItemCellView>();
        view.UpdateItemCellView2(entries[k].itemId, entries[k].count, false);
        // The cell's own tap opens the item's tip on the overlay; lifted, the overlay then sorts
        // above the window the cells belong to.
        if (tipLayer == TipLayer::AboveWindow)
            view.SetOnClickAction2([] {
                // The overlay is looked up at the tap, not while filling.
                if (host::Canvas* overlay = UIManager::GetCanvasLayer(CanvasLayerOption::Overlay)) {
                    overlay->overrideSorting = true;
                    overlay->sortingOrder = kTipSortingOrder;
                }
            });
        else
            view.SetOnClickAction2(nullptr);
        // Brings back a cell that an earlier, shorter list had hidden.
        cell.SetActive(true);
    }
}

}  // namespace RewardCells
