// The equipment workshop window: the unlock of the workshop, the tabs' gates and visibility, the
// panels loaded on first use (the wash and recast tabs sharing one), the novice notifications, the
// refine red point, closing and reopening, and a panel that arrives after the window closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ItemVO.h"
#include "features/enhance/workshop/EquipMakeView.h"
#include "features/enhance/workshop/EquipMakeViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/UiDriver.h"
#include "login/RoleTablesFixture.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZADSeams.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"

namespace workshop_test {
namespace workshop_window_test {
namespace {

using N = NotificationConstant;

// The tab panels belong to their own features: bare screens here.
class StubPanel : public DeclaredView<StubPanel> {
public:
    // The stub declares no widget rows, so a panel here is a bare object that the tests follow by
    // its address, parent and active flag.
    static std::array<WidgetRow<StubPanel>, 0> Widgets() { return {}; }
};

// Wraps table rows in the one root element a table text needs. The rows go in unescaped, so they
// must already be well-formed XML.
std::string R(const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + rows + "</RECORDS>";
}

// Runs the real mediator and proxies against small in-memory tables. The tests drive the window by
// notifications and tab clicks, then read the result from two places: the window's own fields and
// the list of heard notifications. Unlocks and role level are read live through seams, so a test
// changes them by setting `closed` or calling SetLevel.
class WorkshopWindowTest : public login_test::RoleTablesTest {
protected:
    static constexpr const char* kWindow = "UIRoot/CanvasLayers/Game/EquipMakeView";

    void SetUp() override {
        RoleTablesTest::SetUp();
        // The workshop from level 20, washing and recasting from 30, refining from 40; a refine
        // table whose level 0 asks a level-60 item of quality 1 or more and any bag equipment of
        // the same slot, for nothing.
        Tables(
            {"OpenSystem", "NewItem", "Affinage"},
            {{"OpenSystem", R(R"(<R id="5218" openLv="20"/><R id="5266" openLv="30"/>)"
                              R"(<R id="5267" openLv="30"/><R id="5233" openLv="40"/>)")},
             {"NewItem",
              R(R"(<R id="300101" name="剑" type="2" subType="1" packTab="1" lv="60" quality="2" max="1"/>)"
                R"(<R id="300102" name="旧剑" type="2" subType="1" packTab="1" lv="60" quality="2" max="1"/>)")},
             {"Affinage", R(R"(<R id="1" affinageLevel="0" cost="0" needQuality="1" itemQuality="1"/>)"
                            R"(<R id="2" affinageLevel="1" cost="0" needQuality="1" itemQuality="1"/>)")}});
        // Three panel types serve four tabs, because tabs 1 and 2 share WashEquipView. Panel slots
        // therefore don't match tab numbers past 1: the refine tab is tab 3, but its panel sits in
        // List_Panel[2].
        for (const char* type : {"MakeView", "WashEquipView", "RefineView"})
            UIViewLoader::RegisterView<StubPanel>(type, {type});
        // The proxies are registered in the first callback and the mediator in the second. The
        // names listed last are the ones the tests read back from `heard`; a test that counts
        // another notification has to add its name here.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<EquipMakeViewMediator>());
            },
            {N::MAKEVIEW_OPEN, N::WASHEQUIPVIEW_OPEN, N::REFINEVIEW_OPEN, N::START_DO_NOVICE,
             N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION});
        // Level 40 meets the highest threshold in the table, so each test starts with all four
        // tabs usable and lowers the level only to exercise a gate.
        SetLevel(40);
        // The lambda looks in `closed` at each call, so a test may change the set after SetUp
        // without installing the seam again.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [this](int system) { return !closed.count(system); });
        // Likewise read at call time: a later SetLevel is seen by the next level check.
        seams.Set(Util_ZADSeams::Instance().roleLevel, [this] { return Role().roleBaseInfo().level; });
    }

