/*
 * Answers the dragon gate's requests with fixed progress, picks, drops and boss health for the
 * connection's role and a second hero. Static builders make the messages, and Answer chooses among
 * them by command id and sends the result at once. The one delayed message is a gate's win, which
 * WinLater queues in dueSends_ with its due time. That queue and the leave count are guarded by
 * mutex_.
 */
#include "realm/challenge/DragonDesk.h"

#include <algorithm>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/challenge/ChallengeParty.h"
#include "realm/dungeon/DungeonDesk.h"
#include "realm/script/DueList.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

namespace {

// The second hero's progress and picks are those of the party's member.
static_assert(DragonDesk::kSecondHero == ChallengeParty::kMate);

// The gate scenes' bosses of the fixture's monster table.
constexpr std::int32_t kFirstBoss = 30201;
constexpr std::int32_t kSecondBoss = 30202;
// The dragon gate NPC's place in the test scene, in centimetres: a few metres left of the hero.
constexpr std::int32_t kDragonNpcX = -100, kDragonNpcZ = 400;
// A won gate's awards.
constexpr const char* kGateAwards = "100002|500,200011|1";

// Role ids go as eight fixed little-endian bytes, unlike the gates and progress figures, which are
// varints.
Bytes Long(std::int64_t value) { return Int64LE(value); }

}  // namespace

Bytes DragonDesk::Last(std::int32_t sceneId, std::int32_t count, std::int32_t today, std::int32_t month) {
    return Payload(ProtocolOut::CMD_DRAGON_GETLAST, Concat({SignedVarint(sceneId), SignedVarint(count),
                                                            SignedVarint(today), SignedVarint(month)}));
}

// The member count is one byte, so a list must not exceed 255 members; an empty list gives a count
// of 0 and nothing after it.
Bytes DragonDesk::TeamProgress(const std::vector<Progress>& members) {
    Bytes body{static_cast<std::uint8_t>(members.size())};
    for (const Progress& member : members)
        body = Concat({body, Long(member.roleId), SignedVarint(member.today), SignedVarint(member.month)});
    return Payload(ProtocolOut::CMD_DRAGON_GETTEAMPROGRESS, body);
}

Bytes DragonDesk::Pick(std::int64_t roleId, std::int32_t gate, std::uint8_t card) {
    return Payload(ProtocolOut::CMD_DRAGON_SELECTONE,
                   Concat({Long(roleId), SignedVarint(gate), Bytes{card}}));
}

Bytes DragonDesk::Drops(std::int64_t roleId, const std::string& drops) {
    return Payload(ProtocolOut::CMD_DRAGON_DROPINFO, Concat({Long(roleId), Text(drops)}));
}

Bytes DragonDesk::FirstTeam(std::int32_t gate, const std::string& team) {
    return Payload(ProtocolOut::CMD_DRAGON_GETFIRSTTEAMINFO, Concat({SignedVarint(gate), Text(team)}));
}

// The percent is in hundredths: 5000 stands for 50 percent and 10000 for full health.
Bytes DragonDesk::BossHp(std::int32_t monsterId, std::int16_t percent) {
    return Payload(ProtocolOut::CMD_DRAGON_BOSSHPINFO, Concat({SignedVarint(monsterId), Int16LE(percent)}));
}

std::int32_t DragonDesk::leaves() const {
    std::lock_guard lock(mutex_);
    return leaves_;
}

void DragonDesk::PlaceNpc(SceneHandshake& scene) {
    scene.others.push_back(SceneHandshake::Make(kNpcUid, 2, kDragonNpcX, kDragonNpcZ, kNpc));
}

// The win's payload is built now, with its awards, and falls due kWinSeconds (4.0) after this
// call. Each call queues another win, so it belongs once to each entry.
void DragonDesk::WinLater(GameServer::PeerId peer, std::int32_t gate) {
    const auto at = std::chrono::steady_clock::now() + SteadySeconds(kWinSeconds);
    std::lock_guard lock(mutex_);
    dueSends_.push_back({peer, DungeonDesk::Account(gate, 1, kGateAwards, 60), at});
}

// The handler keeps a pointer to this desk, so the desk must outlive the server's use of it.
void DragonDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On({ProtocolIn::CMD_DRAGON_GETLAST, ProtocolIn::CMD_DRAGON_GETTEAMPROGRESS,
               ProtocolIn::CMD_DRAGON_CHALLENGE, ProtocolIn::CMD_DRAGON_ENTERGATE,
               ProtocolIn::CMD_DRAGON_SELECTONE, ProtocolIn::CMD_DRAGON_GETFIRSTTEAMINFO,
               ProtocolIn::CMD_DRAGON_BOSSHPINFO, ProtocolIn::CMD_DRAGON_LEAVESCENE},
              [this](GameServer& to, std::int32_t id, const Bytes& payload) { Answer(to, id, payload); });
}

void DragonDesk::Answer(GameServer& server, std::int32_t id, const Bytes& payload) {
    // Without a role source, or with no role on the connection, the answers carry role 0.
    const std::int64_t role = roles_ ? roles_(server.CurrentPeer()).value_or(0) : 0;
    std::vector<Bytes> answers;
    if (id == ProtocolIn::CMD_DRAGON_GETLAST) {
        answers.push_back(Last(kFirstScene, 0, 0, 0));
    } else if (id == ProtocolIn::CMD_DRAGON_GETTEAMPROGRESS) {
        answers.push_back(TeamProgress({{role, 0, 0}, {kSecondHero, kFirstGate, kFirstGate}}));
    } else if (id == ProtocolIn::CMD_DRAGON_CHALLENGE) {
        answers.push_back(Payload(ProtocolOut::CMD_DRAGON_CHALLENGE, SignedVarint(kFirstGate)));
    } else if (id == ProtocolIn::CMD_DRAGON_ENTERGATE) {
        // The gate asked for is echoed without a check; when none can be read, gate 0 goes back.
        answers.push_back(Payload(ProtocolOut::CMD_DRAGON_ENTERGATE,
                                  Concat({Bytes{1}, SignedVarint(FirstInt32(payload).value_or(0))})));
    } else if (id == ProtocolIn::CMD_DRAGON_SELECTONE) {
        const std::int32_t gate = FirstInt32(payload).value_or(0);
        // The payload is a two-byte command id, the four-byte gate, then the card at index 6;
        // without that byte the card is 1.
        const std::uint8_t card = payload.size() > 6 ? payload[6] : 1;
        // The second hero never gets the role's card: card 1 gives it 2, while 2 or 3 gives it 1.
        const std::uint8_t other = static_cast<std::uint8_t>(card == 1 ? 2 : 1);
        answers.push_back(Pick(role, gate, card));
        answers.push_back(Pick(kSecondHero, gate, other));
        answers.push_back(Drops(role, kOwnDrops));
        answers.push_back(Drops(kSecondHero, kOtherDrops));
    } else if (id == ProtocolIn::CMD_DRAGON_GETFIRSTTEAMINFO) {
        answers.push_back(FirstTeam(FirstInt32(payload).value_or(0), kFirstTeam));
    } else if (id == ProtocolIn::CMD_DRAGON_BOSSHPINFO) {
        answers.push_back(BossHp(kFirstBoss, 5000));
        answers.push_back(BossHp(kSecondBoss, 10000));
    } else if (id == ProtocolIn::CMD_DRAGON_LEAVESCENE) {
        // Leaving is only counted, so answers stays empty.
        std::lock_guard lock(mutex_);
        ++leaves_;
    }
    server.Send(answers);
}

}  // namespace realm
