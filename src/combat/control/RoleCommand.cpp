/*
 * Turns control notifications into actions on the scene's hero. Execute picks a handler by
 * notification name and, after some of them, stops the hero's continuous move. Steering runs from
 * onMoveStart through repeated onMove calls, or onJumpMove in the air, to onMoveEnd; these share
 * the last heading, the steering target and the send time held in RoleControlProxy. An accepted
 * ride press or jump also ends in switchAutoBattle, which turns the automatic battle off after a
 * delay. Handlers look the hero up through the scene when they run, and a missing one ends them
 * quietly.
 */
#include "combat/control/RoleCommand.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "base/log/DebugUtil.h"
#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionData.h"
#include "combat/control/HeroControlSeams.h"
#include "combat/control/RoleControlProxy.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "ui/preview/TeamLeaveState.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCDMgr.h"
#include "util/color/ColorUtil.h"
#include "util/math/MapUtil.h"
#include "util/math/PhysicsUtil.h"
#include "world/FrameClock.h"
#include "world/SceneSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/effects/TweenEffectController.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace {

using NC = NotificationConstant;

constexpr int kIdle = 0;
constexpr int kMove = 1;
constexpr int kDie = 5;
constexpr int kPlayAnimation = 6;
constexpr int kBattle = 7;
// Scene function bits that close riding and the automatic battle.
constexpr std::int32_t kNoRiding = 2;
constexpr std::int32_t kNoAutoBattle = 16;
constexpr float kGroundRayLength = 300;
// One frame's worth of run when the steering point finds no ground under it.
constexpr float kFrameStep = 0.017f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kSteerAhead = 2;
constexpr float kJumpSteerAhead = 3;
constexpr float kToggleDelay = 0.5f;

const glm::vec3 kCommandZero{0, 0, 0};

Hero* SceneHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

// The -1 for a character without a state machine equals none of the status constants, so code that
// has matched one of them, such as kBattle, can use fms without a null test.
int StatusOf(const Character& character) { return character.fms ? character.fms->currentStatus() : -1; }

CharacterWrap* WrapOf(const Character& character) {
    return dynamic_cast<CharacterWrap*>(character.characterWrap.Get());
}

BatController* BatCtrlOf(const Character& character) {
    CharacterWrap* wrap = WrapOf(character);
    return wrap ? wrap->BatCtrl() : nullptr;
}

double CameraDegree() { return HeroControlSeams::Instance().cameraDegree(); }

// An installed seam decides; the hero's own flag counts only while none is installed.
bool IsCamouflage(const Hero& hero) {
    const auto& source = HeroControlSeams::Instance().isCamouflageState;
    return source.Filled() ? source(hero) : hero.isCamouflageState;
}

void Notify(const char* name) {
    if (host::Facade* facade = host::Facade::Current()) facade->SendNotification(name);
}

void TurnToward(Character& character, const glm::vec3& point) {
    host::TweenManager::Instance().Start(host::Tweens::LookAt(character.Trans(), point, kTurnSeconds));
}

// The character the joystick moves: the mount while the hero rides it.
Character* Steered(Hero& hero) {
    // This can be null while the hero counts as riding, so callers test the result before using
    // it.
    if (hero.isRidingHorse) return hero.horse.Get();
    return &hero;
}

void MarkActiveInTeam() {
    host::Facade* facade = host::Facade::Current();
    if (!facade) return;
    if (auto* team = facade->RetrieveProxy<TeamLeaveState>("TeamProxy")) team->BlSelfOperateIn15sec = true;
}

}  // namespace

