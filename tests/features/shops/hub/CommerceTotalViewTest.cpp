// The trade hub: the open request's page and values, the closed features' tips and tabs, a page
// built once per opening, and the tabs' red points against the HUD entry's.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/hub/CommerceTotalView.h"
#include "features/shops/hub/CommerceTotalViewMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "role/screens/RoleScreensFixture.h"
#include "role/screens/RoleViews.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"

namespace {

using N = NotificationConstant;

// Stands in for the pages whose own screens are not the hub's concern here.
class StandInPage : public BaseUIView {};

class CommerceTotalViewTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        for (const char* page :
             {"ShoppingView", "Panel_Commerce_01", "Stroe", "MonthCardView", "Panel_Recharge"})
            UIViewLoader::RegisterView<StandInPage>(page, {page});
        // The mall page's layout names its view's type.
        UIViewLoader::RegisterView<StandInPage>("StoreView");
        // The VIP page is the role screens' own.
        RegisterRoleViews();
        // Everything is open except 5236, 5237 and the id in closed. The function captures the
        // fixture and reads closed on each call, so a test may change it after SetUp and the next
        // request obeys it.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [this](std::int32_t id) { return id != 5236 && id != 5237 && id != closed; });
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<StoreProxy>()); },
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<CommerceTotalViewMediator>());
                   },
                   {N::SHOPPINGVIEW_OPEN, N::COMMERCEVIEW_OPEN, N::STORE_OPEN, N::MONTHCARDVIEWOPEN,
                    N::OPEN_VIP, N::MALL_RED_POINT, N::SHOPVIEW_CMD_POINT_CUMULATE, N::START_DO_NOVICE});
    }
    static CommerceTotalViewMediator& Hub() {
        return *host::Facade::Current()->RetrieveMediator<CommerceTotalViewMediator>(
            CommerceTotalViewMediator::NAME);
    }
    static CommerceTotalView* View() { return Hub().mCommerceTotalView(); }
    // The body is passed on as it is, so its type matters: a plain std::int32_t for a page alone,
    // or a vector of them for a page with values.
    void Open(std::any body) {
        facade->heard.clear();
        Say(N::COMMERCETOTALVIEW_OPEN, std::move(body));
        Frames(6);
    }
    // The open notifications of pages heard, in order.
    std::vector<std::string> Opened() const {
        // Leaves out the three recorded notifications that do not open a page, so tests can
        // compare the whole list and catch an unexpected second opening.
        std::vector<std::string> names;
        for (const auto& h : facade->heard)
            if (h.name != N::MALL_RED_POINT && h.name != N::SHOPVIEW_CMD_POINT_CUMULATE &&
                h.name != N::START_DO_NOVICE)
                names.push_back(h.name);
        return names;
    }
    const std::any* LastBody(const std::string& name) const {
        // Null means the notification was not heard. The pointer leads into the record itself, so
        // it must not be kept across a call that clears or adds to it.
        const std::any* found = nullptr;
        for (const auto& h : facade->heard)
            if (h.name == name) found = &h.body;
        return found;
    }
    // The three values a page 1 or 2 notification carried after its root.
    std::vector<std::int32_t> Values(const std::string& name) const {
        const std::any* body = LastBody(name);
        // The pointer form of any_cast gives null for another type, so a missing or differently
        // shaped body ends as an empty list and the comparison fails without an exception.
        const auto* list = body ? std::any_cast<std::vector<std::any>>(body) : nullptr;
        std::vector<std::int32_t> values;
        if (!list || list->size() != 4) return values;
        EXPECT_NE(std::any_cast<host::GameObject*>((*list)[0]), nullptr);
        for (std::size_t i = 1; i < 4; ++i) values.push_back(std::any_cast<std::int32_t>((*list)[i]));
        return values;
    }
    // Tab and page share one index, so Choose(2) shows the same page as Open with 2.
    void Choose(std::int32_t tab) {
        facade->heard.clear();
        CommonWidget::SetSelectedByIndex(View()->cwd.get(), tab, true);
        Frames(6);
    }
    std::int32_t LastMallRedPoint() const {
        const std::any* body = LastBody(N::MALL_RED_POINT);
        // Minus one stands for "not heard", apart from the 0 and 1 the notification carries.
        return body ? std::any_cast<std::int32_t>(*body) : -1;
    }

    // A further feature id to treat as closed; 0 adds none that the tests use.
    std::int32_t closed = 0;
};

