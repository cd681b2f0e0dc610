// The soul-stone window on the manual clock: the tab it opens on with its title, each tab's screen
// handed to its tab once loaded (the making tab with its parameter), re-choosing a tab, the red
// point of the set-up tab following the bag, closing, and a malformed opening.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "SoulStoneWindowFixture.h"
#include "host/scene/GameObject.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"

namespace soulstone_window_test {
namespace {

TEST_F(SoulStoneWindowTest, OpensOnTheAskedTabAndHandsEachTabItsScreen) {
    Open(3, N::OPEN_SOULSTONE_MELTING);
    SoulStoneView* window = Window().view();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Title->text, "熔炼");
    EXPECT_EQ(Window().curTabIndex, 3);
    EXPECT_EQ(Count(N::OPEN_NAVIGATION), 1);
    ASSERT_NE(Last<std::string>(N::OPEN_NAVIGATION), nullptr);
    EXPECT_EQ(*Last<std::string>(N::OPEN_NAVIGATION), "SoulStoneView");
    // Copied: the heard list grows below the pointer.
    ASSERT_NE(Last<BaseUIView*>(N::OPEN_SOULSTONE_MELTING), nullptr);
    BaseUIView* const melting = *Last<BaseUIView*>(N::OPEN_SOULSTONE_MELTING);
    EXPECT_EQ(melting, window->soulStoneMeltingView());
    EXPECT_EQ(melting->GetGameObject().Parent(), &window->viewParent->GetGameObject());
    ASSERT_NE(Window().cwd, nullptr);
    // The washing tab keeps its normal image when chosen.
    ASSERT_EQ(Window().cwd->m_preImageHighLightPathList.size(), 5u);
    EXPECT_EQ(Window().cwd->m_preImageHighLightPathList[2], "Tab_Clear_Normal");
    EXPECT_EQ(Window().cwd->m_preImageHighLightPathList[3], "Tab_Melting_Highlight");

    // Tab 0: the set-up screen goes to the set-up tab, the melting screen is hidden.
    CommonWidget::SetSelectedByIndex(Window().cwd.get(), 0, true);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::OPEN_SOULSTONE_SETUP) == 1; }));
    ASSERT_NE(Last<BaseUIView*>(N::OPEN_SOULSTONE_SETUP), nullptr);
    EXPECT_EQ(*Last<BaseUIView*>(N::OPEN_SOULSTONE_SETUP), window->soulStoneSetUpView());
    EXPECT_EQ(SetUpTab().soulStoneSetUpView(), window->soulStoneSetUpView());
    EXPECT_EQ(window->Title->text, "绝学");
    EXPECT_FALSE(melting->GetGameObject().ActiveSelf());
    ASSERT_NE(window->soulStoneSetUpView(), nullptr);
    EXPECT_TRUE(window->soulStoneSetUpView()->GetGameObject().ActiveSelf());

    // Choosing the chosen tab again hands its screen over once more; a loaded tab loads no more.
    CommonWidget::SetSelectedByIndex(Window().cwd.get(), 0, true);
    Frames(3);
    EXPECT_EQ(Count(N::OPEN_SOULSTONE_SETUP), 2);
    EXPECT_TRUE(window->soulStoneSetUpView()->GetGameObject().ActiveSelf());
    CommonWidget::SetSelectedByIndex(Window().cwd.get(), 3, true);
    Frames(3);
    EXPECT_EQ(Count(N::OPEN_SOULSTONE_MELTING), 2);
    EXPECT_TRUE(melting->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->soulStoneSetUpView()->GetGameObject().ActiveSelf());

    // The making tab gets its screen with the parameter; the open window keeps its tab bar.
    const CommonWidgetData* bar = Window().cwd.get();
    Open(4, N::OPEN_SOULSTONE_MAKE, std::int32_t{6});
    EXPECT_EQ(Window().cwd.get(), bar);
    const auto* made = Last<std::vector<std::any>>(N::OPEN_SOULSTONE_MAKE);
    ASSERT_TRUE(made && made->size() == 2);
    EXPECT_EQ(std::any_cast<BaseUIView*>((*made)[0]), window->soulStoneMakeView());
    EXPECT_EQ(std::any_cast<std::int32_t>((*made)[1]), 6);
    EXPECT_EQ(window->Title->text, "打造");

    Window().CloseView();
    EXPECT_EQ(Count(N::CLOSE_NAVIGATION), 1);
    Window().Reset();
    EXPECT_EQ(Window().curTabIndex, 0);
    EXPECT_EQ(Window().cwd, nullptr);
    EXPECT_FALSE(Window().parm.has_value());
}

TEST_F(SoulStoneWindowTest, TheSetUpTabsRedPointFollowsTheBag) {
    Role().level = 68;
    Hold({Stone(4001, 520001, 50)});
    Open(0, N::OPEN_SOULSTONE_SETUP);
    const auto dot = [&] {
        const std::vector<host::GameObject*> points = CommonWidget::GetRedPoint(Window().cwd.get());
        return !points.empty() && points[0] && points[0]->ActiveSelf();
    };
    EXPECT_FALSE(dot());
    const int heard = Count(N::UPDATESOULSTONE_REDPOINT);
    // A better stone for a worn cell, then an open empty cell's stone, light it; taking them away
    // puts it out.
    Hold({Stone(7, 520002, 60)});
    EXPECT_TRUE(Model().haveRedPoint);
    EXPECT_TRUE(dot());
    EXPECT_GT(Count(N::UPDATESOULSTONE_REDPOINT), heard);
    Items().Reset();
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_FALSE(Model().haveRedPoint);
    EXPECT_FALSE(dot());
    Hold({Stone(8, 520006, 1)});
    EXPECT_TRUE(dot());
}

TEST_F(SoulStoneWindowTest, AnOpeningWithoutATabItHasChangesNothing) {
    for (const std::any& body : {std::any(), std::any(std::vector<std::any>{}),
                                 std::any(std::vector<std::any>{std::int32_t{5}, std::any()}),
                                 std::any(std::vector<std::any>{std::string("0")})}) {
        Say(N::OPEN_SOULSTONE_SOMEONE_TAB, body);
        Frames(3);
    }
    EXPECT_EQ(Window().view(), nullptr);
    EXPECT_EQ(Count(N::OPEN_NAVIGATION), 0);
    // The bag's own body opens it.
    Open(0, N::OPEN_SOULSTONE_SETUP);
    EXPECT_NE(Window().view(), nullptr);
}

}  // namespace
}  // namespace soulstone_window_test
