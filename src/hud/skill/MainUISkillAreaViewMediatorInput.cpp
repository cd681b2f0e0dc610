// The skill area's inputs: base attack, the four skill buttons, the companion button, jump and the
// mini tip of a held button.
#include "base/text/TextFormat.h"
#include "combat/entity/BatController.h"
#include "combat/message/BattleProxy.h"
#include "combat/scene/ActBatBehavior.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewSkillPo.h"
#include "core/records/OpenSystemPo.h"
#include "features/skills/SkillProxy.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "hud/skill/MainUISkillAreaView.h"
#include "hud/skill/MainUISkillAreaViewMediator.h"
#include "hud/skill/MainUISkillView.h"
#include "hud/skill/SkillAreaSeams.h"
#include "hud/skill/SkillMiniTipsView.h"
#include "hud/skill/SkillTouchController.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCDMgr.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// The state-machine status that jumpOnClick takes as fighting.
constexpr int kBattleStatus = 7;
constexpr int kNoviceAfterAttack = 103;
constexpr float kPulseScale = 0.95f;
// One direction of the pulse. Shrinking and growing back take 0.2 s together, less than
// kPulseSeconds, so a pulse has run out before the next may start.
constexpr float kPulseHalf = 0.1f;

bool CoolingDown(std::int32_t skill) { return GameCDMgr::getInstance().checkGameCD(skill); }

// Gives 0 while there is no skill model, and callers treat 0 as an empty slot. The lookup runs at
// each event, so nothing here keeps a skill id that a seat change could make stale.
std::int32_t SkillOf(int behaviour) {
    const SkillProxy* skills = SkillProxy::Current();
    return skills ? skills->getSkillIDByBehaviour(behaviour) : 0;
}

// For the companion handlers when PetController finds no controller to close the indicator
// through: it hides the indicator directly.
void HideIndicator() {
    if (ActBatBehavior* behaviour = ActBatBehavior::Instance()) behaviour->indicator.hideIndicator();
}

}  // namespace

// Needs the view to be bound first and returns without one. Call it once per view: the hold and
// touch listeners are added without clearing earlier ones, so a second call would make one gesture
// act twice.
void MainUISkillAreaViewMediator::bindEvent() {
    MainUISkillAreaView* area = view();
    if (!area) return;
    if (host::Button* jump = area->btnJump.Get()) {
        PointerClickListener& listener = PointerClickListener::Get(jump->GetGameObject());
        listener.isPlayUISound = false;
        listener.onClick = Guarded<host::GameObject*>([this](host::GameObject*) {
            if (SkillAreaSeams::ParadeCheck(true)) return;
            if (SkillAreaSeams::Camouflage()) {
                PopTips::ShowPopTips(kDisguiseTip);
                return;
            }
            // Goes out before jumpOnClick makes its own checks, so a press that is then refused
            // for level or battle interrupts the automatic task too.
            NotifyFacade(N::INTERRUPT_TASK_AUTO_EXECUTION, std::string("mainuiskill 458"));
            jumpOnClick();
        });
    }
    if (host::Button* main = area->btnSkillMain.Get()) {
        main->onClick.RemoveAllListeners();
        main->onClick.AddListener(Guarded<>([this] {
            if (SkillAreaSeams::ParadeCheck(true)) return;
            if (SkillAreaSeams::Camouflage()) {
                PopTips::ShowPopTips(kDisguiseTip);
                return;
            }
            NotifyFacade(N::INTERRUPT_TASK_AUTO_EXECUTION, std::string("mainuiskill470"));
            NotifyFacade(N::ROLE_CONTROL_PAUSE_AUTO_ATTACK);
            // A tap passes true and a hold passes false. The flag only reaches the view's attack
            // effect; the attack itself is the same.
            skillMainOnClick(true);
        }));
    }
    if (LongPressEventTrigger* hold = area->longPress.Get()) {
        host::Handle<LongPressEventTrigger> held(hold);
        hold->onLongPress.AddListener(Guarded<>([this, held] {
            // Disguise stops a hold silently, while a tap shows the tip. The parade check is left
            // to skillMainOnClick.
            if (SkillAreaSeams::Camouflage()) return;
            skillMainOnClick(false);
            const float now = Now();
            // Throttles the pulse but not the attack above it. After a pulse at 10.0 s, a hold
            // event at 10.3 s only attacks, and one at 10.6 s pulses again.
            if (now - lastPulseTime_ <= kPulseSeconds || !held) return;
            lastPulseTime_ = now;
            host::Transform& transform = held->GetTransform();
            auto shrink = host::Tweens::Scale(transform, glm::vec3(kPulseScale), kPulseHalf);
            // The trigger may be destroyed during the shrink, so the completion callback holds a
            // handle and tests it before growing the button back.
            host::Handle<LongPressEventTrigger> again = held;
            shrink->OnComplete([again] {
                if (again)
                    host::TweenManager::Instance().Start(
                        host::Tweens::Scale(again->GetTransform(), glm::vec3(1), kPulseHalf));
            });
            host::TweenManager::Instance().Start(shrink);
        }));
        // Puts the full size back when the finger leaves in mid-pulse. It uses only the handle and
        // nothing of the mediator, so it needs no Guarded wrapper.
        hold->onLeave.AddListener([held] {
            if (held) held->GetTransform().SetLocalScale(glm::vec3(1));
        });
    }
    // Behaviours 1 to 4 are the four skill slots; a slot whose button the view lacks is skipped.
    for (int behaviour = 1; behaviour <= 4; ++behaviour) {
        if (MainUISkillView* button = area->skillOf(behaviour)) bindSkill(*button, behaviour);
    }
    area->onStateChangeHandler.AddListener([](bool) {});
    // Counts binding as a pulse, so a hold in the first half second attacks without one.
    lastPulseTime_ = Now();
}

