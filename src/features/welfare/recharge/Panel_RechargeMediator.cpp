/*
 * Takes the loaded recharge page from the open notification, keeps a handle to it and fills its
 * grid from the proxy's table rows. The first open binds the page and its button; later opens and
 * update notifications go straight to the redraw while the handle still holds. A redraw hides the
 * existing rows, gathers the products marked for show, and then reuses or clones one row for each
 * group of four. The month-card model supplies the days shown on the two timed cards.
 */
#include "features/welfare/recharge/Panel_RechargeMediator.h"

#include <string>
#include <vector>

#include "base/text/FloatingTip.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/RechargePo.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "features/welfare/recharge/Panel_Recharge.h"
#include "features/welfare/recharge/Panel_RechargeProxy.h"
#include "features/welfare/recharge/Template_Recharge.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

host::RectTransform* RectOf(host::GameObject& object) { return object.GetComponent<host::RectTransform>(); }

}  // namespace

Panel_RechargeMediator::Panel_RechargeMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<Panel_Recharge>(Panel_Recharge::kAssetName);
}

host::InterestTable<Panel_RechargeMediator> Panel_RechargeMediator::Interests() {
    return {
        {N::RECHARGE_OPEN, &Panel_RechargeMediator::OnOpen},
        {N::RECHARGE_UPDATE, &Panel_RechargeMediator::OnUpdate},
    };
}

void Panel_RechargeMediator::OnOpen(const host::Notification& notification) {
    // The body is read only while no page is held, so a failed open leaves view_ empty and the
    // next one tries again.
    if (!view_) {
        host::GameObject* const* object = notification.BodyAs<host::GameObject*>();
        Panel_Recharge* page = object && *object ? (*object)->GetComponent<Panel_Recharge>() : nullptr;
        if (!page) {
            host::Log::Error("RECHARGE_OPEN: the body is not the recharge page");
            return;
        }
        page->BindParts();
        view_ = page;
        // Clearing first leaves the button with this one listener, even if the page object was
        // bound before.
        page->Btn_Recharge->onClick.RemoveAllListeners();
        page->Btn_Recharge->onClick.AddListener([] { FloatingTip::Show("打开如何充值界面"); });
    }
    UpdateUI();
}

void Panel_RechargeMediator::OnUpdate() {
    if (view_) UpdateUI();
}

void Panel_RechargeMediator::UpdateUI() {
    Panel_Recharge* view = view_.Get();
    Panel_RechargeProxy* proxy = Panel_RechargeProxy::Current();
    if (!view || !proxy) return;
    // Rows are hidden rather than destroyed, so a shorter list leaves spare rows inactive for a
    // later, longer one.
    for (const host::Handle<host::GameObject>& row : view->List_Template)
        if (host::GameObject* object = row.Get()) object->SetActive(false);
    const host::RectTransform* scroll = RectOf(view->ScrollView->GetGameObject());
    const float height = scroll ? scroll->LocalRect().size.y : 0;
    view->GO_Template->SetActive(true);

    // Entries point into the vector held by the proxy, which stays put because the proxy fills it
    // once.
    std::vector<Template_Recharge::Entry> listed;
    for (const RechargePo& po : proxy->List_Po())
        if (po.isShow == 1) listed.push_back({&po, DaysLeft(po)});
    // Ten listed products give three groups: entries 0 to 3, 4 to 7, and the last two. An empty
    // list makes no group, so every row stays hidden.
    for (std::size_t i = 0; i * Template_Recharge::kCards < listed.size(); ++i) {
        const auto first = listed.begin() + static_cast<std::ptrdiff_t>(i * Template_Recharge::kCards);
        const auto last = listed.size() - i * Template_Recharge::kCards > Template_Recharge::kCards
                              ? first + Template_Recharge::kCards
                              : listed.end();
        const std::vector<Template_Recharge::Entry> group(first, last);
        // A slot whose object is gone fails this test, and the clone made below takes over the
        // same slot instead of growing the list.
        if (i < view->List_Template.size() && view->List_Template[i]) {
            host::GameObject& row = *view->List_Template[i].Get();
            row.SetActive(true);
            row.GetOrAddComponent<Template_Recharge>().UpdateUI(group);
            continue;
        }
        host::GameObject& row = host::GameObject::Instantiate(*view->GO_Template, view->Grid);
        if (i < view->List_Template.size())
            view->List_Template[i] = &row;
        else
            view->List_Template.emplace_back(&row);
        row.GetOrAddComponent<Template_Recharge>().UpdateUI(group);
        row.SetActive(true);
        // Each row takes half the scroll height, so making the third row (i = 2) sets the grid to
        // 1.5 times that height. Reused rows leave the size alone.
        if (host::RectTransform* grid = RectOf(*view->Grid))
            grid->SetSizeDelta({grid->SizeDelta().x, height * 0.5f * static_cast<float>(i + 1)});
    }
    view->GO_Template->SetActive(false);
}

// The days left of a card on sale, from the card state of the month-card model; none when that
// model is absent or the card is not running.
std::optional<std::int32_t> Panel_RechargeMediator::DaysLeft(const RechargePo& po) {
    const MonthCardProxy* cards = MonthCardProxy::Current();
    if (!cards) return std::nullopt;
    // The card state counts the days after today.
    if (po.KeyID == MonthCardProxy::kMonthCardKey && cards->isBuyMonthCard != 0)
        return cards->monthCardRemainingDays + 1;
    // With the card bought and 0 days remaining the result is 1, as today still counts.
    if (po.KeyID == MonthCardProxy::kWeekCardKey && cards->isBuyWeekCard != 0)
        return cards->weekCardRemainingDays + 1;
    return std::nullopt;
}
