// The target records over the team-target rows: tree nodes, activity unions and select records.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/TeamPo.h"
#include "features/team/TeamFixture.h"
#include "features/team/targets/TeamTargetCatalogVO.h"
#include "features/team/targets/TeamTargetSelectVO.h"
#include "features/team/targets/TeamTargetVO.h"
#include "features/team/targets/TeamTargetVOUnion.h"

namespace {

class TeamTargetsTest : public TeamTest {
protected:
    // The target records are built on the row this returns, so the ids used in these tests have to
    // exist in the loaded table.
    const TeamPo* Row(std::int32_t id) { return StaticDataManager::Instance().GetStaticData<TeamPo>(id); }
};

TEST_F(TeamTargetsTest, ATargetAnswersFromItsRowAndIsEnabledAtBothEndsOfItsShowRange) {
    const TeamTargetVO target(Row(601));
    EXPECT_EQ(target.GetID(), 601);
    EXPECT_EQ(target.GetCatalogName(), "阵营活动");
    EXPECT_EQ(target.GetTargetActiveName(), "阵营战");
    // Row 601 has no tag, and the answer is an empty string, so callers can append it without a
    // check.
    EXPECT_EQ(target.GetTagName(), "");
    EXPECT_EQ(target.GetGroupID(), 6);
    EXPECT_EQ(target.GetShowMinLevel(), 30);
    EXPECT_EQ(target.GetShowMaxLevel(), 40);
    struct Case {
        std::int32_t level;
        bool enabled;
    };
    for (const Case c : {Case{29, false}, Case{30, true}, Case{40, true}, Case{41, false}}) {
        // The level is changed on the role and not on the target. GetEnable reads it at the time
        // of the call, so one const target answers differently as the player's level moves from 29
        // to 41.
        role()->roleBaseInfo().level = c.level;
        EXPECT_EQ(target.GetEnable(), c.enabled) << c.level;
    }
}

TEST_F(TeamTargetsTest, ACatalogIsMarkedByTheSmallestIdAndRefusesWhatOnlyATargetHas) {
    TeamTargetCatalogVO catalog(2, "禁地精英");
    // The id is the smallest 32-bit value and not the 2 passed to the constructor. Code that holds
    // a node can tell a catalog from a target by it.
    EXPECT_EQ(catalog.GetID(), std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(catalog.GetEnable());
    EXPECT_THROW(catalog.GetTagName(), std::logic_error);
    EXPECT_THROW(catalog.GetTargetActiveName(), std::logic_error);
    EXPECT_THROW(catalog.GetShowMinLevel(), std::logic_error);
    EXPECT_THROW(catalog.GetShowMaxLevel(), std::logic_error);

    // A null result means that no children were set or that they are of another type, so callers
    // must check the pointer before using it.
    EXPECT_EQ(catalog.GetChildren<TeamTargetCatalogVO::Child>(), nullptr) << "absent until set";
    EXPECT_EQ(catalog.GetChild(101), nullptr);
    auto child = std::make_shared<TeamTargetVO>(Row(101));
    // The two directions are linked separately here. The child gets only the catalog's address, so
    // the catalog must outlive any use of GetParent.
    child->SetParent(&catalog);
    catalog.SetChildren(std::vector<TeamTargetCatalogVO::Child>{child});
    EXPECT_EQ(catalog.GetChild(101), child);
    EXPECT_EQ(catalog.GetChild(102), nullptr);
    EXPECT_EQ(catalog.GetChildren<int>(), nullptr) << "another type gives none";
    EXPECT_EQ(child->GetParent(), &catalog);
}

TEST_F(TeamTargetsTest, AUnionAnswersFromItsFirstVariantAndAnEmptyOneRaises) {
    TeamTargetVOUnion empty;
    // The unary plus turns each lambda into an ordinary function pointer. Without it the three
    // would have different types and could not stand in one list.
    for (auto ask : {+[](const TeamTargetVOUnion& u) { (void)u.GetGroupID(); },
                     +[](const TeamTargetVOUnion& u) { (void)u.GetTargetActiveName(); },
                     +[](const TeamTargetVOUnion& u) { (void)u.GetSelectTargetVO(); }}) {
        try {
            ask(empty);
            // Reached only when the query returns normally; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "TeamTargetVOUnion Lenth 0!");
        }
    }

    TeamTargetVOUnion union_;
    union_.Add(std::make_shared<TeamTargetVO>(Row(101)));
    union_.Add(std::make_shared<TeamTargetVO>(Row(102)));
    // Group and activity name come from the first variant. SelectIndex, changed below, moves only
    // the selected target: 0 gives 101 and 1 gives 102.
    EXPECT_EQ(union_.GetGroupID(), 2);
    EXPECT_EQ(union_.GetTargetActiveName(), "禁地");
    EXPECT_EQ(union_.GetSelectTargetVO()->GetID(), 101);
    union_.SelectIndex = 1;
    EXPECT_EQ(union_.GetSelectTargetVO()->GetID(), 102);
    EXPECT_EQ(union_.GetTargetIndexByTargetID(102), 1);
    // An id that is not among the variants gives -1, which must not be used as a SelectIndex.
    EXPECT_EQ(union_.GetTargetIndexByTargetID(601), -1);
    // The tags of the variants come in the order in which they were added.
    EXPECT_EQ(union_.GetSmallTargetName(), (std::vector<std::string>{"精英", "普通"}));
}

TEST_F(TeamTargetsTest, ASelectRecordNamesItsTargetAndTellsWhetherAnUpdateChangedIt) {
    // The constructor used decides the origin: an id with levels makes a Self record, an id alone
    // makes a Plat record whose levels are 0.
    TeamTargetSelectVO self(0, 1, 100);
    EXPECT_EQ(self.m_From, TeamTargetSelectVO::From::Self);
    const TeamTargetSelectVO plat(101);
    EXPECT_EQ(plat.m_From, TeamTargetSelectVO::From::Plat);
    EXPECT_EQ(plat.MinLv, 0);
    EXPECT_EQ(plat.MaxLv, 0);
    EXPECT_EQ(plat.GetTargetName(), "禁地精英");

    EXPECT_FALSE(self.Update(0, 1, 100)) << "the values already held";
    EXPECT_TRUE(self.Update(601, 1, 100));
    EXPECT_EQ(self.GetTargetName(), "阵营战") << "an absent tag adds nothing";
    // Only the upper level moves, from 100 to 90, and that alone counts as a change.
    EXPECT_TRUE(self.Update(601, 1, 90));
    // An id without a row is stored all the same. The row is then null and the name empty, so code
    // using PO has to expect null.
    self.Update(9999);
    EXPECT_EQ(self.TargetID, 9999);
    EXPECT_EQ(self.PO(), nullptr);
    EXPECT_EQ(self.GetTargetName(), "");
    EXPECT_EQ(self.GetLevelString(), "Team_djqj") << "the key itself while no text is loaded";
    EXPECT_EQ(FillTeamText("{0}级-{1}级", {"1", "90"}), "1级-90级");
}

}  // namespace
