/*
 * Runs the envelope list: notifications open or refresh it, and taps become proxy requests or
 * notifications for other screens. When the view is ready its controls are bound first, then
 * showView sets the tab and refreshView fills the list. The envelopes stay with the proxy; item
 * clicks carry only an id, which is looked up again at each tap so that the current status
 * decides.
 */
#include "features/chat/envelope/RedEnvelopeMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/envelope/RedEnvelopeType.h"
#include "features/chat/envelope/RedEnvelopeView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

RedEnvelopeMediator::RedEnvelopeMediator()
    : TableMediator(NAME), self_(std::make_shared<RedEnvelopeMediator*>(this)) {
    redEnvelopeProxy = RedEnvelopeProxy::Current();
    UIViewLoader::RegisterView<RedEnvelopeView>(RedEnvelopeView::kAssetName, {RedEnvelopeView::kAssetName});
}

// The listeners bound below may outlive the mediator; they test this pointer before using it.
RedEnvelopeMediator::~RedEnvelopeMediator() { *self_ = nullptr; }

host::InterestTable<RedEnvelopeMediator> RedEnvelopeMediator::Interests() {
    using M = RedEnvelopeMediator;
    return {
        {N::RED_ENVELOPE_UI_OPEN, &M::OnOpen},
        {N::RED_ENVELOPE_UPDATE_ALL, &M::refreshView},
        {N::RED_ENVELOPE_UPDATE_ONE, &M::OnUpdateOne},
    };
}

void RedEnvelopeMediator::OnOpen(std::int32_t type) {
    // The proxy fetched in the constructor may have been null, so it is asked for again on
    // opening.
    if (!redEnvelopeProxy) redEnvelopeProxy = RedEnvelopeProxy::Current();
    OpenScreenFor<RedEnvelopeView>(
        self_, kPath, {CanvasLayerOption::Game, true, true, false},
        [type](RedEnvelopeMediator& m, RedEnvelopeView& view) { m.OnViewReady(view, type); });
}

void RedEnvelopeMediator::OnViewReady(RedEnvelopeView& view, std::int32_t type) {
    view.DeclareWidgets();
    view_ = &view;
    Bind(view);
    showView(type);
}

void RedEnvelopeMediator::Bind(RedEnvelopeView& view) {
    std::weak_ptr<RedEnvelopeMediator*> weak = self_;
    BindClick(view.btnClose, weak, [](RedEnvelopeMediator& m) {
        RedEnvelopeView* shown = m.view();
        if (!shown) return;
        m.view_ = nullptr;
        UIManager::HideUI(shown->uiAssetName(), true, true);
    });
    BindClick(view.btnWorld, weak, [](RedEnvelopeMediator& m) { m.OpenSending(RedEnvelopeSendType::WORLD); });
    BindClick(view.btnGuild, weak, [](RedEnvelopeMediator& m) { m.OpenSending(RedEnvelopeSendType::GUILD); });
    // The tip buttons touch nothing but the view, so they are tied to its handle and not to the
    // mediator.
    const host::Handle<RedEnvelopeView> shown(&view);
    BindClick(view.btnTip, shown, [](RedEnvelopeView& v) { v.btnCloseTip->GetGameObject().SetActive(true); });
    BindClick(view.btnCloseTip, shown,
              [](RedEnvelopeView& v) { v.btnCloseTip->GetGameObject().SetActive(false); });
    // Builds the listener of one tab. The toggle being switched off also reports a change, and
    // ignoring it keeps the list from being filled with the tab just left. Mediator, view and
    // proxy are checked at the time of the call, as each may be missing by then.
    const auto tab = [weak](bool guild) {
        return [weak, guild](bool on) {
            const auto m = weak.lock();
            if (!on || !m || !*m || !(*m)->view() || !(*m)->redEnvelopeProxy) return;
            RedEnvelopeProxy& proxy = *(*m)->redEnvelopeProxy;
            (*m)->view()->showRedEnvelope(guild ? proxy.getGuidRedEnveloped() : proxy.getWorldRedEnveloped());
        };
    };
    // The group on the toggles' parent, added if absent, makes the two tabs exclude each other.
    auto& group = view.tgWorld->GetGameObject().Parent()->GetOrAddComponent<host::ToggleGroup>();
    for (host::Toggle* toggle : {view.tgWorld, view.tgGuild}) {
        group.Register(*toggle);
        toggle->group = &group;
    }
    view.tgWorld->onValueChanged.AddListener(tab(false));
    view.tgGuild->onValueChanged.AddListener(tab(true));
    view.onRedEnvelopeItemClick.AddListener([weak](std::int32_t id) {
        if (const auto m = weak.lock(); m && *m) (*m)->onRedEnvelopeItemClick(id);
    });
    view.onRedEnvelopeDetailClick.AddListener([weak](std::int32_t id) {
        if (const auto m = weak.lock(); m && *m) (*m)->onDetailClick(id);
    });
}

