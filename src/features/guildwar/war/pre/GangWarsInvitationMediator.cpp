/*
 * Shows the invitation on its notification and answers its two buttons: one closes the window, the
 * other hands the player to the activity hall and then closes it. The window is reachable through
 * view_ from OnViewLoaded until Hide, and the buttons refer to the mediator weakly through self_.
 */
#include "features/guildwar/war/pre/GangWarsInvitationMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/activity/QOVActivityProxy.h"
#include "host/log/UserLines.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

GangWarsInvitationMediator::GangWarsInvitationMediator()
    : TableMediator(NAME), self_(std::make_shared<GangWarsInvitationMediator*>(this)) {
    UIViewLoader::RegisterView<GangWarsInvitationView>(GangWarsInvitationView::kAssetName,
                                                       {GangWarsInvitationView::kAssetName});
}

GangWarsInvitationMediator::~GangWarsInvitationMediator() { *self_ = nullptr; }

host::InterestTable<GangWarsInvitationMediator> GangWarsInvitationMediator::Interests() {
    // Only the opening is wired to a notification; within this class the close comes from the
    // buttons.
    return {{NotificationConstant::GANG_WARS_INVITATION_UI, &GangWarsInvitationMediator::OnOpen}};
}

void GangWarsInvitationMediator::OnOpen() {
    OpenScreenFor<GangWarsInvitationView>(self_, GangWarsInvitationView::kPath,
                                          {CanvasLayerOption::Game, false, false, false},
                                          &GangWarsInvitationMediator::OnViewLoaded);
}

void GangWarsInvitationMediator::OnViewLoaded(GangWarsInvitationView& view) {
    // Has to be set before a click can close the window, since Hide returns while view_ is null.
    view_ = &view;
    view.DeclareWidgets();
    std::weak_ptr<GangWarsInvitationMediator*> self = self_;
    BindClick(view.Btn_Close, self, &GangWarsInvitationMediator::Hide);
    BindClick(view.Btn_Join, self, &GangWarsInvitationMediator::OnJoin);
    const QOVActivityProxy* activities = QOVActivityProxy::Current();
    // This writes a log line and nothing else; the join button is bound whether or not the
    // preliminaries are open.
    if (activities && activities->isOpenGangWarsPre) host::UserLines::Say("guildwar: preliminaries open");
}

void GangWarsInvitationMediator::OnJoin() {
    // Looked up at each click and not kept as a member, so a proxy that appears after this
    // mediator was built is still found.
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (!activities) return;
    activities->GotoActivity(kPreliminaries);
    Hide();
}

void GangWarsInvitationMediator::Hide() {
    if (!view()) return;
    view_.Reset();
    // The next opening builds the window afresh.
    UIManager::HideUI(GangWarsInvitationView::kAssetName, true, false);
}
