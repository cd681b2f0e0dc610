/*
 * Implements three mediators for the stages of a duel: the challenge, the start and the result.
 * Each one opens its view on a notification, keeps a handle to it and gives the handle up in
 * Close. Player choices go out as CompeteProxy requests: the challenge sends accept or decline,
 * and the start view sends a give-up. No state is shared between the mediators except the proxy.
 */
#include "core/constants/NotificationConstant.h"
#include "features/battle/compete/CompeteInviteMediator.h"
#include "features/battle/compete/CompeteProxy.h"
#include "features/battle/compete/CompeteResultMediator.h"
#include "features/battle/compete/CompeteStartMediator.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/press/UITransitionAnim.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// Gives null when there is no facade, so the challenge mediator looks the proxy up again before
// using it.
CompeteProxy* Fetch() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<CompeteProxy>() : nullptr;
}

}  // namespace

// The challenge.

CompeteInviteMediator::CompeteInviteMediator()
    : TableMediator(NAME), competeProxy(Fetch()), self_(std::make_shared<CompeteInviteMediator*>(this)) {
    UIViewLoader::RegisterView<CompeteInviteView>(CompeteInviteView::kAssetName,
                                                  {CompeteInviteView::kAssetName});
}

// Button handlers and load callbacks may outlive the mediator; a null in the cell tells them it is
// gone.
CompeteInviteMediator::~CompeteInviteMediator() { *self_ = nullptr; }

host::InterestTable<CompeteInviteMediator> CompeteInviteMediator::Interests() {
    using M = CompeteInviteMediator;
    return {
        {N::COMPETE_INVITE_VIEW_SHOW, &M::Open},
        {N::COMPETE_INVITE_VIEW_HIDE, &M::Close},
    };
}

void CompeteInviteMediator::Open() {
    // The click handlers are given a weak pointer, so the buttons do not keep the cell alive.
    std::weak_ptr<CompeteInviteMediator*> self = self_;
    OpenScreenFor<CompeteInviteView>(
        self_, CompeteInviteView::kPath, {CanvasLayerOption::Game, false, false, false},
        [self](CompeteInviteMediator& mediator, CompeteInviteView& view) {
            // Sent from the callback, so the operation menu stays up until the challenge has
            // loaded.
            mediator.SendNotification(N::ROLE_OPERATION_VIEW_HIDE);
            mediator.view_ = &view;
            view.DeclareWidgets();
            BindClick(view.btnGiveUp, self, [](CompeteInviteMediator& m) { m.Answer(false); });
            BindClick(view.btnAccept, self, [](CompeteInviteMediator& m) { m.Answer(true); });
            if (!mediator.competeProxy) mediator.competeProxy = CompeteProxy::Current();
            // Without a proxy the window still opens, with its buttons working but no data filled
            // in.
            if (mediator.competeProxy) view.setData(mediator.competeProxy->getCompeteInviteInfo());
        });
}

// Sends the reply with the invitation's own id, if the proxy still holds one. The window closes in
// either case, so a click never leaves it hanging.
void CompeteInviteMediator::Answer(bool agree) {
    if (!competeProxy) competeProxy = CompeteProxy::Current();
    if (competeProxy && competeProxy->getCompeteInviteInfo())
        CompeteProxy::requestCompeteAccept(agree ? CompeteAcceptState::AGREE : CompeteAcceptState::DISAGREE,
                                           competeProxy->getCompeteInviteInfo()->inviteId);
    Close();
}

void CompeteInviteMediator::Close() {
    CompeteInviteView* view = view_.Get();
    if (!view) return;
    // The handle is emptied before the hide, so a Close that arrives during or after it returns at
    // the check above. The local pointer is still needed for the asset name.
    view_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, false);
}

// The start.

CompeteStartMediator::CompeteStartMediator()
    : TableMediator(NAME), competeProxy(Fetch()), self_(std::make_shared<CompeteStartMediator*>(this)) {
    UIViewLoader::RegisterView<CompeteStartView>(CompeteStartView::kAssetName,
                                                 {CompeteStartView::kAssetName});
}

CompeteStartMediator::~CompeteStartMediator() { *self_ = nullptr; }

// Besides its own hide notification, a scene change closes this view; the challenge above has no
// such entry.
host::InterestTable<CompeteStartMediator> CompeteStartMediator::Interests() {
    using M = CompeteStartMediator;
    return {
        {N::COMPETE_START_VIEW_SHOW, &M::Open},
        {N::COMPETE_START_VIEW_HIDE, &M::Close},
        {N::MAIN_UI_ANIM_ACTION, &M::playBtnAnim},
        {N::ROLE_CHANGE_SCENE, &M::Close},
    };
}

// The seconds are captured by value, because the callback may run after this call has returned.
void CompeteStartMediator::Open(std::int32_t seconds) {
    OpenScreenFor<CompeteStartView>(
        self_, CompeteStartView::kPath, {}, [seconds](CompeteStartMediator& m, CompeteStartView& view) {
            m.view_ = &view;
            // Has to precede the binding below, which reads btnGiveUp.
            view.BindParts();
            // Giving up just sends the request. The view stays open until one of the notifications
            // mapped to Close arrives.
            PointerClickListener::Bind(host::Handle<host::Button>(view.btnGiveUp), nullptr,
                                       [] { CompeteProxy::requestCompeteGiveUp(); });
            view.setData(seconds);
        });
}

// Follows the main UI's show and hide, so the button moves with the rest of the HUD. The
// notification can come while no view is open or its animation is not set, and is then ignored.
void CompeteStartMediator::playBtnAnim(bool show) {
    CompeteStartView* view = view_.Get();
    if (!view || !view->btnAnim) return;
    if (show)
        view->btnAnim->reset(true);
    else
        view->btnAnim->hide(UIMoveType::DOWN, 1000, true, 0.5f);
}

void CompeteStartMediator::Close() {
    CompeteStartView* view = view_.Get();
    if (!view) return;
    view_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, false);
}

// The result.

CompeteResultMediator::CompeteResultMediator()
    : TableMediator(NAME), competeProxy(Fetch()), self_(std::make_shared<CompeteResultMediator*>(this)) {
    UIViewLoader::RegisterView<CompeteResultView>(CompeteResultView::kAssetName,
                                                  {CompeteResultView::kAssetName});
}

// A result screen that finishes loading later finds the null and has no mediator to call.
CompeteResultMediator::~CompeteResultMediator() { *self_ = nullptr; }

host::InterestTable<CompeteResultMediator> CompeteResultMediator::Interests() {
    using M = CompeteResultMediator;
    return {
        {N::COMPETE_RESULT_VIEW_SHOW, &M::Open},
        {N::COMPETE_RESULT_VIEW_HIDE, &M::Close},
        {N::ROLE_CHANGE_SCENE, &M::Close},
    };
}

// The result is captured by value for the same reason as the seconds above. Unlike the other two
// views, this one is opened with the first two screen flags on.
void CompeteResultMediator::Open(CompeteResultState result) {
    OpenScreenFor<CompeteResultView>(self_, CompeteResultView::kPath,
                                     {CanvasLayerOption::Game, true, true, false},
                                     [result](CompeteResultMediator& m, CompeteResultView& view) {
                                         m.view_ = &view;
                                         view.setData(result);
                                     });
}

// Reached from the hide notification and from a scene change, whichever comes first; the other
// then finds the handle empty.
void CompeteResultMediator::Close() {
    CompeteResultView* view = view_.Get();
    if (!view) return;
    view_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, true);
}
