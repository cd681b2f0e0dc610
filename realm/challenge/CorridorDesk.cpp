/*
 * Plays a tower-like corridor for each connection: entry, floors, point exchange, award claim and
 * timed stage results. OnPayload works on the peer's Record, which starts as a copy of start_ and
 * outlives an exit, and gathers the answers under the lock to send them after it. An accepted
 * challenge only arms entering_; the spawn request for the corridor's scene then starts the run
 * and fills due_ with the floor NPCs and the cues. Step plays the entries as they fall due, and a
 * cue may change the record.
 */
#include "realm/challenge/CorridorDesk.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/dungeon/DungeonDesk.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

namespace {

using In = ProtocolIn;
using Out = ProtocolOut;

// The corridor NPC's world id and place in the test scene, in centimetres (the scene's deployment
// table has it too).
constexpr std::int32_t kNpcUid = 8201;
constexpr std::int32_t kNpcX = 100, kNpcZ = 550;
// Progress is told against this goal, so kHalfway shows 50 of 100.
constexpr std::int16_t kGoal = 100;
constexpr std::int16_t kHalfway = 50;
// The stage's awards: experience, copper, corridor points and an item.
constexpr const char* kWinAwards = "100001|800,100002|300,100019|20,200011|1";
constexpr std::int32_t kWinSeconds = 95;
// The floor NPCs stand a few metres ahead of where the corridor puts the hero (centimetres).
constexpr std::int32_t kNextFloorX = 200, kNextFloorZ = 300;
// The two floor NPCs mirror each other, 2 m to either side and 3 m ahead, so their models stay 4 m
// apart.
constexpr std::int32_t kPreviousFloorX = -200, kPreviousFloorZ = 300;
// The due entry that spawns the floor NPCs; no cue bears this name.
constexpr const char* kFloorNpcsDue = "floor npcs";

// The offers after an exchange: the first two items swap places and counts grow.
std::string NextOffers(const std::string& offers) {
    // The first item moves to the end and the rest shift forward: "a|1,b|2,c|3" gives
    // "b|2,c|3,a|1". A list of one item, or an empty one, has no comma and comes back as it was.
    const std::size_t comma = offers.find(',');
    if (comma == std::string::npos) return offers;
    return offers.substr(comma + 1) + "," + offers.substr(0, comma);
}

// The id is matched with its "|" and only at the start or after a comma, so 19 is not found in
// "100019|20".
bool IsOffer(const std::string& offers, std::int32_t item) {
    const std::string id = std::to_string(item) + "|";
    return offers.rfind(id, 0) == 0 || offers.find("," + id) != std::string::npos;
}

}  // namespace

// These names must match the ones Play compares with. A name known only here passes IsCue but
// plays nothing.
const std::vector<std::string>& CorridorDesk::CueNames() {
    static const std::vector<std::string> names = {"win", "speedwin", "speedfail", "timeup"};
    return names;
}

bool CorridorDesk::IsCue(const std::string& what) {
    const std::vector<std::string>& names = CueNames();
    return std::find(names.begin(), names.end(), what) != names.end();
}

// Stage, speed and best are cut to 16 bits, while points and experience keep 32. The offers text
// stands in the middle with a length of its own, so the fields after it have no fixed offset.
Bytes CorridorDesk::GuanKaCount(const Record& record) {
    return Payload(
        Out::CMD_LIMITLESSTOWER_GATECOUNT,
        Concat({Int16LE(static_cast<std::int16_t>(record.stage)),
                Int16LE(static_cast<std::int16_t>(record.speed)), Int32LE(record.points), Text(record.offers),
                Int32LE(record.exp), Int16LE(static_cast<std::int16_t>(record.best))}));
}

Bytes CorridorDesk::Code(std::int32_t commandId, std::uint8_t code) { return Payload(commandId, {code}); }

