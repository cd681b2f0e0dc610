/*
 * Runs the ceremony screen from notifications, reading its numbers from MarryingProxy. OnStart
 * opens the view, binds its buttons once and calls Fill, which writes the labels, makes the heads
 * and starts two one-second timers. Their ticks count down in the proxy's own fields and then
 * update the labels, so model and screen share one count. Callbacks reach the mediator through a
 * weak reference to self_, which the destructor sets to null. OnClose stops both timers before it
 * lets go of the view.
 */
#include "features/marriage/ceremony/MarryingMediator.h"

#include <algorithm>
#include <stdexcept>

#include <glm/glm.hpp>

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/items/model/ItemProxy.h"
#include "features/marriage/ceremony/HongbaoTemplateView.h"
#include "features/marriage/ceremony/MarryingProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"

namespace {

using N = NotificationConstant;

// The emote the ceremony's second button plays on the hero.
constexpr std::int32_t kEmote = 5;
// The photo mode's ordinary opening.
constexpr std::int32_t kPhotoNormal = 0;
// A wave never drops more packets than this, whatever count the server sends: each packet is an
// object of its own.
constexpr std::int32_t kMostPacketsPerWave = 200;

}  // namespace

// self_ is a shared cell that holds the mediator's address. Callbacks keep a weak pointer to the
// cell and test both the cell and the address in it, so a late call finds null and not a destroyed
// mediator.
MarryingMediator::MarryingMediator() : TableMediator(NAME), self_(std::make_shared<MarryingMediator*>(this)) {
    UIViewLoader::RegisterView<MarryingView>(MarryingView::kAssetName, {MarryingView::kAssetName});
    host::Template::RegisterComponent(
        HongbaoTemplateView::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<HongbaoTemplateView>(); });
}

// The timers' handlers hold the mediator weakly; the stopped timers stay harmless in their list.
MarryingMediator::~MarryingMediator() {
    *self_ = nullptr;
    if (m_weddingTimer) m_weddingTimer->stop();
    if (m_nextTimer) m_nextTimer->stop();
}

host::InterestTable<MarryingMediator> MarryingMediator::Interests() {
    using M = MarryingMediator;
    return {
        {N::MARRY_WEDDING_START, &M::OnStart},
        {N::MARRY_WEDDING_REFRESH_TIME, &M::OnRefreshTime},
        {N::MARRY_WEDDING_CREATE_HONGBAO, &M::OnCreateHongbao},
        {N::MARRY_WEDDING_REFRESH_CANDY, &M::OnRefreshCandy},
        {N::MARRY_WEDDING_VIEW_CLOSE, &M::OnClose},
        {N::ROLE_CHANGE_SCENE, &M::OnClose},
        {N::MARRY_DANCING, &M::OnDancing},
        {N::OPEN_TAKE_PHOTOPANEL, &M::OnOpenPhoto},
        {N::IS_CLOSE_TAKE_PHOTOPANLE, &M::OnClosePhoto},
    };
}

// 75 gives "01:15", 599 gives "09:59", 600 gives "10:00" and 6000 gives "100:00". The limit of 599
// is the last second with a one-digit minute.
std::string MarryingMediator::FormatTime(std::int32_t t) {
    const std::int32_t minutes = t / 60;
    const std::int32_t seconds = t % 60;
    std::string text = (t <= 599 ? "0" : "") + std::to_string(minutes);
    text += ':';
    text += (seconds <= 9 ? "0" : "") + std::to_string(seconds);
    return text;
}

// The proxy is looked up on each call and not kept, so the callers test for null every time.
MarryingProxy* MarryingMediator::Model() { return MarryingProxy::Current(); }

void MarryingMediator::OnStart() {
    OpenScreenFor<MarryingView>(self_, MarryingView::kPath, {CanvasLayerOption::Game, false, false, false},
                                [](MarryingMediator& m, MarryingView& view) {
                                    // A second start while the screen is open finds view_ set: the
                                    // buttons are not bound again, which would add their handlers
                                    // twice, but Fill still runs to show the new state.
                                    if (!m.view_) {
                                        m.view_ = &view;
                                        m.Bind(view);
                                    }
                                    m.Fill();
                                });
}

