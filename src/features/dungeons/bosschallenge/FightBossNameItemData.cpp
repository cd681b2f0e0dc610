/*
 * Joins a boss row with its monster and dungeon records and works out how long the boss's current
 * show window still lasts. The constructor parses the start times once; the time queries then only
 * compare seconds of the day.
 */
#include "features/dungeons/bosschallenge/FightBossNameItemData.h"

#include <algorithm>
#include <string_view>

#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"
#include "core/records/NewMonsterPo.h"
#include "features/dungeons/bosschallenge/ChallengeBossPo.h"
#include "util/string/StringUtil.h"

namespace {

// "hh|mm,hh|mm": the starts of the day's show windows, in seconds.
std::vector<std::int32_t> ParseShowTime(std::string_view text) {
    // "12|30,20|00" gives 45000 and 72000. A part that is not a number counts as 0, and "25|00" is
    // clamped from 90000 to 86400.
    std::vector<std::int32_t> starts;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        const std::size_t bar = entry.find('|');
        const std::int64_t hour = StringUtil::TryParseInt(entry.substr(0, bar)).value_or(0);
        const std::int64_t minute = bar == std::string_view::npos ? 0 : StringUtil::TryParseInt(entry.substr(bar + 1)).value_or(0);
        starts.push_back(static_cast<std::int32_t>(std::clamp<std::int64_t>(hour * 3600 + minute * 60, 0, 86400)));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return starts;
}

}  // namespace

// Po points at the caller's row without copying it, so the row must outlive this entry.
FightBossNameItemData::FightBossNameItemData(const ChallengeBossPo& row) : Po(&row) {
    StaticDataManager& tables = StaticDataManager::Instance();
    Monster = tables.GetStaticData<NewMonsterPo>(row.showNpcId);
    // The division turns milliseconds into seconds; without a dungeon record DuringSp keeps its
    // initial value.
    if (const DungeonPo* dungeon = tables.GetStaticData<DungeonPo>(row.dungeonId))
        DuringSp = dungeon->limitTime / 1000.0;
    RefreshTimeSecondOfDay = ParseShowTime(row.showTime);
}

std::int32_t FightBossNameItemData::GetCurrentInTimeSpanDelay() const {
    const DateTime now = GameApp::getDateTime();
    return InTimeSpanDelayAt(now.hour * 3600.0 + now.minute * 60.0 + now.second + now.millisecond / 1000.0);
}

std::int32_t FightBossNameItemData::InTimeSpanDelayAt(double secondOfDay) const {
    for (const std::int32_t start : RefreshTimeSecondOfDay) {
        const double end = start + DuringSp;
        // Both bounds are exclusive and the result is truncated. With a start of 45000 and a
        // length of 1800, second 45600.5 leaves 1199.5 and returns 1199. If windows overlap, the
        // first in the list decides.
        if (start < secondOfDay && secondOfDay < end) return static_cast<std::int32_t>(end - secondOfDay);
    }
    return 0;
}
