/*
 * Plays a three-step overlay: the first image fades out, the second fades in and then out, and the
 * panel hides itself. Each step starts the next from its tween's completion callback, so the order
 * rests on that chain. Show reaches the loaded view through the static Instance that Awake sets.
 */
#include "features/sworn/panel/Panel_Show_Sworn.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "ui/screen/UIManager.h"

namespace {

// The image's alpha to `to` over the seconds, then `next`.
void FadeThen(host::Image& image, float to, float seconds, std::function<void()> next) {
    // The tween outlives this call, so its callbacks reach the image through a handle and skip it
    // once it is gone.
    const host::Handle<host::Image> target(&image);
    auto fade = host::Tweens::Fade([target] { return target ? target->color.a : 0.0f; },
                                   [target](float a) {
                                       if (target) target->color.a = a;
                                   },
                                   to, seconds, host::Handle<host::Object>(&image.GetGameObject()));
    fade->OnComplete(std::move(next));
    host::TweenManager::Instance().Start(fade);
}

}  // namespace

void Panel_Show_Sworn::Awake() {
    DeclaredView::Awake();
    Instance = this;
}

void Panel_Show_Sworn::Show() {
    UIManager::ShowUIAsync(kPath, CanvasLayerOption::Overlay, true, true, false, [](BaseUIView&) {
        if (Instance) Instance->Play();
    });
}

void Panel_Show_Sworn::Play() {
    // The widgets must be bound before the image pointers are used below.
    DeclareWidgets();
    host::UserLines::Say("sworn: the group's overlay plays");
    Image_1->GetGameObject().SetActive(true);
    Image_2->GetGameObject().SetActive(false);
    // As the original does it: colour arithmetic on alpha alone, not clamped.
    Image_1->color.a += 1;
    // An alpha of 1 becomes 0 here and 2 on the first image. A finished run leaves both at 0, so
    // replaying the same view starts from 1 and -1.
    Image_2->color.a -= 1;
    const host::Handle<Panel_Show_Sworn> self(this);
    FadeThen(*Image_1, 0, Step_Time_1, [self] {
        if (self) self->Step2();
    });
}

void Panel_Show_Sworn::Step2() {
    Image_2->GetGameObject().SetActive(true);
    const host::Handle<Panel_Show_Sworn> self(this);
    FadeThen(*Image_2, 1, Step_Time_2, [self] {
        if (self) self->Step3();
    });
}

void Panel_Show_Sworn::Step3() {
    const host::Handle<Panel_Show_Sworn> self(this);
    FadeThen(*Image_2, 0, Step_Time_3, [self] {
        if (self) self->Finish();
    });
}

void Panel_Show_Sworn::Finish() {
    // The panel is hidden first, and only then are listeners told to update.
    UIManager::HideUI(uiAssetName(), false, true);
    NotifyFacade(NotificationConstant::PANEL_SWORN_UPDATE);
}
