/*
 * Turns scene messages from the server into changes of the scene state, requests back to the
 * server and updates of the interface. RegisterDecoders ties each opcode to a static handler,
 * which reads a record from the bytes and acts on it; the larger handlers pass the record to an
 * On... method that works without the bytes. The handlers share the static state of
 * SceneController: the current scene row, the map instance and the path-finder's pending goal. A
 * teleport changes the scene, and mapReady later stores the hero's id and asks for the spawn.
 * mapQueryPos compares against the map instance that mapUid stored, so it depends on that message
 * having come first.
 */
#include "world/messages/SceneMessage.h"
#include "role/RoleInfoProxy.h"

#include <charconv>
#include <string>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/errors/ServerMessage.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "host/scene/Engine.h"
#include "ui/dialog/MessageBox.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"
#include "util/sound/SoundUtil.h"
#include "world/SceneSeams.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/Hero.h"
#include "world/effects/TweenEffectController.h"
#include "world/scene/SceneController.h"

namespace Message {

namespace {
// The shortest text that reads back as the same value, whatever the locale.
std::string PingText(float ping) {
    // to_chars writes no terminating zero, so the string is built from the range up to end. The
    // buffer is ample for the shortest form of a float, and the question mark only covers a
    // reported error.
    char text[32];
    const auto [end, rc] = std::to_chars(text, text + sizeof text, ping);
    return rc == std::errc() ? std::string(text, end) : std::string("?");
}

SceneSeams& Sources() { return SceneSeams::Instance(); }

// A team's captain takes the whole team in; anyone else, in a team or not, enters alone.
void EnterRaid(std::int32_t raidId) {
    // Both requests carry the same raid id; only the command differs.
    const bool captain = SharedFactsSeams::TeamCaptain();
    NetMgr::Instance().SendRequest(captain ? ProtocolIn::CMD_TEAM_ENTER_RAID : ProtocolIn::CMD_ENTER_RAID,
                                   RequestList{raidId});
}

// The callback runs right after the request is handed over, not when the server answers, so it
// must not assume that the scene has changed.
void SendTeleport(std::int32_t sceneID, const std::function<void()>& OnConfirm) {
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_TELEPORT, RequestList{sceneID});
    if (OnConfirm) OnConfirm();
}
}  // namespace

// Covers only the handlers defined here; the spawn and movement messages are entered by
// RegisterSpawnDecoders and RegisterMoveDecoders.
void SceneMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MAP_HEARTBEAT), &SceneMessage::mapHeartBeat);
    table.Register(Opcode(ProtocolOut::CMD_MAP_READY), &SceneMessage::mapReady);
    table.Register(Opcode(ProtocolOut::CMD_MAP_UID), &SceneMessage::mapUid);
    table.Register(Opcode(ProtocolOut::CMD_MAP_TELEPORT), &SceneMessage::teleport);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_BACK_BORN), &SceneMessage::ResponseJumpStickingPlace);
    table.Register(Opcode(ProtocolOut::CMD_MAP_QUERY_POS), &SceneMessage::mapQueryPos);
    table.Register(Opcode(ProtocolOut::CMD_MAP_BACK_SCENE_BORN), &SceneMessage::mapBackSceneBorn);
    table.Register(Opcode(ProtocolOut::CMD_FIND_TREASURE), &SceneMessage::findTreasure);
    table.Register(Opcode(ProtocolOut::CMD_DIG_TREASURE), &SceneMessage::digTreasure);
    table.Register(Opcode(ProtocolOut::CMD_VISIT_HUNDRED_GOUST_NPC), &SceneMessage::visitHundredGoustNpc);
    table.Register(Opcode(ProtocolOut::CMD_FINISH_TREASURE_MSG), &SceneMessage::finishTreasureMsg);
    table.Register(Opcode(ProtocolOut::CMD_GUILDROBBER_OPENNPC), &SceneMessage::guildRobberNpc);
    table.Register(Opcode(ProtocolOut::CMD_RAID_PLOT), &SceneMessage::raidPlot);
    table.Register(Opcode(ProtocolOut::CMD_SKILLCD), &SceneMessage::changeSkillCD);
    table.Register(Opcode(ProtocolOut::CMD_SKILL_CD_INFO), &SceneMessage::skillCDUpdate);
    table.Register(Opcode(ProtocolOut::CMD_RANDOM_MOSTER), &SceneMessage::RandomMoster);
    table.Register(Opcode(ProtocolOut::CMD_RANDOM_MOSTERAWARD), &SceneMessage::RandomMosterAward);
    table.Register(Opcode(ProtocolOut::CMD_MAP_NOTICE), &SceneMessage::ResponseMapNoticeMsg);
    table.Register(Opcode(ProtocolOut::CMD_WORLDBOSS_MAXDAMAGE), &SceneMessage::worldBossMaxDamage);
}

