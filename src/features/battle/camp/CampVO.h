#pragma once

#include <cstdint>

// What the server last told of the role's camp: the two camps' shares, the role's camp, rank and
// rank experience, the kill reward, and the answers of the join and change window. Camp 1 is
// "仗剑", camp 2 "隐刃", 0 none. The role record's own `camp` is updated by the join and change
// answers only; `m_camp` follows at the next 19301.
struct CampVO {
    std::int32_t m_zhangJianNum = 0;
    std::int32_t m_yinRenNum = 0;
    std::int32_t m_camp = 0;
    std::int32_t m_grade = 0;
    std::int32_t m_exp = 0;
    std::int32_t m_killNum = 0;
    // 0: no kill reward pending.
    std::int32_t m_maxKillNum = 0;
    std::int32_t m_limitCamp = 0;
    std::int32_t m_recommendCamp = 0;
    std::int32_t m_needGold = 0;
    std::int32_t m_jinDiID = 0;
};