    RoleInfoProxy& Role() { return *facade->RetrieveProxy<RoleInfoProxy>(); }
    ItemProxy& Items() { return *facade->RetrieveProxy<ItemProxy>(); }
    EquipMakeViewMediator& Workshop() {
        return *dynamic_cast<EquipMakeViewMediator*>(facade->RetrieveMediator(EquipMakeViewMediator::NAME));
    }
    // Null while no window exists. The tests use this as the sign of open and closed, so any use
    // after a close has to check it first.
    EquipMakeView* View() { return Workshop().View(); }
    void SetLevel(int level) { Role().roleBaseInfo().level = level; }

    // Counts from the start of the test, not since the last call. That is why a second load is
    // awaited as a count of 2.
    int Count(const std::string& name) const {
        return static_cast<int>(std::count_if(facade->heard.begin(), facade->heard.end(),
                                              [&](const auto& h) { return h.name == name; }));
    }
    // Walks from the back so the newest body wins, and returns null for a name not heard. The
    // pointer leads into `heard` itself, not to a copy.
    const std::any* LastBody(const std::string& name) const {
        for (auto it = facade->heard.rbegin(); it != facade->heard.rend(); ++it)
            if (it->name == name) return &it->body;
        return nullptr;
    }
    // The names heard since the mark, with the novice group after each "START_DO_NOVICE".
    std::vector<std::string> Since(std::size_t mark) const {
        // The group is appended only to START_DO_NOVICE, as in "START_DO_NOVICE 203", which lets
        // one list comparison check both names and order. The cast throws if the body is anything
        // but an int32_t.
        std::vector<std::string> out;
        for (std::size_t i = mark; i < facade->heard.size(); ++i) {
            const auto& h = facade->heard[i];
            out.push_back(h.name == N::START_DO_NOVICE
                              ? h.name + " " + std::to_string(std::any_cast<std::int32_t>(h.body))
                              : h.name);
        }
        return out;
    }
    std::size_t Mark() const { return facade->heard.size(); }

    // Opens the window on a tab and waits for it.
    void Open(int tab) {
        // The body is built as an int32_t on purpose: std::any matches the exact type only. The
        // wait ends when the window exists, which can be before its panel has arrived, so tests
        // that need the panel wait for its own notification as well. A failed ASSERT leaves this
        // helper, not the calling test.
        Say(N::EQUIPMAKEVIEW_OPEN, std::int32_t{tab});
        ASSERT_TRUE(FramesUntil([&] { return View() != nullptr; }));
    }
    // Clicks a tab as the bar reports it: the previous tab, then this one.
    void Tab(int tab) {
        // Stops the helper with a test failure instead of a null dereference when the window is
        // gone.
        ASSERT_NE(View(), nullptr);
        CommonWidget::SetSelectedByIndex(View()->cwd.get(), tab, true);
    }
    // The object name comes from the mediator's own tab table, so `tab` must be 0 to 3.
    host::GameObject* TabObject(int tab) {
        return View()->tabNode->GetGameObject().FindChild(std::string("Tab/TabParentNode/Tab_") +
                                                          EquipMakeViewMediator::kTabs[tab].image);
    }
    // The panel body of "WASHEQUIPVIEW_OPEN": the object and the wash flag.
    static std::pair<host::GameObject*, bool> WashBody(const std::any& body) {
        // Binds to the stored list without copying it. A short list throws from at(), and a wrong
        // element type from any_cast, so a changed body fails the test loudly.
        const auto& list = std::any_cast<const std::vector<std::any>&>(body);
        return {std::any_cast<host::GameObject*>(list.at(0)), std::any_cast<bool>(list.at(1))};
    }
    // System ids that count as locked. Empty means everything is unlocked.
    std::set<int> closed;
};

TEST_F(WorkshopWindowTest, AClosedWorkshopTipsAndOpensNoWindow) {
    closed = {EquipMakeViewMediator::kWorkshopSystem};
    Say(N::EQUIPMAKEVIEW_OPEN, std::int32_t{0});
    // Gives a window that was wrongly requested time to appear; checking for null at once would
    // pass even then.
    Frames(5);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{LocalizationText::GetText("EQUIPMAKE_DES01")});
    EXPECT_EQ(Count(N::START_DO_NOVICE), 0);
    EXPECT_EQ(Count(N::OPEN_NAVIGATION), 0);
}