MapQueryPosRecord MapQueryPosRecord::Read(ByteArray& msg) {
    MapQueryPosRecord record;
    record.sceneId = msg.ReadVarint32();
    // A scene id of 0 is the whole message. Reading on would take bytes that do not belong to the
    // record, so the other fields keep their 0.
    if (record.sceneId != 0) {
        record.x = msg.ReadVarint32();
        record.z = msg.ReadVarint32();
        record.mapUid = msg.ReadVarint32();
    }
    return record;
}

// The id is stored before the spawn request goes out, so it is in place when the answer arrives.
// Without a current scene the request carries 0.
void SceneMessage::mapReady(ByteArray& msg) {
    const std::int32_t id = SceneValueRecord::Read(msg).value;
    DebugUtil::log("响应 客户端切换场景读条完毕", DebugUtil::INFO);
    SceneController::curUid = id;
    DebugUtil::log("响应 客户端切换场景读条完毕，发送玩家传送地图消息刷出玩家", DebugUtil::INFO);
    const std::int32_t scene = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_TELEPORT1, RequestList{scene});
}

void SceneMessage::mapUid(ByteArray& msg) {
    const std::int32_t id = SceneValueRecord::Read(msg).value;
    DebugUtil::log("响应 获得mapUid", DebugUtil::INFO);
    SceneController::curMapUid = id;
}

void SceneMessage::teleport(ByteArray& msg) {
    // During role selection the message is dropped unread, so neither the scene nor any flag
    // changes.
    if (SharedFactsSeams::SelectingRole()) return;
    OnTeleport(MapTeleportRecord::Read(msg));
}

// Picks one of three ways. Without a current scene it starts a change of kind 1. When loading has
// finished, both rows share mapScence and at least one has isLoading 1, it swaps the scene in
// place. Anything else, an unknown template id included, becomes a change of kind 2. The clean-up
// at the end runs after all three.
void SceneMessage::OnTeleport(const MapTeleportRecord& record) {
    DebugUtil::log("响应 玩家传送地图消息 mapTemplateId:" + std::to_string(record.mapTemplateId),
                   DebugUtil::INFO);
    SceneSeams& sources = Sources();
    sources.setPlayingCG(false);
    std::optional<ScenePo>& current = SceneController::curScenePo;
    // Taken before the current row is replaced, because the check near the end asks about the
    // scene being left. A first entry counts as type 0.
    const std::int32_t oldType = current ? current->type : 0;
    const ScenePo* next = StaticDataManager::Instance().GetStaticData<ScenePo>(record.mapTemplateId);
    SceneController* controller = SceneController::instance();
    if (!current) {
        SceneController::changeSceneByType(1, record.mapTemplateId);
    } else if (SceneController::loadingFinished && next && controller &&
               current->mapScence == next->mapScence && (current->isLoading == 1 || next->isLoading == 1)) {
        // The row is copied, so the steps below read current and no longer depend on next, even
        // after the static data cache is cleared.
        current = *next;
        controller->sceneDeployLoaded = false;
        CharacterMgr::getInstance().removeAllRoles(false);
        bool watered = false;
        // Without a camera controller there is no wave to play, and the caches are emptied
        // instead. With one, the wave plays if it has been supplied, and watered tells
        // delayDoAction whether it did.
        if (!sources.CameraController()) {
            ResourcesMgr& resources = ResourcesMgr::getInstance();
            resources.audioCache.Clear();
            resources.uiTemplates.Clear();
            resources.clearTemplates();
            StaticDataManager::Instance().ClearCache();
            resources.clearMemery();
        } else {
            if (sources.waterWave.Filled()) {
                sources.waterWave();
                watered = true;
            }
            // The battle cue follows the wave by a second.
            if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
                kit->StartCoroutine(RenderTextureKit::DoDelayAction(
                    [] {
                        SoundUtil::playUISound(SoundUtil::wave_Jinruzhandou, 1,
                                               SoundUtil::AssetType::AudioClip, SoundUtil::kUIFolder);
                    },
                    1.0f));
        }
        controller->loadSceneFinished();
        ActivityIndicator::HideActivityIndicatorView();
        controller->addSceneItemList();
        controller->delayDoAction(watered);
        sources.resetCameraAngle();
        SoundUtil::playBGM(current->music);
        // Scenes of the copy type hide their transmit points and normal ones show them; for other
        // types the visibility stays as it was.
        if (current->type == SceneController::SCENE_TYPE_COPY) {
            controller->HideOrShowSceneTransmit(false);
            if (current->id == 213040) NotifyFacade(NotificationConstant::START_DO_NOVICE, 101);
        } else if (current->type == SceneController::SCENE_TYPE_NORMAL) {
            controller->HideOrShowSceneTransmit(true);
        }
        // The camera controller is asked for again because story triggers load only with one,
        // whichever branch ran above.
        if (sources.CameraController()) sources.loadStoryTriggers(current->storyID);
    } else {
        SceneController::changeSceneByType(2, record.mapTemplateId);
    }
    // Leaving an activity scene or a dungeon closes their panels. The flag is cleared only
    // afterwards, since this test still needs its old value.
    if (oldType == SceneController::SCENE_TYPE_ACTIVITY || SceneController::isInDungeon) {
        NotifyFacade(NotificationConstant::UI_MAIN_DUNGEON_OUT_SCENE);
        NotifyFacade(NotificationConstant::ACTIVITY_GOLDCOPY_CLOSE_UI);
    }
    SceneController::isInDungeon = false;
    sources.hideAllEffects();
    NotifyFacade(NotificationConstant::ROLE_CHANGE_SCENE, record.mapTemplateId);
}

