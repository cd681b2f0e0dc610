// The new-server event window: its tabs from the table and the held events, the kind it opens on,
// the page it loads for a tab and hands on, the luck-draw tab's red point and closing.

#include <chrono>
#include <functional>
#include <thread>

#include "core/bus/Notify.h"
#include "features/welfare/newarea/NewAreaActivityIds.h"
#include "features/welfare/newarea/NewAreaActivityItem.h"
#include "features/welfare/newarea/NewAreaActivityMediator.h"
#include "features/welfare/newarea/NewAreaActivityPanel.h"
#include "features/welfare/newarea/PageEnterData.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "tests/features/welfare/newarea/NewAreaFixture.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/view/UIViewLoader.h"

namespace newarea_test {
namespace {

// Stand-ins for two page classes; the window knows pages only by their screens.
class RechargeTestPage : public BaseUIView {};
class LuckTestPage : public BaseUIView {};

// Each test feeds a list of running events, opens the window by notification and reads the outcome
// from three places: the mediator's tabs, the cells of the tab list and the notifications kept by
// capture.
class NewAreaWindowTest : public NewAreaTest {
protected:
    void SetUp() override {
        NewAreaTest::SetUp();
        // The root is set before a screen is loaded, so the prefabs come from the source tree's
        // fixtures whatever the working directory is.
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIRoot::Build();
        // Two different classes stand behind the two screen names, so PageAs can later tell which
        // page the window loaded for a tab.
        UIViewLoader::RegisterView<RechargeTestPage>("AccumulativeRechargePage");
        UIViewLoader::RegisterView<LuckTestPage>("ActivityLuckPage");
        capture->RegisterMediator(std::make_unique<NewAreaActivityMediator>());
    }
    NewAreaActivityMediator& mediator() {
        // The lookup is dereferenced without a check and relies on SetUp having registered the
        // mediator.
        return *dynamic_cast<NewAreaActivityMediator*>(
            capture->RetrieveMediator(NewAreaActivityMediator::NAME));
    }
    // Each step moves the test clock by a thirtieth of a second, so Frames(30) is about one second
    // of game time without real waiting.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    // The window gets four frames to come up and no condition is awaited, so the result can be
    // null; callers assert on it before using it.
    NewAreaActivityPanel* Open(std::any kind) {
        NotifyFacade(N::OPEN_NEWAREAACTIVITY, std::move(kind));
        Frames(4);
        return mediator().panel();
    }
    // Gives row ids, not kinds: the row with id 3 belongs to kind 1. The const_cast is there
    // because mediator() is not const; the tabs are only read.
    std::vector<std::int32_t> TabRows() const {
        std::vector<std::int32_t> rows;
        for (const auto& tab : const_cast<NewAreaWindowTest*>(this)->mediator().Tabs())
            rows.push_back(tab->Po->id);
        return rows;
    }
    // Gives the kinds of the selected tabs, unlike TabRows: with row 3 selected the result is 1.
    // Returning a list also lets a test see no selection or more than one.
    std::vector<std::int32_t> Selected() {
        std::vector<std::int32_t> kinds;
        for (const auto& tab : mediator().Tabs())
            if (tab->IsSelect) kinds.push_back(tab->Po->activityId);
        return kinds;
    }
    // The pages handed on, by row.
    std::vector<std::int32_t> PagesShown() {
        std::vector<std::int32_t> rows;
        // The heard list is not emptied between steps, so the result grows: after opening on row
        // 12 and choosing row 3 it is 12, 3.
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == N::SHOW_NEWAREAACTIVITYPAGE)
                rows.push_back(std::any_cast<PageEnterData>(n.Body()).Po->id);
        return rows;
    }
    NewAreaActivityItem* Cell(std::int32_t row) {
        for (DynamicInfinityItem* item : mediator().panel()->m_Dl->Items()) {
            auto* cell = dynamic_cast<NewAreaActivityItem*>(item);
            const auto tab = cell ? cell->DataIf<StartSLTabData>() : nullptr;
            // Cells that carry no tab or are switched off are passed over, so a hit is a cell
            // really drawn for that row. Null means the row has no visible cell.
            if (tab && tab->Po->id == row && cell->GetGameObject().ActiveSelf()) return cell;
        }
        return nullptr;
    }
    static void Click(host::Button* button) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_NE(button, nullptr);
        host::PointerEventData click;
        PointerClickListener::Get(button->GetGameObject()).OnPointerClick(click);
    }
};

