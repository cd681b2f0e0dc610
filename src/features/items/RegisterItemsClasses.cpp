#include "features/items/RegisterItemsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/items/bag/BagPackMediator.h"
#include "features/items/bag/ParcelMediator.h"
#include "features/items/bag/TempBagMediator.h"
#include "features/items/bag/WarehouseMediator.h"
#include "features/items/equipment/EquipBtnExpansionMediator.h"
#include "features/items/equipment/EquipmentListMediator.h"
#include "features/items/equipment/SeeEquipmentMediator.h"
#include "features/items/equipment/SeeEquipmentMessage.h"
#include "features/items/equipment/SeeEquipmentProxy.h"
#include "features/items/model/ItemCommand.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/stove/StoveCommand.h"
#include "features/items/stove/StoveMessage.h"
#include "features/items/stove/StoveProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/ItemTipViews.h"
#include "features/items/widgets/PropTip.h"
#include "features/items/widgets/PropTipCenterMediator.h"
#include "host/scene/GameObject.h"
#include "role/screens/RoleScreenNeighbours.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTipsSeams.h"
#include "world/WorldSources.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Items, bag and item tips.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"MedicamentProxy", kModel},
    {"BagItemFuctionViewProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"MedicamentMediator", kNone},
    {"SellOrDecomposeMediator", kModel},
    {"StoveMediator", kModel},
    {"BagPopUpMediator", kModel},
    {"CultureStoveMediator", kModel},
    {"QuickUseMediator", kNone},
    {"QuickBuyViewMediator", kNone},
    {"GetWayViewMediator", kNone},
    {"BagItemFuctionMediator", kNone},
};

constexpr std::string_view kCommands[] = {
    "MedicamentCommand",
};

// clang-format on

// The item cells and the tip that the screens below the item feature draw and close.
void FillItemTipSeams() {
    RoleScreenNeighbours::Instance().propTipHide = [] { PropTip::Hide(); };
    const auto createCell = [](std::int32_t itemId, host::GameObject* parent) -> host::GameObject* {
        ItemCellView* cell = ItemCellView::Create({}, parent);
        if (!cell) return nullptr;
        cell->UpdateItemCellView(itemId);
        return &cell->GetGameObject();
    };
    PopTipsSeams::Instance().createItemCell = [createCell](std::int32_t itemId) {
        return createCell(itemId, nullptr);
    };
    WorldSources& world = WorldSources::Instance();
    world.createItemCell = [createCell](std::int32_t itemId) -> host::GameObject* {
        host::Canvas* game = UIManager::GetCanvasLayer(CanvasLayerOption::Game);
        return createCell(itemId, game ? &game->GetGameObject() : nullptr);
    };
    world.fadeItemCell = [](host::GameObject& cell, float alpha, float seconds) {
        if (ItemCellView* view = cell.GetComponent<ItemCellView>()) view->doFade(alpha, seconds);
    };
}

}  // namespace

void RegisterItemsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    catalog.AddProxy<ItemProxy>();
    ItemProxy::InstallSeams();
    ItemCellView::InstallSeams();
    catalog.AddDecoders(&Message::ItemMessage::RegisterDecoders);
    // Another player's equipment.
    catalog.AddProxy<SeeEquipmentProxy>();
    catalog.AddDecoders(&Message::SeeEquipmentMessage::RegisterDecoders);
    catalog.AddMediator<SeeEquipmentMediator>();
    // The stove's model, its messages and its requests.
    catalog.AddProxy<StoveProxy>();
    catalog.AddDecoders(&Message::StoveMessage::RegisterDecoders);
    catalog.AddCommand<StoveCommand>();
    // The bag window, its bag page and the temporary bag.
    catalog.AddMediator<BagPackMediator>();
    catalog.AddMediator<ParcelMediator>();
    catalog.AddMediator<TempBagMediator>();
    catalog.AddMediator<WarehouseMediator>();
    AddPlaceholderMediators(catalog, kMediators);
    // The equipment list of the role window's slots and the side buttons of its tips.
    catalog.AddMediator<EquipmentListMediator>();
    catalog.AddMediator<EquipBtnExpansionMediator>();
    catalog.AddMediator<PropTipCenterMediator>();
    RegisterItemTipViews();
    FillItemTipSeams();
    catalog.AddCommand<ItemCommand>();
    AddPlaceholderCommands(catalog, kCommands);
}
