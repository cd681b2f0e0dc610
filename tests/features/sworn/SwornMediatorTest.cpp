// The older sworn screen and its controller: the panel each notification shows, the closing and
// the formed group's overlay, the close and chat buttons, and a controller that keeps its hands
// off a screen that is not the older one.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "features/chat/ChatProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/sworn/SwornLegacyPanelsFixture.h"
#include "features/sworn/legacy/Bottom_Manage_Sworn.h"
#include "features/sworn/legacy/Bottom_Name_Sworn.h"
#include "features/sworn/legacy/Panel_Rule_Sworn.h"
#include "features/sworn/legacy/Panel_Sort_Sworn.h"
#include "features/sworn/legacy/SwornMediator.h"
#include "features/sworn/legacy/SwornRelationShipView.h"
#include "features/sworn/legacy/SwornView.h"
#include "features/sworn/panel/Panel_Show_Sworn.h"
#include "host/widgets/Resources.h"
#include "support/FileText.h"
#include "ui/util/Util_ZADSeams.h"

namespace sworn_screens_test {
namespace sworn_mediator_test {
namespace {

namespace fs = std::filesystem;

// Dereferences the current proxy unchecked, so it may be called only while the fixture has one in
// place.
SwornProxy& Legacy() { return *SwornProxy::Current(); }

// The older screen's layout stands in for the shared asset, which otherwise carries the
// formation screen.
class SwornMediatorTest : public SwornLegacyPanelsTest {
protected:
    void SetUp() override {
        SwornLegacyPanelsTest::SetUp();
        facade->RegisterMediator(std::make_unique<SwornMediator>());
        // The stub ignores the item id and reads the fixture's field at the time of the call, so a
        // test changes the parcel count by assigning to items, even with the screen open.
        seams.Set(Util_ZADSeams::Instance().getParcelItemNumByID, [this](std::int32_t) { return items; });
        Team({kSelf, 7002, 7003});
    }
    // Must run before the first open. A test that leaves it out gets the shipped layout, as the
    // last test does on purpose.
    void UseOlderScreen() {
        host::Resources::Instance().Add(
            SwornView::kPath,
            test::ReadFile(fs::path(CLIENT_SOURCE_DIR) / "fixtures/ui/UI/SwornView/OlderSwornView.json"));
    }

    // The mediator registered in SetUp is expected under this name; the cast result is
    // dereferenced without a check.
    SwornMediator& Controller() {
        return *dynamic_cast<SwornMediator*>(facade->RetrieveMediator(SwornMediator::NAME));
    }
    // Opens the older screen on the vote (0) or the chosen group's management (1).
    SwornView& OpenOlder(std::int32_t index) {
        // The screen may need frames to load, so the notification alone is not enough and frames
        // run until it shows. The wait uses EXPECT because gtest's ASSERT macros cannot be used in
        // a function that returns a value. The returned reference needs a loaded view.
        Say(N::SWORNVIEW_OPEN, index);
        EXPECT_TRUE(FramesUntil([this] { return Visible(); }));
        return *Controller().mView();
    }
    // A view that has not loaded counts as not visible, so waits can use this from the first frame
    // on.
    bool Visible() {
        SwornView* view = Controller().mView();
        return view && view->GetGameObject().ActiveSelf();
    }
    // The panels showing, in the screen's field order.
    std::string Panels() {
        SwornView* view = Controller().mView();
        if (!view) return "<none>";
        std::string shown;
        const std::pair<const char*, host::Component*> panels[] = {{"Sort", view->Panel_Sort},
                                                                   {"Rule", view->Panel_Rule},
                                                                   {"Name", view->Bottom_Name},
                                                                   {"Manage", view->Bottom_Manage}};
        for (const auto& [name, panel] : panels)
            if (panel->GetGameObject().ActiveSelf()) shown += shown.empty() ? name : std::string(" ") + name;
        return shown;
    }
    // Joins atlas and sprite name with a colon, the form the expected titles below use.
    std::string Title() {
        SwornView* view = Controller().mView();
        return view ? view->Image_Title->sprite.atlas + ":" + view->Image_Title->sprite.name : "<none>";
    }
    // Seniority follows the position in ids: {kSelf, 7002, 7003} become places 1, 2 and 3. The
    // group is added to the dictionary and also made the chosen one, so with several calls the
    // last is chosen while the earlier ones stay listed.
    void ChooseGroup(std::int32_t id, std::vector<std::int64_t> ids, const std::string& name) {
        SwornProxy::SwornData data;
        data.id = id;
        data.name = name;
        for (std::size_t i = 0; i < ids.size(); ++i)
            data.List_RoleID_Index.emplace_back(ids[i], static_cast<std::int32_t>(i + 1));
        Legacy().Dic_GroupID_SwornData[id] = data;
        Legacy().mData = data;
        Legacy().curGroupID = id;
    }

