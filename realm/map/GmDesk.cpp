/*
 * Picks GM command lines out of the chat messages the server receives and keeps them in order of
 * arrival. The handler passes each payload to ReadLine, drops what that refuses, and stores and
 * optionally prints the rest under the lock that Lines also takes.
 */
#include "realm/map/GmDesk.h"

#include <iostream>

#include "core/net/ProtocolIn.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

// Reads count bytes, lowest first, and moves at past them: F3 03 00 00 gives 1011. Once a read
// falls short, ok stays false and later reads return 0, so a caller can check once after several
// reads.
std::uint64_t Little(const Bytes& bytes, std::size_t& at, std::size_t count, bool& ok) {
    if (!ok || at > bytes.size() || bytes.size() - at < count) {
        ok = false;
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
    at += count;
    return value;
}

}  // namespace

std::optional<std::string> GmDesk::ReadLine(const Bytes& payload) {
    if (!IsCommand(payload, ProtocolIn::CMD_GM_MSG)) return std::nullopt;
    // Skips the two bytes of the command id.
    std::size_t at = 2;
    bool ok = true;
    const auto channel = static_cast<std::int32_t>(Little(payload, at, 4, ok));
    const auto receiver = static_cast<std::int64_t>(Little(payload, at, 8, ok));
    const auto length = static_cast<std::size_t>(Little(payload, at, 2, ok));
    // Checked before the text is built, since the length comes from the client and could point
    // past the payload's end.
    if (!ok || payload.size() - at < length) return std::nullopt;
    std::string text(payload.begin() + static_cast<std::ptrdiff_t>(at),
                     payload.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
    const auto voice = static_cast<std::int32_t>(Little(payload, at, 4, ok));
    // Exactly the four fields: a typed line goes on with its voice key.
    if (!ok || at != payload.size() || channel != kWorldChannel || receiver != 0 || voice != 0)
        return std::nullopt;
    return text;
}

void GmDesk::AttachTo(GameServer& server) {
    server.On(ProtocolIn::CMD_GM_MSG, [this](GameServer&, std::int32_t, const Bytes& payload) {
        const std::optional<std::string> line = ReadLine(payload);
        if (!line) return;
        std::lock_guard lock(mutex_);
        lines_.push_back(*line);
        if (print_) std::cout << "realm: gm " << *line << std::endl;
    });
}

std::vector<std::string> GmDesk::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

}  // namespace realm
