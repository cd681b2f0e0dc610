// The movement and state decoders of SceneMessage: moves, jumps, hit points, deaths, revivals,
// mounts and the small record changes of characters already in the world.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/SystemParamPo.h"
#include "core/wire/ByteArray.h"
#include "host/anim/Animator.h"
#include "host/physics/Physics.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "ui/tips/PopTips.h"
#include "util/math/MapUtil.h"
#include "world/SceneMoveSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Horse.h"
#include "world/characters/Monster.h"
#include "world/characters/MonsterRow.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/effects/TweenEffectController.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/messages/SceneMessage.h"
#include "world/messages/SceneMoveRecords.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneCharacters.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace Message {

namespace {

// A probe cast down from y 150 with length 300 covers the heights from 150 to -150. Ground outside
// that band counts as none for KnockBack.
constexpr float kProbeLength = 300;
constexpr float kProbeHeight = 150;
// A move end nearer than this (x and z) is glided, not run.
constexpr float kGlideDistance = 1.0f;
// Passed to moveTo both for the short glide at a move's end and for the knock-back, so changing it
// alters both.
constexpr float kGlideSeconds = 0.3f;
// A killed monster thrown back: how far, the fall-back spot, the speed, the largest height step.
constexpr float kKnockBack = 3.0f;
// The nearer spot is tried only when the ray at the full 3 m finds no ground. It is not a second
// try for a height step that is too large.
constexpr float kKnockBackNear = 1.5f;
constexpr float kKnockBackSpeed = 15.0f;
constexpr float kKnockBackStep = 2.0f;
constexpr std::int32_t kBattleMapParam = 209;
constexpr std::int32_t kReviveEffect = 150001;
constexpr float kMountDelay = 0.1f;

// Calls that reach outside the character classes, such as bullets, effects, identity marks and the
// duel flag, go through this one shared object.
SceneMoveSeams& MoveSources() { return SceneMoveSeams::Instance(); }

// The head bar made again, its name line, its camp badge, its hit-point bar shown again; nothing
// for a character without a bar.
void RebuildInfoBar(Character& character) {
    if (CharacterInfoBar* bar = character.infoBar()) bar->initInfoBar();
}
// The name is read from the character's record, so a decoder must write the record before calling
// this.
void ShowBarName(Character& character) {
    if (CharacterInfoBar* bar = character.infoBar(); bar && character.characterVo)
        bar->setTxtName(character.characterVo->name());
}
void ShowBarCamp(Character& character, std::int32_t joinCamp) {
    if (CharacterInfoBar* bar = character.infoBar()) bar->setCampIcon(joinCamp);
}
void ShowHpBar(Character& character) {
    if (CharacterInfoBar* bar = character.infoBar()) bar->setHpBarIsShow(true);
}

// The result can be null, so each decoder checks it before touching a character. It is fetched
// afresh for every message and not kept between them.
SceneCharacters* Scene() { return CharacterMgr::getInstance().scene(); }

// A missing character is logged as a warning and no more: a message may name an id that is not in
// the scene, and the decoder then simply drops it.
void LogMissing(const char* decoder, std::int32_t id) {
    DebugUtil::log(std::string("SceneMessage.") + decoder + ":未找到角色：" + std::to_string(id),
                   DebugUtil::WARNING);
}

// The character of the id, logged when there is none.
Character* Find(SceneCharacters& scene, std::int32_t id, const char* decoder) {
    Character* character = scene.getCharacter(id);
    if (!character) LogMissing(decoder, id);
    return character;
}

// A player on a mount moves as its mount.
Character* Ridden(Character* character) {
    auto* player = dynamic_cast<Player*>(character);
    if (!player || !player->isRidingHorse || !player->horse || player->horse->hasDestroyed) return character;
    return player->horse.Get();
}

// Tests the record's type, not the C++ class. After Ridden has swapped a rider for its mount, it
// is the mount's record that decides.
bool IsPlayerRecord(const Character& character) {
    return character.characterVo && character.characterVo->type == RoleType::PLAYER;
}

// Turns to the yaw, keeping pitch and roll.
void TurnTo(Character& character, float yaw) {
    const glm::vec3 euler = character.Trans().EulerAngles();
    character.Trans().SetEulerAngles(glm::vec3(euler.x, yaw, euler.z));
}

// The yaw read from the transform as it stands now, not the one last stored in the record.
float PresentYaw(const Character& character) { return host::RotationToHeading(character.Trans().Rotation()); }

// Casts straight down against the NAV layer only, so other colliders are ignored. An empty result
// means no ground within 300 below the start, and the caller must choose a fallback.
std::optional<host::RaycastHit> Down(const glm::vec3& from) {
    return host::Physics::Raycast(from, glm::vec3(0, -1, 0), kProbeLength,
                                  host::Physics::LayerMask(WorldLayers::NAV));
}

// Goes over the whole scene but rebuilds only the bars of players and robots. Characters without a
// record are passed over, since their type cannot be read.
void RebuildPlayerBars(SceneCharacters& scene) {
    for (Character* character : scene.characters()) {
        if (!character->characterVo) continue;
        const std::int32_t type = character->characterVo->type;
        if (type == RoleType::PLAYER || type == RoleType::ROBOT) RebuildInfoBar(*character);
    }
}

void RefreshAllIdentities() { MoveSources().refreshAllIdentityType(); }

void RefreshIdentity(Character& character) { MoveSources().refreshIdentity(character); }

// Clears the target through the scene controller, or does nothing while there is no controller.
void ClearSelection() {
    if (SceneController* controller = SceneController::instance())
        controller->setSelectTarger(nullptr, false);
}

void UpdateDanger() { MoveSources().updateDangerEffect(); }

// The change of hit points in 64 bits: extreme values would overflow 32.
std::int32_t HpChange(std::int32_t hp, std::int32_t current) {
    const std::int64_t change = static_cast<std::int64_t>(hp) - current;
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(change, -limit, limit));
}

