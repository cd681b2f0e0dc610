#include "core/records/GuildPowerPo.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

std::vector<std::int32_t> GuildPowerPo::ParsePowerList(std::string_view text) {
    std::vector<std::int32_t> rights;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t bar = std::min(text.find('|', from), text.size());
        const std::string_view piece = text.substr(from, bar - from);
        from = bar + 1;
        if (piece.empty()) continue;
        std::int32_t right = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), right);
        if (ec != std::errc() || end != piece.data() + piece.size())
            throw std::invalid_argument("GuildPowerPo: '" + std::string(piece) + "' is not a right id");
        rights.push_back(right);
    }
    return rights;
}

void GuildPowerPo::Load() {
    fixedPowerList = ParsePowerList(fixedPower);
    initPowerList = ParsePowerList(initPower);
    optionalPowerList = ParsePowerList(optionalPower);
    forbidPowerList = ParsePowerList(forbidPower);
}
