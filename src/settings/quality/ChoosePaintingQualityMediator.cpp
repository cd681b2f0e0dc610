/*
 * Opens the picture-quality dialog, proposes a tier from the device's figures and hands the final
 * tier to SettingProxy on closing. OnOpen requests the screen, OnLoaded binds the buttons and
 * marks the proposal, Select moves the mark and OnClose stores the result. The steps share
 * equipmentLevel, which holds the proposal until the player picks another tier.
 */
#include "settings/quality/ChoosePaintingQualityMediator.h"

#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/system/SystemInfo.h"
#include "settings/stored/SettingProxy.h"
#include "settings/stored/StoredSettingsViews.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

ChoosePaintingQualityMediator::ChoosePaintingQualityMediator()
    : TableMediator(NAME), self_(std::make_shared<ChoosePaintingQualityMediator*>(this)) {
    DataModelManager::RegisterDataModel(this);
    RegisterStoredSettingsViews();
}

// Empties the cell shared with the screen loader and the buttons, so a late callback can see that
// the mediator is gone.
ChoosePaintingQualityMediator::~ChoosePaintingQualityMediator() { *self_ = nullptr; }

host::InterestTable<ChoosePaintingQualityMediator> ChoosePaintingQualityMediator::Interests() {
    return {
        {NotificationConstant::OPEN_CHOOSE_PAINTINGQUALITY, &ChoosePaintingQualityMediator::OnOpen},
    };
}

std::int32_t ChoosePaintingQualityMediator::DeviceTier(std::int32_t mhz, std::int32_t memoryMb,
                                                       std::int32_t processors) {
    // The lowest tier is tested first and ignores the processor count. For example, 2000 MHz with
    // 4096 MB gives 0, 1700 MHz with 8192 MB gives 1, and 2000 MHz with 6144 MB and 4 processors
    // gives 2.
    if (mhz < 1501 || memoryMb <= 4096) return 0;
    if (mhz < 1800 || memoryMb < 6144 || processors < 4) return 1;
    return 2;
}

std::int32_t ChoosePaintingQualityMediator::DeviceTier() {
    return DeviceTier(host::SystemInfo::processorFrequency(), host::SystemInfo::systemMemorySize(),
                      host::SystemInfo::processorCount());
}

namespace {

// Every value other than 0 and 1 gets the name of the top tier.
const char* TierName(std::int32_t tier) { return tier == 0 ? "极速" : tier == 1 ? "高清" : "完美"; }

}  // namespace

std::string ChoosePaintingQualityMediator::InfoText(std::int32_t tier) {
    return std::string("根据您的设备情况，推荐设置为<color=#fbec9b>") + TierName(tier) +
           "</color>画质，可在游戏<color=#fbec9b>设置</color>中进行调整。";
}

void ChoosePaintingQualityMediator::OnOpen() {
    OpenScreenFor<ChoosePaintingQualityView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                                             &ChoosePaintingQualityMediator::OnLoaded);
}

void ChoosePaintingQualityMediator::OnLoaded(ChoosePaintingQualityView& loaded) {
    // A dialog that still exists is kept, and the newly loaded one is used only when the handle is
    // empty.
    if (!view) view = &loaded;
    ChoosePaintingQualityView& dialog = *view;
    dialog.DeclareWidgets();
    // Each button gets its one handler again, whatever an earlier opening bound.
    BindClick(dialog.lowBtn, self_, [](ChoosePaintingQualityMediator& me) { me.Select(0); });
    BindClick(dialog.hightBtn, self_, [](ChoosePaintingQualityMediator& me) { me.Select(1); });
    BindClick(dialog.prefectBtn, self_, [](ChoosePaintingQualityMediator& me) { me.Select(2); });
    BindClick(dialog.closeBtn, self_, &ChoosePaintingQualityMediator::OnClose);
    // Each opening starts from the device's tier again, replacing a choice left from an earlier
    // opening.
    equipmentLevel = DeviceTier();
    for (std::int32_t tier = 0; tier < 3; ++tier) {
        // Both marks start on the proposed tier. Select later moves only the selection mark, so
        // the recommendation stays visible.
        dialog.Selects()[tier]->GetGameObject().SetActive(tier == equipmentLevel);
        dialog.Recommends()[tier]->GetGameObject().SetActive(tier == equipmentLevel);
    }
    dialog.info->text = InfoText(equipmentLevel);
    host::UserLines::Say(std::string("settings: the painting-quality dialog proposes ") +
                         TierName(equipmentLevel));
}

void ChoosePaintingQualityMediator::Select(std::int32_t tier) {
    // Set before the dialog is looked up, so the choice counts even when there are no marks to
    // move.
    equipmentLevel = tier;
    ChoosePaintingQualityView* dialog = view.Get();
    if (!dialog) return;
    for (std::int32_t i = 0; i < 3; ++i) dialog->Selects()[i]->GetGameObject().SetActive(i == tier);
}

void ChoosePaintingQualityMediator::OnClose() {
    if (SettingProxy* settings = host::Registered<SettingProxy>()) {
        // Closing without a pick stores the proposed tier. The player count in the log line is
        // read after this call, so it is the count in force once the tier is stored.
        settings->SetRecommendQuality(equipmentLevel);
        host::UserLines::Say(std::string("settings: painting quality ") + TierName(equipmentLevel) +
                             " stored, " + std::to_string(settings->settingModel.iPeopleNum) +
                             " players drawn");
    }
    // Hiding does not depend on the settings: without a proxy the dialog still closes, and nothing
    // is stored.
    if (ChoosePaintingQualityView* dialog = view.Get()) UIManager::HideUI(dialog->uiAssetName(), true, true);
}
