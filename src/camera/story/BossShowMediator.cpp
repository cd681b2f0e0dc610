#include "camera/story/BossShowMediator.h"

#include "camera/story/BossShowView.h"
#include "camera/story/StoryScreens.h"
#include "camera/story/StoryViewProxy.h"
#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "ui/screen/UIManager.h"

BossShowMediator::BossShowMediator() : TableMediator(NAME) {
    RegisterStoryScreens();
    if (host::Facade* facade = host::Facade::Current())
        storyViewProxy = facade->RetrieveProxy<StoryViewProxy>();
}

host::InterestTable<BossShowMediator> BossShowMediator::Interests() {
    return {
        {NotificationConstant::SHOW_BOSS_SHOW_VIEW, &BossShowMediator::showView},
        {NotificationConstant::CLOSE_BOSS_SHOW_VIEW, &BossShowMediator::hideView},
    };
}

void BossShowMediator::showView() {
    UIManager::ShowUIAsync(kPath, CanvasLayerOption::Overlay, false, true, false, [this](BaseUIView& loaded) {
        auto* view = dynamic_cast<BossShowView*>(&loaded);
        if (!view) return;
        if (!view_) view_ = host::Handle<BossShowView>(view);
        if (view_) view_->DoUIAnimation();
    });
}

void BossShowMediator::hideView() {
    if (!view_) return;
    UIManager::HideUI(view_->uiAssetName(), true, false);
    view_ = {};
}
