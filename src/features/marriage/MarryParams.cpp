/*
 * Turns the texts of system parameters into typed marriage values. Text and TextAt fetch a row's
 * param string from the static data, Split cuts it into pieces, and the typed readers hand the
 * number pieces to Int; Current makes the whole trip for the tuning record. Nothing is cached, so
 * a call reads and parses afresh. In the readers that return an optional, one bad piece among
 * those they need voids the whole result.
 */
#include "features/marriage/MarryParams.h"

#include <algorithm>
#include <iterator>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "util/string/StringUtil.h"

namespace {

// Bytes of the UTF-8 character that starts at `lead`; a stray byte counts as one.
std::size_t CharLength(unsigned char lead) {
    // Bytes from 0xF8 up fail this test and the next line turns them into 1; continuation bytes
    // 0x80 to 0xBF reach the last return.
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The members of the record in the parameter's order.
constexpr std::int32_t MarryParamVO::*kFields[] = {
    &MarryParamVO::LevelLimit,          &MarryParamVO::FriendlyLimit,       &MarryParamVO::MarryCostCoin,
    &MarryParamVO::DivoceCostCoin,      &MarryParamVO::XDivoceCostFriendly, &MarryParamVO::WeddingScenceId,
    &MarryParamVO::HongbaoTimeDistance, &MarryParamVO::HongbaoNums,         &MarryParamVO::HongbaoTimeLast,
    &MarryParamVO::HongbaoMinGet,       &MarryParamVO::HongbaoMaxGet,       &MarryParamVO::CandyBoxId,
    &MarryParamVO::CandyGetMax,         &MarryParamVO::XunYouCostCoin,      &MarryParamVO::TongHunTime,
    &MarryParamVO::YinHunTime,          &MarryParamVO::JinHunTime,          &MarryParamVO::WeddingLastTime,
    &MarryParamVO::WeddingClearTime,    &MarryParamVO::CandyItemId,         &MarryParamVO::YanHuaItemId,
};

}  // namespace

// With "|", the text "a||b" gives "a", "" and "b", while "1|2|" gives "1" and "2|", so a closing
// separator makes the last piece fail Int.
std::vector<std::string> MarryParams::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::string piece;
    std::size_t at = 0;
    while (at < text.size()) {
        // The clamp stops a character cut short by the end of the text from reaching past it.
        // Whole characters are compared because kVowLine takes several bytes in UTF-8.
        const std::size_t length =
            std::min(CharLength(static_cast<unsigned char>(text[at])), text.size() - at);
        const std::string_view character = text.substr(at, length);
        at += length;
        if (at >= text.size()) {
            piece += character;
            pieces.push_back(std::move(piece));
            break;
        }
        if (character == separator) {
            pieces.push_back(std::move(piece));
            // A moved-from string has unspecified content, so it is emptied before reuse.
            piece.clear();
        } else {
            piece += character;
        }
    }
    return pieces;
}

std::optional<std::int32_t> MarryParams::Int(std::string_view piece) { return StringUtil::TryParseInt(piece); }

std::optional<MarryParamVO> MarryParams::ParamVO(std::string_view text, std::size_t count) {
    const std::vector<std::string> pieces = Split(text, kBar);
    // Keeps the index inside kFields. Pieces past count are ignored and members past it stay 0: a
    // count of 20 leaves YanHuaItemId at 0.
    count = std::min(count, std::size(kFields));
    if (pieces.size() < count) return std::nullopt;
    MarryParamVO params;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<std::int32_t> value = Int(pieces[i]);
        if (!value) return std::nullopt;
        params.*kFields[i] = *value;
    }
    return params;
}

std::map<std::int32_t, std::vector<std::string>> MarryParams::Vows(std::string_view text) {
    std::map<std::int32_t, std::vector<std::string>> options;
    std::int32_t number = 0;
    // "a；b|c" gives option 1 the lines a and b, and option 2 the line c. An empty option between
    // two bars still uses up its number and gets no lines.
    for (const std::string& option : Split(text, kBar)) options[++number] = Split(option, kVowLine);
    return options;
}

std::optional<std::int32_t> MarryParams::Dress(std::string_view text, std::int32_t clan) {
    const std::vector<std::string> pieces = Split(text, kBar);
    // Testing for clan below 1 first keeps negative values out of the unsigned cast. With three
    // pieces, clans 1 to 3 read pieces 0 to 2 and clan 4 gives none.
    if (clan < 1 || static_cast<std::size_t>(clan) > pieces.size()) return std::nullopt;
    return Int(pieces[static_cast<std::size_t>(clan) - 1]);
}

std::optional<std::pair<std::int32_t, std::int32_t>> MarryParams::LineBand(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, kBar);
    if (pieces.size() < 2) return std::nullopt;
    const std::optional<std::int32_t> low = Int(pieces[0]);
    const std::optional<std::int32_t> high = Int(pieces[1]);
    if (!low || !high) return std::nullopt;
    return std::pair{*low, *high};
}

std::optional<std::array<std::int32_t, 3>> MarryParams::RouteStart(std::string_view text) {
    const std::vector<std::string> points = Split(text, kComma);
    if (points.empty()) return std::nullopt;
    std::string first = points.front();
    // A lone point keeps its closing comma as the last piece does.
    if (points.size() == 1 && !first.empty() && first.back() == ',') first.pop_back();
    // For "100|200|300,400|500|600" only "100|200|300" arrives here. An empty first point splits
    // into no values and is refused by the size test.
    const std::vector<std::string> values = Split(first, kBar);
    if (values.size() != 3) return std::nullopt;
    std::array<std::int32_t, 3> point{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<std::int32_t> value = Int(values[i]);
        if (!value) return std::nullopt;
        point[i] = *value;
    }
    return point;
}

std::optional<std::string> MarryParams::Text(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row) return std::nullopt;
    return row->param;
}

std::optional<std::string> MarryParams::TextAt(std::size_t position) {
    const auto& rows = StaticDataManager::Instance().GetStaticData<SystemParamPo>();
    if (position >= rows.size()) return std::nullopt;
    return rows[position].param;
}

std::optional<MarryParamVO> MarryParams::Current(std::size_t count) {
    const std::optional<std::string> text = Text(kMarriage);
    if (!text) return std::nullopt;
    return ParamVO(*text, count);
}