// Stage and floor travel as single bytes here, so they must stay below 256, though the record
// holds them wider.
Bytes CorridorDesk::PlayerEnter(std::int32_t stage, std::int32_t floor, std::int16_t progress,
                                std::int16_t total) {
    return Payload(Out::CMD_LIMITLESSTOWER_PLAYER_ENTER,
                   Concat({Bytes{0, static_cast<std::uint8_t>(stage), static_cast<std::uint8_t>(floor)},
                           Int16LE(progress), Int16LE(total)}));
}

Bytes CorridorDesk::Progress(std::int16_t progress) {
    return Payload(Out::CMD_LIMITLESSTOWER_PROGRESS, Int16LE(progress));
}

Bytes CorridorDesk::SpeedWin(std::uint8_t level, std::int16_t seconds, std::uint8_t best, std::uint8_t rank) {
    return Payload(Out::CMD_LIMITLESSTOWER_COMSPEED_WIN,
                   Concat({Bytes{level}, Int16LE(seconds), Bytes{best, rank}}));
}

Bytes CorridorDesk::RunEnd(std::int32_t commandId, std::uint8_t level, std::int16_t seconds) {
    return Payload(commandId, Concat({Bytes{level}, Int16LE(seconds)}));
}

// Builds the payload for a cue and applies its effect to the record. A name it does not know gives
// nullopt, and Step then sends nothing.
std::optional<Bytes> CorridorDesk::Play(const std::string& what, Record& record) {
    const auto stage = static_cast<std::uint8_t>(record.stage);
    if (what == "win") {
        // The win moves the record on, so the next stage count, floor change or entry tells the
        // new stage. From stage 1 it becomes 2, which also lifts the code 5 answer on opening the
        // award.
        ++record.stage;
        return DungeonDesk::Account(kDungeon, 1, kWinAwards, kWinSeconds);
    }
    // The level of a speed run comes from the record's speed; the seconds, best and rank are fixed
    // sample values.
    if (what == "speedwin") return SpeedWin(static_cast<std::uint8_t>(record.speed), 125, 5, 0);
    if (what == "speedfail")
        return RunEnd(Out::CMD_LIMITLESSTOWER_COMSPEED_FAIL, static_cast<std::uint8_t>(record.speed), 600);
    if (what == "timeup") return RunEnd(Out::CMD_LIMITLESSTOWER_BRAVE_FAIL, stage, 600);
    return std::nullopt;
}

Bytes CorridorDesk::FloorNpcs() {
    return SceneHandshake::CreatureMini(
        {SceneHandshake::Make(kNextFloorNpcUid, 2, kNextFloorX, kNextFloorZ, kNextFloorNpc),
         SceneHandshake::Make(kPreviousFloorNpcUid, 2, kPreviousFloorX, kPreviousFloorZ, kPreviousFloorNpc)});
}

// Affects only connections without a record yet; the others keep the copy they were given.
void CorridorDesk::SetStartRecord(Record record) { SetLocked(start_, std::move(record)); }

// Cues are copied into due_ when a run starts, so those added later count from the next entry on.
void CorridorDesk::AddCues(std::vector<Cue> cues) {
    std::lock_guard lock(mutex_);
    cues_.insert(cues_.end(), cues.begin(), cues.end());
}

// Works on the scene itself and takes no lock; the NPC must be added before the scene is handed
// out.
void CorridorDesk::PlaceNpc(SceneHandshake& scene) {
    scene.others.push_back(SceneHandshake::Make(kNpcUid, 2, kNpcX, kNpcZ, kNpc));
}

