#include "core/records/IdNumberVo.h"

#include <charconv>
#include <stdexcept>

#include "core/wire/ByteArray.h"

namespace {

std::int32_t Decimal(std::string_view text) {
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("IdNumberVo: '" + std::string(text) + "' is not a number");
    }
    return value;
}

}  // namespace

std::optional<std::vector<IdNumberVo>> IdNumberVo::create(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string_view> pieces;
    while (true) {
        const auto bar = text.find('|');
        pieces.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos) break;
        text.remove_prefix(bar + 1);
    }
    if (pieces.size() % 2 != 0) return std::nullopt;
    std::vector<IdNumberVo> records;
    for (std::size_t i = 0; i < pieces.size(); i += 2)
        records.emplace_back(Decimal(pieces[i]), Decimal(pieces[i + 1]));
    return records;
}

void IdNumberVo::ReadFromByteArray(ByteArray& bytes) {
    id = bytes.ReadVarint32();
    num = bytes.ReadVarint32();
}

void IdNumberVo2::ReadFromByteArray(ByteArray& bytes) {
    int1 = bytes.ReadVarint32();
    int2 = bytes.ReadVarint32();
    int3 = bytes.ReadVarint32();
}

void IdNumberVo3::ReadFromByteArray(ByteArray& bytes) {
    int1 = bytes.ReadVarint32();
    int2 = bytes.ReadVarint32();
    int3 = bytes.ReadVarint32();
    int4 = bytes.ReadVarint32();
}

void IdStringVo::ReadFromByteArray(ByteArray& bytes) {
    id = bytes.ReadVarint32();
    str = bytes.ReadString();
}
