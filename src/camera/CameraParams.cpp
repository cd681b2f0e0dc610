#include "camera/CameraParams.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace {

int ParseInt(std::string_view part, std::string_view whole) {
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int value = 0;
    const char* end = part.data() + part.size();
    const auto [ptr, ec] = std::from_chars(part.data(), end, value);
    if (part.empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument("camera start view is not two integers around '|': '" +
                                    std::string(whole) + "'");
    return value;
}

}  // namespace

CameraStartView CameraParams::ParseStartView(std::string_view text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos || text.find('|', bar + 1) != std::string_view::npos)
        throw std::invalid_argument("camera start view is not two integers around '|': '" +
                                    std::string(text) + "'");
    CameraStartView view;
    view.yaw = ParseInt(text.substr(0, bar), text);
    view.pitch = ParseInt(text.substr(bar + 1), text);
    return view;
}
