#pragma once

#include <cstdint>
#include <vector>

// One task of a growth-task chapter.
struct ChengZhangRengWuVo {
    std::int32_t taskId = 0;       // the GrowTask row
    std::int32_t finishState = 0;  // 1 finished
    std::int32_t rewardStat = 0;   // 1 claimed
    std::int32_t finishNum = 0;    // progress towards the row's taskConditionNum
};

// One growth-task chapter; a closed one carries no tasks.
struct ChengZhangZhangJieVO {
    std::int32_t subtitlesId = 0;  // the Subtitles row
    std::int32_t open = 0;
    std::int32_t rewardState = 0;
    std::vector<ChengZhangRengWuVo> ChengZhangVoList;
};
