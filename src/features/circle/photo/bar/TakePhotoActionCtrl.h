#pragma once

#include <array>
#include <string>

#include "ui/view/DeclaredCell.h"

class IIpItemData;

namespace host {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace host

// The pose playback bar of the photo screen: plays or stops the pose, and slows it down by the
// slider while the speed panel is open. Leaving it gives the hero its normal speed back.
class TakePhotoActionCtrl : public DeclaredCell<TakePhotoActionCtrl> {
public:
    static constexpr const char* kType = "TakePhotoActionCtrl";

    host::Toggle* m_TogglePause = nullptr;
    host::Button* m_BtnRestart = nullptr;
    host::Toggle* m_ToggleFast = nullptr;
    host::GameObject* m_GoFast = nullptr;
    host::Text* m_TxtRate = nullptr;
    host::Slider* m_Slider = nullptr;

    static auto Widgets() {
        using V = TakePhotoActionCtrl;
        return std::array{
            Widget<&V::m_TogglePause>("TogglePause"), Widget<&V::m_BtnRestart>("BtnRestart"),
            Widget<&V::m_ToggleFast>("ToggleFast"),   ObjectAt<&V::m_GoFast>("GoFast"),
            Widget<&V::m_TxtRate>("GoFast/TxtRate"),  Widget<&V::m_Slider>("GoFast/Slider"),
        };
    }

    // Shows the bar for a pose row, hides it for none.
    void SetCurrentAction(const IIpItemData* record);

    void OnPauseChanged(bool on);
    void OnFastChanged(bool on);
    void OnSliderChanged(float value);
    void OnRestart();

    // "慢动作播放速率{0}倍" with the rate rounded to one decimal, ties to even, no trailing zero.
    static std::string RateText(float value);

protected:
    // Every showing starts at full speed, playing, the speed panel closed.
    void OnEnable() override;
    // Every hiding gives the hero its normal speed and, unforced, its plain posture: a hero
    // already holding a pose keeps it.
    void OnDisable() override;

private:
    void Wire();

    bool wired_ = false;
};
