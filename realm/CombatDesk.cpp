#include "realm/CombatDesk.h"

#include <algorithm>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/SceneHandshake.h"
#include "realm/SceneMoves.h"
#include "realm/WorldRelay.h"

namespace realm {

namespace {

Bytes Float(float value) { return WorldRelay::Float32LE(value); }

// The six int32 fields of a cast request: target, skill, aimed x and z, the caster's x and z.
std::optional<std::vector<std::int32_t>> CastFields(const Bytes& payload) {
    std::vector<std::int32_t> fields;
    for (std::size_t at = 2; fields.size() < 6; at += 4) {
        const std::optional<std::int32_t> field = Int32At(payload, at);
        if (!field) return std::nullopt;
        fields.push_back(*field);
    }
    return fields;
}

bool Recorded(std::int32_t id) {
    return id == ProtocolIn::CMD_MAP_ATK || id == ProtocolIn::CMD_MAP_HERO_ATK ||
           id == ProtocolIn::CMD_MAP_DIR_START || id == ProtocolIn::CMD_MAP_DIR_END ||
           id == ProtocolIn::CMD_MAP_DIR_POS || id == ProtocolIn::CMD_ROLE_PKMODE;
}

}  // namespace

CombatDesk::CombatDesk(HeroOf heroOf) : heroOf_(std::move(heroOf)) {}

void CombatDesk::FightOnSpawn(bool on) {
    std::lock_guard lock(mutex_);
    fightOnSpawn_ = on;
}

void CombatDesk::AttachTo(GameServer& server) {
    server.AddResponder([this](GameServer& from, const Bytes& payload) { OnPayload(from, payload); });
}

void CombatDesk::SendFight(GameServer& server, GameServer::PeerId peer, std::int32_t heroX,
                           std::int32_t heroZ) const {
    for (const Bytes& message : Fight(HeroFor(peer), heroX, heroZ)) server.SendTo(peer, message);
}

std::vector<CombatDesk::Request> CombatDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::int32_t> CombatDesk::RequestIds() const {
    std::vector<std::int32_t> ids;
    for (const Request& request : Requests()) ids.push_back(request.commandId);
    return ids;
}

std::optional<std::int32_t> CombatDesk::HpOf(std::int32_t id) const {
    std::lock_guard lock(mutex_);
    const auto found = hp_.find(id);
    if (found == hp_.end()) return std::nullopt;
    return found->second;
}

std::int32_t CombatDesk::HeroFor(GameServer::PeerId peer) const {
    if (heroOf_)
        if (const std::optional<std::int32_t> hero = heroOf_(peer)) return *hero;
    return SceneHandshake::kHeroId;
}

void CombatDesk::OnPayload(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> id = CommandIdOf(payload);
    if (!id) return;
    const GameServer::PeerId peer = server.CurrentPeer();
    if (*id == ProtocolIn::CMD_MAP_TELEPORT1) {
        bool fight = false;
        {
            std::lock_guard lock(mutex_);
            std::swap(fight, fightOnSpawn_);
        }
        // The spawn answer goes first (the handshake answers the same request), so the boss and
        // the hero are there before the fight begins.
        if (fight) SendFight(server, peer, 100, 250);
        return;
    }
    if (!Recorded(*id)) return;
    std::optional<std::vector<std::int32_t>> cast;
    if (*id == ProtocolIn::CMD_MAP_ATK) cast = CastFields(payload);
    std::vector<Bytes> out;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({peer, *id, payload});
        if (cast) {
            const std::int32_t caster = HeroFor(peer);
            const std::int32_t target = (*cast)[0];
            const std::int32_t skill = (*cast)[1];
            std::vector<std::int32_t> targets;
            std::vector<std::pair<std::int32_t, std::int32_t>> at;
            if (target != -1) {
                targets.push_back(target);
                at.emplace_back((*cast)[2], (*cast)[3]);
            }
            out.push_back(Cast(caster, targets, at, skill, (*cast)[4], (*cast)[5]));
            for (std::int32_t hit : targets) {
                const std::int32_t hpMax = hit == kBoss ? kBossHp : 1000;
                auto [entry, fresh] = hp_.try_emplace(hit, hpMax);
                const std::int32_t before = entry->second;
                entry->second = std::max(0, before - kHeroDamage);
                out.push_back(Hurt(hit, caster, entry->second, hpMax, before - entry->second, 0, skill));
            }
        }
    }
    // Every client sees the cast and its hurt, the caster's own client too.
    for (const Bytes& message : out)
        for (GameServer::PeerId to : server.Peers()) server.SendTo(to, message);
}

