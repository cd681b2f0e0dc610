/*
 * Tests a vertical list whose rows differ in height, and a small grid that shows or hides itself
 * by its data. The fixture replaces both cell pool seams, so a bind reaches its lambdas: one
 * builds and counts a cell, the other deactivates a returned cell and records it. Cell positions
 * are read right after SetDataProvider, the content's size and the scroll switch after a frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/seam/SeamOverride.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/list/MultiSizeVerticalListRender.h"

namespace {

using host::GameObject;

struct Line : IMultiSizeData {
    explicit Line(float h) : height(h) {}
    float height;
    std::string GetRenderGoName() const override { return "Line"; }
    CacheVars GetRenderCacheVars() const override { return 7; }
};

class LineCell : public MultiSizeItem {
public:
    int renders = 0;
    // Sizes the cell from its record while drawing, so a cell takes its row's height only once
    // rendered. When GetData yields null the size stays as it was, yet the draw is counted.
    void OnRender() override {
        ++renders;
        if (auto line = GetData<Line>())
            GetGameObject().GetComponent<host::RectTransform>()->SetSizeDelta({100, line->height});
    }
};

class MultiSizeListTest : public ::testing::Test {
protected:
    SeamOverride seams;
    host::ManualClock clock;
    host::Engine engine{clock};
    std::vector<GameObject*> pooled;
    int gets = 0;
    MultiSizeVerticalListRender* list = nullptr;
    host::ScrollRect* scroll = nullptr;
    host::RectTransform* content = nullptr;

    void SetUp() override {
        // Makes a new cell per call and never reuses one from pooled, so gets equals the number of
        // cells created. The top-left anchors and pivot make a cell's y the negative distance from
        // the content's top to its own.
        seams.Set(MultiSizeCellPoolSeams::Instance().Get,
                  [this](CacheVars kind, GameObject& parent) -> GameObject& {
                      if (kind != 7) throw std::out_of_range("no pool of that kind");
                      ++gets;
                      GameObject& cell = GameObject::Create("Line", &parent);
                      auto& rect = cell.AddComponent<host::RectTransform>();
                      rect.SetAnchorMin({0, 1});
                      rect.SetAnchorMax({0, 1});
                      rect.SetPivot({0, 1});
                      cell.AddComponent<LineCell>();
                      return cell;
                  });
        seams.Set(MultiSizeCellPoolSeams::Instance().Put, [this](CacheVars, GameObject& cell) {
            cell.SetActive(false);
            pooled.push_back(&cell);
        });
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<host::RectTransform>();
        canvas.AddComponent<host::Canvas>();
        GameObject& view = GameObject::Create("View", &canvas);
        view.AddComponent<host::RectTransform>().SetSizeDelta({100, 200});
        scroll = &view.AddComponent<host::ScrollRect>();
        GameObject& holder = GameObject::Create("Content", &view);
        content = &holder.AddComponent<host::RectTransform>();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        scroll->content = content;
        list = &holder.AddComponent<MultiSizeVerticalListRender>();
        list->m_AxisSpaceY = 4;
        list->InitRendererList();
    }
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
    static MultiSizeVerticalListRender::Records Lines(std::vector<float> heights) {
        MultiSizeVerticalListRender::Records records;
        for (float h : heights) records.push_back(std::make_shared<Line>(h));
        return records;
    }
    // Null when the list shows no cell for the record. The unchecked cast holds because the Get
    // seam attaches a LineCell to what it builds.
    LineCell* Cell(const std::shared_ptr<IMultiSizeData>& record) {
        return static_cast<LineCell*>(list->CellOf(record.get()));
    }
};

// A gap of 4 precedes each row, so row 0 sits at -4 and row 1 at -38. The total of 172 stays below
// the view's 200, which turns scrolling off.
TEST_F(MultiSizeListTest, CellsStackByTheirOwnHeights) {
    auto records = Lines({30, 80, 50});
    list->SetDataProvider(records);
    EXPECT_FLOAT_EQ(
        Cell(records[1])->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition().y,
        -(30 + 4) - 4);
    EXPECT_FLOAT_EQ(list->HeightOfList(), 30 + 80 + 50 + 3 * 4);
    Frame();
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 172);
    EXPECT_FALSE(scroll->vertical) << "shorter than the view";
}

TEST_F(MultiSizeListTest, RebindingKeepsCellsAndRedrawsEachOnce) {
    auto records = Lines({30, 80});
    list->SetDataProvider(records);
    LineCell* first = Cell(records[0]);
    list->SetDataProvider(records);
    EXPECT_EQ(Cell(records[0]), first);
    EXPECT_EQ(first->renders, 2);
    EXPECT_EQ(gets, 2);
}

// Three rows of 104 make 312, more than the 200 view, so scrolling is on. Length means the record
// count here: the last bind shrinks the rows from 100 to 10 and still keeps y at 40.
TEST_F(MultiSizeListTest, AShorterListReturnsCellsAndScrollsToTheTop) {
    auto records = Lines({100, 100, 100});
    list->SetDataProvider(records);
    Frame();
    ASSERT_TRUE(scroll->vertical);
    content->SetAnchoredPosition({0, 90});
    list->SetDataProvider({records[0], records[2]});
    ASSERT_EQ(pooled.size(), 1u);
    EXPECT_EQ(Cell(records[1]), nullptr);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    content->SetAnchoredPosition({0, 40});
    list->SetDataProvider(Lines({10, 10}));
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 40) << "an equally long list keeps the position";
}

// The third row starts after two steps of 104 and the leading gap of 4, at 212, within the list
// height of 312. A record the list does not hold leaves the position alone.
TEST_F(MultiSizeListTest, MovingToTheLastRecordClampsToTheListHeight) {
    auto records = Lines({100, 100, 100});
    list->SetDataProvider(records);
    Frame();
    list->MoveToData(records[2]);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 2 * 104 + 4);
    list->MoveToData(std::make_shared<Line>(5));
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 212);
}

// Kind 99 makes the Get seam throw, and the exception must pass through SetDataProvider with its
// type intact.
TEST_F(MultiSizeListTest, ARecordWithoutAPoolRaisesThePoolsError) {
    struct Other : Line {
        Other() : Line(1) {}
        CacheVars GetRenderCacheVars() const override { return 99; }
    };
    EXPECT_THROW(list->SetDataProvider({std::make_shared<Other>()}), std::out_of_range);
}

TEST_F(MultiSizeListTest, TheMiniGridShowsOneMemberAndClearsTheRest) {
    GameObject& object = GameObject::Create("Grid");
    // Inactive before the component is added, so that the members are in place when
    // SetActive(true) wakes the grid.
    object.SetActive(false);
    auto& grid = object.AddComponent<MyGridGroupCtrl>();
    std::vector<std::string> calls;
    for (int i = 0; i < 3; ++i) {
        grid.m_MiniMembers.push_back(
            {[&calls, i](const std::shared_ptr<void>&) { calls.push_back("bind" + std::to_string(i)); },
             [&calls, i] { calls.push_back("clear" + std::to_string(i)); }});
    }
    object.SetActive(true);
    EXPECT_FALSE(object.ActiveSelf()) << "hidden when it wakes";
    // One record against three members binds the first and clears the other two. The exact match
    // below also shows that waking called none of them.
    grid.SetData({std::make_shared<int>(1)});
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"bind0", "clear1", "clear2"}));
    grid.SetData({});
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
