#include "ui/effects/Point.h"

#include <nlohmann/json.hpp>

#include "host/log/Log.h"

namespace {

std::optional<std::string> Coordinate(const nlohmann::json& point, const char* name) {
    const auto at = point.find(name);
    if (at == point.end()) return std::nullopt;
    if (at->is_string()) return at->get<std::string>();
    if (at->is_number()) return at->dump();
    return std::nullopt;
}

}  // namespace

std::optional<Point> Point::FromAnswer(std::string_view body) {
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        host::Log::Warning("IP location answer is not a JSON object");
        return std::nullopt;
    }
    const auto point = answer.find("point");
    if (point == answer.end() || !point->is_object()) {
        host::Log::Warning("IP location answer has no point");
        return std::nullopt;
    }
    auto x = Coordinate(*point, "x");
    auto y = Coordinate(*point, "y");
    if (!x || !y) {
        host::Log::Warning("IP location answer has no usable coordinates");
        return std::nullopt;
    }
    return Point{std::move(*x), std::move(*y)};
}
