/*
 * Plays a fixed raid to a connection that enters and answers ranking requests with sample scores.
 * OnEnter builds all the payloads at once and queues them with Later, each with its own due time,
 * so nothing the client does in between changes the script. OnRank keeps no state and sends its
 * answer directly. The static builders write the fields in wire order, and both paths share
 * DemoRanks, whose kind separates a running ranking from the final result.
 */
#include "realm/battle/HundredDesk.h"

#include <chrono>
#include <iostream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"

namespace realm {

namespace {

using Clock = std::chrono::steady_clock;

// Fractions survive down to the millisecond: 0.5 becomes 500 ms. The steady clock keeps the
// script's spacing when the system time is changed.
Clock::time_point HundredAfter(double seconds) {
    return Clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

// Numbers inside these payloads are signed varints, while the list counts are written with the
// unsigned Varint.
Bytes Number(std::int32_t value) { return SignedVarint(value); }

// The count goes first, then name before value for each entry. An empty list is just the count 0.
Bytes RankList(const std::vector<HundredDesk::Entry>& entries) {
    Bytes out = Varint(static_cast<std::uint32_t>(entries.size()));
    for (const HundredDesk::Entry& entry : entries) {
        const Bytes one = Concat({Text(entry.name), Number(entry.value)});
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

// Same layout as RankList except that the value precedes the name, so the two cannot stand in for
// each other.
Bytes MatchList(const std::vector<HundredDesk::Entry>& entries) {
    Bytes out = Varint(static_cast<std::uint32_t>(entries.size()));
    for (const HundredDesk::Entry& entry : entries) {
        const Bytes one = Concat({Number(entry.value), Text(entry.name)});
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

}  // namespace

Bytes HundredDesk::CampInfo(std::int32_t camp, std::int32_t leftTime, std::int32_t shadowScore,
                            std::int32_t windyScore, std::int32_t wave, std::int32_t allWave) {
    return Payload(ProtocolOut::CMD_BAIQI_CAMP_INFO,
                   Concat({Number(camp), Number(leftTime), Number(shadowScore), Number(windyScore),
                           Number(wave), Number(allWave)}));
}

Bytes HundredDesk::WaveInfo(std::int32_t success, std::int32_t myWave, std::int32_t myTime,
                            std::int32_t oppositeWave, std::int32_t oppositeTime, std::int32_t allWave,
                            std::int32_t score, const std::string& award, std::int32_t finish) {
    return Payload(
        ProtocolOut::CMD_BAIQI_WAVE_INFO,
        Concat({Number(success), Number(myWave), Number(myTime), Number(oppositeWave), Number(oppositeTime),
                Number(allWave), Number(score), Text(award), Number(finish)}));
}

Bytes HundredDesk::Monsters(std::int32_t leftTime, std::int32_t myWave, std::int32_t oppositeWave,
                            std::int32_t mine, std::int32_t allMine, std::int32_t theirs,
                            std::int32_t allTheirs) {
    return Payload(ProtocolOut::CMD_BAIQI_RAID_MONSTER_INFO,
                   Concat({Number(leftTime), Number(myWave), Number(oppositeWave), Number(mine),
                           Number(allMine), Number(theirs), Number(allTheirs)}));
}

// Each camp's total is written right before its own list. The totals are taken as given, not
// summed from the entries.
Bytes HundredDesk::Ranks(std::int32_t shadowScore, const std::vector<Entry>& shadow, std::int32_t windyScore,
                         const std::vector<Entry>& windy, std::int32_t myScore, const std::string& award,
                         std::int32_t kind) {
    return Payload(ProtocolOut::CMD_BAIQI_RANK_INFO,
                   Concat({Number(shadowScore), RankList(shadow), Number(windyScore), RankList(windy),
                           Number(myScore), Text(award), Number(kind)}));
}

Bytes HundredDesk::Match(const std::vector<Entry>& shadow, const std::vector<Entry>& windy,
                         std::int32_t shadowRaidId, std::int32_t windyRaidId) {
    return Payload(ProtocolOut::CMD_BAIQI_RAID_MATCH,
                   Concat({MatchList(shadow), MatchList(windy), Number(shadowRaidId), Number(windyRaidId)}));
}

Bytes HundredDesk::Bye() { return Payload(ProtocolOut::CMD_BAIQI_RAID_EMPTY); }

Bytes HundredDesk::RaidCamp(std::int32_t camp) {
    return Payload(ProtocolOut::CMD_BAIQI_RAID_CAMP, Number(camp));
}

Bytes HundredDesk::Leave() { return Payload(ProtocolOut::CMD_BAIQI_LEAVE_CAMP); }

// The totals match the entries: for kind 1 the shadow camp has 150 + 110 = 260 and the windy camp
// 210; otherwise 80 + 40 = 120 and 90. The hero's own score equals the first shadow entry, 150 or
// 80. Only kind 1 carries an award text. Keep these sums in step when changing a score.
Bytes HundredDesk::DemoRanks(std::int32_t kind) {
    return Ranks(kind == 1 ? 260 : 120, {{"逍遥子", kind == 1 ? 150 : 80}, {"剑无名", kind == 1 ? 110 : 40}},
                 kind == 1 ? 210 : 90, {{"风中客", kind == 1 ? 210 : 90}}, kind == 1 ? 150 : 80,
                 kind == 1 ? "105490|2" : "", kind);
}

// SendLaterOn comes before the handlers because OnEnter relies on Later, which sends after the
// request is over.
void HundredDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On(ProtocolIn::CMD_BAIQI_MAP_ENTER,
              [this](GameServer& on, std::int32_t, const Bytes&) { OnEnter(on); });
    server.On(ProtocolIn::CMD_BAIQI_RANK_INFO,
              [this](GameServer& on, std::int32_t, const Bytes& p) { OnRank(on, p); });
}

void HundredDesk::OnEnter(GameServer& server) {
    const GameServer::PeerId peer = server.CurrentPeer();
    // Held over all the Later calls, so the seven steps are queued as one block. print_ is read
    // directly here for the same reason, where OnRank, without the lock, asks Printing().
    std::lock_guard lock(mutex_);
    if (print_) std::cout << "realm: the hundred-weapons raid entered" << std::endl;
    Later(peer, RaidCamp(kCamp), HundredAfter(kCampAt));
    Later(peer, CampInfo(kCamp, kWaitSeconds, 0, 0, 0, kWaves), HundredAfter(kCampInfoAt));
    // The values in a match entry are clans, not scores: 1 and 2 on the shadow side, 3 on the
    // windy side.
    Later(peer, Match({{"逍遥子", 1}, {"剑无名", 2}}, {{"风中客", 3}}, 11, 12), HundredAfter(kMatchAt));
    Later(peer, Monsters(60, 1, 1, 3, 10, 5, 10), HundredAfter(kMonstersAt));
    Later(peer, WaveInfo(0, 1, 42, 1, -1, kWaves, 120, "105490|2", 1), HundredAfter(kWaveAt));
    Later(peer, DemoRanks(1), HundredAfter(kResultAt));
    Later(peer, Leave(), HundredAfter(kLeaveAt));
}

void HundredDesk::OnRank(GameServer& server, const Bytes& payload) {
    // The camp is read at offset 2. A payload without it gets no answer; the value itself is only
    // printed, and the same ranking goes out for each camp.
    const std::optional<std::int32_t> camp = Int32At(payload, 2);
    if (!camp) return;
    if (Printing()) std::cout << "realm: the raid's ranking asked for camp " << *camp << std::endl;
    server.SendTo(server.CurrentPeer(), DemoRanks(0));
}

}  // namespace realm
