// The grow-up button's reasons as the other features' models leave them: a table of models gives
// the reasons in code order, every check raises "SHOW_GROW_UP_BTN" with them or
// "HIDE_GROW_UP_BTN"; the skill reason walks every slot and fails on one it cannot pay.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/temperament/GrowUpProxy.h"
#include "features/temperament/GrowUpSeams.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"

namespace {

using Slots = std::optional<std::vector<GrowUpSeams::SkillSlot>>;

// Replaces what the other features would answer with plain fields, so that a test sets a state,
// calls Check and compares the reasons. The skill side needs the system open, an upgradable slot,
// a slot list, and balances in ResourcePointProxy that cover the costs in NewLvConfig; the
// companion side is three flags. The proxies live for the whole test, so results of one check are
// still there when the next begins.
class GrowUpReasonsTest : public growth_test::GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        // The costs are keyed by the slot's level: 500 silver and 50 experience at level 5, 800
        // and 80 at level 8. Other levels have no row, which the case with level 99 uses.
        Tables({{"NewLvConfig", R"(<R id="5" skillUpCostSilver="500" skillUpCostExperience="50"/>)"
                                R"(<R id="8" skillUpCostSilver="800" skillUpCostExperience="80"/>)"}});
        facade.RegisterProxy(std::make_unique<GrowUpProxy>());
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
        // Answers true for the skill system alone; every other system id counts as closed.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [this](std::int32_t id) { return skillOpen && id == GrowUpProxy::kSkillSystem; });
        GrowUpSeams& s = GrowUpSeams::Instance();
        seams.Set(s.isSlotCanUpgrade, [this] { return canUpgrade; });
        seams.Set(s.skillSlots, [this] { return slots; });
        // The three companion answers give reasons 3 to 5. Fostering, held in culture, is reason 4
        // by itself, and with the other two set as well the list becomes 3, 4, 5.
        seams.Set(s.fightHeroHaveRedPoint, [this] { return level; });
        seams.Set(s.fightHeroCanCulture, [this] { return culture; });
        seams.Set(s.fightHeroCanDev, [this] { return devour; });
    }
    // Experience comes first here, while the cost strings in lvDic put silver first. The silver
    // costs are paid from the kCopper balance.
    void Balances(std::int32_t experience, std::int32_t copper) {
        ResourcePointProxy* points = facade.RetrieveProxy<ResourcePointProxy>();
        points->SetNumById(GrowUpProxy::kExperience, experience, experience);
        points->SetNumById(GrowUpProxy::kCopper, copper, copper);
    }
    RoleBaseInfoVO& Role() { return RoleInfoProxy::Current()->roleBaseInfo(); }
    // The reasons one check showed; empty when it hid the button. Exactly one notification.
    std::vector<std::int32_t> Check() {
        // Drops what earlier checks raised, so that the count below covers this check alone.
        facade.ClearHeard();
        GrowUpProxy::Current()->CheckNumPoint();
        EXPECT_EQ(facade.Heard().size(), 1u);
        // The expectation above does not stop the test, so an empty list has to be caught before
        // its first element is read.
        if (facade.Heard().empty()) return {};
        const host::Notification& heard = facade.Heard()[0];
        if (heard.Name() == "HIDE_GROW_UP_BTN") return {};
        EXPECT_EQ(heard.Name(), "SHOW_GROW_UP_BTN");
        const auto* body = heard.BodyAs<std::vector<std::int32_t>>();
        EXPECT_NE(body, nullptr);
        return body ? *body : std::vector<std::int32_t>{};
    }

    // By default the skill side is open and the companions have nothing to offer. With no slot
    // list set, that still gives no reason.
    bool skillOpen = true, canUpgrade = true, level = false, culture = false, devour = false;
    // No value means that the skill model has no list to give, which is a different state from a
    // list without slots.
    Slots slots;
};

