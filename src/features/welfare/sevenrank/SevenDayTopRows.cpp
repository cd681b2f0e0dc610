/*
 * Answers questions about one ranking day by scanning the static table from the top on each call.
 * The day's first row decides the ranking type, which in turn decides how a value is worded. Place
 * ranges are matched separately, row by row, and nothing is cached between calls.
 */
#include "features/welfare/sevenrank/SevenDayTopRows.h"

#include <algorithm>
#include <string_view>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/PvpGradePo.h"
#include "features/welfare/sevenrank/SevenDayTopPo.h"
#include "host/widgets/RichText.h"
#include "role/screens/ScreenParts.h"

namespace SevenDayTopRows {

namespace {

const SevenDayTopPo* FirstOfDay(std::int32_t day) {
    for (const SevenDayTopPo& row : StaticDataManager::Instance().GetStaticData<SevenDayTopPo>())
        if (row.day == day) return &row;
    return nullptr;
}

}  // namespace

std::int32_t RankTypeOfDay(std::int32_t day) {
    const SevenDayTopPo* row = FirstOfDay(day);
    return row ? row->type : 0;
}

std::string ValueText(std::int32_t day, const std::string& value) {
    const std::int32_t type = RankTypeOfDay(day);
    // The prefix key depends on the type, so type 3 reads "sevenrankvalue3"; a day without rows
    // uses "sevenrankvalue0".
    std::string text = LocalizationText::GetText("sevenrankvalue" + std::to_string(type));
    switch (type) {
        case 2:
            return text + host::RichText::Escape(value) + LocalizationText::GetText("Gang_ci");
        case 3: {
            // For this type the value is a grade id. If it is not a number or has no grade, only
            // the prefix is returned.
            const auto id = screen_parts::Integer(value);
            const PvpGradePo* grade =
                id ? StaticDataManager::Instance().GetStaticData<PvpGradePo>(*id) : nullptr;
            if (!grade) return text;
            std::string name = grade->name;
            std::replace(name.begin(), name.end(), '|', ' ');
            return text + name;
        }
        case 6:
            return text + host::RichText::Escape(value) + LocalizationText::GetText("Stall_GoldIngot1");
        default:
            return text + host::RichText::Escape(value);
    }
}

Range RangeOf(std::int32_t day, std::int32_t rank) {
    for (const SevenDayTopPo& row : StaticDataManager::Instance().GetStaticData<SevenDayTopPo>()) {
        if (row.day != day) continue;
        const std::string_view range = row.needRank;
        const std::size_t bar = range.find('|');
        // "4|10" covers places 4 to 10 and reads "4-10". Without a bar the whole text is parsed as
        // one place, so "1" covers place 1 and reads "1".
        const auto first = screen_parts::Integer(range.substr(0, bar));
        const auto last =
            bar == std::string_view::npos ? first : screen_parts::Integer(range.substr(bar + 1));
        // A row whose bounds do not parse is passed over, and the search goes on with the day's
        // later rows.
        if (!first || !last || rank < *first || rank > *last) continue;
        const std::string text =
            *first == *last ? std::to_string(*first) : std::to_string(*first) + "-" + std::to_string(*last);
        return {text, row.rewardIcon};
    }
    return {};
}

}  // namespace SevenDayTopRows
