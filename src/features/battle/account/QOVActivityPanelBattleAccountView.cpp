/*
 * Builds the result window's row lists on first request. Each accessor goes through Rows, so it
 * makes no difference which list is asked for first: all four are filled together.
 */
#include "features/battle/account/QOVActivityPanelBattleAccountView.h"

#include "features/battle/account/QOVActivityBattleHSZDAccountInfo.h"
#include "features/battle/account/QOVActivityBattleWinOrFailInfo.h"
#include "features/battle/grading/BattleCellRows.h"

void QOVActivityPanelBattleAccountView::Rows() {
    if (rows_) return;
    // Set before the work starts, so a nested call returns at once and the lists are built a
    // single time.
    rows_ = true;
    // Must come first: the four list roots read below start out null and are bound by this call.
    DeclareWidgets();
    left_ = BattleCellRows<QOVActivityBattleWinOrFailInfo>(winOrFail_LeftList_root, kArenaRows);
    right_ = BattleCellRows<QOVActivityBattleWinOrFailInfo>(winOrFail_RightList_root, kArenaRows);
    hszd_ = BattleCellRows<QOVActivityBattleHSZDAccountInfo>(hszdInfoList_root, kRankedRows);
    finals_ = BattleCellRows<QOVActivityBattleHSZDAccountInfo>(gangWarsFinalInfoList_root, kFinalsRows);
}

const std::vector<QOVActivityBattleWinOrFailInfo*>& QOVActivityPanelBattleAccountView::winOrFail_LeftList() {
    Rows();
    return left_;
}

const std::vector<QOVActivityBattleWinOrFailInfo*>& QOVActivityPanelBattleAccountView::winOrFail_RightList() {
    Rows();
    return right_;
}

const std::vector<QOVActivityBattleHSZDAccountInfo*>& QOVActivityPanelBattleAccountView::hszdInfoList() {
    Rows();
    return hszd_;
}

const std::vector<QOVActivityBattleHSZDAccountInfo*>&
QOVActivityPanelBattleAccountView::gangWarsFinalInfoList() {
    Rows();
    return finals_;
}