TEST_F(CommerceTotalViewTest, TheOpenRequestsValuesReachTheirPageOnce) {
    Open(std::vector<std::int32_t>{1, 0, 12, 5});
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Opened(), (std::vector<std::string>{N::COMMERCEVIEW_OPEN}));
    // The first number, 1, picks the page and is not passed on; the other three follow the page's
    // root.
    EXPECT_EQ(Values(N::COMMERCEVIEW_OPEN), (std::vector<std::int32_t>{0, 12, 5}));
    EXPECT_EQ(View()->Text_Title->text, "商会");
    ASSERT_NE(LastBody(N::SHOPVIEW_CMD_POINT_CUMULATE), nullptr);
    EXPECT_EQ(std::any_cast<std::int32_t>(*LastBody(N::SHOPVIEW_CMD_POINT_CUMULATE)), 100004);
    // The mall, then the chamber again: both get zeros, the chamber from its slot already loaded.
    Choose(2);
    EXPECT_EQ(Values(N::STORE_OPEN), (std::vector<std::int32_t>{0, 0, 0}));
    // Kept to compare by address below: coming back to the tab must show this very object, hidden
    // meanwhile and not loaded again.
    host::GameObject* chamber = View()->List_Panel[1].Get();
    ASSERT_NE(chamber, nullptr);
    EXPECT_FALSE(chamber->ActiveSelf());
    Choose(1);
    EXPECT_EQ(Values(N::COMMERCEVIEW_OPEN), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(View()->List_Panel[1].Get(), chamber);
    EXPECT_TRUE(chamber->ActiveSelf());
    EXPECT_FALSE(View()->List_Panel[2]->ActiveSelf());
    // The tab already shown builds nothing.
    Choose(1);
    EXPECT_EQ(Opened(), std::vector<std::string>{});
}

TEST_F(CommerceTotalViewTest, APlainPageOpensWithZerosAndAReopeningBuildsThePageAgain) {
    Open(std::int32_t{2});
    EXPECT_EQ(Opened(), (std::vector<std::string>{N::STORE_OPEN}));
    EXPECT_EQ(Values(N::STORE_OPEN), (std::vector<std::int32_t>{0, 0, 0}));
    // Sent while the hub is still open, and the page is told again all the same. Only choosing the
    // tab already shown stays quiet.
    Open(std::int32_t{2});
    EXPECT_EQ(Opened(), (std::vector<std::string>{N::STORE_OPEN}));
    // Closed, the hub takes its pages with it; the next opening loads them anew.
    host::GameObject* mall = View()->List_Panel[2].Get();
    ASSERT_NE(mall, nullptr);
    PointerClickListener::Get(View()->Btn_Close->GetGameObject())
        .onClick(&View()->Btn_Close->GetGameObject());
    // Closing is given more frames than opening before the view is expected to be gone.
    Frames(30);
    EXPECT_EQ(View(), nullptr);
    Open(std::int32_t{2});
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Opened(), (std::vector<std::string>{N::STORE_OPEN}));
    EXPECT_NE(View()->List_Panel[2].Get(), nullptr);
}

