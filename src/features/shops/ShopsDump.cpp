/*
 * Prints the state of the shop windows and the exchange model as text, in the fixed order set by
 * Write. Mediators are looked up by name in the facade, and those looked up here add nothing when
 * they are not registered, except the exchange, which then prints a line saying so. The hub and
 * the operations events are left to their own dumps. Everything is read through const pointers, so
 * a dump changes no window.
 */
#include "features/shops/ShopsDump.h"

#include <ostream>

#include "features/shops/exchange/CurrencyExchangeMediator.h"
#include "features/shops/exchange/CurrencyExchangeProxy.h"
#include "features/shops/hub/TradeHubDump.h"
#include "features/shops/market/FilterMediator.h"
#include "features/shops/market/ShelvesMediator.h"
#include "features/shops/market/StallBuyMediator.h"
#include "features/shops/market/StallMediator.h"
#include "features/shops/market/StallTipMediator.h"
#include "features/shops/market/puton/StallShelvesMediator.h"
#include "features/shops/operate/OperateDump.h"
#include "features/shops/score/ShopViewMediator.h"
#include "host/mvc/Facade.h"

namespace {

// A registered mediator gets its line even while its window is closed; open then reads 0. The
// selected row may be null, and row=0 stands for that.
void WriteScoreShop(std::ostream& out, const host::Facade& facade) {
    const auto* shop = facade.RetrieveMediator<ShopViewMediator>(ShopViewMediator::NAME);
    if (!shop) return;
    out << "score shop open=" << (shop->View() != nullptr) << " tab=" << shop->CurIndex
        << " row=" << (shop->curScoreShopPo ? shop->curScoreShopPo->id : 0) << " quantity=" << shop->curBuyNum
        << " cost=" << shop->curCostNum << " own=" << shop->curOwnNum << " left=" << shop->curLimitNum
        << "\n";
}

}  // namespace

void ShopsDump::Write(std::ostream& out, const host::Facade& facade) {
    WriteScoreShop(out, facade);
    TradeHubDump::Write(out, facade);
    if (const auto* window = facade.RetrieveMediator<StallMediator>(StallMediator::NAME)) window->Dump(out);
    if (const auto* buy = facade.RetrieveMediator<StallBuyMediator>(StallBuyMediator::NAME)) buy->Dump(out);
    if (const auto* tip = facade.RetrieveMediator<StallTipMediator>(StallTipMediator::NAME)) tip->Dump(out);
    // Describe returns text instead of writing to the stream, so the label and the line end are
    // added here.
    if (const auto* putOn = facade.RetrieveMediator<StallShelvesMediator>(StallShelvesMediator::NAME))
        out << "market put-on " << putOn->Describe() << "\n";
    if (const auto* market = facade.RetrieveMediator<FilterMediator>(FilterMediator::NAME)) market->Dump(out);
    OperateDump::Write(out, facade);
    if (const auto* shelves = facade.RetrieveMediator<ShelvesMediator>(ShelvesMediator::NAME))
        out << "own booth " << shelves->DescribeCells() << "\n";
    const auto* exchange = facade.RetrieveMediator<CurrencyExchangeMediator>(CurrencyExchangeMediator::NAME);
    const auto* model = facade.RetrieveProxy<CurrencyExchangeProxy>(CurrencyExchangeProxy::NAME);
    // The line below mixes the window's fields with the model's two automatic modes, so both
    // objects must exist. The return leaves Write altogether: a section added after the exchange
    // would be skipped in this case, so new ones belong above it.
    if (!exchange || !model) {
        out << "exchange: none\n";
        return;
    }
    // Some labels differ from the fields they print: needSilverIngots shows needGoldCount,
    // needGoldIngots shows needGoldIngotCount, autoCopper shows AutoExchangeSilver and
    // autoSilverIngots shows AutoExchangeGold.
    out << "exchange mode=" << exchange->CurrencyExchangeWindowType
        << " open=" << (exchange->View() != nullptr) << " type=" << exchange->CurrencyExchangeType
        << " count=" << exchange->CurrencyExchangeCount << " have=" << exchange->haveCurrency
        << " lack=" << exchange->LackCurrency << " needSilverIngots=" << exchange->needGoldCount
        << " needGoldIngots=" << exchange->needGoldIngotCount << " autoCopper=" << model->AutoExchangeSilver
        << " autoSilverIngots=" << model->AutoExchangeGold
        << " retry=" << (exchange->HasCallBack() ? "stored" : "none") << "\n";
}
