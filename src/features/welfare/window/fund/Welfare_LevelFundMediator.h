#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/records/LevelFundVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class WelfareProxy;
class Welfare_LevelFundView;

// The level-fund tab: the boxes of the welfare model's fund rows, the page of the row to take or
// reach next, the buy button before the purchase and the take button after it.
class Welfare_LevelFundMediator : public host::TableMediator<Welfare_LevelFundMediator> {
public:
    static constexpr const char* NAME = "Welfare_LevelFundMediator";
    static constexpr int kProductKey = 4001;

    Welfare_LevelFundMediator();
    ~Welfare_LevelFundMediator() override;
    static host::InterestTable<Welfare_LevelFundMediator> Interests();

    Welfare_LevelFundView* View() const { return view_.Get(); }

    // The show sequence.
    void showView();
    // The row the tab opens on: the first that can be taken, else the first still below its
    // level, else the first; 0 without rows.
    static std::int32_t getSuitableReward(std::vector<LevelFundVO>& rows);
    // The 1-based page of that row, 0 when it is absent.
    static std::int32_t getSuitablePage(std::vector<LevelFundVO>& rows);
    // The titleName of the first recharge row of key 4001, or "0".
    static std::string Price();

private:
    void OnShow(const host::Notification& notification);
    void OnTaken(std::int32_t id);
    void OnLevel();
    void OnActive();
    void Bind(Welfare_LevelFundView& view);
    void jumpToPage();
    void highLightSuitableReward();
    void setBtnState();
    void setBtnBuy(LevelFundVO* row);
    void onBtnBuyClick();
    void onItemClick(std::int32_t id, glm::vec2 at);
    LevelFundVO* Row(std::int32_t id);

    WelfareProxy* proxy_ = nullptr;
    host::Handle<Welfare_LevelFundView> view_;
    std::shared_ptr<Welfare_LevelFundMediator*> self_;
};
