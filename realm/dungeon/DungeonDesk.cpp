/*
 * Answers dungeon entry and leave requests and plays scripted messages to the heroes inside. An
 * entry has two steps: MoveIn notes it and teleports the hero, and the client's later spawn
 * request for that scene makes Tell name the dungeon and queue the cues in due_. Step then takes
 * the entries that are due, has Play build each payload and sends it. Handlers, setters and Step
 * share the state under mutex_; Record and Tell expect it held, while MoveIn and Play take it
 * themselves.
 */
#include "realm/dungeon/DungeonDesk.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/net/ProtocolOut.h"
#include "realm/script/DueList.h"

namespace realm {

namespace {

// The cues' own figures: the guard dungeon's first wave (30 s to the next of three), its last
// wave, the new guard dungeon at half blood, the spectators, the dungeon's NPC line, the pass-layer
// dungeon's open answer and the members it refuses.
constexpr std::int32_t kFirstWaveNext = 30;
constexpr std::int32_t kWaves = 3;
constexpr std::int32_t kTalk = 1;
constexpr std::int32_t kSeconds = 95;
constexpr std::int64_t kMateRoleId = 300021;

}  // namespace

// Each name here needs its branch in Play. A name without one would still pass IsCue on the
// command line, and Step would then drop it without sending anything.
const std::vector<std::string>& DungeonDesk::CueNames() {
    static const std::vector<std::string> names = {
        "statistics", "guard", "lastwave", "defend", "spectators", "talk",     "wipeout",
        "wipeclear",  "win",   "lose",     "draw",   "passopen",   "passstate"};
    return names;
}

bool DungeonDesk::IsCue(const std::string& what) {
    const std::vector<std::string>& names = CueNames();
    return std::find(names.begin(), names.end(), what) != names.end();
}

const std::string& DungeonDesk::WinAwards() {
    static const std::string awards = "100002|500,200011|2,300101|1";
    return awards;
}

Bytes DungeonDesk::Info(std::int32_t dungeonId, std::int32_t millisLeft, std::int32_t state) {
    return Payload(ProtocolOut::CMD_RAID_INFO,
                   Concat({SignedVarint(dungeonId), SignedVarint(millisLeft), SignedVarint(state)}));
}

// The time is in seconds here, while Info counts milliseconds: the cues send 95, an entry 600000.
Bytes DungeonDesk::Account(std::int32_t dungeonId, std::int32_t win, const std::string& award,
                           std::int32_t seconds) {
    return Payload(ProtocolOut::CMD_RAID_FINISH,
                   Concat({SignedVarint(dungeonId), SignedVarint(win), Text(award), SignedVarint(seconds)}));
}

Bytes DungeonDesk::Statistics(const std::vector<Damage>& rows) {
    // The row count goes first as 16 bits, so a table may hold at most 32767 rows. An empty table
    // is just a zero count.
    Bytes body = Int16LE(static_cast<std::int16_t>(rows.size()));
    for (const Damage& row : rows) {
        const Bytes one = Concat(
            {Int64LE(row.roleId), Text(row.name), Int64LE(row.damage), Int64LE(row.hurt), Int64LE(row.heal)});
        body.insert(body.end(), one.begin(), one.end());
    }
    return Payload(ProtocolOut::CMD_RAID_DAMAGE_INFO, body);
}

Bytes DungeonDesk::Guard(std::int32_t npcBlood, std::int32_t wave, std::int32_t groups, std::int32_t monsters,
                         std::int32_t nextTime) {
    return Payload(ProtocolOut::CMD_RAID_GUARD_INFO,
                   Concat({SignedVarint(npcBlood), SignedVarint(wave), SignedVarint(groups),
                           SignedVarint(monsters), SignedVarint(nextTime)}));
}

Bytes DungeonDesk::GuardNew(std::int32_t npcBlood, std::int32_t wave, std::int32_t allWave,
                            std::int32_t monsters) {
    return Payload(
        ProtocolOut::CMD_RAID_GUARD_NEW_INFO,
        Concat({SignedVarint(npcBlood), SignedVarint(wave), SignedVarint(allWave), SignedVarint(monsters)}));
}

Bytes DungeonDesk::Spectators(std::int32_t count) {
    return Payload(ProtocolOut::CMD_GUANZHAN_NUM, SignedVarint(count));
}

Bytes DungeonDesk::Talk(std::int32_t talkId) {
    return Payload(ProtocolOut::CMD_RAID_TALK, SignedVarint(talkId));
}

Bytes DungeonDesk::AllDown() { return Payload(ProtocolOut::CMD_RAID_ALLDIE); }

Bytes DungeonDesk::AllUp() { return Payload(ProtocolOut::CMD_RAID_CLEAR_ALLDIE); }

// The field encodings are mixed: one raw byte, a fixed-width little-endian exp, then a varint. A
// change of order or width changes the message's layout.
Bytes DungeonDesk::PassLayerOpen(std::uint8_t state, std::int32_t exp, std::int32_t raidUid) {
    return Payload(ProtocolOut::CMD_TIANGANG_OPEN,
                   Concat({Bytes{state}, Int32LE(exp), SignedVarint(raidUid)}));
}

Bytes DungeonDesk::PassLayerState(std::uint8_t state, const std::string& names) {
    return Payload(ProtocolOut::CMD_TIANGANG_STATE, Concat({Bytes{state}, Text(names)}));
}

// Call it without the lock held, because the statistics branch takes it. The dungeon id matters
// only to the win, lose, draw and passopen cues; the others send fixed figures or look up the
// peer's role.
std::optional<Bytes> DungeonDesk::Play(const std::string& what, GameServer::PeerId peer,
                                       std::int32_t dungeonId) const {
    if (what == "statistics") {
        RoleOf roleOf;
        {
            // The source is copied under the lock and called after it is released, so whatever the
            // source locks is not nested inside this desk's mutex.
            std::lock_guard lock(mutex_);
            roleOf = roleOf_;
        }
        std::vector<Damage> rows;
        if (roleOf)
            if (const auto role = roleOf(peer)) rows.push_back({role->first, role->second, 12000, 3400, 800});
        // The mate's row is added whether or not the hero's role is known, so the table has two
        // rows with a role and one without.
        rows.push_back({kMateRoleId, "剑客", 9000, 5200, 0});
        return Statistics(rows);
    }
    // Wave 1 of 3 with 6 monsters, guarded blood at 80 and 30 s to the next wave; lastwave below
    // is wave 3 of 3, so its next time is 0.
    if (what == "guard") return Guard(80, 1, kWaves, 6, kFirstWaveNext);
    if (what == "lastwave") return Guard(60, kWaves, kWaves, 4, 0);
    if (what == "defend") return GuardNew(50, 2, 5, 8);
    if (what == "spectators") return Spectators(3);
    if (what == "talk") return Talk(kTalk);
    if (what == "wipeout") return AllDown();
    if (what == "wipeclear") return AllUp();
    // The second argument is the result: 1 for a win, 0 for a loss, 2 for a draw. Only the win
    // carries awards.
    if (what == "win") return Account(dungeonId, 1, WinAwards(), kSeconds);
    if (what == "lose") return Account(dungeonId, 0, "", kSeconds);
    if (what == "draw") return Account(dungeonId, 2, "", kSeconds);
    if (what == "passopen") return PassLayerOpen(1, 5000, dungeonId);
    if (what == "passstate") return PassLayerState(3, "甲,乙");
    return std::nullopt;
}

void DungeonDesk::SetSpectator(bool on) { SetLocked(spectator_, on); }

void DungeonDesk::SetHeroRecord(HeroRecord source) { SetLocked(heroRecord_, std::move(source)); }

void DungeonDesk::SetRoleOf(RoleOf source) { SetLocked(roleOf_, std::move(source)); }

void DungeonDesk::SetScenes(DungeonScenes scenes) { SetLocked(scenes_, std::move(scenes)); }

// Spawns add up over calls for the same dungeon; a second call does not replace the first.
void DungeonDesk::AddSpawns(std::int32_t dungeonId, std::vector<SceneHandshake::Spawn> spawns) {
    std::lock_guard lock(mutex_);
    std::vector<SceneHandshake::Spawn>& held = spawns_[dungeonId];
    held.insert(held.end(), spawns.begin(), spawns.end());
}

void DungeonDesk::SetPartyOf(PartyOf source) { SetLocked(partyOf_, std::move(source)); }

std::int32_t DungeonDesk::SceneOf(std::int32_t dungeonId) const {
    std::lock_guard lock(mutex_);
    return scenes_.SceneOf(dungeonId);
}

void DungeonDesk::AddCues(std::vector<Cue> cues) {
    std::lock_guard lock(mutex_);
    cues_.insert(cues_.end(), cues.begin(), cues.end());
}

void DungeonDesk::SetGuardSceneOnReady(bool on) { SetLocked(guardOnReady_, on); }

// Returns a copy made under the lock, so the caller can walk it while further requests arrive.
std::vector<DungeonDesk::Request> DungeonDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void DungeonDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    // One handler serves all these ids and OnPayload tells them apart. It captures this, so the
    // desk must outlive the server's use of the handler.
    server.On(
        {kEnter, kTeamEnter, kLeave, kCorridorLeave, kFakeReadyDone, ProtocolIn::CMD_MAP_TELEPORT1,
         kHudReady},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

// Called with the lock held. The request is kept whether or not printing is on; spawn and
// HUD-ready requests are not recorded.
void DungeonDesk::Record(GameServer::PeerId peer, const Bytes& payload, const std::string& what) {
    requests_.push_back({peer, payload});
    if (print_) std::cout << "realm: dungeon " << what << " (" << Hex(payload) << ")" << std::endl;
}

// Takes the lock itself, so callers must have released it. An entry the peer already had is
// overwritten with told back at false, which lets the new dungeon be told in its turn.
void DungeonDesk::MoveIn(GameServer& server, GameServer::PeerId peer, std::int32_t dungeonId,
                         std::int32_t state) {
    bool print = false;
    std::int32_t scene = kDungeonScene;
    {
        std::lock_guard lock(mutex_);
        scene = scenes_.SceneOf(dungeonId);
        entries_[peer] = Entry{dungeonId, scene, state, false};
        print = print_;
    }
    if (print)
        std::cout << "realm: the hero moves into scene " << scene << " for dungeon " << dungeonId
                  << std::endl;
    // Sent after the entry is stored: the client's spawn request for this scene is matched against
    // that entry, and without it nothing would be told.
    server.SendTo(peer, SceneHandshake::Teleport(scene));
}

// Called with the lock held.
void DungeonDesk::Tell(GameServer& server, GameServer::PeerId peer, Entry& entry) {
    // Marked at once so that a repeated spawn request for the same scene does not name the dungeon
    // again or queue the cues twice.
    entry.told = true;
    // Only a plain entry turns into watching. An entry made with kStateOnly keeps state 2 even
    // when the spectator setting is on.
    const bool watching = entry.state == kEntered && spectator_;
    const std::int32_t state = watching ? kWatching : entry.state;
    if (watching && heroRecord_) {
        // The hero's flagged record goes out before the dungeon is named. If the source has no
        // record, this message is left out but the dungeon is still named with state 1.
        if (std::optional<SceneHandshake::Spawn> hero = heroRecord_(peer)) {
            hero->spectator = true;
            server.SendTo(peer, SceneHandshake::CreatureMini({*hero}));
        }
    }
    if (print_)
        std::cout << "realm: dungeon " << entry.dungeonId << " entered (20100 state " << state << ")"
                  << std::endl;
    server.SendTo(peer, Info(entry.dungeonId, kMillisLeft, state));
    if (const auto spawns = spawns_.find(entry.dungeonId); spawns != spawns_.end() && !spawns->second.empty())
        server.SendTo(peer, SceneHandshake::CreatureMini(spawns->second));
    // One clock reading serves all the cues, so their offsets count from the same moment.
    const auto now = std::chrono::steady_clock::now();
    for (const Cue& cue : cues_)
        due_.push_back({peer, cue.what, entry.dungeonId, now + SteadySeconds(cue.seconds)});
    // The list mixes the cues of several heroes. If one entered at 0 s with a cue at 10 and
    // another at 4 s with a cue at 2, the second hero's goes first, at 6 s. The stable sort keeps
    // cues with equal times in the order they were added.
    std::stable_sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
}

void DungeonDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    const GameServer::PeerId peer = server.CurrentPeer();
    if (id == kEnter) {
        const std::optional<std::int32_t> dungeon = FirstInt32(payload);
        {
            std::lock_guard lock(mutex_);
            Record(peer, payload, "enter " + (dungeon ? std::to_string(*dungeon) : std::string("?")));
        }
        // A payload without a readable id has been recorded with "?" but moves nobody.
        if (dungeon) MoveIn(server, peer, *dungeon, kEntered);
        return;
    }
    if (id == kTeamEnter) {
        const std::optional<std::int32_t> dungeon = FirstInt32(payload);
        PartyOf partyOf;
        {
            std::lock_guard lock(mutex_);
            Record(peer, payload, "team enter " + (dungeon ? std::to_string(*dungeon) : std::string("?")));
            partyOf = partyOf_;
        }
        if (!dungeon) return;
        // Asked outside the lock: the team's source takes locks of its own.
        const std::vector<GameServer::PeerId> others =
            partyOf ? partyOf(peer) : std::vector<GameServer::PeerId>{};
        MoveIn(server, peer, *dungeon, kEntered);
        // The captain has already been moved, so a source that also lists the captain must not
        // cause a second teleport. Without a party source the captain goes in alone.
        for (const GameServer::PeerId other : others)
            if (other != peer) MoveIn(server, other, *dungeon, kEntered);
        return;
    }
    if (id == kLeave || id == kCorridorLeave) {
        {
            std::lock_guard lock(mutex_);
            Record(peer, payload, id == kLeave ? "leave" : "corridor leave");
            // Dropping the entry and this peer's queued cues ends the visit: a late spawn request
            // for the dungeon scene finds nothing to tell. Other heroes' cues stay queued. The
            // teleport below is sent even if the peer had no entry.
            entries_.erase(peer);
            due_.erase(
                std::remove_if(due_.begin(), due_.end(), [peer](const Due& d) { return d.peer == peer; }),
                due_.end());
        }
        server.SendTo(peer, SceneHandshake::Teleport(kWorldScene));
        return;
    }
    if (id == kFakeReadyDone) {
        std::lock_guard lock(mutex_);
        Record(peer, payload, "fake ready done");
        return;
    }
    if (id == ProtocolIn::CMD_MAP_TELEPORT1) {
        const std::optional<std::int32_t> scene = FirstInt32(payload);
        std::lock_guard lock(mutex_);
        const auto found = entries_.find(peer);
        // Spawn requests come for other scenes too, so only the scene the entry moved to counts.
        // An unreadable payload gives an empty optional, which never equals a scene id and is
        // ignored as well.
        if (found == entries_.end() || found->second.told || scene != found->second.sceneId) return;
        Tell(server, peer, found->second);
        return;
    }
    if (id == kHudReady) {
        bool move = false;
        {
            std::lock_guard lock(mutex_);
            // Each peer is served once. It stays in readyServed_ after a leave, so a later
            // HUD-ready request does not pull the hero back in.
            if (guardOnReady_ &&
                std::find(readyServed_.begin(), readyServed_.end(), peer) == readyServed_.end()) {
                readyServed_.push_back(peer);
                move = true;
            }
        }
        // Done outside the block above because MoveIn takes the same lock.
        if (move) MoveIn(server, peer, kNewGuard, kStateOnly);
    }
}

void DungeonDesk::Step() {
    GameServer* server = nullptr;
    bool print = false;
    const std::vector<Due> now = TakeDueNow(due_, server, print);
    // Without a server there is nobody to send to, so this step ends here.
    if (!server) return;
    for (const Due& due : now) {
        const std::optional<Bytes> payload = Play(due.what, due.peer, due.dungeonId);
        if (!payload) continue;
        if (print) std::cout << "realm: dungeon " << due.dungeonId << " plays " << due.what << std::endl;
        server->SendTo(due.peer, *payload);
    }
}

}  // namespace realm