void MarryingMediator::Bind(MarryingView& view) {
    std::weak_ptr<MarryingMediator*> self = self_;
    BindClick(view.m_btn1, self, [](MarryingMediator& m) { m.OnClickGift(); });
    BindClick(view.m_btn2, self, [](MarryingMediator&) { NotifyFacade(N::PLAY_ANIMATION, kEmote); });
    // This notification also comes back to this mediator, where OnOpenPhoto hides the screen.
    BindClick(view.m_btn3, self,
              [](MarryingMediator&) { NotifyFacade(N::OPEN_TAKE_PHOTOPANEL, kPhotoNormal); });
    BindClick(view.m_btn4, self, [](MarryingMediator&) { NotifyFacade(N::BULLET_WORDS_VIEW_SHOW); });
}

// Can run again on an open screen: CreateHeads and the two timer starters each remove what an
// earlier run left. The check of m_mwv here also covers CreateHeads, which reads it without a test
// of its own.
void MarryingMediator::Fill() {
    MarryingProxy* model = Model();
    MarryingView* view = M_MarryingView();
    if (!model || !model->m_mwv || !view) return;
    host::UserLines::Say("marriage: the wedding ceremony, " + FormatTime(model->m_mwv->TimeLeft) +
                         " left, red packets in " + FormatTime(model->m_nextTime));
    if (view->m_textWeddingTime) view->m_textWeddingTime->text = FormatTime(model->m_mwv->TimeLeft);
    if (view->m_textNextTime) view->m_textNextTime->text = FormatTime(model->m_nextTime);
    CreateHeads();
    StartWeddingTimer();
    StartNextTimer();
    RefreshCandy();
}

// Returns an empty handle when the portrait is refused, so one unknown career costs that spouse's
// head and the rest of the screen is still filled.
host::Handle<host::GameObject> MarryingMediator::CreateHead(host::GameObject* node, std::int32_t clan,
                                                            std::int32_t gender, std::int32_t level,
                                                            std::int64_t roleId) {
    host::GameObject* head = nullptr;
    try {
        head = &CommonWidget::CreateHeadObj(clan, gender, level, false, false, false, 1);
    } catch (const std::invalid_argument& refused) {
        // A career the portraits do not know: that spouse shows no head.
        host::Log::Warning(std::string("wedding head could not be made: ") + refused.what());
        return {};
    }
    // The role id is captured by value, so the click does not depend on the couple's record, which
    // the next scene entry replaces.
    PointerClickListener::Get(*head).onClick = [roleId](host::GameObject*) {
        NotifyFacade(N::ROLE_OPERATION_VIEW_SHOW, roleId);
    };
    if (node) {
        head->SetParent(node, false);
        head->SetAsFirstSibling();
    }
    host::Transform& transform = head->GetTransform();
    // Set after the parent, because the position is relative to it; z keeps the value it has.
    transform.SetLocalPosition({0, -11, transform.LocalPosition().z});
    transform.SetLocalScale({1, 1, 1});
    return host::Handle<host::GameObject>(head);
}

// The caller must have checked m_mwv. The old heads are destroyed first, or a second start would
// lay new ones over them. With no couple stored, the handles stay empty and the button icon is
// still chosen.
void MarryingMediator::CreateHeads() {
    MarryingProxy* model = Model();
    MarryingView* view = M_MarryingView();
    if (!model || !view) return;
    if (view->m_husbandHead) host::Engine::Destroy(*view->m_husbandHead);
    if (view->m_wifeHead) host::Engine::Destroy(*view->m_wifeHead);
    view->m_husbandHead = {};
    view->m_wifeHead = {};
    if (const WeddingListVO* couple = model->m_wlv.get()) {
        view->m_husbandHead = CreateHead(view->m_husHeadNode, couple->HusbandClan, couple->HusbandGender,
                                         couple->HusbandLv, couple->HusbandId);
        view->m_wifeHead = CreateHead(view->m_wifeHeadNode, couple->WifeClan, couple->WifeGender,
                                      couple->WifeLv, couple->WifeId);
    }
    const char* icon = nullptr;
    // The icon must match the item OnClickGift uses for the same identity: candy for 1, fireworks
    // for 2. Another value leaves the icon as it was, with the heads already made.
    switch (model->m_mwv->Identity) {
        case 1:
            icon = "candyIcon";
            break;
        case 2:
            icon = "marryFlower";
            break;
        default:
            host::Log::Warning("wrong type of identity!!!!");
            return;
    }
    host::Image* picture = view->m_btn1Icon;
    if (!picture) return;
    // When the loader returns no sprite, the image still gets one that names the atlas and the
    // icon.
    if (auto sprite = SpriteLoader::LoadSprite(kMarryAtlas, icon))
        picture->sprite = *sprite;
    else
        picture->sprite = host::Sprite{kMarryAtlas, icon};
}

