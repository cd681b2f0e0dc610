/*
 * Plays the server's side of the guild boss fight, the cart escort, the guild tasks and the
 * bonfire party from fixed data and a little state. Most requests enter through Answer, which
 * locks the mutex, lets a helper such as Fight, Start, Task or Bonfire fill a list of answers, and
 * sends the list after unlocking. What must come later is queued by Soon with a delay, so a whole
 * fight or party is scheduled as a series of timed messages. The spawn request goes to Arrived and
 * OnSpawn instead; Arrived notes the scene of each peer, which the escort then reads.
 */
#include "realm/guildwar/GuildActivityDesk.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>

#include "core/net/ProtocolOut.h"
#include "realm/guild/GuildFieldDesk.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/SceneMoves.h"

namespace realm {

namespace {

Bytes ActivityVarint(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }

// Reads four bytes, lowest first, so 2C 01 00 00 gives 300. A payload that ends too early gives 0,
// which callers cannot tell from a sent 0. The top byte is widened to unsigned before the shift,
// so that it does not shift into the sign bit of an int.
std::int32_t IntAt(const Bytes& payload, std::size_t at) {
    if (payload.size() < at + 4) return 0;
    return static_cast<std::int32_t>(payload[at] | (payload[at + 1] << 8) | (payload[at + 2] << 16) |
                                     (static_cast<std::uint32_t>(payload[at + 3]) << 24));
}

constexpr std::int64_t kSelfRole = 300001;

}  // namespace

Bytes GuildActivityDesk::BossRecord() {
    // Two all-time kills of boss 1 (the faster one another guild's), one recent one of the guild.
    const auto kill = [](std::int32_t boss, std::int32_t guild, const std::string& name,
                         std::int32_t second) {
        return Concat({ActivityVarint(boss), ActivityVarint(guild), Text(name), ActivityVarint(second)});
    };
    // Each 16-bit count must match the number of kills written after it: two, then one.
    return Payload(ProtocolOut::CMD_GUILD_BOSS_TOP,
                   Concat({Int16LE(2), kill(1, kGuild, "天下会", 300), kill(1, 102, "青龙帮", 250),
                           Int16LE(1), kill(1, kGuild, "天下会", 300)}));
}

Bytes GuildActivityDesk::BossPreview(std::int32_t target) {
    return Payload(
        ProtocolOut::CMD_GUILD_BOSS_PREVIEW,
        Concat({Int16LE(1), ActivityVarint(1), ActivityVarint(300), ActivityVarint(1), ActivityVarint(300),
                Int16LE(2), ActivityVarint(1), ActivityVarint(2), ActivityVarint(target)}));
}

// Builds the whole ranking from one number. For a progress of 5000 the role's own figure is 15000,
// the first guild has 5000 and the second, by integer division, 2500.
Bytes GuildActivityDesk::BossRank(std::int32_t progress) {
    return Payload(
        ProtocolOut::CMD_GUILD_BOSS_DUGEON_RANK,
        Concat({Int16LE(1), ActivityVarint(1), Int64LE(progress * 3), Int64LE(kSelfRole), Int16LE(2),
                ActivityVarint(1), ActivityVarint(progress), ActivityVarint(kGuild), Text("天下会"),
                ActivityVarint(2), ActivityVarint(progress / 2), ActivityVarint(102), Text("青龙帮")}));
}

// Serves two moments of the fight: with a monster and no boxes it tells the boss's presence, with
// monster 0 and boxes it tells a treasure wave.
Bytes GuildActivityDesk::BossBox(std::int32_t monster, std::int32_t boxes) {
    return Payload(ProtocolOut::CMD_GUILD_BOSS_CREATURE,
                   Concat({ActivityVarint(monster), ActivityVarint(boxes), ActivityVarint(1)}));
}

Bytes GuildActivityDesk::BossResult(bool won, std::int32_t seconds, std::int32_t rank) {
    return Payload(ProtocolOut::CMD_GUILD_BOSS_DUGEON_RESULT,
                   Concat({Bytes{static_cast<std::uint8_t>(won ? 1 : 0)}, ActivityVarint(seconds),
                           ActivityVarint(0), Int64LE(0), ActivityVarint(rank)}));
}

Bytes GuildActivityDesk::Apply(std::int32_t cart, std::int64_t funds) {
    return Payload(ProtocolOut::CMD_GUILDDART_APPLY_DART,
                   Concat({ActivityVarint(1), ActivityVarint(cart), Int64LE(funds)}));
}

// The types go out in ascending order, since the map is sorted by key. The count must be written
// before the pairs; the stage closes the message.
Bytes GuildActivityDesk::TaskList(const std::map<std::int32_t, std::int32_t>& counts, std::int32_t stage) {
    Bytes body = Int16LE(static_cast<std::int16_t>(counts.size()));
    for (const auto& [type, count] : counts)
        body = Concat({body, ActivityVarint(type), ActivityVarint(count)});
    return Payload(ProtocolOut::CMD_GUILD_TASK_LIST, Concat({body, ActivityVarint(stage)}));
}

Bytes GuildActivityDesk::MemberTask(std::int32_t task, std::int32_t takenAt, std::int32_t givenUpAt,
                                    std::int32_t completed) {
    return Payload(
        ProtocolOut::CMD_GUILD_MEMBER_TASK,
        Concat({ActivityVarint(task), Int32LE(takenAt), Int32LE(givenUpAt), ActivityVarint(completed)}));
}

SceneHandshake::Spawn GuildActivityDesk::Cart(std::int32_t cart, std::int32_t x) {
    return SceneHandshake::Make(kRunningCartUid, 1, x, kCartZ, cart);
}

SceneHandshake::Spawn GuildActivityDesk::EscortMaster() {
    return SceneHandshake::Make(kEscortMasterUid, 2, kEscortMasterX, kEscortMasterZ, kEscortMaster);
}

// Both ends belong to the range, so three scenes count as escort maps. Arrived and Start rely on
// this to decide whether a cart may be shown.
bool GuildActivityDesk::EscortMap(std::int32_t scene) { return scene >= 204001 && scene <= 204003; }

// Time below zero counts as the start, and fractions of a unit are cut off. There is no upper
// bound here, so callers ask for a moving cart's place only while RunningNow holds.
std::int32_t GuildActivityDesk::CartX(double seconds) {
    return kCartStartX + static_cast<std::int32_t>(std::max(0.0, seconds) * kCartSpeed);
}

// With this on, a record request is held back until the same peer has been told the preview;
// Answer keeps the two in order.
void GuildActivityDesk::SetPreviewFirst(bool first) { SetLocked(previewFirst_, first); }

// Fight reads this when the hero joins, so a fight already queued keeps its outcome.
void GuildActivityDesk::SetFightLost(bool lost) { SetLocked(fightLost_, lost); }

// Set this before a run starts. RunningNow compares with the new value at once, while the messages
// Start has already queued keep the old delay.
void GuildActivityDesk::SetRunSeconds(double seconds) { SetLocked(runSeconds_, seconds); }

// Called with the lock held, as is RunningNow. The steady clock keeps the result free of wall
// clock changes; after the run's end the value goes on growing.
double GuildActivityDesk::RunSecondsNow() const {
    if (!runStart_) return 0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - *runStart_).count();
}

