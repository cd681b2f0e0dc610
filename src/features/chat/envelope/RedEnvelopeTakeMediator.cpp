/*
 * Checks the word typed for a key envelope before asking the proxy to take it. Opening carries the
 * envelope through OnViewReady into the click handlers, which keep their own copy. A matching word
 * sends the request and closes the screen; a wrong one shows a tip and leaves it open. Handlers
 * reach the mediator through a weak reference to self_, so they do not keep it alive.
 */
#include "features/chat/envelope/RedEnvelopeTakeMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/envelope/RedEnvelopeTakeView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

void RedEnvelopeTakeView::setKey(const std::string& key) {
    DeclareWidgets();
    inputKey->SetText(key);
}

RedEnvelopeTakeMediator::RedEnvelopeTakeMediator()
    : TableMediator(NAME), self_(std::make_shared<RedEnvelopeTakeMediator*>(this)) {
    redEnvelopeProxy = RedEnvelopeProxy::Current();
    UIViewLoader::RegisterView<RedEnvelopeTakeView>(RedEnvelopeTakeView::kAssetName,
                                                    {RedEnvelopeTakeView::kAssetName});
}

// Blanks the shared slot, so a callback still holding it finds null and not a destroyed mediator.
RedEnvelopeTakeMediator::~RedEnvelopeTakeMediator() { *self_ = nullptr; }

host::InterestTable<RedEnvelopeTakeMediator> RedEnvelopeTakeMediator::Interests() {
    return {{N::RED_ENVELOPE_TAKE_UI_OPEN, &RedEnvelopeTakeMediator::OnOpen}};
}

void RedEnvelopeTakeMediator::OnOpen(const RedEnvelopeVO& vo) {
    // The proxy may not have existed when the mediator was built, so it is looked up again.
    if (!redEnvelopeProxy) redEnvelopeProxy = RedEnvelopeProxy::Current();
    OpenScreenFor<RedEnvelopeTakeView>(
        self_, kPath, {CanvasLayerOption::Game, false, true, false},
        [vo](RedEnvelopeTakeMediator& m, RedEnvelopeTakeView& view) { m.OnViewReady(view, vo); });
}

void RedEnvelopeTakeMediator::OnViewReady(RedEnvelopeTakeView& view, const RedEnvelopeVO& vo) {
    view.DeclareWidgets();
    view_ = &view;
    bindEvent(vo);
    view.setKey(vo.key);
}

void RedEnvelopeTakeMediator::bindEvent(const RedEnvelopeVO& vo) {
    RedEnvelopeTakeView* shown = view();
    if (!shown) return;
    std::weak_ptr<RedEnvelopeTakeMediator*> weak = self_;
    // Each binding replaces the one an earlier envelope gave the button.
    BindClick(shown->btnTake, weak, [vo](RedEnvelopeTakeMediator& m) {
        if (!m.view()) return;
        // The comparison is exact, so case and spaces count.
        if (m.view()->inputKey->GetText() != vo.key) {
            PopTips::ShowPopTips("输入的口令不对");
            return;
        }
        if (m.redEnvelopeProxy) m.redEnvelopeProxy->takeRedEnvelope(vo.id, vo.redType, vo.sendType, vo.key);
        m.Close(false);
    });
    BindClick(shown->btnClose, weak, [](RedEnvelopeTakeMediator& m) { m.Close(true); });
}

void RedEnvelopeTakeMediator::Close(bool animated) {
    RedEnvelopeTakeView* shown = view();
    if (!shown) return;
    // Cleared before hiding, so a second click or Close finds no view and does nothing.
    view_ = nullptr;
    UIManager::HideUI(shown->uiAssetName(), true, animated);
}
