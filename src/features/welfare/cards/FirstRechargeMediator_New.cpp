/*
 * Runs the first-recharge window on top of FirstRechargeProxy, which holds the paid sum and the
 * reward states. An open notification loads the view, Loaded binds it, and Redraw picks the day
 * page or the cumulative page. Server updates arrive as a second notification and go through the
 * same Redraw. A day's content is drawn by way of its toggle: ShowDayPage switches the toggle on
 * and the toggle's listener calls ShowDay. Button callbacks hold the mediator weakly through
 * self_, and the view is kept as a handle that is checked before use.
 */
#include "features/welfare/cards/FirstRechargeMediator_New.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/welfare/cards/CumulativeItem.h"
#include "features/welfare/cards/FirstChargeRewardPo.h"
#include "features/welfare/cards/FirstRechargeProxy.h"
#include "features/welfare/cards/FirstRechargeView_New.h"
#include "features/welfare/cards/RewardCells.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/modelview/RoleShowModelView.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Game objects are switched directly, widgets through the object they sit on. A null pointer is
// skipped, so optional parts of the view need no check by the caller.
template <class W>
void Shown(W* widget, bool shown) {
    if (!widget) return;
    if constexpr (std::is_same_v<W, host::GameObject>)
        widget->SetActive(shown);
    else
        widget->GetGameObject().SetActive(shown);
}

// from_chars ignores the locale, so the decimal separator is a point on every device. Text that
// does not begin with a number, a leading blank included, gives 0.
float Decimal(const std::string& text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The table's "x,y".
glm::vec2 Position(const std::string& text) {
    // A missing part counts as 0, so "120" gives (120, 0).
    const std::vector<std::string> parts = StringUtil::Split(text, ',');
    return {parts.size() > 0 ? Decimal(parts[0]) : 0, parts.size() > 1 ? Decimal(parts[1]) : 0};
}

// A UI object is placed relative to its anchors; an object without a RectTransform gets a plain
// local position with z set to 0.
void Place(host::GameObject& object, const glm::vec2& at) {
    if (auto* rect = object.GetComponent<host::RectTransform>())
        rect->SetAnchoredPosition(at);
    else
        object.GetTransform().SetLocalPosition({at.x, at.y, 0});
}

// A sprite of the window's atlas; one the atlas lacks still names what should be drawn.
host::Sprite AtlasSprite(const std::string& name) {
    if (auto sprite = KitLite::GetPicByAtlas(FirstRechargeMediator_New::kAtlas, name)) return *sprite;
    return host::Sprite{std::string("SpriteSheet/") + FirstRechargeMediator_New::kAtlas, name};
}

// The number's decimal digits as copies of the digit image, one child per digit.
void DrawDigits(host::GameObject* container, const host::Image* digitTemplate, std::int32_t number) {
    if (!container || !digitTemplate) return;
    // Widened before abs because the lowest int32 has no positive counterpart in 32 bits. The sign
    // is dropped, so -25 is drawn as 25.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
    // Earlier copies are reused and the surplus stays hidden: after 120, drawing 98 shows two
    // children and leaves the third inactive.
    for (std::size_t k = 0; k < container->ChildCount(); ++k) container->GetChild(k).SetActive(false);
    while (container->ChildCount() < digits.size()) {
        host::GameObject& copy = host::GameObject::Instantiate(digitTemplate->GetGameObject(), container);
        host::Template::StripClone(copy);
    }
    // Child k takes digit k, highest place first: 305 asks the atlas for A-3, A-0 and A-5.
    for (std::size_t k = 0; k < digits.size(); ++k) {
        host::GameObject& child = container->GetChild(k);
        if (auto* image = child.GetComponent<host::Image>())
            image->sprite = AtlasSprite(std::string("A-") + digits[k]);
        child.SetActive(true);
    }
}

}  // namespace

FirstRechargeMediator_New::FirstRechargeMediator_New()
    : TableMediator(NAME), self_(std::make_shared<FirstRechargeMediator_New*>(this)) {
    UIViewLoader::RegisterView<FirstRechargeView_New>(FirstRechargeView_New::kAssetName,
                                                      {FirstRechargeView_New::kAssetName});
}

// Callbacks keep only a weak pointer to this shared cell. Nulling it first means that even a
// callback which has locked the cell finds no mediator behind it.
FirstRechargeMediator_New::~FirstRechargeMediator_New() { *self_ = nullptr; }

