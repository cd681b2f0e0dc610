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

class Row : public host::Component, public host::ILoopScrollCell {
public:
    std::vector<int> indices;
    std::vector<std::pair<int, std::string>> contents;
    void ScrollCellIndex(int32_t index) override { indices.push_back(index); }
    void ScrollCellContent(int32_t index, const std::shared_ptr<void>& record) override {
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
        EXPECT_EQ(RowOf(cells[i]).indices, std::vector<int>{i});
        EXPECT_TRUE(RowOf(cells[i]).contents.empty()) << "no records, no content";
        EXPECT_EQ(cells[i]->GetComponent<host::RectTransform>()->AnchoredPosition(),
                  glm::vec2(0, -100.0f * i));
    }
}

TEST_F(LoopScrollRectTest, ScrollingReusesTheCellsAndRecordsPastTheEndAreNone) {
    auto& list = List();
    list.totalCount = 6;
    list.objectsToFill = std::make_shared<std::vector<std::shared_ptr<void>>>();
    for (const char* name : {"a", "b", "c", "d", "e"})
        list.objectsToFill->push_back(std::make_shared<std::string>(name));
    list.RefillCells();
    list.ScrollToCell(4);
    EXPECT_EQ(made, 4);
    const auto cells = list.Cells();
    ASSERT_EQ(cells.size(), 2u) << "rows 4 and 5 are left";
    EXPECT_EQ(RowOf(cells[0]).contents.back(), (std::pair<int, std::string>{4, "e"}));
    EXPECT_EQ(RowOf(cells[1]).contents.back(), (std::pair<int, std::string>{5, "none"}));
    EXPECT_EQ(list.FirstIndex(), 4);
}

TEST_F(LoopScrollRectTest, AnEmptyListShowsNoCells) {
    auto& list = List();
    list.RefillCells(3);
    EXPECT_TRUE(list.Cells().empty());
    EXPECT_EQ(made, 0);
}

}  // namespace
