#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HeroTrainPo;
struct TovanVO;

// What devouring the picked companions would make of the current one's awakening: the level
// reached, the experience inside it, the rows of the current and the reached level, and whether
// one more pick is still allowed. The training rows are walked as consecutive awakening levels.
struct AwakeningPreview {
    std::int32_t cap = 0;
    std::int32_t tempLv = 0;
    float tempProgress = 0;
    const HeroTrainPo* nowTrain = nullptr;
    const HeroTrainPo* tempTrain = nullptr;
    bool allowsMore = false;

    // SystemParam 443: "quality|level" entries separated by ","; the last entry of the quality
    // counts, none gives 0.
    static std::int32_t BaseCap(const std::string& param, std::int32_t quality);

    // `picked` is the sum of the picked companions' `EatExp`; `rows` the training rows in table
    // order.
    static AwakeningPreview Compute(const TovanVO& vo, std::int32_t baseCap, std::int64_t picked,
                                    const std::vector<HeroTrainPo>& rows);

    // A bar's fill, empty for a divisor the data holds at 0 or less.
    static float Fill(float value, const HeroTrainPo* row);
};