    std::int32_t items = 1;
};

TEST_F(SwornMediatorTest, EachNotificationMovesTheScreenAsItsRowSays) {
    // One row is a scene, the notification under test with its body, and the state expected
    // afterwards.
    struct Case {
        const char* what;
        // The notifications that set the scene, after the screen opened on the vote.
        std::vector<std::pair<std::string, std::any>> before;
        std::string name;
        std::any body;
        bool visible;
        std::string panels;
        std::string title;
    };
    // The Rule panel goes with the Confirm title; the other three share their names with their
    // sprites.
    const std::string kRule = "SpriteSheet/SwornUI:Confirm_Sworn";
    const std::string kSort = "SpriteSheet/SwornUI:Sort_Sworn";
    const std::string kName = "SpriteSheet/SwornUI:Name_Sworn";
    const std::string kManage = "SpriteSheet/SwornUI:Manage_Sworn";
    // Moves the screen off the vote first. Without it a step back to the vote, or one that changes
    // nothing, would look the same as the state after opening.
    const std::pair<std::string, std::any> kToSort{N::SWORNVIEW_SORT_OPEN, {}};
    // The server's step reads 0 as close, 1 as vote and 3 as naming, and 7 leaves the screen as it
    // was. Step 2 depends on the panel showing and has its own test. Rows that close still expect
    // "Rule", because closing hides the screen and leaves the panels' own flags alone.
    const Case cases[] = {
        {"the vote", {}, N::SWORNVIEW_OPEN, std::int32_t{0}, true, "Rule", kRule},
        {"management", {}, N::SWORNVIEW_OPEN, std::int32_t{1}, true, "Manage", kManage},
        {"ordering", {}, N::SWORNVIEW_SORT_OPEN, {}, true, "Sort", kSort},
        {"naming after ordering",
         {kToSort},
         N::CMD_SWORN_SORTROLECOMPLETE,
         std::vector<std::int32_t>{3, 12},
         true,
         "Name",
         kName},
        {"the server's vote step", {kToSort}, N::CMD_SWORN_UI_OUT, std::int32_t{1}, true, "Rule", kRule},
        {"the server's naming step", {kToSort}, N::CMD_SWORN_UI_OUT, std::int32_t{3}, true, "Name", kName},
        {"the server's close", {}, N::CMD_SWORN_UI_OUT, std::int32_t{0}, false, "Rule", kRule},
        {"an unknown step", {kToSort}, N::CMD_SWORN_UI_OUT, std::int32_t{7}, true, "Sort", kSort},
        {"a refused vote", {}, N::CMD_SWORN_VOTE_OUT, std::int32_t{0}, false, "Rule", kRule},
        {"an agreed vote", {}, N::CMD_SWORN_VOTE_OUT, std::int32_t{1}, true, "Rule", kRule},
        {"closing", {}, N::SWORNVIEW_CLOSE, {}, false, "Rule", kRule},
        {"leaving", {}, N::CMD_SWORN_EXIT, std::int32_t{12}, false, "Rule", kRule},
        {"too little friendliness", {}, N::CMD_SWORN_FRIENDLY_NOENOUGH, {}, false, "Rule", kRule},
        {"a pick's echo", {kToSort}, N::CMD_SWORN_SORTROLECLICK, std::int32_t{1}, true, "Sort", kSort},
        {"a record while ordering", {kToSort}, N::CMD_SWORNSHIP1, {}, true, "Sort", kSort},
    };
    UseOlderScreen();
    ChooseGroup(12, {kSelf, 7002, 7003}, "桃园|三|义");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one screen, and this brings it back to the vote, shown again if the
        // previous case closed it.
        OpenOlder(0);
        for (const auto& [name, body] : c.before) Say(name, body);
        Say(c.name, c.body);
        // Hiding may take frames, so the state is awaited. The panels and the title are compared
        // afterwards, on the settled screen.
        EXPECT_TRUE(FramesUntil([&] { return Visible() == c.visible; }));
        EXPECT_EQ(Panels(), c.panels);
        EXPECT_EQ(Title(), c.title);
        // Drops what this case sent, so it does not pile up for the next one.
        Sent();
    }
}

TEST_F(SwornMediatorTest, TheVoteStartsFromNoVotesAndAnAgreementRedrawsIt) {
    UseOlderScreen();
    // All three start as agreed, so the zeros expected after opening can only come from the
    // opening itself.
    Legacy().Dic_RoleID_Vote = {{kSelf, 1}, {7002, 1}, {7003, 1}};
    SwornView& view = OpenOlder(0);
    EXPECT_EQ(Legacy().Dic_RoleID_Vote,
              (std::map<std::int64_t, std::int32_t>{{kSelf, 0}, {7002, 0}, {7003, 0}}));
    EXPECT_TRUE(CellObject(*view.Panel_Rule->List_Role[1], "Text_Wait").ActiveSelf());
    // The vote goes into the proxy before the notification, whose body carries just the 1 and no
    // role id; the redraw takes the voter from the proxy. Row 1 is 7002 and row 2 is 7003, the
    // order given to Team.
    Legacy().Dic_RoleID_Vote[7002] = 1;
    Say(N::CMD_SWORN_VOTE_OUT, std::int32_t{1});
    EXPECT_FALSE(CellObject(*view.Panel_Rule->List_Role[1], "Text_Wait").ActiveSelf());
    EXPECT_TRUE(CellObject(*view.Panel_Rule->List_Role[2], "Text_Wait").ActiveSelf());
    EXPECT_TRUE(Raised().empty()) << "one vote is missing";
    // The last agreement moves the screen on to the ordering.
    Legacy().Dic_RoleID_Vote[kSelf] = 1;
    Legacy().Dic_RoleID_Vote[7003] = 1;
    // With all three votes at 1 this same notification goes beyond the redraw and opens the
    // ordering.
    Say(N::CMD_SWORN_VOTE_OUT, std::int32_t{1});
    EXPECT_EQ(Panels(), "Sort");
    EXPECT_TRUE(view.Panel_Sort->IsCaptain);
}

TEST_F(SwornMediatorTest, TheServersLastStepNamesWhileOrderingElseClosesWithTheOverlay) {
    UseOlderScreen();
    OpenOlder(0);
    // Step 2 is sent twice in this test with different results: while Sort shows it leads to Name,
    // and while Name shows it closes the screen and brings up the overlay.
    Say(N::SWORNVIEW_SORT_OPEN);
    Say(N::CMD_SWORN_UI_OUT, std::int32_t{2});
    EXPECT_EQ(Panels(), "Name");
    EXPECT_TRUE(Controller().mView()->Bottom_Name->IsCaptain);
    // Gives an overlay time to appear, so that its absence means more than a check made too early.
    Frames(3);
    EXPECT_FALSE(Panel_Show_Sworn::Instance) << "no overlay while the group is named";

    // Naming showing: the group is formed.
    Say(N::CMD_SWORN_UI_OUT, std::int32_t{2});
    // The closing and the overlay may finish on different frames, so both are awaited together.
    EXPECT_TRUE(FramesUntil([this] { return !Visible() && Panel_Show_Sworn::Instance; }));
    EXPECT_TRUE(Panel_Show_Sworn::Instance->GetGameObject().ActiveSelf());
}

TEST_F(SwornMediatorTest, TheCloseButtonRefusesForTheCurrentGroupAndTheChatButtonOpensTheChat) {
    UseOlderScreen();
    ChooseGroup(12, {kSelf, 7002}, "桃园|双|义");
    SwornView& view = OpenOlder(1);
    // Clears what opening sent, so the later comparison sees the close button's message alone.
    Sent();
    facade->heard.clear();
    facade->RegisterProxy(std::make_unique<ChatProxy>());
    // A tab other than the default zero shows that the button passes on the chat's current tab as
    // the notification's body.
    facade->RetrieveProxy<ChatProxy>()->currentTab = 3;
    Click(view.Btn_Dialoge);
    // Has to be an ASSERT: the next line reads back() of this list, which must not be empty.
    ASSERT_EQ(facade->Names(), std::vector<std::string>{N::MAIN_UI_CHAT_SHOW});
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard.back().body), 3);
    EXPECT_TRUE(Visible());

