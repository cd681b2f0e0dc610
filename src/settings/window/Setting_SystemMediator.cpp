/*
 * Fills the system settings panel from the stored settings and writes the player's changes back
 * through SettingProxy. Switches and sliders store at once, but a picture quality is stored only
 * after a confirmation that expires by itself. Three numbers keep the quality steps apart: quality
 * is the tier browsed in the preview, quality_Modify the one chosen and quliaty_Old the one it
 * replaces. filling_ is up while code sets the switches and sliders, so that their listeners do
 * not store those values again.
 */
#include "settings/window/Setting_SystemMediator.h"

#include <cmath>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "settings/stored/SettingProxy.h"
#include "settings/window/SettingWindowViews.h"
#include "ui/screen/ScreenFor.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

struct TierLook {
    const char* name;
    const char* atlas;
    const char* sprite;
    const char* description;
};

// The position is the tier number held in iQuality. The count of three is also written out in
// LookOf, Bind, SelectStoredTier and the wrap of the preview arrows, so a further tier means
// changing those too.
constexpr TierLook kTiers[] = {
    {"极速", "SpriteSheet/Quality_1", "Quality_1_SettingView", "游戏运行不卡顿，战斗流畅不跳帧"},
    {"高清", "SpriteSheet/Quality_2", "Quality_2_SettingView", "精致主角，多种材质，真实雾效，多人同屏"},
    {"完美", "SpriteSheet/Quality_3", "Quality_3_SettingView",
     "次时代完美画质，逼真动态光影，实时天气变化。"},
};

const TierLook* LookOf(std::int32_t tier) { return tier >= 0 && tier < 3 ? &kTiers[tier] : nullptr; }

float Now() { return static_cast<float>(host::Engine::Require().Time().time); }

}  // namespace

Setting_SystemMediator::Setting_SystemMediator()
    : TableMediator(NAME), self_(std::make_shared<Setting_SystemMediator*>(this)) {
    RegisterSettingWindowViews();
}

Setting_SystemMediator::~Setting_SystemMediator() { *self_ = nullptr; }

host::InterestTable<Setting_SystemMediator> Setting_SystemMediator::Interests() {
    return {{N::SETTINGUI_SYSTEMOPEN, &Setting_SystemMediator::OnOpen}};
}

std::string Setting_SystemMediator::TierName(std::int32_t tier) {
    const TierLook* look = LookOf(tier);
    return look ? look->name : "";
}

void Setting_SystemMediator::OnOpen(const host::Notification& notification) {
    // The body is itself a GameObject pointer, so this is a pointer to that pointer, and both
    // levels can be null.
    host::GameObject* const* body = notification.BodyAs<host::GameObject*>();
    host::GameObject* object = body ? *body : nullptr;
    auto* panel = object ? object->GetComponent<Setting_SystemPanel>() : nullptr;
    if (!panel) return;
    // Binding adds listeners, so it is done only for a panel not bound yet; a second pass would
    // store each change twice. The values are filled at each opening.
    if (mView.Get() != panel) Bind(*panel);
    Fill();
}

