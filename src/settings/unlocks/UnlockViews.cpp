/*
 * Ties each view class to its name and asset; both mediators call it from their constructors, so
 * it must tolerate repeated calls.
 */
#include "settings/unlocks/UnlockViews.h"

#include "settings/unlocks/pop/SystemOpenPopView.h"
#include "settings/unlocks/reward/SystemOpenView.h"
#include "ui/view/UIViewLoader.h"

void RegisterUnlockViews() {
    UIViewLoader::RegisterView<SystemOpenView>("SystemOpenView", {SystemOpenView::kAssetName});
    UIViewLoader::RegisterView<SystemOpenPopView>("SystemOpenPopView", {SystemOpenPopView::kAssetName});
}