std::vector<Bytes> CombatDesk::Fight(std::int32_t hero, std::int32_t heroX, std::int32_t heroZ) {
    const SceneMoves::Point bossAt{kBossX, 0, kBossZ};
    const SceneMoves::Point heroAt{heroX, 0, heroZ};
    std::vector<Bytes> fight{
        BossSpawn(),
        EnterBattle(true),
        Cast(kBoss, {hero}, {{heroX, heroZ}}, kSmash, kBossX, kBossZ),
        HateLine(kBoss, hero),
        Buff(hero, kStunUid, kStunBuff, 1, 3),
        Repel(kBoss, hero, heroX - 100, heroZ - 100, kCharge, 800),
        BuffResult(kBoss, hero, kStunBuff, 0),
        DirStart(kBoss, 0, 90, 180, 1),
        DirEnd(kBoss, 90),
        Ballistic(kBoss, kFireArea, 0, heroX, heroZ),
        BulletSpawn(kBoss, kFireArea, kBossX, kBossZ),
        SceneMoves::MoveStart(kBullet, bossAt, 0, heroAt),
        Rotate(kBullet, 0, 200, 90),
        SceneMoves::MoveEnd(kBullet, heroAt, 0),
        SceneHandshake::CreatureRemove({kBullet}),
        Interrupt(hero, kBoss, kSmash),
        Buff(hero, kStunUid, kStunBuff, 1, 0),
    };
    for (std::int32_t hp = kBossHp * 3 / 4; hp >= 0; hp -= kBossHp / 4)
        fight.push_back(Hurt(kBoss, hero, hp, kBossHp, kBossHp / 4, 0, 10001));
    fight.push_back(SceneMoves::Die(kBoss, hero, ""));
    fight.push_back(EnterBattle(false));
    return fight;
}

Bytes CombatDesk::EnterBattle(bool in) {
    return Payload(ProtocolOut::CMD_MAP_ENTERBATTLE, Bytes{static_cast<std::uint8_t>(in ? 1 : 0)});
}

Bytes CombatDesk::Cast(std::int32_t caster, const std::vector<std::int32_t>& targets,
                       const std::vector<std::pair<std::int32_t, std::int32_t>>& at, std::int32_t skill,
                       std::int32_t newX, std::int32_t newZ) {
    Bytes body = Concat({SignedVarint(caster), Int16LE(static_cast<std::int16_t>(targets.size()))});
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Bytes entry =
            Concat({SignedVarint(targets[i]), SignedVarint(at[i].first), SignedVarint(at[i].second)});
        body.insert(body.end(), entry.begin(), entry.end());
    }
    const Bytes tail = Concat({SignedVarint(skill), SignedVarint(newX), SignedVarint(newZ)});
    body.insert(body.end(), tail.begin(), tail.end());
    return Payload(ProtocolOut::CMD_MAP_ATK, body);
}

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
    return Payload(ProtocolOut::CMD_MAP_CREATURE_ROTATE_START,
                   Concat({SignedVarint(bullet), Float(startAngle), SignedVarint(radius), Float(speed)}));
}

Bytes CombatDesk::Interrupt(std::int32_t fromWho, std::int32_t owner, std::int32_t skill) {
    return Payload(ProtocolOut::CMD_SKILL_INTERRUPT,
                   Concat({SignedVarint(fromWho), SignedVarint(owner), SignedVarint(skill)}));
}

Bytes CombatDesk::BossSpawn() {
    SceneHandshake::Spawn boss = SceneHandshake::Make(kBoss, 1, kBossX, kBossZ, kBossRow);
    boss.hp = kBossHp;
    boss.hpMax = kBossHp;
    return SceneHandshake::CreatureMini({boss});
}

Bytes CombatDesk::BulletSpawn(std::int32_t caster, std::int32_t skill, std::int32_t x, std::int32_t z) {
    // The common head of a record of no kind of its own, marked as a bullet (kind 10), then the
    // bullet's tail: skill, caster, ballistic 0, circling at 0 degrees, 90 degrees a second, 2 m.
    const SceneHandshake::Spawn head = SceneHandshake::Make(kBullet, 0, x, z, 0);
    Bytes record = SceneHandshake::Record(head);
    record[SignedVarint(kBullet).size()] = 10;
    const Bytes tail = Concat({SignedVarint(skill), SignedVarint(caster), SignedVarint(0), SignedVarint(1),
                               Float(0), SignedVarint(90), SignedVarint(200)});
    record.insert(record.end(), tail.begin(), tail.end());
    return Payload(ProtocolOut::CMD_CREATURE_MINI, Concat({Int16LE(1), record}));
}

}  // namespace realm
