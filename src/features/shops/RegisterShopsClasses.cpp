#include "features/shops/RegisterShopsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Shops and player market.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model, the proxies its constructor looks up and, when it differs
// from the class, its registration name.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"ShopViewProxy", kModel},
    {"CommerceViewProxy", kModel},
    {"CommerceTotalViewProxy", kModel},
    {"StallProxy", kModel},
    {"StoreProxy", kModel},
    {"ShoppingProxy", kModel},
    {"CurrencyExchangeProxy", kModel},
    {"OperateProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"OperateMediator", kNone},
    {"ShopViewMediator", kModel},
    {"StoreViewMediator", kNone, {"RoleInfoProxy", "StoreProxy", "ShopViewProxy", "MonthCardProxy"}},
    {"ShoppingTipsMedaitor", kNone},
    {"GiftBagMedaitor", kNone},
    {"CurrencyassemblyMediator", kNone, {"ResourcePointProxy"}},
    {"CommerceTotalViewMediator", kNone, {"StoreProxy", "SystemOpenProxy"}},
    {"CommerceViewMediator", kNone},
    {"StallMediator", kModel, {"StallProxy"}},
    {"ShelvesMediator", kModel, {"StallProxy", "ItemProxy"}},
    {"FilterMediator", kModel, {"StallProxy"}},
    {"StallSearchMediator", kModel, {"StallProxy", "RoleInfoProxy"}},
    {"StallTipMediator", kModel, {"ItemProxy"}},
    {"StallTaxesInfoMediator", kModel},
    {"StallShelvesMediator", kModel, {"StallProxy", "ResourcePointProxy"}},
    {"StallProfitMediator", kModel, {"StallProxy"}},
    {"StallBuyMediator", kModel, {"ResourcePointProxy"}},
    {"SetFilterMediator", kModel, {"StallProxy"}},
    {"CurrencyExchangeMediator", kModel, {"ResourcePointProxy", "CurrencyExchangeProxy"}},
};

constexpr std::string_view kCommands[] = {
    "ShopViewCommand",
    "CommerceViewCommand",
    "StallCommond",
    "CurrencyExchangeCommand",
};

// clang-format on

}  // namespace

void RegisterShopsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    AddPlaceholderCommands(catalog, kCommands);
}
