/*
 * Registers both screens with the view loader; the ways-to-obtain view is tied to two asset names
 * because it has two templates.
 */
#include "features/items/getway/GetWayViews.h"

#include "features/items/getway/GetWayView.h"
#include "features/items/getway/QuickBuyView.h"
#include "ui/view/UIViewLoader.h"

void RegisterGetWayViews() {
    UIViewLoader::RegisterView<GetWayView>("GetWayView",
                                           {GetWayView::kScrollAssetName, GetWayView::kNoScrollAssetName});
    UIViewLoader::RegisterView<QuickBuyView>(QuickBuyView::kAssetName, {QuickBuyView::kAssetName});
}
