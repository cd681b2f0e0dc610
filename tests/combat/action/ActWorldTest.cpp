// Action playback on world characters: the battle status an action puts its character in, and
// what a player and a monster go back to when an action ends.

#include <gtest/gtest.h>

#include <memory>

#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionConfig.h"
#include "combat/entity/CharacterWrap.h"
#include "tests/combat/action/ActionTestSupport.h"
#include "tests/world/WorldFixture.h"
#include "world/characters/CharacterEvent.h"
#include "world/characters/CharacterStatusName.h"
#include "world/characters/Monster.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"

namespace act_world_test {
namespace {

constexpr std::int32_t kCfg = 9201;

std::shared_ptr<host::AnimatorController> Clips() {
    auto clips = std::make_shared<host::AnimatorController>();
    // idle02 is both in the clips and in the configuration here, so the player ends in a
    // configured state. atk01 lasts 0.3 s and carries no events.
    clips->states = {{"Idle", 1, true, "", {}},
                     {"idle00", 1, true, "", {}},
                     {"idle02", 1, true, "", {}},
                     {"atk01", 0.3f, false, "", {}}};
    clips->transitions = {{"", "atk01", "atk01"}, {"", "idle00", "idle00"}, {"", "idle02", "idle02"}};
    return clips;
}

class ActWorldTest : public WorldTest {
protected:
    ActWorldTest() {
        ActionConfig::ResetForTests();
        auto config = std::make_shared<ActionConfig>();
        config->roleId = kCfg;
        config->datas = {Action(ActionID::idle00), Action(ActionID::idle02), Action(ActionID::atk01)};
        ActionConfig::SetCfg(kCfg, config);
    }
    ~ActWorldTest() override { ActionConfig::ResetForTests(); }

    // A character of the type with a loaded model and its battle entity.
    template <class T>
    CharacterWrap& Fighter(int type, int id) {
        T& character = Make<T>(type, glm::vec3(0, 0, 0), id);
        // The model is a child object with the animator on it. The character is pointed at both
        // before CharacterWrap is added and initialised, so that Init finds a loaded model.
        host::GameObject& model = host::GameObject::Create("model", &character.GetGameObject());
        model.AddComponent<host::Animator>().SetRuntimeController(Clips());
        character.modelObj = model;
        character.animator = model.GetComponent<host::Animator>();
        // The template keyword is needed because the type of character depends on T.
        auto& wrap = character.GetGameObject().template AddComponent<CharacterWrap>(character, kCfg);
        wrap.Init(false, false);
        return wrap;
    }
    void Frames(CharacterWrap& wrap, int count) {
        for (int i = 0; i < count; ++i) {
            // Animator first, then the tick, so the action sees how far the clip has got in this
            // step.
            Frame(0.1);
            wrap.ActCtrl()->TickAction(0.1f);
        }
    }
};

TEST_F(ActWorldTest, AFinishedAttackTakesAPlayerToIdle02AndAnyOtherCharacterToIdle00) {
    struct Case {
        bool player;
        ActionID next;
    };
    // Both characters get the same configuration, so their type decides the idle. They live in one
    // world, hence the different ids.
    for (const Case c : {Case{true, ActionID::idle02}, Case{false, ActionID::idle00}}) {
        CharacterWrap& wrap =
            c.player ? Fighter<Player>(RoleType::PLAYER, 8001) : Fighter<Monster>(RoleType::MONSTER, 8002);
        ActController& ctrl = *wrap.ActCtrl();
        ctrl.InternalChangeAct(ctrl.GetActionById(static_cast<std::int32_t>(ActionID::atk01)));
        // Read before a frame has run: the change itself switches the status, not a later tick.
        EXPECT_EQ(wrap.actor()->fms->currentStatus(), CharacterStatusType::Battle)
            << "an action starts the battle status";
        // Five steps make 0.5 s, enough to pass the 0.3 s of atk01 and see what follows it.
        Frames(wrap, 5);
        ASSERT_TRUE(ctrl.curAction);
        EXPECT_EQ(ctrl.curAction->actionId, c.next) << (c.player ? "player" : "monster");
    }
}

TEST_F(ActWorldTest, TheModelsAnimatorGetsTheClipEventReceiver) {
    CharacterWrap& wrap = Fighter<Monster>(RoleType::MONSTER, 8003);
    // The receiver is looked for on the animator's object, the model, and not on the character's
    // object above it. The test adds none itself, so it must come from setting up the wrap, and it
    // has to lead back to the same actor.
    host::Animator* animator = wrap.Aanimator();
    ASSERT_TRUE(animator);
    auto* receiver = animator->GetGameObject().GetComponent<CharacterEvent>();
    ASSERT_TRUE(receiver);
    EXPECT_EQ(receiver->character(), wrap.actor());
}

}  // namespace
}  // namespace act_world_test
