/*
 * Collects the reward widgets of the online award tab, taking those of the layout or making them,
 * so that list position equals threshold index.
 */
#include "features/welfare/window/online/Welfare_OnlineAwardView.h"

#include <string>

#include "features/welfare/window/online/Welfare_OnlineAwardItem.h"
#include "host/scene/GameObject.h"
#include "ui/view/CellWidget.h"

void Welfare_OnlineAwardView::BindParts(std::size_t thresholds) {
    DeclareWidgets();
    // A second call keeps the widgets already collected instead of listing them twice.
    if (!listItem.empty()) return;
    host::GameObject& rewards = CellObject(GetGameObject(), "Rewards");
    // A layout's own widgets count; without any, one is made per threshold.
    const std::size_t count = rewards.ChildCount() > 0 ? rewards.ChildCount() : thresholds;
    // Never more widgets than thresholds: with 5 thresholds, 3 layout children give 3 items, 7
    // give 5, and none gives 5 new ones.
    for (std::size_t i = 0; i < count && i < thresholds; ++i) {
        host::GameObject& object = CellObject(rewards, "Item" + std::to_string(i));
        auto* item = object.GetComponent<Welfare_OnlineAwardItem>();
        if (!item) item = &object.AddComponent<Welfare_OnlineAwardItem>();
        item->Bind();
        listItem.push_back(item);
    }
}
