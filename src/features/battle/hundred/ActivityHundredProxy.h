#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/battle/hundred/ActivityHundredRecords.h"
#include "host/mvc/Proxy.h"

// The hundred-weapons raid ("百器神诀"): the player's camp in the current raid and the wave count,
// the two requests, and every server message turned into a show or hide of one of the raid's
// seven windows. It keeps no lists: each message builds a fresh record for its notification.
class ActivityHundredProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ActivityHundredProxy";
    static constexpr const char* kTitle = "百器神诀";

    ActivityHundredProxy();
    static ActivityHundredProxy* Current();
    void Reset() override;

    // 24000 and 24004 (callers pass the proxy's camp).
    static void requestBaiqiMapEnter();
    static void requestBaiqiRankInfo(std::int32_t camp);

    void responseBaiqiCampInfo(std::int32_t camp, std::int32_t leftTime, std::int32_t shadowScore,
                               std::int32_t windyScore, std::int32_t wave, std::int32_t allWave);
    void responseBaiqiWaveInfo(const ActivityHundredWaveInfoVO& info);
    void responseBaiqiRaidMonsterInfo(const ActivityHundredRaidMonsterInfoVO& info);
    void responseBaiqiRankInfo(const ActivityHundredRankInfoVO& info);
    void responseBaiqiResultInfo(const ActivityHundredRankInfoVO& info);
    void responseBaiqiRaidMatch(const ActivityHundredRaidMatchVO& match);
    void responseBaiqiRaidEmpty();
    void responseBaiqiRaidCamp(std::int32_t newCamp);
    void leaveCamp();

    // 1 shadow, 2 windy, 0 none; set only by 24007 and kept over 24008.
    std::int32_t camp = 0;
    std::int32_t wave = 0;
    std::int32_t allWave = 0;
};
