#include "features/items/equipment/EquipmentViews.h"

#include "features/items/equipment/SeeEquipmentView.h"
#include "ui/view/UIViewLoader.h"

void RegisterEquipmentViews() {
    UIViewLoader::RegisterView<SeeEquipmentView>("SeeEquipmentView", {SeeEquipmentView::kAssetName});
}
