// An action file read from the resources and played on a stub animator: what the loader keeps is
// what the action controller plays.

#include <gtest/gtest.h>

#include <memory>

#include "combat/action/ActController.h"
#include "combat/action/ActState.h"
#include "combat/config/ActionConfig.h"
#include "host/anim/AnimatorController.h"
#include "host/widgets/Resources.h"
#include "tests/combat/action/ActionTestSupport.h"
#include "tests/host/scene/SceneFixture.h"

namespace config_playback_test {
namespace {

// The file added to the resources and the entity must share this number, or the controller would
// find no actions.
constexpr std::int32_t kCfg = 4242;

// Builds a stub animator with four states. Only "atk01" and "40", the two states the file's
// actions name, get a transition.
std::shared_ptr<host::AnimatorController> Clips() {
    auto clips = std::make_shared<host::AnimatorController>();
    clips->states = {{"Idle", 1, true, "", {}},
                     {"Run", 1, true, "", {}},
                     {"atk01", 1, false, "", {}},
                     {"40", 1, false, "", {}}};
    for (const char* name : {"atk01", "40"}) clips->transitions.push_back({"", name, name});
    return clips;
}

class ConfigPlaybackTest : public SceneTest {
protected:
    // The order matters: old caches go first, then the file is added, and the entity comes last
    // because no later step hands the configuration to its controller.
    ConfigPlaybackTest() {
        host::Resources::ResetForTests();
        ActionConfig::ResetForTests();
        host::Resources::Instance().Add("Action/Configs/" + std::to_string(kCfg), R"({"datas": [
            {"actionId": 7, "level": 1}, {"actionId": 40}, {"actionId": 7, "level": 9}]})");
        entity = std::make_unique<FakeEntity>(kCfg, Clips());
    }
    ~ConfigPlaybackTest() override {
        // The entity goes before the caches and resources it was built from are reset.
        entity.reset();
        ActionConfig::ResetForTests();
        EffectHelper::ResetForTests();
        host::Resources::ResetForTests();
    }
    std::unique_ptr<FakeEntity> entity;
};

// Id 7 is atk01 and appears twice, with level 1 and then level 9. Find on the configuration
// answers 9, while the state the controller built holds 1, so the two lookups must not be swapped
// for one another.
TEST_F(ConfigPlaybackTest, ADuplicateIdPlaysTheEarlierEntryWhileTheDictionaryHoldsTheLater) {
    ActController& controller = entity->Controller();
    ASSERT_TRUE(controller.actionCfg);
    EXPECT_EQ(controller.actionCfg->attackActCount, 2);
    EXPECT_EQ(controller.actionCfg->Find(ActionID::atk01)->level, 9);
    ActState* attack = controller.GetActionById(static_cast<std::int32_t>(ActionID::atk01));
    ASSERT_TRUE(attack);
    ASSERT_TRUE(attack->data);
    EXPECT_EQ(attack->data->level, 1);
}

// 40 has no ActionID member, so the state name falls back to the number's digits, "40", which
// Clips provides.
TEST_F(ConfigPlaybackTest, AnIdWithoutAMemberPlaysTheStateNamedByItsDigits) {
    ActController& controller = entity->Controller();
    ActState* action = controller.GetActionById(40);
    ASSERT_TRUE(action);
    controller.InternalChangeAct(action);
    // Lets a frame pass so that the animator has taken up the change before its state is read.
    Frame();
    EXPECT_TRUE(entity->animator().IsInState("40"));
}

}  // namespace
}  // namespace config_playback_test
