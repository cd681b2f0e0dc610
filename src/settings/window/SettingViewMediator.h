#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "settings/window/SettingView.h"

// Opens the settings window on a tab (the HUD's settings button, the rename item), builds its tab
// bar from the features open, loads each tab's panel on its first selection and closes the window
// with its panels.
class SettingViewMediator : public host::TableMediator<SettingViewMediator> {
public:
    static constexpr const char* NAME = "SettingViewMediator";
    static constexpr const char* kPath = "UI/Hangup/SettingView";
    static constexpr const char* kSystemPath = "UI/Hangup/Panel_System";
    static constexpr const char* kPersonagePath = "UI/Hangup/Panel_Personage";
    static constexpr const char* kGmPath = "UI/Hangup/panel_RelationGM_Elf";
    static constexpr const char* kCouponPath = "UI/Hangup/Panel_Coupon";
    // The features that add the GM contact tab and the gift-code tab.
    static constexpr std::int32_t kGmSystem = 5322;
    static constexpr std::int32_t kCouponSystem = 5314;

    SettingViewMediator();
    ~SettingViewMediator() override;
    static host::InterestTable<SettingViewMediator> Interests();

    SettingView* View() const { return mView.Get(); }

    void OpenOnTab(std::int32_t tab);
    void CloseView();

private:
    void OnOpen(const std::int32_t* tab);
    void OnChangeName();
    void OnReflushGmData();
    void OnLoaded(SettingView& window, std::int32_t tab);
    void OnTab(std::int32_t tab);

    host::Handle<SettingView> mView;
    std::shared_ptr<SettingViewMediator*> self_;
};
