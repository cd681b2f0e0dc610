/*
 * Answers the requests of the arena, the battlefield and the sign-up, either plainly at once or as
 * a scripted match played out over time. OnRequest records the request, offers it to OnScripted
 * and falls back to its own switch when that declines. A scripted match comes in two halves: the
 * replies to the ready request end in a teleport, and the client's arrival in the new scene
 * reaches ScriptedArrival through OnArrive, which plays the fight and sends the hero home. Script,
 * fault, teams and sign-ups are shared state read under mutex_, and After takes that lock itself.
 */
#include "realm/battle/BattleDesk.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

namespace {

using In = ProtocolIn;
using Out = ProtocolOut;

// Seconds sent with status 0, the countdown before a match; kBattleSeconds goes with status 1, the
// running match. The scripted arena fight sends kFightSeconds instead.
constexpr std::int32_t kReadySeconds = 10;
constexpr std::int32_t kBattleSeconds = 600;

// The cast makes a negative value a large unsigned one before encoding: -1 becomes 4294967295.
Bytes V(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }

}  // namespace

// Both functions are called without a test for emptiness, so they have to be set; the teams and
// heroes may be left out.
BattleDesk::BattleDesk(RoleOfPeer roles, std::function<std::int64_t()> serverSecond)
    : roles_(std::move(roles)), serverSecond_(std::move(serverSecond)) {}

// These members appear in the plain arena start. The scripted match ignores them and uses kOthers.
void BattleDesk::SetArenaMates(std::vector<Mate> mates) { SetLocked(mates_, std::move(mates)); }

// Without this lookup no role has a team, so a sign-up is answered for the role alone and votes
// are dropped.
void BattleDesk::SetTeams(TeamOfRole teams) { SetLocked(teams_, std::move(teams)); }

// Both values change under one lock, so a request cannot see the new script with the old fault.
void BattleDesk::SetScript(Script script, Fault fault) {
    std::lock_guard lock(mutex_);
    script_ = script;
    fault_ = fault;
}

// Queues a payload for the connection whose request is being handled, so it has to be called from
// within a handler. The delay counts from this call, not from the payload queued before it, which
// is why callers pass rising times. It locks mutex_, and the callers here have released it by
// then.
void BattleDesk::After(GameServer& server, double seconds, Bytes payload) {
    const auto at = std::chrono::steady_clock::now() + SteadySeconds(seconds);
    std::lock_guard lock(mutex_);
    Later(server.CurrentPeer(), std::move(payload), at);
}

void BattleDesk::SetHeroes(HeroOfPeer heroes) { SetLocked(heroes_, std::move(heroes)); }

// The lookup is copied under the lock and called outside it. With no lookup set, or no hero known
// for the peer, the scene's default hero id is used.
std::int32_t BattleDesk::HeroOf(GameServer::PeerId peer) const {
    HeroOfPeer heroes;
    {
        std::lock_guard lock(mutex_);
        heroes = heroes_;
    }
    const std::optional<std::int32_t> hero = heroes ? heroes(peer) : std::nullopt;
    return hero.value_or(SceneHandshake::kHeroId);
}

// The members go out in the given order with the clan before the camp; ArenaResult writes those
// two the other way round.
Bytes BattleDesk::ArenaStart(std::int32_t teamId, const std::vector<Mate>& members) {
    Bytes body = Concat({V(teamId), Int16LE(static_cast<std::int16_t>(members.size()))});
    for (const Mate& m : members)
        body = Concat({body, Int64LE(m.roleId), Text(m.name), V(m.clan), V(m.camp), V(m.gender)});
    return Payload(Out::CMD_ARENA_START, body);
}

Bytes BattleDesk::ArenaStatus(std::int32_t status, std::int32_t seconds) {
    return Payload(Out::CMD_ARENA_STATUS, Concat({V(status), V(seconds)}));
}

// The scores take two bytes each, but the captures are cut to one byte, so they have to stay
// within 0 to 255.
Bytes BattleDesk::TotalScore() {
    return Payload(
        Out::CMD_MINGGUANG_TOTALSCOREINFO,
        Concat({Int16LE(kCamp1Score), Int16LE(kCamp2Score),
                Bytes{static_cast<std::uint8_t>(kCamp1Capture), static_cast<std::uint8_t>(kCamp2Capture)}}));
}

