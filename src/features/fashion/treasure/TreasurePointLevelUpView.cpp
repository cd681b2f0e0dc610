/*
 * Binds the level-up screen's pointers to its widgets by their paths in the asset, so the paths
 * here must match it.
 */
#include "features/fashion/treasure/TreasurePointLevelUpView.h"

#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"

void TreasurePointLevelUpView::DeclareWidgets() {
    // Makes a repeated call harmless: the widgets are declared once.
    if (declared_) return;
    declared_ = true;
    closeBtns[0] = &DeclareWidget<host::Button>("closeBtn");
    closeBtns[1] = &DeclareWidget<host::Button>("mask");
    level = &DeclareWidget<host::Text>("level");
    treasureNum = &DeclareWidget<host::Text>("treasureNum");
    for (std::size_t i = 0; i < properItems.size(); ++i) {
        // Paths count from 1 while the array counts from 0, so index 0 binds "properItems/Item1".
        const std::string path = "properItems/Item" + std::to_string(i + 1);
        Line& line = properItems[i];
        line.Tip = &DeclareWidget<host::Text>(path + "/Tip");
        line.num = &DeclareWidget<host::Text>(path + "/num");
        line.nextNum = &DeclareWidget<host::Text>(path + "/nextNum");
        // The line's root is the parent of its Tip text, so hiding it hides the whole line.
        line.root = line.Tip->GetGameObject().Parent();
    }
    ItemIcon = &DeclareWidget<host::Image>("ItemIcon");
    lackObj = &DeclareWidget<host::Button>("lackObj");
    itemCount = &DeclareWidget<host::Text>("itemCount");
    money = &DeclareWidget<host::Text>("money");
    levelUp = &DeclareWidget<host::Button>("levelUp");
}
