#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/constants/OpenSystemType.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"
#include "role/screens/RoleTabView.h"

namespace host {
class GameObject;
}

// Opens and closes the role window, builds its tab bar, loads each tab's panel on first use and
// hands it to its feature by a notification, and keeps the tabs' red points current.
class RoleTabMediator : public host::TableMediator<RoleTabMediator> {
public:
    static constexpr const char* NAME = "RoleTabMediator";
    static constexpr const char* kUIPath = "UI/RoleTabTemplate/RoleTabTemplate";
    static constexpr const char* kDisguisedTip = "伪装状态不能执行此操作";
    static constexpr const char* kMedicineClosedTip = "药剂功能未开启";
    static constexpr int kMedicineSystem = OpenSystemType::OPEN_SYSTEM_MADICINE;

    // One tab: its images, its panel's screen, the notification that hands the panel over, and
    // the system that must be open for the tab to show (0: always).
    struct Tab {
        const char* image;
        const char* selectedImage;
        const char* panelPath;
        const char* notification;
        int system;
    };
    static const Tab kTabs[RoleTabView::kTabCount];

    RoleTabMediator();
    ~RoleTabMediator() override;
    static host::InterestTable<RoleTabMediator> Interests();

    RoleTabView* View() const { return view_.Get(); }
    std::int32_t tabIndex = -1;

    void showTabView(int i);
    void setSubPanelVisible(int TabIndex, bool Setimmediately);
    void OnClickTabToggle(host::GameObject* obj, int index, bool isSelect);
    void closeBtnEvent();
    void showEquipRed();
    // Shows the loaded panel of that tab and hides the other loaded ones; `tabIndex` stays.
    void HideOtherTab(int index);

private:
    void OnTabShow(const host::Notification& n);
    void OnTabHide();
    void OnGemRedPoint(bool on);
    void OnAdvancedRedPoint(bool on);
    void OnStrengthRedPoint(bool on);
    void OnMedicamentOpen();
    void OnEquipmentChanged();

    void OnViewReady(RoleTabView& view, int i);
    void creatTab(RoleTabView& view);
    void OnPanelReady(int index, host::GameObject& panel);
    void RedPoint(int index, bool on);
    void OnDeactivated();
    static bool TabOpen(int index);

    host::Handle<RoleTabView> view_;
    std::shared_ptr<RoleTabMediator*> self_;
};
