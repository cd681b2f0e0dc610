/*
 * Tests two lists that show many records through a small pool of cells, one scrolling down and one
 * across. A test builds canvas, mask and content with MakeList, fills the pool with
 * InitRendererList, binds records and steps a frame, after which it reads which cells are shown.
 * Scrolling is simulated by writing the content's anchored position, and time comes from a manual
 * clock, so timed scrolls can be checked midway. MakeList points the shared content at the newest
 * list, and ContentRect follows it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicHorizontalListRenderer.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {

using host::GameObject;

struct Row {
    int n = 0;
};

// A cell that counts its drawings and remembers what it drew.
class RowCell : public DynamicInfinityItem {
public:
    int renders = 0;
    int drawn = -1;

protected:
    void OnRenderer() override {
        ++renders;
        drawn = GetData<Row>()->n;
    }
};

// Anchored to the content's top-left but pivoted at its own bottom-left, so a cell's y is its
// lower edge: row 0 lies at -50 and row 1 at -100. The component type must match the name
// registered in SetUp.
constexpr const char* kCell = R"({"name": "RowCell",
    "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0], "size": [100, 50]},
    "components": [{"type": "RowCell"}]})";

std::shared_ptr<ListRecords> Rows(int count) {
    std::vector<std::shared_ptr<Row>> rows;
    for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<Row>(Row{i}));
    return MakeListRecords(rows);
}

class RecyclingListTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    GameObject* content = nullptr;

    void SetUp() override {
        host::Template::ResetComponentsForTests();
        host::Template::RegisterComponent(
            "RowCell", [](GameObject& object, const nlohmann::json&) { object.AddComponent<RowCell>(); });
    }

    // A visible area of maskHeight over a content anchored at its top-left corner.
    template <class List>
    List& MakeList(float maskWidth, float maskHeight, glm::vec2 spacing = {0, 0}) {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<host::RectTransform>();
        canvas.AddComponent<host::Canvas>();
        GameObject& mask = GameObject::Create("Mask", &canvas);
        mask.AddComponent<host::RectTransform>().SetSizeDelta({maskWidth, maskHeight});
        auto& scroll = mask.AddComponent<host::ScrollRect>();
        content = &GameObject::Create("Content", &mask);
        auto& rect = content->AddComponent<host::RectTransform>();
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({maskWidth, 0});
        rect.SetAnchoredPosition({0, 0});
        scroll.content = &rect;
        auto& list = content->AddComponent<List>();
        list.CellSize = {100, 50};
        list.SpacingSize = spacing;
        list.RenderTemplate = host::Template::Parse(kCell);
        return list;
    }

    void Frame(double seconds = 0.1) {
        clock.Advance(seconds);
        engine.Step();
    }

    host::RectTransform& ContentRect() { return *content->GetComponent<host::RectTransform>(); }

    // The indexes with a shown cell, in index order.
    static std::vector<int> Shown(const DynamicListRendererBase& list) {
        // Call this after a bind and a frame: a freshly filled pool holds rectangles in inactive
        // cells, which the first check would report. After that, a cell without a rectangle is a
        // spare one and must be inactive. Sorting is needed because a recycled cell's place in the
        // pool does not follow its index.
        std::vector<int> indexes;
        for (const DynamicInfinityItem* item : list.Items()) {
            if (item->DRect()) {
                EXPECT_TRUE(item->GetGameObject().ActiveSelf());
                indexes.push_back(item->DRect()->Index);
            } else {
                EXPECT_FALSE(item->GetGameObject().ActiveSelf());
            }
        }
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }
};

// The y given is the lower edge, so the cell spans -100 to -50. The first rectangle starts at x 99
// and shares one unit of width with it; the next two merely meet an edge and share no area.
TEST(DynamicRect, OverlapIsStrictAndTextShowsTheRectangle) {
    const DynamicRect cell(0, -100, 100, 50, 1);
    EXPECT_TRUE(cell.Overlaps(DynamicRect(99, -60, 10, 10, 2)));
    EXPECT_FALSE(cell.Overlaps(DynamicRect(100, -100, 10, 50, 2)));  // touches the right edge
    EXPECT_FALSE(cell.Overlaps(host::Rect{{0, -50}, {100, 50}}));    // touches the top edge
    EXPECT_EQ(DynamicRect(0, -50.5f, 100, 50, 3).ToString(), "index:3,x:0,y:-50.5,w:100,h:50");
}

// Equality goes by the object held, not by its contents: two separate rows that both carry 4 are
// different records.
TEST(ListRecord, TypedAccessAndIdentity) {
    auto row = std::make_shared<Row>(Row{4});
    const ListRecord record(row);
    EXPECT_EQ(record.As<Row>(), row);
    EXPECT_THROW(record.As<int>(), std::bad_cast);
    EXPECT_EQ(ListRecord().As<Row>(), nullptr);
    // The asking form answers null for another type and for none, and the record for its own.
    EXPECT_EQ(record.If<Row>(), row);
    EXPECT_EQ(record.If<int>(), nullptr);
    EXPECT_EQ(ListRecord().If<Row>(), nullptr);
    EXPECT_EQ(record, ListRecord(row));
    EXPECT_FALSE(record == ListRecord(std::make_shared<Row>(Row{4})));
}

// A 230-high mask over 50-high rows gives 4.6, rounded up to 5; with one spare row and two columns
// that makes 12 cells.
TEST_F(RecyclingListTest, PoolCoversTheVisibleRowsPlusOneAndSecondInitChangesNothing) {
    auto& list = MakeList<DynamicInfinityListRenderer>(300, 230);
    list.ColumnCount = 2;
    list.InitRendererList(nullptr, nullptr);
    EXPECT_TRUE(list.HasInited());
    EXPECT_EQ(list.RendererCount(), (5 + 1) * 2);
    EXPECT_EQ(content->ChildCount(), 12u);
    // Until data is bound the cells hold the first rectangles, inactive.
    for (const DynamicInfinityItem* item : list.Items()) {
        EXPECT_TRUE(item->DRect().has_value());
        EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    }
    list.InitRendererList(nullptr, nullptr);
    EXPECT_EQ(content->ChildCount(), 12u);
}

// The pool is larger than either list, so the surplus cells must give up the rectangles they held
// since InitRendererList, or Shown would report them.
TEST_F(RecyclingListTest, EmptyAndShortListsBindOnlyTheirRecords) {
    auto& list = MakeList<DynamicInfinityListRenderer>(300, 200);
    list.InitRendererList(nullptr, nullptr);
    list.SetDataProvider(Rows(0));
    Frame();
    EXPECT_EQ(ContentRect().SizeDelta().y, 0);
    EXPECT_TRUE(Shown(list).empty());

    list.SetDataProvider(Rows(2));
    Frame();
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1}));
}

// The height counts a gap after the last row too: 3 * 55 = 165. Index 6 opens the third row, so
// its lower edge is at -50 - 110 = -160.
TEST_F(RecyclingListTest, SevenRecordsInThreeColumnsMakeThreeRows) {
    auto& list = MakeList<DynamicInfinityListRenderer>(300, 400, {10, 5});
    list.ColumnCount = 3;
    list.InitRendererList(nullptr, nullptr);
    list.SetDataProvider(Rows(7));
    Frame();
    EXPECT_EQ(ContentRect().SizeDelta().y, 3 * 55);
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    for (const DynamicInfinityItem* item : list.Items()) {
        if (!item->DRect() || item->DRect()->Index != 6) continue;
        const glm::vec2 at = item->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition();
        EXPECT_EQ(at, glm::vec2(0, -50 - 2 * 55));
        EXPECT_EQ(static_cast<const RowCell*>(item)->drawn, 6);
    }
}

// The window runs from -scrolled down to -scrolled - 100. At 25 it spans -25 to -125 and cuts into
// three rows; at 50 row 0 ends exactly on its upper edge and drops out.
TEST_F(RecyclingListTest, RowsThatOnlyTouchTheViewportAreNotVisible) {
    auto& list = MakeList<DynamicInfinityListRenderer>(100, 100);
    list.InitRendererList(nullptr, nullptr);
    list.SetDataProvider(Rows(10));
    Frame();
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1}));  // row 2's top edge is the window's bottom edge
    ContentRect().SetAnchoredPosition({0, 25});
    Frame();
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2}));
    ContentRect().SetAnchoredPosition({0, 50});
    Frame();
    EXPECT_EQ(Shown(list), (std::vector<int>{1, 2}));
}

// The renders lambda sums over the whole pool, so it counts draws whichever cell made them. The
// first frame draws two rows; then each step of 50 lets one row leave and one enter, adding one
// draw, which makes 202 after 200 steps.
TEST_F(RecyclingListTest, ScrollingRecyclesCellsAndRedrawsOnlyEnteringRows) {
    auto& list = MakeList<DynamicInfinityListRenderer>(100, 100);
    list.InitRendererList(nullptr, nullptr);
    list.SetDataProvider(Rows(1000));
    Frame();
    const int pool = list.RendererCount();
    auto renders = [&] {
        int total = 0;
        for (const DynamicInfinityItem* item : list.Items())
            total += static_cast<const RowCell*>(item)->renders;
        return total;
    };
    EXPECT_EQ(renders(), 2);
    Frame();
    EXPECT_EQ(renders(), 2) << "cells that stay visible are not rebound";
    for (int step = 1; step <= 200; ++step) {
        ContentRect().SetAnchoredPosition({0, step * 50.0f});
        Frame();
        ASSERT_EQ(Shown(list), (std::vector<int>{step, step + 1}));
    }
    EXPECT_EQ(renders(), 2 + 200);
    EXPECT_EQ(list.RendererCount(), pool);
    EXPECT_EQ(static_cast<int>(content->ChildCount()), pool);
}

// The cells shown are those of every index whose rectangle overlaps the visible area, worked out
// here over the whole list, at scroll places between rows, past either end and with spacing.
TEST_F(RecyclingListTest, ALongListShowsExactlyTheIndexesInViewWhereverItIsScrolled) {
    auto& list = MakeList<DynamicInfinityListRenderer>(330, 125, {10, 7.5f});
    list.ColumnCount = 3;
    list.InitRendererList(nullptr, nullptr);
    constexpr int kCount = 5000;
    list.SetDataProvider(Rows(kCount));
    // Tests every index against the window, whose lower edge is -125 - scrolled. Rows are 50 + 7.5
    // apart, and i / 3 is an integer division that gives the row. At -200 the window lies wholly
    // above the content and at 1e6 far below it, so both expect an empty result.
    const auto inView = [](float scrolled) {
        const host::Rect mask{{0, -125 - scrolled}, {330, 125}};
        std::vector<int> indexes;
        for (int i = 0; i < kCount; ++i) {
            const DynamicRect rect((i % 3) * 110.0f, -50 - (i / 3) * 57.5f, 100, 50, i);
            if (rect.Overlaps(mask)) indexes.push_back(i);
        }
        return indexes;
    };
    // The last row holds just 4998 and 4999 and spans -95795 to -95845, so a scroll of 95800 still
    // shows it.
    for (const float scrolled :
         {0.0f, 0.25f, 7.5f, 57.5f, 100.0f, 12345.6f, 95702.5f, 95800.0f, 1e6f, -30.0f, -200.0f}) {
        ContentRect().SetAnchoredPosition({0, scrolled});
        Frame();
        EXPECT_EQ(Shown(list), inView(scrolled)) << "scrolled " << scrolled;
    }

    auto& across = MakeList<DynamicHorizontalListRenderer>(250, 100, {5, 0});
    across.RowCount = 2;
    across.InitRendererList(nullptr);
    across.SetDataProvider(Rows(kCount));
    // The content moves left, hence the negative values, and the window starts at -scrolled.
    // Indexes run down a column first: i / 2 is the column, i % 2 the row. At 40 the window ends
    // at 210, just where column 2 begins, so that column stays hidden; at -262394 the last column
    // alone is in view.
    for (const float scrolled : {0.0f, -52.5f, -105.0f, -1000.25f, -262394.0f, 40.0f}) {
        ContentRect().SetAnchoredPosition({scrolled, 0});
        Frame();
        const host::Rect mask{{-scrolled, -100}, {250, 100}};
        std::vector<int> expected;
        for (int i = 0; i < kCount; ++i) {
            const DynamicRect rect((i / 2) * 105.0f, -50 - (i % 2) * 50.0f, 100, 50, i);
            if (rect.Overlaps(mask)) expected.push_back(i);
        }
        EXPECT_EQ(Shown(across), expected) << "scrolled " << scrolled;
    }
}

// A list bound by count and maker asks for the records of the rows it draws only, lays out and
// scrolls as one bound by a whole list, and finds a record by identity for a locate.
TEST_F(RecyclingListTest, AListBoundByCountMakesOnlyTheRecordsOfTheRowsItDraws) {
    auto& list = MakeList<DynamicInfinityListRenderer>(100, 100);
    list.InitRendererList(nullptr, nullptr);
    auto rows = std::make_shared<std::vector<Row>>();
    for (int i = 0; i < 10000; ++i) rows->push_back(Row{i});
    std::vector<int> asked;
    // The returned pointer shares ownership of the whole vector but points at one element, so no
    // Row is allocated per request and an index yields the same address each time. The vector is
    // filled beforehand, because growing it later could move its elements.
    list.SetDataSource(10000, [&](int32_t index) -> ListRecord {
        asked.push_back(index);
        return std::shared_ptr<Row>(rows, &(*rows)[static_cast<std::size_t>(index)]);
    });
    EXPECT_FALSE(list.GetDataProvider());
    EXPECT_EQ(list.RecordCount(), 10000);
    Frame();
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1}));
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
    // The jump asks for rows 5000 and 5001 and for none of those skipped, which brings the
    // requests to 4. The refresh further down asks for the same two again, making 6.
    ContentRect().SetAnchoredPosition({0, 5000 * 50.0f});
    Frame();
    EXPECT_EQ(Shown(list), (std::vector<int>{5000, 5001}));
    EXPECT_EQ(asked.size(), 4u);
    for (const DynamicInfinityItem* item : list.Items()) {
        if (item->DRect()) {
            EXPECT_EQ(static_cast<const RowCell*>(item)->drawn, item->DRect()->Index);
        }
    }

    // A refresh keeps the source and redraws the rows in view.
    list.RefreshDataProvider();
    Frame();
    EXPECT_EQ(Shown(list), (std::vector<int>{5000, 5001}));
    EXPECT_EQ(asked.size(), 6u);

    list.LocateRenderItemAtTarget(std::shared_ptr<Row>(rows, &(*rows)[7]), 0);
    Frame();
    EXPECT_EQ(ContentRect().AnchoredPosition().y, 7 * 50);

    // A list bound whole again forgets the source.
    list.SetDataProvider(Rows(3));
    EXPECT_EQ(list.RecordCount(), 3);
    list.SetDataSource(5, nullptr);
    EXPECT_EQ(list.RecordCount(), 0) << "no maker, no rows";
}

TEST_F(RecyclingListTest, ACellDestroyedElsewhereIsPassedOver) {
    auto& list = MakeList<DynamicInfinityListRenderer>(100, 100);
    list.InitRendererList(nullptr, nullptr);
    list.SetDataProvider(Rows(10));
    Frame();
    host::Engine::Destroy(list.Items().back()->GetGameObject());
    Frame();
    // The pool of three is down to two cells. At 100 the window covers just rows 2 and 3, so two
    // still suffice.
    ASSERT_EQ(list.Items().size(), 2u);
    ContentRect().SetAnchoredPosition({0, 100});
    Frame();
    EXPECT_EQ(Shown(list), (std::vector<int>{2, 3}));
}

TEST_F(RecyclingListTest, NoneRecordsKeepTheCellsDrawingAndRefreshRedrawsEveryVisibleCell) {
    auto& list = MakeList<DynamicInfinityListRenderer>(100, 100);
    int updates = 0;
    list.InitRendererList(nullptr, [&](DynamicInfinityItem*) { ++updates; });
    auto rows = Rows(2);
    list.SetDataProvider(rows);
    Frame();
    EXPECT_EQ(updates, 2);

    (*rows)[1] = nullptr;
    // The list shares the record vector with the test, so the element nulled in place is seen
    // here. Row 1 now has no record to bind: its cell stays shown but the update callback is
    // skipped, and row 0 alone raises the count from 2 to 3.
    list.RefreshDataProvider();
    Frame();
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1}));
    for (const DynamicInfinityItem* item : list.Items()) {
        if (item->DRect() && item->DRect()->Index == 1) {
            EXPECT_FALSE(item->GetData().IsNone()) << "keeps its previous record";
        }
    }
}

// Refreshing needs a bind first, and the template must produce a DynamicInfinityItem. A failed
// InitRendererList leaves the list uninitialised and no cell behind under the content. The texts
// are compared whole, down to the trailing space of the first one.
TEST_F(RecyclingListTest, MisuseIsReportedWithTheListsTexts) {
    auto& list = MakeList<DynamicInfinityListRenderer>(100, 100);
    try {
        list.RefreshDataProvider();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "dataProviders 为空！请先使用SetDataProvider ");
    }

    host::Template::RegisterComponent("Plain", [](GameObject&, const nlohmann::json&) {});
    list.RenderTemplate = host::Template::Parse(R"({"name": "Plain"})");
    try {
        list.InitRendererList(nullptr, nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Render must extend DynamicInfinityItem");
    }
    EXPECT_FALSE(list.HasInited());
    EXPECT_EQ(content->ChildCount(), 0u);
}

TEST_F(RecyclingListTest, LocateChecksTheIndexClampsAndMovesAtTheEndOfTheFrame) {
    auto& list = MakeList<DynamicInfinityListRenderer>(100, 100);
    list.InitRendererList(nullptr, nullptr);
    auto rows = Rows(10);
    list.SetDataProvider(rows);
    Frame();
    try {
        // Ten records end at index 9, so 10 is refused. So is a target outside the list: the fresh
        // Row matches none of the records.
        list.LocateRenderItemAtIndex(10, 0.2f);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Locate Index Error 10");
    }
    EXPECT_THROW(list.LocateRenderItemAtTarget(std::make_shared<Row>(), 0.2f), std::out_of_range);

    // Pool 3: the last index clamps to 10 + 2 - 3 = 9.
    list.LocateRenderItemAtIndex(9, 0);
    EXPECT_EQ(ContentRect().AnchoredPosition().y, 0) << "not before the end of the frame";
    Frame();
    EXPECT_EQ(ContentRect().AnchoredPosition().y, 9 * 50);
    EXPECT_FALSE(list.MoveTask());

    // Row 4 lies at 200. Two frames of 0.1 are half of the 0.4 second scroll, so y is halfway from
    // 450 to 200, at 325.
    list.LocateRenderItemAtTarget((*rows)[4], 0.4f);
    Frame(0.1);
    Frame(0.1);
    EXPECT_FLOAT_EQ(ContentRect().AnchoredPosition().y, 450 + (200 - 450) * 0.5f);
    list.LocateRenderItemAtIndex(0, 0.1f);  // replaces the running scroll
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(ContentRect().AnchoredPosition().y, 0);
    // A full second is more than the replaced scroll had left, so had it survived, y would have
    // moved towards 200.
    Frame(1);
    EXPECT_EQ(ContentRect().AnchoredPosition().y, 0) << "the replaced scroll does not come back";
}

// With no list bound, and again with an empty one, MoveToTop leaves y at 30. With five records y
// reaches 0 within six frames, 0.6 seconds.
TEST_F(RecyclingListTest, MoveToTopNeedsRecords) {
    auto& list = MakeList<DynamicInfinityListRenderer>(100, 100);
    list.InitRendererList(nullptr, nullptr);
    ContentRect().SetAnchoredPosition({0, 30});
    list.MoveToTop();
    list.SetDataProvider(Rows(0));
    list.MoveToTop();
    Frame();
    EXPECT_EQ(ContentRect().AnchoredPosition().y, 30);
    list.SetDataProvider(Rows(5));
    list.MoveToTop();
    for (int i = 0; i < 6; ++i) Frame(0.1);
    EXPECT_EQ(ContentRect().AnchoredPosition().y, 0);
}

// The mask's 250 over 100 rounds up to 3 columns; one spare and two rows make 8 cells. Nine
// records need five columns, 500 wide. Index 3 is the lower cell of column 1, so x is 100 and its
// lower edge -50 - 50 = -100.
TEST_F(RecyclingListTest, HorizontalListFillsColumnByColumn) {
    auto& list = MakeList<DynamicHorizontalListRenderer>(250, 100);
    list.RowCount = 2;
    list.InitRendererList(nullptr);
    EXPECT_EQ(list.RendererCount(), (3 + 1) * 2);
    list.SetDataProvider(Rows(9));
    auto* scroll = content->Parent()->GetComponent<host::ScrollRect>();
    EXPECT_EQ(ContentRect().SizeDelta().x, 5 * 100);
    EXPECT_TRUE(scroll->horizontal);
    Frame();
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (const DynamicInfinityItem* item : list.Items()) {
        if (!item->DRect() || item->DRect()->Index != 3) continue;
        EXPECT_EQ(item->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition(),
                  glm::vec2(100, -100));
    }
    // The window now covers x 200 to 450 and so cuts into columns 2, 3 and 4, the last holding
    // record 8 alone. Locate2Left moves the content at once, without waiting for a frame.
    ContentRect().SetAnchoredPosition({-200, 0});
    Frame();
    EXPECT_EQ(Shown(list), (std::vector<int>{4, 5, 6, 7, 8}));
    list.Locate2Left();
    EXPECT_EQ(ContentRect().AnchoredPosition().x, 0);

    list.SetDataProvider(Rows(4));
    EXPECT_FALSE(scroll->horizontal) << "two columns fit the mask";
}

}  // namespace
