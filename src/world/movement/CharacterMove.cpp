/*
 * Drives one character's move: the entry value picks free steering, a found road or a straight
 * run, and enter sets up animators, sounds and dust, then takes the first step itself. Each update
 * steps or tests for arrival, and for a moving hero or the hero's mount it also tends the
 * automatic path. Arrivals end through runStop, mostly by way of doFindRoadOver, which first
 * stores the facing in the record. The mount timer is the one resource held between frames; exit
 * and the destructor both give it up.
 */
#include "world/movement/CharacterMove.h"

#include <algorithm>
#include <any>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/constants/MMOSetting.h"
#include "host/anim/Animator.h"
#include "host/nav/NavMeshAgent.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "util/sound/SoundPlayer.h"
#include "util/sound/SoundUtil.h"
#include "util/timer/TimerController.h"
#include "world/PlayerSeams.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/RoleType.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneController.h"

namespace {

// The scene row's bit that forbids riding.
constexpr std::int32_t kNoRiding = 2;
// Seconds on an automatic path before the hero mounts.
constexpr float kMountAfter = 2;

// Height is left out, so a target on a slope or ledge still counts as reached: (0, 10, 0) and (3,
// 0, 4) are 5 apart.
float PlanarDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Null both for a character that is no horse and for a horse without a player on it; callers pass
// the result straight into dynamic_cast, which accepts null.
Player* RiderOf(Character& me) {
    auto* horse = dynamic_cast<Horse*>(&me);
    return horse ? dynamic_cast<Player*>(horse->rider.Get()) : nullptr;
}

void ShowDust(Character& character, bool shown) {
    if (character.dustEffect) character.dustEffect->SetActive(shown);
}

// The character's own sound source (only the hero has one).
host::AudioSource* SoundSourceOf(Character* character) {
    auto* player = character ? dynamic_cast<SoundPlayer*>(character->audioSource.Get()) : nullptr;
    return player ? &player->source() : nullptr;
}

float LocalYaw(const Character& character) { return character.Trans().LocalEulerAngles().y; }

void TurnUpright(Character& character, float yaw) { character.Trans().SetEulerAngles(glm::vec3(0, yaw, 0)); }

}  // namespace

CharacterMove::CharacterMove(Character& me) : _me(me) {}

// A timer still pending when the machine goes would call back into a status that no longer exists.
CharacterMove::~CharacterMove() { deleteTimer(); }

// any_cast matches the exact type, so an enum value not converted to int is refused. The type
// waits in _moveType because exit resets the character's own moveType; enter copies it over.
bool CharacterMove::isEnter(const StatusParameters& parameters) {
    if (parameters.size() != 1) return false;
    const int* type = std::any_cast<int>(&parameters.front());
    if (!type) return false;
    _moveType = *type;
    return true;
}

void CharacterMove::enter() {
    _me.moveType = _moveType;
    _timer.reset();
    if (_me.navMeshAgent && _me.characterVo && _me.characterVo->type != 0) _me.navMeshAgent->SetEnabled(true);
    auto* horse = dynamic_cast<Horse*>(&_me);
    if (_me.animator) _me.animator->SetInteger("MoveSubType", _me.moveSubType);
    if (horse) {
        if (_me.animator) {
            _me.animator->SetBool("Idle", false);
            _me.animator->SetBool("Run", true);
            _me.animator->SetBool("SpecialIdle", false);
        }
        if (Player* rider = RiderOf(_me)) {
            if (rider->animator) {
                rider->animator->SetBool("RidingIdle", false);
                rider->animator->SetBool("RidingRun", true);
                rider->animator->SetBool("RidingSpecialIdle", false);
                rider->animator->SetInteger("RidingType", rider->ridingType);
            }
            // 179, not 180: the riding pose's own correction.
            rider->Trans().SetLocalEulerAngles(glm::vec3(179, 90, 0));
            // The hoof sound plays from the rider's source, not the horse's, and just for the
            // hero; exit must stop it on that same source.
            if (dynamic_cast<Hero*>(rider)) {
                if (host::AudioSource* source = SoundSourceOf(rider))
                    SoundUtil::playSound(source, MMOSetting::HORSEFOOTSTEP_SOUND, true, false);
            }
        }
        ShowDust(_me, true);
    } else if (dynamic_cast<Player*>(&_me) && _me.animator) {
        // Clears what a jump left in the animator, so that the run is not held in a jump pose.
        _me.animator->SetInteger("JumpNum", 0);
        _me.animator->SetBool("JumpDown", false);
        _me.animator->SetBool("JumpCushion", false);
    }
    if (dynamic_cast<Hero*>(&_me)) {
        if (host::AudioSource* source = SoundSourceOf(&_me))
            SoundUtil::playSound(source, MMOSetting::FOOTSTEP_SOUND, true, false);
        ShowDust(_me, true);
        if (CharacterInfoBar* bar = _me.infoBar()) bar->updateBarPos();
    }
    // Set before the update below, which can already end the move when the target is in reach;
    // setting it afterwards would mark a stopped character as moving.
    _me.isMove = true;
    update();
}

