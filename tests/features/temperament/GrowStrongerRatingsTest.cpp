// The grow-stronger ratings from the other features' models: one table of rows and models with the
// rating each gives, the power level against the level's reference and its steps (a level past the
// reference entries reads none of them), the rating levels and texts, and the guide's categories.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "core/records/ItemVO.h"
#include "features/temperament/GrowStrongerSeams.h"
#include "features/temperament/GrowUpSeams.h"
#include "features/temperament/guides/stronger/GrowStrongerProxy.h"
#include "host/log/Log.h"
#include "role/RoleInfoProxy.h"

namespace {

// Sets the three fields the ratings are computed from; the rest of the row keeps its defaults.
StrongerPo Row(std::int32_t referenceType, std::int32_t lv, const std::string& referenceValue) {
    StrongerPo row;
    row.referenceType = referenceType;
    row.lv = lv;
    row.referenceValue = referenceValue;
    return row;
}

class GrowStrongerRatingsTest : public growth_test::GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        // Param 217 holds the power reference by role level. Its empty piece is skipped, so the
        // levels 1 to 4 have 1000, 2000, 3000 and 0, and level 5 has none. Param 218 holds the
        // steps in ten-thousandths of that reference: 5000 at level 1 gives 500. Param 232 holds
        // the rating steps in the same unit, so 2000 is a rating of 0.2.
        Tables({{"SystemParam", R"(<R id="217" param="1000|2000||3000|0"/>)"
                                R"(<R id="218" param="5000|8000|10000|12000|15000|20000|30000"/>)"
                                R"(<R id="232" param="2000|4000|6000|8000"/>)"},
                {"BackAtb", R"(<R id="3" atbValueMax="50"/>)"},
                {"NewItem", R"(<R id="500" quality="4" lv="30" backAtbBase="10" atbExp="1|10,2|20,1|30"/>)"
                            R"(<R id="501" quality="2" lv="10"/>)"},
                {"Stronger", R"(<R id="1" type="2" typeName="技能" referenceType="9"/>)"
                             R"(<R id="2" type="1" typeName="装备" referenceType="1"/>)"
                             R"(<R id="3" type="2" typeName="技能二" referenceType="0"/>)"}});
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<GrowStrongerProxy>());
        GrowStrongerSeams& s = GrowStrongerSeams::Instance();
        // The pointers lead into the fixture's own list, so equipped must not be changed while a
        // caller still uses them. The list of pointers is built anew on each call.
        seams.Set(s.getRoleEquip, [this] {
            std::vector<const ItemVO*> worn;
            for (const ItemVO& item : equipped) worn.push_back(&item);
            return worn;
        });
        // The seams read the fixture's fields when they are called, so a test can set the models
        // after SetUp and change them between two ratings.
        seams.Set(s.strengthenLevels, [this] { return strengthen; });
        seams.Set(s.allGemLevel, [this] { return gems; });
        seams.Set(s.genreAllPoint, [this] { return schoolPoints; });
        seams.Set(s.trainLevel, [this] { return practice; });
        seams.Set(s.tovanAllLevel, [this] { return companions; });
        seams.Set(GrowUpSeams::Instance().skillSlots,
                  [this] { return std::optional<std::vector<GrowUpSeams::SkillSlot>>(slots); });
    }
    GrowStrongerProxy& Guide() { return *GrowStrongerProxy::Current(); }
    // The power falls back to 0 when it is left out, so a call that sets just the level also wipes
    // a power set earlier.
    void Level(std::int32_t level, std::int64_t power = 0) {
        RoleBaseInfoVO& role = RoleInfoProxy::Current()->roleBaseInfo();
        role.level = level;
        role.totalPower = power;
    }
    static ItemVO Worn(std::int32_t itemId) {
        ItemVO item;
        item.itemId = itemId;
        return item;
    }

    std::vector<ItemVO> equipped;
    std::vector<std::int32_t> strengthen;
    std::int32_t gems = 0, schoolPoints = 0, practice = 0, companions = 0;
    std::vector<GrowUpSeams::SkillSlot> slots;
};

