/*
 * Ties the cutscene screen to the facade's notifications: a start opens it, talk lines go to the
 * view, and an end or a close request hides it. view_ is the shared state: showView fills it,
 * hideView empties it, and the other handlers do nothing without it. The fight's action sounds are
 * stopped once the screen is open and resumed when it is hidden.
 */
#include "camera/story/StoryViewMediator.h"

#include "camera/story/StoryController.h"
#include "camera/story/StoryScreens.h"
#include "camera/story/StoryValues.h"
#include "camera/story/StoryView.h"
#include "camera/story/StoryViewProxy.h"
#include "combat/entity/ActBatSysUtils.h"
#include "core/bus/MessagerMgr.h"
#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

using N = NotificationConstant;

StoryViewMediator::StoryViewMediator() : TableMediator(NAME) {
    RegisterStoryScreens();
    // With no current facade the proxy pointer stays null.
    if (host::Facade* facade = host::Facade::Current())
        storyViewProxy = facade->RetrieveProxy<StoryViewProxy>();
}

host::InterestTable<StoryViewMediator> StoryViewMediator::Interests() {
    return {
        {N::STORY_PLAY_START, &StoryViewMediator::showView},
        {N::STORY_PLAY_FINISHED, &StoryViewMediator::hideView},
        {N::CLOSE_STORY_VIEW, &StoryViewMediator::hideView},
        {N::HIDE_STORY_BLACKCURTAIN, &StoryViewMediator::OnHideCurtain},
        {N::STORY_PLAY_TALK, &StoryViewMediator::OnTalk},
    };
}

void StoryViewMediator::showView() {
    auto* view =
        dynamic_cast<StoryView*>(UIManager::ShowUI(kPath, CanvasLayerOption::Overlay, false, false, false));
    // A failed opening, or a view of another class, leaves the fight's sounds and view_ as they
    // were.
    if (!view) return;
    view_ = host::Handle<StoryView>(view);
    view->DeclareWidgets();
    if (view->btnSkip) {
        // The screen is hidden before the skip is announced, so an end notification that follows
        // finds no view and does nothing more.
        BindClick(view->btnSkip, self_, [](StoryViewMediator& me) {
            me.hideView();
            MessagerMgr::getInstance().sendMessage(std::any(static_cast<const void*>(&me)), "STORY_SKIP");
        });
        const StoryController* controller = StoryController::instance();
        // A trigger with notSkip 1 hides the button; without a controller or a current trigger it
        // stays as it is.
        if (controller && controller->currStoryTriggerPo && controller->currStoryTriggerPo->notSkip == 1)
            view->btnSkip->GetGameObject().SetActive(false);
    }
    view->startEffect();
    // The fight's action sounds do not play under the cutscene.
    ActBatSysUtils::stopActEffectSound();
}

void StoryViewMediator::hideView() {
    // Several notifications can close the same cutscene; only the first call with a view resumes
    // the sounds.
    if (!view_) return;
    ActBatSysUtils::resumeActEffectSound();
    UIManager::HideUI(view_->uiAssetName(), true, false);
    view_ = {};
}

void StoryViewMediator::OnHideCurtain() {
    StoryView* view = view_.Get();
    if (!view) return;
    if (view->blackCurtainUp) view->blackCurtainUp->GetGameObject().SetActive(false);
    if (view->blackCurtainDown) view->blackCurtainDown->GetGameObject().SetActive(false);
}

void StoryViewMediator::OnTalk(const std::vector<std::string>& line) {
    StoryView* view = view_.Get();
    if (!view || line.size() < 2) return;
    // The second part is the time in milliseconds: "2500" shows the line for 2.5 seconds, and a
    // text that is no number gives 0.
    view->showStoryTalk(line[0], static_cast<float>(StoryValues::ToInt(line[1])) * 0.001f);
}
