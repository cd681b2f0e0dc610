#include "features/items/RegisterItemsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Items, bag and item tips.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"SeeEquipmentProxy", kModel},
    {"ItemProxy", kModel},
    {"MedicamentProxy", kModel},
    {"StoveProxy", kModel},
    {"BagItemFuctionViewProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"BagPackMediator", kModel, {"RoleInfoProxy"}},
    {"ParcelMediator", kModel, {"ItemProxy", "RoleInfoProxy", "SoulStoneProxy"}},
    {"MedicamentMediator", kNone},
    {"SellOrDecomposeMediator", kModel, {"ItemProxy"}},
    {"WarehouseMediator", kModel, {"ItemProxy"}},
    {"StoveMediator", kModel, {"StoveProxy", "RoleInfoProxy"}},
    {"EquipmentListMediator", kNone, {"RoleInfoProxy", "ItemProxy", "PowerProxy"}},
    {"EquipBtnExpansionMediator", kNone},
    {"BagPopUpMediator", kModel},
    {"CultureStoveMediator", kModel, {"StoveProxy"}},
    {"TempBagMediator", kModel, {"ItemProxy"}},
    {"SeeEquipmentMediator", kModel},
    {"QuickUseMediator", kNone, {"RoleInfoProxy", "TovanProxy"}},
    {"QuickBuyViewMediator", kNone, {"ShopViewProxy", "StoreProxy", "CommerceViewProxy", "ResourcePointProxy"}},
    {"GetWayViewMediator", kNone},
    {"PropTipCenterMediator", kNone},
    {"BagItemFuctionMediator", kNone},
};

constexpr std::string_view kCommands[] = {
    "ItemCommand",
    "StoveCommand",
    "MedicamentCommand",
};

// clang-format on

}  // namespace

void RegisterItemsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    AddPlaceholderCommands(catalog, kCommands);
}
