/*
 * Serves boss dungeon reports and a small auction from one in-memory state. FightInfos and Entries
 * turn that state into messages, while TakeBid checks a bid, records it and, when it is taken,
 * changes the entry and sends the whole auction again. Requests and Bids share the state and the
 * recorded bids, so both go through mutex_.
 */
#include "realm/challenge/FightBossDesk.h"

#include <algorithm>
#include <ctime>
#include <iostream>

#include "core/net/ProtocolOut.h"

namespace realm {

namespace {

Bytes V(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }

Bytes Byte(std::int32_t value) { return Bytes{static_cast<std::uint8_t>(value)}; }

std::int32_t Now() { return static_cast<std::int32_t>(std::time(nullptr)); }

}  // namespace

// Times are relative to now: entry 1 began ten minutes ago and ends in an hour. Entry 2 has a deal
// time, a day back, and therefore refuses bids.
FightBossDesk::State FightBossDesk::DemoState(std::int32_t now) {
    State state;
    state.dungeons = {
        {kFireDemon, 1500, 12, true, {{11, "青龙堂", 900}, {12, "白虎堂", 450}, {13, "玄武堂", 150}}},
        {kDarkLord, 0x7FFFFFFFFFFFFFFF, 0, false, {}},
    };
    state.entries = {
        {1, 30001, 100, 500, 10, now - 600, now + 3600, 0, false, 0, "", 0, "", 0, 0},
        {2, 30002, 200, 800, 20, now - 90000, now - 86400, now - 86400, true, 601, "刀客", 11, "青龙堂", 260,
         now - 86500},
    };
    return state;
}

FightBossDesk::FightBossDesk() : state_(DemoState(Now())) {}

std::vector<FightBossDesk::Bid> FightBossDesk::Bids() const {
    std::lock_guard lock(mutex_);
    return bids_;
}

// Counts are 16-bit and precede their lists: the dungeon count first, then within each dungeon its
// guild count, written as 0 when it has none.
Bytes FightBossDesk::FightInfos(const std::vector<Dungeon>& dungeons) {
    Bytes body = Int16LE(static_cast<std::int16_t>(dungeons.size()));
    for (const Dungeon& d : dungeons) {
        body = Concat({body, V(d.id), Int64LE(d.bossHp), V(d.joined), Byte(d.selfJoined ? 1 : 0),
                       Int16LE(static_cast<std::int16_t>(d.guilds.size()))});
        for (const Guild& g : d.guilds) body = Concat({body, Int64LE(g.id), Text(g.name), Int64LE(g.damage)});
    }
    return Payload(ProtocolOut::CMD_RAID_GUILD_BOSS2_MSG, body);
}

Bytes FightBossDesk::Entries(const std::vector<Entry>& entries) {
    Bytes body = Int16LE(static_cast<std::int16_t>(entries.size()));
    for (const Entry& e : entries) {
        body = Concat({body, V(e.aucId), V(0), V(0), Int16LE(1), V(e.itemId), V(1), V(100004), V(e.payMin),
                       V(e.payMax), V(e.step), Int32LE(e.startSecs), Int32LE(e.endSecs), Int32LE(e.dealSecs),
                       Byte(e.hasBid ? 1 : 0)});
        // The bidder's fields are present only when the flag byte before them is 1; a reader must
        // check it to find where the next entry starts.
        if (e.hasBid)
            body = Concat({body, Int64LE(e.roleId), Text(e.roleName), V(e.guildId), Text(e.guildName),
                           V(e.currentPay), Int32LE(e.paySecs)});
    }
    return Payload(ProtocolOut::CMD_SERVER_AUC_MSG, body);
}

Bytes FightBossDesk::BidAnswer(std::int32_t aucId, std::int32_t result) {
    return Payload(ProtocolOut::CMD_SERVER_AUC_PAY, Concat({V(aucId), Byte(result)}));
}

void FightBossDesk::AttachTo(GameServer& server, RoleOfPeer roleOn) {
    server.On({kFightInfo, kAuction, kBid},
              [this, roleOn](GameServer& to, std::int32_t id, const Bytes& payload) {
                  if (id == kFightInfo) {
                      std::lock_guard lock(mutex_);
                      to.Send(FightInfos(state_.dungeons));
                  } else if (id == kAuction) {
                      std::lock_guard lock(mutex_);
                      to.Send(Entries(state_.entries));
                  } else if (id == kBid) {
                      // TakeBid locks mutex_ itself, so it is called without the lock held.
                      TakeBid(to, payload, roleOn ? roleOn(to.CurrentPeer()) : std::nullopt);
                  }
              });
}

void FightBossDesk::TakeBid(GameServer& server, const Bytes& payload, std::optional<std::int64_t> role) {
    // A bid without its entry and price is malformed: answered by nothing.
    const std::optional<std::int32_t> aucId = Int32At(payload, 2);
    const std::optional<std::int32_t> price = Int32At(payload, 6);
    if (!aucId || !price) return;
    std::lock_guard lock(mutex_);
    const auto entry = std::find_if(state_.entries.begin(), state_.entries.end(),
                                    [&](const Entry& e) { return e.aucId == *aucId; });
    const std::int32_t now = Now();
    // An unknown entry or one with a deal time is not open, so its bid is refused whatever the
    // price.
    const bool open = entry != state_.entries.end() && entry->dealSecs == 0;
    // Entry 1 of the demo has payMin 100 and step 10, so its first bid must reach 110; after a bid
    // of 150 the next must reach 160.
    const std::int32_t next = open ? (entry->hasBid ? entry->currentPay : entry->payMin) + entry->step : 0;
    const bool taken = open && *price >= next;
    bids_.push_back({*aucId, *price, taken ? 1 : 0});
    if (print_)
        std::cout << "realm: boss auction: bid of " << *price << " on entry " << *aucId
                  << (taken ? " taken; the auction told again" : " refused") << std::endl;
    server.Send(BidAnswer(*aucId, taken ? 1 : 0));
    // For an unknown id, entry is the end iterator, so this return must come before entry is
    // changed.
    if (!taken) return;
    entry->hasBid = true;
    entry->roleId = role.value_or(0);
    entry->roleName = "侠客";
    entry->guildId = 12;
    entry->guildName = "白虎堂";
    // A bid of 600 on a payMax of 500 is kept as 500, and the deal time set below closes the entry
    // to later bids.
    entry->currentPay = std::min(*price, entry->payMax);
    entry->paySecs = now;
    if (*price >= entry->payMax) entry->dealSecs = now;
    server.Send(Entries(state_.entries));
}

}  // namespace realm
