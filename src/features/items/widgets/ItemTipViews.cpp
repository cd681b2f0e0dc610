/*
 * Registers the tip and its centred form under their asset names; PropTip::Show calls this before
 * opening the screen.
 */
#include "features/items/widgets/ItemTipViews.h"

#include "features/items/widgets/PropTip.h"
#include "features/items/widgets/PropTipCenterMediator.h"
#include "ui/view/UIViewLoader.h"

void RegisterItemTipViews() {
    UIViewLoader::RegisterView<PropTip>(PropTip::kAssetName);
    UIViewLoader::RegisterView<PropTipCenterView>(PropTipCenterView::kAssetName);
}
