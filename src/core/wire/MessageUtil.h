#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/wire/ByteArray.h"
#include "core/wire/IReadable.h"

// The list and optional-record encodings of server messages. A list starts with a signed int16
// count: -1 means no list at all, 0 or any other negative count an empty list.
class MessageUtil {
public:
    MessageUtil() = delete;

    // count records in wire order, each read by its own ReadFromByteArray.
    template <ReadableRecord T>
    static std::optional<std::vector<T>> ReadIReadableList(ByteArray& bytes) {
        const std::int16_t count = bytes.ReadShort();
        if (count == -1) return std::nullopt;
        std::vector<T> list;
        if (count <= 0) return list;
        // A record takes at least a byte in any well-formed message; a larger count is malformed
        // and fails while reading, so it must not size the reservation.
        list.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), bytes.BytesLeft()));
        for (std::int16_t i = 0; i < count; ++i) {
            T& record = list.emplace_back();
            record.ReadFromByteArray(bytes);
        }
        return list;
    }

    // count varints.
    static std::optional<std::vector<std::int32_t>> ReadIntegerList(ByteArray& bytes);

    // A leading varint of 0 means absent and is consumed. Otherwise it is the record's own first
    // field: the position goes back to it and the record reads itself from there.
    template <ReadableRecord T>
    static std::optional<T> ReadIReadableObject(ByteArray& bytes) {
        const std::int32_t marked = bytes.Position();
        if (bytes.ReadVarint32() == 0) return std::nullopt;
        bytes.SetPosition(marked);
        std::optional<T> record(std::in_place);
        record->ReadFromByteArray(bytes);
        return record;
    }
};