TEST_F(NewAreaWindowTest, TabsFollowTheTagOrderTheHeldEventsAndWhatIsLeftToTake) {
    // Kinds 1, 5, 8 (all taken), 9 (one left), 10 and 12 run; the hidden kind-1 row stays out.
    Feed(Events({{3, 1},
                 {5, 5},
                 {8, 8, kNow + 60, 1, "101,102,103,104"},
                 {9, 9, kNow + 60, 100, "100"},
                 {10, 10},
                 {12, 12}}));
    capture->ClearHeard();
    NewAreaActivityPanel* panel = Open(0);
    ASSERT_NE(panel, nullptr);
    // Six rows are fed and five come back. Row 8 drops out because its four rewards are taken,
    // while row 9 still has one left. The order differs from the fed one, which shows that it
    // comes from the table.
    EXPECT_EQ(TabRows(), (std::vector<std::int32_t>{5, 3, 10, 9, 12}));
    EXPECT_EQ(Selected(), (std::vector<std::int32_t>{5})) << "kind 0 selects the first tab";
    EXPECT_EQ(Tips(), (std::vector<std::string>{})) << "kind 5's page exists";
    ASSERT_NE(Cell(5), nullptr);
    EXPECT_EQ(Cell(5)->m_TxtName->text, "充值返利");
    EXPECT_TRUE(Cell(5)->m_GoFrame->ActiveSelf());
    EXPECT_FALSE(Cell(3)->m_GoArrow->ActiveSelf());
    const std::vector<std::string> heard = Heard();
    // Only the presence of the notification matters here, not its place among the others.
    EXPECT_NE(std::find(heard.begin(), heard.end(), N::OPEN_NAVIGATION), heard.end());
}

TEST_F(NewAreaWindowTest, ATabLoadsItsPageIntoTheContainerAndHandsItOn) {
    Feed(Events({{3, 1}, {12, 12}}));
    NewAreaActivityPanel* panel = Open(NewAreaActivityIds::LuckDraw);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Selected(), (std::vector<std::int32_t>{12}));
    EXPECT_EQ(PagesShown(), (std::vector<std::int32_t>{12}));
    // The loop runs to the end without a break, so last ends on the newest page handed on.
    const host::Notification* last = nullptr;
    for (const host::Notification& n : capture->Heard())
        if (n.Name() == N::SHOW_NEWAREAACTIVITYPAGE) last = &n;
    ASSERT_NE(last, nullptr);
    // The body is copied out by value, so the checks after the next click do not depend on what
    // last points to.
    const PageEnterData shown = std::any_cast<PageEnterData>(last->Body());
    ASSERT_NE(shown.PageAs<LuckTestPage>(), nullptr);
    EXPECT_EQ(shown.PageAs<RechargeTestPage>(), nullptr);
    EXPECT_EQ(shown.Page->GetGameObject().Parent(), panel->m_GoPageContainer);

    Click(Cell(3)->m_Btn);
    Frames(4);
    EXPECT_EQ(Selected(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(PagesShown(), (std::vector<std::int32_t>{12, 3}));
    // The old page is switched off but not destroyed: shown.Page still resolves here and becomes
    // null only after the window closes.
    EXPECT_FALSE(shown.Page->GetGameObject().ActiveSelf()) << "the old page hidden";

    // A kind without a tab selects nothing and keeps the page area.
    mediator().SelectKind(9);
    Frames(2);
    EXPECT_TRUE(Selected().empty());
    // The count is still the two pages from before, so choosing a kind without a tab hands nothing
    // on.
    EXPECT_EQ(PagesShown().size(), 2u);

    // A raw pointer says nothing about whether its object still exists. The handle reads null once
    // the window is destroyed, which is what the check below needs.
    const host::Handle<NewAreaActivityPanel> window(panel);
    Click(panel->m_BtnClose);
    Frames(30);
    EXPECT_EQ(mediator().panel(), nullptr);
    EXPECT_EQ(window.Get(), nullptr);
    EXPECT_EQ(shown.Page.Get(), nullptr) << "the pages go with the window";
}

TEST_F(NewAreaWindowTest, AKindWithoutAPageTipsNullAndNoEventsMeansNoTabs) {
    // No events are fed in this test, yet the window itself must still open.
    NewAreaActivityPanel* panel = Open(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(mediator().Tabs().empty());
    EXPECT_TRUE(Selected().empty());
    NotifyFacade(N::CLOSE_NEWAREAACTIVITY);
    Frames(2);
    EXPECT_EQ(mediator().panel(), nullptr);

    EXPECT_EQ(NewAreaActivityMediator::PagePathOf(6), nullptr);
    EXPECT_EQ(NewAreaActivityMediator::PagePathOf(11), nullptr);
    // The paths are compared by their characters, so the two kinds may return different pointers
    // to equal text.
    EXPECT_STREQ(NewAreaActivityMediator::PagePathOf(7), NewAreaActivityMediator::PagePathOf(8))
        << "the two funds share a page";
}

TEST_F(NewAreaWindowTest, TheLuckTabsRedPointFollowsTheDrawEveryFrame) {
    Feed(Events({{3, 1}, {12, 12}}));
    ASSERT_NE(Open(0), nullptr);
    ASSERT_NE(Cell(12), nullptr);
    // The red point is brought up to date as frames run, so a frame must pass after each change
    // before the cell is read.
    Frames(1);
    EXPECT_FALSE(Cell(12)->m_GoRedPoint->ActiveSelf());
    Points(60, 40);
    Frames(1);
    // The window was not reopened and the tab not chosen again: one frame after the new points is
    // enough to light it.
    EXPECT_TRUE(Cell(12)->m_GoRedPoint->ActiveSelf());
    EXPECT_FALSE(Cell(3)->m_GoRedPoint->ActiveSelf()) << "only the luck-draw tab";
    Feed({0x5D, 0x44, 0x01, 0x01});  // the first draw used: the second costs 200
    Frames(1);
    EXPECT_FALSE(Cell(12)->m_GoRedPoint->ActiveSelf());
}

}  // namespace
}  // namespace newarea_test