void SceneMessage::ResponseJumpStickingPlace(ByteArray&) {}

void SceneMessage::RequestJumpStickingPlace() {
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_ROLE_BACK_BORN, RequestList{});
}

// The current scene's skipType decides: 0 sends at once, 1 asks first unless dungeonState is 2,
// and 2 refuses with a tip and calls OnCancel. With any other value, or without a scene, nothing
// happens and neither callback runs, so a caller must not wait for one of them.
void SceneMessage::RequestMapTeleport(std::int32_t sceneID, std::function<void()> OnConfirm,
                                      std::function<void()> OnCancel) {
    if (!SceneController::instance() || !SceneController::curScenePo) return;
    switch (SceneController::curScenePo->skipType) {
        case 2:
            PopTips::ShowPopTips("当前活动无法进行场景跳转");
            if (OnCancel) OnCancel();
            return;
        case 1:
            if (Sources().dungeonState() != 2) {
                MessageBox::Show(
                    "", "离开后将丢失副本进度，确认离开？",
                    [sceneID, OnConfirm] { SendTeleport(sceneID, OnConfirm); },
                    MessageBoxStyleType::OK_CANCLE_SPECIAL_0,
                    [OnCancel] {
                        // Staying here also gives up the path-finder's pending goal, which could
                        // otherwise be resumed by mapBackSceneBorn.
                        SceneController::autoFindVo.reset();
                        if (OnCancel) OnCancel();
                    },
                    // The count-down shows on the cancel caption; running out it closes the box, neither
                    // leaving nor cancelling.
                    [] {}, 15, "确认", "取消", CanvasLayerOption::Overlay, false);
                return;
            }
            SendTeleport(sceneID, OnConfirm);
            return;
        case 0:
            SendTeleport(sceneID, OnConfirm);
            return;
        default:
            return;
    }
}

void SceneMessage::mapQueryPos(ByteArray& msg) { OnMapQueryPos(MapQueryPosRecord::Read(msg)); }

