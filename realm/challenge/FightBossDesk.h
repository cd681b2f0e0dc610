#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's boss challenge desk. A fight-info request (20215) is answered with the boss
// dungeons' reports (their bosses' hit points and the guilds' damage); an auction request (8102)
// with the open and dealt entries. A bid (8103: entry, price) on an open entry at or above its next
// price makes the bidding role the top bidder (at the buy-out price the entry is dealt to it at
// once), is answered 1 and followed by a new 8102; any other bid is answered 0. Bids are recorded.
class FightBossDesk : public Desk {
public:
    static constexpr std::int32_t kFightInfo = ProtocolIn::CMD_RAID_GUILD_BOSS2_MSG;
    static constexpr std::int32_t kAuction = ProtocolIn::CMD_SERVER_AUC_MSG;
    static constexpr std::int32_t kBid = ProtocolIn::CMD_SERVER_AUC_PAY;

    // The fixture's boss dungeons.
    static constexpr std::int32_t kFireDemon = 9101;
    static constexpr std::int32_t kDarkLord = 9102;

    struct Guild {
        std::int64_t id = 0;
        std::string name;
        std::int64_t damage = 0;
    };
    struct Dungeon {
        std::int32_t id = 0;
        std::int64_t bossHp = 0;
        std::int32_t joined = 0;
        bool selfJoined = false;
        std::vector<Guild> guilds;
    };
    struct Entry {
        std::int32_t aucId = 0;
        std::int32_t itemId = 0;
        std::int32_t payMin = 0;
        std::int32_t payMax = 0;
        std::int32_t step = 0;
        std::int32_t startSecs = 0;
        std::int32_t endSecs = 0;
        std::int32_t dealSecs = 0;
        bool hasBid = false;
        std::int64_t roleId = 0;
        std::string roleName;
        std::int32_t guildId = 0;
        std::string guildName;
        std::int32_t currentPay = 0;
        std::int32_t paySecs = 0;
    };
    struct State {
        std::vector<Dungeon> dungeons;
        std::vector<Entry> entries;
    };
    struct Bid {
        std::int32_t aucId = 0;
        std::int32_t price = 0;
        std::int32_t result = 0;
    };

    // The demo's bosses and auction around the given time: the fire demon half beaten by three
    // guilds, the dark lord without figures; an open entry without bids and one dealt to another.
    static State DemoState(std::int32_t now);

    FightBossDesk();
    explicit FightBossDesk(State state) : state_(std::move(state)) {}

    // Answers from now on; the desk must outlive the server. The bidder of a connection is its
    // logged-in role (none: role 0).
    void AttachTo(GameServer& server, RoleOfPeer roleOn = {});

    std::vector<Bid> Bids() const;

    static Bytes FightInfos(const std::vector<Dungeon>& dungeons);
    static Bytes Entries(const std::vector<Entry>& entries);
    static Bytes BidAnswer(std::int32_t aucId, std::int32_t result);

private:
    void TakeBid(GameServer& server, const Bytes& payload, std::optional<std::int64_t> role);

    State state_;
    std::vector<Bid> bids_;
};

}  // namespace realm
