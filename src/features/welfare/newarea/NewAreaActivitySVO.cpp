/*
 * Keeps one event record tied to its table row and to a countdown. SetId supplies the row that
 * getState cuts into keys, and SetEndTime starts the timer on which IsEnable and the
 * remaining-time methods depend.
 */
#include "features/welfare/newarea/NewAreaActivitySVO.h"

#include <cmath>
#include <stdexcept>

#include "base/text/LocalizationText.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

void NewAreaActivitySVO::SetId(std::int32_t id) {
    const StartSLabelPo* row = StaticDataManager::Instance().GetStaticData<StartSLabelPo>(id);
    // Thrown before either field is written, so a failed lookup leaves the former id and row in
    // place.
    if (!row) throw std::runtime_error("config error");
    id_ = id;
    po_ = row;
}

void NewAreaActivitySVO::SetEndTime(std::int32_t endTime) {
    endTime_ = endTime;
    const auto now = static_cast<std::int64_t>(GameApp::serverSecond.load());
    // An end of 1000 at server second 940 gives a delay of 60; an end already past gives a
    // negative one.
    TimeRecord.SetDelay(static_cast<float>(static_cast<std::int64_t>(endTime) - now));
}

std::int32_t NewAreaActivitySVO::getState(std::size_t index) const {
    if (!po_) return 0;
    const std::vector<std::string> keys = StringUtil::Split(po_->par1, '|');
    if (po_->par1.empty() || index >= keys.size()) return 0;
    const std::string& key = keys[index];
    if (!Param3.empty() && Param3.find(key) != std::string::npos) return 2;
    if (!Param4.empty() && Param4.find(key) != std::string::npos) return 1;
    return 0;
}

bool NewAreaActivitySVO::IsEnable() const { return TimeRecord.IsStarted() && TimeRecord.GetRemainSec() >= 0; }

std::int32_t NewAreaActivitySVO::SecondsLeft() const {
    // Floor rounds down below zero too: 59.7 gives 59 and -0.3 gives -1.
    return static_cast<std::int32_t>(std::floor(TimeRecord.GetRemainSec()));
}

std::string NewAreaActivitySVO::GetActivityLastTime(const std::string& prefix) const {
    if (!IsEnable()) return LocalizationText::GetText("hdsjyg");
    return prefix + KitLite::GetTimeFormatDHMS(SecondsLeft(), 15);
}
