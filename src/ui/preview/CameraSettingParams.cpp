/*
 * Turns three delimited texts into a model's position, rotation and scale. A text that fails to
 * parse throws out of the constructor, so no half-filled placement results.
 */
#include "ui/preview/CameraSettingParams.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// With a comma, "0, -1.5,+3" gives (0, -1.5, 3). Parts past the third are ignored.
glm::vec3 ParseVector(const std::string& text, char separator) {
    std::vector<std::string_view> parts;
    std::string_view rest(text);
    while (true) {
        const auto at = rest.find(separator);
        // The last part has no separator after it, so it is stored before the loop ends; an empty
        // text yields one empty part.
        parts.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    if (parts.size() < 3) throw std::out_of_range("placement '" + text + "' has fewer than three parts");
    glm::vec3 value;
    for (int i = 0; i < 3; ++i) {
        std::string_view part = parts[static_cast<std::size_t>(i)];
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        // from_chars does not accept a leading plus sign.
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        float number = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The whole part must be consumed, so "1.5m" is refused, as is a number too large for a
        // float.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) {
            throw std::invalid_argument("placement part '" + std::string(parts[static_cast<std::size_t>(i)]) +
                                        "' is not a number");
        }
        value[i] = number;
    }
    return value;
}

}  // namespace

ModelObjectSettingParams::ModelObjectSettingParams(const std::string& position, const std::string& rotation,
                                                   const std::string& scale, char separator)
    : LocalPosition(ParseVector(position, separator)),
      LocalEulerAngles(ParseVector(rotation, separator)),
      LocalScale(ParseVector(scale, separator)) {}