host::InterestTable<FirstRechargeMediator_New> FirstRechargeMediator_New::Interests() {
    return {
        {N::FIRSTRECHARGEVIEWOPEN, &FirstRechargeMediator_New::OnOpen},
        {N::FIRSTRECHARGEVIEWUPDATE, &FirstRechargeMediator_New::OnUpdate},
    };
}

void FirstRechargeMediator_New::OnOpen() {
    OpenScreenFor<BaseUIView>(self_, FirstRechargeView_New::kPath,
                              {CanvasLayerOption::Game, true, true, false},
                              &FirstRechargeMediator_New::Loaded);
}

void FirstRechargeMediator_New::Loaded(BaseUIView& shown) {
    auto* view = dynamic_cast<FirstRechargeView_New*>(&shown);
    if (!view) return;
    // Listeners and the pulse are set up once for each view taken up. While the handle still names
    // the same view, another opening only resets clickNext and redraws.
    if (view_.Get() != view) {
        view_ = view;
        view->BindParts();
        Bind(*view);
        view->StartCoroutine(Pulse(view_));
    }
    clickNext = true;
    Redraw();
}

// Only a window on screen follows a state change. A hidden one can skip it, since Loaded redraws
// from the proxy at the next opening.
void FirstRechargeMediator_New::OnUpdate() {
    FirstRechargeView_New* view = view_.Get();
    if (view && view->GetGameObject().ActiveInHierarchy()) Redraw();
}

void FirstRechargeMediator_New::Bind(FirstRechargeView_New& view) {
    std::weak_ptr<FirstRechargeMediator_New*> self = self_;
    using M = FirstRechargeMediator_New;
    BindButton(view.closeBtn, self, [](M& m) { m.Close(); });
    BindButton(view.crBtn, self, [](M& m) {
        // With clickNext off, a server update redraws the cumulative page instead of throwing the
        // player back to a day page.
        m.clickNext = false;
        m.ShowCumulativePage();
    });
    BindButton(view.nextDayBtn, self, [](M& m) {
        m.clickNext = true;
        const FirstRechargeProxy* proxy = FirstRechargeProxy::Current();
        // type is 0 when the last redraw chose the cumulative page. The first day not yet taken is
        // used then, or day 1 if there is none.
        std::int32_t day = m.type;
        if (day == 0 && proxy) day = FirstRechargeProxy::Current()->getCanUseType();
        m.ShowDayPage(day == 0 ? 1 : day);
    });
    BindButton(view.getRewardBtn, self, [](M& m) { m.TakeShownDay(); });
    auto recharge = [](M& m) { m.SendNotification(N::COMMERCETOTALVIEW_OPEN, kRechargeTab); };
    BindButton(view.rechargeBtn, self, recharge);
    BindButton(view.rechargeBtn2, self, recharge);
    for (std::size_t k = 0; k < view.dayToggles.size(); ++k) {
        host::Toggle* toggle = view.dayToggles[k];
        const auto day = static_cast<std::int32_t>(k + 1);
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([self, day](bool on) {
            // The toggle going off also raises this event; only the one going on may change the
            // page.
            if (!on) return;
            const auto alive = self.lock();
            if (!alive || !*alive) return;
            // One day at a time, as a group of tabs.
            if (FirstRechargeView_New* live = (*alive)->view_.Get())
                for (std::size_t other = 0; other < live->dayToggles.size(); ++other)
                    if (static_cast<std::int32_t>(other + 1) != day)
                        live->dayToggles[other]->SetIsOnWithoutNotify(false);
            (*alive)->ShowDay(day);
        });
    }
}

void FirstRechargeMediator_New::Redraw() {
    FirstRechargeView_New* view = view_.Get();
    FirstRechargeProxy* proxy = FirstRechargeProxy::Current();
    if (!view || !proxy) return;
    // clickNext means the page follows the rewards: getUIType gives a day from 1 to 3, or 0 once
    // all three are taken, which leads to the cumulative page. Otherwise the player chose that
    // page and stays on it.
    if (clickNext) {
        type = proxy->getUIType();
        if (type < 1)
            ShowCumulativePage();
        else
            ShowDayPage(type);
    } else {
        ShowCumulativePage();
    }
    Shown(view->effect, true);
}

