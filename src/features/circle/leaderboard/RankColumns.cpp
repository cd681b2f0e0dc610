/*
 * Turns the raw fields of a leaderboard row into the strings shown on screen, choosing by board id
 * which field fills which column and how it is read. The column methods and PodiumScore pick a
 * field and pass it to a helper that parses it and looks up a name, a level or a duration.
 * OwnPlace and OwnScore build the player's own lines from numbers that are already parsed. No
 * state is kept here, but hero and grade names come from the static data tables.
 */
#include "features/circle/leaderboard/RankColumns.h"

#include <algorithm>
#include <initializer_list>

#include "base/text/IntegerText.h"
#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "core/records/NewClanType.h"
#include "core/records/PvpGradePo.h"
#include "features/circle/leaderboard/RankItemVO.h"
#include "features/circle/leaderboard/RankSeams.h"
#include "host/widgets/RichText.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

bool OneOf(std::int32_t id, std::initializer_list<std::int32_t> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string Plain(std::string_view text) { return host::RichText::Escape(text); }

// The name "a|b" becomes "ab"; std::remove only moves the kept characters forward, so the erase is
// needed to cut the rest.
std::string WithoutBars(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '|'), text.end());
    return text;
}

std::string Loc(std::string_view key) { return LocalizationText::GetText(key); }

}  // namespace

bool RankColumns::IsTimeBoard(std::int32_t rankId) { return OneOf(rankId, {21, 22, 23, 27, 28, 29, 30}); }

// 90061 seconds are 1 day, 1 hour, 1 minute and 1 second: % 24 drops the day and the text is
// "1:1:1". 3605 gives "1:00:5" and 59 gives "00:59".
std::string RankColumns::Duration(std::int64_t seconds) {
    const std::int64_t h = seconds / 3600 % 24;
    const std::int64_t m = seconds / 60 % 60;
    const std::int64_t x = seconds % 60;
    std::string text = h != 0 ? std::to_string(h) + ":" : std::string();
    text += m != 0 ? std::to_string(m) + ":" : std::string("00:");
    return text + std::to_string(x);
}

std::optional<std::int32_t> RankColumns::Number(std::string_view text) { return StringUtil::TryParseInt(text); }

std::optional<std::int64_t> RankColumns::Number64(std::string_view text) { return IntegerText::TryParseLong(text); }

// Text that is no number gives "-", while a number without a name gives an empty string. HeroName
// and GradeName keep the same distinction.
std::string RankColumns::SchoolName(std::string_view clanText) {
    const std::optional<std::int32_t> clan = Number(clanText);
    if (!clan) return kNotNumber;
    return NewClanType::GetClanName(*clan).value_or("");
}

std::string RankColumns::HeroName(std::string_view heroText) {
    const std::optional<std::int32_t> id = Number(heroText);
    if (!id) return kNotNumber;
    const HeroPo* hero = StaticDataManager::Instance().GetStaticData<HeroPo>(*id);
    return hero ? hero->name : std::string();
}

std::string RankColumns::GradeName(std::string_view gradeText) {
    const std::optional<std::int32_t> id = Number(gradeText);
    if (!id) return kNotNumber;
    const PvpGradePo* grade = StaticDataManager::Instance().GetStaticData<PvpGradePo>(*id);
    return grade ? WithoutBars(grade->name) : std::string();
}

std::string RankColumns::Level(std::string_view levelText, bool withPattern) {
    const std::optional<std::int32_t> level = Number(levelText);
    return level ? KitLite::GetLevelString(*level, withPattern) : kNotNumber;
}

std::string RankColumns::DurationOf(std::string_view secondsText) {
    const std::optional<std::int32_t> seconds = Number(secondsText);
    // Negative seconds are refused because Duration's divisions keep the sign: -61 would read
    // "-1:-1".
    return seconds && *seconds >= 0 ? Duration(*seconds) : kNotNumber;
}

std::string RankColumns::Conent2(const RankItemVO& row, std::int32_t rankId) {
    if (OneOf(rankId, {1, 2, 3, 4, 7, 8, 10, 19, 20, 24, 25, 26, 27, 28, 29, 30}))
        return SchoolName(row.rankInfo2);
    // Board 31 shifts its columns by one. RankItemView shows rankInfo2 in the place of the name,
    // so this column takes rankInfo3, Conent3 takes rankInfo4 and Conent4 stays empty.
    if (rankId == 31) return Plain(row.rankInfo3);
    return Plain(row.rankInfo2);
}

