#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"
#include "settings/window/Setting_SystemPanel.h"

namespace host {
class GameObject;
}

// The settings window's system tab: shows the stored quality, switches, player count and volumes,
// writes every change to the settings, previews the quality tiers and changes the tier only
// through a confirmation that re-enters the scene and closes by itself after 30 seconds.
class Setting_SystemMediator : public host::TableMediator<Setting_SystemMediator> {
public:
    static constexpr const char* NAME = "Setting_SystemMediator";
    static constexpr std::int32_t kConfirmSeconds = 30;

    Setting_SystemMediator();
    ~Setting_SystemMediator() override;
    static host::InterestTable<Setting_SystemMediator> Interests();

    // A tier's name ("极速", "高清", "完美"); the empty text for another number.
    static std::string TierName(std::int32_t tier);

    Setting_SystemPanel* View() const { return mView.Get(); }

    std::int32_t quality = 0;
    std::int32_t quality_Modify = 999;
    std::int32_t quliaty_Old = 999;
    float timer_Modify = 0;

private:
    void OnOpen(const host::Notification& notification);
    void Bind(Setting_SystemPanel& panel);
    void Fill();
    void OnQualityToggle(std::int32_t tier, bool on);
    void SelectStoredTier();
    void OpenConfirmation();
    void HideConfirmation();
    void Countdown();
    void ApplyTier();
    void FillPreview();
    void HidePreview();
    void CancelTier();
    void ShowPeople(std::int32_t count);

    host::Handle<Setting_SystemPanel> mView;
    // Set while the tab shows the stored values, so that showing them writes nothing back.
    bool filling_ = false;
    // The panel's buttons reach the mediator only while it lives.
    std::shared_ptr<Setting_SystemMediator*> self_;
};
