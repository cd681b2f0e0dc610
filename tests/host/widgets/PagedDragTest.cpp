// A paged panel dragged by the pointer: the limits that keep it on its pages, the swipe that turns
// a page, and the slide that ends on it.

#include <gtest/gtest.h>

#include <optional>

#include "host/widgets/PagedDrag.h"

namespace {

constexpr float kWidth = 540;

// Slides to the end; the page it ended on and the frames it took.
std::pair<std::optional<int>, int> Slide(host::PagedDrag& drag) {
    // The bound turns a slide that never ends into a failed expectation instead of a hang.
    for (int frame = 1; frame < 1000; ++frame)
        if (std::optional<int> page = drag.Step()) return {page, frame};
    return {std::nullopt, 1000};
}

TEST(PagedDragTest, ASinglePageNeverMovesAndTwoPagesMoveOnlyBetweenThemselves) {
    host::PagedDrag one;
    one.SetPages(1, kWidth);
    one.Press(300);
    for (const float x : {250.0f, 350.0f, -900.0f, 900.0f}) one.Drag(x);
    EXPECT_EQ(one.X(), 0);
    EXPECT_EQ(one.Release(0), std::nullopt) << "no page before the first";

    host::PagedDrag two;
    two.SetPages(2, kWidth);
    EXPECT_EQ(two.LeftLimit(), -kWidth);
    // The limits are not symmetric: -540 is where the second page rests, while the right limit is
    // two page widths, 1080.
    EXPECT_EQ(two.RightLimit(), 2 * kWidth);
    two.Press(300);
    two.Drag(320);
    EXPECT_EQ(two.X(), 0) << "not right of the first page";
    // The step is taken from the last pointer position, even if that move was refused: 250 - 320 =
    // -70, not 250 - 300 = -50.
    two.Drag(250);
    EXPECT_EQ(two.X(), -70);
    // This step of -1250 would lead to -1320, past the limit of -540; it is dropped, not clamped
    // to the limit.
    two.Drag(-1000);
    EXPECT_EQ(two.X(), -70) << "a step past the last page is refused whole";
}

TEST(PagedDragTest, ASwipeOfMoreThanTenTurnsThePageAndTheSlideSnapsOntoIt) {
    struct Case {
        int startPage;
        float moved;
        std::optional<int> page;
    };
    // The threshold is strict: a move of -10 returns to page 1, -11 turns to page 2. Swiping past
    // either end gives no page.
    const Case cases[] = {{1, -11, 2}, {1, -10, 1}, {1, 11, std::nullopt}, {2, 11, 1}, {2, -11, std::nullopt},
                          {2, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.startPage << " moved " << c.moved);
        host::PagedDrag drag;
        drag.SetPages(2, kWidth);
        // Page 2 can only be reached by a swipe here, and the slide must finish before Page
        // reports it.
        if (c.startPage == 2) {
            drag.Press(0);
            drag.Drag(-20);
            ASSERT_EQ(drag.Release(-20), 2);
            Slide(drag);
            ASSERT_EQ(drag.Page(), 2);
        }
        drag.Press(100);
        drag.Drag(100 + c.moved);
        EXPECT_EQ(drag.Release(100 + c.moved), c.page);
        if (!c.page) continue;
        const auto [ended, frames] = Slide(drag);
        EXPECT_EQ(ended, c.page);
        EXPECT_EQ(drag.Page(), *c.page);
        // Page n rests at (1 - n) * 540, so page 2 rests at -540.
        EXPECT_EQ(drag.X(), (1 - *c.page) * kWidth);
        EXPECT_GE(frames, 1);
    }
}

TEST(PagedDragTest, ANewPressEndsASlideWhereItIs) {
    host::PagedDrag drag;
    drag.SetPages(3, kWidth);
    drag.Press(0);
    drag.Drag(-30);
    ASSERT_EQ(drag.Release(-30), 2);
    for (int i = 0; i < 10; ++i) drag.Step();
    const float at = drag.X();
    drag.Press(0);
    EXPECT_FALSE(drag.Sliding());
    EXPECT_EQ(drag.Step(), std::nullopt);
    EXPECT_EQ(drag.X(), at);
    // The page changes when a slide arrives, so the interrupted one still counts as page 1.
    EXPECT_EQ(drag.Page(), 1);
}

}  // namespace