// Replaces a running timer, since two at once would take two seconds off TimeLeft per second. The
// repeat count is the time left, so 90 seconds make 90 ticks.
void MarryingMediator::StartWeddingTimer() {
    TimerController& timers = TimerController::Instance();
    if (m_weddingTimer) timers.deleteTimer(m_weddingTimer);
    m_weddingTimer = nullptr;
    MarryingProxy* model = Model();
    // A count of 0 would tick without end: a wedding with no time left counts nothing down.
    if (!model || !model->m_mwv || model->m_mwv->TimeLeft <= 0) return;
    m_weddingTimer = timers.createTimer(1, model->m_mwv->TimeLeft);
    std::weak_ptr<MarryingMediator*> self = self_;
    m_weddingTimer->addTimerEventListener([self](Timer&) {
        const auto alive = self.lock();
        // Two cases end here: the shared cell is gone, or it is still there but the destructor has
        // set the address to null.
        if (!alive || !*alive) return;
        MarryingMediator& m = **alive;
        MarryingProxy* proxy = m.Model();
        if (!proxy || !proxy->m_mwv) return;
        // The count never runs below zero, whatever the server sent.
        if (proxy->m_mwv->TimeLeft > 0) proxy->m_mwv->TimeLeft -= 1;
        // The count above goes on without a view; just the label is skipped.
        if (MarryingView* view = m.M_MarryingView(); view && view->m_textWeddingTime)
            view->m_textWeddingTime->text = FormatTime(proxy->m_mwv->TimeLeft);
    });
    m_weddingTimer->start();
}

// Called by Fill and again for each announced wave, so the old timer goes first. An unset time of
// -1 becomes a repeat count of 0, which ticks without end; the handler then holds the time at 0
// and keeps the next-wave node hidden.
void MarryingMediator::StartNextTimer() {
    TimerController& timers = TimerController::Instance();
    if (m_nextTimer) timers.deleteTimer(m_nextTimer);
    m_nextTimer = nullptr;
    MarryingProxy* model = Model();
    if (!model) return;
    m_nextTimer = timers.createTimer(1, std::max(0, model->m_nextTime));
    std::weak_ptr<MarryingMediator*> self = self_;
    m_nextTimer->addTimerEventListener([self](Timer&) {
        const auto alive = self.lock();
        if (!alive || !*alive) return;
        MarryingMediator& m = **alive;
        MarryingProxy* proxy = m.Model();
        if (!proxy) return;
        // Past zero the count stays there: the server may announce any number, the lowest too.
        proxy->m_nextTime = proxy->m_nextTime > 0 ? proxy->m_nextTime - 1 : 0;
        MarryingView* view = m.M_MarryingView();
        if (!view) return;
        // With 2 seconds left, the first tick shows "00:01" and the second reaches 0 and hides the
        // node. A later wave with a new time shows it again on its first tick above 0.
        const bool waiting = proxy->m_nextTime > 0;
        if (view->m_next) view->m_next->SetActive(waiting);
        if (waiting && view->m_textNextTime) view->m_textNextTime->text = FormatTime(proxy->m_nextTime);
    });
    m_nextTimer->start();
}

void MarryingMediator::RefreshCandy() {
    MarryingProxy* model = Model();
    MarryingView* view = M_MarryingView();
    if (model && view && view->m_textCandyNum) view->m_textCandyNum->text = std::to_string(model->m_candyNum);
}

// Clearing the pointers after the delete lets the method run twice, and lets a later start see
// that there is no old timer to remove.
void MarryingMediator::StopTimers() {
    TimerController& timers = TimerController::Instance();
    if (m_weddingTimer) timers.deleteTimer(m_weddingTimer);
    if (m_nextTimer) timers.deleteTimer(m_nextTimer);
    m_weddingTimer = nullptr;
    m_nextTimer = nullptr;
}