// The listeners capture the slot's behaviour number, not a skill id, so a newly seated skill works
// without binding again. Press opens the aiming indicator, drag steers it and release casts.
void MainUISkillAreaViewMediator::bindSkill(MainUISkillView& button, int behavior) {
    host::Handle<MainUISkillView> held(&button);
    if (SkillTouchController* touch = button.skillTouch.Get()) {
        touch->onMoveStart.AddListener(Guarded<>([this, behavior] {
            if (!SkillAreaSeams::SystemOpen(kSkillSystem) || SkillAreaSeams::ParadeCheck(true) ||
                SkillAreaSeams::Camouflage())
                return;
            NotifyFacade(N::INTERRUPT_TASK_AUTO_EXECUTION, std::string("mainuiskill 539"));
            // The press stops auto attack before aiming starts; the release below sends the pause
            // notification after the cast request.
            NotifyFacade(N::ROLE_CONTROL_STOP_AUTO_ATTACK,
                         std::string("手动使用技能 MainUISkillAreaViewMediator"));
            skillOnClick(behavior, true);
        }));
        touch->onMove.AddListener(Guarded<glm::vec2, bool>([this, behavior](glm::vec2 v, bool cancel) {
            if (!SkillAreaSeams::SystemOpen(kSkillSystem) || SkillAreaSeams::ParadeCheck(false) ||
                SkillAreaSeams::Camouflage())
                return;
            skillOnDrag(behavior, v, cancel);
        }));
        touch->onMoveEnd.AddListener(Guarded<bool>([this, behavior](bool) {
            if (!SkillAreaSeams::SystemOpen(kSkillSystem) || SkillAreaSeams::ParadeCheck(false))
                return;
            // Only the release shows the disguise tip. Press and drag return silently, so one
            // gesture gives one message.
            if (SkillAreaSeams::Camouflage()) {
                PopTips::ShowPopTips(kDisguiseTip);
                return;
            }
            skillOnClick(behavior, false);
            NotifyFacade(N::ROLE_CONTROL_PAUSE_AUTO_ATTACK);
        }));
        touch->onSkillTipsShow.AddListener(Guarded<bool>([this, behavior](bool shown) {
            setSKillMiniData(SkillOf(behavior), shown, kSkillTipsX, kSkillTipsY);
        }));
    }
    // Runs when the cool-down ends. Under a control-buff lock the touch must not come back, so
    // lockCDOver replaces cdOver, and the icon turns grey unless the skill ignores abnormal
    // states. The handle covers a button destroyed in the meantime.
    button.onCDOver = [held, behavior] {
        MainUISkillView* own = held.Get();
        if (!own) return;
        RoleInfoProxy* role = RoleInfoProxy::Current();
        if (role && role->isRoleInLockSKill()) {
            const std::int32_t skill = SkillOf(behavior);
            if (!(skill != 0 && SkillProxy::CheckSkillIgnoreAbnormalState(skill))) own->showLockSkill(true);
            own->lockCDOver();
            return;
        }
        own->cdOver();
    };
}