    // The bytes are 0x1939, or 6457, low byte first, then the answer in one byte and the group id
    // in four.
    Click(view.Btn_Close);
    // 6457: refuse (0) for group 12.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x39, 0x19, 0x00, 0x0C, 0x00, 0x00, 0x00}}));
    EXPECT_TRUE(FramesUntil([this] { return !Visible(); }));
    // Closing hides the view and keeps the object, so a later open can show the same one.
    EXPECT_NE(Controller().mView(), nullptr) << "the screen is kept";
}

TEST_F(SwornMediatorTest, AnItemGainedRefreshesTheRenameCostOnlyWhileManagementShows) {
    UseOlderScreen();
    ChooseGroup(12, {kSelf, 7002}, "桃园|双|义");
    // Set before opening, since the rename cost is to be drawn with no item in the parcel.
    items = 0;
    SwornView& view = OpenOlder(1);
    // The separators of "桃园|双|义" are dropped here, with no space in their place.
    EXPECT_EQ(view.Bottom_Manage->InputField->GetText(), "桃园双义");
    Click(view.Bottom_Manage->Btn_ModifyName);
    // The reference is used to the end of the test, across a second open, which relies on the
    // screen being kept and not rebuilt.
    host::GameObject& mark = CellObject(view.Bottom_Manage->CoseItem->GetGameObject(), "Select (1)");
    EXPECT_TRUE(mark.ActiveSelf()) << "no rename item: the buy mark";
    items = 1;
    Say(N::GET_ITEM_ZAD);
    EXPECT_FALSE(mark.ActiveSelf());

    // The count is back to 0, so a refresh would bring the buy mark back. That it stays hidden
    // shows the notification was passed over while the vote is up.
    items = 0;
    OpenOlder(0);
    Say(N::GET_ITEM_ZAD);
    EXPECT_FALSE(mark.ActiveSelf()) << "management is not showing";
}