// The check of runStart_ is needed because RunSecondsNow gives 0 without a run, which would look
// like a run just begun. The end does not clear runStart_; the run is over once the elapsed time
// reaches runSeconds_.
bool GuildActivityDesk::RunningNow() const { return runStart_ && RunSecondsNow() < runSeconds_; }

// The public form takes the lock itself, so code that already holds it uses RunningNow.
bool GuildActivityDesk::Running() const {
    std::lock_guard lock(mutex_);
    return RunningNow();
}

std::map<std::int32_t, std::int32_t> GuildActivityDesk::TaskCounts() const {
    std::lock_guard lock(mutex_);
    return taskCounts_;
}

Bytes GuildActivityDesk::FireData(std::int32_t asked) {
    return Payload(ProtocolOut::CMD_GUILDFIRE_LEFTTIME,
                   Concat({Int32LE(kFireSeconds), Int32LE(kMembers), Int32LE(kBonus), Int32LE(asked)}));
}

Bytes GuildActivityDesk::FireState(std::int32_t state, std::int32_t seconds, std::int32_t right,
                                   std::int32_t question) {
    // States above 7 carry only their number, so the other arguments are dropped: FireState(8, 0,
    // 0, 0) sends a single integer, FireState(7, ...) sends four.
    if (state > 7) return Payload(ProtocolOut::CMD_GUILDFIRE_STATE, Int32LE(state));
    return Payload(ProtocolOut::CMD_GUILDFIRE_STATE,
                   Concat({Int32LE(state), Int32LE(seconds), Int32LE(right), Int32LE(question)}));
}

