/*
 * Runs combat along two paths that meet in one locked state. Client requests enter through
 * OnPayload, which logs them, takes hit points off struck targets and sends the results to every
 * client. The scripted boss fight is started there too, by a client's readiness request, but
 * advances only when Step is called and finds steps due. Both paths collect their messages under
 * the lock and send them after releasing it. The static builders further down only encode their
 * arguments and touch no state.
 */
#include "realm/combat/CombatDesk.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/SceneMoves.h"
#include "realm/world/WorldRelay.h"

namespace realm {

namespace {

Bytes Float(float value) { return WorldRelay::Float32LE(value); }

// The six int32 fields of a cast request: target, skill, aimed x and z, the caster's x and z.
std::optional<std::vector<std::int32_t>> CastFields(const Bytes& payload) {
    std::vector<std::int32_t> fields;
    // Reads at offsets 2, 6, 10, 14, 18 and 22, past the two bytes of the command id. One missing
    // field voids the whole cast, so callers can index all six without checking.
    for (std::size_t at = 2; fields.size() < 6; at += 4) {
        const std::optional<std::int32_t> field = Int32At(payload, at);
        if (!field) return std::nullopt;
        fields.push_back(*field);
    }
    return fields;
}

// The readiness request is not among these: OnPayload deals with it earlier, and it never reaches
// the request log.
bool Recorded(std::int32_t id) {
    return id == ProtocolIn::CMD_MAP_ATK || id == ProtocolIn::CMD_MAP_HERO_ATK ||
           id == ProtocolIn::CMD_MAP_DIR_START || id == ProtocolIn::CMD_MAP_DIR_END ||
           id == ProtocolIn::CMD_MAP_DIR_POS || id == ProtocolIn::CMD_ROLE_PKMODE;
}

}  // namespace

CombatDesk::CombatDesk(HeroOf heroOf)
    : heroOf_(std::move(heroOf)), clock_([] { return std::chrono::steady_clock::now(); }) {}

// Entry i is the time of step i in Fight, so the two lists must keep the same length, sixteen, and
// the same order. The times must not decrease, because Step stops at the first one not yet due.
// The stun set at 1500 ends at 4500, which is kStunSeconds later; changing that constant means
// moving the entry as well.
const std::vector<std::chrono::milliseconds>& CombatDesk::FightTimes() {
    using std::chrono::milliseconds;
    // The boss warns of its smash, marks the hero with its hate, stuns it and throws it back, turns,
    // lets the stun end after kStunSeconds, fires its area with a circling bullet, and has its
    // smash broken off.
    static const std::vector<milliseconds> times{
        milliseconds(0),    milliseconds(0),    milliseconds(500),  milliseconds(1500),
        milliseconds(2000), milliseconds(2000), milliseconds(3000), milliseconds(3500),
        milliseconds(4500), milliseconds(5000), milliseconds(5500), milliseconds(5500),
        milliseconds(6000), milliseconds(7500), milliseconds(8000), milliseconds(8500)};
    return times;
}

void CombatDesk::SetHeroPlace(HeroPlace place) { SetLocked(heroPlace_, std::move(place)); }

void CombatDesk::SetClock(Clock clock) { SetLocked(clock_, std::move(clock)); }

// Only arms or disarms the next start; a fight already under way goes on.
void CombatDesk::FightWhenReady(bool on) { SetLocked(fightWhenReady_, on); }

bool CombatDesk::Fighting() const {
    std::lock_guard lock(mutex_);
    // Stays true after the last step has gone out: a fight ends only when the boss dies or the
    // fighter's client leaves.
    return fight_.has_value();
}

void CombatDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On(
        {ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV, ProtocolIn::CMD_MAP_ATK, ProtocolIn::CMD_MAP_HERO_ATK,
         ProtocolIn::CMD_MAP_DIR_START, ProtocolIn::CMD_MAP_DIR_END, ProtocolIn::CMD_MAP_DIR_POS,
         ProtocolIn::CMD_ROLE_PKMODE},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
    // A fight whose client left is over.
    server.OnPeerClosed([this](GameServer&, GameServer::PeerId peer) {
        // Another client's leaving changes nothing, and the boss keeps the hit points it has lost.
        std::lock_guard lock(mutex_);
        if (fight_ && fight_->peer == peer) fight_.reset();
    });
}

std::vector<CombatDesk::Request> CombatDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::int32_t> CombatDesk::RequestIds() const {
    std::vector<std::int32_t> ids;
    // Requests takes the lock and returns a copy, so the ids are picked out without holding it.
    for (const Request& request : Requests()) ids.push_back(request.commandId);
    return ids;
}

std::optional<std::int32_t> CombatDesk::HpOf(std::int32_t id) const {
    std::lock_guard lock(mutex_);
    const auto found = hp_.find(id);
    // None means never struck; a character that has died is still held, with 0.
    if (found == hp_.end()) return std::nullopt;
    return found->second;
}

std::int32_t CombatDesk::HeroFor(GameServer::PeerId peer) const {
    // The handshake hero stands in both when no source was given and when the source knows no hero
    // for this connection. OnPayload calls this with the lock held, so the source must not call
    // back into a method of this desk that locks.
    if (heroOf_)
        if (const std::optional<std::int32_t> hero = heroOf_(peer)) return *hero;
    return SceneHandshake::kHeroId;
}

// The caller holds the lock; the place source takes its own, never this one.
std::pair<std::int32_t, std::int32_t> CombatDesk::PlaceOf(GameServer::PeerId peer) const {
    if (heroPlace_)
        if (const auto place = heroPlace_(peer)) return *place;
    const SceneHandshake::Spawn hero = SceneHandshake().hero;
    return {hero.x, hero.z};
}

// The caller holds the lock, so that lines from two connections do not mix.
void CombatDesk::Print(const std::string& line) const {
    if (print_) std::cout << "realm: " << line << std::endl;
}

void CombatDesk::Step() {
    std::vector<Bytes> out;
    GameServer* server = nullptr;
    GameServer::PeerId to = 0;
    {
        std::lock_guard lock(mutex_);
        if (!fight_ || !server_) return;
        const std::vector<std::chrono::milliseconds>& times = FightTimes();
        // Read once, so that the check below and the loop further down judge by the same moment.
        const auto now = clock_();
        // Covers both the lead, when even the step at 0 is still ahead, and a script that has run
        // out. Past this line at least one step is due.
        if (fight_->next >= times.size() || now < fight_->start + times[fight_->next]) return;
        if (fight_->next == 0)
            Print("the bandits' chief " + std::to_string(kBoss) + " fights hero " +
                  std::to_string(fight_->hero));
        // The place is asked for anew on each call with steps due, so later steps follow a hero
        // that has moved; steps sent together share one place.
        const auto [x, z] = PlaceOf(fight_->peer);
        const std::vector<Bytes> steps = Fight(fight_->hero, x, z);
        // Catches up when calls come late. With next at 3 and 2100 ms gone, the steps at 1500,
        // 2000 and 2000 go out together and next stops at 6, whose time is 3000.
        while (fight_->next < times.size() && now >= fight_->start + times[fight_->next])
            out.push_back(steps[fight_->next++]);
        server = server_;
        to = fight_->peer;
    }
    // Uses the copies taken under the lock, since fight_ may be reset once it is released.
    server->SendTo(to, out);
}

namespace {

std::string At(std::int32_t x, std::int32_t z) {
    return "(" + std::to_string(x) + ", " + std::to_string(z) + ")";
}

}  // namespace

void CombatDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    const GameServer::PeerId peer = server.CurrentPeer();
    if (id == ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV) {
        // The client asks for the server level once its HUD is ready: the hero is in the world.
        std::lock_guard lock(mutex_);
        // Clearing the flag makes one arming good for one fight. The start lies kFightLead ahead:
        // ready at 10 s on the clock, the first step is due at 15 s and the last at 23.5 s.
        if (fightWhenReady_ && !fight_) {
            fightWhenReady_ = false;
            fight_ = Running{peer, HeroFor(peer), clock_() + kFightLead, 0};
        }
        return;
    }
    if (!Recorded(id)) return;
    std::optional<std::vector<std::int32_t>> cast;
    // A cast too short to parse stays in the log but has no effect and sends nothing.
    if (id == ProtocolIn::CMD_MAP_ATK) cast = CastFields(payload);
    // What every client sees, then what the fight's own client alone sees.
    std::vector<Bytes> out;
    std::vector<Bytes> toFighter;
    GameServer::PeerId fighter = 0;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({peer, id, payload});
        const std::int32_t caster = HeroFor(peer);
        const std::string who = "hero " + std::to_string(caster);
        if (cast) {
            const std::int32_t target = (*cast)[0];
            const std::int32_t skill = (*cast)[1];
            std::vector<std::int32_t> targets;
            std::vector<std::pair<std::int32_t, std::int32_t>> at;
            // Target -1 is a cast at a spot: it is still shown to every client, with an empty
            // target list, and hurts nobody.
            if (target != -1) {
                targets.push_back(target);
                at.emplace_back((*cast)[2], (*cast)[3]);
            }
            // Put in before any hurt or death, so that clients get the cast first. The last two
            // fields are the caster's own place as its client reported it.
            out.push_back(Cast(caster, targets, at, skill, (*cast)[4], (*cast)[5]));
            if (targets.empty())
                Print(who + " casts " + std::to_string(skill) + " at " + At((*cast)[2], (*cast)[3]));
            for (std::int32_t hit : targets) {
                const std::int32_t hpMax = hit == kBoss ? kBossHp : kOtherHp;
                // Inserts the full hit points on the first strike only; on later ones the entry
                // keeps what is left.
                auto [entry, fresh] = hp_.try_emplace(hit, hpMax);
                const std::int32_t before = entry->second;
                // The cast has already been queued; skipping here prevents a second hurt and a
                // second death for the same character.
                if (before == 0) {
                    Print(who + " strikes " + std::to_string(hit) + " with " + std::to_string(skill) +
                          ", which is dead already");
                    continue;
                }
                // Clamped at 0, and the hurt reports what was really lost rather than kHeroDamage:
                // with 300 left it would say 300. A target other than the boss goes from 1000 to
                // 500 to 0, so it dies on the second hit.
                entry->second = std::max(0, before - kHeroDamage);
                out.push_back(Hurt(hit, caster, entry->second, hpMax, before - entry->second, 0, skill));
                Print(who + " strikes " + std::to_string(hit) + " with " + std::to_string(skill) + ": " +
                      std::to_string(entry->second) + "/" + std::to_string(hpMax) + " left");
                if (entry->second > 0) continue;
                out.push_back(SceneMoves::Die(hit, caster, ""));
                Print(std::to_string(hit) + " falls to " + who);
                // Any hero may strike the last blow, but the battle flag goes to the client the
                // fight was started for. Its peer must be read before the reset, which also drops
                // the steps not yet sent.
                if (hit == kBoss && fight_) {
                    toFighter.push_back(EnterBattle(false));
                    fighter = fight_->peer;
                    fight_.reset();
                }
            }
        } else if (id == ProtocolIn::CMD_MAP_HERO_ATK) {
            // The companion's cast is logged and printed only; nothing is sent back. A payload
            // without the skill field prints as "?".
            const std::optional<std::int32_t> skill = Int32At(payload, 6);
            Print("the companion of " + who + " casts " +
                  (skill ? std::to_string(*skill) : std::string("?")));
        } else if (id == ProtocolIn::CMD_ROLE_PKMODE) {
            const std::optional<std::int32_t> mode = Int32At(payload, 2);
            Print(who + " asks for battle mode " + (mode ? std::to_string(*mode) : std::string("?")));
        } else {
            Print(who + " turns (" + std::to_string(id) + ")");
        }
    }
    // Every client sees the cast and its hurt, the caster's own client too.
    for (const Bytes& message : out)
        for (GameServer::PeerId to : server.Peers()) server.SendTo(to, message);
    // Comes after the broadcast, so the fighter hears of the boss's death before its battle flag
    // goes off. The list is empty unless the boss has just died in a running fight.
    server.SendTo(fighter, toFighter);
}

