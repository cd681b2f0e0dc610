/*
 * Logs the cutscene requests a client sends and answers some of them, depending on two public
 * switches. AttachTo registers one handler for seven commands, and OnPayload sorts them by id,
 * reading the switches as each request arrives. The static builders make the answers, and
 * dungeonNamed_ is the only state carried from one request to the next.
 */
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
    // Starts at 2 to skip the command id. Each number brings its own leading space, so the log
    // labels end without one; a body of 2C 01 00 00 gives " 300". A tail shorter than four bytes
    // is ignored, and an empty body gives an empty string.
    std::string text;
    for (std::size_t at = 2; at + 4 <= payload.size(); at += 4) {
        // The top byte is widened to unsigned before its shift so that it cannot run into the sign
        // bit of an int. FF FF FF FF then prints as -1 through the signed cast below.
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
    // Seven bits go out per byte, lowest first, with the high bit set while more follow: 1009
    // becomes F1 07. Testing at the end lets zero still produce one byte, and the unsigned value
    // makes a negative code stop after five.
    do {
        const auto low = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
        message.push_back(value != 0 ? static_cast<std::uint8_t>(low | 0x80) : low);
    } while (value != 0);
    return message;
}

Bytes StoryDesk::DungeonInfo(std::int32_t dungeonId, std::int32_t millisLeft, std::int32_t state) {
    return Payload(ProtocolOut::CMD_RAID_INFO, Concat({Varint(static_cast<std::uint32_t>(dungeonId)),
                                                       Varint(static_cast<std::uint32_t>(millisLeft)),
                                                       Varint(static_cast<std::uint32_t>(state))}));
}

Bytes StoryDesk::BossPlot(std::int32_t bossId) {
    return Payload(ProtocolOut::CMD_RAID_PLOT, Varint(static_cast<std::uint32_t>(bossId)));
}

// The handler holds a plain pointer to this desk, so the desk must live as long as the server may
// call it.
void StoryDesk::AttachTo(GameServer& server) {
    server.On({ProtocolIn::CMD_MAP_MOVE_POS, ProtocolIn::CMD_LEAVE_RAID, ProtocolIn::CMD_RAID_CLIENT,
               ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV, ProtocolIn::CMD_RAID_CALL_PET,
               ProtocolIn::CMD_RAID_REMOVE_PET, ProtocolIn::CMD_MAP_TELEPORT},
              [this](GameServer& to, std::int32_t id, const Bytes& payload) { OnPayload(to, id, payload); });
}

void StoryDesk::OnPayload(GameServer& to, std::int32_t id, const Bytes& payload) {
    switch (id) {
        case ProtocolIn::CMD_MAP_MOVE_POS:
            std::cerr << "realm: the hero stands at (cm)" << Ints(payload) << "\n";
            break;
        case ProtocolIn::CMD_LEAVE_RAID:
            std::cerr << "realm: the cutscene leaves the dungeon\n";
            break;
        case ProtocolIn::CMD_RAID_CLIENT:
            std::cerr << "realm: the cutscene's monster event" << Ints(payload) << "\n";
            // Without the boss dungeon the event is only logged. With it, the ids in the request
            // are not examined: whatever the event, the answer names kEventBoss.
            if (!bossDungeon) break;
            std::cerr << "realm: the event brings boss " << kEventBoss << ", its close-up (20120)\n";
            to.Send(BossPlot(kEventBoss));
            break;
        case ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV:
            // The dungeon is named once in the desk's lifetime; later requests of this kind fall
            // through silently, as they all do without the boss dungeon.
            if (!bossDungeon || dungeonNamed_) break;
            dungeonNamed_ = true;
            std::cerr << "realm: the hero is in dungeon " << kBossDungeon << ", whose boss shows (20100)\n";
            to.Send(DungeonInfo(kBossDungeon, kDungeonMillis, 0));
            break;
        case ProtocolIn::CMD_RAID_CALL_PET:
            std::cerr << "realm: the cutscene calls companion" << Ints(payload) << "\n";
            break;
        case ProtocolIn::CMD_RAID_REMOVE_PET:
            std::cerr << "realm: the cutscene sends the companion away\n";
            break;
        case ProtocolIn::CMD_MAP_TELEPORT:
            // With refusal off the request gets neither a log line nor an answer from this desk.
            if (!refuseTeleport) break;
            std::cerr << "realm: teleport" << Ints(payload) << " refused: the scene is full\n";
            to.Send(ErrorCode(kSceneFull));
            break;
        default:
            break;
    }
}

}  // namespace realm