TEST_F(WorkshopWindowTest, TheMakeTabRaisesTheNoviceStepsAtOnceAndTheMakePanelWhenItArrives) {
    // Marked before Open, since the first notifications are raised while the window opens.
    const std::size_t mark = Mark();
    Open(0);
    // MAKEVIEW_OPEN is absent from this list because the panel is still loading, which the
    // loadEquip check below confirms. The novice steps don't wait for it.
    EXPECT_EQ(Since(mark),
              (std::vector<std::string>{"START_DO_NOVICE 203", "START_DO_NOVICE 213", N::OPEN_NAVIGATION}));
    EXPECT_EQ(std::any_cast<std::string>(*LastBody(N::OPEN_NAVIGATION)), "EquipMakeView");
    EXPECT_TRUE(View()->loadEquip);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::MAKEVIEW_OPEN) == 1; }));
    host::GameObject* panel = std::any_cast<host::GameObject*>(*LastBody(N::MAKEVIEW_OPEN));
    // The notification must carry the very object kept in slot 0, and that object must hang under
    // the window.
    EXPECT_EQ(View()->List_Panel[0].Get(), panel);
    EXPECT_EQ(panel->Parent(), &View()->GetGameObject());
    EXPECT_FALSE(View()->loadEquip);
    EXPECT_EQ(View()->Text_Title->text, LocalizationText::GetText("EQUIPMAKE_EQUIP"));
}

TEST_F(WorkshopWindowTest, WashThenRecastLoadsTheSharedPanelOnceAndTellsItsMode) {
    Open(1);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::WASHEQUIPVIEW_OPEN) == 1; }));
    // The pointer and flag are copied out here, so they stay usable after the recast notification
    // is added to `heard`.
    const auto [washPanel, wash] = WashBody(*LastBody(N::WASHEQUIPVIEW_OPEN));
    EXPECT_TRUE(wash);
    EXPECT_EQ(View()->List_Panel[1].Get(), washPanel);
    EXPECT_TRUE(washPanel->ActiveSelf());
    const std::size_t mark = Mark();
    // Slot 1 is already filled, so this click must reuse it: same object, with only the flag
    // changed from true to false.
    Tab(2);
    // No load: the notification comes at once, and the recast mode shows the panel itself.
    EXPECT_EQ(Since(mark), (std::vector<std::string>{N::WASHEQUIPVIEW_OPEN, "START_DO_NOVICE 203",
                                                     "START_DO_NOVICE 213"}));
    const auto [recastPanel, recastWash] = WashBody(*LastBody(N::WASHEQUIPVIEW_OPEN));
    EXPECT_EQ(recastPanel, washPanel);
    EXPECT_FALSE(recastWash);
    // Leaving the wash tab hides the shared panel. The stub has no code that would show it again,
    // so it is still inactive here.
    EXPECT_FALSE(washPanel->ActiveSelf());
    EXPECT_FALSE(View()->loadRemake);
    EXPECT_EQ(View()->Text_Title->text, LocalizationText::GetText("EQUIPMAKE_REMAKE"));
    // A second load would finish only some frames later, so the copies are counted after a short
    // wait.
    Frames(3);
    int copies = 0;
    for (std::size_t i = 0; i < View()->GetGameObject().ChildCount(); ++i)
        copies += View()->GetGameObject().GetChild(i).Name() == "WashEquipView";
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(Count(N::WASHEQUIPVIEW_OPEN), 2);
}

