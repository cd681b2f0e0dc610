// The reward panel of the seven-day ranking: the ranges of one type in table order, the player's
// school's column drawn into the item cells, and the mask closing it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/welfare/sevenrank/SevenDayTopPo.h"
#include "features/welfare/sevenrank/SevenRankRewardMediator.h"
#include "features/welfare/sevenrank/SevenRankRewardPanel.h"
#include "features/welfare/sevenrank/SrRSubItem.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"

namespace {

using N = NotificationConstant;

// Works on a real panel and list; only the drawing of an item cell is replaced by a recorder, so
// the tests can compare what each cell was asked to show.
class SevenRankRewardTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Type 2 holds rows 2 and 4 (in that order); row 4 has three pairs for wuling, one broken.
        WriteTables(
            {{"SevenDayTop",
              R"(<R id="1" day="1" type="1" needRank="1|1" lingxiaoReward="1|1" tianxiuReward="" dingchanReward="" wulingReward="" rewardIcon="a" fontPattern=""/>)"
              R"x(<R id="2" day="2" type="2" needRank="1|1" lingxiaoReward="200011|10,105148|2" tianxiuReward="105148|7" dingchanReward="300|3" wulingReward="400|4" rewardIcon="b" fontPattern="(color=#ffd800)第1名(/color)"/>)x"
              R"(<R id="3" day="3" type="3" needRank="1|1" lingxiaoReward="" tianxiuReward="" dingchanReward="" wulingReward="" rewardIcon="c" fontPattern=""/>)"
              R"(<R id="4" day="2" type="2" needRank="2|10" lingxiaoReward="200011|5" tianxiuReward="" dingchanReward="" wulingReward="500|1,oops|2,600|6" rewardIcon="d" fontPattern="第2-10名"/>)"}});
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<RoleInfoProxy>()); },
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<SevenRankRewardMediator>());
                   },
                   {});
        // The entries come in drawing order, row after row and cell after cell, which the tests
        // use to tell the rows apart.
        seams.Set(RoleSeams::Instance().UpdateItemCellView2,
                  [this](host::GameObject& cell, std::int32_t id, std::int32_t count, bool lock) {
                      drawn.emplace_back(cell.Name(), id, count, lock);
                  });
    }
    // Dereferences without a check, which holds because SetUp registers the mediator for each
    // test.
    static SevenRankRewardMediator& Mediator() {
        return *host::Facade::Current()->RetrieveMediator<SevenRankRewardMediator>(
            SevenRankRewardMediator::NAME);
    }
    // The school is set before the notification because it decides which reward column the rows
    // draw. The panel is awaited first, and two more frames let the list create and fill its
    // items.
    void Open(std::int32_t clan, std::int32_t type) {
        RoleInfoProxy::Current()->roleBaseInfo().clan = clan;
        Say(N::OPEN_SEVENRANKREWARD, type);
        ASSERT_TRUE(FramesUntil([] { return Mediator().Panel() != nullptr; }));
        Frames(2);
    }
    static std::vector<SrRSubItem*> Cells() {
        std::vector<SrRSubItem*> cells;
        // Switched-off items are left out, so the size of the result is the number of rows shown.
        // An item of another class would appear as null.
        for (DynamicInfinityItem* item : Mediator().Panel()->m_Dl->Items())
            if (item->GetGameObject().ActiveSelf()) cells.push_back(dynamic_cast<SrRSubItem*>(item));
        return cells;
    }

    std::vector<std::tuple<std::string, std::int32_t, std::int32_t, bool>> drawn;
};

