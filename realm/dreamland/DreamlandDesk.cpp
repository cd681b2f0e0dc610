/*
 * Plays a scripted dungeon run to each client and answers its point, card and box requests. A
 * teleport into the dungeon scene turns the list of cues into timed entries for that peer, Step
 * plays those that have fallen due, and leaving drops the rest. OnPayload and Step both work under
 * mutex_, collect messages paired with their receivers and send them after the lock is released.
 * The boxes taken and the last dungeon id are shared by all peers, so one player's cues and
 * requests affect what the others see.
 */
#include "realm/dreamland/DreamlandDesk.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/net/ProtocolOut.h"
#include "realm/dungeon/DungeonDesk.h"
#include "realm/script/DueList.h"

namespace realm {

namespace {

constexpr std::int16_t kEnemiesLeft = 13;
constexpr std::int16_t kBoxWave = 4;
// Box numbers count from 0, so this is the second box; the request log prints them from 1.
constexpr std::int16_t kMateBox = 1;
constexpr std::int32_t kBurning = 1;
// Pick takes this id to mean the scripted mate, so it must not be the id of a real connection.
constexpr GameServer::PeerId kMate = 0;
constexpr const char* kWinAward = "100001|300,100002|50,200011|2,300101|1";
constexpr std::int32_t kWinSeconds = 95;

}  // namespace

// These names must match the strings compared in Play. A name listed here but not handled there
// passes IsCue and then plays nothing.
const std::vector<std::string>& DreamlandDesk::CueNames() {
    static const std::vector<std::string> names = {"map",       "enemies",  "nextwave", "boxes", "matepick",
                                                   "leftboxes", "boxesend", "wedding",  "win"};
    return names;
}

bool DreamlandDesk::IsCue(const std::string& what) {
    const std::vector<std::string>& names = CueNames();
    return std::find(names.begin(), names.end(), what) != names.end();
}

Bytes DreamlandDesk::Points(std::int32_t activityId, std::int32_t points, std::int32_t burning) {
    // Activities other than these two are answered with their id alone, without points or the
    // burning value.
    if (activityId != kRingQuest && activityId != kDreamland)
        return Payload(ProtocolOut::CMD_POINT_QUERY, SignedVarint(activityId));
    return Payload(ProtocolOut::CMD_POINT_QUERY,
                   Concat({SignedVarint(activityId), SignedVarint(points), SignedVarint(burning)}));
}

Bytes DreamlandDesk::Cards(std::int32_t idx, const std::string& drop1, const std::string& drop2,
                           const std::string& drop3) {
    return Payload(ProtocolOut::CMD_SHENBING_CHOUJIANG,
                   Concat({SignedVarint(idx), Text(drop1), Text(drop2), Text(drop3)}));
}

Bytes DreamlandDesk::MapId(std::int32_t mapId) {
    return Payload(ProtocolOut::CMD_MYSTERY_GET_MAPID, SignedVarint(mapId));
}

Bytes DreamlandDesk::Enemies(std::int16_t count) {
    return Payload(ProtocolOut::CMD_MYSTERYWAVE_START, Int16LE(count));
}

Bytes DreamlandDesk::WaveEnd(std::int16_t wave) {
    return Payload(ProtocolOut::CMD_MYSTERYWAVE_END, Int16LE(wave));
}

Bytes DreamlandDesk::BoxTaken(const std::string& name, std::int16_t box, const std::string& award,
                              std::int32_t kind) {
    return Payload(ProtocolOut::CMD_MYSTERY_BOXMESSAGE,
                   Concat({Text(name), Int16LE(box), Text(award), Int32LE(kind)}));
}

Bytes DreamlandDesk::BoxesEnd() { return Payload(ProtocolOut::CMD_MYSTERY_CHOSEBOX_END); }

Bytes DreamlandDesk::BoxRefused() { return Payload(ProtocolOut::CMD_MYSTERY_CHOSEBOX_ERROR); }

Bytes DreamlandDesk::LeftBoxes(const std::vector<LeftBox>& boxes) {
    // The number of boxes goes first, as four bytes, so an empty list is a body of just a zero
    // count.
    Bytes body = Int32LE(static_cast<std::int32_t>(boxes.size()));
    for (const LeftBox& box : boxes) {
        const Bytes one = Concat({Int16LE(box.box), Text(box.award), Int32LE(box.kind)});
        body.insert(body.end(), one.begin(), one.end());
    }
    return Payload(ProtocolOut::CMD_MYSTERY_LEFTBOX, body);
}

Bytes DreamlandDesk::WeddingEnd(const std::string& award, std::uint8_t score, std::uint8_t rank) {
    return Payload(ProtocolOut::CMD_MARRY_RAID_FINISH, Concat({Text(award), Bytes{score, rank}}));
}

// The content depends on the box number alone, so a picked box and the later list of leftovers
// agree without any content being stored.
DreamlandDesk::LeftBox DreamlandDesk::Content(std::int16_t box) {
    switch (box) {
        case 3:
            return {box, "", 1};
        case 4:
            return {box, "", -1};
        default:
            return {box, box == 1 ? "300101|1" : "200011|1", 0};
    }
}

void DreamlandDesk::SetPoints(std::int32_t dreamland, std::int32_t ringQuest) {
    std::lock_guard lock(mutex_);
    dreamlandPoints_ = dreamland;
    ringQuestPoints_ = ringQuest;
}

void DreamlandDesk::SetRoleName(RoleName source) { SetLocked(roleName_, std::move(source)); }

void DreamlandDesk::AddCues(std::vector<Cue> cues) {
    // Cues are copied into the schedule when a peer enters the dungeon, so those added later do
    // not reach a peer already inside.
    std::lock_guard lock(mutex_);
    cues_.insert(cues_.end(), cues.begin(), cues.end());
}

std::vector<Bytes> DreamlandDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void DreamlandDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On(
        {kPointQuery, kTurnCard, kTakeAll, kPickBox, ProtocolIn::CMD_MAP_TELEPORT1, DungeonDesk::kEnter,
         ProtocolIn::CMD_TEAM_ENTER_RAID_APPLY, DungeonDesk::kLeave},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

// Touches requests_ and print_ without locking, so the caller must hold mutex_.
void DreamlandDesk::Record(const Bytes& payload, const std::string& what) {
    requests_.push_back(payload);
    if (print_) std::cout << "realm: dreamland " << what << std::endl;
}

// Claims a box for a peer and returns the messages to send, without sending them. The caller must
// hold mutex_, since taken_ and inDungeon_ are read and changed here.
std::vector<std::pair<GameServer::PeerId, Bytes>> DreamlandDesk::Pick(GameServer::PeerId peer,
                                                                      const std::string& name,
                                                                      std::int16_t box) {
    // A player gets one box per round, while the mate is exempt from that limit.
    const bool again = peer != kMate && std::any_of(taken_.begin(), taken_.end(), [peer](const auto& taker) {
                           return taker.second == peer;
                       });
    // If the mate has already taken box 1, a player who picks it is refused but has claimed
    // nothing, so another pick can still succeed. A refused mate stays silent because no client
    // waits for an answer.
    if (box < 0 || box >= kBoxes || taken_.count(box) || again) {
        if (peer == kMate) return {};
        return {{peer, BoxRefused()}};
    }
    taken_[box] = peer;
    const LeftBox content = Content(box);
    const Bytes told = BoxTaken(name, box, content.award, content.kind);
    std::vector<std::pair<GameServer::PeerId, Bytes>> out;
    // A successful pick is told to all peers in the dungeon, the picker among them only if it has
    // entered.
    for (GameServer::PeerId hero : inDungeon_) out.emplace_back(hero, told);
    return out;
}

// Turns one due cue into messages; like Pick, it runs with mutex_ held.
std::vector<std::pair<GameServer::PeerId, Bytes>> DreamlandDesk::Play(const Due& due) {
    const GameServer::PeerId peer = due.peer;
    if (due.what == "map") return {{peer, MapId(kMapId)}};
    if (due.what == "enemies") return {{peer, Enemies(kEnemiesLeft)}};
    if (due.what == "nextwave") return {{peer, WaveEnd(0)}};
    if (due.what == "boxes") {
        // Opens a new round of boxes. The record is shared, so this cue played for one peer frees
        // the boxes for all.
        taken_.clear();
        return {{peer, WaveEnd(kBoxWave)}};
    }
    if (due.what == "matepick") return Pick(kMate, kMateName, kMateBox);
    if (due.what == "leftboxes") {
        std::vector<LeftBox> left;
        for (std::int16_t box = 0; box < kBoxes; ++box)
            if (!taken_.count(box)) left.push_back(Content(box));
        return {{peer, LeftBoxes(left)}};
    }
    if (due.what == "boxesend") return {{peer, BoxesEnd()}};
    if (due.what == "wedding") return {{peer, WeddingEnd("200011|3", 85, 2)}};
    // The id comes from the latest enter or team request of whichever peer sent one, not
    // necessarily the peer of this cue.
    if (due.what == "win") return {{peer, DungeonDesk::Account(lastDungeon_, 1, kWinAward, kWinSeconds)}};
    return {};
}

void DreamlandDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    const GameServer::PeerId peer = server.CurrentPeer();
    std::vector<std::pair<GameServer::PeerId, Bytes>> out;
    {
        std::lock_guard lock(mutex_);
        if (id == kPointQuery) {
            const std::int32_t activity = FirstInt32(payload).value_or(0);
            Record(payload, "points of activity " + std::to_string(activity));
            // Any activity but the dreamland picks the ring quest points here; Points leaves them
            // out again for activities it does not know.
            const std::int32_t points = activity == kDreamland ? dreamlandPoints_ : ringQuestPoints_;
            out.emplace_back(peer, Points(activity, points, kBurning));
        } else if (id == kTurnCard) {
            const std::int32_t card = FirstInt32(payload).value_or(0);
            Record(payload, "card " + std::to_string(card) + " turned");
            out.emplace_back(peer, Cards(card, kCardDrops[0], kCardDrops[1], kCardDrops[2]));
        } else if (id == kTakeAll) {
            Record(payload, "all three cards taken");
        } else if (id == kPickBox) {
            // A box number that cannot be read becomes -1, which Pick refuses as out of range.
            const std::int16_t box = Int16At(payload, 6).value_or(-1);
            Record(payload, "box " + std::to_string(box + 1) + " picked");
            const std::string name = roleName_ ? roleName_(peer).value_or("") : std::string();
            out = Pick(peer, name, box);
        } else if (id == ProtocolIn::CMD_MAP_TELEPORT1) {
            // A teleport elsewhere, or a second one while the peer is still inside, changes
            // nothing, so the cues are scheduled once per stay. Returning here skips no message,
            // as out is still empty.
            if (FirstInt32(payload) != DungeonDesk::kDungeonScene || inDungeon_.count(peer)) return;
            inDungeon_.insert(peer);
            const auto now = std::chrono::steady_clock::now();
            // Times count from the teleport: a cue at 5 seconds falls due 5 seconds after this
            // request.
            for (const Cue& cue : cues_) due_.push_back({peer, cue.what, now + SteadySeconds(cue.seconds)});
            // The stable sort keeps cues with equal times in the order they were added, so boxes
            // listed before matepick still clears the round before the mate picks.
            std::stable_sort(due_.begin(), due_.end(),
                             [](const Due& a, const Due& b) { return a.at < b.at; });
        } else if (id == DungeonDesk::kEnter) {
            lastDungeon_ = FirstInt32(payload).value_or(0);
        } else if (id == ProtocolIn::CMD_TEAM_ENTER_RAID_APPLY) {
            // The id is in bytes 6 to 9, lowest byte first: 16, 39, 0, 0 gives 16 + 39 × 256 =
            // 10000. A shorter payload keeps the previous id. The top byte is widened to unsigned
            // before the shift, so a value of 128 or more does not overflow a signed int.
            if (payload.size() >= 10)
                lastDungeon_ = static_cast<std::int32_t>(payload[6] | (payload[7] << 8) | (payload[8] << 16) |
                                                         (static_cast<std::uint32_t>(payload[9]) << 24));
        } else if (id == DungeonDesk::kLeave) {
            // Forgetting the peer lets its next teleport schedule the cues afresh; dropping its
            // entries stops the old run from playing on. Other peers keep theirs.
            inDungeon_.erase(peer);
            due_.erase(
                std::remove_if(due_.begin(), due_.end(), [peer](const Due& d) { return d.peer == peer; }),
                due_.end());
        }
    }
    for (const auto& [to, bytes] : out) server.SendTo(to, bytes);
}

void DreamlandDesk::Step() {
    std::vector<std::pair<GameServer::PeerId, Bytes>> out;
    GameServer* server = nullptr;
    {
        std::lock_guard lock(mutex_);
        // Due cues leave the schedule here, before they are played, so none plays twice.
        const std::vector<Due> now = TakeDue(due_, std::chrono::steady_clock::now());
        server = server_;
        for (const Due& due : now) {
            if (print_) std::cout << "realm: dreamland plays " << due.what << std::endl;
            // Cues played in one step act in turn on the same state: a leftboxes cue already sees
            // the box that a matepick before it has taken.
            std::vector<std::pair<GameServer::PeerId, Bytes>> played = Play(due);
            out.insert(out.end(), played.begin(), played.end());
        }
    }
    // Without a server the messages are dropped, and their cues do not come back in a later step.
    if (!server) return;
    for (const auto& [to, bytes] : out) server->SendTo(to, bytes);
}

}  // namespace realm