std::string RankColumns::Conent3(const RankItemVO& row, std::int32_t rankId) {
    if (OneOf(rankId, {1, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 16, 17, 18, 24, 25, 26, 29, 30}))
        return Plain(row.rankInfo3);
    if (rankId == 6) return HeroName(row.rankInfo3);
    if (OneOf(rankId, {11, 12, 15, 21, 22, 23})) return SchoolName(row.rankInfo3);
    // The group name is derived from the score in rankInfo4, the same field that Conent4 prints as
    // it is for these boards.
    if (rankId == 19 || rankId == 20) {
        const std::optional<std::int32_t> score = Number(row.rankInfo4);
        return score ? RankSeams::Instance().battleRankGroupName(*score) : kNotNumber;
    }
    // Boards 27 and 28 choose this text by place alone, first or not; their rankInfo3 is the
    // duration that Conent4 shows.
    if (rankId == 27) return Loc(row.rank == 1 ? "Rank_SFJW" : "Rank_FMT");
    if (rankId == 28) return Loc(row.rank == 1 ? "Rank_MGBF" : "Rank_CTH");
    if (rankId == 31) return Plain(row.rankInfo4);
    return {};
}

std::string RankColumns::Conent4(const RankItemVO& row, std::int32_t rankId) {
    if (rankId == 3) return Level(row.rankInfo4, true);
    // An empty field leaves the cell blank, whereas text that is present but no number shows "-".
    if (rankId == 11) return row.rankInfo4.empty() ? std::string() : GradeName(row.rankInfo4);
    if (OneOf(rankId, {21, 22, 23, 29, 30}))
        return row.rankInfo4.empty() ? std::string() : DurationOf(row.rankInfo4);
    if (rankId == 27 || rankId == 28) return DurationOf(row.rankInfo3);
    if (rankId == 31) return {};
    return Plain(row.rankInfo4);
}

std::string RankColumns::PodiumScore(const RankItemVO& row, std::int32_t rankId, const std::string& title4,
                                     const std::string& title5) {
    // Board 9 pairs the fourth title with rankInfo3; the other boards use the fifth title.
    if (rankId == 9) return title4 + " " + Plain(row.rankInfo3);
    if (rankId == 11) return title5 + " " + GradeName(row.rankInfo4);
    if (OneOf(rankId, {21, 22, 23, 29, 30})) return title5 + " " + DurationOf(row.rankInfo4);
    if (rankId == 27 || rankId == 28) return title5 + " " + DurationOf(row.rankInfo3);
    if (rankId == 3) return title5 + " " + Level(row.rankInfo4, true);
    return title5 + " " + Plain(row.rankInfo4);
}

std::string RankColumns::OwnPlace(std::int32_t rankId, const std::string& label, std::int32_t place) {
    const std::string value = place < 0 ? Loc(kNotNumber) : std::to_string(place);
    if (rankId == 6) return Loc("我的Tovan排名 ") + value;
    return label + "  " + value;
}

std::optional<std::string> RankColumns::OwnScore(std::int32_t rankId, std::int32_t filterPosition,
                                                 const std::string& label, std::int64_t score) {
    std::string filterLabel;
    // Board 10 takes its label from the filter position and ignores `label`. Positions other than
    // 0, 1 and 2 share the default label.
    if (rankId == 10) {
        switch (filterPosition) {
            case 0:
                filterLabel = Loc("我的生命");
                break;
            case 1:
                filterLabel = Loc("我的物理伤害");
                break;
            case 2:
                filterLabel = Loc("我的法术伤害");
                break;
            default:
                filterLabel = Loc("我的治疗强度");
        }
    }
    // This has to come before the branches below: a negative score means none, and the unsigned
    // cast for time boards would turn it into a huge duration.
    if (score < 0) return rankId == 10 ? filterLabel + " -" : label + "  -";
    if (rankId == 11) {
        // Grades are looked up by a 32-bit id while the score has 64 bits, so a larger value
        // counts as not found instead of being cut down to some other grade's id.
        const PvpGradePo* grade =
            score <= 2147483647
                ? StaticDataManager::Instance().GetStaticData<PvpGradePo>(static_cast<std::int32_t>(score))
                : nullptr;
        if (!grade) return std::nullopt;
        return label + "  " + WithoutBars(grade->name);
    }
    if (IsTimeBoard(rankId)) return label + "  " + Duration(static_cast<std::uint32_t>(score));
    if (rankId == 10) return filterLabel + " " + std::to_string(score);
    return label + "  " + std::to_string(score);
}