TEST_F(SevenRankRewardTest, ListsTheRangesOfTheTypeWithTheSchoolsColumn) {
    struct Case {
        std::int32_t clan;
        std::vector<std::tuple<std::string, std::int32_t, std::int32_t, bool>> firstRow;
    };
    // The school numbers pick the column: 1 lingxiaoReward, 5 tianxiuReward, 4 dingchanReward, 2
    // wulingReward. For school 1, row 2 reads "200011|10,105148|2", which fills two cells; the
    // other three fill one.
    const Case cases[] = {
        {1, {{"ItemCell1", 200011, 10, false}, {"ItemCell2", 105148, 2, false}}},
        {5, {{"ItemCell1", 105148, 7, false}}},
        {4, {{"ItemCell1", 300, 3, false}}},
        {2, {{"ItemCell1", 400, 4, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clan);
        // The record runs on over the whole test, so it is emptied to make the next entries those
        // of this school.
        drawn.clear();
        Open(c.clan, 2);
        EXPECT_EQ(Mediator().rankType, 2);
        const std::vector<SrRSubItem*> cells = Cells();
        ASSERT_EQ(cells.size(), 2u);
        // The item's name ends in the table id, which shows that rows 2 and 4 were picked and that
        // the rows of types 1 and 3 were left out.
        EXPECT_EQ(cells[0]->GetGameObject().Name(), "SrRSubItem2");
        EXPECT_EQ(cells[1]->GetGameObject().Name(), "SrRSubItem4");
        // The table writes the color tag with round brackets, and the panel turns them into angle
        // brackets. The second row has no tag and passes unchanged.
        EXPECT_EQ(cells[0]->m_TxtRank->text, "<color=#ffd800>第1名</color>");
        EXPECT_EQ(cells[1]->m_TxtRank->text, "第2-10名");
        ASSERT_GE(drawn.size(), c.firstRow.size());
        // Only the front of the record is compared, because the draws of row 4 may follow; for
        // school 1 that is 200011 with a count of 5.
        EXPECT_EQ(std::vector(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(c.firstRow.size())),
                  c.firstRow);
        // Cells without a pair are hidden.
        EXPECT_EQ(cells[0]->m_ItemCells[c.firstRow.size() - 1]->ActiveSelf(), true);
        // With two pairs the cells 0 and 1 are on and cell 2 is the first hidden one, so this
        // index is the edge between them.
        EXPECT_FALSE(cells[0]->m_ItemCells[c.firstRow.size()]->ActiveSelf());
        // The old panel has to be gone before the next round, or the wait in Open would be
        // satisfied by it at once.
        Mediator().Close();
        Frame();
    }
}

TEST_F(SevenRankRewardTest, ABrokenPairHidesItsCellAndTheMaskCloses) {
    // School 3 reads the same wulingReward column as school 2, whose row 4 holds
    // "500|1,oops|2,600|6".
    Open(3, 2);
    const std::vector<SrRSubItem*> cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(Logged("\"oops|2\""));
    // Each pair keeps its own place: the broken second one leaves its cell hidden and 600 stays in
    // the third, instead of moving up.
    EXPECT_TRUE(cells[1]->m_ItemCells[0]->ActiveSelf());
    EXPECT_FALSE(cells[1]->m_ItemCells[1]->ActiveSelf());
    EXPECT_TRUE(cells[1]->m_ItemCells[2]->ActiveSelf());
    EXPECT_FALSE(cells[1]->m_ItemCells[3]->ActiveSelf());
    // Row 2 draws its single pair first, so the last two entries belong to row 4. The broken pair
    // must not have caused a draw.
    const auto wuling = std::vector(drawn.end() - 2, drawn.end());
    EXPECT_EQ(wuling, (std::vector<std::tuple<std::string, std::int32_t, std::int32_t, bool>>{
                          {"ItemCell1", 500, 1, false}, {"ItemCell3", 600, 6, false}}));
    host::GameObject& mask = Mediator().Panel()->m_GoMask->GetGameObject();
    // The click handler is called directly, without a simulated pointer. Afterwards both the
    // mediator and the UIManager must have let go of the panel.
    PointerClickListener::Get(mask).onClick(&mask);
    EXPECT_EQ(Mediator().Panel(), nullptr);
    EXPECT_EQ(UIManager::GetUI(SevenRankRewardPanel::kAssetName), nullptr);
}

TEST_F(SevenRankRewardTest, ATypeWithoutRowsShowsAnEmptyList) {
    // No row has type 7, yet the panel still has to open, since Open fails if none appears.
    Open(1, 7);
    EXPECT_TRUE(Cells().empty());
}

}  // namespace
