/*
 * Plays the server's part in entering a scene: it orders the scene at login, answers the client's
 * loading steps and then fills the scene with creatures. Requests are answered in OnPayload, which
 * copies the script, hero source and admission check under the lock and then sends what the static
 * builders make. Record defines one creature's bytes, CreatureMini frames several of them, and
 * SpawnList chooses which ones go out. GatherDesk uses the same builders to remove its objects and
 * bring them back.
 */
#include "realm/world/SceneHandshake.h"

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/login/RoleAnswers.h"
#include "realm/net/GameServer.h"
#include "realm/world/SceneMoves.h"

namespace realm {

// Only kind 3 gets a model and only kind 1 the monsters' camp. Fields not set here, such as hit
// points and level, keep what Spawn starts with until a caller changes them.
SceneHandshake::Spawn SceneHandshake::Make(std::int32_t id, std::uint8_t kind, std::int32_t x, std::int32_t z,
                                           std::int32_t monsterId, std::string name, std::int64_t roleId,
                                           bool spectator) {
    Spawn spawn;
    spawn.id = id;
    spawn.kind = kind;
    spawn.x = x;
    spawn.z = z;
    spawn.monsterId = monsterId;
    spawn.name = std::move(name);
    spawn.roleId = roleId;
    spawn.model = kind == 3 ? 1001 : 0;
    spawn.spectator = spectator;
    if (kind == 1) spawn.camp = kMonstersCamp;
    return spawn;
}

SceneHandshake::SceneHandshake() {
    hero = Make(kHeroId, 3, 100, 250, 0, "DemoHero", 10001);
    hero.hp = 900;
    hero.hpMax = 1000;
    // Every kind the world builds, a spectator, and kinds 4, 8 and 10, which make no character.
    others = {
        Make(8001, 1, 500, 500, 300001),
        Make(8002, 2, -300, 600, 212000101),
        Make(8003, 3, 200, -300, 0, "wanderer", 10002),
        Make(8004, 3, 250, -350, 0, "watcher", 10003, true),
        Make(8005, 5, 700, 100, 400001),
        Make(8006, 6, -700, -100, 400002),
        Make(8007, 4, 0, 0, 0),
        Make(8008, 8, 0, 0, 0),
        Make(8009, 10, 0, 0, 0),
        // A talking villager, the bandits' chief and a chest of the hero's own camp.
        Make(8010, 2, -200, 700, 212000102),
        Make(kBossId, 1, kBossX, kBossZ, kBossRow),
        Make(8012, 5, 700, -200, 400005),
        // The hero's companion and the wanderer's pet.
        Make(8013, 11, 150, 200, 40, "阿青"),
        Make(8014, 14, 250, -250, 50, "小白"),
    };
    for (Spawn& other : others)
        if (other.id == kBossId) other.hp = other.hpMax = kBossHp;
    // These two go by position: the companion must stay second to last and the pet last, or the
    // leaders land on other creatures. 8003 is the wanderer above.
    others[others.size() - 2].leaderId = kHeroId;
    others.back().leaderId = 8003;
}

std::vector<SceneHandshake::Spawn> SceneHandshake::Parade() {
    std::vector<Spawn> parade;
    // Figure 3 stands at z -500, from -800 + 100 * 3; ids and rows count up with the same index.
    for (int i = 0; i < kParadeSize; ++i)
        parade.push_back(Make(kFirstParadeId + i, 2, 400, -800 + 100 * i, kFirstParadeRow + i));
    return parade;
}

std::vector<Bytes> SceneHandshake::ParadeMoves() {
    std::vector<Bytes> moves;
    // Parade gives the same ids at each call, so these moves name the figures spawned from it.
    // Each walks 500 along z: figure 3 goes from -500 to 0.
    for (const Spawn& s : Parade())
        moves.push_back(SceneMoves::MoveStart(s.id, {s.x, 0, s.z}, 0, {s.x, 0, s.z + 500}));
    return moves;
}

Bytes SceneHandshake::ParadeEnd() {
    std::vector<std::int32_t> ids;
    for (const Spawn& s : Parade()) ids.push_back(s.id);
    return CreatureRemove(ids);
}

Bytes SceneHandshake::Teleport(std::int32_t sceneId) {
    return Payload(ProtocolOut::CMD_MAP_TELEPORT,
                   Concat({SignedVarint(sceneId), SignedVarint(0), SignedVarint(0), SignedVarint(0)}));
}

Bytes SceneHandshake::BackToPath() { return Payload(ProtocolOut::CMD_MAP_BACK_SCENE_BORN); }

Bytes SceneHandshake::MapReady(std::int32_t heroId) {
    return Payload(ProtocolOut::CMD_MAP_READY, SignedVarint(heroId));
}

Bytes SceneHandshake::MapUid(std::int32_t mapUid) {
    return Payload(ProtocolOut::CMD_MAP_UID, SignedVarint(mapUid));
}

// Records follow one another without a length, so a reader finds the next one only by knowing this
// layout exactly. A field added, dropped or written in another width shifts everything after it.
Bytes SceneHandshake::Record(const Spawn& s) {
    // Head: id, kind, position, speed, hp, max hp, state 0, camp, facing, no buffs, level,
    // selectable.
    Bytes out = Concat({SignedVarint(s.id), Bytes{s.kind}, SignedVarint(s.x), SignedVarint(s.y),
                        SignedVarint(s.z), SignedVarint(500), SignedVarint(s.hp), SignedVarint(s.hpMax),
                        Bytes{0}, Bytes{s.camp}, SignedVarint(0), Int16LE(0), Int16LE(s.level), Bytes{1}});
    Bytes tail;
    // The kind byte in the head tells the reader which tail to expect. Kinds 1 and 2 carry one
    // byte more than kinds 5, 6, 7 and 9, and kinds without a case, such as 4 and 8, end with the
    // head.
    switch (s.kind) {
        case 1:
        case 2:
            tail = Concat({SignedVarint(s.monsterId), Bytes{0}});
            break;
        case 5:
        case 6:
        case 7:
        case 9:
            tail = SignedVarint(s.monsterId);
            break;
        case 3:
            // Gender, career, no mount, no title, the name, the models and fashions, no guild,
            // the role id, grade, duel mode, camp, leader, no gathers, spectator, hidden, level.
            tail = Concat({Bytes{s.gender},
                           Bytes{s.clan},
                           SignedVarint(0),
                           SignedVarint(0),
                           Text(""),
                           SignedVarint(0),
                           Text(s.name),
                           SignedVarint(s.model),
                           SignedVarint(0),
                           SignedVarint(0),
                           SignedVarint(0),
                           SignedVarint(0),
                           SignedVarint(0),
                           SignedVarint(0),
                           SignedVarint(0),
                           Text(""),
                           Int64LE(s.roleId),
                           Bytes{0},
                           Bytes{0},
                           Bytes{s.camp},
                           Bytes{0},
                           Int16LE(0),
                           Bytes{static_cast<std::uint8_t>(s.spectator ? 1 : 0)},
                           Bytes{0},
                           SignedVarint(0)});
            break;
        case 11:
        case 14:
            // The companion's or pet's row, its name, its leader.
            tail = Concat({SignedVarint(s.monsterId), Text(s.name), SignedVarint(s.leaderId)});
            break;
        case 10:
            tail = Concat({SignedVarint(0), SignedVarint(static_cast<std::int32_t>(-1)), SignedVarint(0),
                           SignedVarint(0)});
            break;
        default:
            break;
    }
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

Bytes SceneHandshake::CreatureMini(const std::vector<Spawn>& records) {
    // The count is a signed 16-bit number, so a list must not exceed 32767 records. An empty list
    // gives a count of 0 and no records.
    Bytes body = Int16LE(static_cast<std::int16_t>(records.size()));
    for (const Spawn& spawn : records) {
        const Bytes record = Record(spawn);
        body.insert(body.end(), record.begin(), record.end());
    }
    return Payload(ProtocolOut::CMD_CREATURE_MINI, body);
}

void SceneHandshake::AttachTo(GameServer& server) {
    // The scene is ordered before the login is answered, so that the answer finds its scene.
    server.AddRoleEntry([this](GameServer& to, const Bytes& payload) {
        // Only a login payload orders the scene; a role entry through another command passes by.
        if (IsCommand(payload, ProtocolIn::CMD_LOGIN)) OnPayload(to, ProtocolIn::CMD_LOGIN, payload);
    });
    server.On({ProtocolIn::CMD_MAP_TELEPORT, ProtocolIn::CMD_MAP_BACK_SCENE_BORN, ProtocolIn::CMD_MAP_READY,
               ProtocolIn::CMD_MAP_TELEPORT1},
              [this](GameServer& to, std::int32_t id, const Bytes& payload) { OnPayload(to, id, payload); });
}

Bytes SceneHandshake::CreatureRemove(const std::vector<std::int32_t>& ids) {
    Bytes body = Int16LE(static_cast<std::int16_t>(ids.size()));
    for (std::int32_t id : ids) {
        const Bytes value = SignedVarint(id);
        body.insert(body.end(), value.begin(), value.end());
    }
    return Payload(ProtocolOut::CMD_CREATURE_REMOVE, body);
}

Bytes SceneHandshake::MapNotice(std::uint8_t kind, std::int32_t count) {
    return Payload(ProtocolOut::CMD_MAP_NOTICE,
                   Concat({Bytes{kind}, Varint(static_cast<std::uint32_t>(count))}));
}

Bytes SceneHandshake::Truncated(const std::vector<Spawn>& records, std::size_t cut) {
    Bytes whole = CreatureMini(records);
    // The count in front stays as it was, so the message announces more than it holds. A cut as
    // long as the message or longer leaves no bytes; without the comparison the unsigned
    // subtraction would wrap round.
    whole.resize(whole.size() > cut ? whole.size() - cut : 0);
    return whole;
}

void SceneHandshake::SetScript(Script script) { SetLocked(script_, std::move(script)); }

// Asked only at login; when none is set, each login gets its scene.
void SceneHandshake::SetAdmission(Admission admission) { SetLocked(admission_, std::move(admission)); }

void SceneHandshake::SetHeroSource(HeroSource source) { SetLocked(heroSource_, std::move(source)); }

std::vector<SceneHandshake::Spawn> SceneHandshake::SpawnList(const Script& script, const Spawn& me) const {
    std::vector<Spawn> all{me};
    all.insert(all.end(), others.begin(), others.end());
    // Extra players stand in rows of 19, 100 apart, from x -900 to 900. For i = 20 that is x -800,
    // z -800, id 9021, name "player21" and role id 20021.
    for (int i = 0; i < script.extraPlayers; ++i)
        all.push_back(Make(9001 + i, 3, -900 + 100 * (i % 19), -900 + 100 * (i / 19), 0,
                           "player" + std::to_string(i + 1), 20001 + i));
    return all;
}

void SceneHandshake::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) const {
    Script script;
    HeroSource source;
    Admission admission;
    {
        // The copies let the hero source and the admission check run without the lock, and one
        // request keeps one script even if SetScript is called meanwhile.
        std::lock_guard lock(mutex_);
        script = script_;
        source = heroSource_;
        admission = admission_;
    }
    // With no source set, or one that returns no value, the built-in hero is used. The source runs
    // for each request handled here and before the admission check, so it is called for refused
    // logins too.
    const Spawn me = source ? source(server).value_or(hero) : hero;
    if (id == ProtocolIn::CMD_LOGIN) {
        // A refused role login stays where it was: a game server orders no scene for it.
        if (admission && !admission(server, payload)) return;
        server.Send(Teleport(kTestScene));
        // The same list goes out again after the spawn-me request, so with this set the client is
        // sent the creatures twice.
        if (script.spawnBeforeLoad) server.Send(CreatureMini(SpawnList(script, me)));
    } else if (id == ProtocolIn::CMD_MAP_TELEPORT) {
        if (refuseTeleport) return;
        if (const std::optional<std::int32_t> scene = FirstInt32(payload)) server.Send(Teleport(*scene));
    } else if (id == ProtocolIn::CMD_MAP_BACK_SCENE_BORN) {
        server.Send(BackToPath());
    } else if (id == ProtocolIn::CMD_MAP_READY) {
        server.Send(MapReady(me.id));
        if (script.levelUpOnReady) server.Send(RoleAnswers::LevelUp(me.id, *script.levelUpOnReady));
    } else if (id == ProtocolIn::CMD_MAP_TELEPORT1) {
        server.Send(MapUid(kMapInstance));
        // The second hero and the removals below refer to creatures sent here, so this list must
        // go first.
        server.Send(CreatureMini(SpawnList(script, me)));
        if (script.secondHeroAt) {
            // The copy keeps the hero's id and changes only x and z, so the same creature arrives
            // a second time at another place.
            Spawn moved = me;
            moved.x = script.secondHeroAt->first;
            moved.z = script.secondHeroAt->second;
            server.Send(CreatureMini({moved}));
        }
        if (!script.removeAfterSpawn.empty()) server.Send(CreatureRemove(script.removeAfterSpawn));
        if (script.parade) {
            // The figures must be sent before the moves that name them.
            server.Send(CreatureMini(Parade()));
            server.Send(ParadeMoves());
        }
        if (script.truncatedAfterSpawn) {
            // The second record loses its last three bytes.
            server.Send(Truncated({Make(8101, 1, 300, 300, 300001), Make(8102, 1, 400, 400, 300001)}, 3));
            // This message follows the cut one even when its list is empty, then with a count of
            // 0.
            server.Send(CreatureMini(script.afterTruncated));
        }
        for (const auto& [kind, count] : script.mapNotices) server.Send(MapNotice(kind, count));
    }
}

}  // namespace realm