// A monster whose row asks for it is thrown back from its killer, unless the ground there is none
// or a step of 2 m or more.
void KnockBack(Character& dead, const Character& killer) {
    const glm::vec3 at = dead.Trans().Position();
    const glm::vec3 from = killer.Trans().Position();
    // The yaw runs from the killer's position to the dead monster's, and both candidate spots are
    // laid out from the monster along it.
    const float yaw = MapUtil::getDegree(from.x, from.z, at.x, at.z);
    glm::vec3 spot = MapUtil::getTargetVectorByAngle(at, yaw, kKnockBack);
    glm::vec3 target = dead.getTargetPosByRay(glm::vec3(spot.x, kProbeHeight, spot.z));
    // A result of exactly (0, 0, 0) from getTargetPosByRay is read as no ground found, so the
    // origin itself can never be a target of the first probe.
    bool found = target != glm::vec3(0, 0, 0);
    if (!found) {
        spot = MapUtil::getTargetVectorByAngle(at, yaw, kKnockBackNear);
        if (const auto hit = Down(glm::vec3(spot.x, kProbeHeight, spot.z))) {
            target = hit->point;
            found = true;
        }
    }
    // The step is measured both up and down from the monster's present height. From y 10, a target
    // at 11.9 or 8.1 is accepted, while 12 or 8 leaves the monster where it died.
    if (!found || std::abs(target.y - at.y) >= kKnockBackStep || !dead.movableComp) return;
    dead.movableComp->moveTo(target, kKnockBackSpeed, -1, nullptr, false, kGlideSeconds);
}

// Only these four states may be interrupted by an action sent for a player. In any other state,
// such as dying or jumping, mapAction leaves the player alone.
bool PlaysActions(int status) {
    return status == CharacterStatusType::IDLE || status == CharacterStatusType::MOVE ||
           status == CharacterStatusType::PLAY_ANIMATION || status == CharacterStatusType::Battle;
}

}  // namespace

