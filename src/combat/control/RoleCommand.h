#pragma once

#include <functional>
#include <string>

#include "host/mvc/Command.h"

class BatController;
class Character;
class Hero;
class RoleControlProxy;

// The command through which the screen controls drive the hero: the joystick, the jump and ride
// buttons, the automatic battle's switches and its pause around manual input, the skill-slot
// refresh and the battle-mode button. A fresh command serves each notification, so everything that
// must last between two lives in RoleControlProxy or in the hero.
class RoleCommand : public host::Command {
public:
    static constexpr const char* NAME = "RoleCommand";
    // Seconds of game clock between two accepted jump presses, and between two steering reports.
    static constexpr float kJumpInterval = 0.2f;
    static constexpr float kSteerInterval = 0.2f;
    // A turn of more than this many degrees is reported at once.
    static constexpr double kSteerTurnReport = 30;
    // A jump turns only for a heading change of at least this many degrees.
    static constexpr double kJumpTurn = 11;
    static constexpr float kAutoSwitchCD = 1;
    static constexpr float kPkModeCD = 7;

    using DelegateAction = std::function<void()>;

    void Execute(const host::Notification& notification) override;

    void onMoveStart();
    void onMove(float x, float y);
    void onJumpMove(float x, float y);
    void onMoveEnd();
    void heroStopMove();
    void changeHorseValidate();
    void switchAutoBattleValidate(float delay);
    // Also used where the switch must not wait for or start the toggle's cool-down.
    static void switchAutoBattle(bool isAuto, float delay);
    void jumpValidate();
    void costJumpEnergy(Hero& hero, const DelegateAction& action);
    void jumpSend();
    void changeBattleMode();
    void setPauseAutoAttack();
    void setResumeAutoAttack();
    void setStartAutoAttack();
    void setStopAutoAttack();
    void setSkillList();

    // Tells the world whether the joystick steers the hero (it then reports the hero's moves itself).
    static void InstallWorldSeams();

    // The hero's battle controller, none without scene, hero, entity or controller.
    static BatController* HeroBatCtrl();

private:
    RoleControlProxy* Proxy();
    // Runs one of the four automatic-attack operations, then tells the HUD to redraw its button.
    void AutoAttackOperation(void (BatController::*operation)());

    RoleControlProxy* proxy = nullptr;
};
