/*
 * Checks the arithmetic of the widgets that place or limit things: vertical and grid groups, a
 * scroll view and a slider. The layout tests call Apply themselves instead of stepping a frame,
 * then compare world rectangles given as a lower left corner and a size. The scroll test drags
 * through UiDriver by object path and reads back the content's offset, and the slider test records
 * what its listener hears.
 */
#include <gtest/gtest.h>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"

namespace {

using host::GameObject;

class LayoutAndScrollTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    // Declared after the engine, because members are built in that order and the canvas is created
    // while the fixture is being constructed.
    GameObject& canvas = MakeCanvas();

    static GameObject& MakeCanvas() {
        GameObject& object = GameObject::Create("Canvas");
        object.AddComponent<host::RectTransform>();
        object.AddComponent<host::Canvas>();
        return object;
    }
    static host::RectTransform& Box(GameObject& parent, const std::string& name, glm::vec2 size) {
        GameObject& object = GameObject::Create(name, &parent);
        auto& rect = object.AddComponent<host::RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(LayoutAndScrollTest, VerticalLayoutStacksActiveChildrenFromTheTop) {
    host::RectTransform& list = Box(canvas, "List", {200, 300});
    auto& layout = list.GetGameObject().AddComponent<host::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetPadding({.top = 5});
    host::RectTransform& a = Box(list.GetGameObject(), "A", {100, 40});
    host::RectTransform& hidden = Box(list.GetGameObject(), "Hidden", {100, 40});
    hidden.GetGameObject().SetActive(false);
    host::RectTransform& b = Box(list.GetGameObject(), "B", {100, 60});
    layout.Apply();
    // The list is 300 high and centred on 0, so its top is at 150. Less the padding of 5, A spans
    // 105 to 145; less the spacing of 10, B spans 35 to 95. Both are 100 wide and centred, hence x
    // = -50.
    EXPECT_EQ(a.WorldRect(), (host::Rect{{-50, 105}, {100, 40}}));
    EXPECT_EQ(b.WorldRect(), (host::Rect{{-50, 35}, {100, 60}})) << "the inactive child takes no room";
}

TEST_F(LayoutAndScrollTest, GridLayoutFillsRowsOfCells) {
    host::RectTransform& grid = Box(canvas, "Grid", {300, 300});
    auto& layout = grid.GetGameObject().AddComponent<host::GridLayoutGroup>();
    layout.SetCellSize({100, 50});
    layout.SetConstraintCount(3);
    std::vector<host::RectTransform*> cells;
    // Made 1 by 1, so the 100 by 50 seen below can only come from the group.
    for (int i = 0; i < 4; ++i) cells.push_back(&Box(grid.GetGameObject(), "C" + std::to_string(i), {1, 1}));
    layout.Apply();
    EXPECT_EQ(cells[0]->WorldRect(), (host::Rect{{-150, 100}, {100, 50}}));
    EXPECT_EQ(cells[2]->WorldRect(), (host::Rect{{50, 100}, {100, 50}}));
    // Three cells of 100 fill the width of 300, so index 3 wraps to the left edge, one cell height
    // of 50 lower than index 0.
    EXPECT_EQ(cells[3]->WorldRect(), (host::Rect{{-150, 50}, {100, 50}}));
}

TEST_F(LayoutAndScrollTest, DraggingAScrollViewMovesItsContentWithinBounds) {
    host::RectTransform& view = Box(canvas, "Scroll", {200, 200});
    view.GetGameObject().AddComponent<host::Image>();
    view.GetGameObject().AddComponent<host::RectMask2D>();
    auto& scroll = view.GetGameObject().AddComponent<host::ScrollRect>();
    host::RectTransform& content = Box(view.GetGameObject(), "Content", {200, 600});
    // Anchors and pivot at the top centre make an offset of 0 mean "top edges together", and a
    // growing y means the content has been moved up.
    content.SetAnchorMin({0.5f, 1});
    content.SetAnchorMax({0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.content = &content;
    scroll.horizontal = false;
    std::vector<glm::vec2> heard;
    scroll.onValueChanged.AddListener([&](glm::vec2 p) { heard.push_back(p); });
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1) << "at the top";

    EXPECT_TRUE(host::UiDriver::Drag("Canvas/Scroll", {0, 200}).reached);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 200);
    // The content is 600 high in a view of 200, which leaves 400 to scroll. The position is 1 at
    // the top, so an offset of 200 gives 1 - 200 / 400 = 0.5.
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0.5f);
    host::UiDriver::Drag("Canvas/Scroll", {0, 1000});
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 400) << "no further than the content's end";
    EXPECT_FALSE(heard.empty());
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0);
}

TEST_F(LayoutAndScrollTest, SlidersClampAndRoundAndTellOnlyChanges) {
    GameObject& object = GameObject::Create("Slider", &canvas);
    auto& slider = object.AddComponent<host::Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider.SetValue(3.6f);
    slider.SetValue(4.2f);
    slider.SetValue(99);
    slider.SetValue(-5);
    // 3.6 rounds to 4; 4.2 rounds to 4 as well, which is no change and is not told; 99 is held to
    // 10 and -5 to 0. Four calls, three notifications.
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 0}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0);
}

}  // namespace