// Ties each opcode to the decoder that reads its body. A decoder reads its fields from the message
// through a record type, so opcode and function must be paired correctly or the bytes are read in
// the wrong layout.
void SceneMessage::RegisterMoveDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_MAP_MOVE_START1), &SceneMessage::mapMoveStart);
    table.Register(Opcode(P::CMD_MAP_MOVE_END1), &SceneMessage::mapMoveEnd);
    table.Register(Opcode(P::CMD_MAP_MOVE_POS), &SceneMessage::mapMovePos);
    table.Register(Opcode(P::CMD_MAP_JUMP), &SceneMessage::mapJump);
    table.Register(Opcode(P::CMD_MAP_JUMPDOWN), &SceneMessage::mapJumpDown);
    table.Register(Opcode(P::CMD_MAP_JUMPEND), &SceneMessage::mapJumpEnd);
    table.Register(Opcode(P::CMD_MAP_HP), &SceneMessage::mapHp);
    table.Register(Opcode(P::CMD_MAP_DIE), &SceneMessage::mapDie);
    table.Register(Opcode(P::CMD_ROLE_REVIVE), &SceneMessage::mapResurrection);
    table.Register(Opcode(P::CMD_MAP_MOUNT), &SceneMessage::mapMount);
    table.Register(Opcode(P::CMD_CREATURE_MOVESPEED), &SceneMessage::creatureMoveSpeed);
    table.Register(Opcode(P::CMD_CREATURE_BATTLE_STATUS), &SceneMessage::creatureBattleStatus);
    table.Register(Opcode(P::CMD_CREATURE_LEVEL), &SceneMessage::creatureLevel);
    table.Register(Opcode(P::CMD_ROLE_PKMODE), &SceneMessage::rolePkMode);
    table.Register(Opcode(P::CMD_MAP_CHANGENAME), &SceneMessage::mapChangeName);
    table.Register(Opcode(P::CMD_CAMP_GRADE), &SceneMessage::campGrade);
    table.Register(Opcode(P::CMD_CAMP_BROADCAST), &SceneMessage::campBroadcast);
    table.Register(Opcode(P::CMD_MAP_CANCLICK), &SceneMessage::mapCanClick);
    table.Register(Opcode(P::CMD_MAP_SHOW), &SceneMessage::mapShow);
    table.Register(Opcode(P::CMD_MAP_CAMP), &SceneMessage::mapCamp);
    table.Register(Opcode(P::CMD_MAP_ACTION), &SceneMessage::mapAction);
}

// Starts a run toward the sent target. The hero's own id is ignored here, so the echo of its
// movement does not steer it. An id that is no character is offered to the server bullets first
// and logged only if they refuse it.
void SceneMessage::mapMoveStart(ByteArray& msg) {
    const MoveStartRecord record = MoveStartRecord::Read(msg);
    const Placement& start = record.start;
    const Centimetres& target = record.target;
    SceneCharacters* scene = Scene();
    if (!scene || start.id == scene->heroUid()) return;
    Character* character = scene->getCharacter(start.id);
    if (!character) {
        const auto& bullet = MoveSources().serverBulletStartMove;
        if (!bullet(start.id, start.at.x, start.at.y, start.at.z, start.facing, target.x, target.y, target.z))
            LogMissing("mapMoveStart", start.id);
        return;
    }
    // From here on the mount, if there is one, is the thing that moves. The record is checked
    // after the swap because the mount has its own.
    character = Ridden(character);
    if (!character->characterVo) return;
    CharacterVo& vo = *character->characterVo;
    // A player's target is taken as sent, converted by Metres(). For other types the unconverted
    // numbers go to setTargetPosByRay, and vo.pos is read afterwards as the result, so that call
    // must come before the run.
    if (vo.type == RoleType::PLAYER) {
        vo.pos = target.Metres();
    } else {
        character->setTargetPosByRay(static_cast<float>(target.x), static_cast<float>(target.y),
                                     static_cast<float>(target.z));
    }
    vo.direct(start.facing);
    // A character that is not yet initialised cannot run, so the move is left in its record as a
    // state and a target position.
    if (character->isInit) {
        character->runToPoint(vo.pos, false, 0);
    } else {
        vo.state = RoleType::STATE_MOVE;
        vo.targetPos = vo.pos;
    }
}