void Setting_SystemMediator::Bind(Setting_SystemPanel& panel) {
    mView = &panel;
    panel.DeclareWidgets();
    const auto toggles = panel.QualityToggles();
    for (std::int32_t tier = 0; tier < 3; ++tier) {
        toggles[tier]->group = panel.toggleGroup;
        panel.toggleGroup->Register(*toggles[tier]);
        toggles[tier]->onValueChanged.AddListener([this, tier](bool on) { OnQualityToggle(tier, on); });
    }
    const auto setting = [this](auto setter) {
        return [this, setter](bool on) {
            if (filling_) return;
            if (SettingProxy* settings = SettingProxy::Current()) (settings->*setter)(on);
        };
    };
    panel.Toggle_ViewSight->onValueChanged.AddListener(setting(&SettingProxy::SetView));
    panel.Toggle_SoundEffect->onValueChanged.AddListener(setting(&SettingProxy::SetSoundEffect));
    panel.Toggle_Honrizal->onValueChanged.AddListener(setting(&SettingProxy::SetHorizontal));
    panel.Toggle_Bgm->onValueChanged.AddListener(setting(&SettingProxy::SetBGM));
    panel.Slider_PeopleNum->onValueChanged.AddListener([this](float v) {
        if (filling_) return;
        // Maps 0 to 1 onto 5 to 30 players, cutting off the fraction: 0.5 gives 12.5, cut to 12,
        // plus 5 is 17. ShowPeople holds the inverse, so the two formulas must change together.
        const auto count = static_cast<std::int32_t>(std::trunc(v * 100 * 0.25f)) + 5;
        if (SettingProxy* settings = SettingProxy::Current()) settings->SetPeopleNum(count);
        if (Setting_SystemPanel* view = mView.Get())
            view->Text_PeopleNum->text = std::to_string(count) + "人";
    });
    panel.Slider_Volume->onValueChanged.AddListener([this](float v) {
        if (filling_) return;
        SettingProxy* settings = SettingProxy::Current();
        Setting_SystemPanel* view = mView.Get();
        if (!settings || !view) return;
        settings->SetVolume(static_cast<std::int32_t>(std::trunc(v * 100)));
        // Read back from the model, so the label shows the value that was kept, not the slider's.
        view->Text_Volume->text = std::to_string(settings->settingModel.iVolume) + "%";
    });
    panel.Slider_SoundEffect->onValueChanged.AddListener([this](float v) {
        if (filling_) return;
        SettingProxy* settings = SettingProxy::Current();
        Setting_SystemPanel* view = mView.Get();
        if (!settings || !view) return;
        settings->SetEffectSound(static_cast<std::int32_t>(std::trunc(v * 100)));
        view->Text_SoundEffect->text = std::to_string(settings->settingModel.iEffectSound) + "%";
    });
    BindClick(panel.Btn_Preview, self_, [](Setting_SystemMediator& m) {
        Setting_SystemPanel* view = m.mView.Get();
        const SettingProxy* settings = SettingProxy::Current();
        if (!view || !settings) return;
        // The preview starts from the stored tier, and browsing changes only this number, not the
        // setting.
        m.quality = settings->settingModel.iQuality;
        view->GO_Quality->GetGameObject().SetActive(true);
        m.FillPreview();
    });
    BindClick(panel.Btn_Left, self_, [](Setting_SystemMediator& m) {
        m.quality = m.quality - 1 < 0 ? 2 : m.quality - 1;
        m.FillPreview();
    });
    BindClick(panel.Btn_Right, self_, [](Setting_SystemMediator& m) {
        m.quality = m.quality + 1 > 2 ? 0 : m.quality + 1;
        m.FillPreview();
    });
    BindClick(panel.Btn_Close_Quality, self_, &Setting_SystemMediator::HidePreview);
    BindClick(panel.Btn_Mask, self_, &Setting_SystemMediator::HidePreview);
    BindClick(panel.Btn_Cancel_ModifyQuality, self_, &Setting_SystemMediator::CancelTier);
    BindClick(panel.Btn_Close_ModifyQuality, self_, &Setting_SystemMediator::CancelTier);
    BindClick(panel.Btn_Sure_ModifyQuality, self_, &Setting_SystemMediator::ApplyTier);
    // The countdown has no timer callback of its own and moves on only when the panel calls this.
    panel.Action_Update = [this] { Countdown(); };
    // OnQualityToggle ignores the off reports this may cause; Fill then turns the stored tier on.
    panel.toggleGroup->SetAllTogglesOff();
    panel.GO_Quality->GetGameObject().SetActive(false);
}

void Setting_SystemMediator::HidePreview() {
    if (Setting_SystemPanel* view = mView.Get()) view->GO_Quality->GetGameObject().SetActive(false);
}

void Setting_SystemMediator::CancelTier() {
    HideConfirmation();
    SelectStoredTier();
}

void Setting_SystemMediator::Fill() {
    Setting_SystemPanel* view = mView.Get();
    const SettingProxy* settings = SettingProxy::Current();
    if (!view || !settings) return;
    const SettingModel& model = settings->settingModel;
    SelectStoredTier();
    HideConfirmation();
    // The quality toggles above need no flag, as OnQualityToggle compares with quality_Modify; the
    // listeners of the controls below look only at this one.
    filling_ = true;
    view->Toggle_ViewSight->SetIsOn(model.blViewSight);
    view->Toggle_Honrizal->SetIsOn(model.bHorizontal);
    view->Toggle_SoundEffect->SetIsOn(model.blSoundEffect);
    view->Toggle_Bgm->SetIsOn(model.blBGM);
    ShowPeople(model.iPeopleNum);
    view->Slider_Volume->SetValue(static_cast<float>(model.iVolume) / 100);
    view->Text_Volume->text = std::to_string(model.iVolume) + "%";
    view->Slider_SoundEffect->SetValue(static_cast<float>(model.iEffectSound) / 100);
    view->Text_SoundEffect->text = std::to_string(model.iEffectSound) + "%";
    filling_ = false;
}