void RedEnvelopeMediator::showView(std::int32_t type) {
    RedEnvelopeView* shown = view();
    if (!shown) return;
    RedEnvelopeProxy::RefreshOwnGuild();
    // refreshView picks the list from the toggles and never sees type, so the view type has to be
    // set before it runs.
    shown->setViewType(type);
    refreshView();
}

void RedEnvelopeMediator::refreshView() {
    RedEnvelopeView* shown = view();
    if (!shown || !redEnvelopeProxy) return;
    // Guild is shown only when its toggle alone is on; with both on or both off the world list is
    // shown.
    const bool guild = !shown->tgWorld->IsOn() && shown->tgGuild->IsOn();
    shown->showRedEnvelope(guild ? redEnvelopeProxy->getGuidRedEnveloped()
                                 : redEnvelopeProxy->getWorldRedEnveloped());
    host::UserLines::Say("envelope: the " + std::string(guild ? "guild" : "world") + " list shows " +
                         std::to_string(shown->EnvelopeCount()));
}

void RedEnvelopeMediator::OnUpdateOne(const RedEnvelopeVO& vo) {
    // With no list open the update is dropped, since the next opening reads the proxy's list
    // again.
    if (RedEnvelopeView* shown = view()) shown->refreshOne(vo);
}

void RedEnvelopeMediator::OpenSending(std::int32_t sendType) {
    // The audience travels through the proxy, because the notification carries just the envelope
    // type.
    if (redEnvelopeProxy) redEnvelopeProxy->sendType = sendType;
    SendNotification(N::RED_ENVELOPE_SEND_UI_OPEN, RedEnvelopeType::NORMAL);
}

void RedEnvelopeMediator::onRedEnvelopeItemClick(std::int32_t id) {
    // An id the proxy does not know is ignored.
    const RedEnvelopeVO* vo = redEnvelopeProxy ? redEnvelopeProxy->getRedEnvelop(id) : nullptr;
    if (!vo) return;
    switch (vo->status) {
        case RedEnvelopeStateType::UNTAKE:
            // A key envelope goes to the take screen, and no request is sent from here. The other
            // types are requested at once.
            if (vo->redType == RedEnvelopeType::KEY)
                SendNotification(N::RED_ENVELOPE_TAKE_UI_OPEN, *vo);
            else
                redEnvelopeProxy->takeRedEnvelope(vo->id, vo->redType, vo->sendType, vo->key);
            break;
        case RedEnvelopeStateType::ALREADYTAKE:
            // A tap on a taken envelope does the same as its detail button.
            onDetailClick(id);
            break;
        case RedEnvelopeStateType::EMPTY:
            PopTips::ShowPopTips("红包已抢光");
            break;
        default:
            break;
    }
}

void RedEnvelopeMediator::onDetailClick(std::int32_t id) {
    const RedEnvelopeVO* vo = redEnvelopeProxy ? redEnvelopeProxy->getRedEnvelop(id) : nullptr;
    // The detail screen gets a snapshot built from the proxy's envelope at this moment.
    if (vo) SendNotification(N::RED_ENVELOPE_DETAIL_UI_OPEN, RedEnvelopDetailVo::Of(*vo));
}