void RoleCommand::Execute(const host::Notification& notification) {
    const std::string& name = notification.Name();
    // Branches that leave a continuous move running clear this; a name with no branch returns
    // before it is read.
    bool endsContinuousMove = true;
    if (name == NC::ROLE_CONTROL_MOVE_START) {
        onMoveStart();
        MarkActiveInTeam();
    } else if (name == NC::ROLE_CONTROL_MOVE_IN) {
        endsContinuousMove = false;
        // Without a glm::vec2 body the steering is skipped, but the notification still counts as
        // team activity.
        if (const auto* offset = notification.BodyAs<glm::vec2>()) onMove(offset->x, offset->y);
        MarkActiveInTeam();
    } else if (name == NC::ROLE_CONTROL_MOVE_END) {
        endsContinuousMove = false;
        onMoveEnd();
        MarkActiveInTeam();
    } else if (name == NC::ROLE_CONTROL_RIDE_HORSE) {
        changeHorseValidate();
    } else if (name == NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE) {
        // A bool body names the wanted state and bypasses the cool-down; without one the current
        // state is toggled and the cool-down applies.
        if (const bool* isAuto = notification.BodyAs<bool>())
            switchAutoBattle(*isAuto, kToggleDelay);
        else
            switchAutoBattleValidate(kToggleDelay);
    } else if (name == NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE0) {
        endsContinuousMove = false;
        switchAutoBattleValidate(0);
    } else if (name == NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE1) {
        switchAutoBattle(true, 1);
    } else if (name == NC::ROLE_CONTROL_PAUSE_AUTO_ATTACK) {
        setPauseAutoAttack();
    } else if (name == NC::ROLE_CONTROL_RESUME_AUTO_ATTACK) {
        endsContinuousMove = false;
        setResumeAutoAttack();
    } else if (name == NC::ROLE_CONTROL_START_AUTO_ATTACK) {
        setStartAutoAttack();
    } else if (name == NC::ROLE_CONTROL_STOP_AUTO_ATTACK) {
        const auto* reason = notification.BodyAs<std::string>();
        DebugUtil::log("----------结束自动战斗：" + (reason ? *reason : std::string()), DebugUtil::WARNING);
        setStopAutoAttack();
    } else if (name == NC::EVENT_UPDATE_SKILLSEAT) {
        endsContinuousMove = false;
        setSkillList();
    } else if (name == NC::ROLE_CONTROL_JUMP) {
        jumpValidate();
    } else if (name == NC::ROLE_CHANGE_BATTLE_MODE_SEND) {
        endsContinuousMove = false;
        changeBattleMode();
    } else {
        // The buff notifications reach the command too; it has nothing to do for them.
        return;
    }
    // The stop comes after the handler, so changeHorseValidate still sees the walk that was under
    // way at the press.
    if (endsContinuousMove)
        if (Hero* hero = SceneHero()) hero->stopContinueMove();
}

RoleControlProxy* RoleCommand::Proxy() {
    // Once found, the proxy is kept for this command's life; an empty result is looked up again on
    // the next call.
    if (!proxy) proxy = RoleControlProxy::Current();
    return proxy;
}

BatController* RoleCommand::HeroBatCtrl() {
    Hero* hero = SceneHero();
    return hero ? BatCtrlOf(*hero) : nullptr;
}

void RoleCommand::InstallWorldSeams() {
    // Captures nothing and finds the proxy on each query, so it does not depend on a command
    // object and answers false while no proxy exists.
    WorldSeams::Instance().isJoyStick = [] {
        const RoleControlProxy* joystick = RoleControlProxy::Current();
        return joystick && joystick->isJoyStick;
    };
}

// The joystick

void RoleCommand::onMoveStart() {
    // Must be up before steering arrives, since onMove sends reports only while it is set.
    if (RoleControlProxy* joystick = Proxy()) joystick->isJoyStick = true;
    if (SceneController* scene = SceneController::instance()) scene->resetHeroMove();
}