// Builds all sixteen steps for one hero place and keeps no state, so Step can rebuild the list and
// take only the entries that are due.
std::vector<Bytes> CombatDesk::Fight(std::int32_t hero, std::int32_t heroX, std::int32_t heroZ) {
    const SceneMoves::Point bossAt{kBossX, 0, kBossZ};
    const SceneMoves::Point heroAt{heroX, 0, heroZ};
    // Thrown straight away from the boss (along -x when it stands on the boss).
    const double dx = heroX - kBossX;
    const double dz = heroZ - kBossZ;
    // Coordinates are whole numbers, so a distance under 1 means the very same point, where
    // dividing by it would fail. Otherwise the offset is scaled to kKnockBack: a hero 300 and 400
    // away along x and z is at distance 500 and is thrown a further 90 and 120.
    const double away = std::hypot(dx, dz);
    const auto thrownX =
        static_cast<std::int32_t>(std::lround(heroX + (away < 1 ? -kKnockBack : dx / away * kKnockBack)));
    const auto thrownZ =
        static_cast<std::int32_t>(std::lround(heroZ + (away < 1 ? 0 : dz / away * kKnockBack)));
    // The order is tied to FightTimes by position. The second Buff has the same uid as the first
    // and no time left, which is how the stun ends. The bullet must be spawned before it moves or
    // circles, and is removed last.
    return {
        EnterBattle(true),
        Cast(kBoss, {hero}, {{heroX, heroZ}}, kSmash, kBossX, kBossZ),
        HateLine(kBoss, hero),
        Buff(hero, kStunUid, kStunBuff, 1, kStunSeconds),
        Repel(kBoss, hero, thrownX, thrownZ, kCharge, 800),
        BuffResult(kBoss, hero, kStunBuff, 0),
        DirStart(kBoss, 0, 90, 180, 1),
        DirEnd(kBoss, 90),
        Buff(hero, kStunUid, kStunBuff, 1, 0),
        Ballistic(kBoss, kFireArea, 0, heroX, heroZ),
        BulletSpawn(kBoss, kFireArea, kBossX, kBossZ),
        SceneMoves::MoveStart(kBullet, bossAt, 0, heroAt),
        Rotate(kBullet, 0, 200, 90),
        SceneMoves::MoveEnd(kBullet, heroAt, 0),
        SceneHandshake::CreatureRemove({kBullet}),
        Interrupt(hero, kBoss, kSmash),
    };
}

