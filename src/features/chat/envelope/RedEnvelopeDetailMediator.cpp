/*
 * Opens the detail screen when its notification arrives and hands the snapshot to the view once
 * that is ready. Callbacks reach the mediator through the shared self_ cell, and view_ marks the
 * screen as shown until it is closed.
 */
#include "features/chat/envelope/RedEnvelopeDetailMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/chat/envelope/RedEnvelopeDetailView.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

RedEnvelopeDetailMediator::RedEnvelopeDetailMediator()
    : TableMediator(NAME), self_(std::make_shared<RedEnvelopeDetailMediator*>(this)) {
    redEnvelopeProxy = RedEnvelopeProxy::Current();
    UIViewLoader::RegisterView<RedEnvelopeDetailView>(RedEnvelopeDetailView::kAssetName,
                                                      {RedEnvelopeDetailView::kAssetName});
}

// A callback that still holds the cell then finds null in it instead of a dangling mediator.
RedEnvelopeDetailMediator::~RedEnvelopeDetailMediator() { *self_ = nullptr; }

host::InterestTable<RedEnvelopeDetailMediator> RedEnvelopeDetailMediator::Interests() {
    return {{N::RED_ENVELOPE_DETAIL_UI_OPEN, &RedEnvelopeDetailMediator::OnOpen}};
}

void RedEnvelopeDetailMediator::OnOpen(const RedEnvelopDetailVo& vo) {
    // The lambda keeps its own copy of vo, so it does not depend on how long the notification's
    // reference lives.
    OpenScreenFor<RedEnvelopeDetailView>(
        self_, kPath, {CanvasLayerOption::Game, false, true, false},
        [vo](RedEnvelopeDetailMediator& m, RedEnvelopeDetailView& view) { m.OnViewReady(view, vo); });
}

void RedEnvelopeDetailMediator::OnViewReady(RedEnvelopeDetailView& view, const RedEnvelopDetailVo& vo) {
    view.DeclareWidgets();
    view_ = &view;
    std::weak_ptr<RedEnvelopeDetailMediator*> self = self_;
    BindClick(view.btnClose, self, [](RedEnvelopeDetailMediator& m) {
        // view_ is cleared before the screen is hidden, so a second tap finds no view and does
        // nothing.
        RedEnvelopeDetailView* shown = m.view();
        if (!shown) return;
        m.view_ = nullptr;
        UIManager::HideUI(shown->uiAssetName(), true, true);
    });
    view.showDetail(vo);
}
