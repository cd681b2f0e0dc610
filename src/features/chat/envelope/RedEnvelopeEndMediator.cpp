/*
 * Opens the result screen when a grab's answer is announced, then has the view show the amount,
 * play the reveal and set the currency icon. Later callbacks find the mediator through self_ and
 * the screen through view_.
 */
#include "features/chat/envelope/RedEnvelopeEndMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/chat/envelope/RedEnvelopeEndView.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

RedEnvelopeEndMediator::RedEnvelopeEndMediator()
    : TableMediator(NAME), self_(std::make_shared<RedEnvelopeEndMediator*>(this)) {
    redEnvelopeProxy = RedEnvelopeProxy::Current();
    UIViewLoader::RegisterView<RedEnvelopeEndView>(RedEnvelopeEndView::kAssetName,
                                                   {RedEnvelopeEndView::kAssetName});
}

// Click handlers hold the cell weakly and the mediator's address sits inside it, so clearing it
// marks the mediator as gone.
RedEnvelopeEndMediator::~RedEnvelopeEndMediator() { *self_ = nullptr; }

host::InterestTable<RedEnvelopeEndMediator> RedEnvelopeEndMediator::Interests() {
    using M = RedEnvelopeEndMediator;
    return {
        {N::RED_ENVELOPE_END_UI_OPEN, &M::OnOpen},
    };
}

void RedEnvelopeEndMediator::OnOpen(const RedEnvelopEndVO& vo) {
    // vo is captured by value, because the view may become ready after this call has returned.
    OpenScreenFor<RedEnvelopeEndView>(
        self_, kPath, {CanvasLayerOption::Game, false, false, false},
        [vo](RedEnvelopeEndMediator& m, RedEnvelopeEndView& view) { m.OnViewReady(view, vo); });
}

void RedEnvelopeEndMediator::OnViewReady(RedEnvelopeEndView& view, const RedEnvelopEndVO& vo) {
    view.DeclareWidgets();
    view_ = &view;
    std::weak_ptr<RedEnvelopeEndMediator*> self = self_;
    BindClick(view.btnClose, self, [](RedEnvelopeEndMediator& m) {
        RedEnvelopeEndView* shown = m.view();
        if (!shown) return;
        // Forgetting the view first makes a repeated tap return at the check above.
        m.view_ = nullptr;
        UIManager::HideUI(shown->uiAssetName(), true, false);
    });
    // The digits are laid out before showAnim scales the panel to zero and starts the reveal.
    view.show(vo.value);
    view.showAnim();
    view.showIcon(vo);
}
