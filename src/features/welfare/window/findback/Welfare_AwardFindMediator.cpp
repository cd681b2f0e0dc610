/*
 * Runs the find-back tab. The data notification brings the screen the first time, and each one
 * rebuilds the list from the proxy: finished entries dropped, free takes first, the soonest to
 * expire on top. A successful take goes another way and updates the records already listed without
 * sorting them again. The proxy is looked up on use and not in the constructor, so it may be
 * registered later than this mediator.
 */
#include "features/welfare/window/findback/Welfare_AwardFindMediator.h"

#include <algorithm>
#include <any>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "features/welfare/window/findback/Welfare_AwardFindItem.h"
#include "features/welfare/window/findback/Welfare_AwardFindProxy.h"
#include "features/welfare/window/findback/Welfare_AwardFindView.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// The tab's screen as the window hands it: the view itself, or its object.
Welfare_AwardFindView* ScreenOf(const std::any& body) {
    // any_cast matches the exact stored type, so a base pointer and a pointer to the view itself
    // need separate tries. A base pointer to some other screen gives null.
    if (const auto* view = std::any_cast<BaseUIView*>(&body))
        return dynamic_cast<Welfare_AwardFindView*>(*view);
    if (const auto* view = std::any_cast<Welfare_AwardFindView*>(&body)) return *view;
    if (const auto* object = std::any_cast<host::GameObject*>(&body))
        return *object ? (*object)->GetComponent<Welfare_AwardFindView>() : nullptr;
    return nullptr;
}

// The hide button and the tips go on and off together, so the button is there only while there is
// something to hide.
void ShowTips(Welfare_AwardFindView& view, bool on) {
    if (view.btn_HideTips) view.btn_HideTips->GetGameObject().SetActive(on);
    if (view.tips) view.tips->SetActive(on);
}

}  // namespace

Welfare_AwardFindMediator::Welfare_AwardFindMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<Welfare_AwardFindView>(Welfare_AwardFindView::kAssetName);
    // Lets a template name the row cell by its type string and get the component added.
    host::Template::RegisterComponent(Welfare_AwardFindItem::kType,
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<Welfare_AwardFindItem>();
                                      });
}

host::InterestTable<Welfare_AwardFindMediator> Welfare_AwardFindMediator::Interests() {
    using M = Welfare_AwardFindMediator;
    return {
        {N::WELFARE_AWARDGTDATA, &M::OnOpen},
        {N::WELFARE_AWARDGETSUCCESS, &M::OnTaken},
    };
}

// Splits the entries by the take still open, sorts each part and joins them. With A free until
// 300, B token-only until 100, C free until 200 and D fully taken, the result is C, A, B: B comes
// last although it ends first, and D is left out.
std::vector<AwardFindData> Welfare_AwardFindMediator::AddSortData(const std::vector<AwardFindData>& entries) {
    std::vector<AwardFindData> free, token;
    for (const AwardFindData& entry : entries) {
        if (entry.freeState == 0)
            free.push_back(entry);
        else if (entry.itemState == 0)
            token.push_back(entry);
    }
    const auto byTime = [](const AwardFindData& a, const AwardFindData& b) {
        // Equal end times fall back to temid; the stable sort keeps the proxy's order if that is
        // equal too.
        return a.time != b.time ? a.time < b.time : a.temid < b.temid;
    };
    std::stable_sort(free.begin(), free.end(), byTime);
    std::stable_sort(token.begin(), token.end(), byTime);
    free.insert(free.end(), token.begin(), token.end());
    return free;
}

void Welfare_AwardFindMediator::OnOpen(const host::Notification& n) {
    // The screen is taken over and its list set up only once; a body that holds no such screen
    // leaves the tab unopened.
    if (!myPanel_) {
        Welfare_AwardFindView* view = ScreenOf(n.Body());
        if (!view) return;
        myPanel_ = view;
        view->BindParts();
        if (!view->listRenderere->HasInited()) view->listRenderere->InitRendererList(nullptr, nullptr);
    }
    ShowView();
}

void Welfare_AwardFindMediator::ShowView() {
    Welfare_AwardFindView* view = myPanel_.Get();
    if (!view) return;
    if (!proxy) proxy = Welfare_AwardFindProxy::Current();
    // Showing the list counts as having seen it, so the red-point flag is cleared.
    if (proxy) proxy->radPoint = false;
    host::Handle<Welfare_AwardFindView> held = myPanel_;
    BindClick(view->btn_ShowTips, held, [](Welfare_AwardFindView& v) { ShowTips(v, true); });
    BindClick(view->btn_HideTips, held, [](Welfare_AwardFindView& v) { ShowTips(v, false); });
    listData_.clear();
    if (view->text_tips)
        view->text_tips->SetMarkup(host::Markup::Own(LocalizationText::GetText("AwardFind_tips")));
    if (proxy)
        for (const AwardFindData& entry : AddSortData(proxy->list))
            listData_.push_back(std::make_shared<AwardFindData>(entry));
    // Also runs without a proxy, where it gives the list no rows.
    view->listRenderere->SetDataProvider(MakeListRecords(listData_));
}

// Rows keep their places after a take: an entry whose free take is done stays where it is, and one
// with both takes done stays with its two labels until ShowView next builds the list.
void Welfare_AwardFindMediator::OnTaken() {
    Welfare_AwardFindView* view = myPanel_.Get();
    if (!proxy) proxy = Welfare_AwardFindProxy::Current();
    if (!view || !proxy) return;
    // The same entries, with the states the proxy now holds for their ids.
    for (const std::shared_ptr<AwardFindData>& shown : listData_)
        for (const AwardFindData& entry : proxy->list)
            if (entry.id == shown->id) {
                // Only the states are carried over, matched by id; entries new to the proxy wait
                // for the next ShowView.
                shown->freeState = entry.freeState;
                shown->itemState = entry.itemState;
            }
    view->listRenderere->RefreshDataProvider();
}
