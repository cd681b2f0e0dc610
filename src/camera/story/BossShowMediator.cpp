/*
 * Two notifications open and close the boss card. Opening goes through a callback that receives
 * the view, and hiding forgets the view so that the next opening stores a fresh one.
 */
#include "camera/story/BossShowMediator.h"

#include "camera/story/BossShowView.h"
#include "camera/story/StoryScreens.h"
#include "camera/story/StoryViewProxy.h"
#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

BossShowMediator::BossShowMediator() : TableMediator(NAME), self_(std::make_shared<BossShowMediator*>(this)) {
    RegisterStoryScreens();
    if (host::Facade* facade = host::Facade::Current())
        storyViewProxy = facade->RetrieveProxy<StoryViewProxy>();
}

// The shared cell outlives this object if an opening still holds it; nulling it tells that holder
// the mediator is gone.
BossShowMediator::~BossShowMediator() { *self_ = nullptr; }

host::InterestTable<BossShowMediator> BossShowMediator::Interests() {
    return {
        {NotificationConstant::SHOW_BOSS_SHOW_VIEW, &BossShowMediator::showView},
        {NotificationConstant::CLOSE_BOSS_SHOW_VIEW, &BossShowMediator::hideView},
    };
}

void BossShowMediator::showView() {
    OpenScreenFor<BossShowView>(self_, kPath, {CanvasLayerOption::Overlay, false, true, false},
                                [](BossShowMediator& me, BossShowView& view) {
                                    // A view already held is kept, and its animation is played
                                    // again.
                                    if (!me.view_) me.view_ = host::Handle<BossShowView>(&view);
                                    if (me.view_) me.view_->DoUIAnimation();
                                });
}

void BossShowMediator::hideView() {
    // Without a stored view there is nothing to close, so a repeated close does nothing.
    if (!view_) return;
    UIManager::HideUI(view_->uiAssetName(), true, false);
    view_ = {};
}
