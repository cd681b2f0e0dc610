// The input script's hero controls run: what the HUD would raise for the joystick, the jump button
// and the automatic-battle switch, and the attack that has no battle controller to go to.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "ClientScript.h"
#include "base/singleton/TestReset.h"
#include "combat/control/RoleControlProxy.h"
#include "core/constants/NotificationConstant.h"
#include "host/mvc/Command.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "tests/core/net/NotificationCapture.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using NC = NotificationConstant;

// The joystick command's one effect these steps depend on: a press holds the stick.
class HoldStick : public host::Command {
public:
    // The second joystick step is expected to raise no new MOVE_START, which holds because this
    // command marks the stick as held after the first one.
    void Execute(const host::Notification&) override { RoleControlProxy::Current()->isJoyStick = true; }
};

// Eight script steps give nine notifications. The first joystick raises three (stop auto attack,
// move start, move in), the second one, release one, jump two, and the two auto steps one apiece;
// attack then fails the run.
TEST(ClientScriptHeroRunTest, TheControlsRaiseWhatTheHudRaisesAndAnAttackWithoutControllerFails) {
    // The reset runs before and after, and the inner block ends first, which destroys the engine
    // and the facade before the closing reset.
    TestReset::All();
    {
        host::ManualClock clock;
        host::Engine engine(clock);
        NotificationCapture facade({NC::ROLE_CONTROL_STOP_AUTO_ATTACK, NC::ROLE_CONTROL_MOVE_START,
                                    NC::ROLE_CONTROL_MOVE_IN, NC::ROLE_CONTROL_MOVE_END,
                                    NC::ROLE_CONTROL_PAUSE_AUTO_ATTACK, NC::ROLE_CONTROL_JUMP,
                                    NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE});
        facade.RegisterProxy(std::make_unique<RoleControlProxy>());
        facade.RegisterCommand<HoldStick>(NC::ROLE_CONTROL_MOVE_START);
        auto& controller = host::GameObject::Create("SceneController").AddComponent<SceneController>();
        Hero& hero = host::GameObject::Create("hero").AddComponent<Hero>();
        hero.characterVo = std::make_shared<CharacterVo>();
        controller.setHero(&hero);
        // A static flag, not a member of the controller made above, so it has to be set apart from
        // it.
        SceneController::loadingFinished = true;

        std::string error;
        // The jump after attack is there to prove that a failed step ends the script: the list
        // below holds a single ROLE_CONTROL_JUMP.
        auto script = ClientScript::Parse(
            "joystick -1 0\njoystick -1 0.5\nrelease\njump\nauto on\nauto off\nattack\njump\n", error);
        ASSERT_TRUE(script) << error;
        ScriptRunner runner(std::move(*script));
        runner.Start();
        // At most 40 frames of 1/30 s, about 1.3 s of game time, so a runner that hangs ends the
        // loop and fails the check below.
        for (int i = 0; i < 40 && !runner.Failed() && !runner.Finished(); ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
        EXPECT_TRUE(runner.Failed()) << "no battle controller takes the attack";

        std::vector<std::string> names;
        for (const host::Notification& n : facade.Heard()) names.push_back(n.Name());
        EXPECT_EQ(names, (std::vector<std::string>{
                             NC::ROLE_CONTROL_STOP_AUTO_ATTACK, NC::ROLE_CONTROL_MOVE_START,
                             NC::ROLE_CONTROL_MOVE_IN, NC::ROLE_CONTROL_MOVE_IN, NC::ROLE_CONTROL_MOVE_END,
                             NC::ROLE_CONTROL_PAUSE_AUTO_ATTACK, NC::ROLE_CONTROL_JUMP,
                             NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE, NC::ROLE_CONTROL_SWITCH_AUTO_BATTLE}));
        const std::vector<host::Notification>& heard = facade.Heard();
        // Guards the fixed indexes below, since the EXPECT_EQ above lets the test go on after a
        // mismatch.
        ASSERT_EQ(heard.size(), 9u);
        // Index 3 is the second MOVE_IN, from "joystick -1 0.5"; its body is the stick's offset as
        // a vec2.
        ASSERT_NE(heard[3].BodyAs<glm::vec2>(), nullptr);
        EXPECT_EQ(*heard[3].BodyAs<glm::vec2>(), glm::vec2(-1, 0.5f));
        // Indexes 7 and 8 are the two switch notifications, in script order: on carries true, off
        // carries false.
        ASSERT_NE(heard[7].BodyAs<bool>(), nullptr);
        EXPECT_TRUE(*heard[7].BodyAs<bool>());
        EXPECT_FALSE(*heard[8].BodyAs<bool>());
        SceneController::ResetForTests();
    }
    TestReset::All();
}

}  // namespace
