#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

class RoleFixture;

// The server's answers to the role's own requests: the server level (19525), the VIP experience
// (17506) and gift buys (17507), wearing and taking off a title (6202, 6203, each answered by a
// 6111 with neither the gained nor the lost flag and the title now worn) and marking every title
// seen (6204, answered by 6112); using double-experience items (7004 or 6019 of item 105148,
// each answered by a 29000 with the raised stock of points 100020). On arrival, once per connection
// after its first server-level request (the HUD is ready), the hero levels up by one from the level
// of the role it plays (19002) and is told the title the role wears (a 6111 with neither flag). The
// titles are told as the own of the role the connection plays, when a role source says which.
class RoleAnswers : public Desk {
public:
    static constexpr std::int32_t kServerLevel = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;
    // The camp's basic information, asked by every show of the role panel: recorded, not answered.
    static constexpr std::int32_t kCampCount = ProtocolIn::CMD_CAMP_GETCOUNT;
    static constexpr std::int32_t kDoubleExpItem = 105148;
    static constexpr std::int32_t kDoubleExp = 100020;

    // One owned title as 6111 carries it.
    struct Title {
        std::int32_t id = 0;  // the record id
        std::int64_t roleId = 0;
        std::int32_t titleId = 0;
        std::int32_t quality = 0;
        std::int32_t checkNew = 0;
        std::int64_t createTime = 0;
        std::int64_t limitTime = 0;
        std::string titleName;
        std::string dyncTitleName;
        std::int64_t power = 0;
    };

    struct State {
        std::int16_t serverDays = 0;
        std::int16_t serverLevel = 0;
        std::uint8_t expRate = 0;
        std::int32_t vipExp = 0;
        std::vector<std::int32_t> boughtVipLevels;
        std::vector<Title> titles;
        // The double-experience stock and what one item adds to it.
        std::int32_t doubleExp = 0;
        std::int32_t doubleExpPerItem = 25;
        // The role's level and the record id of the title it wears.
        std::int32_t level = 0;
        std::int32_t wornTitle = 0;
        // The level-up and the worn title once the HUD is ready.
        bool arrival = false;
    };
    // The world id of the hero a connection plays; none: the handshake's hero.
    using HeroSource = HeroOfPeer;
    // The role a connection plays, its id and level; none: the fixture role's.
    struct Playing {
        std::int64_t roleId = 0;
        std::int32_t level = 0;
    };
    using RoleSource = std::function<std::optional<Playing>(GameServer::PeerId peer)>;

    explicit RoleAnswers(State state) : state_(std::move(state)) {}
    // The demo role's server level, VIP experience and titles.
    static State FromFixture(const RoleFixture& fixture);

    // Answers the requests the server receives from now on; the answers keep this object, which
    // must outlive the server's connection.
    void AttachTo(GameServer& server);
    void SetHeroSource(HeroSource source);
    void SetRoleSource(RoleSource source);

    // The payloads, command id first.
    static Bytes ServerLevel(std::int16_t days, std::int16_t level, std::uint8_t rate);
    static Bytes TitleChange(const Title& title, bool gained, bool lost, std::int32_t worn);
    // A hero's new level: varint world id, varint level.
    static Bytes LevelUp(std::int32_t heroId, std::int32_t level);
    // One balance: varint id, varint value, int64 total.
    static Bytes ResourcePoint(std::int32_t id, std::int32_t value, std::int64_t total);
    // The bought levels joined by ",".
    static Bytes BoughtLevels(const std::vector<std::int32_t>& levels);

    State Snapshot() const;

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    void Arrive(GameServer& server);
    // The title as the role the connection plays owns it.
    Title OwnedBy(Title title, const GameServer& server) const;

    State state_;
    HeroSource heroSource_;
    RoleSource roleSource_;
    std::set<GameServer::PeerId> arrived_;
};

}  // namespace realm
