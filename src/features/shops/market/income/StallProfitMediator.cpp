/*
 * Drives the income window from the proxy's sale list. OnShow takes the window out of the
 * notification, sets its fixed texts and buttons and fills it; later updates refill it through the
 * same updateProfitView. That method rebuilds the rows and the two sums together, and OnCollect
 * relies on those sums to decide whether there is anything to ask the server for. The window has
 * to be shown once before any update has an effect.
 */
#include "features/shops/market/income/StallProfitMediator.h"

#include <cstdio>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/market/StallChildView.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/income/ProfitParts.h"
#include "features/shops/market/income/StallProfitView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"

namespace {

using N = NotificationConstant;

// Unlike the row's own icon helper it takes the item id; an unknown id leaves the picture as it
// was.
void ShowProfitIcon(host::Image* image, std::int32_t itemId) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    if (!image || !row) return;
    if (auto icon = row->GetItemIcon()) {
        image->sprite = *icon;
        image->SetNativeSize();
    }
}

}  // namespace

StallProfitMediator::StallProfitMediator() : TableMediator(NAME) {
    DataModelManager::RegisterDataModel(this);
    // Without a facade stallProxy stays null; the window then shows no sales and takes the tax for
    // an income of 0.
    if (host::Facade* facade = host::Facade::Current()) stallProxy = facade->RetrieveProxy<StallProxy>();
}

// The shared pointer is emptied first, so a button that still holds it finds no mediator.
StallProfitMediator::~StallProfitMediator() {
    *self_ = nullptr;
    DataModelManager::UnregisterDataModel(this);
}

host::InterestTable<StallProfitMediator> StallProfitMediator::Interests() {
    using M = StallProfitMediator;
    return {
        {N::STALL_CHECKPROFIT_SHOW, &M::OnShow},
        {N::STALL_PROIFT_UPDATE, &M::OnUpdate},
    };
}

std::string StallProfitMediator::AfterTax(std::int64_t total, std::int32_t tax) {
    // The tax is a whole percentage: 1000 at 15 gives 0.85 times 1000, shown as "850".
    const float factor = 1.0f - static_cast<float>(tax) / 100.0f;
    const float shown = factor * static_cast<float>(total);
    char text[32];
    // %G drops trailing zeros and turns to exponent form from ten million on: 12345678 at no tax
    // reads "1.234568E+07".
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(shown));
    return text;
}

void StallProfitMediator::OnShow(const host::Notification& notification) {
    StallProfitView* view = StallChildView<StallProfitView>(notification.Body());
    if (!view) {
        host::Log::Error("market: the income window came without its window; not opened");
        return;
    }
    view_ = host::Handle<StallProfitView>(view);
    view->localizationTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("StallProfit")));
    view->localizationGold->SetMarkup(host::Markup::Own(LocalizationText::GetText("Stall_GoldCoin")));
    view->localizationGoldIngot->SetMarkup(host::Markup::Own(LocalizationText::GetText("Stall_GoldIngot")));
    view->localizationProfitBtn->SetMarkup(host::Markup::Own(LocalizationText::GetText("GetProfit")));
    // The tax table is read on the first opening and kept for later ones.
    if (!taxRead_) {
        taxRead_ = true;
        taxRateByProfit = StallTaxTable::FromTables();
    }
    BindButton(view->closeBtn, self_, &StallProfitMediator::Hide);
    BindButton(view->profitBtn, self_, &StallProfitMediator::OnCollect);
    // The fill comes last because it reads the tax table and writes into the view stored above.
    updateProfitView();
}

void StallProfitMediator::OnUpdate() {
    // This asks only for the view, not whether it is switched on, so a hidden window is refreshed
    // as well.
    if (View()) updateProfitView();
}

void StallProfitMediator::updateProfitView() {
    StallProfitView* view = View();
    if (!view) return;
    // The sums restart with the rows; otherwise each refill would add the same sales again.
    goldNum = 0;
    goldIngotNum = 0;
    host::GameObject& parent = *view->profitListParent;
    // Going from the last child to the first keeps the remaining indexes valid while children
    // vanish at once.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) host::Engine::DestroyImmediate(parent.GetChild(i));
    // The template lies outside the list parent, so clearing the list spares it. It is hidden
    // here, which is why each copy is switched on below.
    view->ProfitParts->SetActive(false);
    const std::vector<StallProfitVO> sales = stallProxy ? stallProxy->profitVO : std::vector<StallProfitVO>{};
    for (const StallProfitVO& sale : sales) {
        // goldNum gathers the sales paid in kSilverIngot, and sales in any other currency go to
        // goldIngotNum.
        const std::int64_t value = std::int64_t{sale.price} * sale.quantity;
        (sale.priceItemId == kSilverIngot ? goldNum : goldIngotNum) += value;
        host::GameObject& row = host::GameObject::Instantiate(*view->ProfitParts, &parent);
        row.SetActive(true);
        ProfitParts& parts = row.GetOrAddComponent<ProfitParts>();
        // The row is filled before the log line, which reads the credit text back from it.
        parts.setData(sale);
        host::UserLines::Say("market: sold " + std::to_string(sale.quantity) + " of " +
                             std::to_string(sale.itemId) + " at " + std::to_string(sale.price) + " (" +
                             std::to_string(sale.priceItemId) + ") to " + sale.tradeRoleName + ": " +
                             parts.Profit->text);
    }
    // The bracket follows the proxy's totalIncome, not the sums of the listed sales.
    const std::int32_t tax = getTax(stallProxy ? stallProxy->totalIncome : 0);
    view->goldNum->text = AfterTax(goldNum, tax);
    view->goldIngotNum->text = AfterTax(goldIngotNum, tax);
    ShowProfitIcon(view->PriceIcon1, kSilverIngot);
    ShowProfitIcon(view->PriceIcon2, kGoldIngot);
    host::UserLines::Say("market: income window: " + std::to_string(sales.size()) + " sales, tax " +
                         std::to_string(tax) + "%, " + view->goldNum->text + " silver ingots and " +
                         view->goldIngotNum->text + " gold ingots after tax");
}

void StallProfitMediator::OnCollect() {
    // Pending sales count too: the server credits what is due.
    if (goldNum != 0 || goldIngotNum != 0) {
        host::UserLines::Say("market: the income is collected");
        // With both sums at zero no request goes out, yet the window closes all the same.
        SendNotification(N::SEND_STALL_INCOME_GET);
    }
    Hide();
}

void StallProfitMediator::Hide() {
    // The window is only switched off; its rows and the sums stay until the next refill.
    if (StallProfitView* view = View()) view->GetGameObject().SetActive(false);
}