// Works like bindSkill, but asks PetController for the controller and skill at every event, since
// the companion may change or leave battle between press and release.
void MainUISkillAreaViewMediator::bindPetSkill() {
    MainUISkillAreaView* area = view();
    MainUISkillView* pet = area ? area->skillPet.Get() : nullptr;
    if (!pet) return;
    host::Handle<MainUISkillView> held(pet);
    if (SkillTouchController* touch = pet->skillTouch.Get()) {
        touch->onMoveStart.AddListener(Guarded<>([this] {
            if (SkillAreaSeams::ParadeCheck(true) || isInJump() ||
                !SkillAreaSeams::FightingCompanion())
                return;
            std::int32_t skill = 0;
            BatController* controller = PetController(&skill);
            // The companion can leave battle while the button is held; the indicator opened by the
            // press would then stay on screen.
            if (!controller) return HideIndicator();
            if (!CoolingDown(skill)) controller->SwitchIndicatorOpen(skill, true);
        }));
        touch->onMove.AddListener(Guarded<glm::vec2, bool>([this](glm::vec2 v, bool cancel) {
            if (SkillAreaSeams::ParadeCheck(false) || isInJump() ||
                !SkillAreaSeams::FightingCompanion())
                return;
            std::int32_t skill = 0;
            BatController* controller = PetController(&skill);
            if (!controller) return HideIndicator();
            if (!CoolingDown(skill)) controller->TryPreProcessAct(skill, v, cancel);
        }));
        touch->onMoveEnd.AddListener(Guarded<bool>([this](bool) {
            if (SkillAreaSeams::ParadeCheck(false) || isInJump() ||
                !SkillAreaSeams::FightingCompanion())
                return;
            std::int32_t skill = 0;
            BatController* controller = PetController(&skill);
            if (!controller) return HideIndicator();
            // Without the skill model OnSkillCastDone could not record the cool-down, so no cast
            // is requested.
            if (!SkillProxy::Current() || CoolingDown(skill)) return;
            const bool cast = controller->TryRequestCastSkill(
                skill, [this, skill] { OnPetCastDone(skill); }, nullptr,
                SkillProxy::CheckSkillIgnoreAbnormalState(skill));
            // A refused cast runs no completion step here, so the indicator opened by the press is
            // closed at once.
            if (!cast) controller->SwitchIndicatorOpen(skill, false);
        }));
        touch->onSkillTipsShow.AddListener(Guarded<bool>([this](bool shown) {
            if (const auto tovan = SkillAreaSeams::FightingCompanion())
                setSKillMiniData(tovan->manualSkill, shown, petSkillTipsX, petSkillTipsY);
        }));
    }
    // Leaves out the control-buff test of bindSkill, so the end of the companion's cool-down gives
    // the touch back directly.
    pet->onCDOver = [held] {
        if (MainUISkillView* own = held.Get()) own->cdOver();
    };
}

// Shared by tap and hold. A missing hero, a jump or a mount that is still there ends it before the
// attack, the effect and the bot stop.
void MainUISkillAreaViewMediator::skillMainOnClick(bool stopLast) {
    if (SkillAreaSeams::ParadeCheck(true)) return;
    Hero* hero = nullptr;
    BatController* controller = HeroController(&hero);
    if (!hero || hero->isJump()) return;
    // Asks to dismount, then reads the state again: if the hero is still riding, this press does
    // nothing more and a later one attacks.
    hero->requestDisMountMyHorse();
    if (hero->isRidingHorse) return;
    if (controller) controller->TryRequestBaseAttack();
    NotifyFacade(N::START_DO_NOVICE, kNoviceAfterAttack);
    if (MainUISkillAreaView* area = view()) area->showSkillMainEffect(stopLast);
    SkillAreaSeams::SelfOperate();
    SkillAreaSeams::StopBot();
}

// Called twice per gesture: with onlyPointDown true on press, to open the indicator, and false on
// release, to cast. Either call first asks the hero to dismount and gives up while he still rides.
void MainUISkillAreaViewMediator::skillOnClick(int behaviorType, bool onlyPointDown) {
    Hero* hero = nullptr;
    BatController* controller = HeroController(&hero);
    if (!controller || !hero || hero->isJump()) return;
    hero->requestDisMountMyHorse();
    if (hero->isRidingHorse) return;
    const std::int32_t skill = SkillOf(behaviorType);
    // An empty slot skips aiming and casting but still counts as the player's own action below.
    if (skill != 0) {
        // A cooling skill closes its indicator and returns early, so this press neither reports
        // self operation nor stops the bot.
        if (CoolingDown(skill)) {
            controller->SwitchIndicatorOpen(skill, false);
            return;
        }
        hero->requestDisMountMyHorse();
        if (onlyPointDown) {
            controller->SwitchIndicatorOpen(skill, true);
        } else {
            const bool cast = controller->TryRequestCastSkill(
                skill,
                [this, skill, behaviorType] {
                    // The cool-down is recorded for the skill that was cast. In the newbie dungeon
                    // the slot is then looked up again, so the prompt gets whatever skill sits
                    // there by that time.
                    OnSkillCastDone(skill);
                    if (SkillAreaSeams::InNewBieDungeon())
                        showReleaseSKill(behaviorType, SkillOf(behaviorType));
                },
                nullptr, SkillProxy::CheckSkillIgnoreAbnormalState(skill));
            if (!cast) controller->SwitchIndicatorOpen(skill, false);
        }
    }
    SkillAreaSeams::SelfOperate();
    SkillAreaSeams::StopBot();
}

