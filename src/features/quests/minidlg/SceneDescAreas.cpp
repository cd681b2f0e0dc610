/*
 * Finds which description areas the hero has just stepped into. Enter runs the scene's text
 * through Parse when it differs from the last one, then tests the hero's ground position against
 * the circles and returns the event ids of those not fired before. Fired areas are remembered by
 * scene id and place in the text, so Parse must keep the numbering stable.
 */
#include "features/quests/minidlg/SceneDescAreas.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "host/log/Log.h"

namespace {

std::optional<float> Number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12m" fails; from_chars also accepts "inf" and "nan",
    // which the finite check turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        // At the last part the position is npos and substr takes the rest, so an empty text gives
        // one empty part, not none.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::unique_ptr<SceneDescAreas>& Slot() {
    static std::unique_ptr<SceneDescAreas> instance;
    return instance;
}

}  // namespace

std::vector<SceneDescAreas::Area> SceneDescAreas::Parse(std::string_view text) {
    std::vector<Area> areas;
    if (text.empty() || text == "0") return areas;
    for (std::string_view entry : Split(text, ',')) {
        const std::vector<std::string_view> values = Split(entry, '|');
        std::optional<float> numbers[4];
        const bool four = values.size() == 4;
        for (std::size_t i = 0; four && i < 4; ++i) numbers[i] = Number(values[i]);
        // The event id must be a whole number, and the 2.0e9 limit keeps the later cast within
        // std::int32_t, which ends at 2147483647.
        const bool whole =
            numbers[3] && std::floor(*numbers[3]) == *numbers[3] && std::abs(*numbers[3]) < 2.0e9f;
        if (!four || !numbers[0] || !numbers[1] || !numbers[2] || !whole || *numbers[2] < 0) {
            host::Log::Warning("SceneDescAreas: area \"" + std::string(entry) +
                               "\" is not x|z|radius|event; it is skipped");
            // Its place still counts, so that the areas after it keep their numbers.
            areas.push_back({0, 0, -1, 0});
            continue;
        }
        areas.push_back({*numbers[0], *numbers[1], *numbers[2], static_cast<std::int32_t>(*numbers[3])});
    }
    return areas;
}

SceneDescAreas& SceneDescAreas::Instance() {
    std::unique_ptr<SceneDescAreas>& slot = Slot();
    if (!slot) slot = std::make_unique<SceneDescAreas>();
    return *slot;
}

void SceneDescAreas::ResetForTests() { Slot().reset(); }

std::vector<std::int32_t> SceneDescAreas::Enter(std::int32_t sceneId, std::string_view text,
                                                const glm::vec3& position) {
    std::vector<std::int32_t> entered;
    if (text != text_) {
        text_ = std::string(text);
        areas_ = Parse(text);
    }
    const std::vector<Area>& areas = areas_;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const Area& area = areas[i];
        // The radius test must come first: squared below, a placeholder's -1 would act as a circle
        // of one metre.
        if (area.radius < 0 || fired_.contains({sceneId, i})) continue;
        const float dx = position.x - area.x;
        const float dz = position.z - area.z;
        // Squares are compared, so no root is needed, and the edge counts as inside: radius 5 with
        // offsets 3 and 4 gives 25 against 25 and fires.
        if (dx * dx + dz * dz > area.radius * area.radius) continue;
        fired_.insert({sceneId, i});
        entered.push_back(area.eventId);
    }
    return entered;
}