Bytes BattleDesk::InfoList() {
    // The role's own figures, then two players of each camp.
    return Payload(Out::CMD_MINGGUANG_INFO_LIST,
                   Concat({V(3),     V(2),           V(150),   Bytes{4},                //
                           Bytes{1}, Text("林沧海"), Bytes{1}, V(5),     V(1), V(300),  //
                           Bytes{1}, Text("叶知秋"), Bytes{2}, V(3),     V(2), V(150),  //
                           Bytes{2}, Text("萧远山"), Bytes{3}, V(4),     V(0), V(220),  //
                           Bytes{2}, Text("慕容雪"), Bytes{4}, V(1),     V(6), V(180)}));
}

// The 2 before the rows equals the number of tasks and is written by hand, so a further row has to
// raise it.
Bytes BattleDesk::TaskList() {
    // One task running, one done.
    return Payload(Out::CMD_MINGGUANG_TASKLIST, Concat({Bytes{1}, Bytes{2},                           //
                                                        V(11), V(1), Int16LE(2), Bytes{0}, Bytes{1},  //
                                                        V(12), V(2), Int16LE(5), Bytes{1}, Bytes{2}}));
}

// Both counts are written by hand: 3 stands before the three positions and 2 before the two flags.
// Each has to change with its rows.
Bytes BattleDesk::CampListPos() {
    // The hero, a team-mate and one of the own camp outside the team (centimetres), then the flags.
    return Payload(Out::CMD_MINGGUANG_GETCAMPLIST_POS, Concat({Bytes{3},                                   //
                                                               V(150), V(0), V(420), Bytes{0}, Bytes{1},   //
                                                               V(230), V(0), V(510), Bytes{1}, Bytes{0},   //
                                                               V(900), V(0), V(1200), Bytes{0}, Bytes{0},  //
                                                               Bytes{2}, V(kEastFlag), V(kWestFlag)}));
}

// An empty list is valid and gives a count of 0; OnSignup sends it that way in both of its
// replies.
Bytes BattleDesk::Signup(std::int32_t joinTime, const std::vector<std::int64_t>& signedUp) {
    Bytes body = Concat({Int32LE(joinTime), Int16LE(static_cast<std::int16_t>(signedUp.size()))});
    for (const std::int64_t id : signedUp) body = Concat({body, Int64LE(id)});
    return Payload(Out::CMD_TAOYUAN_SIGNUP, body);
}

Bytes BattleDesk::Vote(std::uint8_t agree, std::int64_t roleId) {
    return Payload(Out::CMD_TAOYUAN_SIGNUP_TEAM_VOTE, Concat({Bytes{agree}, Int64LE(roleId)}));
}

// A copy of the request ids in order of arrival, repeats included. Arrivals in a scene are not
// among them.
std::vector<std::int32_t> BattleDesk::Asked() const {
    std::lock_guard lock(mutex_);
    return asked_;
}

// Counts completed team sign-ups: one for a whole team, none for a role that signs up alone.
int BattleDesk::TeamSignups() const {
    std::lock_guard lock(mutex_);
    return teamSignups_;
}

namespace {

// The requests that reach OnRequest; a new case in its switch has no effect until its id is listed
// here. CMD_MINGGUANG_READY and CMD_MINGGUANG_ENDORSE have no case there: the battlefield script
// answers them, and without it they are recorded but get no reply.
constexpr std::int32_t kRequests[] = {
    In::CMD_ARENA_BEGIN_MATCH,       In::CMD_ARENA_END_MATCH,      In::CMD_ARENA_READY,
    In::CMD_ARENA_MATCH_CANCELL,     In::CMD_ARENA_BOXINFO,        In::CMD_ARENA_OPENBOX,
    In::CMD_MINGGUANG_BEGIN_MATCH,   In::CMD_MINGGUANG_END_MATCH,  In::CMD_MINGGUANG_READY,
    In::CMD_MINGGUANG_READY_CANCELL, In::CMD_MINGGUANG_INFO_LIST,  In::CMD_MINGGUANG_TASKLIST,
    In::CMD_MINGGUANG_GETAWARD,      In::CMD_MINGGUANG_ACCEPTLIST, In::CMD_MINGGUANG_ACCEPTONE,
    In::CMD_MINGGUANG_DROPTASK,      In::CMD_MINGGUANG_ENDORSE,    In::CMD_MINGGUANG_GETCAMPLIST_POS,
    In::CMD_TAOYUAN_SIGNUP,          In::CMD_TAOYUAN_JOIN_IN,      In::CMD_TAOYUAN_SIGNUP_TEAM_VOTE};

}  // namespace

