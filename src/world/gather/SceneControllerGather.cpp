// Gathering and digging at the end of an automatic path, and the camp battle's gather filter.

#include <memory>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/NewTaskPo.h"
#include "core/records/SystemParamPo.h"
#include "core/wire/ByteArray.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/operation/GeneralOperationBox.h"
#include "util/string/StringUtil.h"
#include "world/SceneSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/NPC.h"
#include "world/characters/RoleType.h"
#include "world/effects/TweenEffectController.h"
#include "world/gather/GatherSeams.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

constexpr std::int32_t kSpecialQuestValue = 1115;
// The first three are seconds, the last is the reach of the search for a collection object around
// the hero.
constexpr float kDefaultCollectSeconds = 3, kBarDelay = 0.2f, kDigSeconds = 1.0f, kNearbySearch = 3;
constexpr int kDefaultWorkAnimation = 4;
constexpr int kBarType = 2, kNoNovice = -1;
// Gathering kSpecialObject marks the first of these NPCs as shown and hides the second.
constexpr std::int32_t kSpecialObject = 230000601, kShownNpc = 230000602, kHiddenNpc = 230000702;
constexpr std::int32_t kSpecialHeroEffect = 80245;
// System parameters: the id of the camp battle's scene, then the lists of objects that camp 2 and
// camp 1 may gather.
constexpr std::int32_t kCampSceneParam = 103, kCamp2Param = 113, kCamp1Param = 114;
// The name is how WearWorkEffect recognises an effect it has already put on.
constexpr const char* kWorkEffectName = "taskcollecteffect";

template <class Row>
const Row* RowOf(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<Row>(id);
}

// A system parameter's text, empty when the row is missing.
std::string Param(std::int32_t id) {
    const SystemParamPo* row = RowOf<SystemParamPo>(id);
    return row ? row->param : std::string();
}

bool Alive(const Character* character) { return character && !character->hasDestroyed; }

void Send(int id, std::int32_t value) {
    ByteArray request = ByteArray::Create(id);
    request.WriteInt(value);
    NetMgr::Instance().SendRequest(request);
}

// The hero puts on the work effect of the quest unless it already wears one.
void WearWorkEffect(Hero& walker, std::int32_t effectId) {
    if (walker.otherEffect && walker.otherEffect->Name() == kWorkEffectName) return;
    host::Handle<Hero> target(walker);
    SceneObjectFactory::createEffect(effectId, [target](host::GameObject& effect) {
        // The effect arrives by callback, when the hero may be gone; nobody would then own the new
        // object, so it is destroyed here.
        if (!Alive(target.Get())) {
            host::Engine::Destroy(effect);
            return;
        }
        effect.SetName(kWorkEffectName);
        target->otherEffect = host::Handle<host::GameObject>(effect);
        // Parented first, because the local position and angles set next are relative to the
        // parent.
        effect.SetParent(&target->GetGameObject(), false);
        effect.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
        effect.GetTransform().SetLocalEulerAngles(glm::vec3(0, 0, 0));
    });
}

}  // namespace

// Begins the work at the end of a path: a dig, or a gathering with its progress bar and animation.
// True comes back only when the camp filter turns the object down; the other ways out, a missing
// hero included, return false. The result is reported later by the bar's callback, or at once for
// an object that takes no time.
bool SceneController::startGather(const AutoFindVo& request) {
    Hero* walker = hero();
    if (!walker) return false;
    host::Handle<SceneController> self(this);
    // Digging skips the camp filter and the delay, and its bar lasts a fixed second.
    if (request.findType == 5) {
        walker->requestDisMountMyHorse();
        GeneralOperationBox::Show(
            request.showText, kBarType, request.targetUid, request.taskId,
            [self](std::int32_t selectId, std::int32_t taskId) {
                if (self) self->diggingFinished(selectId, taskId);
            },
            kDigSeconds, kNoNovice);
        return false;
    }
    if (IsSameCollectionObjectAtHSZD(monsterTemplateId)) return true;
    float seconds = kDefaultCollectSeconds;
    if (request.monsterId != 0) {
        const NewMonsterPo* row = RowOf<NewMonsterPo>(request.monsterId);
        // collectTime is in milliseconds: 2500 gives 2.5 s. Without a monster id or its row the
        // default of 3 s stands.
        if (row) seconds = static_cast<float>(row->collectTime) * 0.001f;
    }
    walker->requestDisMountMyHorse();
    // Takes down a bar that may still be open; the new one follows after kBarDelay.
    GeneralOperationBox::Hide();
    // An object without a collect time is finished on the spot, with no bar, animation or work
    // effect.
    if (seconds <= 0) {
        collectionFinished(request.targetUid, request.taskId);
        return false;
    }
    // Copied out because the request is a reference and the lambda below runs after this call has
    // returned.
    const std::string text = request.showText;
    const std::int32_t targetUid = request.targetUid;
    const std::int32_t taskId = request.taskId;
    const int animation = request.workAnimationId != 0 ? request.workAnimationId : kDefaultWorkAnimation;
    TweenEffectController::Delay(
        [self, text, targetUid, taskId, seconds, animation] {
            if (!self) return;
            GeneralOperationBox::Show(
                text, kBarType, targetUid, taskId,
                [self](std::int32_t selectId, std::int32_t task) {
                    if (self) self->collectionFinished(selectId, task);
                },
                seconds, kNoNovice);
            // Looked up again rather than captured, since the hero may have changed or gone during
            // the delay.
            Hero* worker = self->hero();
            if (worker && worker->fms)
                worker->fms->changeStatus(CharacterStatusType::PLAY_ANIMATION, true, {animation});
        },
        kBarDelay);
    // Only positive ids name a task row; negative ones mark scripted gathering, see
    // playCollectEvent.
    if (taskId > 0) {
        const NewTaskPo* task = RowOf<NewTaskPo>(taskId);
        if (task && task->workActionEff != 0) WearWorkEffect(*walker, task->workActionEff);
    }
    return false;
}

