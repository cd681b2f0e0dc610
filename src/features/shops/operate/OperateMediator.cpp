/*
 * Runs the operations events window from the show notification to Close. OnShow opens the screen
 * and hands it to Ready, which binds the widgets, copies the event list from OperateProxy and
 * chooses the first event. From then on a menu click goes through OnMenuSelect, a progress update
 * through OnUpdate, and the countdown through Tick on the view's frame callback. The menu shares
 * its event objects with the proxy's list as it stood at opening, so selection flags, row order
 * and row states written on one side are seen on the other. View() must be set for drawing, so the
 * drawing methods return early once Close has reset it.
 */
#include "features/shops/operate/OperateMediator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "features/shops/operate/OperateDump.h"
#include "features/shops/operate/OperateItem.h"
#include "features/shops/operate/OperateListData.h"
#include "features/shops/operate/OperatePageItem.h"
#include "features/shops/operate/OperateProxy.h"
#include "features/shops/operate/OperateView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Ties the cell's kType name to a factory that adds the component to a new object. The JSON
// argument is ignored, so a cell takes no settings from its template here.
template <class Cell>
void RegisterCell() {
    host::Template::RegisterComponent(
        Cell::kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Cell>(); });
}

// Decides whether the charge button shows. getActivityType has no case naming these ids, so the
// activity type can't be used for this test.
bool IsRecharge(std::int32_t id) {
    return id == OperateProxy::DYNOPERATING_ACTIVITY_RECHARGE_CUMULATE ||
           id == OperateProxy::DYNOPERATING_ACTIVITY_RECHARGE_PER ||
           id == OperateProxy::DYNOPERATING_ACTIVITY_RECHARGE_CUMULATE_DAY ||
           id == OperateProxy::DYNOPERATING_ACTIVITY_RECHARGE_DAY;
}

}  // namespace

// self_ holds a pointer to this mediator, and callbacks keep weak references to it instead of
// capturing this. The view and the two cell types are registered here, ahead of the first OnShow.
OperateMediator::OperateMediator() : TableMediator(NAME), self_(std::make_shared<OperateMediator*>(this)) {
    UIViewLoader::RegisterView<OperateView>(OperateView::kAssetName);
    RegisterCell<OperateItem>();
    RegisterCell<OperatePageItem>();
}

// Blanks the shared pointer first, so a callback that still holds a locked copy of self_ finds
// null and does nothing.
OperateMediator::~OperateMediator() { *self_ = nullptr; }

host::InterestTable<OperateMediator> OperateMediator::Interests() {
    return {
        {N::OPERATE_VIEW_SHOW, &OperateMediator::OnShow},
        {N::OPERATE_VIEW_UPDATE, &OperateMediator::OnUpdate},
    };
}

OperateProxy* OperateMediator::Model() const { return OperateProxy::Current(); }

void OperateMediator::OnShow() {
    OpenScreenFor<OperateView>(self_, OperateView::kPath, {CanvasLayerOption::Game, true, true, false},
                               &OperateMediator::Ready);
}

// BindParts comes before the other uses of the view because the widget pointers used below are
// filled by it.
void OperateMediator::Ready(OperateView& view) {
    view_ = &view;
    view.BindParts();
    std::weak_ptr<OperateMediator*> self = self_;
    BindClick(view.m_BtnClose, self, &OperateMediator::Close);
    // The handler captures nothing, so unlike the ones around it, it needs no check that the
    // mediator is still alive.
    PointerClickListener::Bind(host::Handle<host::Button>(view.btnCharge), nullptr,
                               [] { NotifyFacade(N::COMMERCETOTALVIEW_OPEN, std::int32_t{4}); });
    // Both tests are needed: lock fails once self_ is gone, and the inner pointer is null once the
    // destructor has run.
    view.onFrame = [self] {
        if (const auto m = self.lock(); m && *m) (*m)->Tick();
    };
    view.m_Dl->InitRendererList(
        [self](DynamicInfinityItem* item) {
            if (const auto m = self.lock(); m && *m) (*m)->OnMenuSelect(item);
        },
        nullptr);
    view.m_PageList->InitRendererList(nullptr, nullptr);
    const OperateProxy* model = Model();
    // Copies the shared pointers, not the events, so the states that ComputeRow writes later show
    // up in this menu. Without a proxy the menu is empty.
    menu_ = model ? model->operateList : std::vector<std::shared_ptr<OperateListData>>{};
    // Drops the choice of an earlier opening, so that with an empty menu Tick has no event to
    // count down and OnUpdate stops at id 0.
    curData_.reset();
    activityId = 0;
    view.m_Dl->SetDataProvider(MakeListRecords(menu_));
    view.m_PageList->SetDataProvider(std::make_shared<ListRecords>());
    view.m_DesText->text.clear();
    view.m_DesText1->text.clear();
    view.m_DesText2->text.clear();
    view.btnCharge->GetGameObject().SetActive(false);
    if (!menu_.empty()) {
        const std::shared_ptr<OperateListData> first = menu_.front();
        SetSelectPage(first->activityId, false);
        setData(first);
    }
    host::UserLines::Say("operations events: opened with " + std::to_string(menu_.size()) + " events");
    NotifyFacade(N::OPEN_NAVIGATION, view.uiAssetName());
}

