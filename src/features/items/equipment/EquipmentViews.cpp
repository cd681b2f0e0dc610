/*
 * Ties two views to their prefab names and the list's cell type to a factory.
 */
#include "features/items/equipment/EquipmentViews.h"

#include "features/items/equipment/EquipListItem.h"
#include "features/items/equipment/EquipmentListView.h"
#include "features/items/equipment/SeeEquipmentView.h"
#include "host/widgets/Template.h"
#include "ui/view/UIViewLoader.h"

void RegisterEquipmentViews() {
    UIViewLoader::RegisterView<SeeEquipmentView>("SeeEquipmentView", {SeeEquipmentView::kAssetName});
    UIViewLoader::RegisterView<EquipmentListView>("EquipmentListView", {EquipmentListView::kAssetName});
    // EquipmentListView hands this same kType to its list, so the cells it makes carry an
    // EquipListItem. The JSON argument is not read.
    host::Template::RegisterComponent(
        EquipListItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<EquipListItem>(); });
}
