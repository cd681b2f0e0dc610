#include "features/items/bag/BagViews.h"

#include "features/items/bag/BagPackView.h"
#include "features/items/bag/ParcelView.h"
#include "features/items/bag/TempBagView.h"
#include "features/items/bag/WarehouseView.h"
#include "ui/view/UIViewLoader.h"

void RegisterBagViews() {
    UIViewLoader::RegisterView<BagPackView>(BagPackView::kAssetName, {BagPackView::kAssetName});
    UIViewLoader::RegisterView<ParcelView>(ParcelView::kAssetName, {ParcelView::kAssetName});
    UIViewLoader::RegisterView<TempBagView>(TempBagView::kAssetName, {TempBagView::kAssetName});
    UIViewLoader::RegisterView<WarehouseView>(WarehouseView::kAssetName, {WarehouseView::kAssetName});
}