void BattleDesk::AttachTo(GameServer& server) {
    // Prepares the server for the payloads that After queues; the scripted matches depend on them.
    SendLaterOn(server);
    for (const std::int32_t id : kRequests)
        server.On(id, [this](GameServer& on, std::int32_t id, const Bytes& payload) {
            OnRequest(on, id, payload);
        });
    // Arrivals go past OnRequest, so they are neither recorded nor offered to OnScripted.
    server.On(In::CMD_MAP_TELEPORT1,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnArrive(on, payload); });
}

// A role with several connections is represented by the first one found. OnSignup calls this with
// mutex_ held.
std::optional<GameServer::PeerId> BattleDesk::PeerOf(const GameServer& server, std::int64_t roleId) const {
    const std::vector<GameServer::PeerId> peers = PeersOf(server, roles_, roleId);
    if (peers.empty()) return std::nullopt;
    return peers.front();
}

// Reacts to the client's entry into a scene. On the battlefield under the script, the camps of the
// other players go out first, then the status, the hero's camp and the scores sent here.
void BattleDesk::OnArrive(GameServer& server, const Bytes& payload) {
    Script script;
    {
        std::lock_guard lock(mutex_);
        script = script_;
    }
    if (const std::optional<std::int32_t> scene = FirstInt32(payload); script != Script::None && scene)
        ScriptedArrival(server, *scene);
    // A payload without a scene id compares unequal too, so it ends here.
    if (FirstInt32(payload) != kBattlefieldScene) return;
    // The battle runs, the hero fights for camp 1, and the camps stand at their scores.
    server.Send(Payload(Out::CMD_MINGGUANG_STATUS, Concat({Bytes{1}, V(kBattleSeconds)})));
    server.Send(Payload(Out::CMD_MINGGUANG_CAMP, Concat({V(HeroOf(server.CurrentPeer())), Bytes{1}})));
    server.Send(TotalScore());
    std::cout << "realm: the battlefield tells its scores " << kCamp1Score << ":" << kCamp2Score << std::endl;
}