// An empty tip means that the captain can be followed. Within the same map instance the scene
// checks are skipped and the hero simply walks. In another instance the target must allow
// following and the level must reach its mapLv: level 25 against mapLv 30 gives the level tip.
void SceneMessage::OnMapQueryPos(const MapQueryPosRecord& record) {
    SceneController* controller = SceneController::instance();
    std::string tip;
    if (record.sceneId == 0) {
        tip = "队长所在场景无法跟随进入";
    } else {
        // A captain's scene without a valid map instance, or with no scene controller here, is
        // ignored without a tip.
        if (record.mapUid < 1 || !controller) return;
        if (record.mapUid != SceneController::curMapUid) {
            const ScenePo* target = StaticDataManager::Instance().GetStaticData<ScenePo>(record.sceneId);
            if (!target) return;
            RoleInfoProxy* role = RoleInfoProxy::Current();
            // A missing role proxy counts as level 0, so any scene with a positive mapLv then
            // refuses, provided a hero exists.
            const std::int32_t level = role ? role->roleBaseInfo().level : 0;
            if (target->isFollowInto == 0) {
                tip = "队长所在场景无法跟随进入";
            } else if (controller->hero() && level < target->mapLv) {
                tip = "您的等级不够，无法跟随到队长所在场景";
            }
        }
        if (tip.empty()) {
            // Centimetres become metres: an x of 1250 gives 12.5. The message carries no height,
            // so y is 0. The map instance goes along as the last argument.
            SceneController::autoFindRoad(4, record.sceneId, 0,
                                          glm::vec3(record.x * 0.01f, 0, record.z * 0.01f), 0, 0, {}, "",
                                          false, 0, record.mapUid);
            return;
        }
    }
    // The scene id is remembered with the refusal, so repeated answers for the same captain's
    // scene do not show the tip again.
    if (controller && record.sceneId != controller->captainSceneId) {
        controller->captainSceneId = record.sceneId;
        PopTips::ShowPopTips(tip);
    }
}

void SceneMessage::mapBackSceneBorn(ByteArray&) {
    // Without a pending path-finder goal there is nothing to resume, and the message has no
    // effect.
    if (!SceneController::autoFindVo) return;
    NotifyFacade(NotificationConstant::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW, {},
                 std::string("AutoPathFinding"));
    NotifyFacade(NotificationConstant::MAPVIEW_CLOSE);
    if (!SharedFactsSeams::PlayingCG() && Sources().CameraController()) Sources().waterWave();
    // Copied out before the reset, after which autoFindVo no longer holds it. Resetting before
    // findRoad also means that a goal set by the new walk would not be wiped.
    const glm::vec3 target = SceneController::autoFindVo->targetPos;
    SceneController::autoFindVo.reset();
    SceneController* controller = SceneController::instance();
    if (Hero* hero = controller ? controller->hero() : nullptr) hero->findRoad(target, 0);
}

// The point is already in metres and is passed on unscaled, height included, unlike the captain's
// position in OnMapQueryPos.
void SceneMessage::findTreasure(ByteArray& msg) {
    const FindTreasureRecord record = FindTreasureRecord::Read(msg);
    SceneController::autoFindRoad(5, record.sceneId, 0, glm::vec3(record.x, record.y, record.z), 0, 0, {},
                                  "挖宝中", false, 0, 0);
}

// The value is read and dropped; nothing else happens on this message.
void SceneMessage::digTreasure(ByteArray& msg) { SceneValueRecord::Read(msg); }

void SceneMessage::finishTreasureMsg(ByteArray&) { PopTips::ShowPopTips("你不小心触发了陷阱，藏宝洞消失了"); }

// The raid id comes with the message; any result but 1 is ignored without a tip.
void SceneMessage::visitHundredGoustNpc(ByteArray& msg) {
    const NpcRaidRecord record = NpcRaidRecord::Read(msg);
    if (record.result == 1) EnterRaid(record.raid);
}

void SceneMessage::guildRobberNpc(ByteArray& msg) {
    const std::uint8_t result = NpcRaidResultRecord::Read(msg).result;
    if (result == 1) {
        // This message carries only a result byte, so the raid is the dungeon that the scene
        // sources name as current.
        EnterRaid(Sources().currentDungeonId());
    } else if (result == 3) {
        PopTips::ShowPopTips(LocalizationText::GetText("队员不在同一个帮会"));
    } else if (result == 2) {
        PopTips::ShowPopTips(LocalizationText::GetText("已经有人进入中"));
    }
}

