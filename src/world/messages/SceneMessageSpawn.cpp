// The spawn and removal decoders of SceneMessage.
#include <exception>
#include <string>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "util/string/StringUtil.h"
#include "world/SpawnSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"
#include "world/messages/SceneMessage.h"
#include "world/messages/SpawnRecord.h"
#include "world/scene/SceneCharacters.h"
#include "world/scene/SceneController.h"

namespace Message {

namespace {

// Spawn records of these kinds are dropped onto the ground below their x and z.
constexpr float kDropHeight = 150;

std::string PositionText(const glm::vec3& at) {
    return std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z);
}

// A body model whose resource path holds a model per gender ("1001|1002"): the first for gender 1.
void ApplyModelAlternative(CharacterVo& vo) {
    // The row is looked up by the avatar id as sent. With no row, no bar in the path or a part
    // that is not a number, the avatar keeps that id.
    const ResourcePo* row = ResourcesMgr::getInstance().getResourcePo(vo.modelAvatar);
    if (!row) return;
    const std::string& path = row->profab;
    const std::size_t bar = path.find('|');
    if (bar == std::string::npos) return;
    const std::size_t secondEnd = path.find('|', bar + 1);
    // For "1001|1002|1003" the bars stand at 4 and 9: gender 1 takes "1001", and any other value
    // takes the 9 - 4 - 1 = 4 characters from index 5, "1002". A third part is never used.
    const std::string part =
        vo.gendar == 1
            ? path.substr(0, bar)
            : path.substr(bar + 1, secondEnd == std::string::npos ? std::string::npos : secondEnd - bar - 1);
    if (const std::optional<std::int32_t> model = StringUtil::TryParseInt(part)) vo.modelAvatar = *model;
}

// Places the player, the hero through onHeroEnter and others through addInScene, then sets speed
// and visibility on whatever character the scene now holds under the id. That last step also
// covers a character that still has the CharacterVo of an earlier record.
void HandlePlayer(SpawnRecord& record, SceneCharacters& scene) {
    std::shared_ptr<CharacterVo> vo = record.characterVo;
    ApplyModelAlternative(*vo);
    if (vo->id == scene.heroUid()) {
        // A record sent in the moving state has filled targetPos, so state and target are both
        // cleared and the hero does not enter with a move under way.
        vo->state = 0;
        vo->targetPos = glm::vec3(0, 0, 0);
        DebugUtil::log("creatureMini() 添加主角 name: " + vo->name() + " pos:" + PositionText(vo->pos),
                       DebugUtil::INFO);
        // The hero enters at the height sent; only the other branch lifts the position to
        // kDropHeight.
        scene.onHeroEnter(vo, vo->pos, glm::vec3(0, 0, 0));
        const SpawnSeams& sources = SpawnSeams::Instance();
        // Written for true and false alike, so that entering as an ordinary player also clears an
        // earlier spectator flag.
        sources.setWitnessABattle(record.spectator);
        if (!record.spectator && scene.getCharacter(scene.heroUid())) {
            NotifyFacade(NotificationConstant::WITNESSABATTLEENTRANCE);
        }
    } else {
        // Another player who only watches is not added, and a character already present under that
        // id is left unchanged.
        if (record.spectator) return;
        vo->pos.y = kDropHeight;
        CharacterMgr::getInstance().addInScene(vo);
    }
    Character* character = scene.getCharacter(vo->id);
    if (!character) return;
    // A different vo means the character was not built from this record. Only hiding and speed are
    // carried over to the vo it holds; its other fields, the position included, stay.
    if (character->characterVo && character->characterVo != vo) {
        character->characterVo->isHide = vo->isHide;
        character->characterVo->moveSpeed = vo->moveSpeed;
    }
    character->setSpeed(vo->moveSpeed);
    // Set the opposite first, so that the wanted visibility is applied even when it seems unchanged.
    character->visibel = vo->isHide;
    character->setVisibel(!vo->isHide);
}

}  // namespace

// ProtocolOut holds the ids of the messages decoded here, while the request that creatureMini
// sends takes its id from ProtocolIn.
void SceneMessage::RegisterSpawnDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_CREATURE_MINI), &SceneMessage::creatureMini);
    table.Register(Opcode(ProtocolOut::CMD_CREATURE_REMOVE), &SceneMessage::creatureRemove);
}

void SceneMessage::creatureMini(ByteArray& msg) {
    if (!CharacterMgr::getInstance().scene()) {
        DebugUtil::log("creatureMini 场景未初始化完毕，发送玩家传送地图消息刷出玩家", DebugUtil::INFO);
        // Without a scene no record is read. The client asks to be teleported to its current scene
        // instead, with id 0 when no current scene is set.
        const std::int32_t sceneId = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_TELEPORT1, RequestList{sceneId});
        return;
    }
    try {
        // The count is signed, so zero or a negative value reads no record. Each record is handled
        // before the next is read, so those ahead of a broken one have already taken effect when
        // the exception ends the loop.
        const std::int16_t count = msg.ReadShort();
        for (std::int16_t i = 0; i < count; ++i) {
            SpawnRecord record = SpawnRecord::Read(msg);
            OnSpawnRecord(record);
        }
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("creatureMini: the message ends inside a record: ") + error.what(),
                       DebugUtil::ERROR);
    }
}

// Dispatches one decoded record by its kind. Records of an unknown kind are dropped here, since
// only their common head was read.
void SceneMessage::OnSpawnRecord(SpawnRecord& record) {
    SceneCharacters* scene = CharacterMgr::getInstance().scene();
    if (!scene || !record.knownKind || !record.characterVo) return;
    CharacterVo& vo = *record.characterVo;
    switch (vo.type) {
        case RoleType::PLAYER:
            HandlePlayer(record, *scene);
            break;
        case RoleType::TRAJECTORY:
            // A bullet gets the speed as sent, in hundredths: 600 is passed on as 600, while
            // vo.moveSpeed holds 6. It also keeps its sent height.
            SpawnSeams::Instance().createServerBullet(vo, record.bullet, record.rawSpeed);
            break;
        case RoleType::MIRROR:
            // A mirror takes its owner's camp if the owner is already in the scene, otherwise it
            // keeps the camp sent. It then falls through to be added like the other kinds.
            if (Character* owner = scene->getCharacter(vo.leaderId); owner && owner->characterVo) {
                vo.camp = owner->characterVo->camp;
            }
            [[fallthrough]];
        default:
            vo.pos.y = kDropHeight;
            CharacterMgr::getInstance().addInScene(record.characterVo);
            break;
    }
}

void SceneMessage::creatureRemove(ByteArray& msg) {
    SceneCharacters* scene = CharacterMgr::getInstance().scene();
    if (!scene) return;
    // Read once before the loop, because this id both tells whether the hero is present and ends
    // the list. With no hero in the scene the whole message is ignored.
    const std::int32_t heroUid = scene->heroUid();
    if (!scene->getCharacter(heroUid)) return;
    try {
        const std::int16_t count = msg.ReadShort();
        for (std::int16_t i = 0; i < count; ++i) {
            const std::int32_t id = msg.ReadVarint32();
            // The hero's own id ends the list: the hero stays, and so do the ids after it, unread.
            if (id == heroUid) break;
            // The message carries bare ids that do not tell a character from a bullet, so each id
            // is given to both removals.
            CharacterMgr::getInstance().delSceneCharacter(id);
            SpawnSeams::Instance().removeServerBullet(id);
        }
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("creatureRemove: the message ends early: ") + error.what(),
                       DebugUtil::ERROR);
    }
}

}  // namespace Message