Bytes CombatDesk::EnterBattle(bool in) {
    return Payload(ProtocolOut::CMD_MAP_ENTERBATTLE, Bytes{static_cast<std::uint8_t>(in ? 1 : 0)});
}

Bytes CombatDesk::Cast(std::int32_t caster, const std::vector<std::int32_t>& targets,
                       const std::vector<std::pair<std::int32_t, std::int32_t>>& at, std::int32_t skill,
                       std::int32_t newX, std::int32_t newZ) {
    // The count has a fixed 16 bits while the other numbers are varints. It is written even when
    // 0, so the skill and the caster's place can still be found after an empty list.
    Bytes body = Concat({SignedVarint(caster), Int16LE(static_cast<std::int16_t>(targets.size()))});
    // Each target is paired by index with its aimed place, so "at" must have at least as many
    // entries as targets; nothing checks this.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Bytes entry =
            Concat({SignedVarint(targets[i]), SignedVarint(at[i].first), SignedVarint(at[i].second)});
        body.insert(body.end(), entry.begin(), entry.end());
    }
    const Bytes tail = Concat({SignedVarint(skill), SignedVarint(newX), SignedVarint(newZ)});
    body.insert(body.end(), tail.begin(), tail.end());
    return Payload(ProtocolOut::CMD_MAP_ATK, body);
}