// Two bosses get their close-up 1.9 s late, all others at once. The id is captured by value, since
// the delayed call runs after this method has ended.
void SceneMessage::raidPlot(ByteArray& msg) {
    const std::int32_t boss = SceneValueRecord::Read(msg).value;
    DebugUtil::log("响应 boss显示特写", DebugUtil::INFO);
    if (boss == 1010012 || boss == 212003199) {
        TweenEffectController::Delay([boss] { Sources().playBossShow(boss); }, 1.9f);
    } else {
        Sources().playBossShow(boss);
    }
}

void SceneMessage::changeSkillCD(ByteArray& msg) {
    const SkillCdRecord record = SkillCdRecord::Read(msg);
    Sources().changeSkillCD(record.key, record.value);
}

// The cool-down is recomputed from the local GameCD, and a key without one is ignored. The integer
// division drops part seconds: with a cd of 10, a runTime of 3 and 2500 ms from the server, 10 - 3
// - 2 leaves 5. The final cast drops any fraction too.
void SceneMessage::skillCDUpdate(ByteArray& msg) {
    const SkillCdRecord record = SkillCdRecord::Read(msg);
    const std::int32_t key = record.key;
    const std::int32_t milliseconds = record.value;
    const std::shared_ptr<GameCD> cd = GameCDMgr::getInstance().getGameCD(key);
    if (!cd) return;
    const float left = cd->cd - cd->runTime - static_cast<float>(milliseconds / 1000);
    Sources().updateSkillCD(key, static_cast<std::int32_t>(left));
}

void SceneMessage::RandomMoster(ByteArray& msg) {
    NotifyFacade(NotificationConstant::RANDOM_BOX_SHOW_UI, SceneValueRecord::Read(msg).value);
}

void SceneMessage::RandomMosterAward(ByteArray& msg) {
    const RandomBoxAwardRecord record = RandomBoxAwardRecord::Read(msg);
    // Both numbers travel in one string: 3 and 50 become "3|50".
    NotifyFacade(NotificationConstant::RANDOM_BOX_REFRESH_REWARD,
                 std::to_string(record.first) + "|" + std::to_string(record.second));
}

void SceneMessage::ResponseMapNoticeMsg(ByteArray& msg) {
    const MapNoticeRecord record = MapNoticeRecord::Read(msg);
    Sources().updateMapNotice(record.type, record.count);
}

void SceneMessage::worldBossMaxDamage(ByteArray& msg) {
    SceneController* controller = SceneController::instance();
    // Without a scene there is nowhere to keep the name, so the message is left unread.
    if (!controller) return;
    // Stored before the notification, so that a listener reading the controller finds the new
    // name.
    controller->maxDamagePlayer = MaxDamageRecord::Read(msg).name;
    NotifyFacade(NotificationConstant::UPDATE_BOSS_WORLDBOSS_MAXDAMAGE);
}

void SceneMessage::mapHeartBeat(ByteArray& msg) { OnMapHeartBeat(MapHeartBeatRecord::Read(msg)); }

// The clock and the round trip are handled apart: a refused server time is only logged, while the
// ping is still measured and the count restarted.
void SceneMessage::OnMapHeartBeat(const MapHeartBeatRecord& record) {
    // The same clock difference the server's time message keeps.
    if (const auto difference =
            ServerMessage::ClockDifference(record.serverTime, ServerMessage::LocalNowMilliseconds())) {
        ServerMessage::serverClientDiff = *difference;
        GameApp::SetCurrentTime(record.serverTime);
    } else {
        DebugUtil::log("server time refused: " + std::to_string(record.serverTime), DebugUtil::ERROR);
    }
    host::Engine* engine = host::Engine::Current();
    const double now = engine ? engine->Time().time : 0.0;
    // Both times are in seconds of the engine's clock, hence the factor: sent at 12.00 and
    // answered at 12.05 gives about 50 ms. The subtraction is done in double and narrowed to float
    // only at the end, which keeps small differences exact in long sessions.
    GameApp::PING = static_cast<float>((now - GameApp::m_HeatSendTime) * 1000.0);
    GameApp::pingCount = 0;
    DebugUtil::log("Ping = " + PingText(GameApp::PING) + "(ms)", DebugUtil::INFO);
}

}  // namespace Message
