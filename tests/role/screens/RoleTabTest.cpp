/*
 * Tests the tabs of the role window: opening, switching, panels that load late, closing, red
 * points and a feature that is not open. Most tests open the window, take a mark, act, and compare
 * the notifications heard since that mark, often with their order. The mediator's tabIndex, the
 * view's panels and the red points use the same tab numbers. Loading and closing run over frames,
 * so the tests step or wait before they check.
 */
#include <gtest/gtest.h>

#include "RoleWindowFixture.h"
#include "core/facts/SharedFactsSeams.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/widget/CommonWidget.h"

namespace role_screens_test {
namespace {

using NC = NotificationConstant;

// The number in the image name is not the tab index. t1 is tab 0, but t2, t3 and t4 are tabs 2, 3
// and 4, and t5 is the medicine tab, index 1.
std::string TabPath(const char* image) {
    return std::string(RoleWindowTest::kWindow) + "/Bg/TabMenu/Tab/TabParentNode/Tab_" + image;
}

using RoleTab = RoleWindowTest;

TEST_F(RoleTab, OpeningOnTheFirstTabShowsTheAttributePanelOnce) {
    const std::size_t mark = Mark();
    Open(0);
    Frames(3);
    // Opening both sets the tab and selects it in the tab widget, so a count of exactly 1 shows
    // that the panel is not announced twice.
    EXPECT_EQ(Count(NC::ROLE_ATTRIBUTE_PANEL_SHOW), 1);
    EXPECT_EQ(HeardSince(mark, {NC::OPEN_NAVIGATION})[0], NC::OPEN_NAVIGATION);
    ASSERT_NE(Tabs().View(), nullptr);
    EXPECT_EQ(Tabs().tabIndex, 0);
    EXPECT_TRUE(ActiveAt(kPanel)) << "the panel sits under the window's content node";
    // The tab widget keeps its own record of the last click, which has to agree with the
    // mediator's tabIndex.
    EXPECT_EQ(Tabs().View()->cwd->m_preClickIndex, 0);
}

TEST_F(RoleTab, ASecondClickOnTheCurrentTabDoesNothing) {
    Open(0);
    // Taken after the opening, whose own notifications would otherwise be counted.
    const std::size_t mark = Mark();
    ClickOn(TabPath("t1"));
    EXPECT_TRUE(HeardSince(mark).empty());
}

TEST_F(RoleTab, ShowingTabNOverTabMRunsTheFiredClickThroughTabMAndBack) {
    Open(0);
    ClickOn(TabPath("t2"));
    // Waits for each panel to be there before going on, so the sequence measured below involves no
    // loading.
    ASSERT_TRUE(FramesUntil([&] { return Count(NC::ADVANCED_OPEN) == 1; }));
    ClickOn(TabPath("t3"));
    ASSERT_TRUE(FramesUntil([&] { return Count(NC::STRENGTHEN_OPEN) == 1; }));
    Frame();
    const std::size_t mark = Mark();
    // Asks for tab 2 while tab 3 is current. The expected list has three switches, to 2, to 3 and
    // back to 2, each followed by EQUIPMENT_LIST_CLOSE, which makes six notifications.
    Say(NC::ROLE_ATTRIBUTE_TAB_SHOW, 2);
    Frames(2);
    EXPECT_EQ(
        HeardSince(mark, {NC::ADVANCED_OPEN, NC::STRENGTHEN_OPEN, NC::EQUIPMENT_LIST_CLOSE}),
        (std::vector<std::string>{NC::ADVANCED_OPEN, NC::EQUIPMENT_LIST_CLOSE, NC::STRENGTHEN_OPEN,
                                  NC::EQUIPMENT_LIST_CLOSE, NC::ADVANCED_OPEN, NC::EQUIPMENT_LIST_CLOSE}));
    EXPECT_EQ(Tabs().tabIndex, 2);
    const RoleTabView& view = *Tabs().View();
    EXPECT_TRUE(view.panels[2]->ActiveSelf());
    EXPECT_FALSE(view.panels[3]->ActiveSelf());
    EXPECT_FALSE(view.panels[0]->ActiveSelf());
}

TEST_F(RoleTab, APanelLoadingPastATabChangeIsShownWhileTheNewerTabStaysCurrent) {
    Open(0);
    ClickOn(TabPath("t4"));  // the gem panel starts loading
    ClickOn(TabPath("t1"));  // back before it is there
    ASSERT_TRUE(FramesUntil([&] { return Count(NC::ROLE_STRENGTHEN_BAOSHI_SHOW) == 1; }))
        << "stored and announced";
    const RoleTabView& view = *Tabs().View();
    // The late panel changes which panel is visible but not tabIndex, so the two differ here: tab
    // 0 is current while panel 4 shows.
    EXPECT_EQ(Tabs().tabIndex, 0);
    ASSERT_TRUE(view.panels[4]);
    EXPECT_TRUE(view.panels[4]->ActiveSelf()) << "the late panel shows";
    EXPECT_FALSE(view.panels[0]->ActiveSelf()) << "and hides the others";
    EXPECT_EQ(view.panels[4]->Parent(), &view.tabParent->GetGameObject());
}

TEST_F(RoleTab, ADisguisedPlayerGetsATipInsteadOfTheWindow) {
    // Replaces the state query, so both ways into the window, the tab notification and the
    // medicine one, meet a disguised player. Each gives its own tip, hence two equal texts.
    seams.Set(RoleScreenSeams::Instance().IsCamouflageState, [] { return true; });
    Say(NC::ROLE_ATTRIBUTE_TAB_SHOW, 0);
    Say(NC::MEDICAMENT_OPEN);
    Frames(5);
    EXPECT_EQ(Tabs().View(), nullptr);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"伪装状态不能执行此操作", "伪装状态不能执行此操作"}));
}

