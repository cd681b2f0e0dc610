// One reward cell of the seven-day ranking hosted alone: the column of the player's school, the
// n-th entry in the n-th item cell, and what a broken entry leaves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "features/welfare/sevenrank/SevenDayTopPo.h"
#include "features/welfare/sevenrank/SrRSubItem.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "role/screens/RoleScreensFixture.h"

namespace {

using Drawn = std::tuple<std::string, std::int32_t, std::int32_t, bool>;

// Hosts one SrRSubItem on a bare game object and checks how it turns a ranking row into item
// cells. Each test calls Draw, which sets the player's clan, hands the cell a fresh row and leaves
// two things to compare: the item draws recorded in drawn, and the active flags read by Shown. The
// same cell serves every Draw of a test, so flags left by one row are still there when the next
// arrives.
class SrRSubItemTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Draw dereferences RoleInfoProxy::Current(), so the proxy has to be registered before any
        // row is drawn.
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<RoleInfoProxy>()); },
                   [](login_test::ScreensFacade&) {}, {});
        // The seam stands in for the real item drawing and records its arguments, so a test sees
        // which cell got which id and count, and in what order.
        seams.Set(RoleSeams::Instance().UpdateItemCellView2,
                  [this](host::GameObject& cell, std::int32_t id, std::int32_t count, bool lock) {
                      drawn.emplace_back(cell.Name(), id, count, lock);
                  });
        cell = &host::GameObject::Create("Cell").AddComponent<SrRSubItem>();
    }
    // Draws a row whose four school columns are the given texts (lingxiao, tianxiu, dingchan, wuling).
    void Draw(std::int32_t clan, const std::string& lingxiao, const std::string& tianxiu,
              const std::string& dingchan, const std::string& wuling) {
        // The clan must be in place before SetData, because it decides which of the four columns
        // is drawn.
        RoleInfoProxy::Current()->roleBaseInfo().clan = clan;
        auto row = std::make_shared<SevenDayTopPo>();
        row->id = 12;
        row->type = 3;
        row->fontPattern = "(color=#ff0000)第1名(/color)";
        row->lingxiaoReward = lingxiao;
        row->tianxiuReward = tianxiu;
        row->dingchanReward = dingchan;
        row->wulingReward = wuling;
        // Cleared just before SetData, so drawn holds the calls of this row alone.
        drawn.clear();
        cell->SetData(ListRecord(row));
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (host::GameObject* item : cell->m_ItemCells) shown.push_back(item->ActiveSelf());
        return shown;
    }

    SrRSubItem* cell = nullptr;
    std::vector<Drawn> drawn;
};

TEST_F(SrRSubItemTest, EachSchoolTakesItsColumnAndTwoEntriesFillTwoOfFourCells) {
    struct Case {
        std::int32_t clan;
        std::vector<Drawn> expected;
    };
    // The tens digit of an id tells its column: clan 5 draws 21 and 22, the tianxiu texts. Clans
    // 2, 3 and 0 all end at the wuling column.
    const Case cases[] = {
        {1, {{"ItemCell1", 11, 1, false}, {"ItemCell2", 12, 2, false}}},
        {5, {{"ItemCell1", 21, 1, false}, {"ItemCell2", 22, 2, false}}},
        {4, {{"ItemCell1", 31, 1, false}, {"ItemCell2", 32, 2, false}}},
        {2, {{"ItemCell1", 41, 1, false}, {"ItemCell2", 42, 2, false}}},
        {3, {{"ItemCell1", 41, 1, false}, {"ItemCell2", 42, 2, false}}},
        {0, {{"ItemCell1", 41, 1, false}, {"ItemCell2", 42, 2, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clan);
        Draw(c.clan, "11|1,12|2", "21|1,22|2", "31|1,32|2", "41|1,42|2");
        EXPECT_EQ(drawn, c.expected);
        EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
        // The pattern's round-bracket tags come out as angle-bracket rich text.
        EXPECT_EQ(cell->m_TxtRank->text, "<color=#ff0000>第1名</color>");
        EXPECT_EQ(cell->GetGameObject().Name(), "SrRSubItem12");
    }
}

TEST_F(SrRSubItemTest, AnEntryThatIsNotTwoNumbersHidesItsCellLogged) {
    struct Case {
        std::string broken;
    };
    // With "7|" the count is empty, "1|2|3" has a part too many, and "" leaves two commas in a
    // row, as in "11|1,,13|3,14|4".
    const Case cases[] = {{"7"}, {"x|1"}, {"7|y"}, {"7|"}, {"|1"}, {"1|2|3"}, {""}, {"7|1.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.broken);
        Draw(1, "11|1," + c.broken + ",13|3,14|4", "", "", "");
        // Entries after the broken one keep their own position: 13 lands in ItemCell3 and does not
        // move up into ItemCell2.
        EXPECT_EQ(drawn, (std::vector<Drawn>{{"ItemCell1", 11, 1, false},
                                             {"ItemCell3", 13, 3, false},
                                             {"ItemCell4", 14, 4, false}}));
        EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true, true}));
        EXPECT_TRUE(Logged("reward entry \"" + c.broken + "\" of row 12"));
    }
}

TEST_F(SrRSubItemTest, AnEmptyColumnHidesEveryCellAndMoreEntriesThanCellsStopAtTheLast) {
    // Three cells are filled first, so that the empty row has something to hide; on a new cell the
    // check could pass without any hiding.
    Draw(1, "11|1,12|2,13|3", "", "", "");
    Draw(1, "", "", "", "");
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));

    Draw(1, "11|1,12|2,13|3,14|4,15|5", "", "", "");
    EXPECT_EQ(drawn.size(), 4u);
    // The fifth entry, 15|5, has no cell left, so 14 is the last id drawn.
    EXPECT_EQ(std::get<1>(drawn.back()), 14);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
}

}  // namespace
