#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "features/welfare/window/model/WelfareTabs.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"

class WelfareProxy;
class WelfareView;

// The welfare window: lays out the tab buttons the model shows, selects a tab, loads a tab's
// screen into its container the first time the tab is chosen and hands the screen on to the tab's
// mediator; shows each tab's red dot and closes the window.
class WelfareMediator : public host::TableMediator<WelfareMediator>, public WelfareWindowLayout {
public:
    // Filed as the class "WelfareMediator" under the name the other tabs fetch it by.
    static constexpr const char* kClassName = "WelfareMediator";
    static constexpr const char* NAME = WelfareWindowLayout::NAME;
    static constexpr int kTabs = 8;
    static constexpr int kLevelFundTab = 6;
    static constexpr int kLoginRewardTab = 7;
    static constexpr std::int32_t kLevelFundSystem = 5285;

    WelfareMediator();
    ~WelfareMediator() override;
    static host::InterestTable<WelfareMediator> Interests();

    // Lays the tabs out again and selects the tab, or the first shown one when it is hidden.
    void initView(std::int32_t tab) override;
    // A tab button's click.
    void Selescted(int tab);
    void SeleCtedBtn(int tab);
    void SelectedPanel(int tab);
    void initViewBtn(const std::vector<int>& states);

    WelfareView* view() const { return WFView.Get(); }
    // The loaded screen of a tab, or nullptr.
    BaseUIView* TabScreen(int tab) const;

    host::Handle<WelfareView> WFView;
    WelfareProxy* WFProxy = nullptr;
    host::Handle<BaseUIView> qiriqiandaoPanel, everyDayAwardpanel, LevelGiftPanel, awardFindPanel,
        questionPanel, onlinePanel, levelFundPannel, loginRewardPannel;
    int SeletecdId = 0;
    int LastSeletcdId = 0;
    int showNum = 0;

private:
    void OnShow(const std::int32_t* tab);
    void Ready(WelfareView& view);
    void OnRedPoints(const std::map<int, int>& points);
    void OnClose();
    host::Handle<BaseUIView>* Slot(int tab);
    void Load(int tab);
    void Raise(int tab);

    std::shared_ptr<WelfareMediator*> self_;
};