// Here hp is what remains after the hit and damage what the hit took, so the two add up to the hit
// points before it.
Bytes CombatDesk::Hurt(std::int32_t target, std::int32_t caster, std::int32_t hp, std::int32_t hpMax,
                       std::int32_t damage, std::int32_t damageType, std::int32_t skill) {
    return Payload(ProtocolOut::CMD_MAP_DAMAGE,
                   Concat({SignedVarint(target), SignedVarint(caster), SignedVarint(hp), SignedVarint(hpMax),
                           SignedVarint(damage), SignedVarint(damageType), SignedVarint(skill)}));
}

Bytes CombatDesk::Repel(std::int32_t caster, std::int32_t target, std::int32_t x, std::int32_t z,
                        std::int32_t skill, std::int32_t speed) {
    return Payload(ProtocolOut::CMD_MAP_REPEL,
                   Concat({SignedVarint(caster), SignedVarint(target), SignedVarint(x), SignedVarint(z),
                           SignedVarint(skill), SignedVarint(speed)}));
}

Bytes CombatDesk::Buff(std::int32_t target, std::int32_t uid, std::int32_t tid, std::int32_t stack,
                       std::int32_t leftTime) {
    // The message carries a list of buffs, and this form always sends one, hence the fixed count
    // of 1 ahead of the uid.
    return Payload(ProtocolOut::CMD_MAP_BUFF,
                   Concat({SignedVarint(target), Int16LE(1), SignedVarint(uid), SignedVarint(tid),
                           SignedVarint(stack), SignedVarint(0), SignedVarint(leftTime), SignedVarint(1)}));
}

