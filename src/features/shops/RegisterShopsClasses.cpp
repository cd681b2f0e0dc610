#include "features/shops/RegisterShopsClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Shops and player market.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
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
    {"StoreViewMediator", kNone},
    {"ShoppingTipsMedaitor", kNone},
    {"GiftBagMedaitor", kNone},
    {"CurrencyassemblyMediator", kNone},
    {"CommerceTotalViewMediator", kNone},
    {"CommerceViewMediator", kNone},
    {"StallMediator", kModel},
    {"ShelvesMediator", kModel},
    {"FilterMediator", kModel},
    {"StallSearchMediator", kModel},
    {"StallTipMediator", kModel},
    {"StallTaxesInfoMediator", kModel},
    {"StallShelvesMediator", kModel},
    {"StallProfitMediator", kModel},
    {"StallBuyMediator", kModel},
    {"SetFilterMediator", kModel},
    {"CurrencyExchangeMediator", kModel},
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
