/*
 * Turns the panel's layout into lists of widget pointers that other code can fill and wire by
 * index. BindParts walks the token, comprehension and reward lists in child order, creates what a
 * list lacks, then attaches and binds the board, record and message panels. OnEnable and Update
 * hold no logic of their own: they pass on to the callbacks set from outside, if there are any.
 */
#include "features/companions/island/canwu/Panel_CanWu_KnightIsland.h"

#include <string>

#include "features/companions/island/canwu/Panel_Body_KnightIsland.h"
#include "features/companions/island/map/Panel_Message_KnightIsland.h"
#include "features/companions/island/map/Panel_Record_KnightIsland.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"

namespace {

// The children of a list, or `count` new ones named prefix + index where the layout has none.
std::vector<host::GameObject*> Entries(host::GameObject& list, const char* prefix, int count) {
    // The count matters only for an empty list: a layout that brings three children keeps its
    // three, whatever was asked for.
    if (list.ChildCount() == 0)
        for (int i = 0; i < count; ++i) host::GameObject::Create(prefix + std::to_string(i), &list);
    std::vector<host::GameObject*> entries;
    for (std::size_t i = 0; i < list.ChildCount(); ++i) entries.push_back(&list.GetChild(i));
    return entries;
}

}  // namespace

void Panel_CanWu_KnightIsland::BindParts() {
    DeclareWidgets();
    // Every list below is appended to, so a second pass would double the entries. The flag goes up
    // before the work starts.
    if (parts_) return;
    parts_ = true;
    for (host::GameObject* entry : Entries(*moneyList, "Money_", kDefaultKinds)) {
        Money money;
        money.root = entry;
        money.icon = &CellWidget<host::Image>(*entry, "Image_MomeyType");
        money.count = &CellWidget<host::Text>(*entry, "Text_Num");
        money.buy = &CellWidget<host::Button>(*entry, "Btn_Buy");
        List_Money.push_back(money);
    }
    for (host::GameObject* entry : Entries(*canWuList, "CanWu_", kDefaultKinds)) {
        CanWu canWu;
        canWu.root = entry;
        canWu.image = &WidgetOn<host::Image>(*entry);
        canWu.button = &WidgetOn<host::Button>(*entry);
        canWu.icon = &CellWidget<host::Image>(*entry, "Image_MoneyType");
        canWu.count = &CellWidget<host::Text>(*entry, "Text_Num");
        List_CanWu.push_back(canWu);
    }
    if (rewardList->ChildCount() == 0)
        for (int i = 0; i < kDefaultRewards; ++i)
            if (ItemCellView* cell = ItemCellView::Create({}, rewardList))
                cell->GetGameObject().SetName("Reward_" + std::to_string(i));
    for (std::size_t i = 0; i < rewardList->ChildCount(); ++i) {
        host::GameObject& entry = rewardList->GetChild(i);
        Reward reward;
        reward.root = &entry;
        reward.cell = entry.GetComponent<ItemCellView>();
        // A reward entry from the layout may lack the cell component; one added here has its
        // references resolved before first use.
        if (!reward.cell) {
            reward.cell = &entry.AddComponent<ItemCellView>();
            reward.cell->UpdateObjRef();
        }
        reward.name = &CellWidget<host::Text>(entry, "Text_Name");
        List_Reward.push_back(reward);
    }
    Panel_Body = &Panel_BodyObject->GetOrAddComponent<Panel_Body_KnightIsland>();
    Panel_Body->Bind();
    Panel_Record = &Panel_RecordObject->GetOrAddComponent<Panel_Record_KnightIsland>();
    Panel_Record->Bind();
    Panel_Message = &Panel_MessageObject->GetOrAddComponent<Panel_Message_KnightIsland>();
    Panel_Message->Bind();
}

// Also runs before a callback is set, in which case nothing is reported.
void Panel_CanWu_KnightIsland::OnEnable() {
    DeclaredView::OnEnable();
    if (onVisible) onVisible();
}

void Panel_CanWu_KnightIsland::Update() {
    if (Action_Update) Action_Update();
}