void BattleDesk::OnRequest(GameServer& server, std::int32_t id, const Bytes& payload) {
    // Empty when the connection has no role. The arena replies then carry 0, while sign-ups and
    // votes are dropped without a reply.
    const std::optional<std::int64_t> role = roles_(server.CurrentPeer());
    std::vector<Mate> mates;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the script gets its turn, so scripted requests show up in Asked as well.
        asked_.push_back(id);
        mates = mates_;
    }
    // The script comes first: a request it has answered must not get the plain reply on top.
    if (OnScripted(server, id)) return;
    switch (id) {
        // Without a script the match is found at once, and the start and its countdown follow in
        // the same reply.
        case In::CMD_ARENA_BEGIN_MATCH:
            server.Send(Payload(Out::CMD_ARENA_BEGIN_MATCH));
            server.Send(ArenaStart(kTeamId, mates));
            server.Send(ArenaStatus(0, kReadySeconds));
            break;
        case In::CMD_ARENA_END_MATCH:
            server.Send(Payload(Out::CMD_ARENA_END_MATCH));
            break;
        case In::CMD_ARENA_READY:
            server.Send(Payload(Out::CMD_ARENA_READY, Int64LE(role.value_or(0))));
            server.Send(ArenaStatus(1, kBattleSeconds));
            break;
        case In::CMD_ARENA_MATCH_CANCELL:
            server.Send(Payload(Out::CMD_ARENA_MATCH_CANCELL, Int64LE(role.value_or(0))));
            break;
        case In::CMD_ARENA_BOXINFO:
            server.Send(Payload(Out::CMD_ARENA_BOXINFO, Concat({Int32LE(1), Int32LE(1), Int32LE(0)})));
            break;
        case In::CMD_ARENA_OPENBOX:
            server.Send(Payload(Out::CMD_ARENA_OPENBOX));
            break;
        // The plain battlefield sends its start and a ready message with both tallies at 5
        // straight away, without waiting for a ready request.
        case In::CMD_MINGGUANG_BEGIN_MATCH:
            server.Send(Payload(Out::CMD_MINGGUANG_BEGIN_MATCH));
            server.Send(Payload(Out::CMD_MINGGUANG_START, V(kTeamId)));
            server.Send(
                Payload(Out::CMD_MINGGUANG_READY, Concat({V(HeroOf(server.CurrentPeer())), Bytes{5, 5}})));
            break;
        case In::CMD_MINGGUANG_END_MATCH:
            server.Send(Payload(Out::CMD_MINGGUANG_END_MATCH));
            break;
        case In::CMD_MINGGUANG_READY_CANCELL:
            server.Send(Payload(Out::CMD_MINGGUANG_READY_CANCELL));
            break;
        case In::CMD_MINGGUANG_INFO_LIST:
            server.Send(TotalScore());
            server.Send(InfoList());
            break;
        case In::CMD_MINGGUANG_TASKLIST:
            server.Send(TaskList());
            break;
        case In::CMD_MINGGUANG_GETCAMPLIST_POS:
            server.Send(CampListPos());
            break;
        case In::CMD_MINGGUANG_ACCEPTLIST:
            server.Send(Payload(Out::CMD_MINGGUANG_ACCEPTLIST, Concat({Bytes{1}, Bytes{2}, V(3), V(4)})));
            break;
        case In::CMD_MINGGUANG_GETAWARD:
        case In::CMD_MINGGUANG_ACCEPTONE:
        case In::CMD_MINGGUANG_DROPTASK: {
            // A missing task id is answered as task 0.
            const std::int32_t task = FirstInt32(payload).value_or(0);
            const std::int32_t answer = id == In::CMD_MINGGUANG_GETAWARD   ? Out::CMD_MINGGUANG_GETAWARD
                                        : id == In::CMD_MINGGUANG_DROPTASK ? Out::CMD_MINGGUANG_DROPTASK
                                                                           : Out::CMD_MINGGUANG_ACCEPTONE;
            // Accepting a task returns a longer body than the other two, with a number derived
            // from the task: task 3 gives 23, then 3.
            if (answer == Out::CMD_MINGGUANG_ACCEPTONE)
                server.Send(Payload(answer, Concat({Bytes{1}, Bytes{1}, V(20 + task), V(task), V(3)})));
            else
                server.Send(Payload(answer, Concat({Bytes{1}, V(task)})));
            break;
        }
        case In::CMD_TAOYUAN_SIGNUP:
            if (role) OnSignup(server, *role);
            break;
        case In::CMD_TAOYUAN_JOIN_IN: {
            // The start time sent is the present server second, so the run has already begun when
            // the client reads it.
            const std::int64_t now = serverSecond_();
            server.Send(Payload(Out::CMD_TAOYUAN_START_TIME, Int32LE(static_cast<std::int32_t>(now))));
            server.Send(Payload(Out::CMD_TAOYUAN_CREATURE, Concat({V(12), V(3), V(27)})));
            break;
        }
        case In::CMD_TAOYUAN_SIGNUP_TEAM_VOTE:
            if (role) OnVote(server, *role, payload);
            break;
        default:
            break;
    }
}