void CorridorDesk::AttachTo(GameServer& server) {
    // Needed before the requests come in: the floor NPCs and cues are sent from Step through the
    // stored server.
    SendLaterOn(server);
    server.On(
        {In::CMD_LIMITLESSTOWER_GATECOUNT, In::CMD_LIMITLESSTOWER_CHALLENGE, In::CMD_LIMITLESSTOWER_NEXTFLOOR,
         In::CMD_LIMITLESSTOWER_PRAVIAFLOOR, In::CMD_LIMITLESSTOWER_AWARD_CHANGE,
         In::CMD_LIMITLESSTOWER_GETAWARD, In::CMD_LIMITLESSTOWER_OPEN_AWARD, In::CMD_LIMITLESSTOWER_EXIT,
         In::CMD_MAP_TELEPORT1},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

// Called with the lock held.
void CorridorDesk::Say(const std::string& line) const {
    if (print_) std::cout << "realm: corridor " << line << std::endl;
}

void CorridorDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    const GameServer::PeerId peer = server.CurrentPeer();
    std::vector<Bytes> answers;
    {
        std::lock_guard lock(mutex_);
        auto found = records_.find(peer);
        // Whichever handled request comes first creates the record, so a claim or a floor change
        // works without asking for the count before.
        if (found == records_.end()) found = records_.emplace(peer, start_).first;
        Record& record = found->second;
        if (id == In::CMD_LIMITLESSTOWER_GATECOUNT) {
            answers.push_back(GuanKaCount(record));
        } else if (id == In::CMD_LIMITLESSTOWER_CHALLENGE) {
            std::int32_t layers = 0;
            // Four bytes, at offsets 3 to 6, hold the blessing layers, and a missing byte counts
            // as 0. Bytes 1, 0, 2, 0 make 3 layers and cost three times kBlessingPrice.
            for (std::size_t at = 3; at < 7; ++at) layers += ByteAt(payload, at).value_or(0);
            const std::int32_t mode = ByteAt(payload, 2).value_or(0);
            Say("entry in mode " + std::to_string(mode) + " with " + std::to_string(layers) +
                " blessing layer(s)");
            // A refused entry leaves points, floor and any run under way untouched. Having exactly
            // the price is enough.
            if (layers * kBlessingPrice > record.points) {
                answers.push_back(Code(Out::CMD_LIMITLESSTOWER_CHALLENGE, 4));
            } else {
                record.points -= layers * kBlessingPrice;
                record.floor = 1;
                answers.push_back(Code(Out::CMD_LIMITLESSTOWER_CHALLENGE, 1));
                answers.push_back(SceneHandshake::Teleport(kScene));
                // Armed until the corridor's scene is asked for. The run must not start here, as
                // the client is still in its old scene.
                entering_[peer] = true;
                // Drops what is left of an earlier run, whose cues would otherwise play into the
                // new one.
                due_.erase(
                    std::remove_if(due_.begin(), due_.end(), [peer](const Due& d) { return d.peer == peer; }),
                    due_.end());
            }
        } else if (id == In::CMD_LIMITLESSTOWER_NEXTFLOOR || id == In::CMD_LIMITLESSTOWER_PRAVIAFLOOR) {
            const bool next = id == In::CMD_LIMITLESSTOWER_NEXTFLOOR;
            // Keeps the floor within 1 to kFloors. On floor 1 the way back answers code 2 and
            // changes nothing; the way on answers 1 and then tells floor 2 with progress 0.
            const bool may = next ? record.floor < kFloors : record.floor > 1;
            answers.push_back(Code(id, may ? 1 : 2));
            if (may) {
                record.floor += next ? 1 : -1;
                answers.push_back(PlayerEnter(record.stage, record.floor, 0, kGoal));
            }
        } else if (id == In::CMD_LIMITLESSTOWER_AWARD_CHANGE) {
            if (record.points < kExchangePrice) {
                answers.push_back(Code(id, 2));
            } else {
                // Paid before the answer is built, since the client is told the points that remain
                // along with the new offers.
                record.points -= kExchangePrice;
                record.offers = NextOffers(record.offers);
                answers.push_back(
                    Payload(id, Concat({Bytes{1}, Text(record.offers), Int32LE(record.points)})));
            }
        } else if (id == In::CMD_LIMITLESSTOWER_GETAWARD) {
            const std::int32_t item = FirstInt32(payload).value_or(0);
            std::uint8_t code = 1;
            // The order decides which refusal is told: an earlier claim wins over an unknown item,
            // and that over too few points. A payload without an item reads as 0 and normally ends
            // as code 4.
            if (record.claimed)
                code = 3;
            else if (!IsOffer(record.offers, item))
                code = 4;
            else if (record.points < kClaimPrice)
                code = 2;
            if (code == 1) {
                // One claim per connection: nothing in this desk clears the flag, neither an exit
                // nor a new entry.
                record.claimed = true;
                record.points -= kClaimPrice;
                answers.push_back(
                    Payload(id, Concat({Bytes{1}, Text(std::to_string(item)), Int32LE(record.points)})));
            } else {
                answers.push_back(Code(id, code));
            }
            Say("claim of " + std::to_string(item) + " answered " + std::to_string(code));
        } else if (id == In::CMD_LIMITLESSTOWER_OPEN_AWARD) {
            // A stage of 1 or less has no award to open yet, and this is told even before an
            // earlier claim.
            answers.push_back(Code(id, record.stage <= 1 ? 5 : record.claimed ? 2 : 1));
        } else if (id == In::CMD_LIMITLESSTOWER_EXIT) {
            // Leaving disarms a pending entry and drops the cues, but points, stage and the claim
            // stay for the next visit. No answer is sent.
            entering_.erase(peer);
            due_.erase(
                std::remove_if(due_.begin(), due_.end(), [peer](const Due& d) { return d.peer == peer; }),
                due_.end());
            Say("left");
        } else if (id == In::CMD_MAP_TELEPORT1) {
            const auto waiting = entering_.find(peer);
            // The same spawn request also comes for other scenes and outside a run, so both the
            // scene and the armed flag are checked. Clearing the flag keeps a repeated request
            // from starting the cues twice.
            if (FirstInt32(payload) == kScene && waiting != entering_.end() && waiting->second) {
                waiting->second = false;
                Say("stage " + std::to_string(record.stage) + " entered");
                // The dungeon is named first, before the stage, floor and progress told within it.
                answers.push_back(DungeonDesk::Info(kDungeon, kMillisLeft, DungeonDesk::kEntered));
                answers.push_back(PlayerEnter(record.stage, record.floor, 0, kGoal));
                answers.push_back(Progress(kHalfway));
                answers.push_back(Payload(Out::CMD_LIMITLESSTOWER_IMPEND_NEXTFLOOR));
                answers.push_back(Payload(Out::CMD_LIMITLESSTOWER_REFRESHBOSS));
                const auto now = std::chrono::steady_clock::now();
                // After the scene's own spawn, which answers the same request.
                due_.push_back({peer, kFloorNpcsDue, now});
                for (const Cue& cue : cues_)
                    due_.push_back({peer, cue.what, now + SteadySeconds(cue.seconds)});
                // Cues may be added in any order. With cues at 5 s and 2 s, the one at 2 s plays
                // first even if a single Step finds both due, which matters because "win" changes
                // the stage that "timeup" reports. Entries with equal times keep their order.
                std::stable_sort(due_.begin(), due_.end(),
                                 [](const Due& a, const Due& b) { return a.at < b.at; });
            }
        }
    }
    server.SendTo(peer, answers);
}

// Collects the due payloads under the lock and sends them after it, in the order they were queued.
void CorridorDesk::Step() {
    std::vector<std::pair<GameServer::PeerId, Bytes>> now;
    GameServer* server = nullptr;
    {
        std::lock_guard lock(mutex_);
        const auto clock = std::chrono::steady_clock::now();
        const auto split =
            std::stable_partition(due_.begin(), due_.end(), [clock](const Due& d) { return d.at <= clock; });
        // Play runs here, under the lock, because it may change the record that OnPayload also
        // uses.
        for (auto it = due_.begin(); it != split; ++it) {
            auto found = records_.find(it->peer);
            if (found == records_.end()) continue;
            if (it->what == kFloorNpcsDue) {
                Say("floor NPCs spawned");
                now.emplace_back(it->peer, FloorNpcs());
            } else if (std::optional<Bytes> payload = Play(it->what, found->second)) {
                Say("plays " + it->what);
                now.emplace_back(it->peer, std::move(*payload));
            }
        }
        // Played, unknown and ownerless entries all go at once, so none is tried again.
        due_.erase(due_.begin(), split);
        server = server_;
    }
    if (!server) return;
    for (const auto& [peer, payload] : now) server->SendTo(peer, payload);
}

}  // namespace realm
