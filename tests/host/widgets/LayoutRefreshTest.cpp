// A layout group lays out again at the frame after anything it reads changed, and leaves its
// children alone while nothing did.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"

namespace {

// A vertical group that counts how often a layout pass looks at it.
class CountedGroup : public host::VerticalLayoutGroup {
public:
    // Compared between frames: a count that stands still means the pass did not read this group's
    // settings.
    int looks = 0;

protected:
    // Returns the base settings untouched, so that counting does not affect the layout.
    Settings CurrentSettings() const override {
        // The override has to be const to match the base. The cast is well defined because the
        // tests create the group as a non-const object.
        ++const_cast<CountedGroup*>(this)->looks;
        return VerticalLayoutGroup::CurrentSettings();
    }
};

using host::GameObject;
using host::RectTransform;

// Public: the change table's lambdas reach into the fixture.
class LayoutRefreshTest : public ::testing::Test {
public:
    host::ManualClock clock;
    host::Engine engine{clock};
    // The initialisers below depend on their order: each object is made under one declared before
    // it, and all of them after the engine. A, B and C become children in the order in which the
    // group stacks them.
    GameObject& canvas = MakeCanvas();
    RectTransform& frame = Box(canvas, "Frame", {400, 300});
    RectTransform& list = Box(frame.GetGameObject(), "List", {0, 0});
    host::VerticalLayoutGroup& layout = list.GetGameObject().AddComponent<host::VerticalLayoutGroup>();
    RectTransform& a = Box(list.GetGameObject(), "A", {100, 40});
    RectTransform& b = Box(list.GetGameObject(), "B", {100, 60});
    RectTransform& c = Box(list.GetGameObject(), "C", {80, 20});

    void SetUp() override {
        // The list spans its frame, so that the frame's size reaches the layout through it.
        list.SetAnchorMin({0, 0});
        list.SetAnchorMax({1, 1});
        layout.SetSpacing(10);
        // Runs the first layout, so every test starts from children that are already placed.
        Frame();
    }