// Settles a character at the end of its move. A short remaining distance is glided over and a
// longer one is run, which avoids a visible jump to the end point. As with the start of a move,
// the hero is ignored and unknown ids go to the server bullets.
void SceneMessage::mapMoveEnd(ByteArray& msg) {
    const Placement end = Placement::Read(msg);
    SceneCharacters* scene = Scene();
    if (!scene || end.id == scene->heroUid()) return;
    Character* character = scene->getCharacter(end.id);
    if (!character) {
        const auto& bullet = MoveSources().serverBulletOnmoveEnd;
        if (!bullet(end.id, end.at.x, end.at.y, end.at.z, end.facing)) LogMissing("mapMoveEnd", end.id);
        return;
    }
    character = Ridden(character);
    if (!character->characterVo) return;
    CharacterVo& vo = *character->characterVo;
    // Only a player takes the sent facing. Other types keep the yaw they show now, so a monster
    // does not turn when it stops.
    if (vo.type == RoleType::PLAYER) {
        vo.pos = end.at.Metres();
        vo.direct(end.facing);
    } else {
        character->setTargetPosByRay(static_cast<float>(end.at.x), static_cast<float>(end.at.y),
                                     static_cast<float>(end.at.z));
        vo.direct(PresentYaw(*character));
    }
    const glm::vec3 here = character->Trans().Position();
    // Height is left out, so a slope or step does not turn a short glide into a run. From x 10, z
    // 10 to x 10.6, z 10.6 the distance is about 0.85 and is glided; to x 10.8, z 10.8 it is about
    // 1.13 and is run.
    const float flat = glm::length(glm::vec2(vo.pos.x - here.x, vo.pos.z - here.z));
    if (flat < kGlideDistance) {
        // The run is stopped before the glide begins, so that the two do not both drive the
        // character.
        character->runStop(false);
        if (character->movableComp) {
            character->movableComp->moveTo(vo.pos, character->moveSpeed, vo.direct(), nullptr, false,
                                           kGlideSeconds);
        } else {
            // Without a movement component there is nothing to glide with, so position and yaw are
            // set at once.
            character->Trans().SetPosition(vo.pos);
            TurnTo(*character, vo.direct());
        }
    } else {
        character->runToPoint(vo.pos, false, 0);
    }
}

// Puts a character at the sent place immediately. Unlike the move start and end, it also applies
// to the hero, except while the hero is finding a path or jumping.
void SceneMessage::mapMovePos(ByteArray& msg) {
    const Placement placed = Placement::Read(msg);
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* rider = Find(*scene, placed.id, "mapMovePos");
    if (!rider) return;
    Character* character = Ridden(rider);
    // Once the rider has been swapped for its mount, the hero test must be made on the rider and
    // the path test on the mount. A hero riding along a path keeps its course and the message is
    // dropped.
    if (character != rider && rider->isHero() && character->getFindPath()) return;
    if (!character->characterVo) return;
    CharacterVo& vo = *character->characterVo;
    if (IsPlayerRecord(*character)) {
        const auto* player = dynamic_cast<const Player*>(character);
        // The same exception for a hero on foot, with jumping added: being placed in mid-air would
        // break off the jump.
        if (character->isHero() && (character->getFindPath() || (player && player->isJump()))) return;
        character->runStop(false);
        const glm::vec3 at = placed.at.Metres();
        // The probe starts 1 m above the sent point, so ground lying exactly at that point or
        // slightly above it is still hit. If nothing is below, x and z are taken from the message
        // and the present height is kept.
        if (const auto hit = Down(at + glm::vec3(0, 1, 0))) {
            vo.pos = hit->point;
        } else {
            vo.pos = glm::vec3(at.x, character->Trans().Position().y, at.z);
        }
    } else {
        character->runStop(false);
        character->setTargetPosByRay(static_cast<float>(placed.at.x), static_cast<float>(placed.at.y),
                                     static_cast<float>(placed.at.z));
    }
    vo.direct(placed.facing);
    character->Trans().SetPosition(vo.pos);
    // Done after the placement, for the character that was actually placed, which is the mount
    // when there is one.
    MoveSources().clearSrvActQueue(*character);
}

void SceneMessage::mapJump(ByteArray& msg) {
    const JumpRecord record = JumpRecord::Read(msg);
    const std::int32_t jumpNum = record.jumpNum;
    const Placement& placed = record.placed;
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, placed.id, "mapJump");
    if (!character || !character->characterVo) return;
    CharacterVo& vo = *character->characterVo;
    vo.pos = placed.at.Metres();
    vo.direct(placed.facing);
    TurnTo(*character, vo.direct());
    // Forward follows from the rotation, so it must be read after the turn or the jump would head
    // in the old direction.
    character->moveDirect = character->Trans().Forward();
    auto* player = dynamic_cast<Player*>(character);
    if (!player) return;
    // Only a higher jump number starts a jump. With 0 stored, a message with 1 places the player
    // and enters JUMP_UP; with 1 stored, a second 1 changes nothing in the animation, and a 2
    // starts the next jump. Position and number are set before the status change, so the new state
    // starts from them.
    if (player->jumpNum < jumpNum) {
        player->Trans().SetPosition(vo.pos);
        player->jumpNum = jumpNum;
        if (player->fms) player->fms->changeStatus(CharacterStatusType::JUMP_UP, true);
    } else {
        player->jumpNum = jumpNum;
    }
}