namespace {

// The five others of a scripted match: two more on the hero's side (camp 1), three on the other.
struct Other {
    std::int64_t roleId;
    // The battlefield messages name a player by this id, the arena messages by roleId.
    std::int32_t worldId;
    const char* name;
    std::int32_t clan;
    std::int32_t camp;
};
// The order matters: the entry at index 0 gets ready and the one at index 3, from the other camp,
// cancels in the arena refusal, and ArenaResult names index 3 as well.
constexpr Other kOthers[] = {{9101, 7101, "林沧海", 1, 1},
                             {9102, 7102, "叶知秋", 2, 1},
                             {9103, 7103, "萧远山", 3, 2},
                             {9104, 7104, "慕容雪", 4, 2},
                             {9105, 7105, "燕南天", 5, 2}};

Bytes ArenaResult(std::int64_t hero) {
    // The 6 closing this header counts the rows that follow, the hero and the five of kOthers, and
    // has to change with that table.
    Bytes body = Concat({V(1), V(BattleDesk::kLeftDeaths), V(BattleDesk::kRightDeaths), Int64LE(hero),
                         Int64LE(kOthers[3].roleId), Int16LE(6)});
    body = Concat({body, Int64LE(hero), Text("我"), V(1), V(1), V(30), V(4), V(1), V(30), V(0), V(12)});
    // Figures depend on the camp: those on the hero's side get 1 and 30 where the others get 2 and
    // 0.
    for (const Other& o : kOthers)
        body = Concat({body, Int64LE(o.roleId), Text(o.name), V(o.camp), V(o.clan), V(30), V(1),
                       V(o.camp == 1 ? 1 : 2), V(o.camp == 1 ? 30 : 0), V(0), V(5)});
    return Payload(Out::CMD_ARENA_FINISH, body);
}

// The 3 in the first line equals the number of rows below it and has to be kept in step with them.
Bytes FieldResult() {
    Bytes body = Concat({Bytes{1}, Bytes{3}});
    body = Concat({body, Bytes{1, 1}, Text("林沧海"), Bytes{1, 0}, Int64LE(9)});
    body = Concat({body, Bytes{2, 1}, Text("叶知秋"), Bytes{2, 1}, Int64LE(6)});
    body = Concat({body, Bytes{3, 2}, Text("萧远山"), Bytes{3, 0}, Int64LE(420)});
    return Payload(Out::CMD_MINGGUANG_RANK_RESULT, body);
}

}  // namespace

