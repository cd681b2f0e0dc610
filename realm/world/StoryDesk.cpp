#include "realm/world/StoryDesk.h"

#include <iostream>
#include <string>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

// The little-endian int32 fields after the command id.
std::string Ints(const Bytes& payload) {
    std::string text;
    for (std::size_t at = 2; at + 4 <= payload.size(); at += 4) {
        const std::uint32_t value = payload[at] | payload[at + 1] << 8 | payload[at + 2] << 16 |
                                    static_cast<std::uint32_t>(payload[at + 3]) << 24;
        text += " " + std::to_string(static_cast<std::int32_t>(value));
    }
    return text;
}

}  // namespace

Bytes StoryDesk::ErrorCode(std::int32_t code) {
    Bytes message{static_cast<std::uint8_t>(ProtocolOut::CMD_ALERT_MSG & 0xFF),
                  static_cast<std::uint8_t>(ProtocolOut::CMD_ALERT_MSG >> 8)};
    auto value = static_cast<std::uint32_t>(code);
    do {
        const auto low = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
        message.push_back(value != 0 ? static_cast<std::uint8_t>(low | 0x80) : low);
    } while (value != 0);
    return message;
}

void StoryDesk::AttachTo(GameServer& server) {
    server.AddResponder([this](GameServer& to, const Bytes& payload) {
        const std::optional<std::int32_t> id = CommandIdOf(payload);
        if (!id) return;
        switch (*id) {
            case ProtocolIn::CMD_MAP_MOVE_POS:
                std::cerr << "realm: the hero stands at (cm)" << Ints(payload) << "\n";
                break;
            case ProtocolIn::CMD_LEAVE_RAID:
                std::cerr << "realm: the cutscene leaves the dungeon\n";
                break;
            case ProtocolIn::CMD_RAID_CLIENT:
                std::cerr << "realm: the cutscene's monster event" << Ints(payload) << "\n";
                break;
            case ProtocolIn::CMD_RAID_CALL_PET:
                std::cerr << "realm: the cutscene calls companion" << Ints(payload) << "\n";
                break;
            case ProtocolIn::CMD_RAID_REMOVE_PET:
                std::cerr << "realm: the cutscene sends the companion away\n";
                break;
            case ProtocolIn::CMD_MAP_TELEPORT:
                if (!refuseTeleport) break;
                std::cerr << "realm: teleport" << Ints(payload) << " refused: the scene is full\n";
                to.Send(ErrorCode(kSceneFull));
                break;
            default:
                break;
        }
    });
}

}  // namespace realm