// Updates only the record. The visible character is not moved here; mapJumpEnd sets the transform
// when the landing arrives.
void SceneMessage::mapJumpDown(ByteArray& msg) {
    const Placement placed = Placement::Read(msg);
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, placed.id, "mapJumpDown");
    if (!character || !character->characterVo) return;
    character->characterVo->pos = placed.at.Metres();
    character->characterVo->direct(placed.facing);
}

void SceneMessage::mapJumpEnd(ByteArray& msg) {
    const Placement placed = Placement::Read(msg);
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, placed.id, "mapJumpEnd");
    if (!character || !character->characterVo) return;
    CharacterVo& vo = *character->characterVo;
    vo.pos = placed.at.Metres();
    vo.direct(placed.facing);
    auto* player = dynamic_cast<Player*>(character);
    if (!player) return;
    // Back to 0 so that the next mapJump, with number 1, counts as higher and starts a jump again.
    player->jumpNum = 0;
    player->Trans().SetPosition(vo.pos);
    TurnTo(*player, vo.direct());
    // Needs the transform already at the landing point, so it follows SetPosition.
    if (player->navMeshAgent) player->resetRealPoint();
    if (player->fms) player->fms->changeStatus(CharacterStatusType::JUMP_CUSION, false);
}

void SceneMessage::mapHp(ByteArray& msg) {
    const HpRecord record = HpRecord::Read(msg);
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, record.id, "mapHp");
    if (!character || !character->characterVo) return;
    // changeHp gets both the new value and the difference from the one still in the record, so the
    // difference must be worked out before the call. From 500 to 380 it passes 380 and -120.
    character->changeHp(record.hp, HpChange(record.hp, character->characterVo->batHp), record.sender, 0);
}

// Plays a death in two parts. The first, for any character with a state machine, handles treasure,
// the DIE state and the knock-back; the second, for the hero alone, closes or opens panels and
// ends the fight, and it runs even without a state machine.
void SceneMessage::mapDie(ByteArray& msg) {
    const DieRecord record = DieRecord::Read(msg);
    const std::int32_t id = record.id;
    const std::int32_t killer = record.killer;
    const std::string& drop = record.drop;
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* dead = Find(*scene, id, "mapDie");
    if (!dead || !dead->characterVo) return;
    const CharacterVo& vo = *dead->characterVo;
    if (dead->fms) {
        // Treasure drops only for a monster killed by the hero inside a dungeon.
        if (killer == scene->heroUid() && SceneController::isInDungeon && vo.type == RoleType::MONSTER)
            SceneController::dropTreasure(*dead, drop);
        dead->fms->changeStatus(CharacterStatusType::DIE, false);
        if (vo.type == RoleType::MONSTER) {
            const NewMonsterPo* row = MonsterRowOf(vo.monsterTemplateId);
            if (row && row->deathExpression == 1) {
                // The killer may already have left the scene; then there is no direction to throw
                // from and the monster falls where it stands.
                if (const Character* by = scene->getCharacter(killer)) KnockBack(*dead, *by);
            }
        }
    }
    if (!dead->isHero()) return;
    NotifyFacade(NotificationConstant::EQUIPMENT_LIST_CLOSE);
    const std::int32_t sceneId = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    // On the configured battle map the hero gets neither the killer notice nor the revive notice.
    // With no current scene the id is 0, and a setting that cannot be read gives -1, so these two
    // differ and the notices are sent.
    if (sceneId != ParBattleMapId()) {
        NotifyFacade(NotificationConstant::ROLE_KILLER, killer);
        NotifyFacade(NotificationConstant::ROLE_REVIVE, true, std::string("0"));
    }
    NotifyFacade(NotificationConstant::ROLE_CONTROL_STOP_AUTO_ATTACK, std::string("自己死亡 SceneMessage"));
    UpdateDanger();
    ClearSelection();
}

// Reads the fourth piece of a parameter text split by bars: "5|6|7|1200|9" gives 1200. A missing
// row, fewer than three bars, or a piece that is empty, out of range or not wholly a number gives
// -1.
std::int32_t SceneMessage::ParBattleMapId() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kBattleMapParam);
    if (!row) return -1;
    const std::string& text = row->param;
    std::size_t begin = 0;
    for (int piece = 0; piece < 3; ++piece) {
        const std::size_t bar = text.find('|', begin);
        if (bar == std::string::npos) return -1;
        begin = bar + 1;
    }
    // When no further bar follows, find returns npos, the largest value, so the minimum picks the
    // end of the text and the fourth piece may also be the last.
    const std::size_t end = std::min(text.find('|', begin), text.size());
    std::int32_t id = 0;
    const auto [stop, rc] = std::from_chars(text.data() + begin, text.data() + end, id);
    // from_chars stops at the first character that is no digit, so the stop position is compared
    // too; otherwise "12a" would pass as 12.
    if (rc != std::errc() || stop != text.data() + end) return -1;
    return id;
}

