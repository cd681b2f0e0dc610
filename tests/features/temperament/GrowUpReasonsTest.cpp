// The growth guide's reasons from the companion in battle: each one it reports, in reason order,
// shows the grow-up button with the list; none hides it; a closed skill system checks nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/facts/SharedFacts.h"
#include "core/net/NotificationCapture.h"
#include "core/seam/SeamOverride.h"
#include "features/temperament/GrowUpProxy.h"
#include "features/temperament/GrowUpSeams.h"

namespace {

class GrowUpReasonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestReset::All();
        facade.RegisterProxy(std::make_unique<GrowUpProxy>());
        seams.Set(SharedFacts::Instance().isSystemOpen,
                  [this](std::int32_t id) { return open && id == GrowUpProxy::kSkillSystem; });
    }
    void TearDown() override { TestReset::All(); }

    SeamOverride seams;
    bool open = true;
    NotificationCapture facade{{"SHOW_GROW_UP_BTN", "HIDE_GROW_UP_BTN"}};
};

TEST_F(GrowUpReasonsTest, TheCompanionInBattleGivesReasonsThreeToFive) {
    struct Case {
        bool level, culture, devour;
        std::vector<std::int32_t> reasons;  // empty: the button hides
    };
    const std::vector<Case> cases = {
        {false, false, false, {}},
        {true, false, false, {3}},
        {false, true, true, {4, 5}},
        {true, true, true, {3, 4, 5}},
    };
    GrowUpSeams& companion = GrowUpSeams::Instance();
    for (const Case& c : cases) {
        seams.Set(companion.fightHeroHaveRedPoint, [c] { return c.level; });
        seams.Set(companion.fightHeroCanCulture, [c] { return c.culture; });
        seams.Set(companion.fightHeroCanDev, [c] { return c.devour; });
        facade.ClearHeard();
        GrowUpProxy::Current()->CheckNumPoint();
        ASSERT_EQ(facade.Heard().size(), 1u);
        const host::Notification& heard = facade.Heard()[0];
        if (c.reasons.empty()) {
            EXPECT_EQ(heard.Name(), "HIDE_GROW_UP_BTN");
            continue;
        }
        EXPECT_EQ(heard.Name(), "SHOW_GROW_UP_BTN");
        const auto* body = heard.BodyAs<std::vector<std::int32_t>>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(*body, c.reasons);
    }
    open = false;
    facade.ClearHeard();
    GrowUpProxy::Current()->CheckNumPoint();
    EXPECT_TRUE(facade.Heard().empty()) << "the skill system is closed";
}

}  // namespace
