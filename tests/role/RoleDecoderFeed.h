#pragma once

#include <cstdint>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/wire/ByteArray.h"

// Feeds one message, its command id first, to the decoder the table holds for that id, as the
// dispatch does after the frame is cut.
inline bool FeedMessage(const CommandManager& table, std::vector<std::uint8_t> bytes) {
    ByteArray msg = ByteArray::Create(std::move(bytes));
    const std::int32_t id = msg.ReadShort();
    CommandManager::Decoder decoder = table.Find(id);
    if (decoder == nullptr) return false;
    decoder(msg);
    return true;
}
