// The welfare window: which tabs it lays out and selects, the screens it loads into the tab
// containers and hands on, the red dots, the closed level-fund system, closing, and the page
// scroller of the fund tab.

#include <string>
#include <vector>

#include "features/welfare/window/PageView.h"
#include "features/welfare/window/WelfareBtn.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "tests/features/welfare/window/WelfareWindowFixture.h"
#include "ui/view/UIViewLoader.h"

namespace welfare_window_test {
namespace {

// Stands in for every tab's screen: the window knows tab screens only as screens.
class StubTabScreen : public BaseUIView {};

// Exercises the welfare window with stub screens in place of the real tabs, and separately the
// page scroller on a hand-built scroll view. The window tests open it by notification or through
// the model, press its buttons, and compare the visible buttons, containers and loaded screens
// with the notifications recorded by the facade. This array is indexed by tab number, so its order
// must match the window's tabs. The scroller tests set scroll positions directly and let frames
// finish the movement.
const char* const kTabOpen[] = {N::WELFARE_SEVEN_DAY_AWARD_OPEN, N::SHOW_EVERY_VIEW,
                                N::SHOW_FULI_DENGJIJIANGLIVIEW,  N::WELFARE_AWARDGTDATA,
                                N::WELFARE_QUESTIONNAIREOPEN,    N::WELFARE_ONLINRPANELOPEN,
                                N::SHOW_LEVEL_FUND_VIEW,         N::SHOW_LOGIN_REWARD_VIEW};

// Common ground for the window tests: stub screens for eight tabs, small tables, and helpers that
// read the window's state as lists of tab numbers. The helpers dereference the view, so they may
// be called only while the window is open.
class WelfareWindowShapeTest : public WelfareWindowTest {
protected:
    void SetUp() override {
        WelfareWindowTest::SetUp();
        // Each name gets the same stub class, so the window's loading path runs without any tab's
        // own logic.
        for (const char* name : {"Welfare_Panel_qiriqiandao", "Welfare_Panel_EveryDayAward",
                                 "Welfare_Panel_LevelGift", "Welfare_AwardFindPanel", "SurveyQuestionnaire",
                                 "Welfare_OnlineAward", "Welfare_LevelFund", "Welfare_LoginReward"})
            UIViewLoader::RegisterView<StubTabScreen>(name, {name});
        // MutualFund has a single row on purpose: taking row 1 leaves no fund, which the last
        // window test relies on.
        UseTables({{"SystemParam", R"(<R id="354" param="600|1800|3600"/><R id="353" param="1|1,2|1,3|1"/>)"},
                   {"MutualFund", R"(<R id="1" Typa="1" Condition="10" ItemID="100001|1" icon="1"/>)"}});
        std::vector<std::string> ears(std::begin(kTabOpen), std::end(kTabOpen));
        ears.emplace_back(N::SHOWVIVEMODEL);
        // No extra proxies or mediators are needed, and Build skips a null maker. The tab
        // notifications therefore reach no tab mediator and are only recorded.
        Build(nullptr, nullptr, ears);
    }
    // The tab buttons shown, in tab order.
    std::vector<int> ShownTabs() {
        std::vector<int> tabs;
        for (WelfareBtn* button : Window().view()->BtnList)
            if (button->GetGameObject().ActiveSelf()) tabs.push_back(button->id);
        return tabs;
    }
    std::vector<int> Dots() {
        std::vector<int> tabs;
        for (WelfareBtn* button : Window().view()->BtnList)
            if (button->readPoint->GetGameObject().ActiveSelf()) tabs.push_back(button->id);
        return tabs;
    }
    // The one active tab container.
    std::vector<int> ActiveContainers() {
        // Collects each active container instead of stopping at the first, so a container left on
        // by mistake after a switch would show up in the comparison.
        std::vector<int> tabs;
        const auto& list = Window().view()->panelList;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->ActiveSelf()) tabs.push_back(static_cast<int>(i));
        return tabs;
    }
    WelfareBtn& Button(int tab) { return *Window().view()->BtnList[static_cast<std::size_t>(tab)]; }
};

TEST_F(WelfareWindowShapeTest, TheTabAskedForOrTheFirstShownOneIsSelectedAndItsScreenHandedOn) {
    struct Case {
        const char* what;
        int sevenDayOpen;
        int onlineShown;
        std::int32_t asked;
        int selected;
        std::vector<int> shown;
    };
    // Systems 5285 and 5304 stay closed here, so tabs 6 and 7 appear in no expected list. A tab
    // that is hidden or out of range gives way to the first shown one: asking for 5 with the
    // online tab off selects 1, and asking for 9 selects 0.
    const Case cases[] = {
        {"seven-day open, tab 0", 1, 0, 0, 0, {0, 1, 2}},
        {"seven-day closed, tab 0 falls back to tab 1", 0, 0, 0, 1, {1, 2}},
        {"the online tab while it is offered", 1, 1, 5, 5, {0, 1, 2, 5}},
        {"the online tab while it is not", 0, 0, 5, 1, {1, 2}},
        {"a tab out of range", 1, 0, 9, 0, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both flags are set before Open because the tabs are laid out while the window opens.
        Model().IsSevenDayOpen = c.sevenDayOpen;
        Model().IsShowOnLineAward = c.onlineShown;
        // Forgets what earlier cases raised, so the counts of exactly one below belong to this
        // case alone.
        facade->heard.clear();
        ASSERT_NE(Open(c.asked), nullptr);
        EXPECT_EQ(ShownTabs(), c.shown);
        EXPECT_EQ(Window().SeletecdId, c.selected);
        EXPECT_EQ(ActiveContainers(), std::vector<int>{c.selected});
        BaseUIView* screen = Screen(c.selected);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetGameObject().Parent(),
                  Window().view()->panelList[static_cast<std::size_t>(c.selected)]);
        ASSERT_EQ(Count(kTabOpen[c.selected]), 1);
        // Last returns a pointer to the stored body, here itself a screen pointer, hence the
        // dereference. The body must hold exactly a BaseUIView*, or the any_cast gives null.
        EXPECT_EQ(*Last<BaseUIView*>(kTabOpen[c.selected]), screen);
        EXPECT_EQ(Button(c.selected).title->text,
                  "<color=#F0DEC5FF>" + Button(c.selected).titleString + "</color>");
        // The icon name is the tab number followed by 2 when selected and 1 when not: tab 5
        // selected gives fuli52, and tab 0 unselected gives fuli01.
        EXPECT_EQ(Button(c.selected).WelfareIcon->sprite.name, "fuli" + std::to_string(c.selected) + "2");
        EXPECT_TRUE(Button(c.selected).Selected->ActiveSelf());
        EXPECT_EQ(Count(N::OPEN_NAVIGATION), 1);
        // Closes the window so that the next case lays its tabs out afresh with its own flags.
        Say(N::CLOSE_FULI_VIEW);
        Frames(3);
        ASSERT_EQ(Window().view(), nullptr);
    }
}

TEST_F(WelfareWindowShapeTest, ChoosingTabsSwitchesButtonsAndContainersAndReusesLoadedScreens) {
    ASSERT_NE(Open(0), nullptr);
    BaseUIView* sevenDay = Screen(0);
    Press(Button(2).Btn);
    BaseUIView* gift = Screen(2);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(ActiveContainers(), std::vector<int>{2});
    EXPECT_EQ(Button(0).title->text, "<color=#A89F93FF>连续签到</color>");
    EXPECT_EQ(Button(0).WelfareIcon->sprite.name, "fuli01");
    EXPECT_FALSE(Button(0).Selected->ActiveSelf());
    EXPECT_EQ(Button(2).title->text, "<color=#F0DEC5FF>升级有礼</color>");

    // The same tab twice: its notification twice with the same screen, its button still selected.
    Press(Button(2).Btn);
    Frames(2);
    // One notification came from the first load and one from the repeated press. Choosing the
    // current tab again is therefore not ignored.
    EXPECT_EQ(Count(N::SHOW_FULI_DENGJIJIANGLIVIEW), 2);
    EXPECT_EQ(*Last<BaseUIView*>(N::SHOW_FULI_DENGJIJIANGLIVIEW), gift);
    EXPECT_TRUE(Button(2).Selected->ActiveSelf());
    EXPECT_EQ(Button(2).WelfareIcon->sprite.name, "fuli22");

    // Back to a loaded tab: no second load.
    Press(Button(0).Btn);
    Frames(2);
    // Comparing the pointers shows that the very same screen was reused, not an equal new one.
    EXPECT_EQ(Window().TabScreen(0), sevenDay);
    EXPECT_EQ(Count(N::WELFARE_SEVEN_DAY_AWARD_OPEN), 2);
}

TEST_F(WelfareWindowShapeTest, RedDotsShowOnlyValueOneAndOnlyWhileTheWindowIsOpen) {
    // Sent before the window is open, to show that the map is not kept and applied later.
    Say(N::WELFAREREADPOINT, std::map<int, int>{{0, 1}});
    ASSERT_NE(Open(1), nullptr);
    EXPECT_EQ(Dots(), std::vector<int>{}) << "a map heard before the window loaded is not applied";
    Say(N::WELFAREREADPOINT, std::map<int, int>{{0, 1}, {1, 2}, {2, 1}, {5, 0}});
    EXPECT_EQ(Dots(), (std::vector<int>{0, 2})) << "2 counts as off";
    Say(N::WELFAREREADPOINT, std::map<int, int>{{2, 0}});
    // The last map names only tab 2, yet the dot of tab 0 goes out too: each map replaces the
    // whole set, and a tab it leaves out is off.
    EXPECT_EQ(Dots(), std::vector<int>{});
}

TEST_F(WelfareWindowShapeTest, TheFundTabTipsWhileItsSystemIsClosedAndLoadsOnceOpen) {
    Model().IsShowOnLineAward = 0;
    // The fixture's system check reads this set at each call, so changing it takes effect at once,
    // without reopening the window.
    openSystems = {5285};
    ASSERT_NE(Open(1), nullptr);
    ASSERT_TRUE(Button(6).GetGameObject().ActiveSelf()) << "the fund tab is listed while 5285 is open";
    // Closed only after the layout, so the button is still there to be pressed while its system is
    // shut.
    openSystems.clear();
    Press(Button(6).Btn);
    // Gives a load the time to finish, so the null screen below means that none was started.
    Frames(5);
    EXPECT_EQ(Tips(), std::vector<std::string>{"功能暂未开启"});
    EXPECT_EQ(Window().TabScreen(6), nullptr);
    EXPECT_EQ(Count(N::SHOW_LEVEL_FUND_VIEW), 0);
    EXPECT_EQ(ActiveContainers(), std::vector<int>{6}) << "the content area stays empty";

    openSystems = {5285};
    Press(Button(6).Btn);
    BaseUIView* fund = Screen(6);
    ASSERT_NE(fund, nullptr);
    // The position is relative to the tab's container, and the window sets it for this tab after
    // loading.
    EXPECT_EQ(fund->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition(),
              glm::vec2(17, -29));
    EXPECT_EQ(Count(N::SHOW_LEVEL_FUND_VIEW), 1);
}

TEST_F(WelfareWindowShapeTest, TheBowlTabStoresItsViewedFlag) {
    openSystems = {5304};
    ASSERT_NE(Open(7), nullptr);
    BaseUIView* bowl = Screen(7);
    ASSERT_NE(bowl, nullptr);
    // The key starts with the role id, 7001 in this fixture, so the flag is stored per role. The
    // default of 0 makes an unwritten flag fail the check.
    EXPECT_EQ(host::Prefs::GetInt("7001_LoginReward", 0), 1);
    EXPECT_EQ(bowl->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition(),
              glm::vec2(-8, -16));
}

TEST_F(WelfareWindowShapeTest, TheCloseButtonClosesAndTheNextOpeningLoadsTheScreensAgain) {
    ASSERT_NE(Open(1), nullptr);
    BaseUIView* first = Screen(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Count(N::SHOWVIVEMODEL), 1) << "the window's show step";
    // Drops the notifications of opening, so the full list compared below holds the closing steps
    // alone.
    facade->heard.clear();
    Press(Window().view()->closeBtn);
    Frames(10);
    // The ear hears after the window, so the window's own close notification comes first.
    EXPECT_EQ(facade->Names(),
              (std::vector<std::string>{N::CLOSE_NAVIGATION, N::CLOSE_FULI_VIEW, N::WELFARE_STOPTIMER}));
    EXPECT_EQ(Window().view(), nullptr);
    EXPECT_EQ(Window().TabScreen(1), nullptr) << "closing destroys the tab screens";
    // Asked to close while closed: nothing.
    Say(N::CLOSE_FULI_VIEW);
    // Still one from the button's close: a closed window does not raise its closing notification
    // again.
    EXPECT_EQ(Count(N::CLOSE_NAVIGATION), 1);

    ASSERT_NE(Open(1), nullptr);
    BaseUIView* second = Screen(1);
    ASSERT_NE(second, nullptr);
    // The record was cleared before the close, so this single notification comes from the second
    // opening and shows that the screen was loaded and handed on anew.
    EXPECT_EQ(Count(N::SHOW_EVERY_VIEW), 1);
}

TEST_F(WelfareWindowShapeTest, TheModelOpensTheWindowAndItsLastFundRowClosesIt) {
    // The HUD's entry: initData(0) with the seven-day tab hidden opens on tab 1.
    Model().IsSevenDayOpen = 0;
    openSystems = {5285};
    Model().initData(0);
    ASSERT_TRUE(FramesUntil([this] { return Window().view() != nullptr; }));
    ASSERT_NE(Screen(1), nullptr);
    EXPECT_EQ(Window().SeletecdId, 1);
    EXPECT_EQ(ShownTabs(), (std::vector<int>{1, 2, 6}));

    // The fund's single row taken: the window closes, and the next layout leaves the fund tab out.
    Model().responseFundInfos(true, std::vector<std::int32_t>{});
    // Takes the table's only fund row, after which nothing is left and the window closes by
    // itself.
    Model().responseTakeFund(1);
    Frames(5);
    EXPECT_EQ(Window().view(), nullptr);
    EXPECT_EQ(Count(N::CLOSE_NAVIGATION), 1);
    Model().initData(6);
    ASSERT_TRUE(FramesUntil([this] { return Window().view() != nullptr; }));
    Frames(3);
    // System 5285 is still open, so tab 6 is missing here only because its fund has been used up.
    EXPECT_EQ(ShownTabs(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Window().SeletecdId, 1) << "the hidden fund tab falls back to the first shown one";
}

// The page scroller on a view of 100 wide over three pages.
class PageViewTest : public login_test::ScreensTest {
protected:
    // Builds the scroll view by hand. The three pages and the content are in place before the
    // PageView is added and before the frames run, so it has something to measure.
    void SetUp() override {
        ScreensTest::SetUp();
        host::GameObject& object = host::GameObject::Create("PageView");
        object.AddComponent<host::RectTransform>().SetSizeDelta({100, 50});
        scroll = &object.AddComponent<host::ScrollRect>();
        scroll->vertical = false;
        host::GameObject& holder = host::GameObject::Create("Content", &object);
        auto& content = holder.AddComponent<host::RectTransform>();
        for (int i = 0; i < 3; ++i) host::GameObject::Create("Page" + std::to_string(i), &holder);
        scroll->content = &content;
        pages = &object.AddComponent<PageView>();
        pages->content = &content;
        // With no extension, a drag is judged purely by where it ends. The sensitivity test sets
        // its own value.
        pages->sensitivity = 0;
        pages->OnPageChanged = [this](int page) { changes.push_back(page); };
        Frames(2);
    }
    void Drag(float from, float to) {
        // The pointer data stays empty: the movement is expressed by the scroll position before
        // OnBeginDrag and before OnEndDrag. Positions run from 0 at the first page to 1 at the
        // last.
        host::PointerEventData data;
        scroll->SetHorizontalNormalizedPosition(from);
        pages->OnBeginDrag(data);
        scroll->SetHorizontalNormalizedPosition(to);
        pages->OnEndDrag(data);
    }
    host::ScrollRect* scroll = nullptr;
    PageView* pages = nullptr;
    std::vector<int> changes;
};

TEST_F(PageViewTest, PagesAreMeasuredAndOnlyPagesInsideCanBeScrolledTo) {
    // Three pages leave two steps between them, so page i rests at i / 2.
    EXPECT_EQ(pages->posList, (std::vector<float>{0, 0.5f, 1}));
    // Valid pages are 0 to 2. Both calls just outside that range must leave the page, the
    // scrolling flag and the change list untouched.
    pages->ScrollToPage(-1);
    pages->ScrollToPage(3);
    EXPECT_FALSE(pages->isScrollToPage);
    EXPECT_EQ(pages->getPageIndex(), 0);
    EXPECT_EQ(changes, std::vector<int>{});
    // pageTo jumps at once, so the position is checked without running a frame. ScrollToPage below
    // glides there over frames, and its flag stays up until it arrives.
    pages->pageTo(2);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 1);
    pages->ScrollToPage(1);
    EXPECT_TRUE(pages->isScrollToPage);
    Frames(200);
    EXPECT_NEAR(scroll->NormalizedPosition().x, 0.5f, 1e-3);
    EXPECT_FALSE(pages->isScrollToPage);
    // Both ways of moving report the new page once, and the refused calls reported nothing.
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

TEST_F(PageViewTest, ADragSnapsToTheNearestPageAndAMidwayEndToTheLeftOne) {
    struct Case {
        float from, to;
        int page;
    };
    // Pages rest at 0, 0.5 and 1. An end at 0.25 or 0.75 is equally far from two pages and goes to
    // the left one, while 0.3 is 0.2 from page 1 and 0.3 from page 0, so it goes to page 1.
    for (const Case& c : {Case{0, 0.25f, 0}, Case{0, 0.3f, 1}, Case{0.5f, 0.75f, 1}, Case{0.5f, 0.9f, 2}}) {
        SCOPED_TRACE(c.to);
        Drag(c.from, c.to);
        // The page index is already settled when the drag ends; the frames after it only carry the
        // content there.
        EXPECT_EQ(pages->getPageIndex(), c.page);
        Frames(30);
        EXPECT_NEAR(scroll->NormalizedPosition().x, pages->posList[static_cast<std::size_t>(c.page)], 1e-3);
        EXPECT_TRUE(pages->stopMove);
    }
}

TEST_F(PageViewTest, TheDragsOwnMovementIsExtendedBySensitivityUpToTheEnd) {
    // Without the extension the first drag would end at 0.2, nearer to page 0, so reaching page 1
    // proves that the factor counts. Each Drag sets its own starting position, so the second need
    // not wait for the first to come to rest.
    pages->sensitivity = 2;
    Drag(0, 0.2f);  // 0.2 + 0.2 * 2 = 0.6: page 1
    EXPECT_EQ(pages->getPageIndex(), 1);
    Drag(0.5f, 0.8f);  // 0.8 + 0.6 = 1.4, at most 1: page 2
    EXPECT_EQ(pages->getPageIndex(), 2);
}

}  // namespace
}  // namespace welfare_window_test
