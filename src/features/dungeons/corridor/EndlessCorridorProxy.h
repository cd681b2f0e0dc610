#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "features/dungeons/corridor/EndlessRorridorVO.h"
#include "host/mvc/Proxy.h"

// The endless corridor's model and its requests. The record outlives a logout: the corridor's
// levels, points and offers stay as they were until the server sends them again.
class EndlessCorridorProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "EndlessCorridorProxy";

    EndlessCorridorProxy();
    // The proxy of the current facade; nullptr without one.
    static EndlessCorridorProxy* Current();

    void Reset() override {}

    // Forgets the blessings bought for the next entry.
    void EmptyBuff();
    // The blessing counter of a blessing id 1 to 4; nullptr for any other id.
    std::int32_t* BuffCounter(std::int32_t id);

    // ---- Requests.
    static void RequestGuanKaCount();  // 19501
    // Enters the next stage in the record's mode with the record's blessings.
    void RequestChallenge() const;         // 19502
    static void RequestNextFloor();        // 19503
    static void RequestPraviaFloor();      // 19504
    static void RequestExit();             // 19507
    static void RequestChangeReward();     // 19508
    void RequestGetDailyReward() const;    // 19509
    static void RequestOpenDailyReward();  // 19510

    EndlessRorridorVO m_endlessRorridorVo;
};