Bytes GuildActivityDesk::DiceRank() {
    const auto row = [](const std::string& name, std::int32_t a, std::int32_t b, std::int32_t c) {
        return Concat({Text(name), Int32LE(a), Int32LE(b), Int32LE(c)});
    };
    // The second integer is the number of rows and must follow any change to them.
    return Payload(
        ProtocolOut::CMD_GUILDFIRE_DICERANK,
        Concat({Int32LE(0), Int32LE(2), row("天下会·秦霜", 6, 6, 5), row("<b>聂风</b>", 6, 5, 4)}));
}

std::int32_t GuildActivityDesk::RightAnswers() const {
    std::lock_guard lock(mutex_);
    return right_;
}

// Called with the lock held.
void GuildActivityDesk::Bonfire(GameServer::PeerId peer, std::int32_t id, const Bytes& payload,
                                std::vector<Bytes>& answers) {
    switch (id) {
        case ProtocolIn::CMD_GUILDFIRE_ENTER_LAND:
            // The field desk moves the hero; the party starts once he stands in the guild scene.
            toBonfire_ = true;
            // A new entry starts the question count and the score afresh, so the first accepted
            // answer is again question 1.
            answered_ = 0;
            right_ = 0;
            break;
        case ProtocolIn::CMD_GUILDFIRE_ANSWER_RIGHT: {
            const std::int32_t question = IntAt(payload, 2);
            // Questions are taken strictly in order. After question 2 only 3 is accepted; a
            // repeated 2, a skipped-to 4 or a number past kQuestions changes nothing and gets no
            // reply.
            if (question != answered_ + 1 || question > kQuestions) break;
            answered_ = question;
            if (IntAt(payload, 6) == 1) ++right_;
            // answered_ already counts this question, so it doubles as the offset of the next one.
            // After question 1 the client gets state 2 with question kFirstQuestion + 1. The last
            // question leads to the dice, state 6, instead.
            if (answered_ < kQuestions)
                Soon(peer, FireState(answered_ + 1, kQuestionSeconds, right_, kFirstQuestion + answered_), 1);
            else
                Soon(peer, FireState(6, kDiceSeconds, right_, 0), 1);
            break;
        }
        case ProtocolIn::CMD_GUILDFIRE_DICENUMBER:
            answers.push_back(
                Payload(ProtocolOut::CMD_GUILDFIRE_DICENUMBER, Concat({Int32LE(6), Int32LE(5), Int32LE(4)})));
            // The rest of the party is queued in one go from the dice roll. The ranking comes at 1
            // s and the result state just after it, at 1.1 s, so the ranking is there first;
            // states 8 and 10 follow once the result time has passed. The score is fixed when
            // state 7 is built here.
            Soon(peer, DiceRank(), 1);
            Soon(peer, FireState(7, kResultSeconds, right_, 0), 1.1);
            Soon(peer, FireState(8, 0, 0, 0), 1 + kResultSeconds);
            Soon(peer, FireState(10, 0, 0, 0), 2 + kResultSeconds);
            break;
        case ProtocolIn::CMD_GUILDFIRE_DRINK:
            // The old value is tested, so only the very first drink is granted and followed by the
            // new rate. Later ones get the refusing pair 0 and 1, and entering the bonfire again
            // does not reset the count.
            if (drinks_++ == 0) {
                answers.push_back(
                    Payload(ProtocolOut::CMD_GUILDFIRE_DRINK, Concat({Int32LE(1), Int32LE(0)})));
                answers.push_back(Payload(ProtocolOut::CMD_GUILDFIRE_DRINK_RATE,
                                          Concat({Text("天下会·秦霜"), Int32LE(kDrinkRate)})));
            } else {
                answers.push_back(
                    Payload(ProtocolOut::CMD_GUILDFIRE_DRINK, Concat({Int32LE(0), Int32LE(1)})));
            }
            break;
        // Requests that Answer has no case for end here too, such as leaving a scene; they are
        // noted as heard and get no answer.
        default:
            break;
    }
}

