#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/welfare/window/model/WelfareTabs.h"
#include "host/mvc/Proxy.h"

// One level gift: a level of the level table with a level-up award.
struct LevelGiftVO {
    // 0 level not reached, 1 can be taken, 2 taken.
    enum State : std::int32_t { NotReached = 0, CanTake = 1, Taken = 2 };
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::string AwardString;
    std::int32_t state = NotReached;
};

// The level gift tab's model: the gifts in display order (can take, not reached, taken by level)
// and their requests.
class Welfare_Panel_LevelGiftProxy : public host::Proxy, public WelfareLevelGiftTab, public IDataModel {
public:
    static constexpr const char* NAME = WelfareLevelGiftTab::NAME;

    Welfare_Panel_LevelGiftProxy();
    static Welfare_Panel_LevelGiftProxy* Current();

    std::vector<std::shared_ptr<LevelGiftVO>> LevelGiftDataList;
    bool isFirstOpen = true;
    // redPoint (of the tab's interface), set by the welfare refresh: the next answer only reports
    // the tab's red point.

    // Builds the gift list when it is empty and asks for the taken gifts.
    void initData() override;
    // 17204 with 0: the taken gifts.
    void RequestLevelRward();
    // 17204 with the gift id: takes it.
    void RequestGetLevelRward(std::int32_t id);
    void setData(const std::string& idState) override;
    void rankItemData(std::vector<std::shared_ptr<LevelGiftVO>>& list);
    static std::shared_ptr<LevelGiftVO> CopyVOData(const LevelGiftVO& vo);

    void Reset() override;

private:
    std::int32_t RoleLevel() const;
};
