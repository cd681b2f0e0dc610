/*
 * Draws a tinted texture over the whole screen and moves its opacity with a linear tween. Awake
 * hooks OnGUI into the GUI; fadeIn or fadeOut sets alpha and starts the tween, which then writes
 * the alpha that OnGUI draws. One tween handle is shared, so starting a fade kills the one before
 * it.
 */
#include "camera/FadeInOut.h"

#include <algorithm>
#include <memory>

#include "host/gui/Gui.h"
#include "host/scene/Engine.h"
#include "host/scene/Object.h"
#include "host/scene/Screen.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"

void FadeInOut::Awake() {
    drawer_ = host::Gui::AddDrawer(*this, [this] { OnGUI(); });
}

void FadeInOut::OnDestroy() {
    tween_.Kill();
    if (drawer_) host::Gui::RemoveDrawer(drawer_);
    drawer_ = 0;
}

void FadeInOut::OnGUI() {
    if (alpha <= 0) {
        tween_.Kill();
        // fadeIn(0) ends here too: it sets alpha to 0 and the next pass removes the component
        // without drawing.
        host::Engine::Destroy(*this);
        return;
    }
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    host::Gui::SetColor({color.r, color.g, color.b, alpha});
    host::Gui::SetDepth(drawDepth);
    host::Gui::DrawTexture(
        {0, 0, static_cast<float>(host::Screen::width()), static_cast<float>(host::Screen::height())},
        fadeOutTexture);
}

void FadeInOut::fadeValue(float from, float to, float time) {
    tween_.Kill();
    // The tween works on its own shared number and copies it to alpha through a handle, so its
    // callbacks still have valid storage if the component goes first.
    auto value = std::make_shared<float>(from);
    host::Handle<FadeInOut> self(this);
    auto tween = std::make_shared<host::ValueTween<float>>([value] { return *value; },
                                                           [value, self](const float& v) {
                                                               *value = v;
                                                               if (self) self->alpha = v;
                                                           },
                                                           to, time);
    tween->SetEase(host::Ease::Linear);
    tween->SetLink([self] { return static_cast<bool>(self); });
    tween_ = host::TweenManager::Instance().Start(tween);
}

void FadeInOut::fadeIn(float time) {
    alpha = 1;
    fadeDir = -1;
    if (time != 0)
        fadeValue(1, 0, time);
    else {
        tween_.Kill();
        alpha = 0;
    }
}

void FadeInOut::fadeOut(float time) {
    // Starts just above zero because OnGUI destroys the component at alpha 0 or less.
    alpha = 0.01f;
    fadeDir = 1;
    if (time != 0)
        fadeValue(0.01f, 1, time);
    else {
        tween_.Kill();
        alpha = 1;
    }
}
