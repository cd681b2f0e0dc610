#include "features/shops/RegisterShopsClasses.h"

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/shops/CommerceViewCommand.h"
#include "features/shops/CommerceViewMessage.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/ShopViewCommand.h"
#include "features/shops/ShopViewMessage.h"
#include "features/shops/ShopViewProxy.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/commerce/CommerceTotalViewMessage.h"
#include "features/shops/currency/CurrencyassemblyMediator.h"
#include "features/shops/exchange/CurrencyExchangeCommand.h"
#include "features/shops/exchange/CurrencyExchangeMediator.h"
#include "features/shops/exchange/CurrencyExchangeMessage.h"
#include "features/shops/exchange/CurrencyExchangeProxy.h"
#include "features/shops/market/FilterMediator.h"
#include "features/shops/market/SetFilterMediator.h"
#include "features/shops/market/ShelvesMediator.h"
#include "features/shops/market/StallCommond.h"
#include "features/shops/market/StallMediator.h"
#include "features/shops/market/StallMessage.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/StallSearchMediator.h"
#include "features/shops/storeMessage.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Shops and player market.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"CommerceTotalViewProxy", kModel},
    {"ShoppingProxy", kModel},
    {"OperateProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"OperateMediator", kNone},
    {"ShopViewMediator", kModel},
    {"StoreViewMediator", kNone},
    {"ShoppingTipsMedaitor", kNone},
    {"GiftBagMedaitor", kNone},
    {"CommerceTotalViewMediator", kNone},
    {"CommerceViewMediator", kNone},
    {"StallTipMediator", kModel},
    {"StallTaxesInfoMediator", kModel},
    {"StallShelvesMediator", kModel},
    {"StallProfitMediator", kModel},
    {"StallBuyMediator", kModel},
};

// clang-format on

}  // namespace

void RegisterShopsClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    // Of the score shops, the chamber of commerce and the mall, only what the item screens use:
    // the bought counts, the prices in force and the buys left, and the three purchases.
    catalog.AddProxy<ShopViewProxy>(ClassCatalog::Status::Partial);
    catalog.AddProxy<CommerceViewProxy>(ClassCatalog::Status::Partial);
    catalog.AddProxy<StoreProxy>(ClassCatalog::Status::Partial);
    catalog.AddProxy<CurrencyExchangeProxy>();
    // The market's model as far as its booth pages need it.
    catalog.AddProxy<StallProxy>(ClassCatalog::Status::Partial);
    catalog.AddDecoders(&Message::ShopViewMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::CommerceViewMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::storeMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::CurrencyExchangeMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::CommerceTotalViewMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::StallMessage::RegisterDecoders);
    AddPlaceholderMediators(catalog, kMediators);
    catalog.AddMediator<CurrencyExchangeMediator>();
    catalog.AddMediator<CurrencyassemblyMediator>();
    catalog.AddMediator<ShelvesMediator>();
    catalog.AddMediator<SetFilterMediator>();
    // The market window as far as its booth pages need it.
    catalog.AddMediator<StallMediator>(ClassCatalog::Status::Partial);
    catalog.AddMediator<FilterMediator>();
    // The market's search panel as far as the booth pages need it.
    catalog.AddMediator<StallSearchMediator>(ClassCatalog::Status::Partial);
    catalog.AddCommand<ShopViewCommand>(ClassCatalog::Status::Partial);
    catalog.AddCommand<CommerceViewCommand>(ClassCatalog::Status::Partial);
    catalog.AddCommand<CurrencyExchangeCommand>();
    catalog.AddCommand<StallCommond>();
}
