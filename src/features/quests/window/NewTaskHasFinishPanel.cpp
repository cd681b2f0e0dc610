/*
 * Runs the short life of a banner: PlayEffect restores the picture's alpha and starts a routine
 * that hides the view after m_FloatDelay, and hideView fades the picture out through the tween
 * kept in fade_. Both bind the widgets first and kill a running fade before they touch the
 * picture, so two fades never work against each other.
 */
#include "features/quests/window/NewTaskHasFinishPanel.h"

#include <string>

#include "features/quests/executors/QuestRoutines.h"
#include "host/log/UserLines.h"
#include "host/tween/TweenManager.h"
#include "host/tween/UnscaledFade.h"
#include "host/widgets/Graphic.h"
#include "ui/screen/UIManager.h"

void NewTaskHasFinishPanel::DeclareWidgets() {
    if (declared_) return;
    declared_ = true;
    m_Img = &DeclareWidget<host::Image>(ImagePath());
}

void NewTaskHasFinishPanel::PlayEffect() {
    DeclareWidgets();
    fade_.Kill();
    // A banner faded out early would show again invisible.
    if (m_Img) m_Img->color.a = 1;
    StartQuestRoutine(HideLater(host::Handle<NewTaskHasFinishPanel>(this), m_FloatDelay));
}

host::Task NewTaskHasFinishPanel::HideLater(host::Handle<NewTaskHasFinishPanel> banner, float seconds) {
    co_await host::WaitForSeconds{seconds};
    // The banner may be destroyed during the wait, so it is reached through its handle again.
    NewTaskHasFinishPanel* view = banner.Get();
    if (!view) co_return;
    const std::string name = view->uiAssetName();
    UIManager::HideUI(name, false, true);
    host::UserLines::Say("banner: " + name + " hides");
}

void NewTaskHasFinishPanel::hideView() {
    DeclareWidgets();
    if (!m_Img) return;
    // The tween callbacks hold a handle because the picture can go before the fade ends.
    host::Handle<host::Image> image(m_Img);
    fade_.Kill();
    fade_ = host::TweenManager::Instance().Start(
        host::Tweens::UnscaledFade([image] { return image ? image->color.a : 0.0f; },
                                   [image](float alpha) {
                                       if (host::Image* target = image.Get()) target->color.a = alpha;
                                   },
                                   0.0f, kFadeSeconds, host::Handle<host::Object>(this)));
}
