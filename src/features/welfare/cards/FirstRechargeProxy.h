#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/welfare/cards/firstRechargeVO.h"
#include "host/mvc/Proxy.h"

namespace Message {
struct FirstRechargeAwardsRecord;
}

// The first-recharge rewards: the yuan the character paid and the state of every reward of the
// table, one record per row in table order, built on first use and dropped at the per-login reset.
class FirstRechargeProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "FirstRechargeProxy";

    FirstRechargeProxy();
    static FirstRechargeProxy* Current();

    std::int32_t payAddMoney = 0;

    // Every record, built on first use.
    std::vector<firstRechargeVO>& rechargeList();
    // The cumulative rewards (`career` 0) and the player's clan's three days, in table order.
    std::vector<firstRechargeVO> getCRechargeList();
    std::vector<firstRechargeVO> getThreeDayReward();

    // Some reward is not taken yet.
    bool IsShowFirstRecharge();
    // The day the window opens on; 0 for the cumulative page (all three days taken).
    std::int32_t getUIType();
    bool getShowNextDay();
    std::int32_t getCanUseType();
    // The yuan still to pay to the next threshold of the player's rows; 0 past the last.
    std::int32_t GetNeedCharge() const;

    // Takes a reward (29011).
    void SendGetReward(std::int32_t id);

    // The decoded 29010 stored; raises "FIRSTRECHARGEVIEWUPDATE".
    void OnAwardData(const Message::FirstRechargeAwardsRecord& record);

    void Reset() override;

private:
    static std::int32_t Clan();

    std::optional<std::vector<firstRechargeVO>> rechargeList_;
};
