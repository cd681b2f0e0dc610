/*
 * Makes MedicamentView known to UIViewLoader under the asset name the class declares.
 */
#include "features/items/medicine/MedicineViews.h"

#include "features/items/medicine/MedicamentView.h"
#include "ui/view/UIViewLoader.h"

void RegisterMedicineViews() { UIViewLoader::RegisterView<MedicamentView>(MedicamentView::kAssetName); }