// The relationship list's choice opens the older screen on that group's management.
TEST_F(SwornMediatorTest, AGroupChosenInTheRelationshipListOpensItsManagement) {
    UseOlderScreen();
    ChooseGroup(3, {7002, kSelf}, "金兰|双|契");
    ChooseGroup(5, {kSelf, 7003}, "桃园|双|义");
    // Empties the chosen record, so the management text checked below has to be filled in after
    // the click. Both groups stay in the dictionary for the list to show.
    Legacy().mData.reset();
    SwornRelationShipView::OpenSworbRelationshipView();
    ASSERT_TRUE(FramesUntil([] { return SwornRelationShipView::Instance.Get() != nullptr; }));
    Frames(2);
    SwornRelationShipView& list = *SwornRelationShipView::Instance.Get();
    ASSERT_EQ(list.List_GO.size(), 2u);
    // Row 0 is group 3 and row 1 is group 5, which the text 桃园双义 confirms.
    Click(list.List_GO[1].Get()->GetComponent<host::Button>());
    ASSERT_TRUE(FramesUntil([this] { return Visible(); }));
    EXPECT_EQ(Panels(), "Manage");
    EXPECT_EQ(Controller().curType, SwornMediator::SwornViewType::Manage);
    EXPECT_EQ(Controller().mView()->Bottom_Manage->InputField->GetText(), "桃园双义");
    // The player holds place 1 in group 5 but place 2 in group 3.
    EXPECT_TRUE(Controller().mView()->Bottom_Manage->IsCaptain);
}

