#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/battle/camp/CampVO.h"
#include "host/mvc/Proxy.h"

// The six camp PvP scores of 18428 as one shared array: the proxy keeps it and hands the same
// array on, so that every reader sees the last message.
using CampPvpScores = std::shared_ptr<std::vector<std::int32_t>>;

// The camp model: one record of what the server told of the role's camp, the last camp PvP
// scores, the camp requests, and the two red-point questions of the activity hall.
class CampProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CampProxy";
    // The rank that never counts as ready to rank up.
    static constexpr std::int32_t kTopGrade = 109;

    CampProxy();
    static CampProxy* Current();
    // The record starts again; the scores survive a new login.
    void Reset() override { m_campVO = CampVO{}; }

    // A kill reward is pending and reached.
    bool haveRewardToReceive() const;
    // The rank has a row, its experience reached the row's need, and it is not the top rank.
    bool canGradePointExp() const;

    void UpdateCampPvpScore(CampPvpScores values);

    static void RequestCampBasicInfo();
    static void RequestJoinCamp(std::int32_t camp, bool recommended);
    static void RequestChangeCamp(std::int32_t camp);
    static void RequestJunJieUp();
    static void RequestRecommend();
    static void RequestKillReward();
    static void RequestChangeInfo();
    static void RequestEnter();

    CampVO m_campVO;
    CampPvpScores PvpScores;
};