void SceneController::diggingFinished(std::int32_t, std::int32_t) {
    DebugUtil::log("挖宝完成", DebugUtil::INFO);
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_DIG_TREASURE, RequestList{});
}

// Settles a finished gathering: finds the target, handles it by its type, plays the task's
// effects, ends the work animation and tells the listeners. A negative taskId means a scripted
// object, which is removed here and followed by its event.
void SceneController::collectionFinished(std::int32_t targetUid, std::int32_t taskId) {
    DebugUtil::log("采集完成 targetUid:" + std::to_string(targetUid), DebugUtil::INFO);
    Hero* walker = hero();
    if (!walker) return;
    Character* target = getCharacter(targetUid);
    // The target may have vanished while the bar ran; the nearest collection object within reach
    // then stands in for it.
    if (!Alive(target))
        target = CharacterMgr::getInstance().getNearbyCharacter(walker->Trans().Position(),
                                                                RoleType::COLLECTION, kNearbySearch);
    // Read before the target can be removed below, as the scene effect is played at this spot
    // afterwards. Without a target the hero's place and no rotation serve.
    const glm::vec3 place = target ? target->Trans().Position() : walker->Trans().Position();
    const glm::vec3 turn = target ? target->Trans().EulerAngles() : glm::vec3(0);
    const NewTaskPo* task = taskId >= 1 ? RowOf<NewTaskPo>(taskId) : nullptr;
    // Stays 0 for chests, scripted objects and a missing target; listeners get a template id only
    // for an ordinary collection object.
    std::int32_t reported = 0;
    if (target && target->characterVo) {
        // The record outlives the character's removal below; the character does not.
        const std::shared_ptr<CharacterVo> vo = target->characterVo;
        if (vo->type == RoleType::CHEST) {
            Send(ProtocolIn::CMD_GATHER, vo->id);
        } else if (vo->type == RoleType::COLLECTION && taskId < 0) {
            if (vo->monsterTemplateId == kSpecialObject) {
                if (NPC* shown = GetChracter(kShownNpc)) shown->m_show = true;
                if (NPC* hidden = GetChracter(kHiddenNpc)) {
                    hidden->setVisibel(false);
                    hidden->m_airShow = false;
                }
                Send(ProtocolIn::CMD_RAID_CLIENT, kSpecialQuestValue);
                SceneSeams& scene = SceneSeams::Instance();
                scene.playRoleEffect(kSpecialHeroEffect, walker->GetGameObject(), true, 1, 0);
            }
            // Cleared before the removal so that no later line can use a pointer to a deleted
            // character; the record in vo still serves the calls that follow.
            target = nullptr;
            CharacterMgr::getInstance().delSceneCharacter(vo->id);
            playCollectEvent(vo->monsterTemplateId, taskId);
        } else if (vo->type == RoleType::COLLECTION) {
            // The task hides the object once it is worked: it leaves the scene now and may come
            // back through respawnLater.
            if (task && task->isWorkHide == 1) {
                target = nullptr;
                respawnLater(*vo);
                CharacterMgr::getInstance().delSceneCharacter(vo->id);
            }
            reported = vo->monsterTemplateId;
        }
    }
    if (task) {
        SceneSeams& scene = SceneSeams::Instance();
        if (task->workResId != 0) scene.playSceneEffect(task->workResId, place, turn, false, 1, false);
        // Takes off the effect that startGather put on for the same task; the handle is emptied so
        // that the next gathering can put on a new one.
        if (task->workActionEff != 0 && walker->otherEffect) {
            host::Engine::Destroy(*walker->otherEffect);
            walker->otherEffect = {};
        }
    }
    // A hero who has already gone on to another status keeps it.
    if (walker->fms && walker->fms->currentStatus() == CharacterStatusType::PLAY_ANIMATION)
        walker->fms->changeStatus(CharacterStatusType::IDLE, false);
    // The order is task id, then template id. It is sent even when no target was found.
    NotifyFacade(NotificationConstant::ON_COLLECTING_COMPLETE, std::vector<std::int32_t>{taskId, reported});
}

