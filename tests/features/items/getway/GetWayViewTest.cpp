/*
 * Drives the ways-to-obtain window from an item's table row to the notification its entries send.
 * The item's getWay list picks the window template and the entries, the novice guide's state
 * changes their order, and clicks are checked by what the facade heard, by tips or by seams, and
 * by whether the window is still shown. The tests often clear facade->heard after opening, so that
 * what the opening itself sent is not counted. The current scene and the touches are global state
 * and are reset around the tests.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/records/ScenePo.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "features/items/getway/GetWaySeams.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "host/input/Input.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "tests/features/items/getway/GetWayFixture.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/UIManager.h"
#include "world/scene/SceneController.h"

namespace {

using namespace getway_test;

class GetWayViewTest : public GetWayTest {
protected:
    // The tables are written before the facade is made, so its proxies find the rows. The scene is
    // static and might otherwise be left from an earlier test; several tests depend on starting
    // without one.
    void SetUp() override {
        GetWayTest::SetUp();
        WriteTables(
            {{"NewItem", ItemRow(1001, "商会货", "7|8") + ItemRow(1002, "摆摊货", "10|11|99") +
                             ItemRow(1003, "助手货", "10|99") + ItemRow(1004, "石室货", "22|45") +
                             ItemRow(1005, "无门货", "15") + ItemRow(1006, "空货", "") +
                             ItemRow(1007, "坏货", "10|x|11") + ItemRow(1008, "炼历货", "17|18") +
                             ItemRow(1009, "岛货", "21|46") + ItemRow(1010, "合货", "14") +
                             ItemRow(1011, "孤货", "14")},
             {"Newbie", R"(<R id="1" newbie_group="42" newbie_step="1" triggering="421"/>)"},
             // The island's activity: one player walks to its NPC.
             {"GameSystem", R"(<R id="5133" name="岛" npcId="777" needPlayerNum="1" teamTarget="0"/>)"},
             {"Compose",
              R"(<R id="1" type="1" typeName="" makeItem="1010" costItem="2001|3,2002|1" costMoney=""/>)"
              R"(<R id="2" type="1" typeName="" makeItem="1010" costItem="2003|1" costMoney=""/>)"}});
        Facade();
        SceneController::curScenePo.reset();
    }
    // Scene and touch state outlive the fixture object, so they are cleared before the base takes
    // the rest down.
    void TearDown() override {
        SceneController::curScenePo.reset();
        host::Input::ResetForTests();
        GetWayTest::TearDown();
    }
};

// Item 1001 lists ways 7 and 8, which gives two entries; quick buy is added by the window and
// comes third while trigger 421 waits. It is also the entry with the corner mark.
TEST_F(GetWayViewTest, TwoWaysOpenTheShortWindowWithQuickBuyLastUntilTheGuidePassed421) {
    Guide(false);
    ASSERT_TRUE(OpenWays(1001, 3));
    EXPECT_EQ(Ways().state, 0);
    EXPECT_EQ(Ways().View()->uiAssetName(), GetWayView::kNoScrollAssetName);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"商会", "元宝商城", "快捷购买"}));
    const std::vector<GetWayItemView*> entries = Entries();
    EXPECT_FALSE(entries[0]->imgCornetMark->GetGameObject().ActiveSelf());
    EXPECT_TRUE(entries[2]->imgCornetMark->GetGameObject().ActiveSelf());
    // Heard in this order: 57, then 421. The scrolling window, which has no quick buy, sends 57
    // alone.
    EXPECT_EQ(NoviceTriggers(), (std::vector<std::int32_t>{57, 421}));

    // The header: the coloured name, the kind line, the description with its line breaks.
    GetWayView& view = *Ways().View();
    EXPECT_NE(view.txtPropTipItemName->text.find("商会货"), std::string::npos);
    EXPECT_EQ(view.txtDesc03->text, "<color=8b98a1>物品</color>");
    EXPECT_FALSE(view.txtDesc02->GetGameObject().ActiveSelf());
    host::GameObject& content = view.propTipContent->GetGameObject();
    ASSERT_EQ(content.ChildCount(), 1u);
    EXPECT_EQ(content.GetChild(0).GetComponent<host::Text>()->text, "第一行\n第二行");

    // Once the guide has passed 421 an opening puts quick buy first, rebuilt from scratch.
    Guide(true);
    // Without this the triggers of the first opening would still be in the list, and the check
    // below would see four instead of two.
    facade->heard.clear();
    // The pair comes as a vector here and as an array in OpenWays; both forms have to open the
    // window.
    Say(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{1001, 3});
    Frame();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"快捷购买", "商会", "元宝商城"}));
    // content was taken from the first opening. One child, not two, shows that the old description
    // line was removed before the new one was added.
    EXPECT_EQ(content.ChildCount(), 1u);
    EXPECT_EQ(NoviceTriggers(), (std::vector<std::int32_t>{57, 421}));
}

// Item 1002 lists three ways, 10, 11 and 99, one more than the short window takes, so state
// becomes 1 and the scrolling asset is used.
TEST_F(GetWayViewTest, MoreThanTwoWaysScrollWithoutQuickBuyAndTheOtherTemplateClosesThem) {
    Guide(false);
    ASSERT_TRUE(OpenWays(1002));
    EXPECT_EQ(Ways().state, 1);
    EXPECT_EQ(Ways().View()->uiAssetName(), GetWayView::kScrollAssetName);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"摆摊", "生活技能", "更多获取途径"}));
    EXPECT_EQ(NoviceTriggers(), (std::vector<std::int32_t>{57}));

    // Two ways next: the short window replaces the scrolling one.
    ASSERT_TRUE(OpenWays(1001));
    // Gives the replaced window time to leave the UI manager before it is looked up by its asset
    // name.
    Frames(2);
    EXPECT_EQ(UIManager::GetUI(GetWayView::kScrollAssetName), nullptr);
    EXPECT_EQ(Ways().View()->uiAssetName(), GetWayView::kNoScrollAssetName);
}

// Item 1003 lists 10 before 99, yet 99, the assistant, leads until the guide has passed 421; then
// the table's order returns. It has two ways but, unlike 1001, gets no quick buy. Rooms are the
// way number less 21: 22 gives room 1 and 45 gives room 24.
TEST_F(GetWayViewTest, TheAssistantComesFirstBeforeTheGuideAndRoomsAreNumberedFrom1To24) {
    Guide(false);
    ASSERT_TRUE(OpenWays(1003));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"更多获取途径", "摆摊"}));
    Guide(true);
    ASSERT_TRUE(OpenWays(1003));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"摆摊", "更多获取途径"}));
    ASSERT_TRUE(OpenWays(1004));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Tovan岛第1室", "Tovan岛第24室"}));
    // Way 15 yields no entry, but the window still opens; the empty list also shows that the two
    // room entries from before were cleared.
    ASSERT_TRUE(OpenWays(1005));
    EXPECT_TRUE(Labels().empty());
}

TEST_F(GetWayViewTest, AnItemWithoutARowOrWaysOpensNothingAndABadWayKeepsTheEntriesBeforeIt) {
    Say(N::SHOW_GET_WAY_VIEW, std::array<std::int32_t, 2>{4242, 1});
    // Waiting a few frames makes the null check meaningful, since a window that was merely slow
    // would have had time to appear.
    Frames(3);
    EXPECT_EQ(Ways().View(), nullptr);
    EXPECT_TRUE(Logged("no item row 4242"));
    Say(N::SHOW_GET_WAY_VIEW, std::array<std::int32_t, 2>{1006, 1});
    Frames(3);
    EXPECT_EQ(Ways().View(), nullptr);
    EXPECT_TRUE(Logged("策划 检查道具getway"));
    // A body that is no pair is refused.
    Say(N::SHOW_GET_WAY_VIEW, std::int32_t{1001});
    Frames(3);
    EXPECT_EQ(Ways().View(), nullptr);

    // In "10|x|11" reading stops at x: way 10 is already an entry and stays, while the valid 11
    // after it is dropped.
    ASSERT_TRUE(OpenWays(1007));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"摆摊"}));
}

// With the guide passed, quick buy holds index 0 of item 1001, so its table ways 7 and 8 are
// entries 1 and 2. The three ways of 1002 keep their table order from index 0.
TEST_F(GetWayViewTest, EachEntrySendsThePlayerToItsSourceAndMostClose) {
    Guide(true);
    struct Case {
        std::int32_t item;
        std::size_t entry;
        const char* heard;
        std::any body;
        bool closes;
    };
    const Case cases[] = {
        {1001, 1, N::COMMERCETOTALVIEW_OPEN, std::vector<std::int32_t>{1, 0, 0}, true},
        {1001, 2, N::COMMERCETOTALVIEW_OPEN, std::vector<std::int32_t>{2, 5, 1001, 1}, false},
        {1002, 0, N::STALL_OPEN_AND_SEARCHAPPOINT, std::int32_t{1002}, true},
        {1002, 1, N::SHOW_SKILLS_UI, std::vector<std::int32_t>{3, 1002}, true},
        {1008, 0, N::UI_QOVACTIVITY_PANEL_SHOW_PANNEL_AND_DETAIL, std::int32_t{5106}, true},
        {1008, 1, N::UI_QOVACTIVITY_PANEL_SHOW_PANNEL_AND_DETAIL, std::int32_t{5112}, true},
    };
    for (const Case& c : cases) {
        // Joins item and entry into one number for the failure message: item 1008, entry 1 shows
        // as 10081.
        SCOPED_TRACE(c.item * 10 + static_cast<std::int32_t>(c.entry));
        ASSERT_TRUE(OpenWays(c.item, 5));
        facade->heard.clear();
        Entries()[c.entry]->BtnOnClick();
        const auto bodies = BodiesOf(c.heard);
        ASSERT_EQ(bodies.size(), 1u);
        // std::any has no equality, so the type held by the expected body decides how the two are
        // compared. A sent body of the other type makes the value cast throw and fails the test.
        if (const auto* list = std::any_cast<std::vector<std::int32_t>>(&c.body))
            EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(bodies[0]), *list);
        else
            EXPECT_EQ(std::any_cast<std::int32_t>(bodies[0]), std::any_cast<std::int32_t>(c.body));
        EXPECT_EQ(Ways().View() == nullptr, c.closes);
        // An entry closes the window silently; GET_WAY_VIEW_CLOSE is kept for a touch outside it,
        // tested further down.
        EXPECT_TRUE(BodiesOf(N::GET_WAY_VIEW_CLOSE).empty());
        Frames(2);
    }
    // The assistant searches for the item's name.
    ASSERT_TRUE(OpenWays(1002));
    facade->heard.clear();
    Entries()[2]->BtnOnClick();
    const auto elf = BodiesOf(N::ELFVIEW_OPEN);
    ASSERT_EQ(elf.size(), 1u);
    // The assistant's body is a list of mixed values: the int32 1, then the item's name as a
    // std::string. Casting to a const reference avoids copying the list.
    const auto& array = std::any_cast<const std::vector<std::any>&>(elf[0]);
    EXPECT_EQ(std::any_cast<std::int32_t>(array[0]), 1);
    EXPECT_EQ(std::any_cast<std::string>(array[1]), "摆摊货");
    EXPECT_EQ(Ways().View(), nullptr);
}

// Three conditions are met one after another: a known open room, a known scene, and a scene that
// is no room. Because went and selected are compared whole at the end, they also prove that the
// blocked clicks neither walked nor selected a room.
TEST_F(GetWayViewTest, IslandRoomsNeedAnOpenRoomAndAPlaceOutsideTheRoomsAndKeepTheWindow) {
    ASSERT_TRUE(OpenWays(1004));
    // No open room known.
    Entries()[0]->BtnOnClick();
    EXPECT_EQ(Tips(), std::vector<std::string>{"该石室未开启！"});
    std::vector<std::int32_t> went, selected;
    // Room 24 alone is open, which is entry 1 of item 1004; entry 0 is room 1.
    seams.Set(GetWaySeams::Instance().getOpenRoomByIndex, [](std::int32_t room) { return room == 24; });
    seams.Set(GetWaySeams::Instance().selectRoomID, [&](std::int32_t room) { selected.push_back(room); });
    facade->RegisterProxy(std::make_unique<QOVActivityProxy>());
    seams.Set(ActivitySeams::Instance().runToNpc, [&](std::int32_t npc) { went.push_back(npc); });
    // Empties the tips so that the next comparison sees just the one from the following click.
    PopTips::ResetForTests();
    // The room is open now, but no scene is set, and that is answered with the same tip as
    // standing in a room.
    Entries()[1]->BtnOnClick();
    EXPECT_EQ(Tips(), std::vector<std::string>{"你已身处石室"});
    ScenePo room;
    room.id = 215001;
    SceneController::curScenePo = room;
    PopTips::ResetForTests();
    Entries()[1]->BtnOnClick();
    EXPECT_EQ(Tips(), std::vector<std::string>{"你已身处石室"});
    ScenePo town;
    town.id = 10001;
    SceneController::curScenePo = town;
    // Scene 10001 lets the player go: 777 is the npcId of the GameSystem row 5133 written in
    // SetUp, and 24 is the room passed on for selection.
    Entries()[1]->BtnOnClick();
    EXPECT_EQ(went, std::vector<std::int32_t>{777}) << "the island's activity walks to its NPC";
    EXPECT_EQ(selected, std::vector<std::int32_t>{24});
    EXPECT_NE(Ways().View(), nullptr);
}

TEST_F(GetWayViewTest, ATouchEndingOutsideTheHeaderAndTheListClosesAndSaysSo) {
    ASSERT_TRUE(OpenWays(1001));
    GetWayView& view = *Ways().View();
    host::RectTransform& header = view.rectTransPropTipBg();
    // Both areas get fixed sizes and places, so the touch points below do not depend on the
    // prefab's layout.
    header.SetSizeDelta({400, 200});
    header.SetAnchoredPosition({0, 200});
    host::RectTransform& list = view.rectTransGetWayBg();
    list.SetSizeDelta({400, 200});
    list.SetAnchoredPosition({0, -100});
    Frame();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the header, well
    // inside its edges.
    const std::array<glm::vec3, 4> corners = header.GetWorldCorners();
    const glm::vec2 inHeader = host::RectTransformUtility::WorldToScreenPoint(
        UIManager::uiCamera(), (corners[0] + corners[2]) * 0.5f);
    host::Input::SetTouches({host::Touch{0, inHeader, host::TouchPhase::Ended}});
    Frames(2);
    ASSERT_NE(Ways().View(), nullptr);
    EXPECT_TRUE(BodiesOf(N::GET_WAY_VIEW_CLOSE).empty());

    // A thousand pixels off in both directions clears the header and the list alike.
    host::Input::SetTouches({host::Touch{0, inHeader + glm::vec2(1000, 1000), host::TouchPhase::Ended}});
    Frame();
    // Cleared so that the ended touch cannot close the window that is opened again below.
    host::Input::SetTouches({});
    EXPECT_EQ(Ways().View(), nullptr);
    EXPECT_EQ(BodiesOf(N::GET_WAY_VIEW_CLOSE).size(), 1u);
    Frames(2);
    EXPECT_EQ(UIManager::GetUI(GetWayView::kNoScrollAssetName), nullptr);

    // A score-shop purchase answer closes a shown window.
    ASSERT_TRUE(OpenWays(1001));
    Say(N::SHOPVIEW_GET_SHOP_BUY, std::vector<std::int32_t>{1, 1});
    EXPECT_EQ(Ways().View(), nullptr);
}

// Item 1009 lists 21, the island itself, and 46, the dragon gate: the two numbers on either side
// of the room range 22 to 45.
TEST_F(GetWayViewTest, TheIslandWalksToItsNpcAtOnceInATownAndAsksFirstElsewhere) {
    ASSERT_TRUE(OpenWays(1009));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Tovan岛", "龙门秘境"}));
    // Without a scene nothing happens; the dragon gate leaves the window open.
    Entries()[0]->BtnOnClick();
    EXPECT_TRUE(BodiesOf(N::START_RUN2NPC_AND_DOING_ACITVITY).empty());
    Entries()[1]->BtnOnClick();
    EXPECT_EQ(std::any_cast<std::int32_t>(BodiesOf(N::UI_QOVACTIVITY_PANEL_SHOW_PANNEL_AND_DETAIL).at(0)),
              5140);
    ASSERT_NE(Ways().View(), nullptr);

    ScenePo dungeon;
    // Scene type 2 stands for elsewhere: the click brings up a question, and until it is answered
    // nothing is sent and the window stays.
    dungeon.type = 2;
    SceneController::curScenePo = dungeon;
    Entries()[0]->BtnOnClick();
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_TRUE(BodiesOf(N::START_RUN2NPC_AND_DOING_ACITVITY).empty());
    EXPECT_NE(Ways().View(), nullptr);
    MessageBox::Hide();

    ScenePo town;
    town.type = 1;
    SceneController::curScenePo = town;
    facade->heard.clear();
    Entries()[0]->BtnOnClick();
    // The exact list fixes the order: the walk is requested first, then the skills window and this
    // one are hidden.
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{N::START_RUN2NPC_AND_DOING_ACITVITY,
                                                         N::HIDE_SKILLS_UI, N::HIDE_GET_WAY_VIEW}));
    EXPECT_EQ(std::any_cast<OpenNpcDialogVO>(facade->heard[0].body).NpcId, 201011002);
    EXPECT_EQ(Ways().View(), nullptr);
}

// Two recipes make item 1010. The last one costs "2003|1", so 2003 is expected and not 2001 from
// the first. Item 1011 has the same way but no recipe; it gives material 0 and still opens the
// compose window.
TEST_F(GetWayViewTest, TheComposeWayOpensTheComposeWindowOnTheLastRecipesFirstMaterial) {
    for (const auto& [item, material] : {std::pair{1010, 2003}, std::pair{1011, 0}}) {
        SCOPED_TRACE(item);
        // Starting from -1, which neither case expects, proves that the click wrote the value,
        // even when that value is 0.
        BagItemFuctionViewProxy::Current()->materialId = -1;
        ASSERT_TRUE(OpenWays(item));
        ASSERT_EQ(Labels(), std::vector<std::string>{"合成"});
        facade->heard.clear();
        Entries()[0]->BtnOnClick();
        EXPECT_EQ(BagItemFuctionViewProxy::Current()->materialId, material);
        EXPECT_EQ(facade->Names(),
                  (std::vector<std::string>{N::OPEN_ITEM_COMPOSE_VIEW, N::HIDE_GET_WAY_VIEW}));
        Frames(2);
    }
}

}  // namespace