// The spawn request names the scene the client has loaded: in the guild scene after an entry, the
// party begins.
void GuildActivityDesk::OnSpawn(GameServer& server, const Bytes& payload) {
    std::lock_guard lock(mutex_);
    // An empty optional never equals the scene, so a payload without a number is turned away here
    // as well.
    if (!toBonfire_ || FirstInt32(payload) != GuildFieldDesk::kScene) return;
    // Clearing the flag makes one entry start one party, even if the client asks for its spawn
    // again.
    toBonfire_ = false;
    const GameServer::PeerId peer = server.CurrentPeer();
    // The party's data goes half a second ahead of its first state, so the client has it when
    // question 1 opens.
    Soon(peer, FireData(0), 0.5);
    Soon(peer, FireState(1, kQuestionSeconds, 0, kFirstQuestion), 1);
    if (print_) std::cout << "realm: the guild bonfire burns" << std::endl;
}

void GuildActivityDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    // Once the role's record is in, its rank in the guild: the leader (22017).
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        // The rank is sent to the peer whose role has just entered, so the peer is taken now and
        // not when the delay ends.
        std::lock_guard lock(mutex_);
        Soon(to.CurrentPeer(),
             Payload(ProtocolOut::CMD_GUILD_RELATIONS,
                     Concat({Int16LE(1), ActivityVarint(kGuild), ActivityVarint(kLeaderPosition)})),
             1);
    });
    // Each handler captures its id by value, because the loop variable is gone by the time a
    // request arrives.
    for (const std::int32_t id : {ProtocolIn::CMD_GUILD_BOSS_TOP,
                                  ProtocolIn::CMD_GUILD_BOSS_SELECT,
                                  ProtocolIn::CMD_GUILD_BOSS_JOIN_IN,
                                  ProtocolIn::CMD_GUILD_BOSS_INSPIRE,
                                  ProtocolIn::CMD_GUILD_BOSS_PREVIEW,
                                  ProtocolIn::CMD_ACTIVITY_LEAVE_SCENE,
                                  ProtocolIn::CMD_GUILDDART_APPLY_DART,
                                  ProtocolIn::CMD_GUILDDART_UPGRADE_DART,
                                  ProtocolIn::CMD_GUILDDART_DART_START,
                                  ProtocolIn::CMD_GUILDDART_DART_TRACE,
                                  ProtocolIn::CMD_GUILDDART_DART_CHANGE_NAME,
                                  ProtocolIn::CMD_MAP_TELEPORT,
                                  ProtocolIn::CMD_GUILD_TASK_LIST,
                                  ProtocolIn::CMD_GUILD_ACCEPT_TASK,
                                  ProtocolIn::CMD_GUILD_GIVEUP_TASK,
                                  ProtocolIn::CMD_GUILD_COMPLETE_TASK,
                                  ProtocolIn::CMD_GUILD_MEMBER_TASK,
                                  ProtocolIn::CMD_GUILD_TASK_DIVIDEND_LIST,
                                  ProtocolIn::CMD_GUILDFIRE_ENTER_LAND,
                                  ProtocolIn::CMD_GUILDFIRE_DICENUMBER,
                                  ProtocolIn::CMD_GUILDFIRE_DRINK,
                                  ProtocolIn::CMD_GUILDFIRE_ANSWER_RIGHT})
        server.On(
            id, [this, id](GameServer& to, std::int32_t, const Bytes& payload) { Answer(to, id, payload); });
    // A hero's spawn request names the scene it arrived in; the realm's handshake answers it, the
    // escort map's master and cart follow.
    server.On(ProtocolIn::CMD_MAP_TELEPORT1, [this](GameServer& to, std::int32_t, const Bytes& payload) {
        // Arrived expects the lock to be held, while OnSpawn below takes it itself.
        std::lock_guard lock(mutex_);
        Arrived(to.CurrentPeer(), payload);
    });
    // The same request brings a member bound for the bonfire into the guild scene.
    server.On(ProtocolIn::CMD_MAP_TELEPORT1,
              [this](GameServer& to, std::int32_t, const Bytes& payload) { OnSpawn(to, payload); });
}

