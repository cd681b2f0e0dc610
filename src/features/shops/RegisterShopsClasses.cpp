/*
 * Hooks the shop features into the program: their proxies, message decoders, mediators and
 * commands go into the class catalog. It also fills a seam through which the role screens open the
 * shop hub, and registers the components that screen templates attach by name. The classes meet at
 * run time through these registrations: a command sends a request, a decoder writes the answer
 * into a proxy, and a notification tells the mediators.
 */
#include "features/shops/RegisterShopsClasses.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facade/ClassCatalog.h"
#include "features/shops/CommerceViewCommand.h"
#include "features/shops/CommerceViewMessage.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/ShopViewCommand.h"
#include "features/shops/ShopViewMessage.h"
#include "features/shops/ShopViewProxy.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/commerce/CommerceTotalViewMessage.h"
#include "features/shops/commerce/CommerceViewMediator.h"
#include "features/shops/currency/CurrencyassemblyMediator.h"
#include "features/shops/currency/CurrencyassemblyView.h"
#include "features/shops/exchange/CurrencyExchangeCommand.h"
#include "features/shops/exchange/CurrencyExchangeMediator.h"
#include "features/shops/exchange/CurrencyExchangeMessage.h"
#include "features/shops/exchange/CurrencyExchangeProxy.h"
#include "features/shops/giftbag/GiftBagMedaitor.h"
#include "features/shops/giftbag/ShoppingMessage.h"
#include "features/shops/giftbag/ShoppingProxy.h"
#include "features/shops/giftbag/ShoppingTipsMedaitor.h"
#include "features/shops/hub/CommerceTotalViewMediator.h"
#include "features/shops/hub/CommerceTotalViewProxy.h"
#include "features/shops/mall/StoreItem.h"
#include "features/shops/mall/StoreViewMediator.h"
#include "features/shops/market/FilterMediator.h"
#include "features/shops/market/SetFilterMediator.h"
#include "features/shops/market/ShelvesMediator.h"
#include "features/shops/market/StallBuyMediator.h"
#include "features/shops/market/StallCommond.h"
#include "features/shops/market/StallMediator.h"
#include "features/shops/market/StallMessage.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/StallSearchMediator.h"
#include "features/shops/market/StallTipMediator.h"
#include "features/shops/market/income/StallProfitMediator.h"
#include "features/shops/market/puton/StallShelvesMediator.h"
#include "features/shops/market/puton/StallTaxesInfoMediator.h"
#include "features/shops/operate/OperateMediator.h"
#include "features/shops/operate/OperateMessage.h"
#include "features/shops/operate/OperateProxy.h"
#include "features/shops/score/ShopViewMediator.h"
#include "features/shops/storeMessage.h"
#include "host/widgets/Template.h"
#include "role/screens/RoleScreenSeams.h"

// The effects reach beyond the catalog passed in: the role screens' seam and the template
// components are shared, process-wide registrations. A new shop class needs its own line here, in
// the group of its kind.
void RegisterShopsClasses(ClassCatalog& catalog) {
    catalog.AddProxy<CommerceTotalViewProxy>();
    catalog.AddProxy<ShopViewProxy>();
    // CommerceViewProxy::Current finds the model only if it is registered. Without it the decoders
    // would skip the model and still raise their notification.
    catalog.AddProxy<CommerceViewProxy>();
    catalog.AddProxy<StoreProxy>();
    catalog.AddProxy<CurrencyExchangeProxy>();
    catalog.AddProxy<ShoppingProxy>();
    catalog.AddProxy<StallProxy>();
    // Decoders are handed over as function pointers and no message is read here. Each function
    // fills in its own opcodes when it is given the command table.
    catalog.AddDecoders(&Message::ShopViewMessage::RegisterDecoders);
    // Covers both chamber of commerce answers, the price list and the trade result.
    catalog.AddDecoders(&Message::CommerceViewMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::storeMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::CurrencyExchangeMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::CommerceTotalViewMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::ShoppingMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::StallMessage::RegisterDecoders);
    // Mediators are added by type alone, so their headers are needed here but no instance is built
    // by this function itself.
    catalog.AddMediator<CommerceTotalViewMediator>();
    catalog.AddMediator<StoreViewMediator>();
    catalog.AddMediator<CommerceViewMediator>();
    catalog.AddMediator<GiftBagMedaitor>();
    // The VIP page's pay button opens the hub on the page it names.
    RoleScreenSeams::Instance().openCommerceWindow = [](std::int32_t tab) {
        // The page number travels as the notification's body. The role screens call the seam and
        // so need no include of the shop code, and the lambda captures nothing that could go out
        // of scope.
        NotifyFacade(NotificationConstant::COMMERCETOTALVIEW_OPEN, tab);
    };
    // The remaining mediators follow the seam, which is independent of them: it only raises a
    // notification by name.
    catalog.AddMediator<CurrencyExchangeMediator>();
    catalog.AddMediator<CurrencyassemblyMediator>();
    catalog.AddMediator<ShopViewMediator>();
    catalog.AddMediator<ShoppingTipsMedaitor>();
    catalog.AddMediator<ShelvesMediator>();
    catalog.AddMediator<SetFilterMediator>();
    // The stall windows are separate mediators, each with its own entry; their model, decoders and
    // command are added in the other groups as StallProxy, StallMessage and StallCommond.
    catalog.AddMediator<StallMediator>();
    catalog.AddMediator<StallTipMediator>();
    catalog.AddMediator<StallBuyMediator>();
    catalog.AddMediator<FilterMediator>();
    catalog.AddMediator<StallSearchMediator>();
    catalog.AddMediator<StallTaxesInfoMediator>();
    catalog.AddMediator<StallShelvesMediator>();
    catalog.AddMediator<StallProfitMediator>();
    catalog.AddCommand<ShopViewCommand>();
    // Serves buying and selling alike, as its Execute tells the two apart by the notification's
    // name.
    catalog.AddCommand<CommerceViewCommand>();
    catalog.AddCommand<CurrencyExchangeCommand>();
    catalog.AddCommand<StallCommond>();
    // The operate feature keeps its proxy, decoders and mediator together here instead of in the
    // groups above, so look in both places when tracing a registration.
    catalog.AddProxy<OperateProxy>();
    catalog.AddDecoders(&Message::OperateMessage::RegisterDecoders);
    catalog.AddMediator<OperateMediator>();
    // The currency labels that screens carry on their amount texts.
    CurrencyassemblyView::RegisterComponent();
    // The mall's cell, for the mall window's list.
    host::Template::RegisterComponent(StoreItem::kType, [](host::GameObject& object, const nlohmann::json&) {
        // The JSON argument is unnamed and unused: the cell takes no settings from the template's
        // data.
        object.AddComponent<StoreItem>();
    });
}