TEST_F(GrowStrongerRatingsTest, EachKindRatesItsModelAgainstTheRowsReference) {
    ItemVO recast = Worn(500);
    // One line out of three counts in each of the two lists, which is why the recast and the
    // washed row below expect the same 0.125 / 3.
    recast.equipmentRecastAttrList = {{3, 5, 1}, {3, 5, 2}, {3, 5, 0}};  // 1, 0, 0
    recast.equipmentAttrList = {{1, 30, 0}, {2, 40, 0}, {9, 5, 0}};      // 0, 1, 0 (the last pair of 1)
    recast.refineLv = 4;
    ItemVO bare = Worn(501);  // no recast or washed lines: counts 0
    bare.refineLv = 2;
    equipped = {recast, bare};
    // The levels are added up: 10 in all, against 20 or 40 depending on the entry taken.
    strengthen = {5, 5};
    gems = 15;
    // The slots' levels 10 and 20 add up to 30, half of the 60 two levels above the row.
    slots = {{1, 10, 0}, {2, 20, 0}};
    practice = 3;
    companions = 40;

    struct Case {
        const char* what;
        std::int32_t roleLevel;
        StrongerPo row;
        std::int32_t school;
        float rating;
    };
    // The entry is picked by role level minus row level and held at the last one: 11 - 10 takes
    // the second, 20 - 10 the third of three. At the row's own level nothing is rated. Most lists
    // drop empty pieces first, so "||20" still yields 20; the skill list keeps them, so "20||60"
    // meets an empty entry and rates 0. A rating stops at 1, as for gems 15 against 10, and school
    // points give 1 or 0 with nothing between. Worn items add quality and a fifth of their level:
    // 4 + 6 + 2 + 2.
    const std::vector<Case> cases = {
        {"school 150 against 100", 30, Row(9, 10, "100"), 150, 1},
        {"school 99 against 100", 30, Row(9, 10, "100"), 99, 0},
        {"at the row's level", 10, Row(9, 10, "100"), 150, 0},
        {"ten levels above a three-entry list takes the third", 20, Row(1, 10, "10|20|40"), 0, 0.25f},
        {"one level above takes the second", 11, Row(1, 10, "10|20|40"), 0, 0.5f},
        {"worn quality and level", 11, Row(2, 10, "||20"), 0, (4 + 6 + 2 + 2) / 20.0f},
        {"skill levels against the raw entry", 12, Row(3, 10, "20|40|60"), 0, 0.5f},
        {"an empty raw entry rates 0", 11, Row(3, 10, "20||60"), 0, 0},
        {"gems", 11, Row(4, 10, "5|10"), 0, 1},
        {"advancement without a power model", 11, Row(5, 10, "100"), 0, 0},
        {"recast lines", 11, Row(6, 10, ""), 0, 0.125f / 3},
        {"washed lines", 11, Row(7, 10, ""), 0, 0.125f / 3},
        {"refinement", 11, Row(8, 10, "12"), 0, 0.5f},
        {"refinement without a reference", 11, Row(8, 10, ""), 0, 0},
        {"practice", 11, Row(10, 10, "6"), 0, 0.5f},
        {"practice against 0", 11, Row(10, 10, "0"), 0, 0},
        {"companion levels", 11, Row(11, 10, "20|80"), 0, 0.5f},
        {"an unknown kind", 30, Row(12, 10, "1"), 150, 0},
    };
    for (const Case& c : cases) {
        Level(c.roleLevel);
        schoolPoints = c.school;
        // The tolerance is for values such as 0.125 / 3 that a float cannot hold exactly.
        EXPECT_NEAR(Guide().GetValueByReferenceValue(c.row), c.rating, 1e-6) << c.what;
    }
}

