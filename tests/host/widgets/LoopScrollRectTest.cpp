/*
 * Drives a scrolling list that keeps only the cells in view, and checks which rows its cells show,
 * where they are placed and how many are ever made. The fixture's List supplies a factory that
 * counts its calls, and each cell carries a Row that logs the indices and records it is told.
 * Tests set the counts and records first and then call RefillCells, which fills the view from
 * them. Scrolling and refreshing afterwards are expected to reuse the same cells.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LoopScrollRect.h"
#include "host/widgets/RectTransform.h"

namespace {

using host::GameObject;

// Logs every call instead of keeping the latest value, so a test can tell a cell told once from
// one told again.
class Row : public host::Component, public host::ILoopScrollCell {
public:
    std::vector<int> indices;
    std::vector<std::pair<int, std::string>> contents;
    void ScrollCellIndex(int32_t index) override { indices.push_back(index); }
    void ScrollCellContent(int32_t index, const std::shared_ptr<void>& record) override {
        // The list passes records untyped. The cast holds because the tests here store nothing but
        // std::string; a null record is logged as "none".
        contents.emplace_back(index, record ? *static_cast<std::string*>(record.get()) : "none");
    }
};

class LoopScrollRectTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    int made = 0;
    host::LoopScrollRect& List() {
        GameObject& object = GameObject::Create("List");
        auto& list = object.AddComponent<host::LoopScrollRect>();
        list.cellHeight = 100;
        // Two and a half rows fit. Rounded up to 3, plus one spare, that makes the 4 cells the
        // tests expect.
        list.viewHeight = 250;
        list.makeCell = [this](GameObject& parent) -> GameObject& {
            ++made;
            GameObject& cell = GameObject::Create("Cell", &parent);
            cell.AddComponent<host::RectTransform>();
            cell.AddComponent<Row>();
            return cell;
        };
        return list;
    }
    static Row& RowOf(GameObject* cell) { return *cell->GetComponent<Row>(); }
};

TEST_F(LoopScrollRectTest, CellsArePlacedByIndexAndToldTheirRow) {
    auto& list = List();
    list.totalCount = 10;
    list.RefillCells();
    const auto cells = list.Cells();
    ASSERT_EQ(cells.size(), 4u) << "as many as fit, plus one";
    for (int i = 0; i < 4; ++i) {
        // Equality with a one-element list also proves that each cell was told its row exactly
        // once.
        EXPECT_EQ(RowOf(cells[i]).indices, std::vector<int>{i});
        EXPECT_TRUE(RowOf(cells[i]).contents.empty()) << "no records, no content";
        // Rows go downwards, so y falls by the cell height per index: 0, -100, -200, -300.
        EXPECT_EQ(cells[i]->GetComponent<host::RectTransform>()->AnchoredPosition(),
                  glm::vec2(0, -100.0f * i));
    }
}

TEST_F(LoopScrollRectTest, ScrollingReusesTheCellsAndRecordsPastTheEndAreNone) {
    auto& list = List();
    list.totalCount = 6;
    // Five records for a total of six rows: index 5 is a valid row without a record.
    list.objectsToFill = std::make_shared<std::vector<std::shared_ptr<void>>>();
    for (const char* name : {"a", "b", "c", "d", "e"})
        list.objectsToFill->push_back(std::make_shared<std::string>(name));
    list.RefillCells();
    list.ScrollToCell(4);
    // The four cells from the first fill serve the new rows; scrolling called the factory no
    // further.
    EXPECT_EQ(made, 4);
    const auto cells = list.Cells();
    ASSERT_EQ(cells.size(), 2u) << "rows 4 and 5 are left";
    // Reused cells still hold entries from the rows they showed before, so only the last entry
    // counts.
    EXPECT_EQ(RowOf(cells[0]).contents.back(), (std::pair<int, std::string>{4, "e"}));
    EXPECT_EQ(RowOf(cells[1]).contents.back(), (std::pair<int, std::string>{5, "none"}));
    EXPECT_EQ(list.FirstIndex(), 4);
}

TEST_F(LoopScrollRectTest, AnEmptyListShowsNoCells) {
    auto& list = List();
    // The total count was never set, so even a start at index 3 must leave the factory uncalled.
    list.RefillCells(3);
    EXPECT_TRUE(list.Cells().empty());
    EXPECT_EQ(made, 0);
}

}  // namespace

namespace {

TEST_F(LoopScrollRectTest, ColumnsMakeAGridThatStartsItsCellsAtTheHeadOfALine) {
    auto& list = List();
    list.columns = 5;
    list.cellWidth = 90;
    list.totalCount = 23;
    auto records = std::make_shared<std::vector<std::shared_ptr<void>>>();
    for (int i = 0; i < 21; ++i) records->push_back(std::make_shared<std::string>("r" + std::to_string(i)));
    list.objectsToFill = records;
    list.RefillCells();
    auto cells = list.Cells();
    ASSERT_EQ(cells.size(), 20u) << "four lines of five: as many lines as fit, plus one";
    EXPECT_EQ(cells[7]->GetComponent<host::RectTransform>()->AnchoredPosition(), glm::vec2(180, -100));
    // Index 12 shows from the head of its line, 10; the last two past the records get none.
    list.ScrollToCell(12);
    EXPECT_EQ(list.FirstIndex(), 10);
    cells = list.Cells();
    // Of 23 items, those from index 10 on are 13: two full lines and a last one of three. The
    // records end at r20, so indices 21 and 22 have none.
    ASSERT_EQ(cells.size(), 13u);
    EXPECT_EQ(RowOf(cells[0]).contents.back(), (std::pair<int, std::string>{10, "r10"}));
    EXPECT_EQ(RowOf(cells[12]).contents.back(), (std::pair<int, std::string>{22, "none"}));
    list.ScrollToTop();
    EXPECT_EQ(list.FirstIndex(), 0);
    (*records)[0] = std::make_shared<std::string>("changed");
    // The list shares the vector with the test, so the record replaced in it is read from there
    // without being assigned again.
    list.RefreshCells();
    EXPECT_EQ(RowOf(list.Cells()[0]).contents.back(), (std::pair<int, std::string>{0, "changed"}));
    EXPECT_EQ(made, 20) << "cells are reused, never made again";
}

TEST_F(LoopScrollRectTest, ACellTemplatePathWithoutResourceMakesNamedCellsTheOwnerPrepares) {
    GameObject& object = GameObject::Create("Grid");
    auto& list = object.AddComponent<host::LoopScrollRect>();
    list.viewHeight = 100;
    list.columns = 2;
    list.cellTemplatePath = "UI/Bagpack/ItemCellView Parcel";
    int prepared = 0;
    // Takes the factory's place in giving cells their Row. It has to run before a cell is told its
    // index, or the Row checked at the end would have logged nothing.
    list.prepareCell = [&](GameObject& cell) {
        ++prepared;
        cell.AddComponent<Row>();
    };
    list.totalCount = 3;
    list.RefillCells();
    const auto cells = list.Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(prepared, 3);
    // The cell is named after the part of the path behind the last slash.
    EXPECT_EQ(cells[0]->Name(), "ItemCellView Parcel");
    EXPECT_EQ(cells[0]->Parent(), &object);
    EXPECT_EQ(RowOf(cells[2]).indices, std::vector<int>{2});
}

}  // namespace