// Called on every frame of a road move, so a pending _timer has to block a second one. A mount
// fails the Hero cast, so a hero already riding gets no timer here.
void CharacterMove::startMountTimer() {
    auto* hero = dynamic_cast<Hero*>(&_me);
    SceneController* scene = SceneController::instance();
    if (!hero || !SceneController::autoFindVo || (scene && scene->folllowUid != 0) ||
        SceneController::isInDungeon || hero->isRidingHorse || _timer)
        return;
    // A bit test, not a comparison: a value of 6 contains bit 2 and forbids riding, 5 does not.
    if (SceneController::curScenePo && (SceneController::curScenePo->funtionClose & kNoRiding) != 0) return;
    const PlayerSeams& fashion = PlayerSeams::Instance();
    if (fashion.Horse() == 0 || !fashion.ChooseOnHorse() || hero->isCamouflageState) return;
    _timer = TimerController::getInstance().createFixedTimer(kMountAfter, 1);
    // The handle is tested before `this` is used, so a callback that outlives the character does
    // nothing.
    host::Handle<Character> alive(&_me);
    _timer->addTimerCompleteEventListener([this, alive](Timer&) {
        if (alive) onTimerComp();
    });
    _timer->start();
}

bool CharacterMove::autoPathArrived() {
    // Holds its own reference, because ending the move may replace the static order while taskId
    // is still needed below.
    const std::shared_ptr<AutoFindVo> order = SceneController::autoFindVo;
    if (!order) return false;
    const glm::vec3 here = _me.Trans().Position();
    if (PlanarDistance(here, _me.targetPoint) > kAutoPathReach) return false;
    SceneController* scene = SceneController::instance();
    if (SceneController::targetTransmitPo) {
        const std::int32_t sceneId = SceneController::targetTransmitPo->targetSceneId;
        // The target is pulled to where the character stands, so the leftover distance of up to
        // 1.5 is not walked after the stop.
        _me.targetPoint = here;
        doFindRoadOver();
        SceneController::doEnterScene(sceneId, order->taskId, SceneController::curMapUid);
        // Dropped once the scene change is asked for, so that a later arrival does not enter the
        // same scene again.
        SceneController::targetTransmitPo.reset();
        return true;
    }
    _me.targetPoint = here;
    doFindRoadOver();
    if (scene) scene->findFoadFinished();
    return true;
}

