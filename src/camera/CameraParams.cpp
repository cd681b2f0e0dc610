/*
 * Splits a start-view text at its bar and converts both halves, throwing an error that quotes the
 * input when either step fails.
 */
#include "camera/CameraParams.h"

#include "util/string/StringUtil.h"

#include <stdexcept>
#include <string>

namespace {

// The whole text serves the error message alone, so a bad half is reported in its context.
int ParseInt(std::string_view part, std::string_view whole) {
    if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(part)) return *value;
    throw std::invalid_argument("camera start view is not two integers around '|': '" + std::string(whole) + "'");
}

}  // namespace

CameraStartView CameraParams::ParseStartView(std::string_view text) {
    const std::size_t bar = text.find('|');
    // The second search rejects a further bar: in "350|35|1" the first is at 3, and searching from
    // 4 finds another at 6.
    if (bar == std::string_view::npos || text.find('|', bar + 1) != std::string_view::npos)
        throw std::invalid_argument("camera start view is not two integers around '|': '" +
                                    std::string(text) + "'");
    CameraStartView view;
    view.yaw = ParseInt(text.substr(0, bar), text);
    view.pitch = ParseInt(text.substr(bar + 1), text);
    return view;
}
