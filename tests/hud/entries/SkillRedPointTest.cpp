// The skill model's seams over the real model: the growth entry's skill button, whose red point
// follows whether a slot can be raised now (as the slot messages, the role level and the balances
// leave it), and quick use's question whether a skill book fits.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntriesFixture.h"
#include "core/data/NormalTables.h"
#include "core/net/CommandManager.h"
#include "features/items/model/ItemSeams.h"
#include "features/items/quickuse/QuickUseSeams.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeamFills.h"
#include "features/skills/SkillSeams.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleDecoderFeed.h"
#include "world/SceneSeams.h"

namespace {

using entries_test::EntriesTest;
using N = NotificationConstant;

class SkillRedPointTest : public EntriesTest {
protected:
    void SetUp() override {
        EntriesTest::SetUp();
        std::string error;
        ASSERT_TRUE(WriteNormalTableRows(
            {{"SystemParam", R"(<R id="329" param="20|60"/>)"},
             {"NewLvConfig", R"(<R id="5" skillUpCostSilver="500" skillUpCostExperience="50"/>)"},
             {"SchoolSkill", R"(<R id="1101" type="1" maxLv="5"/>)"}},
            error))
            << error;
        facade->RegisterProxy(std::make_unique<ResourcePointProxy>());
        facade->RegisterProxy(std::make_unique<SkillProxy>());
        // The real provider fills the entries; what they held before comes back after the test.
        seams.Set(ItemSeams::Instance().curGenreId, ItemSeams::Instance().curGenreId.filling());
        seams.Set(QuickUseSeams::Instance().skillBookFits, QuickUseSeams::Instance().skillBookFits.filling());
        seams.Set(SceneSeams::Instance().changeSkillCD, SceneSeams::Instance().changeSkillCD.filling());
        FillSkillModelSeams();
        Message::SkillMessage::RegisterDecoders(table);
    }
    void Balances(std::int32_t experience, std::int32_t copper) {
        ResourcePointProxy* points = facade->RetrieveProxy<ResourcePointProxy>();
        points->SetNumById(ResourcePointType::EXPERIENC, experience, experience);
        points->SetNumById(ResourcePointType::COPPER, copper, copper);
    }
    bool Lit() { return Active(Growth(), "Group/BtnWuxue/RedPoint"); }

    CommandManager table;
};

TEST_F(SkillRedPointTest, AnUpgradableSlotLightsTheSkillButton) {
    open = {5215, 5216};
    BindGrowth();
    RoleInfoProxy::Current()->roleBaseInfo().level = 30;
    Balances(50, 500);
    // 4003: slot 2 at level 5.
    ASSERT_TRUE(FeedMessage(table, {0xA3, 0x0F, 0x01, 0x00, 0x02, 0x05, 0x00}));
    facade->heard.clear();
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_TRUE(Lit());
    // The growth group's summary red point counts the skill button.
    EXPECT_EQ(BodiesOf<bool>(N::EXPANDRED), std::vector<bool>{true});
    // One copper short: the point goes out.
    Balances(50, 499);
    facade->heard.clear();
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_FALSE(Lit());
    EXPECT_EQ(BodiesOf<bool>(N::EXPANDRED), std::vector<bool>{false});
    // Enough again, but the role level is outside the tip's range.
    Balances(50, 500);
    RoleInfoProxy::Current()->roleBaseInfo().level = 19;
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_FALSE(Lit());
}

// A book that raises a genre skill's cap fits one step past the table's maximum and the
// breakthroughs the skill has made; a skill the player lacks counts none made.
TEST_F(SkillRedPointTest, ASkillBookFitsOneStepPastTheCapAndTheBreakthroughs) {
    const auto& fits = QuickUseSeams::Instance().skillBookFits;
    ASSERT_TRUE(fits.Filled());
    SkillProxy* skills = SkillProxy::Current();
    ASSERT_NE(skills, nullptr);
    EXPECT_TRUE(fits(1101, 6)) << "not learnt: 6 - 0 - 5";
    EXPECT_FALSE(fits(1101, 7));
    skills->genreSkillsVO.curGenreSkillList = std::vector<GenreSkillsVO::SkillEntry>{{1101, 3, 2, 0}};
    const struct {
        std::int32_t cap;
        bool fits;
    } cases[] = {{7, false}, {8, true}, {9, false}};
    for (const auto& c : cases) EXPECT_EQ(fits(1101, c.cap), c.fits) << "cap " << c.cap;
}

}  // namespace