    static GameObject& MakeCanvas() {
        GameObject& object = GameObject::Create("Canvas");
        object.AddComponent<RectTransform>();
        object.AddComponent<host::Canvas>();
        return object;
    }
    static RectTransform& Box(GameObject& parent, const std::string& name, glm::vec2 size) {
        GameObject& object = GameObject::Create(name, &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }
    // One thirtieth of a second passes, then one engine step; the layout pass runs within that
    // step, which is why tests call this after a change instead of calling Apply.
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
    // Local positions in sibling order, inactive children included. A reordering or a change in
    // the number of children therefore shows up as a different list too.
    std::vector<glm::vec3> Positions() const {
        std::vector<glm::vec3> positions;
        for (std::size_t i = 0; i < list.GetGameObject().ChildCount(); ++i)
            positions.push_back(list.GetGameObject().GetChild(i).GetTransform().LocalPosition());
        return positions;
    }
};

TEST_F(LayoutRefreshTest, AFrameAfterAChangeHoldsWhatALayoutNowWouldGive) {
    struct Case {
        const char* change;
        std::function<void(LayoutRefreshTest&)> apply;
        bool putBack = false;  // the layout only undoes the change
    };
    // The cases share one fixture and none is undone, so each starts from what the earlier ones
    // left: A stays inactive after its case, for example, and C is gone after the one that
    // destroys it. Moving or inserting a case can change what the others test.
    const std::vector<Case> cases = {
        {"a child's size",
         [](LayoutRefreshTest& t) {
             t.a.SetSizeDelta({t.a.SizeDelta().x, 70});
         }},
        {"a child's anchors",
         [](LayoutRefreshTest& t) {
             t.b.SetAnchorMin({t.b.AnchorMin().x, 0});
             t.b.SetAnchorMax({t.b.AnchorMax().x, 0.5f});
         }},
        {"a child's pivot",
         [](LayoutRefreshTest& t) {
             t.c.SetPivot({0, 1});
         }},
        {"a child deactivated", [](LayoutRefreshTest& t) { t.a.GetGameObject().SetActive(false); }},
        {"a child added",
         [](LayoutRefreshTest& t) {
             Box(t.list.GetGameObject(), "D", {50, 50});
         }},
        {"a child moved first", [](LayoutRefreshTest& t) { t.c.GetGameObject().SetAsFirstSibling(); }},
        // As many children of the same sizes as before, the last one new (it may take the freed
        // one's memory); no case after this one reads C.
        {"a child destroyed and another made",
         [](LayoutRefreshTest& t) {
             host::Engine::DestroyImmediate(t.c.GetGameObject());
             Box(t.list.GetGameObject(), "D", {80, 20});
         }},
        {"a child moved away by hand",
         [](LayoutRefreshTest& t) {
             t.b.GetTransform().SetLocalPosition({500, 500, 0});
         },
         true},
        {"the padding",
         [](LayoutRefreshTest& t) {
             // A copy, so only the top changes and the other three insets go back as they were.
             host::LayoutGroup::Insets padding = t.layout.Padding();
             padding.top = 25;
             t.layout.SetPadding(padding);
         }},
        {"the spacing", [](LayoutRefreshTest& t) { t.layout.SetSpacing(3); }},
        {"the alignment",
         [](LayoutRefreshTest& t) {
             t.layout.SetChildAlignment(host::VerticalLayoutGroup::Alignment::LowerRight);
         }},
        {"the group's pivot",
         [](LayoutRefreshTest& t) {
             t.list.SetPivot({0, 0});
         }},
        {"the parent's size",
         [](LayoutRefreshTest& t) {
             t.frame.SetSizeDelta({300, 500});
         }},
        // The frame's anchors meet: its size is its own, whatever the canvas's.
        {"the canvas's size under a frame of its own size",
         [](LayoutRefreshTest& t) {
             t.canvas.GetComponent<host::Canvas>()->SetReferenceSize({900, 700});
         },
         true},
        {"the frame's anchors spread over the canvas",
         [](LayoutRefreshTest& t) {
             t.frame.SetAnchorMin({0, 0});
             t.frame.SetAnchorMax({1, 1});
             // The frame is now the canvas less 100 each way: 800 by 600 under the 900 by 700 set
             // two cases above, then 900 by 700 once the next case makes the canvas 1000 by 800.
             t.frame.SetSizeDelta({-100, -100});
         }},
        {"the canvas's size through the spread frame",
         [](LayoutRefreshTest& t) {
             t.canvas.GetComponent<host::Canvas>()->SetReferenceSize({1000, 800});
         }},
        {"the group taken to another parent",
         [](LayoutRefreshTest& t) { t.list.GetGameObject().SetParent(&t.canvas, false); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        // Settles whatever the previous case left, so that a difference from "before" belongs to
        // this case alone.
        Frame();
        const std::vector<glm::vec3> before = Positions();
        test.apply(*this);
        Frame();
        const std::vector<glm::vec3> framed = Positions();
        // Holds for two kinds of case: a child moved by hand, which the layout puts back, and a
        // change that does not reach the group's size at all.
        if (test.putBack)
            EXPECT_EQ(framed, before);
        else
            EXPECT_NE(framed, before) << "the frame laid the children out again";
        // A layout forced now must move nothing. If the frame had acted on only part of the
        // change, this call would shift the children and the comparison would fail.
        layout.Apply();
        EXPECT_EQ(Positions(), framed);
    }
}

TEST_F(LayoutRefreshTest, ADeactivatedChildTakesItsRoomBackWhenActivatedAgain) {
    b.GetGameObject().SetActive(false);
    Frame();
    // The 10 is the spacing from SetUp. With B out of the stack, C takes its place directly under
    // A.
    EXPECT_FLOAT_EQ(c.WorldRect().max().y, a.WorldRect().min.y - 10) << "C right below A";
    b.GetGameObject().SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(b.WorldRect().max().y, a.WorldRect().min.y - 10);
    EXPECT_FLOAT_EQ(c.WorldRect().max().y, b.WorldRect().min.y - 10);
}

TEST_F(LayoutRefreshTest, AnUnchangedGroupMovesNothing) {
    std::vector<host::Transform*> moved;
    // Taking the list here removes the set-up's moves from it, so the next call reports only the
    // two idle frames.
    host::Transform::TakeMoved(moved);  // whatever the set-up moved
    Frame();
    Frame();
    host::Transform::TakeMoved(moved);
    EXPECT_TRUE(moved.empty());
    a.SetSizeDelta({a.SizeDelta().x, 41});
    Frame();
    host::Transform::TakeMoved(moved);
    EXPECT_FALSE(moved.empty()) << "a change lays out again";
}

TEST_F(LayoutRefreshTest, AGridKeepsItsCellsTheirSizeAfterAChildResizesItself) {
    // This grid sits beside the fixture's list under the same canvas, with a cell that starts at 1
    // by 1 and gets its size from the first frame.
    auto& gridObject = Box(canvas, "Grid", {300, 300}).GetGameObject();
    auto& grid = gridObject.AddComponent<host::GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    RectTransform& cell = Box(gridObject, "Cell", {1, 1});
    Frame();
    EXPECT_EQ(cell.SizeDelta(), glm::vec2(100, 50));
    // The grid owns both the size and the anchors of its cells. A child that changes them itself
    // counts as a change the group reads, and the next frame sets both again.
    cell.SetSizeDelta({7, 7});
    cell.SetAnchorMax({1, 1});
    Frame();
    EXPECT_EQ(cell.SizeDelta(), glm::vec2(100, 50));
    EXPECT_EQ(cell.AnchorMax(), glm::vec2(0.5f, 0.5f));
    grid.SetCellSize({60, 60});
    Frame();
    EXPECT_EQ(cell.SizeDelta(), glm::vec2(60, 60));
}

TEST_F(LayoutRefreshTest, AGroupUnderAnotherCanvasSizeOrARemovedRectLaysOutAgain) {
    // A root canvas's size reaches the group through the frame.
    canvas.GetComponent<host::Canvas>()->SetReferenceSize({1000, 1000});
    frame.SetAnchorMin({0, 0});
    frame.SetAnchorMax({1, 1});
    // Spread anchors with no size of its own make the frame exactly as large as the canvas, and
    // the list spans the frame in turn.
    frame.SetSizeDelta({0, 0});
    Frame();
    const std::vector<glm::vec3> before = Positions();
    canvas.GetComponent<host::Canvas>()->SetReferenceSize({800, 600});
    Frame();
    EXPECT_NE(Positions(), before);
    // The canvas is 600 high and centred on 0, and the group has no padding, so the first child's
    // top is at 300.
    EXPECT_FLOAT_EQ(a.WorldRect().max().y, 300);

    // A child losing its rectangle leaves the stack.
    host::Engine::Destroy(*a.GetGameObject().GetComponent<RectTransform>());
    Frame();
    Frame();
    // B is now the first child with a rectangle and starts at the top edge, where A was.
    EXPECT_FLOAT_EQ(b.WorldRect().max().y, 300);
}

TEST_F(LayoutRefreshTest, AtRestThePassLooksAtNoGroupUntilSomethingALayoutReadsChanges) {
    RectTransform& other = Box(canvas, "Other", {200, 200});
    auto& counted = other.GetGameObject().AddComponent<CountedGroup>();
    RectTransform& row = Box(other.GetGameObject(), "Row", {50, 20});
    GameObject& world = GameObject::Create("WorldObject");  // watched by no layout
    Frame();
    Frame();
    // Read after two frames, once the new group has been laid out and the pass has come to rest.
    const int settled = counted.looks;
    for (int i = 0; i < 5; ++i) {
        // A real transform change in every frame, so the count standing still shows that the pass
        // tells watched objects from others, not merely that the scene was idle.
        world.GetTransform().SetLocalPosition({float(i), 0, 0});
        Frame();
    }
    EXPECT_EQ(counted.looks, settled) << "nothing a layout reads changed";

    // Another group's setting has the pass look at every group again, once.
    layout.SetSpacing(12);
    Frame();
    EXPECT_GT(counted.looks, settled);
    Frame();
    // Taken one frame after the pass that looked again, so the comparison below starts from rest.
    const int again = counted.looks;
    Frame();
    EXPECT_EQ(counted.looks, again);

    // A group switched off and on is looked at when it is enabled again, and lays out what changed
    // meanwhile.
    other.GetGameObject().SetActive(false);
    Frame();
    // Changed while the group is inactive: enabling it has to pick up a change that no pass acted
    // on at the time.
    row.SetSizeDelta({50, 30});
    other.GetGameObject().SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(row.WorldRect().max().y, other.WorldRect().max().y) << "the row on the group's top edge";
    EXPECT_FLOAT_EQ(row.WorldRect().size.y, 30);
}

// The optional keeps its engine in its own storage, so the second round's engine stands at the
// same address as the first. Anything the layout pass remembered by that address would be taken
// for the new engine's, and the second round's row would stay where it was put.
TEST(LayoutPassEnginesTest, AnEngineMadeWhereAnEarlierOneStoodLaysOutItsGroups) {
    host::ManualClock clock;
    std::optional<host::Engine> engine;
    for (int round = 1; round <= 2; ++round) {
        engine.emplace(clock);
        GameObject& canvas = LayoutRefreshTest::MakeCanvas();
        RectTransform& list = LayoutRefreshTest::Box(canvas, "List", {100, 100});
        list.GetGameObject().AddComponent<host::VerticalLayoutGroup>();
        RectTransform& row = LayoutRefreshTest::Box(list.GetGameObject(), "Row", {100, 20});
        // Put well away from the list, so that only a layout in this round's single step can bring
        // it to the top edge.
        row.GetTransform().SetLocalPosition({300, 300, 0});
        clock.Advance(1.0 / 30);
        engine->Step();
        EXPECT_FLOAT_EQ(row.WorldRect().max().y, list.WorldRect().max().y) << "round " << round;
        engine.reset();
    }
}

}  // namespace