TEST_F(RoleTab, ClosingSendsItsFourNotificationsInOrderThenClosesTheNavigation) {
    Open(0);
    const std::size_t mark = Mark();
    ClickOn(std::string(kWindow) + "/Bg/CommonTitle/BtnClose/Close");
    Frames(20);
    // Filtered to the five names, so other notifications sent while closing do not disturb the
    // order.
    const auto heard =
        HeardSince(mark, {NC::ROLE_ATTRIBUTE_PANEL_HIDE, NC::ROLE_ATTRIBUTE_DETAIL_CLOSE,
                          NC::EQUIPMENT_LIST_CLOSE, NC::ROLE_EQUIPLIST_PANEL_CLOSE, NC::CLOSE_NAVIGATION});
    // Must come first: with fewer than five entries, begin() + 5 would run past the end.
    ASSERT_GE(heard.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 5),
              (std::vector<std::string>{NC::ROLE_ATTRIBUTE_PANEL_HIDE, NC::ROLE_ATTRIBUTE_DETAIL_CLOSE,
                                        NC::EQUIPMENT_LIST_CLOSE, NC::ROLE_EQUIPLIST_PANEL_CLOSE,
                                        NC::CLOSE_NAVIGATION}));
    EXPECT_EQ(Tabs().View(), nullptr);
    EXPECT_GE(Count(NC::CLOSE_BAGPOPUP), 1) << "the window's deactivation closes the bag popup";
    const std::size_t after = Mark();
    Say(NC::ROLE_ATTRIBUTE_TAB_HIDE);
    Say(NC::GEM_SHOWREDPOINT, true);
    EXPECT_TRUE(HeardSince(after).empty()) << "a closed window ignores both";
}

TEST_F(RoleTab, OneBetterBagItemForTheLastSlotLightsTheFirstTab) {
    // Worn and bag boots both have 5, and an equal item is not a better one, so the point stays
    // off. With 9 in the bag against 5 worn it lights.
    worn = {Boots(5)};
    bag = {Boots(5)};
    Open(0);
    const auto redPoints = CommonWidget::GetRedPoint(Tabs().View()->cwd.get());
    ASSERT_FALSE(redPoints.empty());
    EXPECT_FALSE(redPoints[0]->ActiveSelf()) << "every worn slot at its best";
    bag = {Boots(9)};
    // Changing the bag alone updates nothing; this notification makes the window compare again.
    Say(NC::UPDATE_ROELEQUIPMENT_ITEM);
    EXPECT_TRUE(redPoints[0]->ActiveSelf());
}

TEST_F(RoleTab, RedPointNotificationsSetTheirTabs) {
    Open(0);
    const auto redPoints = CommonWidget::GetRedPoint(Tabs().View()->cwd.get());
    // One point per tab. The assertion also keeps the indices 2, 3 and 4 below within range.
    ASSERT_EQ(redPoints.size(), 5u);
    const struct {
        const char* name;
        int tab;
    } cases[] = {{NC::GEM_SHOWREDPOINT, 4}, {NC::ADVANCEDREDPOINT, 2}, {NC::STRENGTHREDPOINT, 3}};
    for (const auto& c : cases) {
        Say(c.name, true);
        EXPECT_TRUE(redPoints[static_cast<std::size_t>(c.tab)]->ActiveSelf()) << c.name;
        // Sent with false as well, to show that the body sets the point both ways.
        Say(c.name, false);
        EXPECT_FALSE(redPoints[static_cast<std::size_t>(c.tab)]->ActiveSelf()) << c.name;
    }
}

TEST_F(RoleTab, TheMedicineTabOfAClosedFeatureTipsAndLeavesTheContentEmpty) {
    // Reports only the medicine system as closed. It is in place before Open, so the tab is
    // already hidden when the window is built.
    seams.Set(SharedFactsSeams::Instance().isSystemOpen,
              [](int system) { return system != RoleTabMediator::kMedicineSystem; });
    Open(0);
    Say(NC::MEDICAMENT_OPEN);
    Frames(3);
    // The index moves to the medicine tab even though its feature is closed; the old panel is
    // hidden and no new one takes its place.
    EXPECT_EQ(Tabs().tabIndex, 1);
    // The opening's own switch and the selection's fired click each find the feature closed.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"药剂功能未开启", "药剂功能未开启"}));
    EXPECT_FALSE(Tabs().View()->panels[0]->ActiveSelf());
    EXPECT_EQ(Count(NC::MEDICAMENTVIEW_OPEN), 0);
    EXPECT_FALSE(ActiveAt(TabPath("t5"))) << "the tab of a closed feature is hidden";
}

}  // namespace
}  // namespace role_screens_test
