/*
 * Works out which awakening level a companion would reach from its own experience plus the picked
 * ones. BaseCap reads a quality's cap from the parameter text, Compute adds the rebirth count to
 * it and walks the training rows, and Fill turns an amount and its row into a bar's share. The
 * result points into the rows handed to Compute, so they must outlive it.
 */
#include "features/companions/window/devour/AwakeningPreview.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "features/companions/model/HeroTrainPo.h"
#include "features/companions/model/TovanVO.h"
#include "util/string/StringUtil.h"

std::int32_t AwakeningPreview::BaseCap(const std::string& param, std::int32_t quality) {
    std::int32_t cap = 0;
    for (const std::string& entry : StringUtil::Split(param, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        // An entry with a missing or unreadable number leaves the cap found so far.
        if (parts.size() < 2) continue;
        const std::optional<std::int32_t> q = StringUtil::TryParseInt(parts[0]);
        const std::optional<std::int32_t> level = StringUtil::TryParseInt(parts[1]);
        if (q && level && *q == quality) cap = *level;
    }
    return cap;
}

// Experience is counted as one total from the first row. With EatExp 100, 200, 300 at levels 0, 1,
// 2 and cap 5, a companion at level 1 with 50 and 200 picked has 100 + 50 + 200 = 350. The walk
// passes 100 and 300 and stops at 600: level 2, progress 350 - 600 + 300 = 50.
AwakeningPreview AwakeningPreview::Compute(const TovanVO& vo, std::int32_t baseCap, std::int64_t picked,
                                           const std::vector<HeroTrainPo>& rows) {
    AwakeningPreview p;
    // The data's cap and the server's rebirth count may each stand at an int's end: the sum is held
    // at the ends instead of wrapping.
    p.cap = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(baseCap) + vo.rebirthCount, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
    p.tempLv = vo.devourLv;
    std::int64_t before = 0;
    bool reachedCurrent = false;
    for (const HeroTrainPo& row : rows) {
        if (!p.nowTrain && row.Eat == vo.devourLv) p.nowTrain = &row;
        if (row.Eat >= vo.devourLv) reachedCurrent = true;
        if (!reachedCurrent) before += row.EatExp;
    }
    const std::int64_t pool = before + vo.devourExp + picked;
    std::int64_t cum = 0;
    for (const HeroTrainPo& row : rows) {
        cum += row.EatExp;
        // A pool equal to the sum walks on, so a level just filled shows as the next one at 0.
        if (row.Eat >= p.cap || pool < cum) {
            p.tempTrain = &row;
            break;
        }
    }
    if (!p.tempTrain) {
        // A table that ends before the walk stops: the last level, full, and no more picks.
        if (rows.empty()) return p;
        p.tempTrain = &rows.back();
        p.tempLv = rows.back().Eat;
        p.tempProgress = static_cast<float>(rows.back().EatExp);
        return p;
    }
    p.tempLv = p.tempTrain->Eat;
    p.tempProgress = static_cast<float>(pool - cum + p.tempTrain->EatExp);
    p.allowsMore = p.tempLv < p.cap;
    // Only a stop at the cap can leave more than the row holds; the bar is then held at full.
    if (p.tempProgress > static_cast<float>(p.tempTrain->EatExp)) {
        p.tempProgress = static_cast<float>(p.tempTrain->EatExp);
        p.allowsMore = false;
    }
    return p;
}

float AwakeningPreview::Fill(float value, const HeroTrainPo* row) {
    if (!row || row->EatExp <= 0) return 0.0f;
    return value / static_cast<float>(row->EatExp);
}