// No ChooseGroup call here: mData is empty, and opening must neither fail on that nor fill it.
TEST_F(SwornMediatorTest, ManagementWithoutAChosenGroupShowsUnfilled) {
    UseOlderScreen();
    SwornView& view = OpenOlder(1);
    EXPECT_EQ(Panels(), "Manage");
    EXPECT_EQ(view.Bottom_Manage->InputField->GetText(), "");
    EXPECT_FALSE(Legacy().mData);
}

TEST_F(SwornMediatorTest, WithoutTheOlderScreenEveryHandlerLeavesThingsAlone) {
    // Replayed twice, with no screen loaded and with the formation screen up. The bodies cover
    // both vote answers and the steps that would close the screen or raise the overlay.
    const std::pair<std::string, std::any> touching[] = {
        {N::SWORNVIEW_CLOSE, {}},
        {N::CMD_SWORNSHIP1, {}},
        {N::CMD_SWORN_VOTE_OUT, std::int32_t{0}},
        {N::CMD_SWORN_VOTE_OUT, std::int32_t{1}},
        {N::CMD_SWORN_UI_OUT, std::int32_t{0}},
        {N::CMD_SWORN_UI_OUT, std::int32_t{2}},
        {N::SWORNVIEW_SORT_OPEN, {}},
        {N::CMD_SWORN_SORTROLECLICK_BACK, std::int32_t{7002}},
        {N::GET_ITEM_ZAD, {}},
        {N::CMD_SWORN_FRIENDLY_NOENOUGH, {}},
    };
    // Not loaded yet.
    for (const auto& [name, body] : touching) Say(name, body);
    // Time for a wrongly started load or overlay to show up before its absence is checked.
    Frames(3);
    EXPECT_EQ(UIManager::GetUI("SwornView"), nullptr);
    EXPECT_FALSE(Panel_Show_Sworn::Instance);
    EXPECT_TRUE(Sent().empty());

    // The shared asset as the client ships it: the formation screen opens, the controller keeps
    // nothing and its handlers leave that screen be.
    Say(N::SWORNVIEW_OPEN, std::int32_t{0});
    // View() finds the formation screen while the controller's mView() stays null; the handlers
    // have that null to go by.
    ASSERT_TRUE(FramesUntil([this] { return View() != nullptr; }));
    Frames(3);
    EXPECT_EQ(Controller().mView(), nullptr);
    for (const auto& [name, body] : touching) Say(name, body);
    Say(N::CMD_SWORN_SORTROLECOMPLETE, std::vector<std::int32_t>{3, 0});
    Frames(3);
    EXPECT_EQ(Controller().mView(), nullptr);
    // The close notifications were among those replayed, so the formation screen being active
    // shows they did not reach it.
    EXPECT_TRUE(View()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Panel_Show_Sworn::Instance);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace sworn_mediator_test
}  // namespace sworn_screens_test
