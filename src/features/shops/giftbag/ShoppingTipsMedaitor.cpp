/*
 * Opens the gift-bag popup for one bag, draws it and turns a press of the buy button into a
 * notification. An open request goes from OnOpen through the screen loader to Ready, which loads
 * the table rows and calls Draw; a later update calls Draw again on the shown view. Draw leaves
 * the bag's row, bought count and limit in po1, CurBuy and LimitBuy, and OnBuy decides from these.
 */
#include "features/shops/giftbag/ShoppingTipsMedaitor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/shops/giftbag/ShoppingProxy.h"
#include "features/shops/giftbag/ShoppingTipsItem.h"
#include "features/shops/giftbag/ShoppingTipsView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

// Without a points proxy the balance counts as 0.
std::int32_t Balance(std::int32_t currency) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(currency) : 0;
}

// The bag id of an {…, bag id} body: its last element.
std::optional<std::int32_t> BagOf(const host::Notification& notification) {
    const auto* body = notification.BodyAs<std::vector<std::int32_t>>();
    if (!body || body->empty()) return std::nullopt;
    return body->back();
}

}  // namespace

ShoppingTipsMedaitor::ShoppingTipsMedaitor()
    : TableMediator(NAME), self_(std::make_shared<ShoppingTipsMedaitor*>(this)) {
    UIViewLoader::RegisterView<ShoppingTipsView>(ShoppingTipsView::kAssetName,
                                                 {ShoppingTipsView::kAssetName});
    // The content list names its cell by the same kType, so the two have to match.
    host::Template::RegisterComponent(
        ShoppingTipsItem::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<ShoppingTipsItem>(); });
}

// Whoever still holds the shared slot reads null from here on instead of a dangling pointer.
ShoppingTipsMedaitor::~ShoppingTipsMedaitor() { *self_ = nullptr; }

host::InterestTable<ShoppingTipsMedaitor> ShoppingTipsMedaitor::Interests() {
    using M = ShoppingTipsMedaitor;
    return {
        {N::SHOPPINGTIPS_OPEN, &M::OnOpen},
        {N::SHOPPINGTIPS_UPDATE, &M::OnUpdate},
        {N::SHOPPINGTIPS_CLOSE, &M::Close},
    };
}

void ShoppingTipsMedaitor::OnOpen(const host::Notification& notification) {
    const auto* body = notification.BodyAs<std::vector<std::int32_t>>();
    // The bag is read at position 1, so {0, 12} opens bag 12; a shorter body is logged and
    // dropped.
    if (!body || body->size() < 2) {
        host::Log::Error("gift bags: a popup asked without its bought count and bag is not opened");
        return;
    }
    const std::int32_t bag = (*body)[1];
    proxy = ShoppingProxy::Current();
    // The bag number is captured by value because the view may be ready only after this call has
    // returned.
    OpenScreenFor<ShoppingTipsView>(
        self_, ShoppingTipsView::kPath, {CanvasLayerOption::Game, false, false, false},
        [bag](ShoppingTipsMedaitor& m, ShoppingTipsView& view) { m.Ready(view, bag); });
}

