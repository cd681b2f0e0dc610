#include "features/items/stove/StovePo.h"

#include <charconv>
#include <string_view>

#include "host/log/Log.h"

namespace {

bool Number(std::string_view text, std::int32_t& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void StovePo::Load() {
    roundAwardList = {0, 0};
    const std::string_view text(roundAward);
    const std::size_t bar = text.find('|');
    std::int32_t itemId = 0;
    std::int32_t count = 0;
    if (bar == std::string_view::npos || !Number(text.substr(0, bar), itemId) ||
        !Number(text.substr(bar + 1), count)) {
        if (!text.empty())
            host::Log::Warning("stove row " + std::to_string(id) + ": round reward '" + roundAward +
                               "' is no item id and count");
        return;
    }
    roundAwardList = {itemId, count};
}