TEST_F(CommerceTotalViewTest, AClosedFeatureTipsAndHidesItsTabAndABadPageIsRefusedSilently) {
    Open(std::int32_t{3});
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"月卡功能未开启"}));
    Open(std::int32_t{9});
    Open(std::int32_t{-1});
    // Pages run from 0 to 5, so 9 and -1 name none. Tips() keeps what was shown earlier, so a size
    // still at 1 means neither request added one.
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Tips().size(), 1u);
    // Page 0 opens the first tab shown, the gift bags.
    Open(std::int32_t{0});
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Opened(), (std::vector<std::string>{N::SHOPPINGVIEW_OPEN}));
    const auto& tabs = View()->cwd->m_tabObjList;
    ASSERT_EQ(tabs.size(), 6u);
    // Tabs 3 and 4 are the ones hidden by the two ids the seam keeps closed.
    const std::vector<bool> shown{true, true, true, false, false, true};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(tabs[k]->ActiveSelf(), shown[k]) << "tab " << k;
    ASSERT_EQ(View()->GoTabBtns.size(), 5u);
    EXPECT_EQ(View()->GoTabBtns[0].Get(), tabs[0].Get());
    // The VIP page is handed its root.
    Choose(5);
    ASSERT_NE(LastBody(N::OPEN_VIP), nullptr);
    // The body here is the bare root pointer, not the list of four that the chamber and the mall
    // receive.
    EXPECT_EQ(std::any_cast<host::GameObject*>(*LastBody(N::OPEN_VIP)), View()->List_Panel[5].Get());
    // With the gift bags closed, page 0 is refused with its tip.
    closed = 5299;
    Open(std::int32_t{0});
    // The hub is still open on the VIP page at this point; the refusal gives the tip and notifies
    // no page.
    EXPECT_EQ(Tips().back(), "卖场功能未开启");
    EXPECT_EQ(Opened(), std::vector<std::string>{});
}

TEST_F(CommerceTotalViewTest, TheEntryRedPointStaysWhileAnyTabShowsOne) {
    seams.Set(ShopsSeams::Instance().monthCardCanTakeTime, [] { return 1; });
    // Lights the mall's tab, as the seam above does for the month card's, so two points are on
    // before either is cleared.
    StoreProxy::Current()->isReflush = 1;
    Open(std::int32_t{1});
    const auto points = CommonWidget::GetRedPoint(View()->cwd.get());
    ASSERT_NE(points[2], nullptr);
    ASSERT_NE(points[3], nullptr);
    EXPECT_TRUE(points[2]->ActiveSelf());
    // ActiveSelf reads the point's own flag, so it is true even though the month-card tab itself
    // is hidden in this fixture.
    EXPECT_TRUE(points[3]->ActiveSelf());
    // The body is the tab's index and whether its point shows. With tab 2 cleared, tab 3 is still
    // lit and the entry stays at 1; clearing tab 3 as well brings it to 0.
    Say(N::COMMERCETOTALVIEW_RED_POINT, std::vector<std::any>{std::int32_t{2}, false});
    EXPECT_FALSE(points[2]->ActiveSelf());
    EXPECT_EQ(LastMallRedPoint(), 1);
    Say(N::COMMERCETOTALVIEW_RED_POINT, std::vector<std::any>{std::int32_t{3}, false});
    EXPECT_EQ(LastMallRedPoint(), 0);
    // A malformed body changes nothing.
    facade->heard.clear();
    Say(N::COMMERCETOTALVIEW_RED_POINT, std::vector<std::any>{std::string("2")});
    // The record was just emptied, so -1 shows that the entry was not told anything.
    EXPECT_EQ(LastMallRedPoint(), -1);
}

TEST_F(CommerceTotalViewTest, TheMallsMonthCardButtonSwitchesToTheMonthCardPage) {
    Open(std::int32_t{2});
    facade->heard.clear();
    Say(N::SKIP_MOUTHCARDVIEW);
    Frames(6);
    // The month card is closed in this fixture and Open with 3 is refused, yet the button's
    // request still reaches the page.
    EXPECT_EQ(Opened(), (std::vector<std::string>{N::MONTHCARDVIEWOPEN}));
    EXPECT_EQ(View()->Text_Title->text, "月卡");
}

}  // namespace