void ShoppingTipsMedaitor::Ready(ShoppingTipsView& view, std::int32_t bag) {
    view_ = &view;
    // Has to come first: posY is null until the widgets are bound, and it is dereferenced next.
    view.DeclareWidgets();
    id = bag;
    if (auto* rect = view.posY->GetGameObject().GetComponent<host::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    // Draw returns at once while po is empty, so the rows are loaded before it is called.
    po = StaticDataManager::Instance().GetStaticData<LimitShopPo>();
    Draw(bag);
}

void ShoppingTipsMedaitor::OnUpdate(const host::Notification& notification) {
    if (const std::optional<std::int32_t> bag = BagOf(notification); bag && mypanel()) Draw(*bag);
}

void ShoppingTipsMedaitor::Draw(std::int32_t bag) {
    ShoppingTipsView* view = mypanel();
    if (!view || po.empty()) return;
    listData.clear();
    const ShoppingProxy* shopping = proxy ? proxy : ShoppingProxy::Current();
    // A bag without an entry in buyData counts as bought 0 times.
    std::int32_t bought = 0;
    if (shopping)
        if (const auto found = shopping->buyData.find(bag); found != shopping->buyData.end())
            bought = found->second;
    for (const LimitShopPo& row : po) {
        if (row.id != bag) continue;
        po1 = row;
        CurBuy = bought;
        LimitBuy = row.limitNum;
        // Two parts joined by "|" name the sprite; with fewer the icon gets an empty sprite.
        const std::vector<std::string> icon = StringUtil::Split(row.smallIcon, '|');
        view->image_icon->sprite = icon.size() > 1 ? screen_parts::Sprite(icon[0], icon[1]) : host::Sprite{};
        view->text_name->text = row.name;
        // Any type other than 0 and 1 takes the weekly label. Type 1 with 2 bought of 5 reads
        // "每日抢购2/5".
        const char* period = row.limitTimeType == 0   ? "限时抢购"
                             : row.limitTimeType == 1 ? "每日抢购"
                                                      : "每周抢购";
        view->Text_discount->text = period + std::to_string(bought) + "/" + std::to_string(row.limitNum);
        // At 3 bought of 3 the price, the currency icon and the button give way to text_ysq. OnBuy
        // repeats this test on CurBuy and LimitBuy.
        const bool soldOut = bought == row.limitNum;
        SetShown(view->Text_price, !soldOut);
        SetShown(view->Imang_Gold, !soldOut);
        SetShown(view->btn_buy, !soldOut);
        SetShown(view->text_ysq, soldOut);
        if (!soldOut) {
            // Looks at the bag's own currency only and is for display: a balance of 60 against a
            // price of 60 already gets the second colour. OnBuy weighs different balances.
            const char* colour =
                Balance(row.resourceType) < row.price ? "<color=#c41435>" : "<color=#2f7305>";
            view->Text_price->SetMarkup(host::Markup::Own(colour + std::to_string(row.price) + "</color>"));
            view->Imang_Gold->sprite = screen_parts::Sprite("icon", std::to_string(row.resourceType));
            view->Imang_Gold->SetNativeSize();
        }
        host::UserLines::Say(
            "shops: gift bag " + std::to_string(bag) + " " + row.name + " " + view->Text_discount->text +
            (soldOut
                 ? ", sold out"
                 : ", " + std::to_string(row.price) + " of currency " + std::to_string(row.resourceType)));
        // An award of "6001|5,6002|1" gives two lines, item 6001 with 5 and item 6002 with 1. An
        // entry without "|" keeps an empty count.
        for (const std::string& entry : StringUtil::Split(row.award, ',')) {
            if (entry.empty()) continue;
            const std::vector<std::string> pair = StringUtil::Split(entry, '|');
            listData.push_back(
                std::make_shared<DataTips>(DataTips{pair[0], pair.size() > 1 ? pair[1] : "", ""}));
        }
    }
    DynamicInfinityListRenderer& list = view->List();
    list.InitRendererList(nullptr, nullptr);
    list.SetDataProvider(MakeListRecords(listData));
    list.RefreshDataProvider();
    std::weak_ptr<ShoppingTipsMedaitor*> self = self_;
    BindClick(view->btn_buy, self, &ShoppingTipsMedaitor::OnBuy);
    BindClick(view->mask, self, &ShoppingTipsMedaitor::Close);
}

void ShoppingTipsMedaitor::OnBuy() {
    // po1 stays empty until a Draw has found the bag's row, so there is no price to compare before
    // that.
    if (!po1 || CurBuy == LimitBuy) return;
    // Both gold currencies pay a bag, whatever its own currency.
    if (std::int64_t{Balance(kGoldIngot)} + Balance(kJade) >= po1->price)
        NotifyFacade(N::SHOPPING_BUY, id);
    else
        NotifyFacade(N::COMMERCETOTALVIEW_OPEN, kRechargePage);
    Close();
}

void ShoppingTipsMedaitor::Close() {
    // A second close finds no view and does nothing. Clearing view_ below makes OnUpdate ignore
    // updates until the popup is opened again.
    if (!mypanel()) return;
    UIManager::HideUI(ShoppingTipsView::kAssetName, true, false);
    view_ = nullptr;
}