// Called with the lock held. Shortly after the handshake's own spawn message, so that the scene's
// map instance is known first.
void GuildActivityDesk::Arrived(GameServer::PeerId peer, const Bytes& payload) {
    const std::int32_t scene = FirstInt32(payload).value_or(0);
    // The scene is noted before the escort check, so that leaving an escort map is seen too. A
    // payload without a number is stored as 0, which is no escort map.
    scenes_[peer] = scene;
    if (!EscortMap(scene)) return;
    std::vector<SceneHandshake::Spawn> spawns{EscortMaster()};
    // A hero who arrives in the middle of a run sees the cart where it is by now, not at its
    // start.
    if (RunningNow() && runScene_ == scene) spawns.push_back(Cart(cart_, CartX(RunSecondsNow())));
    Soon(peer, SceneHandshake::CreatureMini(spawns), 0.3);
}

// Called with the lock held. The run goes in the hero's escort map; its cart joins the hero's
// scene there, and leaves it at the run's end.
void GuildActivityDesk::Start(GameServer::PeerId peer, std::vector<Bytes>& answers) {
    // One run goes at a time for the whole desk. A second start gets the bare 0 and leaves the
    // running cart and its timing alone.
    if (RunningNow()) {
        answers.push_back(Payload(ProtocolOut::CMD_GUILDDART_DART_START, Int16LE(0)));
        return;
    }
    // A peer whose scene is unknown, or is no escort map, still starts a run, but in kRunScene. It
    // gets no cart here; Arrived adds the cart when the hero enters that scene in time.
    const auto at = scenes_.find(peer);
    const bool inEscortMap = at != scenes_.end() && EscortMap(at->second);
    runScene_ = inEscortMap ? at->second : kRunScene;
    // The start time is the one record of the run. Every later position and the end of the run are
    // worked out from it.
    runStart_ = std::chrono::steady_clock::now();
    answers.push_back(Payload(ProtocolOut::CMD_GUILDDART_DART_START,
                              Concat({Int16LE(1), ActivityVarint(0), ActivityVarint(runScene_)})));
    answers.push_back(Payload(
        ProtocolOut::CMD_GUILDDART_DART_BROADCAST,
        Concat({ActivityVarint(1), Text("天下会"), ActivityVarint(cart_), ActivityVarint(runScene_)})));
    if (inEscortMap) {
        answers.push_back(SceneHandshake::CreatureMini({Cart(cart_, CartX(0))}));
        // The removal is queued with the same delay that RunningNow measures, so the cart leaves
        // the scene about when the run counts as over.
        Soon(peer, SceneHandshake::CreatureRemove({kRunningCartUid}), runSeconds_);
    }
    Soon(peer, Payload(ProtocolOut::CMD_GUILDDART_DART_SUCCESS, ActivityVarint(1)), runSeconds_);
    if (print_)
        std::cout << "realm: escort cart " << cart_ << " runs in " << runScene_ << " for " << runSeconds_
                  << " s" << std::endl;
}