TEST_F(GrowStrongerRatingsTest, ThePowerLevelStandsAgainstTheLevelsReference) {
    struct Case {
        std::int32_t level;
        std::int64_t power;
        std::int32_t powerLv;
        std::vector<std::int32_t> steps;
    };
    // The power level is the number of steps reached, with a step met exactly counting: 2400 at
    // level 2 reaches 1000, 1600, 2000 and 2400, so 4. There are seven steps but the result is
    // held at 5. At level 1, 400 is below the first step of 500 and gives 0.
    const std::vector<Case> cases = {
        {1, 400, 0, {500, 800, 1000, 1200, 1500, 2000, 3000}},
        {1, 900, 2, {500, 800, 1000, 1200, 1500, 2000, 3000}},
        {2, 2400, 4, {1000, 1600, 2000, 2400, 3000, 4000, 6000}},
        // At or past every step: 5, whatever the number of steps.
        {3, 90000, 5, {1500, 2400, 3000, 3600, 4500, 6000, 9000}},
        // A reference of 0: any power is past every step, and every step stands for no power.
        {4, 90000, 5, {0, 0, 0, 0, 0, 0, 0}},
        {4, 0, 5, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Level(c.level, c.power);
        EXPECT_EQ(Guide().GetPowerLv(), c.powerLv) << c.level << " " << c.power;
        EXPECT_EQ(Guide().GetPowerList(), c.steps) << c.level;
    }
}

TEST_F(GrowStrongerRatingsTest, ALevelPastTheReferenceEntriesHasNoPowerLevelAndIsLoggedOnce) {
    std::vector<std::string> warnings;
    // The subscriber refers to the local list above, so it has to be unsubscribed before the test
    // returns. It takes in messages of any type, so an unrelated log line would count as well.
    const int subscription =
        host::Log::Subscribe([&warnings](const std::string& message, const std::string&, host::LogType) {
            warnings.push_back(message);
        });
    // One level past the four usable reference entries. The missing entry gives level 0 and no
    // steps, unlike the reference 0 of level 4, which gives 5 and seven zeros.
    Level(5, 90000);
    EXPECT_EQ(Guide().GetPowerLv(), 0);
    EXPECT_TRUE(Guide().GetPowerList().empty());
    EXPECT_EQ(Guide().GetPowerLv(), 0);
    // Pumped before the subscription ends, so the messages of the three lookups have reached the
    // list when it is counted.
    host::Log::Pump();
    host::Log::Unsubscribe(subscription);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(GrowStrongerRatingsTest, RatingLevelsAndTextsFollowTheSteps) {
    struct Case {
        float rating;
        std::int32_t level;
        const char* text;
    };
    // 0.2 sits exactly on the first step and already counts as level 1. The NaN case ends at level
    // 0, because a NaN compares false with each step; such a rating can come from dividing 0 by 0.
    const std::vector<Case> cases = {
        {0, 0, "<color=#108128>GrowStronger_jxts</color>"},
        {0.2f, 1, "<color=#2578ea>GrowStronger_cjpp</color>"},
        {0.5f, 2, "<color=#941ff7>GrowStronger_clbc</color>"},
        {0.7f, 3, "<color=#ec7719>GrowStronger_csrh</color>"},
        {1, 4, "<color=#ec7719>出神入化</color>"},
        {std::nanf(""), 0, "<color=#108128>GrowStronger_jxts</color>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GrowStrongerProxy::GetReferenceLv(c.rating), c.level) << c.rating;
        EXPECT_EQ(GrowStrongerProxy::GetReferenceName(c.rating), c.text) << c.rating;
    }
}

TEST_F(GrowStrongerRatingsTest, TheGuideGroupsItsRowsByCategoryOnce) {
    Guide().Init();
    // An ASSERT, since the lines below index both entries. Rows 1 and 3 share category 2 although
    // row 2 of category 1 stands between them, so rows are gathered by category and not by runs of
    // neighbours.
    ASSERT_EQ(Guide().Dic_Type_List_StrongerPo.size(), 2u);
    EXPECT_EQ(Guide().Dic_Type_List_StrongerPo[0].first, 2) << "categories in the order they first appear";
    EXPECT_EQ(Guide().Dic_Type_List_StrongerPo[0].second.size(), 2u);
    EXPECT_EQ(Guide().Dic_Type_List_StrongerPo[1].first, 1);
    // Without its guard, a second call would append the rows again and category 2 would hold four.
    Guide().Init();
    EXPECT_EQ(Guide().Dic_Type_List_StrongerPo[0].second.size(), 2u) << "filled once";
    // A jump to a row that is not in the table does nothing.
    Guide().growStrongGoTo(99);
}

}  // namespace