void RoleCommand::onMove(float x, float y) {
    Hero* hero = SceneHero();
    RoleControlProxy* joystick = Proxy();
    if (!hero || !joystick || SharedFactsSeams::PlayingCG()) return;
    Character* steered = Steered(*hero);
    if (steered == hero) hero->isJumpFindRoad = false;
    if (!steered || StatusOf(*steered) == kDie) return;
    // The battle controller gets the stick first: when its OnMove returns false, the walking code
    // below does not run.
    if (BatController* battle = BatCtrlOf(*steered); battle && !battle->OnMove(glm::vec2(x, y))) return;
    if (steered == hero && hero->isJump()) {
        onJumpMove(x, y);
        return;
    }

    // Subtracting the stick offset gives a point whose bearing from the character is the stick's
    // angle; adding the camera's degree makes it a world heading. The sum is cut to whole degrees,
    // so 41.3 + 90 becomes 131.
    const glm::vec3 p = steered->Trans().Position();
    const glm::vec3 provisional(p.x - x, p.y, p.z - y);
    const double bearing = MapUtil::getDegree(p.x, p.z, provisional.x, provisional.z);
    const double heading = std::trunc(bearing + CameraDegree());

    // Only the heading and the fixed kSteerAhead go into the target, so how far the stick is
    // pushed has no effect on it.
    joystick->moveVec = MapUtil::getTargetVectorByAngle(p, static_cast<float>(heading), kSteerAhead);
    steered->moveDirect = glm::normalize(joystick->moveVec - p);
    steered->characterVo->direct(MapUtil::getDegree(p.x, p.z, joystick->moveVec.x, joystick->moveVec.z));

    // With 90 stored, a heading of 90 gives 0 and starts no new tween, while 91 gives 1 and does.
    const double turn = std::trunc(std::abs(joystick->touchDegree - heading));
    if (turn >= 1) TurnToward(*steered, joystick->moveVec);

    const float now = FrameClock::Now();
    // If the last report was 0.1 s ago, a turn from 90 to 120 waits, but one to 121 is 31 degrees
    // and goes out at once. After 0.2 s the size of the turn no longer matters.
    if (joystick->isJoyStick && (now - joystick->_lastPositionTime >= kSteerInterval ||
                                 turn > kSteerTurnReport || joystick->touchDegree == 0)) {
        joystick->_lastPositionTime = now;
        // The ray starts 2 units above the target, so ground somewhat higher than the character is
        // still found.
        const glm::vec3 ground =
            PhysicsUtil::getPointByRayToGround(joystick->moveVec + glm::vec3(0, 2, 0), glm::vec3(0, -1, 0),
                                               static_cast<std::int32_t>(kGroundRayLength), WorldLayers::NAV);
        // A zero vector counts as no hit. The fallback is a short step from the present position:
        // at a speed of 5 it is 5 * 0.017 = 0.085 units along moveDirect.
        if (ground == kCommandZero)
            joystick->moveVec = p + steered->moveDirect * steered->moveSpeed * kFrameStep;
        else
            joystick->moveVec = ground;
        // The rider takes the mount's direction and target, so the two agree although only the
        // mount is steered.
        if (steered != hero) {
            hero->characterVo->direct(steered->characterVo->direct());
            hero->targetPoint = joystick->moveVec;
        }
        // The new target has to be in place before synMove is called, or the report would be made
        // with the previous one still set.
        steered->isNavOut = false;
        steered->targetPoint = joystick->moveVec;
        if (steered->synchrMachine) steered->synchrMachine->synMove();
    }
    steered->changeMoveStatus();
    // Stored on each step, reported or not, so the next turn is measured from the previous step
    // and not from the last report.
    joystick->touchDegree = heading;
}

void RoleCommand::onJumpMove(float x, float y) {
    Hero* hero = SceneHero();
    RoleControlProxy* joystick = Proxy();
    // Turning in the air needs at least one counted jump and is ignored while isPrejudge is set.
    if (!hero || !joystick || hero->isPrejudge || hero->jumpNum < 1) return;
    const glm::vec3 p = hero->Trans().Position();
    const glm::vec3 provisional(p.x - x, p.y, p.z - y);
    const double angle = MapUtil::getDegree(p.x, p.z, provisional.x, provisional.z) + CameraDegree();
    // The difference is cut to whole degrees: from 90, an angle of 100.9 gives 10 and is ignored,
    // while 101 gives 11 and turns the hero. An ignored step leaves touchDegree alone, so several
    // small turns add up until they reach the limit.
    if (std::trunc(std::abs(joystick->touchDegree - angle)) < kJumpTurn || hero->isSprint) return;
    joystick->moveVec = MapUtil::getTargetVectorByAngle(p, static_cast<float>(angle), kJumpSteerAhead);
    hero->moveDirect = glm::normalize(joystick->moveVec - p);
    hero->characterVo->direct(MapUtil::getDegree(p.x, p.z, joystick->moveVec.x, joystick->moveVec.z));
    TurnToward(*hero, joystick->moveVec);
    if (hero->synchrMachine) hero->synchrMachine->synJumpDirection();
    joystick->touchDegree = angle;
}

void RoleCommand::onMoveEnd() {
    RoleControlProxy* joystick = Proxy();
    if (!joystick) return;
    // Cleared even when the stick was not held, so the next steering step starts without an old
    // heading or time.
    joystick->_lastPositionTime = 0;
    joystick->touchDegree = 0;
    if (!joystick->isJoyStick) return;
    // Lowered before the stop, so a query through the world seam during it already hears that the
    // stick is released.
    joystick->isJoyStick = false;
    heroStopMove();
    if (SceneController* scene = SceneController::instance()) scene->checkHerTransmitPos();
}

