#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/welfare/newarea/GetRewardRequestVo.h"
#include "features/welfare/newarea/ItemDataPo.h"
#include "features/welfare/newarea/NewAreaActivitySVO.h"
#include "features/welfare/newarea/Rank7SVO.h"
#include "features/welfare/newarea/StartSLabelPo.h"
#include "host/mvc/Proxy.h"

// The new-server events as the server last told them: one record per event kind, the seven-day
// ranking lists by day with the first place's look, and the entry states the fund, consumption and
// functional pages last computed. It sends every request of the events at once, with no check and
// no waiting state; the server decides every grant.
class NewAreaProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "NewAreaProxy";

    NewAreaProxy();
    static NewAreaProxy* Current();

    // Logging out forgets the events and hides the HUD entry; the rankings, the looks and the
    // kept states stay.
    void Reset() override;

    // Read side.
    const NewAreaActivitySVO* GetActivityByActivityId(std::int32_t kind) const;
    NewAreaActivitySVO* GetActivityByActivityId(std::int32_t kind);
    bool ContainActivityByActivityId(std::int32_t kind) const;
    // A kind-12 record, a draw row for its next draw, and jade plus silver ingot at its price.
    bool CanDraw() const;
    // The number of events held.
    std::size_t ActivityCount() const { return m_DictNewAreaActivity.size(); }
    const std::map<std::int32_t, std::unique_ptr<NewAreaActivitySVO>>& Activities() const {
        return m_DictNewAreaActivity;
    }

    // The row's entries: one per piece of `par1` (none for an empty `par1`).
    static std::vector<ItemDataPo> analysisData(const StartSLabelPo& row);
    // The server's counters of each entry, by entry key; none when `Param3` or `Param4` names a
    // key the entries lack (logged), which ends the page's refresh.
    static std::optional<std::map<std::string, ItemDataVo>> analysisVO(
        const NewAreaActivitySVO& event, const std::vector<ItemDataPo>& entries);

    // Compute and keep the states of the entries; the getters read the kept state at an index
    // (0 past the end).
    const std::vector<std::int32_t>& getActivityFundStateList(const std::vector<ItemDataPo>& entries);
    const std::vector<std::int32_t>& getActivityConsumeStateList(const std::vector<ItemDataPo>& entries);
    const std::vector<std::int32_t>& getActivityFunctionalStateList(const std::vector<ItemDataPo>& entries);
    std::int32_t getActivityFundState(std::size_t index) const;
    std::int32_t getActivityConsumeState(std::size_t index) const;
    std::int32_t getActivityFunctionalState(std::size_t index) const;
    // Every entry of the row taken; true for a row without entries.
    bool isGetAllActivityFund(const StartSLabelPo& row);
    bool isGetAllActivityConsume(const StartSLabelPo& row);
    bool isGetAllActivityFunctionReward(const StartSLabelPo& row);

    std::int32_t getTotalConsume() const;
    std::int32_t getTotalActiveFundLoginInDays() const;
    bool isBuyInvestFund() const;
    // The record every fund rule reads: the kind-8 record, or, for a daily-fund tab opened while
    // none is held, an empty one (nothing bought, taken or open).
    const NewAreaActivitySVO& FundActivity() const;

    // Seven-day ranking.
    void ClearRankData() { m_DictRank7.clear(); }
    bool ContainRankDatas(std::int32_t day) const { return m_DictRank7.contains(day); }
    const std::vector<Rank7SVO>* GetRankDatas(std::int32_t day) const;
    const Rank7SVO* GetRank1ByDay(std::int32_t day) const;
    std::int32_t GetSelfRankRewardState(std::int32_t day) const;
    std::int32_t Rank1ModelId = 0;
    std::int32_t Rank1WeaponId = 0;
    std::int32_t Rank1WingId = 0;
    std::int32_t Rank1DressId = 0;

    // The last 17500 reply held a record: the HUD shows its new-server entry.
    bool isInRechargeActivity = false;

    // Request side.
    void RequestAllActivity();
    void RequestDraw();
    void SendGetReward(const GetRewardRequestVo& request);
    void Request7RankInfo(std::int32_t day);
    void Request7RankReward(std::int32_t day);
    void investfundBuy(std::int32_t kind);

    // From the decoders.
    // Replaces the record of its kind and announces it.
    void OnResponseAreaActivity(std::unique_ptr<NewAreaActivitySVO> record);
    // After the last record of a reply: announces the whole set when there was one, and keeps
    // whether any event runs.
    void OnResponseAreaActivities(std::int32_t count);
    void OnResponseLuckyDraw(std::int32_t used, std::int32_t type);
    void OnResponseGetRewrad();
    void OnResponse7RankInfo(std::int32_t day, std::vector<Rank7SVO> list, std::int32_t model,
                             std::int32_t weapon, std::int32_t wing, std::int32_t dress);

private:
    std::map<std::int32_t, std::unique_ptr<NewAreaActivitySVO>> m_DictNewAreaActivity;
    std::map<std::int32_t, std::vector<Rank7SVO>> m_DictRank7;
    std::vector<std::int32_t> _activityFundState;
    std::vector<std::int32_t> _activityConsumeState;
    std::vector<std::int32_t> _activityFunctionalState;
    mutable std::unique_ptr<NewAreaActivitySVO> emptyFund_;
};
