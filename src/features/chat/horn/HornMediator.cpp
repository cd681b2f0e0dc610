/*
 * Passes horn texts to the scrolling bar, opening it when it is not on screen. A text goes
 * straight into an active view's queue; otherwise it waits in waiting_ until OnViewReady hands it
 * over.
 */
#include "features/chat/horn/HornMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/chat/horn/HornAnim.h"
#include "features/chat/horn/HornView.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

HornMediator::HornMediator() : TableMediator(NAME), self_(std::make_shared<HornMediator*>(this)) {
    UIViewLoader::RegisterView<HornView>(HornView::kAssetName, {HornView::kAssetName});
}

HornMediator::~HornMediator() { *self_ = nullptr; }

host::InterestTable<HornMediator> HornMediator::Interests() {
    using M = HornMediator;
    return {
        {N::HORN_UI_SHOW, &M::OnShow},
    };
}

void HornMediator::OnShow(const HornText& text) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Texts that arrive before the role exists or below kLeastLevel are dropped, not kept for
    // later.
    if (!role || role->roleBaseInfo().level < kLeastLevel) return;
    if (HornView* open = view(); open && open->GetGameObject().ActiveInHierarchy()) {
        open->queue(text.id, text.value1, text.value2);
        return;
    }
    // Stored before the open request, so OnViewReady finds it however soon it runs.
    waiting_.push_back(text);
    OpenScreenFor<HornView>(self_, kPath, {CanvasLayerOption::Overlay, false, false, false},
                            &HornMediator::OnViewReady);
}

void HornMediator::OnViewReady(HornView& view) {
    view.DeclareWidgets();
    view_ = &view;
    for (const HornText& text : waiting_) view.queue(text.id, text.value1, text.value2);
    // Emptied so that the next opening does not queue the same texts again.
    waiting_.clear();
}
