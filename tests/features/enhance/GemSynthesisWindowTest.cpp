// The gem synthesis window: the tab it opens on, the tab screens handed to their tabs, the quick
// tab behind the VIP function, the tab bar kept until the next login, and closing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GemSynthesisFixture.h"
#include "features/enhance/gems/synthesis/GemSynthesisMediator.h"
#include "features/enhance/gems/synthesis/OrdinarySynthesisView.h"
#include "features/enhance/gems/synthesis/QuickSynthesisView.h"
#include "role/VipProxy.h"
#include "ui/widget/CommonWidget.h"

namespace gem_synthesis_test {
namespace {

// Opens the gem synthesis window by notification or by direct tab calls, then checks the
// mediator's fields, the view's objects and the notifications raised along the way. SetUp loads
// the tables and builds a facade holding the VIP proxy and the window's mediator. Screens arrive
// some frames after the request, so each test runs frames until the expected notification is
// counted before it reads the view. Counts run on through a whole test, so a second showing of the
// same screen is awaited as 2.
class GemSynthesisWindowTest : public GemSynthesisTest {
protected:
    void SetUp() override {
        GemSynthesisTest::SetUp();
        UseTables();
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<VipProxy>()); },
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<GemSynthesisMediator>());
                   },
                   {N::SHOW_ORDINARYSYNTHESIS, N::SHOW_QUICKSYNTHESIS, N::OPEN_NAVIGATION,
                    N::CLOSE_NAVIGATION, N::START_DO_NOVICE});
    }
    GemSynthesisMediator& Window() {
        // The mediator must already be registered under NAME, as SetUp does, because the cast
        // result is dereferenced at once.
        return *dynamic_cast<GemSynthesisMediator*>(facade->RetrieveMediator(GemSynthesisMediator::NAME));
    }
};

TEST_F(GemSynthesisWindowTest, TheOrdinaryOpeningHandsTheOrdinaryScreenOverUnderTheBackground) {
    Say(N::GEMORDINARYSYNTHESIS_OPEN);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::SHOW_ORDINARYSYNTHESIS) == 1; }));
    GemSynthesisView* view = Window().View();
    ASSERT_NE(view, nullptr);
    auto* const* screen = Last<OrdinarySynthesisView*>(N::SHOW_ORDINARYSYNTHESIS);
    ASSERT_NE(screen, nullptr);
    // The notification carries the screen as a pointer, so Last returns a pointer to that pointer.
    // Comparing addresses shows that the screen hangs under this view's own background object.
    EXPECT_EQ((*screen)->GetGameObject().Parent(), &view->Bg->GetGameObject());
    EXPECT_EQ(view->title->text, "OrdinarySynthesis");
    EXPECT_EQ(Window().gemSynthesisType, CommonEnum::GemSynthesisType::OrdinaryView);
    EXPECT_EQ(Count(N::OPEN_NAVIGATION), 1);
    EXPECT_EQ(*Last<std::int32_t>(N::START_DO_NOVICE), 175);
    ASSERT_NE(Window().cwd, nullptr);

    // A second opening keeps the bar; a new login builds another.
    const CommonWidgetData* bar = Window().cwd.get();
    Say(N::GEMORDINARYSYNTHESIS_OPEN);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::SHOW_ORDINARYSYNTHESIS) == 2; }));
    // The same address means that the second opening kept the first bar object and did not build
    // an equal one.
    EXPECT_EQ(Window().cwd.get(), bar);
    Window().Reset();
    EXPECT_EQ(Window().cwd, nullptr);

    Window().CloseView();
    // Reset has already dropped the bar while the window was open, so closing has to work with cwd
    // null.
    EXPECT_EQ(Count(N::CLOSE_NAVIGATION), 1);
}

TEST_F(GemSynthesisWindowTest, TheQuickTabWithoutItsVipFunctionShowsNoContent) {
    Say(N::GEMQUICKSYNTHESIS_OPEN);
    // No screen notification will come here, so the wait ends on the view and the novice
    // notification instead.
    ASSERT_TRUE(FramesUntil([&] { return Window().View() != nullptr && Count(N::START_DO_NOVICE) > 0; }));
    // The extra frames give a late quick screen time to turn up before its count is checked
    // against 0.
    Frames(5);
    EXPECT_EQ(Count(N::SHOW_QUICKSYNTHESIS), 0);
    EXPECT_EQ(Window().gemSynthesisType, CommonEnum::GemSynthesisType::None);
    // Shown directly (the VIP answer given), the quick screen replaces the ordinary one.
    Window().BtnOrdinarySynthesisOnClick(true);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::SHOW_ORDINARYSYNTHESIS) == 1; }));
    Window().BtnQuickSynthesisOnClick(true);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::SHOW_QUICKSYNTHESIS) == 1; }));
    EXPECT_FALSE(Window().View()->OrdinarySynthesis->ActiveSelf());
    EXPECT_TRUE(Window().View()->QuickSynthesis->ActiveSelf());
    EXPECT_EQ(Window().View()->title->text, "QuickSysthesis");
    Window().BtnOrdinarySynthesisOnClick(true);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::SHOW_ORDINARYSYNTHESIS) == 2; }));
    EXPECT_FALSE(Window().View()->QuickSynthesis->ActiveSelf());
    EXPECT_EQ(Window().View()->title->text, "OrdinarySynthesis");
}

}  // namespace
}  // namespace gem_synthesis_test