// Returns true when the script has dealt with the request, even if it then stays silent on
// purpose. False hands it to the plain switch, which also happens to battlefield requests during
// the arena script and the reverse.
bool BattleDesk::OnScripted(GameServer& server, std::int32_t id) {
    Script script;
    Fault fault;
    {
        std::lock_guard lock(mutex_);
        script = script_;
        fault = fault_;
    }
    if (script == Script::None) return false;
    const std::int64_t role = roles_(server.CurrentPeer()).value_or(0);
    const std::int32_t hero = HeroOf(server.CurrentPeer());
    if (script == Script::Arena && id == In::CMD_ARENA_BEGIN_MATCH) {
        server.Send(Payload(Out::CMD_ARENA_BEGIN_MATCH));
        // The hero comes first, then the five others, which makes six members. A connection
        // without a role appears with id 0.
        std::vector<Mate> found{{role, "我", 1, 1, 0}};
        for (const Other& o : kOthers) found.push_back({o.roleId, o.name, o.clan, o.camp, 0});
        After(server, 1.5, ArenaStart(kTeamId, found));
        return true;
    }
    if (script == Script::Arena && id == In::CMD_ARENA_READY) {
        server.Send(Payload(Out::CMD_ARENA_READY, Int64LE(role)));
        // The hero's own ready is confirmed, but no other player answers and no teleport comes, so
        // the client is left waiting.
        if (fault == Fault::Silence) return true;
        // One team-mate gets ready after half a second, then a player of the other camp cancels at
        // one second. The match ends there without a teleport.
        if (fault == Fault::Refusal) {
            After(server, 0.5, Payload(Out::CMD_ARENA_READY, Int64LE(kOthers[0].roleId)));
            After(server, 1.0, Payload(Out::CMD_ARENA_MATCH_CANCELL, Int64LE(kOthers[3].roleId)));
            return true;
        }
        // The time is raised before each use, so the five get ready at 0.6, 0.9, 1.2, 1.5 and 1.8
        // seconds. The countdown follows at 2.1 and the teleport at 2.4, without waiting for the
        // countdown to run out.
        double at = 0.3;
        for (const Other& o : kOthers)
            After(server, at += 0.3, Payload(Out::CMD_ARENA_READY, Int64LE(o.roleId)));
        After(server, at + 0.3, ArenaStatus(0, kReadySeconds));
        After(server, at + 0.6, SceneHandshake::Teleport(kArenaScene));
        return true;
    }
    if (script == Script::Arena && id == In::CMD_ARENA_MATCH_CANCELL) {
        server.Send(Payload(Out::CMD_ARENA_MATCH_CANCELL, Int64LE(role)));
        return true;
    }
    if (script == Script::Field && id == In::CMD_MINGGUANG_BEGIN_MATCH) {
        server.Send(Payload(Out::CMD_MINGGUANG_BEGIN_MATCH));
        After(server, 1.5, Payload(Out::CMD_MINGGUANG_START, V(kTeamId)));
        return true;
    }
    if (script == Script::Field && id == In::CMD_MINGGUANG_READY) {
        // The tallies of both camps grow with each ready.
        server.Send(Payload(Out::CMD_MINGGUANG_READY, Concat({V(hero), Bytes{1, 0}})));
        if (fault == Fault::Silence) return true;
        // Here nobody else gets ready first; the cancellation alone arrives after one second.
        if (fault == Fault::Refusal) {
            After(server, 1.0, Payload(Out::CMD_MINGGUANG_READY_CANCELL));
            return true;
        }
        // The first tally starts at 1 because the hero has just been counted. The others then
        // bring the pair to 2:0, 3:0, 3:1, 3:2 and 3:3, and each message carries the tallies as
        // they stand at that player's turn.
        std::uint8_t lan = 1, hong = 0;
        double at = 0.3;
        for (const Other& o : kOthers) {
            (o.camp == 1 ? lan : hong) += 1;
            After(server, at += 0.3,
                  Payload(Out::CMD_MINGGUANG_READY, Concat({V(o.worldId), Bytes{lan, hong}})));
        }
        // Both times continue from the last ready at 1.8 seconds, giving 2.1 for the countdown and
        // 2.4 for the teleport.
        After(server, at + 0.3, Payload(Out::CMD_MINGGUANG_STATUS, Concat({Bytes{0}, V(kReadySeconds)})));
        After(server, at + 0.6, SceneHandshake::Teleport(kBattlefieldScene));
        return true;
    }
    if (script == Script::Field && id == In::CMD_MINGGUANG_READY_CANCELL) {
        server.Send(Payload(Out::CMD_MINGGUANG_READY_CANCELL));
        return true;
    }
    if (script == Script::Field && id == In::CMD_MINGGUANG_ENDORSE) {
        server.Send(Payload(Out::CMD_MINGGUANG_ENDORSE, Concat({Bytes{3}, V(1)})));
        return true;
    }
    return false;
}

