/*
 * Resolves the battle tab's cards and reward boxes on first use. Each accessor runs Parts, which
 * does its work once and keeps the pointers for later calls.
 */
#include "features/battle/tab/QOVActivityBattleView.h"

#include "features/battle/grading/BattleCellRows.h"
#include "features/battle/tab/QOVActivityBattleBoxInfo.h"
#include "features/battle/tab/QOVActivityBattleInfo.h"
#include "host/scene/GameObject.h"

void QOVActivityBattleView::Parts() {
    if (parts_) return;
    parts_ = true;
    // Fills the root pointers that the lines below read, so it has to come first.
    DeclareWidgets();
    for (auto [root, card] : {std::pair{info1_root, &info1_}, std::pair{info2_root, &info2_}}) {
        // A missing root leaves that card null, which callers must test for.
        if (!root) continue;
        *card = &root->GetOrAddComponent<QOVActivityBattleInfo>();
        (*card)->Bind();
    }
    boxList_ = BattleCellRows<QOVActivityBattleBoxInfo>(boxList_root, kBoxes);
}

QOVActivityBattleInfo* QOVActivityBattleView::info1() {
    Parts();
    return info1_;
}

QOVActivityBattleInfo* QOVActivityBattleView::info2() {
    Parts();
    return info2_;
}

const std::vector<QOVActivityBattleBoxInfo*>& QOVActivityBattleView::boxList() {
    Parts();
    return boxList_;
}