void SceneMessage::mapResurrection(ByteArray& msg) {
    const std::int32_t id = CharacterIdRecord::Read(msg).id;
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, id, "mapResurrection");
    if (!character) return;
    // The idle animation is started directly, before the status change, so the death pose does not
    // linger.
    if (character->animator) character->animator->Play("Idle", 0, 0.0f);
    if (character->fms) character->fms->changeStatus(CharacterStatusType::IDLE, false);
    RebuildInfoBar(*character);
    character->resetRealPoint();
    MoveSources().setRoleDied(false);
    if (!character->isHero()) return;
    // Must follow the rebuilding of the bar above, which would otherwise come after the hit-point
    // bar was shown.
    ShowHpBar(*character);
    MoveSources().playRoleEffect(kReviveEffect, character->GetGameObject());
    UpdateDanger();
}

// A model above 0 mounts the player, 0 dismounts, and a negative one is only stored. The model is
// written to the record before addHorse is called.
void SceneMessage::mapMount(ByteArray& msg) {
    const MountRecord record = MountRecord::Read(msg);
    const std::int32_t id = record.id;
    const std::int32_t model = record.model;
    SceneCharacters* scene = Scene();
    if (!scene) return;
    auto* player = dynamic_cast<Player*>(scene->getCharacter(id));
    if (!player || !player->characterVo) {
        LogMissing("mapMount", id);
        return;
    }
    player->characterVo->horseResourceId = model;
    if (model > 0) {
        // While an action is playing, its animator parameter is reset first and the mount follows
        // 0.1 s later. In other states the mount is added at once.
        if (player->fms && player->fms->currentStatus() == CharacterStatusType::PLAY_ANIMATION) {
            if (player->animator) player->animator->SetInteger("MoveSubType", 0);
            // The player may be destroyed during the delay, so the callback holds a handle and
            // tests it again instead of keeping the bare pointer.
            host::Handle<Player> later(player);
            TweenEffectController::Delay(
                [later] {
                    if (later && !later->hasDestroyed) later->addHorse();
                },
                kMountDelay);
        } else {
            player->addHorse();
        }
    } else if (model == 0) {
        player->removeHorse();
    }
}

void SceneMessage::creatureMoveSpeed(ByteArray& msg) {
    const MoveSpeedRecord record = MoveSpeedRecord::Read(msg);
    const std::int32_t id = record.id;
    // The speed arrives as hundredths in an integer: 450 becomes 4.5.
    const float speed = static_cast<float>(record.hundredths) * 0.01f;
    SceneCharacters* scene = Scene();
    if (!scene) return;
    // Characters are looked up first, and only an id unknown to the scene is offered to the
    // bullets. That is why the lookup here does not use Find, which would log a warning for every
    // bullet.
    if (Character* character = scene->getCharacter(id)) {
        character->setSpeed(speed);
        return;
    }
    const auto& bullet = MoveSources().serverBulletChangeSpeed;
    if (!bullet(id, speed)) LogMissing("creatureMoveSpeed", id);
}

void SceneMessage::creatureBattleStatus(ByteArray& msg) {
    const BattleStatusRecord record = BattleStatusRecord::Read(msg);
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, record.id, "creatureBattleStatus");
    if (character && character->characterVo) character->characterVo->battleStatus = record.status;
}

void SceneMessage::creatureLevel(ByteArray& msg) {
    const CreatureLevelRecord record = CreatureLevelRecord::Read(msg);
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, record.id, "creatureLevel");
    if (character && character->characterVo) character->characterVo->lv = record.level;
}