// Called with the lock held.
void GuildActivityDesk::Task(GameServer& server, std::int32_t id, const Bytes& payload,
                             std::vector<Bytes>& answers) {
    // The type is the second 32-bit field, after two leading bytes and the first field. A shorter
    // payload gives 0, which does no harm to the requests that do not use the type.
    const std::int32_t type = IntAt(payload, 6);
    const auto now = static_cast<std::int32_t>(server.ServerTimeMs() / 1000);
    switch (id) {
        case ProtocolIn::CMD_GUILD_TASK_LIST:
            answers.push_back(TaskList(taskCounts_, stage_));
            return;
        case ProtocolIn::CMD_GUILD_ACCEPT_TASK:
            // A member holds one guild task at a time.
            if (curTask_ != 0) {
                // The return skips the member's record below; a refusal changes nothing, so there
                // is nothing new to tell.
                answers.push_back(Payload(ProtocolOut::CMD_GUILD_ACCEPT_TASK, Bytes{0}));
                return;
            }
            curTask_ = type;
            takenAt_ = now;
            answers.push_back(Payload(ProtocolOut::CMD_GUILD_ACCEPT_TASK, Bytes{1}));
            break;
        case ProtocolIn::CMD_GUILD_GIVEUP_TASK:
            // Giving up without a task is passed over in silence, and the time of the last giving
            // up stays as it was.
            if (curTask_ == 0) return;
            curTask_ = 0;
            givenUpAt_ = now;
            break;
        case ProtocolIn::CMD_GUILD_COMPLETE_TASK:
            if (curTask_ == 0) return;
            curTask_ = 0;
            ++completed_;
            // A type not seen before starts at 0 in the map, so its first completion is told as 1.
            // The new count goes out ahead of the member's record.
            answers.push_back(Payload(ProtocolOut::CMD_GUILD_TASK,
                                      Concat({ActivityVarint(type), ActivityVarint(++taskCounts_[type])})));
            break;
        case ProtocolIn::CMD_GUILD_MEMBER_TASK:
            break;
        default:
            return;
    }
    // Cases that break, and not return, end here: after accepting, giving up or completing, and on
    // a plain request, the client gets the record as it now stands.
    answers.push_back(MemberTask(curTask_, takenAt_, givenUpAt_, completed_));
}

