#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"
#include "settings/personal/Setting_PersonagePanel.h"

namespace host {
class GameObject;
}

// The personal tab: fills the role's values and the stored switches, writes each switch, checks
// and sends a rename paid with the rename item, guards the duel-mode switch with its cool-down
// and moves a stuck hero after a one-second bar.
class Setting_PersonageMediator : public host::TableMediator<Setting_PersonageMediator> {
public:
    static constexpr const char* NAME = "Setting_PersonageMediator";
    // The rename item, and the feature of the school quick switch.
    static constexpr std::int32_t itemID = 103002;
    static constexpr std::int32_t kSchoolQuickSystem = 5296;

    Setting_PersonageMediator();
    ~Setting_PersonageMediator() override;
    static host::InterestTable<Setting_PersonageMediator> Interests();

    // The head sprite of the local role's clan.
    static std::string GetHeadIconByClanAndSex();

    Setting_PersonagePanel* View() const { return mView.Get(); }

private:
    void OnOpen(const host::Notification& notification);
    void Bind(Setting_PersonagePanel& panel);
    void Fill();
    void OpenModify();
    void OnRenamed();
    void SubmitRename();
    void HideModify();
    void OnPvpMode(bool on);
    void OnSchoolQuick(bool on);
    void OnDuelModeConfirmed();
    void ShowStoredDuelMode();

    host::Handle<Setting_PersonagePanel> mView;
    // Set while the tab shows the stored values, so that showing them writes nothing back.
    bool filling_ = false;
    // The panel's buttons reach the mediator only while it lives.
    std::shared_ptr<Setting_PersonageMediator*> self_;
};
