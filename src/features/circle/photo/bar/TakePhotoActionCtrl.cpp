/*
 * Runs the playback bar of a pose by setting the hero's animation speed from a pause toggle and a
 * rate slider. SetCurrentAction wires the widgets before it first activates the object, and the
 * enable and disable hooks do nothing until then. Speed changes reach the hero only while a photo
 * pose plays.
 */
#include "features/circle/photo/bar/TakePhotoActionCtrl.h"

#include <cmath>
#include <cstdlib>

#include "features/circle/photo/bar/PhotoHero.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "world/characters/CharacterFms.h"

std::string TakePhotoActionCtrl::RateText(float value) {
    // The current rounding mode is to nearest, ties to even.
    const long tenths = std::lrint(static_cast<double>(value) * 10.0);
    std::string number = std::to_string(tenths / 10);
    // Integer division drops the sign here: -5 / 10 is 0, so -0.5 would read 0.5.
    if (tenths < 0 && tenths > -10) number = "-0";
    if (tenths % 10 != 0) number += "." + std::to_string(std::labs(tenths % 10));
    return "慢动作播放速率" + number + "倍";
}

void TakePhotoActionCtrl::SetCurrentAction(const IIpItemData* record) {
    Wire();
    GetGameObject().SetActive(record != nullptr);
}

void TakePhotoActionCtrl::Wire() {
    Bind();
    if (wired_) return;
    wired_ = true;
    m_Slider->SetValue(1);
    m_GoFast->SetActive(false);
    m_TogglePause->onValueChanged.AddListener([this](bool on) { OnPauseChanged(on); });
    m_ToggleFast->onValueChanged.AddListener([this](bool on) { OnFastChanged(on); });
    m_Slider->onValueChanged.AddListener([this](float value) { OnSliderChanged(value); });
    BindClick(m_BtnRestart, host::Handle<TakePhotoActionCtrl>(this), &TakePhotoActionCtrl::OnRestart);
    m_TogglePause->SetIsOn(true);
    m_ToggleFast->SetIsOn(false);
}

void TakePhotoActionCtrl::OnEnable() {
    if (!wired_) return;
    // The slider goes first because OnPauseChanged takes the speed from it.
    m_Slider->SetValue(1);
    m_TogglePause->SetIsOn(true);
    m_ToggleFast->SetIsOn(false);
    m_GoFast->SetActive(false);
}

void TakePhotoActionCtrl::OnDisable() {
    if (!wired_) return;
    PoseHero(CharacterAnimationSubType::NULL_, false);
    SetHeroAnimationSpeed(1);
}

void TakePhotoActionCtrl::OnPauseChanged(bool on) {
    if (HeroPlaysPhotoAction()) SetHeroAnimationSpeed(on ? m_Slider->Value() : 0.0f);
}

void TakePhotoActionCtrl::OnFastChanged(bool on) { m_GoFast->SetActive(on); }

void TakePhotoActionCtrl::OnSliderChanged(float value) {
    if (HeroPlaysPhotoAction()) SetHeroAnimationSpeed(value);
    m_TxtRate->text = RateText(value);
}

// What a restart should replay is not defined; only the check of the playing pose is made.
void TakePhotoActionCtrl::OnRestart() { (void)HeroPlaysPhotoAction(); }
