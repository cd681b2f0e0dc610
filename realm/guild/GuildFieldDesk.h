#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's guild territory and its plant field. A member's request to enter the territory
// (22106) moves the hero into the guild scene; once the client asks to be spawned there, it hears
// its seed state (15100: nothing drawn yet today) and the flowers of the field (15101). The seed
// window's requests are answered with the seed state (15100): a draw (15104) draws the next seed
// while draws are left and today's seed is not fetched, a fetch (15105) of the drawn seed marks it
// fetched and puts it in the bag.
// A seed used from the bag in the guild scene (7004 on a cell holding a seed item) is planted on
// the first free point, growing and needing one watering (15101). The taps: a watering (15108) of a
// flower that needs it, once per member, lowers its need, and the last one brings it to bloom
// (15101); a harvest (15106) of the member's own ripe flower removes it (15102); a theft (15107) of
// another member's ripe flower, once per member, is written into its thieves (15101). Any other
// tap goes unanswered, as the server refuses it.
class GuildFieldDesk : public Desk {
public:
    static constexpr std::int32_t kEnter = ProtocolIn::CMD_GUILDFIRE_ENTER_LAND;
    // The guild scene, the fixture's system parameter 168.
    static constexpr std::int32_t kScene = 1030;
    static constexpr std::int32_t kPoints = 50;
    // The seed items of the fixture's seed table: row N holds item kFirstSeedItem + N - 1.
    static constexpr std::int32_t kFirstSeedItem = 36001;
    static constexpr std::int32_t kSeeds = 6;
    static constexpr std::int32_t kDraws = 3;
    // The bag cell of the demo's seed.
    static constexpr std::int32_t kSeedCell = 30;

    struct Flower {
        std::int64_t roleId = 0;
        std::int32_t index = 0;
        std::int32_t seedId = 1;
        // The second it was planted while it grows; 0 once ripe.
        std::int32_t startDttm = 0;
        std::int32_t waterStatus = 0;
        std::string stealInfo;
        std::string waterInfo;
    };

    // Another member's ripe flower on point 2, beside the first free one.
    static std::vector<Flower> Demo();
    // The demo's seed in the bag.
    static ItemDesk::Item Seed();

    using RoleOf = RoleOfPeer;
    // The item a connection's bag cell holds; none when empty.
    using ItemAt = std::function<std::optional<std::int32_t>(GameServer::PeerId, std::int32_t cell)>;
    // Puts one of the item in a connection's bag: the messages that tell it.
    using Give = std::function<std::vector<Bytes>(GameServer::PeerId, std::int32_t itemId)>;

    GuildFieldDesk(std::vector<Flower> flowers, RoleOf roleOf, ItemAt itemAt,
                   std::function<std::int32_t()> now);

    void SetGive(Give give);
    // Answers from now on; attached before the item desk, so that a seed's cell is read before the
    // use empties it. The desk must outlive the server.
    void AttachTo(GameServer& server);

    std::vector<Flower> Flowers() const;

    static Bytes SeedInfo(std::int32_t itemId, std::int32_t num, std::int32_t finish);  // 15100
    static Bytes FlowerInfo(const std::vector<Flower>& flowers);                        // 15101
    static Bytes FlowerRemoved(std::int32_t index);                                     // 15102

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    // Answers one request under the lock.
    std::vector<Bytes> Answer(GameServer::PeerId peer, std::int32_t id, const Bytes& payload);
    Flower* At(std::int32_t index);

    std::vector<Flower> flowers_;
    RoleOf roleOf_;
    ItemAt itemAt_;
    Give give_;
    std::function<std::int32_t()> now_;
    // Connections whose hero was sent into the guild scene, and those there now.
    std::set<GameServer::PeerId> moving_;
    std::set<GameServer::PeerId> inScene_;
    std::int32_t drawn_ = 0;
    std::int32_t draws_ = 0;
    std::int32_t fetched_ = 0;
};

}  // namespace realm
