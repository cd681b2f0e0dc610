#pragma once

#include <cstdint>
#include <string>

// The endless corridor as the server last told it, kept for the life of the process: the levels
// and points of the corridor screen (19501), the blessings bought for the next entry, the daily
// reward offers and the stage, floor, progress and clock of the current run.
struct EndlessRorridorVO {
    // The stage-mode level; 1 while no stage was ever passed.
    std::int32_t m_chuangGuanNum = 0;
    std::int32_t m_jingSuNum = 0;
    std::int32_t m_jiFen = 0;
    // Layers of blessings 1 to 4 bought for the next entry.
    std::int32_t m_buff1Num = 0;
    std::int32_t m_buff2Num = 0;
    std::int32_t m_buff3Num = 0;
    std::int32_t m_buff4Num = 0;
    // The two daily offers, "item id|count" joined by ",".
    std::string m_randomReward;
    // The mode of the next entry: 1 stage mode, 2 speed mode.
    std::int32_t m_type = 1;
    std::int32_t m_currentRewardId = 0;
    std::int32_t m_reward1 = 0;
    std::int32_t m_reward2 = 0;
    std::int32_t m_exp = 0;
    // The stage-mode record that speed mode asks for (system parameter 315).
    std::int32_t m_MaxBraveCount = 0;
    std::int32_t m_guanKaNum = 0;
    std::int32_t m_layerNum = 0;
    std::int32_t m_currentProgress = 0;
    std::int32_t m_totalProgress = 0;
    // Whole seconds left in, and allowed for, the current dungeon (20100).
    std::int32_t m_remainTime = 0;
    std::int32_t m_totalTime = 0;
};
