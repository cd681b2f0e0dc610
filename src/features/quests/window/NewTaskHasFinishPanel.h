#pragma once

#include "host/scene/Task.h"
#include "host/tween/Tween.h"
#include "ui/view/BaseUIView.h"

namespace host {
class Image;
}

// A short banner: shown, it stays up for m_FloatDelay seconds and hides itself; its picture can be
// faded out before that.
class NewTaskHasFinishPanel : public BaseUIView {
public:
    static constexpr const char* kAssetName = "NewTaskHasFinishPanel";
    static constexpr const char* kUIPath = "UI/NewTask/NewTaskHasFinishPanel";
    static constexpr float kFadeSeconds = 0.1f;

    host::Image* m_Img = nullptr;
    float m_FloatDelay = 1;

    // Binds the picture, found or built at the banner's own path; once.
    void DeclareWidgets() final;

    // Shows the picture fully and starts the timer that hides the banner, kept in the view cache.
    void PlayEffect();
    // Fades the picture out, on real time.
    void hideView();

protected:
    // Where the banner's picture sits below the banner.
    virtual const char* ImagePath() const { return "m_Img"; }

private:
    static host::Task HideLater(host::Handle<NewTaskHasFinishPanel> banner, float seconds);

    host::TweenHandle fade_;
    bool declared_ = false;
};