TEST_F(WorkshopWindowTest, ATabBelowItsOpenLevelTipsAndRaisesNothing) {
    // Level 20 just reaches the make tab's threshold and falls short of 30 and 40, so tabs 1 to 3
    // are all refused while tab 0 opens.
    SetLevel(20);
    Open(0);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::MAKEVIEW_OPEN) == 1; }));
    const std::string title = View()->Text_Title->text;
    host::GameObject* makePanel = View()->List_Panel[0].Get();
    for (const int tab : {1, 2, 3}) {
        // Clears the previous tab's tip so that each pass must produce exactly one of its own.
        PopTips::ResetForTests();
        const std::size_t mark = Mark();
        Tab(tab);
        Frames(3);
        EXPECT_EQ(Tips(), std::vector<std::string>{"没有达到打开等级!"}) << "tab " << tab;
        EXPECT_TRUE(Since(mark).empty()) << "tab " << tab;
        EXPECT_EQ(View()->Text_Title->text, title) << "tab " << tab;
        EXPECT_FALSE(View()->Loading()) << "tab " << tab;
    }
    EXPECT_FALSE(makePanel->ActiveSelf()) << "the make tab was deselected by the first click";
}

TEST_F(WorkshopWindowTest, OpeningOnAGatedTabSelectsItWithNoPanel) {
    SetLevel(20);
    Open(1);
    Frames(3);
    EXPECT_EQ(Tips(), std::vector<std::string>{"没有达到打开等级!"});
    // The refused tab is still the selected one; only its panel and notifications are withheld.
    EXPECT_EQ(View()->cwd->m_preClickIndex, 1);
    EXPECT_FALSE(View()->List_Panel[1]);
    EXPECT_EQ(Count(N::WASHEQUIPVIEW_OPEN), 0);
    // Opening on tab 0 raises two novice steps, so zero here shows that the gate stops them as
    // well.
    EXPECT_EQ(Count(N::START_DO_NOVICE), 0);
}

TEST_F(WorkshopWindowTest, TabsFollowTheServersUnlocksAndTheRefineRowsLevel) {
    // Locking 5266 and 5267 hides tabs 1 and 2. Tab 3 depends on the level too: 39 is one short of
    // the 40 in its row and hides it even when 5233 is unlocked.
    const struct {
        int level;
        std::set<int> closed;
        std::array<bool, 4> shown;
    } cases[] = {
        {40, {}, {true, true, true, true}},
        {40, {5266, 5267}, {true, false, false, true}},
        {39, {}, {true, true, true, false}},
        {39, {5233}, {true, true, true, false}},
    };
    for (const auto& c : cases) {
        SetLevel(c.level);
        closed = c.closed;
        // Nothing closes the window between cases, so Open's wait can end at once. The tab flags
        // must already be right at that point.
        Open(0);
        for (int tab = 0; tab < 4; ++tab)
            EXPECT_EQ(TabObject(tab)->ActiveSelf(), c.shown[static_cast<std::size_t>(tab)])
                << "level " << c.level << ", tab " << tab;
    }
}

TEST_F(WorkshopWindowTest, ATabClickWhileAPanelLoadsIsIgnored) {
    Open(0);
    ASSERT_TRUE(View()->loadEquip);
    Tab(1);
    EXPECT_FALSE(View()->loadXiLian);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::MAKEVIEW_OPEN) == 1; }));
    // Extra frames after the panel's arrival show that the ignored click was dropped and not
    // queued for later.
    Frames(3);
    EXPECT_EQ(Count(N::WASHEQUIPVIEW_OPEN), 0);
    // Both steps come from opening on tab 0; the ignored click adds none.
    EXPECT_EQ(Count(N::START_DO_NOVICE), 2);
}