// The proxy has already stored the new time, so restarting the timer is enough. The label follows
// at the next tick, and the wedding's own countdown is left alone.
void MarryingMediator::OnRefreshTime() {
    MarryingProxy* model = Model();
    if (!model || !model->m_mwv) return;
    StartNextTimer();
}

void MarryingMediator::OnCreateHongbao() {
    MarryingProxy* model = Model();
    if (!model || !model->m_mwv || model->m_mwv->Identity == 1) return;
    // Packets hang on the effect layer and not under the ceremony view, so neither OnClose nor the
    // photo mode's hiding of the view touches them; they end by their own fall or a tap.
    host::Canvas* layer = UIManager::GetCanvasLayer(CanvasLayerOption::UIEffect);
    if (!layer) return;
    // A count of 0, or the -1 from before the first wave, makes no packets, as the loop does not
    // start. A count of 350 logs a warning and drops 200.
    std::int32_t count = model->m_curHongbaoNum;
    if (count > kMostPacketsPerWave) {
        host::Log::Warning("a wave of " + std::to_string(count) + " red packets drops " +
                           std::to_string(kMostPacketsPerWave));
        count = kMostPacketsPerWave;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        HongbaoTemplateView* packet = UIViewLoader::LoadUIView<HongbaoTemplateView>(
            HongbaoTemplateView::kPath, &layer->GetGameObject());
        if (!packet) return;
        packet->GetTransform().SetLocalScale({1, 1, 1});
        // The index goes into the seed, so packets made within the same clock tick still get
        // different seeds.
        packet->StartDoMove(i);
        // Looks the proxy up at the time of the tap, since a packet can go on falling long after
        // this method returns.
        packet->m_actClicked = [] {
            if (MarryingProxy* proxy = MarryingProxy::Current()) proxy->SendClickHongbao();
        };
    }
}

void MarryingMediator::OnRefreshCandy() {
    MarryingProxy* model = Model();
    if (!model || !model->m_mwv) return;
    RefreshCandy();
}

// The close notification and a scene change both lead here, so the second of them finds no view
// and does nothing. The timers stop before view_ is cleared.
void MarryingMediator::OnClose() {
    if (!M_MarryingView()) return;
    StopTimers();
    UIManager::HideUI(MarryingView::kAssetName, true, false);
    view_ = nullptr;
}

void MarryingMediator::OnDancing(const bool& isDancing) {
    if (MarryingProxy* model = Model()) model->SendDancing(isDancing);
}

void MarryingMediator::OnOpenPhoto() {
    MarryingView* view = M_MarryingView();
    if (!view) return;
    // Remembers that the screen was hidden for the photo mode, so that OnClosePhoto shows it again
    // just in that case. If the ceremony closes in between, OnClosePhoto clears the flag and finds
    // no view to show.
    m_isClickPhoto = true;
    view->GetGameObject().SetActive(false);
}

void MarryingMediator::OnClosePhoto() {
    if (!m_isClickPhoto) return;
    m_isClickPhoto = false;
    if (MarryingView* view = M_MarryingView()) view->GetGameObject().SetActive(true);
}

// Uses one item if the bag holds it; otherwise shows a tip and opens the view of ways to get it.
// Without the wedding parameters the item ids are unknown, and the click does nothing.
void MarryingMediator::OnClickGift() {
    MarryingProxy* model = Model();
    if (!model || !model->m_mwv) return;
    const MarryParamVO* param = model->GetMarryParam();
    if (!param) return;
    std::int32_t itemId = 0;
    const char* missing = nullptr;
    switch (model->m_mwv->Identity) {
        case 1:
            itemId = param->CandyItemId;
            missing = "当前糖果数量不足！请购买";
            break;
        case 2:
            itemId = param->YanHuaItemId;
            missing = "当前烟花数量不足！请购买";
            break;
        default:
            host::Log::Warning("wrong type of identity!!!!");
            return;
    }
    const ItemProxy* items = ItemProxy::Current();
    if (items && items->GetParcelItemNumByID(itemId) >= 1) {
        RoleInfoProxy* role = RoleInfoProxy::Current();
        // The gift goes out under the player's own role id, or 0 when there is no role proxy.
        model->SendGifts(itemId, 1, role ? role->roleBaseInfo().roleid : 0);
        return;
    }
    PopTips::ShowPopTips(missing);
    Util_ZAD::SHOW_GET_WAY_VIEW(itemId, 1);
}