// Plays the second half of a scripted match once the client is in its scene; an arrival elsewhere,
// such as back home, matches neither branch and sends nothing.
void BattleDesk::ScriptedArrival(GameServer& server, std::int32_t sceneId) {
    Script script;
    {
        std::lock_guard lock(mutex_);
        script = script_;
    }
    const std::int64_t role = roles_(server.CurrentPeer()).value_or(0);
    if (script == Script::Arena && sceneId == kArenaScene) {
        server.Send(ArenaStatus(1, kFightSeconds));
        After(server, 2, Payload(Out::CMD_ARENA_KILL_INFO, Concat({V(1), V(2)})));
        // The same two constants go into ArenaResult a second later, so the last kill count agrees
        // with the result.
        After(server, 4, Payload(Out::CMD_ARENA_KILL_INFO, Concat({V(kLeftDeaths), V(kRightDeaths)})));
        // The result, the score and the box state follow closely in this order, and the teleport
        // home at 11 seconds leaves about six seconds to view them.
        After(server, 5, ArenaResult(role));
        After(server, 5.1, Payload(Out::CMD_ARENA_INFO, Concat({V(kArenaScore), V(1), Int16LE(1)})));
        After(server, 5.2, Payload(Out::CMD_ARENA_BOXINFO, Concat({Int32LE(1), Int32LE(0), Int32LE(-1)})));
        After(server, 11, SceneHandshake::Teleport(kHomeScene));
        std::cout << "realm: the arena fight runs " << kFightSeconds << " s" << std::endl;
    }
    if (script == Script::Field && sceneId == kBattlefieldScene) {
        // Only the five others are announced here; OnArrive adds the hero's camp afterwards.
        for (const Other& o : kOthers)
            server.Send(Payload(Out::CMD_MINGGUANG_CAMP,
                                Concat({V(o.worldId), Bytes{static_cast<std::uint8_t>(o.camp)}})));
        // The broadcasts come at 2, 3 and 4 seconds, the results from 6 on and the teleport home
        // at 12. All delays count from the arrival.
        After(server, 2,
              Payload(Out::CMD_MINGGUANG_CONTINUEKILLNUMBROAD, Concat({Text("林沧海"), Bytes{5}})));
        After(server, 3,
              Payload(Out::CMD_MINGGUANG_CAPTUREBROAD,
                      Concat({Bytes{1}, Text("叶知秋"), V(400005), Bytes{1}, V(1)})));
        After(server, 4, Payload(Out::CMD_MINGGUANG_CAMPSCOREBROAD, Bytes{1}));
        After(server, 6, FieldResult());
        After(server, 6.1,
              Payload(Out::CMD_MINGGUANG_END_RESULT, Concat({V(40), V(4), V(2), V(300), V(1240)})));
        After(server, 6.2, Payload(Out::CMD_MINGGUANG_MYSCORE, Concat({V(1240), V(1)})));
        After(server, 12, SceneHandshake::Teleport(kHomeScene));
    }
}

// Handles a captain's sign-up in two steps: the first request puts the question to the team, the
// second signs the whole team up.
void BattleDesk::OnSignup(GameServer& server, std::int64_t role) {
    std::optional<PeachTeam> team;
    {
        std::lock_guard lock(mutex_);
        // The lookup runs with mutex_ held, here and in OnVote.
        if (teams_) team = teams_(role);
    }
    const auto joinTime = static_cast<std::int32_t>(serverSecond_() + 5);
    // A role with no team, alone in its team or not its captain is signed up by itself at once: no
    // question goes out and the team count stays as it is.
    if (!team || team->members.size() < 2 || team->captain != role) {
        server.Send(Signup(joinTime, {}));
        return;
    }
    std::lock_guard lock(mutex_);
    const auto pending = agreed_.find(role);
    if (pending == agreed_.end()) {
        // The first signup asks every other member.
        agreed_[role] = {};
        for (const std::int64_t member : team->members)
            if (member != role)
                if (const auto peer = PeerOf(server, member))
                    server.SendTo(*peer, Payload(Out::CMD_TAOYUAN_SIGNUP_TEAM_INQUIRY));
        return;
    }
    // The captain's client sends it again once every member agreed.
    agreed_.erase(pending);
    ++teamSignups_;
    // This time the captain is included, and everyone connected gets the same join time, five
    // seconds after the request.
    for (const std::int64_t member : team->members)
        if (const auto peer = PeerOf(server, member)) server.SendTo(*peer, Signup(joinTime, {}));
}

void BattleDesk::OnVote(GameServer& server, std::int64_t role, const Bytes& payload) {
    // The vote is the byte after the two-byte message id, so a shorter payload holds none and is
    // dropped.
    if (payload.size() < 3) return;
    const std::uint8_t agree = payload[2];
    std::optional<PeachTeam> team;
    {
        std::lock_guard lock(mutex_);
        if (teams_) team = teams_(role);
        // A value other than 1 is a refusal and withdraws the captain's open question, so the next
        // sign-up asks again instead of completing.
        if (team && agree != 1) agreed_.erase(team->captain);
    }
    if (!team) return;
    // The vote goes to the whole team, the voter included, with the byte passed on as it came.
    for (const std::int64_t member : team->members)
        if (const auto peer = PeerOf(server, member)) server.SendTo(*peer, Vote(agree, role));
}

}  // namespace realm
