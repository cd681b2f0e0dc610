/*
 * Registers the two stove views with UIViewLoader under their asset names; StoveView also passes
 * its name in a list.
 */
#include "features/items/stove/StoveViews.h"

#include "features/items/stove/CultureStoveView.h"
#include "features/items/stove/StoveView.h"
#include "ui/view/UIViewLoader.h"

void RegisterStoveViews() {
    UIViewLoader::RegisterView<StoveView>(StoveView::kAssetName, {StoveView::kAssetName});
    UIViewLoader::RegisterView<CultureStoveView>(CultureStoveView::kAssetName);
}
