#include "features/items/RegisterItemsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/items/ItemCommand.h"
#include "features/items/ItemMessage.h"
#include "features/items/ItemProxy.h"
#include "features/items/equipment/SeeEquipmentMediator.h"
#include "features/items/equipment/SeeEquipmentMessage.h"
#include "features/items/equipment/SeeEquipmentProxy.h"
#include "ui/util/Util_ZADSeams.h"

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
    {"StoveProxy", kModel},
    {"BagItemFuctionViewProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"BagPackMediator", kModel},
    {"ParcelMediator", kModel},
    {"MedicamentMediator", kNone},
    {"SellOrDecomposeMediator", kModel},
    {"WarehouseMediator", kModel},
    {"StoveMediator", kModel},
    {"EquipmentListMediator", kNone},
    {"EquipBtnExpansionMediator", kNone},
    {"BagPopUpMediator", kModel},
    {"CultureStoveMediator", kModel},
    {"TempBagMediator", kModel},
    {"QuickUseMediator", kNone},
    {"QuickBuyViewMediator", kNone},
    {"GetWayViewMediator", kNone},
    {"PropTipCenterMediator", kNone},
    {"BagItemFuctionMediator", kNone},
};

constexpr std::string_view kCommands[] = {
    "StoveCommand",
    "MedicamentCommand",
};

// clang-format on

}  // namespace

void RegisterItemsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    // Only the worn and bag lists the role model reads.
    catalog.AddProxy<ItemProxy>(ClassCatalog::Status::Partial);
    ItemProxy::InstallForRole();
    // The screens' utilities count the bag's items.
    Util_ZADSeams::Instance().getParcelItemNumByID = [](std::int32_t itemId) -> std::int32_t {
        const ItemProxy* proxy = ItemProxy::Current();
        return proxy ? proxy->GetParcelItemNumByID(itemId) : 0;
    };
    // Only the announcement of a gain.
    catalog.AddDecoders(&Message::ItemMessage::RegisterDecoders);
    // Another player's equipment.
    catalog.AddProxy<SeeEquipmentProxy>();
    catalog.AddDecoders(&Message::SeeEquipmentMessage::RegisterDecoders);
    catalog.AddMediator<SeeEquipmentMediator>();
    AddPlaceholderMediators(catalog, kMediators);
    // Only the use of plain usable items.
    catalog.AddCommand<ItemCommand>(ClassCatalog::Status::Partial);
    AddPlaceholderCommands(catalog, kCommands);
}
