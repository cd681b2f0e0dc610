/*
 * Feeds malformed and half-valid JSON to ActionConfig::Parse, then collects effect names from the
 * result, which joins the configuration's own events with the attack data held by SkillHelper.
 */
#include "combat/ActionConfig.h"

#include <gtest/gtest.h>

#include "combat/SkillHelper.h"

namespace {

TEST(ActionConfigTest, TextThatIsNoConfigurationReadsAsNone) {
    for (const char* text : {"", "not json", "[]", "{}", R"({"datas": 3})", R"({"datas": {}})",
                             "{\"datas\": [", "null", "\"datas\""}) {
        EXPECT_FALSE(ActionConfig::Parse(text).has_value()) << text;
    }
}

TEST(ActionConfigTest, EntriesOfAnotherShapeAreSkippedAndValuesOfAnotherTypeReadAsDefaults) {
    const auto config = ActionConfig::Parse(R"({"datas": [
        1,
        {"events": "none", "bindAttacks": 7},
        {"events": [5, {"eventType": "8", "strParam": "a"}, {"eventType": 8, "strParam": 9},
                    {"eventType": 8, "strParam": "fx"}],
         "bindAttacks": [{"bindAttackId": 4}, "x", null, {"bindAttackId": "5"}]}]})");
    ASSERT_TRUE(config.has_value());
    // The bare 1 is dropped, while the object with wrongly typed lists stays as an action with
    // both lists empty.
    ASSERT_EQ(config->datas.size(), 2u);
    EXPECT_TRUE(config->datas[0].events.empty());
    EXPECT_TRUE(config->datas[0].bindAttacks.empty());
    const ActionConfig::Action& action = config->datas[1];
    // The 5 is dropped here too; a quoted "8" is not converted and reads as 0.
    ASSERT_EQ(action.events.size(), 3u);
    EXPECT_EQ(action.events[0].eventType, 0);
    EXPECT_EQ(action.events[0].strParam, "a");
    EXPECT_EQ(action.events[1].strParam, "");
    // Unlike events, unusable bindings keep their slot as an empty optional, so positions are
    // preserved.
    ASSERT_EQ(action.bindAttacks.size(), 4u);
    EXPECT_EQ(action.bindAttacks[0]->bindAttackId, 4);
    EXPECT_FALSE(action.bindAttacks[1].has_value());
    EXPECT_FALSE(action.bindAttacks[2].has_value());
    EXPECT_EQ(action.bindAttacks[3]->bindAttackId, 0);

    // "a" has type 0 and the second event no text, leaving "fx".
    EXPECT_EQ(config->BattleEffectNames(), (std::vector<std::string>{"fx"}));
    SkillHelper::currentAttacks[4].ballistic = {{"bolt"}, {""}, {"bolt"}};
    // Attack 4 adds its ballistic names in order: the empty one is left out, the repeated one
    // kept.
    EXPECT_EQ(config->BattleEffectNames(), (std::vector<std::string>{"fx", "bolt", "bolt"}));
    SkillHelper::ResetForTests();
    EXPECT_EQ(SkillHelper::GetAttackData(4), nullptr)
        << "no attack data until combat loads its configuration";
}

}  // namespace
