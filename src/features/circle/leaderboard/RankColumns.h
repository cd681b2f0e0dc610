#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct RankItemVO;

// The texts a leaderboard shows for a row, a podium score and the player's own lines, by board.
// Every text that came from the server is escaped, so that a name cannot bring rich-text tags of
// its own; a column that should hold a number and does not shows "-".
class RankColumns {
public:
    RankColumns() = delete;

    static constexpr const char* kNotNumber = "-";

    // The boards whose values are durations and whose request sorts ascending.
    static bool IsTimeBoard(std::int32_t rankId);
    // h:m:x without leading zeros and without whole days; "00:" stands for zero minutes.
    static std::string Duration(std::int64_t seconds);

    static std::optional<std::int32_t> Number(std::string_view text);
    static std::optional<std::int64_t> Number64(std::string_view text);

    static std::string Conent2(const RankItemVO& row, std::int32_t rankId);
    static std::string Conent3(const RankItemVO& row, std::int32_t rankId);
    static std::string Conent4(const RankItemVO& row, std::int32_t rankId);
    // The value behind a podium head's score label; `title4` and `title5` are the column titles
    // shown.
    static std::string PodiumScore(const RankItemVO& row, std::int32_t rankId, const std::string& title4,
                                   const std::string& title5);

    // The own-place line: the board's label (board 6 its own key) and the place, "-" when the
    // player is not on the board.
    static std::string OwnPlace(std::int32_t rankId, const std::string& label, std::int32_t place);
    // The own-score line; none when the line keeps its text (a grade the table lacks).
    static std::optional<std::string> OwnScore(std::int32_t rankId, std::int32_t filterPosition,
                                               const std::string& label, std::int64_t score);

    static std::string SchoolName(std::string_view clanText);
    static std::string HeroName(std::string_view heroText);
    // The grade's name without its "|" marks; empty for a grade the table lacks.
    static std::string GradeName(std::string_view gradeText);
    static std::string Level(std::string_view levelText, bool withPattern);
    static std::string DurationOf(std::string_view secondsText);
};
