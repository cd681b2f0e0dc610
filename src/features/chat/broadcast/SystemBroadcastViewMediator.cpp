/*
 * Routes each announcement to the banner by one of two ways. An active banner takes the text
 * straight into its queue; otherwise the text joins waiting_ and the screen is opened, and
 * OnViewReady moves the waiting texts over.
 */
#include "features/chat/broadcast/SystemBroadcastViewMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/chat/broadcast/SystemBroadcastView.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

SystemBroadcastViewMediator::SystemBroadcastViewMediator()
    : TableMediator(NAME), self_(std::make_shared<SystemBroadcastViewMediator*>(this)) {
    UIViewLoader::RegisterView<SystemBroadcastView>(SystemBroadcastView::kAssetName,
                                                    {SystemBroadcastView::kAssetName});
}

// The slot is shared with OpenScreenFor, so a holder that outlives this mediator reads null
// instead of a dangling pointer.
SystemBroadcastViewMediator::~SystemBroadcastViewMediator() { *self_ = nullptr; }

host::InterestTable<SystemBroadcastViewMediator> SystemBroadcastViewMediator::Interests() {
    using M = SystemBroadcastViewMediator;
    return {
        {N::SYSTEM_BRAODCAST_UI_SHOW, &M::OnShow},
    };
}

void SystemBroadcastViewMediator::OnShow(const std::string& text) {
    // A view that still exists but is hidden counts as closed, since its screen has to be shown
    // again.
    if (SystemBroadcastView* open = view(); open && open->GetGameObject().ActiveInHierarchy()) {
        open->addContent(text);
        return;
    }
    // Stored before the open call, so that the text is already there if the ready callback runs
    // within that call.
    waiting_.push_back(text);
    OpenScreenFor<SystemBroadcastView>(self_, kPath, {CanvasLayerOption::System, false, false, false},
                                       &SystemBroadcastViewMediator::OnViewReady);
}

void SystemBroadcastViewMediator::OnViewReady(SystemBroadcastView& view) {
    view.DeclareWidgets();
    view_ = &view;
    for (const std::string& text : waiting_) view.addContent(text);
    // Emptied so that the next opening does not announce the same texts again.
    waiting_.clear();
}