void RoleCommand::heroStopMove() {
    Hero* hero = SceneHero();
    if (!hero) return;
    Character* stopped = Steered(*hero);
    // A hero jumping on foot is left to finish the jump; a mount is stopped regardless of the
    // hero's jump state.
    if (!stopped || (stopped == hero && hero->isJump())) return;
    // Raised by half a unit so that the search for ground starts above the character's feet.
    const glm::vec3 at = stopped->Trans().Position() + glm::vec3(0, 0.5f, 0);
    stopped->runStop(PhysicsUtil::rastToGround(at, kGroundRayLength, WorldLayers::NAV));
}

// The ride button

void RoleCommand::changeHorseValidate() {
    Hero* hero = SceneHero();
    if (!hero) return;
    // Without a scene record nothing is closed. The bits combine: 18 is 16 + 2 and closes both
    // riding and the automatic battle.
    const std::int32_t closed = SceneController::curScenePo ? SceneController::curScenePo->funtionClose : 0;
    if (closed > 0 && (closed & kNoRiding) != 0) {
        PopTips::ShowPopTips("当前场景不可骑乘");
        return;
    }
    if (IsCamouflage(*hero)) {
        PopTips::ShowPopTips("伪装状态不能执行此操作");
        return;
    }
    const int status = StatusOf(*hero);
    // A status of -1 is turned away here too, which is why fms is used below without a null test.
    if (hero->jumpNum != 0 ||
        (status != kIdle && status != kMove && status != kPlayAnimation && status != kBattle)) {
        PopTips::ShowPopTips("当前状态下此功能暂不可用");
        return;
    }
    if (status == kBattle) {
        CharacterWrap* wrap = WrapOf(*hero);
        ActController* actions = wrap ? wrap->ActCtrl() : nullptr;
        const ActState* running = actions ? actions->curAction : nullptr;
        // An enabled action that cannot be interrupted blocks the press without a tip.
        if (running && running->data && running->enable && !running->data->alwaysCanBeInterrupt) return;
    }
    // Read before the status change and the mount request, so it is the walk under way at the
    // press. Zero stands for no walk; the target is used again only when mounting, not when
    // dismounting.
    const glm::vec3 walkOn = hero->isMove ? hero->targetPoint : kCommandZero;
    if (status != kIdle) hero->fms->changeStatus(kIdle, false);
    if (hero->isRidingHorse) {
        hero->requestDisMountMyHorse();
    } else {
        hero->requestMountMyHorse();
        if (walkOn != kCommandZero) hero->findRoad(walkOn, 0);
    }
    switchAutoBattle(false, kToggleDelay);
}

// The automatic battle

void RoleCommand::switchAutoBattleValidate(float delay) {
    GameCDMgr& cds = GameCDMgr::getInstance();
    if (const std::shared_ptr<GameCD> cd = cds.getGameCD(GameCDMgr::autoAttackCD); cd && cd->isInCD()) {
        PopTips::ShowPopTips("自动切换过于频繁");
        return;
    }
    // Started before the hero is looked up, so an accepted press uses up the cool-down even when
    // there is nothing to toggle.
    cds.startCDTimer(GameCDMgr::autoAttackCD, kAutoSwitchCD, 1);
    Hero* hero = SceneHero();
    CharacterWrap* wrap = hero ? WrapOf(*hero) : nullptr;
    // The new state is fixed now, from the state at the press, and not when the delay runs out.
    if (wrap) switchAutoBattle(!wrap->isAutoBattle(), delay);
}

void RoleCommand::switchAutoBattle(bool isAuto, float delay) {
    // The scene can refuse only turning on; a request to turn off passes this test.
    if (isAuto && SceneController::curScenePo &&
        (SceneController::curScenePo->funtionClose & kNoAutoBattle) != 0) {
        PopTips::ShowPopTips("当前场景不允许挂机！");
        return;
    }
    Hero* hero = SceneHero();
    if (!hero) return;
    // Holds only the wanted state and finds the controller when it runs, because the hero may have
    // changed or gone during the delay.
    auto apply = [isAuto] {
        BatController* battle = HeroBatCtrl();
        if (!battle) return;
        battle->SwitchAutoBattle(isAuto);
        Notify(NC::ROLE_CONTROL_AUTO_ATTACK_SEND_BACK);
    };
    if (hero->IsLoadOk) {
        TweenEffectController::Delay(apply, delay);
    } else {
        // Until the hero is loaded the switch waits in its callback, and the delay is counted from
        // the end of loading.
        hero->LoadOkCallback = [apply, delay](Player&) { TweenEffectController::Delay(apply, delay); };
    }
}

