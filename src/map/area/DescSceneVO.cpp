/*
 * Turns a scene record's area text into circles and tests points against them. Parsing splits the
 * text at commas and each item at bars, and an item counts only when all four fields are whole,
 * valid numbers. The range test uses center, which Parse fills from the same px and pz.
 */
#include "map/area/DescSceneVO.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "host/log/Log.h"
#include "util/string/StringUtil.h"

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// from_chars takes neither leading blanks nor a plus sign, so both are removed first. The number
// must then use up the whole text: " +3.5 " gives 3.5, while "3.5m" gives none.
template <class T>
std::optional<T> Number(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" for floating types, so they have to be refused here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<DescSceneVO> DescSceneVO::Parse(std::string_view str) {
    std::vector<DescSceneVO> areas;
    if (Trim(str).empty()) return areas;
    for (std::string_view item : StringUtil::SplitViews(str, ',')) {
        const std::vector<std::string_view> fields = StringUtil::SplitViews(item, '|');
        std::optional<float> px, pz, cr;
        std::optional<std::int32_t> line;
        // With a wrong field count all four values stay empty, and the one test below catches it
        // together with bad numbers.
        if (fields.size() == 4) {
            px = Number<float>(fields[0]);
            pz = Number<float>(fields[1]);
            cr = Number<float>(fields[2]);
            line = Number<std::int32_t>(fields[3]);
        }
        if (!px || !pz || !cr || !line) {
            host::Log::Warning("story-line area skipped: \"" + std::string(item) + "\"");
            continue;
        }
        DescSceneVO area;
        area.px = *px;
        area.pz = *pz;
        area.cr = *cr;
        area.lineID = *line;
        area.center = glm::vec2(*px, *pz);
        areas.push_back(area);
    }
    return areas;
}

// With cr 5, a point 3 and 4 units off the centre is at distance 5 and counts as outside.
bool DescSceneVO::IsInRange(glm::vec2 pos) const { return glm::distance(pos, center) < cr; }