// Starts the cool-down in the model and then announces the cast. Without the model only the
// announcement goes out.
void MainUISkillAreaViewMediator::OnSkillCastDone(std::int32_t skill) {
    if (SkillProxy* skills = SkillProxy::Current())
        skills->updateSkillCD(skill, SkillProxy::getSkillCD(skill));
    NotifyFacade(N::MAINUI_SKILL_SEND);
}

void MainUISkillAreaViewMediator::OnPetCastDone(std::int32_t skill) { OnSkillCastDone(skill); }

// Passes the drag to the controller for aiming. It does not ask for a dismount, as the press has
// done so; b is the touch's cancel flag.
void MainUISkillAreaViewMediator::skillOnDrag(int behaviorType, glm::vec2 v, bool b) {
    Hero* hero = nullptr;
    BatController* controller = HeroController(&hero);
    if (!hero || hero->isJump()) return;
    const std::int32_t skill = SkillOf(behaviorType);
    if (skill == 0 || CoolingDown(skill)) return;
    if (controller) controller->TryPreProcessAct(skill, v, b);
}

// Runs the checks in order, and the first that fails shows its tip and ends the call. Passing them
// all only sends ROLE_CONTROL_JUMP; the hero is not moved here.
void MainUISkillAreaViewMediator::jumpOnClick() {
    // Bit 0 of funtionClose bars jumping: 1 and 3 block it, 2 does not. The >= 1 test keeps out
    // negative values such as -1, whose bit 0 is set too.
    if (const auto& scene = SceneController::curScenePo;
        scene && scene->funtionClose >= 1 && (scene->funtionClose & 1)) {
        PopTips::ShowPopTips("当前场景无法使用轻功");
        return;
    }
    if (SkillAreaSeams::Drinking()) {
        PopTips::ShowPopTips("正在喝酒中!");
        return;
    }
    if (SkillAreaSeams::Camouflage()) {
        PopTips::ShowPopTips(kDisguiseTip);
        return;
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const OpenSystemPo* unlock = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(kJumpSystem);
    // The unlock level itself is enough: with openLv 30, level 29 is refused and level 30 passes.
    // Without a role or an unlock record the level is not checked.
    if (role && unlock && role->roleBaseInfo().level < unlock->openLv) {
        PopTips::ShowPopTips(
            TextFormat::FormatPositional("等级不足{0}级，无法使用轻功!", {std::to_string(unlock->openLv)}));
        return;
    }
    Hero* hero = nullptr;
    // Called only to fill in hero; the controller it returns is not needed.
    HeroController(&hero);
    const bool fighting = hero && hero->fms && hero->fms->currentStatus() == kBattleStatus;
    if (fighting || BattleProxy::inBattle) {
        PopTips::ShowPopTips("战斗中无法使用轻功");
        return;
    }
    NotifyFacade(N::ROLE_CONTROL_JUMP);
    SkillAreaSeams::StopBot();
}

// Hiding works for any skill id, even 0. Showing an id without a static row leaves the tip as it
// was.
void MainUISkillAreaViewMediator::setSKillMiniData(int skill, bool value, float x, float y) {
    MainUISkillAreaView* area = view();
    SkillMiniTipsView* tip = area ? area->skillMiniView.Get() : nullptr;
    if (!tip) return;
    if (!value) {
        tip->GetGameObject().SetActive(false);
        return;
    }
    const NewSkillPo* row = StaticDataManager::Instance().GetStaticData<NewSkillPo>(skill);
    if (!row) return;
    tip->GetGameObject().SetActive(true);
    // The row's cool-down is divided by 1000 for display, so 8000 reads as 8 seconds.
    tip->showView(row->name,
                  TextFormat::FormatPositional("冷却：{0}秒", {std::to_string(row->skillCd / 1000)}),
                  SkillProxy::createSkillDes(skill));
    if (auto* rect = tip->GetGameObject().GetComponent<host::RectTransform>())
        rect->SetAnchoredPosition({x, y});
}

// The tip is shared, and its position tells which button it belongs to: a call with the
// companion's position leaves a skill button's tip open. The comparison is exact, so pass the same
// numbers that setSKillMiniData was given.
void MainUISkillAreaViewMediator::hideSkillMiniInPos(float x, float y) {
    MainUISkillAreaView* area = view();
    SkillMiniTipsView* tip = area ? area->skillMiniView.Get() : nullptr;
    if (!tip) return;
    const auto* rect = tip->GetGameObject().GetComponent<host::RectTransform>();
    if (rect && rect->AnchoredPosition() == glm::vec2(x, y)) tip->GetGameObject().SetActive(false);
}