// Without a controller neither the operation nor the notification happens.
void RoleCommand::AutoAttackOperation(void (BatController::*operation)()) {
    BatController* battle = HeroBatCtrl();
    if (!battle) return;
    (battle->*operation)();
    SendNotification(NC::ROLE_CONTROL_AUTO_ATTACK_SEND_BACK);
}

void RoleCommand::setPauseAutoAttack() { AutoAttackOperation(&BatController::PauseAutoAttack); }
void RoleCommand::setResumeAutoAttack() { AutoAttackOperation(&BatController::ResumeAutoAttack); }
void RoleCommand::setStartAutoAttack() { AutoAttackOperation(&BatController::StartAutoAttack); }
void RoleCommand::setStopAutoAttack() { AutoAttackOperation(&BatController::StopAutoAttack); }

void RoleCommand::setSkillList() {
    if (BatController* battle = HeroBatCtrl()) battle->SetSkillList();
}

// The jump button

void RoleCommand::jumpValidate() {
    Hero* hero = SceneHero();
    RoleControlProxy* joystick = Proxy();
    // Done before any test, so even a refused press makes the next ground steering step report at
    // once.
    if (joystick) joystick->touchDegree = 0;
    if (!hero || StatusOf(*hero) == kDie) return;
    if (StatusOf(*hero) == kBattle) hero->fms->changeStatus(kIdle, false);
    hero->requestDisMountMyHorse();
    if (hero->jumpNum == 0) hero->playAnimation("Idle", 0);
    if (!joystick) return;
    const float now = FrameClock::Now();
    // A repeated press is dropped only here, after the dismount request and the idle animation. A
    // press exactly 0.2 s after the last accepted one is still too early.
    if (now - joystick->_jumpTime <= kJumpInterval) return;
    joystick->_jumpTime = now;
    // The action runs inside this call and is not stored, so the captured command is still alive
    // when it is used.
    costJumpEnergy(*hero, [this] { jumpSend(); });
}

// From the ground the action runs unconditionally. In the air it runs only for a jumpNum of 1 to
// 3; at 4, or at 0 while isJump() holds, the press is dropped.
void RoleCommand::costJumpEnergy(Hero& hero, const DelegateAction& action) {
    if (hero.jumpNum != 0 || hero.isJump()) {
        if (hero.jumpNum >= 1 && hero.jumpNum <= 3) action();
        return;
    }
    action();
}

void RoleCommand::jumpSend() {
    Hero* hero = SceneHero();
    if (!hero) return;
    hero->doJump();
    // A jump during automatic path finding also cancels the hero's present move.
    if (SceneController::autoFindVo)
        if (SceneController* scene = SceneController::instance()) scene->resetHeroMove();
    switchAutoBattle(false, kToggleDelay);
}

// The battle-mode button

void RoleCommand::changeBattleMode() {
    Hero* hero = SceneHero();
    if (!hero || !hero->characterVo) return;
    // The mode before the switch: 1 asks for peace mode and is subject to the tests below, while
    // other values skip them.
    const std::int32_t mode = hero->characterVo->pkMode;
    GameCDMgr& cds = GameCDMgr::getInstance();
    if (mode == 1 && StatusOf(*hero) == kBattle) {
        PopTips::ShowPopTips("战斗中无法切换" + ColorUtil::buildColor("和平模式", "00FF00"));
        return;
    }
    if (mode == 1)
        if (const std::shared_ptr<GameCD> cd = cds.getGameCD(GameCDMgr::pkmodeCD); cd && cd->isInCD()) {
            // Rounded up, so 3.2 seconds left is shown as 4 and the tip never says 0 while time
            // remains.
            const auto seconds = static_cast<long long>(std::ceil(cd->leftTime()));
            PopTips::ShowPopTips(std::to_string(seconds) + "秒后才可以切换和平模式");
            return;
        }
    // Started in both directions but tested only when leaving mode 1, so entering mode 1 holds the
    // player there for 7 seconds.
    cds.startCDTimer(GameCDMgr::pkmodeCD, kPkModeCD, 1);
    ByteArray msg(ProtocolIn::CMD_ROLE_PKMODE);
    // Sends the wanted mode, 0 from mode 1 and 1 from any other. The local pkMode is not changed
    // here.
    msg.WriteInt(mode != 1 ? 1 : 0);
    NetMgr::Instance().SendRequest(msg);
}