void Setting_SystemMediator::ShowPeople(std::int32_t count) {
    Setting_SystemPanel* view = mView.Get();
    if (!view) return;
    // Fill calls this with the flag already up, and a plain reset to false would leave its later
    // sliders unguarded.
    const bool wasFilling = filling_;
    filling_ = true;
    // 17 players give 48 / 100 = 0.48, which the slider's listener would turn back into 17.
    view->Slider_PeopleNum->SetValue(static_cast<float>(count * 4 - 20) / 100);
    filling_ = wasFilling;
    view->Text_PeopleNum->text = std::to_string(count) + "人";
}

void Setting_SystemMediator::OnQualityToggle(std::int32_t tier, bool on) {
    // Off reports and the tier already chosen are passed over. With 0 chosen, a click on 2 makes 0
    // the old tier and 2 the new, and asks; nothing is stored yet.
    if (!on || tier == quality_Modify) return;
    quliaty_Old = quality_Modify;
    quality_Modify = tier;
    OpenConfirmation();
}

void Setting_SystemMediator::SelectStoredTier() {
    Setting_SystemPanel* view = mView.Get();
    const SettingProxy* settings = SettingProxy::Current();
    if (!view || !settings) return;
    // The stored tier becomes the chosen one before its toggle comes on, so that selecting it asks
    // for no change.
    quality_Modify = settings->settingModel.iQuality;
    const std::int32_t tier = quality_Modify;
    // A stored tier outside 0 to 2 turns no toggle on.
    if (tier >= 0 && tier < 3) view->QualityToggles()[tier]->SetIsOn(true);
}

void Setting_SystemMediator::OpenConfirmation() {
    Setting_SystemPanel* view = mView.Get();
    if (!view) return;
    view->GO_ModifyQuality->GetGameObject().SetActive(true);
    view->Text_Des_ModifyQuality->text =
        "画面配置从" + TierName(quliaty_Old) + "改成" + TierName(quality_Modify) + "，需要重新进入场景";
    timer_Modify = Now();
    view->Text_Btn_Cancel_ModifyQuality->text = "取消（30）";
    host::UserLines::Say("settings: " + view->Text_Des_ModifyQuality->text);
}

void Setting_SystemMediator::HideConfirmation() {
    if (Setting_SystemPanel* view = mView.Get()) view->GO_ModifyQuality->GetGameObject().SetActive(false);
}

void Setting_SystemMediator::Countdown() {
    Setting_SystemPanel* view = mView.Get();
    if (!view || !view->GO_ModifyQuality->GetGameObject().ActiveSelf()) return;
    // Whole seconds only: after 2.9 seconds 2 are taken off, so the label drops once each full
    // second.
    const std::int32_t remaining =
        kConfirmSeconds - static_cast<std::int32_t>(std::trunc(Now() - timer_Modify));
    // Running out counts as a cancel and ends as CancelTier does.
    if (remaining <= 0) {
        HideConfirmation();
        SelectStoredTier();
        return;
    }
    view->Text_Btn_Cancel_ModifyQuality->text = "取消（" + std::to_string(remaining) + "）";
}

void Setting_SystemMediator::ApplyTier() {
    SettingProxy* settings = SettingProxy::Current();
    if (!settings) return;
    settings->SetQuality(quality_Modify);
    // Reads the count after SetQuality, so the slider follows if the quality changed it.
    ShowPeople(settings->settingModel.iPeopleNum);
    HideConfirmation();
    SelectStoredTier();
    host::UserLines::Say("settings: quality " + TierName(settings->settingModel.iQuality) + " stored, " +
                         std::to_string(settings->settingModel.iPeopleNum) + " players drawn");
    // This closes the window through SettingViewMediator, so the panel must not be used after it.
    NotifyFacade(N::SETTINGUI_CLOSE);
    // Set before the change, so the flag is in place when the current scene is asked for again by
    // its own id. With no current scene the flag is set and no change is asked for.
    SceneController::reloadScene = true;
    if (SceneController::curScenePo) SceneController::changeSceneByType(2, SceneController::curScenePo->id);
}

void Setting_SystemMediator::FillPreview() {
    Setting_SystemPanel* view = mView.Get();
    const TierLook* look = LookOf(quality);
    if (!view || !look) return;
    view->Text_Title_Quality->text = look->name;
    view->Image_Quality->sprite = host::Sprite{look->atlas, look->sprite};
    view->Text_Des_Quality->text = look->description;
}