// Works on the local time of day of the machine, with milliseconds dropped: 20:00:30 local is
// 72030 seconds since midnight. The result is negative once today's appearance has passed; it does
// not roll over to tomorrow, and Fight deals with that.
std::int32_t GuildActivityDesk::SecondsToAppearance(std::int64_t serverMs) {
    const std::time_t now = static_cast<std::time_t>(serverMs / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    const std::int32_t sinceMidnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return kAppearanceSecond - sinceMidnight;
}

// Called with the lock held. The hero moves into the boss scene; the boss's presence (22077 with
// the monster, no boxes) opens the fight panel; at the appearance the inspire count 0 turns the
// panel to the fight; the ranks follow each second as the guild's progress rises to the kill,
// then the kill time, the won result and the first treasure wave; a lost fight ends in its result.
void GuildActivityDesk::Fight(GameServer& server, GameServer::PeerId peer, std::vector<Bytes>& answers) {
    // One reading of the server time serves both the appearance and the kill time, so the two
    // agree.
    const std::int64_t nowMs = server.ServerTimeMs();
    answers.push_back(SceneHandshake::Teleport(kBossScene));
    Soon(peer, BossBox(1, 0), kPresenceSeconds);
    // The appearance comes at least one second after the presence, which must open the panel
    // first. This also covers a hero who joins after the hour: the negative wait is replaced and
    // the fight starts shortly.
    const double appearance = std::max<double>(kPresenceSeconds + 1, SecondsToAppearance(nowMs));
    Soon(peer, Payload(ProtocolOut::CMD_GUILD_BOSS_INSPIRE, ActivityVarint(0)), appearance);
    const std::int32_t finalProgress = fightLost_ ? 5000 : 10000;
    // Multiplying before dividing keeps the steps even in whole numbers, and the last second gives
    // exactly finalProgress. Every ranking is queued here in advance; nothing recalculates them
    // during the fight.
    for (int second = 1; second <= kFightSeconds; ++second)
        Soon(peer, BossRank(second * finalProgress / kFightSeconds), appearance + second);
    if (fightLost_) {
        Soon(peer, BossResult(false, kFightSeconds, 0), appearance + kFightSeconds + 0.2);
        if (print_)
            std::cout << "realm: guild lord fight joined, the boss shows up in " << appearance
                      << " s, the fight to be lost" << std::endl;
        // A lost fight stops here, without a kill time or treasure.
        return;
    }
    // The extra 0.2 s puts the kill after the last ranking. The result and the first wave then
    // follow at steps of 0.1 s, so the client gets them in this order.
    const double kill = appearance + kFightSeconds + 0.2;
    // The kill time is the server second the first wave is told in, so that its waves start whole.
    const auto killed =
        static_cast<std::int32_t>((nowMs + static_cast<std::int64_t>((kill + 0.2) * 1000)) / 1000);
    // For example, with nowMs 1000500 and kill 30.2 the wave is due at about 1030900 ms, so the
    // second told is 1030.
    Soon(peer, Payload(ProtocolOut::CMD_GUILD_BOSS_KILL_TIME, ActivityVarint(killed)), kill);
    Soon(peer, BossResult(true, kFightSeconds, 1), kill + 0.1);
    Soon(peer, BossBox(0, kBoxes), kill + 0.2);
    if (print_)
        std::cout << "realm: guild lord fight joined, the boss shows up in " << appearance << " s"
                  << std::endl;
}

// Called with the lock held. The delay runs from this call on the steady clock, so changes to the
// wall clock do not shift a queued message, and messages that must keep an order are given
// different delays.
void GuildActivityDesk::Soon(GameServer::PeerId peer, Bytes payload, double seconds) {
    Later(peer, std::move(payload), std::chrono::steady_clock::now() + SteadySeconds(seconds));
}

void GuildActivityDesk::Answer(GameServer& server, std::int32_t id, const Bytes& payload) {
    const GameServer::PeerId peer = server.CurrentPeer();
    // Answers are gathered under the lock and sent after the inner block has released it, so the
    // mutex is not held during the send. Helpers called from the switch must not lock it again.
    std::vector<Bytes> answers;
    {
        std::lock_guard lock(mutex_);
        // Every request is noted before it is handled, so Heard also lists those that are refused
        // or left unanswered.
        heard_.push_back(id);
        if (print_) std::cout << "realm: guild activities heard " << id << std::endl;
        switch (id) {
            case ProtocolIn::CMD_GUILD_BOSS_TOP:
                // In the preview-first mode a record request that comes too early is not answered
                // but remembered by its peer. There is room for one such peer.
                if (previewFirst_ && !previewTold_) {
                    heldRecord_ = peer;
                    break;
                }
                // The preview counts for one record only; in that mode the next record request
                // waits for a new preview.
                previewTold_ = false;
                answers.push_back(BossRecord());
                break;
            case ProtocolIn::CMD_GUILD_BOSS_PREVIEW:
                answers.push_back(BossPreview(target_));
                // The held record goes out right behind the preview, in the same batch. If nothing
                // was held for this peer, the preview is noted instead, so that the record request
                // still to come is answered at once.
                if (heldRecord_ && *heldRecord_ == peer) {
                    heldRecord_.reset();
                    answers.push_back(BossRecord());
                } else if (previewFirst_) {
                    previewTold_ = true;
                }
                break;
            case ProtocolIn::CMD_GUILD_BOSS_SELECT:
                // The choice is kept, and later previews report it as their target.
                target_ = IntAt(payload, 2);
                answers.push_back(Payload(ProtocolOut::CMD_GUILD_BOSS_SELECT,
                                          Concat({ActivityVarint(target_), ActivityVarint(0)})));
                break;
            case ProtocolIn::CMD_GUILD_BOSS_INSPIRE:
                // The count goes up before it is told, so the first request gets 1. The 0 that
                // Fight sends at the appearance does not reset it.
                answers.push_back(Payload(ProtocolOut::CMD_GUILD_BOSS_INSPIRE, ActivityVarint(++inspires_)));
                break;
            case ProtocolIn::CMD_GUILD_BOSS_JOIN_IN:
                Fight(server, peer, answers);
                break;
            case ProtocolIn::CMD_GUILDDART_APPLY_DART:
                answers.push_back(Apply(cart_, funds_));
                break;
            case ProtocolIn::CMD_GUILDDART_UPGRADE_DART:
                // At kFirstCart + 5 the upgrades end: the cart and the funds stay the same, and
                // the client is still told both.
                if (cart_ < kFirstCart + 5) {
                    ++cart_;
                    funds_ -= kUpgradeCost;
                }
                answers.push_back(Payload(ProtocolOut::CMD_GUILDDART_UPGRADE_DART,
                                          Concat({ActivityVarint(cart_), Int64LE(funds_)})));
                break;
            case ProtocolIn::CMD_GUILDDART_DART_START:
                Start(peer, answers);
                break;
            case ProtocolIn::CMD_GUILDDART_DART_TRACE:
                // Where the cart is now on its road; at its start before a run and after its end.
                if (RunningNow()) {
                    // The place is worked out once, so the traced text and the move below name the
                    // same point.
                    const std::int32_t x = CartX(RunSecondsNow());
                    answers.push_back(
                        Payload(ProtocolOut::CMD_GUILDDART_DART_TRACE,
                                Concat({ActivityVarint(kRunningCartUid),
                                        Text(std::to_string(x) + ",0," + std::to_string(kCartZ))})));
                    const auto at = scenes_.find(peer);
                    // The move goes only to a hero standing in the run's scene, where the cart's
                    // creature can be; elsewhere the text alone is sent.
                    if (at != scenes_.end() && at->second == runScene_)
                        answers.push_back(SceneMoves::MovePos(kRunningCartUid, {x, 0, kCartZ}, 90));
                }
                break;
            case ProtocolIn::CMD_GUILDDART_DART_CHANGE_NAME:
                // Only the uid of the cart now running gets its name; another uid, a payload
                // without a number or a finished run gets no answer.
                if (FirstInt32(payload) == kRunningCartUid && RunningNow())
                    answers.push_back(Payload(ProtocolOut::CMD_GUILDDART_DART_CHANGE_NAME,
                                              Concat({ActivityVarint(kRunningCartUid), Text("天下会")})));
                break;
            case ProtocolIn::CMD_GUILD_TASK_LIST:
            case ProtocolIn::CMD_GUILD_ACCEPT_TASK:
            case ProtocolIn::CMD_GUILD_GIVEUP_TASK:
            case ProtocolIn::CMD_GUILD_COMPLETE_TASK:
            case ProtocolIn::CMD_GUILD_MEMBER_TASK:
                Task(server, id, payload, answers);
                break;
            case ProtocolIn::CMD_GUILD_TASK_DIVIDEND_LIST:
                answers.push_back(Payload(ProtocolOut::CMD_GUILD_TASK_DIVIDEND_LIST,
                                          Concat({Int16LE(2), ActivityVarint(5132), ActivityVarint(12),
                                                  ActivityVarint(5141), ActivityVarint(1)})));
                break;
            default:
                Bonfire(peer, id, payload, answers);
                break;
        }
    }
    // The list goes out in the order it was filled, so a helper's first entry, such as the
    // teleport in Fight, comes first.
    server.Send(answers);
}

// Returns a copy made under the lock, so the caller can read it while further requests are being
// noted.
std::vector<std::int32_t> GuildActivityDesk::Heard() const {
    std::lock_guard lock(mutex_);
    return heard_;
}

std::int32_t GuildActivityDesk::Target() const {
    std::lock_guard lock(mutex_);
    return target_;
}

std::int32_t GuildActivityDesk::Inspires() const {
    std::lock_guard lock(mutex_);
    return inspires_;
}

}  // namespace realm