void FirstRechargeMediator_New::ShowDayPage(std::int32_t day) {
    FirstRechargeView_New* view = view_.Get();
    const FirstRechargeProxy* proxy = FirstRechargeProxy::Current();
    if (!view || !proxy) return;
    Shown(view->firstRecharge, true);
    Shown(view->cumulativeRecharge, false);
    Shown(view->effect_kuang, true);
    Shown(view->effect_liuguang, true);
    // All toggles are cleared silently so that the SetIsOn below is a change from off to on. Its
    // listener is what draws the day, so redrawing the day already shown depends on this step.
    for (host::Toggle* toggle : view->dayToggles) toggle->SetIsOnWithoutNotify(false);
    view->ModelViewer();
    // The way to the cumulative page appears only after something has been paid.
    Shown(view->crBtn, proxy->payAddMoney > 0);
    if (day >= 1 && day <= static_cast<std::int32_t>(view->dayToggles.size()))
        view->dayToggles[static_cast<std::size_t>(day - 1)]->SetIsOn(true);
    else
        host::Log::Warning("first recharge: no day " + std::to_string(day));
}

// Draws one day for the player's clan: the proxy's record gives the take state, the table row with
// the same id gives the showcase and the items. It also remembers the day in shownDay_, which
// TakeShownDay uses later.
void FirstRechargeMediator_New::ShowDay(std::int32_t day) {
    FirstRechargeView_New* view = view_.Get();
    FirstRechargeProxy* proxy = FirstRechargeProxy::Current();
    if (!view || !proxy) return;
    const std::vector<firstRechargeVO> days = proxy->getThreeDayReward();
    const firstRechargeVO* record = nullptr;
    const firstRechargeVO* dayTwo = nullptr;
    // The first record of a day wins. Day 2 is looked up as well because the hint for an unearned
    // day 3 depends on it.
    for (const firstRechargeVO& vo : days) {
        if (vo.firstCharge == day && !record) record = &vo;
        if (vo.firstCharge == 2 && !dayTwo) dayTwo = &vo;
    }
    const FirstChargeRewardPo* row =
        record ? StaticDataManager::Instance().GetStaticData<FirstChargeRewardPo>(record->id) : nullptr;
    shownDay_ = day;
    // Every state mark is hidden before the checks, so neither the early return nor a day without
    // a mark leaves one from the day shown before.
    for (auto* hidden : {view->hasGet, view->nextGet, view->threeGet}) Shown(hidden, false);
    Shown(view->getRewardBtn, false);
    Shown(view->rechargeBtn, proxy->payAddMoney < 1);
    if (!record || !row) {
        host::Log::Warning("first recharge: the clan has no reward of day " + std::to_string(day));
        RewardCells::Fill(*view->itemlist, {});
        return;
    }
    // The showcase: a picture of the window's atlas, or a model and its weapon.
    const glm::vec2 at = Position(row->position);
    RoleShowModelView& viewer = view->ModelViewer();
    // The resource column has two forms: a name without '|' is an atlas picture, while "101|202"
    // is model 101 holding weapon 202. Each branch hides the other's widget, since both share the
    // same area of the page.
    if (row->resourceId.find('|') == std::string::npos) {
        view->wImg->sprite = AtlasSprite(row->resourceId);
        view->wImg->SetNativeSize();
        Place(view->wImg->GetGameObject(), at);
        Shown(view->wImg, true);
        viewer.GetGameObject().SetActive(false);
    } else {
        const std::vector<std::string> ids = StringUtil::Split(row->resourceId, '|');
        ModelVariable model;
        model.Source = NAME;
        model.ModelAvatar = std::atoi(ids[0].c_str());
        // -1 stands for no weapon when the column names only a model.
        model.WeaponAvatar = ids.size() > 1 ? std::atoi(ids[1].c_str()) : -1;
        model.CareerId = row->Career;
        model.rotation = 0;
        model.ShowShadows = true;
        model.ShowMirror = true;
        model.setParentRotation = true;
        viewer.GetGameObject().SetActive(true);
        viewer.showRoleModal(model);
        Shown(view->wImg, false);
        if (host::RawImage* picture = viewer.modelRawImage.Get()) {
            // The scale column is used as the side length of a square picture, not as a factor:
            // "600" makes it 600 by 600.
            const float side = Decimal(row->scale);
            if (auto* rect = picture->GetGameObject().GetComponent<host::RectTransform>())
                rect->SetSizeDelta({side, side});
            Place(picture->GetGameObject(), at);
        }
    }
    RewardCells::Fill(*view->itemlist, RewardCells::Parse(row->reward), nullptr, 1,
                      RewardCells::TipLayer::AboveWindow);
    // Before the first payment no mark is shown, only the recharge button. After it, sec above 0
    // means taken and 0 shows the take button. An unearned day 2 shows nextGet. An unearned day 3
    // shows threeGet while day 2 is unearned too, and nextGet once day 2 has been earned: day 2 at
    // -1 gives threeGet, day 2 at 0 gives nextGet. An unearned day 1 has no mark.
    if (proxy->payAddMoney > 0) {
        if (record->sec > 0) {
            Shown(view->hasGet, true);
        } else if (record->sec == 0) {
            Shown(view->getRewardBtn, true);
        } else if (day == 2) {
            Shown(view->nextGet, true);
        } else if (day == 3) {
            Shown(dayTwo && dayTwo->sec < 0 ? view->threeGet : view->nextGet, true);
        }
    }
    host::UserLines::Say("first recharge: day " + std::to_string(day) +
                         (record->sec > 0    ? " taken"
                          : record->sec == 0 ? " ready to take"
                                             : " not earned"));
}

