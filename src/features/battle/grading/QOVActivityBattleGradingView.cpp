/*
 * Looks up the grading window's group rows on the first call and keeps them, so later calls return
 * the same vector without searching again.
 */
#include "features/battle/grading/QOVActivityBattleGradingView.h"

#include "features/battle/grading/BattleCellRows.h"
#include "features/battle/grading/QOVActivityBattleGradingInfo.h"
#include "host/widgets/Graphic.h"

const std::vector<QOVActivityBattleGradingInfo*>& QOVActivityBattleGradingView::list() {
    if (!listed_) {
        listed_ = true;
        DeclareWidgets();
        list_ = BattleCellRows<QOVActivityBattleGradingInfo>(
            list_root ? &list_root->GetGameObject() : nullptr, kDefaultRows);
    }
    return list_;
}
