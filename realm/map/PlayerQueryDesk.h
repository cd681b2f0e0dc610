#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/Desk.h"

namespace realm {

// Answers the client's questions about other players (1102) from the players the realm knows; a
// role it does not know is reported as deleted (exists 0). It also records the emotes heroes play
// (18422).
class PlayerQueryDesk : public Desk {
public:
    static constexpr std::int32_t kQuery = ProtocolIn::CMD_ROLE_MINI_INFO_QUERY;
    static constexpr std::int32_t kAnswer = ProtocolOut::CMD_ROLE_MINI_INFO_QUERY;
    static constexpr std::int32_t kEmote = ProtocolIn::CMD_MAP_ACTION;

    // An emote a hero played (18422): its world id and the animation.
    struct Emote {
        std::int32_t worldId = 0;
        std::int32_t animation = 0;
        bool operator==(const Emote&) const = default;
    };

    struct Player {
        std::int64_t id = 0;
        std::string name;
        std::int32_t camp = 0;
        std::int32_t clan = 1;
        std::int32_t level = 1;
        std::string guild;
        std::int32_t online = 1;
        std::int32_t sex = 0;
        std::int32_t guildId = 0;
    };

    explicit PlayerQueryDesk(std::vector<Player> players = {}) : players_(std::move(players)) {}

    void AttachTo(GameServer& server);
    void AddPlayer(const Player& player);
    // The role ids asked about, in order.
    std::vector<std::int64_t> Queries() const;
    std::vector<Emote> Emotes() const;
    // The emote of an 18422 request (command id included); none for another or a short one.
    static std::optional<Emote> ParseEmote(const Bytes& payload);

    // The answer about the role: its record, or the deleted answer without one.
    static Bytes Answer(std::int64_t id, const std::optional<Player>& player);
    // The role id of a 1102 request (command id included); none for another command or a short one.
    static std::optional<std::int64_t> Parse(const Bytes& payload);

private:
    void OnQuery(GameServer& server, const Bytes& payload);

    std::vector<Player> players_;
    std::vector<std::int64_t> queries_;
    std::vector<Emote> emotes_;
};

}  // namespace realm