TEST_F(GrowUpReasonsTest, EachModelGivesItsReasonsInCodeOrder) {
    struct Case {
        const char* what;
        bool skillOpen, canUpgrade;
        Slots slots;
        std::int32_t experience, copper, roleLevel;
        bool level, culture, devour;
        std::vector<std::int32_t> reasons;  // empty: the button hides
    };
    // A slot is its number, its level and a third id. Each slot is compared with the whole balance
    // and costs are not added up: levels 5 and 8 together cost 1300 silver and 130 experience, yet
    // 1000 and 100 suffice for reason 1. With 600 silver the level 8 slot fails on its 800, and
    // with 60 experience on its 80, and one failing slot takes the reason away. At least one slot
    // must also be below the role's level, so a level 5 slot gives nothing to a level 5 role.
    const std::vector<Case> cases = {
        {"nothing holds", false, false, std::nullopt, 0, 0, 30, false, false, false, {}},
        {"two affordable slots below the role",
         true,
         true,
         Slots{{{2, 5, 1101}, {3, 8, 1102}}},
         100,
         1000,
         30,
         false,
         false,
         false,
         {1}},
        {"one slot unaffordable removes reason 1",
         true,
         true,
         Slots{{{2, 5, 1101}, {3, 8, 1102}}},
         100,
         600,
         30,
         false,
         false,
         false,
         {}},
        {"experience short on the dearer slot",
         true,
         true,
         Slots{{{2, 5, 1101}, {3, 8, 1102}}},
         60,
         1000,
         30,
         false,
         false,
         false,
         {}},
        {"every slot affordable, none below the role",
         true,
         true,
         Slots{{{2, 5, 1101}}},
         100,
         1000,
         5,
         false,
         false,
         false,
         {}},
        {"a slot level without a row is passed over",
         true,
         true,
         Slots{{{2, 5, 1101}, {3, 99, 1102}}},
         100,
         1000,
         30,
         false,
         false,
         false,
         {1}},
        {"no slot list", true, true, std::nullopt, 100, 1000, 30, false, false, false, {}},
        {"the skill model says no slot can go up",
         true,
         false,
         Slots{{{2, 5, 1101}}},
         100,
         1000,
         30,
         false,
         false,
         false,
         {}},
        {"skill system closed: the companions are still asked",
         false,
         true,
         Slots{{{2, 5, 1101}}},
         100,
         1000,
         30,
         false,
         true,
         false,
         {4}},
        {"skills and fostering",
         true,
         true,
         Slots{{{2, 5, 1101}}},
         100,
         1000,
         30,
         false,
         true,
         false,
         {1, 4}},
        {"all five but gems",
         true,
         true,
         Slots{{{2, 5, 1101}}},
         100,
         1000,
         30,
         true,
         true,
         true,
         {1, 3, 4, 5}},
    };
    // All cases run on one proxy, so every input is set again for each of them, and a reason left
    // over from the case before would show up as a mismatch.
    for (const Case& c : cases) {
        skillOpen = c.skillOpen;
        canUpgrade = c.canUpgrade;
        slots = c.slots;
        level = c.level;
        culture = c.culture;
        devour = c.devour;
        Balances(c.experience, c.copper);
        Role().level = c.roleLevel;
        EXPECT_EQ(Check(), c.reasons) << c.what;
        // The proxy's own list has to match what was announced, and be empty after a hide.
        EXPECT_EQ(GrowUpProxy::Current()->list, c.reasons) << c.what;
    }
}

TEST_F(GrowUpReasonsTest, TheSkillReasonEntersEachSlotsCostAndAccountsTheLevel) {
    // The dearer slot stands first on purpose, so that the order of levelIdList below comes from
    // sorting and not from the input.
    slots = Slots{{{3, 8, 1102}, {2, 5, 1101}}};
    Balances(100, 1000);
    Role().level = 30;
    Role().lastLevel = 9;
    EXPECT_EQ(Check(), std::vector<std::int32_t>{1});
    GrowUpProxy& proxy = *GrowUpProxy::Current();
    // Keyed by slot number, each value being silver and experience joined by "|": slot 2 at level
    // 5 costs 500 and 50.
    EXPECT_EQ(proxy.lvDic, (std::map<std::int32_t, std::string>{{2, "500|50"}, {3, "800|80"}}));
    EXPECT_EQ(proxy.levelIdList, (std::vector<std::int32_t>{5, 8})) << "walked lowest level first";
    EXPECT_EQ(Role().lastLevel, 30);

    // A check that stops before the slots leaves the role's record alone.
    Role().level = 31;
    canUpgrade = false;
    // lastLevel stays at 30 although the role is now 31, because the check ended at canUpgrade.
    // lvDic is empty all the same, so the costs of the former check are cleared before that point.
    EXPECT_TRUE(Check().empty());
    EXPECT_EQ(Role().lastLevel, 30);
    EXPECT_TRUE(proxy.lvDic.empty());
}

// The notification does not depend on a change of state: two equal checks in a row raise the same
// one twice. Names holds a single entry each time because Check clears the capture first.
TEST_F(GrowUpReasonsTest, EveryCheckRaisesOneNotificationAndResetKeepsTheReasons) {
    // Hidden already: hidden again.
    skillOpen = false;
    EXPECT_TRUE(Check().empty());
    EXPECT_EQ(Names(), std::vector<std::string>{"HIDE_GROW_UP_BTN"});
    EXPECT_TRUE(Check().empty());
    EXPECT_EQ(Names(), std::vector<std::string>{"HIDE_GROW_UP_BTN"});

    culture = true;
    EXPECT_EQ(Check(), std::vector<std::int32_t>{4});
    EXPECT_EQ(Check(), std::vector<std::int32_t>{4}) << "the same state shows again";

    GrowUpProxy::Current()->Reset();
    // Reason 4 from the last check is still listed after the reset.
    EXPECT_EQ(GrowUpProxy::Current()->list, std::vector<std::int32_t>{4});
}

}  // namespace
