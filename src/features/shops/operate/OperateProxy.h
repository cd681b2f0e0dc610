#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/shops/commerce/ItemIdAndCount.h"
#include "features/shops/operate/OperateListData.h"
#include "host/mvc/Proxy.h"

namespace Message {
struct OperateInfoRecord;
struct OperateListRecord;
}  // namespace Message

// The operations events: the running events the server pushes, the player's progress in each,
// and for every row how many times it may still be taken and whether it can be taken now. The
// client never asks for either list; its two actions are a claim and a purchase or exchange, whose
// outcome shows only with the next progress message.
class OperateProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "OperateProxy";

    // The activity id is the kind.
    static constexpr std::int32_t DYNOPERATING_ACTIVITY_RECHARGE_CUMULATE = 1;
    static constexpr std::int32_t DYNOPERATING_ACTIVITY_RECHARGE_PER = 2;
    static constexpr std::int32_t DYNOPERATING_ACTIVITY_CONSUME_CUMULATE = 3;
    static constexpr std::int32_t DYNOPERATING_ACTIVITY_QIANGGOU_RESET = 4;
    static constexpr std::int32_t DYNOPERATING_ACTIVITY_QIANGGOU_NORESET = 5;
    static constexpr std::int32_t DYNOPERATING_ACTIVITY_RECHARGE_CUMULATE_DAY = 6;
    static constexpr std::int32_t DYNOPERATING_ACTIVITY_CONSUME_DAY = 7;
    static constexpr std::int32_t DYNOPERATING_ACTIVITY_RECHARGE_DAY = 8;
    static constexpr std::int32_t DYNOPERATING_ACTIVITY_EXCHANGE = 9;
    static constexpr std::int32_t DYNOPERATING_ACTIVITY_EXCHANGE_RESET = 10;

    using EventList = std::vector<std::shared_ptr<OperateListData>>;
    using GearMap = std::map<std::int32_t, std::int32_t>;

    OperateProxy();
    static OperateProxy* Current();

    EventList operateList;
    std::vector<OperateInfoData> operateInfos;
    std::map<std::int32_t, std::int32_t> dicParam0;
    // Per event: gear key -> times taken (for spending events, 1 for each taken gear).
    std::map<std::int32_t, GearMap> operateInfoParam3State;
    // Per event: the gear keys that can be taken or bought now.
    std::map<std::int32_t, GearMap> operateInfoParam4State;
    std::int32_t DYNOPERATING_ACTIVITY_CONSUME_CUMULATE_Value = 0;
    std::int32_t DYNOPERATING_ACTIVITY_CONSUME_DAY_Value = 0;
    bool isInOperateActivity = false;

    // 19680: a new list replaces the old; its rows wait for the next progress message.
    void setOperateList(const Message::OperateListRecord& record);
    // 19681: keeps the progress, works every row out again, then raises "OPERATE_VIEW_UPDATE".
    void setOperateInfoState(const std::vector<Message::OperateInfoRecord>& infos);

    // 19682: claims a reward row by its gear key.
    void requestReward(std::int32_t activityId, std::int32_t type, std::int32_t count);
    // 19683: buys or exchanges a row.
    void requestLimitTimeBuyOrExchange(std::int32_t activityId, std::int32_t gearId);

    // The first event of that id; none without one.
    std::shared_ptr<OperateListData> getOperateListData(std::int32_t activityId) const;
    std::int32_t getParam0(std::int32_t activityId) const;
    static OperateActivityType getActivityType(std::int32_t id);
    static bool isLimitTimeBuyActivity(std::int32_t id);
    static bool isExchangeActivity(std::int32_t id);
    std::int32_t getOperateRewardTime(std::int32_t activityId, std::int32_t aGearReward) const;

    // A whole decimal int32; anything else counts as 0.
    static std::int32_t ToInt(std::string_view text);
    // "id|count,id|count" as pairs; a pair without a count counts 0.
    static std::vector<ItemIdAndCount> SplitPairs(std::string_view text);

    void Reset() override;

private:
    void ComputeRow(const OperateListData& event, OperateListRewardData& row) const;
};
