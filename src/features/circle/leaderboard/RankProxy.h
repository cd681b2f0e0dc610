#pragma once

#include "core/model/IDataModel.h"
#include "features/circle/leaderboard/RankItemVO.h"
#include "host/mvc/Proxy.h"

// The last leaderboard answer, whatever board it is of, and the request for one board under one
// filter. Nothing of a request is remembered: the screen decides whether an answer matches what
// it shows.
class RankProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "RankProxy";

    RankProxy();
    static RankProxy* Current();

    RankVO rankVo;

    void sendFilterRank(const FilterRankRequestVO& request);
    // Replaces the stored answer and tells the screen ("UPDATE_RANK").
    void updateRankList(const RankVO& answer);

    // The last answer outlives a logout: the next answer replaces it.
    void Reset() override {}
};
