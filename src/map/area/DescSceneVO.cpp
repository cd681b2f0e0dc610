#include "map/area/DescSceneVO.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "host/log/Log.h"

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

template <class T>
std::optional<T> Number(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<DescSceneVO> DescSceneVO::Parse(std::string_view str) {
    std::vector<DescSceneVO> areas;
    if (Trim(str).empty()) return areas;
    for (std::string_view item : Split(str, ',')) {
        const std::vector<std::string_view> fields = Split(item, '|');
        std::optional<float> px, pz, cr;
        std::optional<std::int32_t> line;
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

bool DescSceneVO::IsInRange(glm::vec2 pos) const { return glm::distance(pos, center) < cr; }