TEST_F(WorkshopWindowTest, ClosingAndReopeningLoadsEveryPanelAgain) {
    Open(3);
    ASSERT_TRUE(FramesUntil([&] { return Count(N::REFINEVIEW_OPEN) == 1; }));
    host::GameObject* first = std::any_cast<host::GameObject*>(*LastBody(N::REFINEVIEW_OPEN));
    EXPECT_EQ(View()->Text_Title->text, "精炼");
    // Clicks through the driver rather than calling the handler, so the button must really be
    // reachable. On failure hitPath is printed.
    const auto outcome = host::UiDriver::Click(std::string(kWindow) + "/Btn_Close");
    ASSERT_TRUE(outcome.reached) << outcome.hitPath;
    EXPECT_EQ(std::any_cast<std::string>(*LastBody(N::CLOSE_NAVIGATION)), "EquipMakeView");
    ASSERT_TRUE(FramesUntil([&] { return View() == nullptr; }));
    Open(3);
    // The count runs over the whole test, so 2 means the reopened window loaded its own refine
    // panel instead of reusing the first.
    ASSERT_TRUE(FramesUntil([&] { return Count(N::REFINEVIEW_OPEN) == 2; }));
    host::GameObject* second = std::any_cast<host::GameObject*>(*LastBody(N::REFINEVIEW_OPEN));
    EXPECT_EQ(View()->List_Panel[2].Get(), second);
    EXPECT_EQ(second->Parent(), &View()->GetGameObject());
    EXPECT_NE(View()->List_Panel[2].Get(), nullptr);
    (void)first;
}

TEST_F(WorkshopWindowTest, APanelArrivingAfterTheWindowClosedIsDestroyedAndNotAnnounced) {
    Open(0);
    ASSERT_TRUE(View()->loadEquip);
    // Closes while the make panel is still on its way, which the check above guarantees; without
    // it the test could pass without meeting the late arrival.
    Workshop().OnClickBtn_Close();
    Frames(10);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Count(N::MAKEVIEW_OPEN), 0);
    // The late panel must be found neither loose on the game layer nor under the window's path.
    EXPECT_EQ(host::GameObject::Find("UIRoot/CanvasLayers/Game/MakeView"), nullptr);
    EXPECT_EQ(host::GameObject::Find(std::string(kWindow) + "/MakeView"), nullptr);
}

TEST_F(WorkshopWindowTest, TheRefineRedPointFollowsTheWornAndBagItemsWhileTheWindowExists) {
    auto worn = std::make_shared<ItemVO>();
    // This item and the fodder below go in through the same call and differ only in index and
    // itemId. Index 3001 makes this one the worn sword; index 5 puts the other in the bag.
    worn->index = 3001;
    worn->itemId = 300101;
    worn->num = 1;
    worn->type = 2;
    worn->subType = 1;
    Items().UpateItem({worn});
    Open(0);
    // These pointers belong to the open window, so it must stay open for the rest of the test.
    const auto points = CommonWidget::GetRedPoint(View()->cwd.get());
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FALSE(points[3]->ActiveSelf()) << "no bag equipment to sacrifice";
    auto fodder = std::make_shared<ItemVO>();
    fodder->index = 5;
    fodder->itemId = 300102;
    fodder->num = 1;
    fodder->type = 2;
    fodder->subType = 1;
    // The fodder fits the level 0 row: same slot, quality 2 against the 1 asked, and a cost of 0,
    // so copper plays no part.
    Items().UpateItem({fodder});
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_TRUE(points[3]->ActiveSelf());
    Items().DeleteItem(5);
    // The point was lit through UPDATE_PARCEL_ITEM and is cleared through this other notification,
    // so both are shown to refresh it.
    Say(N::UPDATE_ROELEQUIPMENT_ITEM);
    EXPECT_FALSE(points[3]->ActiveSelf());
    EXPECT_FALSE(points[0]->ActiveSelf());
}

}  // namespace
}  // namespace workshop_window_test
}  // namespace workshop_test
