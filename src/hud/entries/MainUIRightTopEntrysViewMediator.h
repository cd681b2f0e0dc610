#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/constants/OpenSystemType.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class MainUIRightTopEntrysView;
namespace host {
class Button;
class Image;
class Proxy;
}  // namespace host

// Drives the right-top entry buttons from the unlock model and the feature models once the HUD
// mediator has handed it the view: which buttons are open, their slots, red points and taps.
class MainUIRightTopEntrysViewMediator : public host::TableMediator<MainUIRightTopEntrysViewMediator> {
public:
    static constexpr const char* NAME = "MainUIRightTopEntrysViewMediator";
    static constexpr int kRow1 = 1;
    static constexpr int kRow2 = 2;
    static constexpr std::int32_t kMainPart1 = OpenSystemType::OPEN_SYSTEM_MAIN_UI_RAW_1;
    static constexpr std::int32_t kMainPart2 = OpenSystemType::OPEN_SYSTEM_MAIN_UI_RAW_2;
    static constexpr std::int32_t kSevenDaySystem = OpenSystemType::OPEN_SYSTEM_SEVEN_DAY;
    static constexpr std::int32_t kLastSevenDay = 8;
    static constexpr std::int32_t kFoldSystem = OpenSystemType::OPEN_SYSTEM_RIGHT_TOP_EXPAND;
    static constexpr std::int32_t kFirstChargeSystem = OpenSystemType::OPEN_SYSTEM_CHARGE;
    static constexpr std::int32_t kNewServerChargeSystem = OpenSystemType::OPEN_SYSTEM_RECHARGE_ACTIVITY;
    static constexpr std::int32_t kActivityNoviceRow = 201;
    static constexpr std::int32_t kMallNovice = 24;

    MainUIRightTopEntrysViewMediator();
    static host::InterestTable<MainUIRightTopEntrysViewMediator> Interests();

    // The bound view, or nullptr before binding and once its object is destroyed.
    MainUIRightTopEntrysView* View() const { return view.Get(); }
    bool hideSecondRaw = false;

    void OnShowRightTopEntry(const host::Handle<MainUIRightTopEntrysView>& body);
    void OnSystemOpenAnim(std::int32_t systemId);
    void OnSystemOpenSetPos(std::int32_t systemId);
    void Refresh();
    void RefreshWithView();
    void OnWelfareRedPoint(std::int32_t value);
    void OnGrowTaskRedPoint(std::int32_t value);
    void OnMallRedPoint(std::int32_t value);
    void OnMonthCardRedPoint(std::int32_t value);
    void OnHideSecondRaw(bool value);
    void OnRoleChangeScene();
    void showRedPoint();
    void NoReaction() {}

    void setEntryState();
    void enableEvent(bool) {}
    void showRechargeActivityRedpoint() {}

private:
    void bindEvent();
    void showSystem(std::int32_t systemId);
    void hideButtonByServer();
    // The button of a system in this group, or nullptr.
    host::Button* ButtonOf(std::int32_t systemId) const;
    void activityCenterOnClick();
    // A tap that is dropped while its own button moves.
    void BindTap(const host::Handle<host::Button>& button, const char* sound, std::function<void()> tap);
    static void ShowRed(const host::Handle<host::Image>& redPoint, std::int32_t value);

    host::Handle<MainUIRightTopEntrysView> view;
    host::Proxy* marryWeddingProxy = nullptr;
    // What the divination entry last showed, for the player's log.
    bool divinationShown = false;
    // What the buttons call through: an entry bar that outlives its mediator calls nobody.
    std::shared_ptr<MainUIRightTopEntrysViewMediator*> self_ =
        std::make_shared<MainUIRightTopEntrysViewMediator*>(this);
};