void FirstRechargeMediator_New::ShowCumulativePage() {
    FirstRechargeView_New* view = view_.Get();
    FirstRechargeProxy* proxy = FirstRechargeProxy::Current();
    if (!view || !proxy) return;
    Shown(view->firstRecharge, false);
    Shown(view->cumulativeRecharge, true);
    Shown(view->effect_kuang, false);
    Shown(view->effect_liuguang, false);
    // The way back to the day page is offered only while one of the clan's days is still untaken.
    Shown(view->nextDayBtn, proxy->getShowNextDay());
    // This is the amount still missing, not the threshold itself: with 30 paid and the next
    // threshold at 100, the page draws 30 and 70. At 0 nothing is left to reach, so the amounts
    // are hidden.
    const std::int32_t need = proxy->GetNeedCharge();
    for (host::GameObject* amount : {view->chargeTip, view->alreadyCharge, view->needCharge})
        Shown(amount, need != 0);
    if (need != 0) {
        DrawDigits(view->alreadyCharge, view->numItem, proxy->payAddMoney);
        DrawDigits(view->needCharge, view->numItem, need);
    }
    const std::vector<firstRechargeVO> rows = proxy->getCRechargeList();
    host::GameObject& parent = *view->cumulativeParent;
    // Rows are reused like the digits: all are hidden, missing copies are added, then one child
    // per record is filled and shown. Children are never removed, so the count only grows.
    for (std::size_t k = 0; k < parent.ChildCount(); ++k) parent.GetChild(k).SetActive(false);
    while (parent.ChildCount() < rows.size()) {
        host::GameObject& copy = host::GameObject::Instantiate(*view->cumulativeItem, &parent);
        host::Template::StripClone(copy);
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
        host::GameObject& child = parent.GetChild(k);
        child.GetOrAddComponent<CumulativeItem>().UpdateItem(rows[k]);
        child.SetActive(true);
    }
    host::UserLines::Say("first recharge: cumulative page, paid " + std::to_string(proxy->payAddMoney) +
                         ", to pay " + std::to_string(need));
}

// The page knows the day but the request needs the row id, so the id is looked up among the clan's
// rewards. Nothing is marked as taken here; the state changes when the server reports it.
void FirstRechargeMediator_New::TakeShownDay() {
    FirstRechargeProxy* proxy = FirstRechargeProxy::Current();
    if (!proxy) return;
    for (const firstRechargeVO& vo : proxy->getThreeDayReward())
        if (vo.firstCharge == shownDay_) {
            proxy->SendGetReward(vo.id);
            return;
        }
}

void FirstRechargeMediator_New::Close() {
    // A second close does nothing, because the handle was dropped by the first. Dropping it also
    // makes Loaded bind the view of the next opening afresh.
    if (!view_) return;
    UIManager::HideUI(FirstRechargeView_New::kAssetName, true, false);
    view_ = nullptr;
}

// Swings the visible take and recharge buttons between 0.97 and 1.03 of full size, changing
// direction every half second. It holds only a view handle, so it does not depend on the
// mediator's lifetime.
host::Task FirstRechargeMediator_New::Pulse(host::Handle<FirstRechargeView_New> view) {
    float step = -kPulseStep;
    while (true) {
        co_await host::WaitForSeconds{kPulseSeconds};
        // The view may be destroyed during the wait, so the handle is resolved again each round
        // and the coroutine ends when it is empty.
        FirstRechargeView_New* live = view.Get();
        if (!live) co_return;
        for (host::Button* button : {live->getRewardBtn, live->rechargeBtn, live->rechargeBtn2})
            if (button && button->GetGameObject().ActiveInHierarchy())
                host::TweenManager::Instance().Start(
                    host::Tweens::Scale(button->GetGameObject().GetTransform(), glm::vec3(1 + step),
                                        static_cast<float>(kPulseSeconds)));
        // The target is 1 plus or minus the step, not a multiple of the current scale, so the size
        // does not drift over many rounds.
        step = -step;
    }
}