Bytes CombatDesk::DirStart(std::int32_t id, float dir, float dirTarget, float speed, std::uint8_t type) {
    return Payload(ProtocolOut::CMD_MAP_DIR_START,
                   Concat({SignedVarint(id), Float(dir), Float(dirTarget), Float(speed), Bytes{type}}));
}

Bytes CombatDesk::DirEnd(std::int32_t id, float dir) {
    return Payload(ProtocolOut::CMD_MAP_DIR_END, Concat({SignedVarint(id), Float(dir)}));
}

Bytes CombatDesk::BuffResult(std::int32_t source, std::int32_t target, std::int32_t buff,
                             std::int32_t result) {
    return Payload(ProtocolOut::CMD_BUFF_RESULT, Concat({SignedVarint(source), SignedVarint(target),
                                                         SignedVarint(buff), SignedVarint(result)}));
}

Bytes CombatDesk::Ballistic(std::int32_t caster, std::int32_t skill, std::int32_t ballistic, std::int32_t x,
                            std::int32_t z) {
    return Payload(ProtocolOut::CMD_MAP_BALLISTIC_INFO,
                   Concat({SignedVarint(caster), SignedVarint(skill), SignedVarint(ballistic),
                           SignedVarint(x), SignedVarint(z)}));
}

Bytes CombatDesk::HateLine(std::int32_t boss, std::int32_t player) {
    return Payload(ProtocolOut::CMD_MAP_HATRED_LINE, Concat({SignedVarint(boss), SignedVarint(player)}));
}

Bytes CombatDesk::Rotate(std::int32_t bullet, float startAngle, std::int32_t radius, float speed) {
    // Angle and speed go as floats, the radius as a varint. The tail in BulletSpawn differs: there
    // the speed is a varint as well.
    return Payload(ProtocolOut::CMD_MAP_CREATURE_ROTATE_START,
                   Concat({SignedVarint(bullet), Float(startAngle), SignedVarint(radius), Float(speed)}));
}

// The one who breaks the skill comes first, then the one whose skill is broken: Fight passes the
// hero, then the boss.
Bytes CombatDesk::Interrupt(std::int32_t fromWho, std::int32_t owner, std::int32_t skill) {
    return Payload(ProtocolOut::CMD_SKILL_INTERRUPT,
                   Concat({SignedVarint(fromWho), SignedVarint(owner), SignedVarint(skill)}));
}

Bytes CombatDesk::BulletSpawn(std::int32_t caster, std::int32_t skill, std::int32_t x, std::int32_t z) {
    // The common head of a record of no kind of its own, marked as a bullet (kind 10), then the
    // bullet's tail: skill, caster, ballistic 0, circling at 0 degrees, 90 degrees a second, 2 m.
    const SceneHandshake::Spawn head = SceneHandshake::Make(kBullet, 0, x, z, 0);
    Bytes record = SceneHandshake::Record(head);
    // Overwrites the byte right after the id. The id is a varint of varying length, so the
    // position is computed from the same kBullet that the head was made with; a different id in
    // either place could hit the wrong byte.
    record[SignedVarint(kBullet).size()] = 10;
    const Bytes tail = Concat({SignedVarint(skill), SignedVarint(caster), SignedVarint(0), SignedVarint(1),
                               Float(0), SignedVarint(90), SignedVarint(200)});
    record.insert(record.end(), tail.begin(), tail.end());
    // The message holds a list of creatures, here a single one, so the count goes ahead of the
    // record.
    return Payload(ProtocolOut::CMD_CREATURE_MINI, Concat({Int16LE(1), record}));
}

}  // namespace realm
