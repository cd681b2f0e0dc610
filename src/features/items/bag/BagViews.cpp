/*
 * Ties the bag's view classes to the asset names they are loaded by, through UIViewLoader. Each
 * class supplies its own kAssetName, so the key and the class stay in step.
 */
#include "features/items/bag/BagViews.h"

#include "features/items/bag/BagItemFuctionView.h"
#include "features/items/bag/BagPackView.h"
#include "features/items/bag/BagPopUpView.h"
#include "features/items/bag/ParcelView.h"
#include "features/items/bag/SellOrDecomposeView.h"
#include "features/items/bag/TempBagView.h"
#include "features/items/bag/WarehouseView.h"
#include "ui/view/UIViewLoader.h"

// ParcelMediator's constructor calls this, as may other mediators, so the same registrations can
// be made more than once in a run.
void RegisterBagViews() {
    // The name is passed twice: as the view's key and as the one entry of its list.
    UIViewLoader::RegisterView<BagPackView>(BagPackView::kAssetName, {BagPackView::kAssetName});
    UIViewLoader::RegisterView<ParcelView>(ParcelView::kAssetName, {ParcelView::kAssetName});
    UIViewLoader::RegisterView<TempBagView>(TempBagView::kAssetName, {TempBagView::kAssetName});
    UIViewLoader::RegisterView<BagPopUpView>(BagPopUpView::kAssetName, {BagPopUpView::kAssetName});
    // The sell-or-decompose panel is a part of the bag page, not a screen of its own.
    UIViewLoader::RegisterView<SellOrDecomposeView>(SellOrDecomposeView::kAssetName);
    UIViewLoader::RegisterView<BagItemFuctionView>(BagItemFuctionView::kAssetName,
                                                   {BagItemFuctionView::kAssetName});
    UIViewLoader::RegisterView<WarehouseView>(WarehouseView::kAssetName, {WarehouseView::kAssetName});
}
