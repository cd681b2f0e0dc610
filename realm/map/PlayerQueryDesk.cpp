/*
 * Two requests end here: a player query, which is looked up among the known players and answered,
 * and an emote, which is only stored. Both handlers parse the raw payload first and drop it
 * silently when the command id or the length does not fit. The lists and the print flag share one
 * mutex; the handlers copy what they need while holding it and print or send after letting it go.
 */
#include "realm/map/PlayerQueryDesk.h"

#include <iostream>

#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"

namespace realm {

void PlayerQueryDesk::AttachTo(GameServer& server) {
    server.On(kQuery, [this](GameServer& on, std::int32_t, const Bytes& payload) { OnQuery(on, payload); });
    server.On(kEmote, [this](GameServer&, std::int32_t, const Bytes& payload) {
        const std::optional<Emote> emote = ParseEmote(payload);
        if (!emote) return;
        bool print = false;
        {
            std::lock_guard lock(mutex_);
            emotes_.push_back(*emote);
            print = print_;
        }
        if (print) std::cout << "realm: emote " << emote->animation << " by " << emote->worldId << std::endl;
    });
}

void PlayerQueryDesk::AddPlayer(const Player& player) {
    std::lock_guard lock(mutex_);
    players_.push_back(player);
}

std::vector<std::int64_t> PlayerQueryDesk::Queries() const {
    std::lock_guard lock(mutex_);
    return queries_;
}

std::vector<PlayerQueryDesk::Emote> PlayerQueryDesk::Emotes() const {
    std::lock_guard lock(mutex_);
    return emotes_;
}

// The two-byte command id comes first, so the fields start at offsets 2, 6 and 10. The first one
// has to be readable but is not kept.
std::optional<PlayerQueryDesk::Emote> PlayerQueryDesk::ParseEmote(const Bytes& payload) {
    if (!IsCommand(payload, kEmote)) return std::nullopt;
    const std::optional<std::int32_t> kind = Int32At(payload, 2);
    const std::optional<std::int32_t> worldId = Int32At(payload, 6);
    const std::optional<std::int32_t> animation = Int32At(payload, 10);
    if (!kind || !worldId || !animation) return std::nullopt;
    return Emote{*worldId, *animation};
}

std::optional<std::int64_t> PlayerQueryDesk::Parse(const Bytes& payload) {
    if (!IsCommand(payload, kQuery)) return std::nullopt;
    return Int64At(payload, 2);
}

Bytes PlayerQueryDesk::Answer(std::int64_t id, const std::optional<Player>& player) {
    // Without a record the message ends after the 0. With one, a 1 leads in the fields, and their
    // order is the wire format.
    if (!player) return Payload(kAnswer, Concat({Int64LE(id), Varint(0)}));
    const Player& p = *player;
    return Payload(
        kAnswer,
        Concat({Int64LE(id), Varint(1), Text(p.name), Varint(static_cast<std::uint32_t>(p.camp)),
                Varint(static_cast<std::uint32_t>(p.clan)), Varint(static_cast<std::uint32_t>(p.level)),
                Text(p.guild), Text(""), Text(""), Varint(static_cast<std::uint32_t>(p.online)),
                Varint(static_cast<std::uint32_t>(p.sex)), Varint(static_cast<std::uint32_t>(p.guildId)),
                Varint(static_cast<std::uint32_t>(p.sex)), Text(""), Text(""), Varint(0)}));
}

void PlayerQueryDesk::OnQuery(GameServer& server, const Bytes& payload) {
    const std::optional<std::int64_t> id = Parse(payload);
    if (!id) return;
    std::optional<Player> found;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        queries_.push_back(*id);
        // The scan runs to the end, so among duplicate ids the player added last wins; AddPlayer
        // can thus override an entry given to the constructor.
        for (const Player& player : players_)
            if (player.id == *id) found = player;
        print = print_;
    }
    if (print)
        std::cout << "realm: player query " << *id
                  << (found ? " (" + found->name + ")" : std::string(" (deleted)")) << std::endl;
    server.Send(Answer(*id, found));
}

}  // namespace realm