void SceneController::respawnLater(const CharacterVo& vo) {
    // An interval of 0 means the object does not come back.
    if (vo.interval == 0 || !TweenEffectController::instance()) return;
    // A copy: the removed character keeps its own record, which the spawn queue must not share.
    auto copy = std::make_shared<CharacterVo>(vo);
    host::Handle<SceneController> self(this);
    // Remembered now for comparison when the delay ends, as the hero may have changed scene by
    // then.
    const std::int32_t sceneId = curScenePo ? curScenePo->id : 0;
    TweenEffectController::Delay(
        [self, copy, sceneId] {
            // An object of a scene that is gone stays gone.
            if (!self || !curScenePo || curScenePo->id != sceneId) return;
            CharacterMgr::getInstance().addInScene(copy);
        },
        static_cast<float>(vo.interval) * 0.001f);
}

// Plays the script in the second comma-separated part of the row's collectEvent. For taskId -2
// that part is a list of weapons divided by '|', one per clanId; for -1 it names an action group.
// Other task ids play nothing.
void SceneController::playCollectEvent(std::int32_t npcId, std::int32_t taskId) {
    const NewMonsterPo* row = RowOf<NewMonsterPo>(npcId);
    if (!row) return;
    const std::vector<std::string> parts = StringUtil::Split(row->collectEvent, ',');
    // Rows without an event part have nothing scripted.
    if (parts.size() < 2) {
        DebugUtil::log("采集事件缺少第二段 NPC:" + std::to_string(npcId), DebugUtil::WARNING);
        return;
    }
    GatherSeams& sources = GatherSeams::Instance();
    if (taskId == -2) {
        Hero* walker = hero();
        const std::vector<std::string> weapons = StringUtil::Split(parts[1], '|');
        const std::int32_t career = walker && walker->characterVo ? walker->characterVo->clanId : 0;
        // clanId counts from 1, so with "11|12|13" a hero of clan 2 gets 12. Passing this test
        // also proves that walker is set, which addWeapon relies on.
        if (career < 1 || static_cast<std::size_t>(career) > weapons.size()) return;
        const std::optional<std::int32_t> weapon =
            StringUtil::TryParseInt(weapons[static_cast<std::size_t>(career - 1)]);
        if (!weapon) return;
        // The weapon goes both to the cutscene player and to the hero.
        sources.setStoryWeaponResId(*weapon);
        walker->addWeapon(*weapon);
    } else if (taskId == -1) {
        sources.playStoryActionGroup(curScenePo ? curScenePo->storyID : 0, parts[1]);
    }
}

// Tells whether the camp filter refuses the object: true means it may not be gathered. Outside the
// camp battle's scene the answer is false. Inside it an object must be on the list of the hero's
// camp, so an unknown camp or an empty list refuses everything.
bool SceneController::IsSameCollectionObjectAtHSZD(std::int32_t id) const {
    const std::string scene = Param(kCampSceneParam);
    // Text that is not a number parses to none, which equals no scene id, so the filter then stays
    // off.
    if (scene.empty() || !curScenePo || curScenePo->id != StringUtil::TryParseInt(scene)) return false;
    GatherSeams& sources = GatherSeams::Instance();
    const std::optional<std::int32_t> camp = sources.hszdCamp();
    if (!camp) return true;
    std::string allowed;
    if (*camp == 2) {
        allowed = Param(kCamp2Param);
    } else if (*camp == 1) {
        allowed = Param(kCamp1Param);
    } else {
        return true;
    }
    if (allowed.empty()) return true;
    // Entries are compared as text: with "101,102" the id 102 is allowed and 103 refused, while an
    // entry written with a space or a leading zero would match nothing.
    const std::string wanted = std::to_string(id);
    for (const std::string& entry : StringUtil::Split(allowed, ',')) {
        if (!entry.empty() && entry == wanted) return false;
    }
    return true;
}
