/*
 * Turns clicks on the tab bar into panel visibility and tab switches. OnClickTabToggle drops
 * clicks while a load flag is set; otherwise OnValueChange toggles the tab's slot first and then,
 * for a selected tab, calls Action_Int, through which the mediator reacts.
 */
#include "features/enhance/workshop/EquipMakeView.h"

bool& EquipMakeView::LoadFlag(int tab) {
    switch (tab) {
        case 1:
            return loadXiLian;
        case 2:
            return loadRemake;
        case 3:
            return loadRefine;
        default:
            return loadEquip;
    }
}

void EquipMakeView::OnClickTabToggle(host::GameObject*, int index, bool selected) {
    if (Loading()) return;
    OnValueChange(selected, index);
}

void EquipMakeView::OnValueChange(bool selected, int index) {
    const auto show = [this](std::size_t slot, bool on) {
        // The handle is empty until the slot's panel has loaded, and nothing is toggled then.
        if (host::GameObject* panel = List_Panel[slot].Get()) panel->SetActive(on);
    };
    switch (index) {
        case 0:
            show(0, selected);
            break;
        case 1:
            show(1, selected);
            break;
        // The recast mode shows the shared panel itself once it is told its mode.
        case 2:
            show(1, false);
            break;
        case 3:
            show(2, selected);
            break;
        default:
            return;
    }
    if (selected && Action_Int) Action_Int(index);
}
