#pragma once

#include <functional>

#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"

class ChapterForecastView_3;
namespace host {
class Button;
class Image;
}  // namespace host

// The outer view of the fixed-timing chapter screen: a black mask that clears over Wait_1 seconds
// before the words play, and at their end darkens over Wait_2, clears over Wait_3 and closes.
class ChapterForecastView_2 : public BaseUIView {
public:
    static constexpr const char* kHiddenSprite = "New Sprite (1)";

    host::Handle<ChapterForecastView_3> child;
    host::Handle<host::Button> Btn_Close;
    host::Handle<host::Image> Image_Mask;
    host::Handle<host::Image> Sprite_Mask;
    float Wait_1 = 2;
    float Wait_2 = 2;
    float Wait_3 = 2;

    void FadeOut();
    void CloseUI();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FadeMask(float to, float seconds, std::function<void()> then);
};