// The order matters: the automatic path and the jump path have wider reaches and their own
// follow-up calls, so they are tested before the plain arrival checks. Each ending returns at
// once, leaving the animation speed untouched.
void CharacterMove::update() {
    if (_me.moveType == CharacterMoveType::MOVE_DIRECT) _me.runToDirect();
    if (_me.animator && _me.animator->GetInteger("MoveSubType") == 0)
        _me.animator->SetInteger("MoveSubType", _me.moveSubType);

    auto* hero = dynamic_cast<Hero*>(&_me);
    const bool heroMoves = hero || dynamic_cast<Hero*>(RiderOf(_me));
    if (heroMoves && _me.moveType == CharacterMoveType::FIND_TO) {
        startMountTimer();
        if (autoPathArrived()) return;
    }

    // A zero jumpFindPoint means that no point is set, which is why both points are zeroed when
    // the path ends.
    if (hero && hero->isJumpFindRoad && hero->jumpFindPoint != glm::vec3(0, 0, 0) &&
        PlanarDistance(_me.Trans().Position(), hero->jumpFindPoint) <= kJumpPathReach) {
        // Reported: the server would otherwise keep the hero walking to the step's end.
        _me.runStop(true);
        hero->isJumpFindRoad = false;
        hero->jumpFindPoint = hero->jumpStartPoint = glm::vec3(0, 0, 0);
        if (SceneController* scene = SceneController::instance()) scene->findFoadFinished();
        return;
    }

    if (_me.moveType == CharacterMoveType::FIND_TO) {
        if (_me.isFindRoadOver(false)) {
            doFindRoadOver();
            if (SceneController* scene = hero ? SceneController::instance() : nullptr)
                scene->checkHerTransmitPos();
            return;
        }
    } else if (_me.moveType == CharacterMoveType::MOVE_TO) {
        if (PlanarDistance(_me.Trans().Position(), _me.targetPoint) <= kMoveToReach) {
            doFindRoadOver();
            return;
        }
    }

    if (hero && _me.animator) {
        // A moveSpeed of 7.5 plays the run at 1.5; 12 would give 2.4 and is held at 2.
        const float wanted = _me.moveSpeed / kAnimatorSpeedUnit;
        if (wanted != _me.animator->speed) {
            animatorSpeed = std::min(wanted, kMaxAnimatorSpeed);
            _me.animator->speed = animatorSpeed;
        }
    }
}

// The facing goes into the record before runStop, because the stop report reads it from there and
// not from the transform. When the hero rides, the mount's yaw is written to the rider's record.
void CharacterMove::doFindRoadOver() {
    Player* rider = RiderOf(_me);
    const bool hero = dynamic_cast<Hero*>(&_me) != nullptr;
    if (hero && _me.characterVo) {
        _me.characterVo->direct(LocalYaw(_me));
    } else if (rider && dynamic_cast<Hero*>(rider) && rider->characterVo) {
        rider->characterVo->direct(LocalYaw(_me));
    }
    _me.runStop(true);
    // Other player records, a mount's included, take their facing from the record, with pitch and
    // roll set to zero.
    if (!hero && _me.characterVo && _me.characterVo->type == RoleType::PLAYER)
        TurnUpright(_me, _me.characterVo->direct());
}

void CharacterMove::onTimerComp() {
    // Released first, so that _timer is empty again and a later road move can start a new wait,
    // even if this one ends in an early return.
    deleteTimer();
    if (!_me.isMove) return;
    // Copied before mounting, so that the road is resumed to the same point whatever mounting does
    // to targetPoint.
    const glm::vec3 remembered = _me.targetPoint;
    _me.GetGameObject().SetActive(true);
    // Only the hero starts the timer: it is the scene's hero.
    auto* hero = dynamic_cast<Hero*>(&_me);
    if (!hero) return;
    hero->requestMountMyHorse();
    hero->findRoad(remembered, 0);
}

// Undoes what enter switched on. A horse's dust goes off with any rider or none, while the sound
// is stopped just for the hero.
void CharacterMove::exit() {
    if (dynamic_cast<Hero*>(&_me)) {
        SoundUtil::stopSound(SoundSourceOf(&_me));
        ShowDust(_me, false);
    }
    if (dynamic_cast<Horse*>(&_me)) {
        Player* rider = RiderOf(_me);
        if (dynamic_cast<Hero*>(rider)) SoundUtil::stopSound(SoundSourceOf(rider));
        ShowDust(_me, false);
    }
    _me.isMove = false;
    _me.moveType = CharacterMoveType::MOVE_DIRECT;
    deleteTimer();
}

void CharacterMove::deleteTimer() {
    if (!_timer) return;
    // The member is emptied before the controller is called, so a nested call finds nothing to
    // delete, while the local reference keeps the timer alive until the call returns.
    const std::shared_ptr<Timer> timer = std::move(_timer);
    _timer.reset();
    TimerController::getInstance().deleteTimer(timer);
}