void SceneMessage::rolePkMode(ByteArray& msg) {
    const PkModeRecord record = PkModeRecord::Read(msg);
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, record.id, "rolePkMode");
    if (!character || !character->characterVo) return;
    character->characterVo->pkMode = record.mode;
    // Another player's change touches only that player's bar and identity. The hero's own change
    // goes on to refresh the bars of all players and robots, the identities and the selection.
    if (!character->isHero()) {
        RebuildInfoBar(*character);
        RefreshIdentity(*character);
        return;
    }
    const bool duel = character->characterVo->pkMode == 1;
    PopTips::ShowPopTips(duel ? "你已成功切换为对决模式" : "你已成功切换为和平模式");
    // The duel flag is set before the notice and the refreshes, so whatever they trigger finds the
    // new mode.
    MoveSources().setPVPMode(duel);
    NotifyFacade(NotificationConstant::ROLE_CHANGE_BATTLE_MODE_SEND_BACK);
    RebuildPlayerBars(*scene);
    RefreshAllIdentities();
    ClearSelection();
}

void SceneMessage::mapChangeName(ByteArray& msg) {
    // Not const, unlike the other records, because the name is moved out of it into the
    // character's record.
    ChangeNameRecord record = ChangeNameRecord::Read(msg);
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, record.id, "mapChangeName");
    if (!character || !character->characterVo) return;
    character->characterVo->name(std::move(record.name));
    ShowBarName(*character);
}

void SceneMessage::campGrade(ByteArray& msg) {
    const CampGradeRecord record = CampGradeRecord::Read(msg);
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, record.id, "campGrade");
    if (!character || !character->characterVo) return;
    character->characterVo->grade = record.grade;
    ShowBarName(*character);
}

void SceneMessage::campBroadcast(ByteArray& msg) {
    const CampBroadcastRecord record = CampBroadcastRecord::Read(msg);
    const std::int32_t camp = record.camp;
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, record.id, "campBroadcast");
    if (!character || !character->characterVo) return;
    character->characterVo->joinCamp = camp;
    character->characterVo->camp = camp;
    ShowBarCamp(*character, camp);
    // For characters other than the hero the whole bar is made again after both camp fields are
    // stored; the hero only gets the new badge.
    if (!character->isHero()) RebuildInfoBar(*character);
}

void SceneMessage::mapCanClick(ByteArray& msg) {
    const CanClickRecord record = CanClickRecord::Read(msg);
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, record.id, "mapCanClick");
    if (!character || !character->characterVo) return;
    character->characterVo->isCanSelect = record.selectable;
    // The flag is stored first so that the refresh works with the new value.
    RefreshIdentity(*character);
}

void SceneMessage::mapShow(ByteArray& msg) {
    const std::int32_t id = CharacterIdRecord::Read(msg).id;
    SceneCharacters* scene = Scene();
    if (!scene) return;
    Character* character = Find(*scene, id, "mapShow");
    if (character && character->characterVo) character->characterVo->isDebutShow = true;
}

void SceneMessage::mapCamp(ByteArray& msg) {
    SceneCharacters* scene = Scene();
    if (!scene) return;
    const CampsRecord record = CampsRecord::Read(msg);
    // An id without a character is logged and skipped, and the rest of the list is still applied.
    // Bars and identities are refreshed once after the loop, when all camps are in place, instead
    // of once per entry.
    for (const CampOfRecord& entry : record.camps) {
        Character* character = Find(*scene, entry.id, "mapCamp");
        if (character && character->characterVo) character->characterVo->camp = entry.camp;
    }
    RebuildPlayerBars(*scene);
    RefreshAllIdentities();
}

void SceneMessage::mapAction(ByteArray& msg) {
    SceneCharacters* scene = Scene();
    if (!scene) return;
    const ActionRecord record = ActionRecord::Read(msg);
    const std::int32_t action = record.action;
    for (const std::int32_t id : record.ids) {
        Character* character = Find(*scene, id, "mapAction");
        if (!character || character->isHero()) return;
        auto* player = dynamic_cast<Player*>(character);
        if (!player) return;
        // A player in a state that does not allow actions is passed over, and the next id is
        // handled.
        if (!player->fms || !PlaysActions(player->fms->currentStatus())) continue;
        if (player->animator) player->animator->SetInteger("MoveSubType", 0);
        // The dismount is requested before the action, and the 0.1 s delay leaves time for it
        // before PLAY_ANIMATION begins.
        player->requestDisMountMyHorse();
        host::Handle<Player> later(player);
        TweenEffectController::Delay(
            [later, action] {
                if (later && !later->hasDestroyed && later->fms)
                    later->fms->changeStatus(CharacterStatusType::PLAY_ANIMATION, true, {action});
            },
            kMountDelay);
    }
}

}  // namespace Message
