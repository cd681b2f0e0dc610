/*
 * Opens the reminders' list screen on its notification. The constructor takes the current activity
 * model and registers the view under its asset name. OnOpen then asks for the screen, and the
 * ready callback declares the widgets, stores the view and logs the opening.
 */
#include "features/activity/ActivityNotifyMessageMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/activity/ActivityNotifyMessageView.h"
#include "features/activity/QOVActivityProxy.h"
#include "host/log/UserLines.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;
using Self = ActivityNotifyMessageMediator;

}  // namespace

ActivityNotifyMessageMediator::ActivityNotifyMessageMediator()
    : TableMediator(NAME), activityProxy(QOVActivityProxy::Current()), self_(std::make_shared<Self*>(this)) {
    UIViewLoader::RegisterView<ActivityNotifyMessageView>(ActivityNotifyMessageView::kAssetName,
                                                          {ActivityNotifyMessageView::kAssetName});
}

// Whoever still holds a copy of self_ then reads null instead of the address of a destroyed
// mediator.
ActivityNotifyMessageMediator::~ActivityNotifyMessageMediator() { *self_ = nullptr; }

host::InterestTable<Self> ActivityNotifyMessageMediator::Interests() {
    return {
        {N::OPEN_ACTIVITY_NOTIFY_MESSAGE_VIEW, &Self::OnOpen},
    };
}

void ActivityNotifyMessageMediator::OnOpen() {
    // The callback captures nothing and works on the mediator it is handed, so it keeps no pointer
    // of its own.
    OpenScreenFor<ActivityNotifyMessageView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                                             [](Self& m, ActivityNotifyMessageView& view) {
                                                 view.DeclareWidgets();
                                                 m.view_ = &view;
                                                 host::UserLines::Say("activity: the reminders' list opens");
                                             });
}
