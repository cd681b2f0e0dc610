/*
 * Decodes a counted list of varints, keeping an absent list distinct from an empty one.
 */
#include "core/wire/MessageUtil.h"

std::optional<std::vector<std::int32_t>> MessageUtil::ReadIntegerList(ByteArray& bytes) {
    const std::int16_t count = bytes.ReadShort();
    if (count == -1) return std::nullopt;
    std::vector<std::int32_t> list;
    if (count <= 0) return list;
    // A count of 30000 with ten bytes left reserves only ten.
    list.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), bytes.BytesLeft()));
    for (std::int16_t i = 0; i < count; ++i) list.push_back(bytes.ReadVarint32());
    return list;
}
