#pragma once

#include <cstdint>
#include <memory>

#include "features/companions/island/map/Panel_Serach_KnightIsland.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class KnightIslandProxy;
namespace host {
class Notification;
}  // namespace host

// Runs the search roulette over the island cards: a steady run, then slowing steps, then it lands
// on the island found and hands over to the main panel; a pressed card opens the detail panel.
class Panel_Serach_KnightIslandMediator : public host::TableMediator<Panel_Serach_KnightIslandMediator> {
public:
    static constexpr const char* NAME = "Panel_Serach_KnightIslandMediator";
    static constexpr std::int32_t kNoSelect = 999;
    static constexpr double kLandingSeconds = 1.0;

    Panel_Serach_KnightIslandMediator();
    ~Panel_Serach_KnightIslandMediator() override;
    static host::InterestTable<Panel_Serach_KnightIslandMediator> Interests();

    Panel_Serach_KnightIsland* view() const { return mView.Get(); }

    bool BPlayAnim() const { return bPlayAnim; }
    void SetBPlayAnim(bool playing);
    std::int32_t SelectIndex() const { return selectIndex; }
    void SetSelectIndex(std::int32_t index);
    std::int32_t DefaultIndex() const { return defaultIndex; }

    std::int32_t CalTotalCount() const;
    void SetPlayAnim();
    void SelectTemplate(std::int32_t index);
    void OnClick_Btn_Main();
    void OnClick_Btn_Template(std::int32_t index);

private:
    void ShowView(const host::Notification& n);
    void OnMainEnter();
    void OnRandomRoomOut();
    void InitList_Template();
    void UpdateAnim();
    static float Now();

    host::Handle<Panel_Serach_KnightIsland> mView;
    bool bPlayAnim = false;
    float timer = 0;
    std::int32_t selectIndex = kNoSelect;
    std::int32_t defaultIndex = 0;
    std::int32_t tempIndex = 1;
    // What the panel's listeners reach the mediator through: null once it is gone.
    std::shared_ptr<Panel_Serach_KnightIslandMediator*> self_;
};