// Marks the event as chosen in the menu and gives its rows to the page list. With onlyRefreshData
// the banner and the list position are left alone, which is what OnUpdate needs while the player
// is reading.
void OperateMediator::SetSelectPage(std::int32_t id, bool onlyRefreshData) {
    activityId = id;
    OperateView* view = View();
    // The id is already stored at this point, even when nothing can be drawn.
    if (id < 1 || !view) return;
    static const auto byOrder = [](const std::shared_ptr<OperateListRewardData>& a,
                                   const std::shared_ptr<OperateListRewardData>& b) {
        return a->aGearOrder < b->aGearOrder;
    };
    // Goes through the whole menu without stopping at the match, because the events after it must
    // lose their IsSelect flag too.
    for (const auto& event : menu_) {
        if (event->activityId != id) {
            event->IsSelect = false;
            continue;
        }
        event->IsSelect = true;
        // Sorts the shared event's own list in place. Rows of equal order keep their sequence:
        // orders 3, 1, 1 become the two 1s as they came, then 3.
        std::stable_sort(event->rewardList.begin(), event->rewardList.end(), byOrder);
        view->m_PageList->SetDataProvider(MakeListRecords(event->rewardList));
        for (const auto& row : event->rewardList) {
            host::UserLines::Say("operations events: event " + std::to_string(id) + " row " +
                                 std::to_string(row->gearId) + " " +
                                 OperateDump::StateName(static_cast<int>(row->state)) + ", " +
                                 std::to_string(row->leftTime) + " left");
        }
        if (!onlyRefreshData) {
            if (!event->rewardList.empty()) screen_parts::Locate(*view->m_PageList, 0, 0.1f);
            view->LoadBanner(event->aGearBanner);
        }
    }
    // The menu is refreshed after the loop, when the flags of all events are settled.
    view->m_Dl->RefreshDataProvider();
}

// Fills the description from the event's name, which must split at '|' into exactly three parts.
// With "A|B|C" and a Param0 of 120 the first text is B followed by a coloured 120 and the second
// is C; A is not used here.
void OperateMediator::setData(const std::shared_ptr<OperateListData>& event) {
    OperateView* view = View();
    if (!event || event->activityId <= 0 || !view) return;
    curData_ = event;
    view->btnCharge->GetGameObject().SetActive(IsRecharge(event->activityId));
    const std::vector<std::string> parts = StringUtil::Split(event->name, '|');
    // A name of another shape clears both texts, but the event stays chosen, so its countdown
    // still runs.
    if (parts.size() != 3) {
        view->m_DesText->text.clear();
        view->m_DesText1->text.clear();
        return;
    }
    const OperateProxy* model = Model();
    const std::int32_t param0 = model ? model->getParam0(event->activityId) : 0;
    // A middle part that is empty or a single space is shown as it is, without the number.
    view->m_DesText->SetMarkup(
        host::Markup::Own(parts[1].empty() || parts[1] == " "
                              ? parts[1]
                              : parts[1] + "<color=#FFFFFFFF>" + std::to_string(param0) + "</color>"));
    view->m_DesText1->text = parts[2];
}

// An item that yields no event leaves the current choice as it is.
void OperateMediator::OnMenuSelect(DynamicInfinityItem* item) {
    const auto event = item ? item->DataIf<OperateListData>() : nullptr;
    if (!event) return;
    setData(event);
    SetSelectPage(event->activityId, false);
}

// Redraws the chosen event's rows with the states the proxy has just worked out.
void OperateMediator::OnUpdate() {
    if (!View()) return;
    SetSelectPage(activityId, true);
}

// remainSeconds is ignored when running is false, so 500 with false still gives the ended text
// alone.
std::string OperateMediator::CountdownText(std::int32_t remainSeconds, bool running) {
    if (!running) return "已结束";
    return "活动结束倒计时：<color=#FFFFFFFF>" + KitLite::GetTimeFormatDHMS(remainSeconds, 1 | 2 | 4 | 8) +
           "</color>";
}

void OperateMediator::Tick() {
    OperateView* view = View();
    host::Engine* engine = host::Engine::Current();
    // Works on every tenth frame: frames 30 and 40 pass, 31 to 39 return here.
    if (!view || !curData_ || !engine || engine->Time().frameCount % 10 != 0) return;
    // Subtracts in double, so that distant times can't overflow an integer.
    const double left = static_cast<double>(curData_->endTime) - GameApp::serverSecond.load();
    const float delay = static_cast<float>(std::trunc(left));
    // setOperateList makes the record only if an engine existed at that time; otherwise it is made
    // here on first use.
    if (!curData_->Record) curData_->Record.emplace();
    ExactTimeRecord& record = *curData_->Record;
    // The delay is set anew from the server clock before the state is asked, so the countdown
    // follows changes of that clock.
    record.SetDelay(delay);
    const bool running = record.IsStarted() && !record.IsOutdated();
    // An end far from the clock (none told yet) stays within the seconds an int32 holds.
    const double remain =
        std::clamp<double>(record.GetRemainSec(), 0, std::numeric_limits<std::int32_t>::max());
    // The cast is valid because remain was clamped to 0 through the int32 maximum; a value outside
    // that range would be undefined behaviour.
    view->m_DesText2->text = CountdownText(running ? static_cast<std::int32_t>(remain) : 0, running);
}

// Copies the asset name first because the view isn't touched after HideUI, yet the closing
// notification needs the name. The frame callback is cleared before hiding so that it can't call
// Tick on a closing view.
void OperateMediator::Close() {
    OperateView* view = View();
    if (!view) return;
    const std::string name = view->uiAssetName();
    view->onFrame = nullptr;
    UIManager::HideUI(name, true, true);
    // From here View() gives null, so a later progress update returns at once in OnUpdate.
    view_.Reset();
    curData_.reset();
    menu_.clear();
    host::UserLines::Say("operations events: closed");
    NotifyFacade(N::CLOSE_NAVIGATION, name);
}
