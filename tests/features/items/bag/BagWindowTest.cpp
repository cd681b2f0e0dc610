/*
 * Drives the bag window, its parcel page and the temporary bag by notifications, then checks the
 * widgets they show and the notifications they send. Facade builds the proxies and the mediators,
 * records enter through ItemProxy's UpateItem, and OpenBag raises the window and steps frames
 * until the page is shown. Facade has to come before the records, because it registers a new
 * ItemProxy. What was sent piles up in facade->heard, so a test clears that list before judging a
 * later step. Tests that run several cases drop the facade and step a frame between them.
 */
#include <gtest/gtest.h>

#include <any>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/ItemVO.h"
#include "features/items/bag/BagPackMediator.h"
#include "features/items/bag/BagPackView.h"
#include "features/items/bag/ParcelMediator.h"
#include "features/items/bag/ParcelView.h"
#include "features/items/bag/TempBagMediator.h"
#include "features/items/bag/TempBagView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/ItemTipSeams.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "host/widgets/UiDriver.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"

namespace {

using N = NotificationConstant;

// The item table's columns, named once in its first row.
constexpr const char* kItemColumns =
    R"(<R id="9999" name="" type="0" subType="0" career="0" lv="0" quality="0" icon="" descrip="")"
    R"( itemIndex="0" recoverPrice="0"/>)";

// Sets no type or sub type on the record, so a test that needs them there assigns them itself, as
// the soul stone test does with type 4.
ItemVOPtr Item(std::int32_t index, std::int32_t itemId, std::int32_t num = 1, std::int32_t packTab = 2) {
    auto item = std::make_shared<ItemVO>();
    item->index = index;
    item->itemId = itemId;
    item->num = num;
    item->packTab = packTab;
    return item;
}

class BagWindowTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        Tables("1|2|3|4|5|6|7|8");
    }
    // Eight cell prices leave cells for sale up to 65; seven stop at 60.
    void Tables(const std::string& prices) {
        // Items 10 to 14 are the five parts of the one suit; its itemId6 to itemId8 are 0 and
        // don't count as parts. Its only tier needs two parts and gives 100 of attribute 1 and 250
        // of attribute 2. Attribute 2 is marked as a percentage, so the two cover both ways of
        // printing a value.
        WriteTables(
            {{"NewItem",
              std::string(kItemColumns) +
                  R"(<R id="1" name="药" type="1" subType="47" quality="2" itemIndex="5"/>)"
                  R"(<R id="2" name="杂" type="1" subType="99" quality="1" itemIndex="1"/>)"
                  R"(<R id="10" name="剑" type="2" subType="1" quality="1" lv="40" itemIndex="9"/>)"
                  R"(<R id="11" name="衣" type="2" subType="2" quality="2" lv="40"/>)"
                  R"(<R id="12" name="裤" type="2" subType="3" quality="2" lv="40"/>)"
                  R"(<R id="13" name="盔" type="2" subType="4" quality="2" lv="40"/>)"
                  R"(<R id="14" name="腕" type="2" subType="5" quality="2" lv="40"/>)"
                  R"(<R id="20" name="魂石" type="4" subType="3" quality="3" lv="40" descrip="镶嵌\n魂石"/>)"},
             {"SystemParam", R"(<R id="1" name="" param=")" + prices + R"("/>)"},
             {"OpenSystem", R"(<R id="5283" name="炉" openLv="30"/>)"},
             {"Attribute", R"(<R id="1" name="攻击" isPercent="0" descrip=""/>)"
                           R"(<R id="2" name="暴击" isPercent="1" descrip=""/>)"},
             {"EquipSuit",
              R"(<R id="1" name="青锋" itemId1="10" itemId2="11" itemId3="12" itemId4="13")"
              R"( itemId5="14" itemId6="0" itemId7="0" itemId8="0" suitNum1="2" suitAtb1="1|100,2|250")"
              R"( suitNum2="0" suitAtb2=""/>)"}});
    }
    // The default level of 40 is above the stove's openLv of 30 and equals the lv of the equipment
    // rows. A test of the level limit passes a lower one.
    void Facade(std::int32_t level = 40) {
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<BagPackMediator>());
                f.RegisterMediator(std::make_unique<ParcelMediator>());
                f.RegisterMediator(std::make_unique<TempBagMediator>());
            },
            {N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION, N::PARCEL_OPEN, N::START_DO_NOVICE,
             N::CHOOSE_PARCEL_TAB, N::SEND_SORTPARCE, N::SEND_BAGPACK_GETALL, N::ITEM_CELL_UNLOCK});
        // The role's data belongs to the proxy registered just above, so it has to be set again
        // after each call of Facade.
        RoleInfoProxy::Current()->roleBaseInfo().level = level;
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
    }
    static ItemProxy& Items() { return *ItemProxy::Current(); }
    // The trailing underscore keeps this from hiding the base fixture's Frame(), which the tests
    // call to step one frame. Like the accessors around it, it dereferences what Facade registered
    // and can't be used earlier.
    static BagPackMediator& Frame_() {
        return *host::Facade::Current()->RetrieveMediator<BagPackMediator>(BagPackMediator::NAME);
    }
    static ParcelMediator& Page() {
        return *host::Facade::Current()->RetrieveMediator<ParcelMediator>(ParcelMediator::NAME);
    }
    static TempBagMediator& Temp() {
        return *host::Facade::Current()->RetrieveMediator<TempBagMediator>(TempBagMediator::NAME);
    }
    // Opens the window from the HUD's button and waits for the bag page.
    bool OpenBag() {
        Say(N::BAGPACK_OPEN);
        // The page is not there as soon as the notification is sent, so frames are stepped until
        // its view exists and it reports itself shown. False means it never did; callers assert on
        // the result before touching the view.
        return FramesUntil([] { return Page().View() && Page().Shown(); });
    }
    // Keeps the order of sending and returns an empty list when the name was not heard, so its
    // size also serves as a count.
    std::vector<std::any> BodiesOf(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name) bodies.push_back(h.body);
        return bodies;
    }
    std::vector<std::int32_t> NoviceTriggers() const {
        std::vector<std::int32_t> triggers;
        // The any_cast throws if a body holds something other than an int32, which fails the test
        // instead of skipping that trigger.
        for (const auto& body : BodiesOf(N::START_DO_NOVICE))
            triggers.push_back(std::any_cast<std::int32_t>(body));
        return triggers;
    }
    // A bag of count records in places 1 to count (with a gap: the last one a place further).
    static void FillBag(std::int32_t count, bool gap = false) {
        // The stack in place i holds i pieces of item 1, so the stacks differ in size. With a gap,
        // a count of 5 fills places 1, 2, 3, 4 and 6. A count of 0 passes an empty list.
        std::vector<ItemVOPtr> records;
        for (std::int32_t i = 1; i <= count; ++i)
            records.push_back(Item(gap && i == count ? i + 1 : i, 1, i));
        Items().UpateItem(records);
    }
};

TEST_F(BagWindowTest, TheHudsButtonOpensTheWindowAndTheBagTabAnnouncesItsPageAndTheGuideOnce) {
    std::vector<std::int32_t> asked;
    // Opens system 5281 only and notes each id asked for. The list later proves that the stove tab
    // was hidden after asking about 5283, not merely left inactive.
    seams.Set(SharedFactsSeams::Instance().isSystemOpen, [&](std::int32_t id) {
        asked.push_back(id);
        return id == 5281;
    });
    Facade();
    Items().bagNum = 60;
    FillBag(3);
    ASSERT_TRUE(OpenBag());
    ASSERT_NE(UIManager::GetUI(BagPackView::kAssetName), nullptr);
    const auto navigation = BodiesOf(N::OPEN_NAVIGATION);
    ASSERT_EQ(navigation.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(navigation[0]), "BagPackView");
    EXPECT_EQ(BodiesOf(N::PARCEL_OPEN).size(), 1u);
    EXPECT_EQ(NoviceTriggers(), (std::vector<std::int32_t>{29, 292, 322, 332}));
    // The warehouse tab shows for 5281, the stove tab is hidden without 5283.
    CommonWidgetData* tabs = Frame_().cwd.get();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->m_tabObjList[1]->ActiveSelf());
    EXPECT_FALSE(tabs->m_tabObjList[2]->ActiveSelf());
    EXPECT_NE(std::find(asked.begin(), asked.end(), 5283), asked.end());

    // The shown tab selected again sends nothing.
    facade->heard.clear();
    // Tab 0 is the one the window opened on, so choosing it must not announce the page or the
    // guide a second time.
    Frame_().BagPackTabOnClick(0);
    EXPECT_TRUE(facade->heard.empty());

    // Closing tells the currency bar; reopening announces the page again.
    Say(N::BAGPACK_CLOSE);
    EXPECT_EQ(BodiesOf(N::CLOSE_NAVIGATION).size(), 1u);
    // Cleared so that the triggers counted below belong to the reopening alone: the guide is
    // announced once for each opening, not once for the life of the window.
    facade->heard.clear();
    Say(N::BAGPACK_OPEN);
    ASSERT_TRUE(FramesUntil([this] { return !BodiesOf(N::PARCEL_OPEN).empty(); }));
    EXPECT_EQ(NoviceTriggers(), (std::vector<std::int32_t>{29, 292, 322, 332}));
}

// The page has no art: hung from the window's content area, its tabs and buttons stand on the
// 1280 x 720 screen below the currency bar along its top, where a finger reaches each.
TEST_F(BagWindowTest, ThePagesTabsAndButtonsStandOnTheScreenUncovered) {
    // The presses below depend on the screen's size and on earlier press state, so both are reset
    // before the window is laid out.
    host::Screen::ResetForTests();
    host::EventSystem::ForgetPresses();
    Facade();
    Items().bagNum = 60;
    FillBag(3);
    ASSERT_TRUE(OpenBag());
    // The shared currency bar, as its template lays it over the window.
    const std::shared_ptr<const host::Template> bar =
        host::Resources::Instance().LoadTemplate("UI/Navigation/NavigationView");
    ASSERT_TRUE(bar);
    // The bar goes onto the canvas layer by hand because nothing in this test's facade opens it.
    // Without it a control lying underneath would wrongly count as reachable.
    bar->Instantiate(&UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject());
    Frames(3);
    ParcelView& page = *Page().View();
    // The tabs come first and in order, so the last tab pressed is tabs[3]; the two buttons after
    // them must not change the chosen tab.
    std::vector<host::Component*> controls(page.tabs.begin(), page.tabs.end());
    controls.push_back(page.arrangementBtn);
    controls.push_back(page.sellOrDecomposeBtn);
    for (host::Component* control : controls) {
        SCOPED_TRACE(control->GetGameObject().Path());
        // Off-screen presses are refused only around the click, and the setting is put back before
        // the expectations. The two results differ: offScreen tells of a point outside the screen,
        // reached of another object taking the press.
        host::SetRefuseOffScreenPresses(true);
        const host::UiDriver::Outcome press = host::UiDriver::Click(control->GetGameObject());
        host::SetRefuseOffScreenPresses(false);
        EXPECT_FALSE(press.offScreen) << "at " << press.point.x << ", " << press.point.y;
        EXPECT_TRUE(press.reached) << "covered by " << press.hitPath;
        Frames(2);
    }
    EXPECT_TRUE(page.tabs[3]->IsOn()) << "the last tab pressed is the one chosen";
}

TEST_F(BagWindowTest, TheStoveBelowItsLevelOnlyTipsTheLevel) {
    // Level 20 is under the openLv of 30 in the OpenSystem row, and the tip prints that number.
    // The window must not be created at all.
    Facade(20);
    Say(N::SHOW_STOVE);
    Frames(5);
    EXPECT_EQ(UIManager::GetUI(BagPackView::kAssetName), nullptr);
    std::vector<std::string> tips;
    for (const auto& tip : PopTips::waiting()) tips.push_back(tip.text);
    EXPECT_EQ(tips, std::vector<std::string>{"该功能30级开放"});
}

TEST_F(BagWindowTest, AFirstOpeningOnARecordKeepsItUntilThePageHasLoadedAndPicksItsTab) {
    Facade();
    Items().bagNum = 60;
    // Places 2 and 3 hold the same item in the same tab. Picking the first record of the tab would
    // therefore give place 2, and only keeping the requested record gives place 3.
    Items().UpateItem({Item(1, 10, 1, 1), Item(2, 1, 3, 2), Item(3, 1, 7, 2)});
    const ItemVOPtr target = Items().GetItemByIndex(3);
    Say(N::PARCEL_TAB_OPEN, target);
    // The tab choice is sent only after the page has loaded, so this wait covers the time in which
    // the record has to be kept.
    ASSERT_TRUE(FramesUntil([this] { return !BodiesOf(N::CHOOSE_PARCEL_TAB).empty(); }));
    EXPECT_EQ(Items().Bagtype, CommonEnum::ParcelType::Consume);
    EXPECT_TRUE(Page().View()->tabs[2]->IsOn());
    EXPECT_FALSE(Page().View()->tabs[0]->IsOn());
    ASSERT_NE(Page().itemVo, nullptr);
    EXPECT_EQ(Page().itemVo->index, 3) << "the record, not the first one of the tab";
    // The selection mark sits on the shared record itself, so the target held by the test shows it
    // too.
    EXPECT_TRUE(target->select);
    EXPECT_FALSE(Items().GetItemByIndex(2)->select);
    // A body that is no record chooses nothing: the All tab and its first record.
    Say(N::PARCEL_TAB_OPEN, std::string("nothing"));
    Frames(3);
    EXPECT_EQ(Items().Bagtype, CommonEnum::ParcelType::All);
}

TEST_F(BagWindowTest, TheGridShowsLockedCellsForSaleAndTheCapacity) {
    struct Case {
        const char* prices;
        std::int32_t cells;
        bool locked;
    };
    // Both bags have 60 usable places. With eight prices a further line of five is offered, giving
    // 65 cells; with seven nothing is left for sale and the grid ends at 60.
    for (const Case& c : {Case{"1|2|3|4|5|6|7|8", 65, true}, Case{"1|2|3|4|5|6|7", 60, false}}) {
        SCOPED_TRACE(c.prices);
        Tables(c.prices);
        Facade();
        Items().bagNum = 60;
        FillBag(37);
        ASSERT_TRUE(OpenBag());
        EXPECT_EQ(Items().BagTotalCount, c.cells);
        EXPECT_EQ(Page().View()->Grid()->totalCount, c.cells);
        // The capacity text counts the 37 filled places against the 60 owned ones and leaves out
        // the cells for sale.
        EXPECT_EQ(Page().View()->parcelCapacity->text, "37/60");
        // The last line of the grid: places 60 to 64 locked when for sale.
        Page().View()->Grid()->ScrollToCell(c.cells - 1);
        std::int32_t lockedCells = 0;
        for (host::GameObject* cell : Page().View()->Grid()->Cells())
            lockedCells += cell->GetComponent<ItemCellView>()->cellLocked() ? 1 : 0;
        EXPECT_EQ(lockedCells, c.locked ? 5 : 0);
        if (c.locked) {
            facade->heard.clear();
            // A press on a locked cell must send the unlock request and nothing else, hence the
            // comparison of the whole list of names.
            Page().View()->Grid()->Cells().back()->GetComponent<ItemCellView>()->BtnOnClick(nullptr);
            EXPECT_EQ(facade->Names(), std::vector<std::string>{N::ITEM_CELL_UNLOCK});
        }
        // Dropping the facade and stepping a frame clears this case's window before the next one
        // writes other tables.
        facade.reset();
        Frame();
    }
}

TEST_F(BagWindowTest, OpeningAskForOneSortWhenTheBagHasAGapOrIsEmpty) {
    struct Case {
        const char* name;
        std::int32_t count;
        bool gap;
        std::size_t sorts;
    };
    // Five records in places 1 to 5 need no sort, while places 1 to 4 and 6 leave a gap and ask
    // for one. An empty bag asks as well, although it has no gap.
    for (const Case& c :
         {Case{"in order", 5, false, 0}, Case{"gap", 5, true, 1}, Case{"empty", 0, false, 1}}) {
        SCOPED_TRACE(c.name);
        Facade();
        Items().bagNum = 60;
        FillBag(c.count, c.gap);
        ASSERT_TRUE(OpenBag());
        EXPECT_EQ(BodiesOf(N::SEND_SORTPARCE).size(), c.sorts);
        if (c.count == 0) {
            EXPECT_EQ(Page().itemVo, nullptr);
            EXPECT_FALSE(Page().View()->qualityBg->GetGameObject().ActiveSelf()) << "the panel hides";
        }
        facade.reset();
        Frame();
    }
}

TEST_F(BagWindowTest, TheDisplayOrderPutsTheBiggerStackAndThenTheBoundOneFirst) {
    Facade();
    Items().bagNum = 60;
    auto bound = Item(3, 1, 5);
    bound->bind = 1;
    // Item 10, with itemIndex 9, goes ahead of item 1, with itemIndex 5. Among the stacks of item
    // 1, the 20 in place 2 beat the fives, and of those the bound one in place 3 comes before
    // place 1. That gives 4, 2, 3, 1.
    Items().UpateItem({Item(1, 1, 5), Item(2, 1, 20), bound, Item(4, 10, 1, 1)});
    ASSERT_TRUE(OpenBag());
    std::vector<std::int32_t> places;
    for (const ItemVOPtr& item : Items().BagitemList) places.push_back(item->index);
    EXPECT_EQ(places, (std::vector<std::int32_t>{4, 2, 3, 1})) << "table order first, then count, then bound";
    // The model's list is compared too, since sorting only the displayed copy would leave the two
    // in different orders.
    std::vector<std::int32_t> model;
    for (const ItemVOPtr& item : Items().GetParcelItemList()) model.push_back(item->index);
    EXPECT_EQ(model, places) << "the model's own list is in display order";
}

TEST_F(BagWindowTest, TheDetailsReadTheKindOfTheChosenRecord) {
    Facade();
    Items().bagNum = 60;
    auto sword = Item(1, 10, 1, 1);
    // Both attributes carry 1500. Attribute 1 is plain and reads 1500; attribute 2 is a percentage
    // held in hundredths, so 1500 reads 15%.
    sword->equipmentAttrList = {{1, 1500, 0}, {2, 1500, 0}};
    Items().UpateItem({sword, Item(2, 11, 1, 1), Item(3, 1, 2, 2), Item(4, 2, 1, 3), Item(5, 1, 1, 2)});
    ASSERT_TRUE(OpenBag());
    ParcelView& view = *Page().View();

    Say(N::UPDATE_BAGPROPINFO, Items().GetItemByIndex(1));
    EXPECT_NE(view.popInfoBase->text.find("攻击：1500"), std::string::npos);
    EXPECT_NE(view.popInfoBase->text.find("暴击：15%"), std::string::npos);
    // The bag holds items 10 and 11, two of the suit's five parts.
    EXPECT_NE(view.popInfoSuit->text.find("（2/5）"), std::string::npos) << view.popInfoSuit->text;
    EXPECT_TRUE(view.btnEquip->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.btnUser->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.priceImg->GetGameObject().ActiveSelf()) << "white equipment shows its price";

    // Place 4 holds item 2, whose table row has sub type 99; place 5 holds item 1 with sub type
    // 47. The helper put neither number on the records.
    Say(N::UPDATE_BAGPROPINFO, Items().GetItemByIndex(4));
    EXPECT_FALSE(view.btnUser->GetGameObject().ActiveSelf()) << "sub type 99 has no use";
    Say(N::UPDATE_BAGPROPINFO, Items().GetItemByIndex(5));
    EXPECT_TRUE(view.btnUser->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.btnEquip->GetGameObject().ActiveSelf());
}

TEST_F(BagWindowTest, ASuitsTiersReadInsideItsGreyTag) {
    Facade();
    Items().bagNum = 60;
    Items().UpateItem({Item(1, 10, 1, 1), Item(2, 11, 1, 1)});
    ASSERT_TRUE(OpenBag());
    Say(N::UPDATE_BAGPROPINFO, Items().GetItemByIndex(1));
    const std::string& suit = Page().View()->popInfoSuit->text;
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(suit.rfind("<color=#8b98a1>青锋：", 0), 0u) << suit;
    // The parts are listed two to a line, leaving the fifth alone on the third. The 2 that follows
    // begins the tier and is its suitNum1.
    EXPECT_NE(suit.find(" ·剑 ·衣\n ·裤 ·盔\n ·腕\n2"), std::string::npos) << suit;
    // The plain bonus prints as +100, while 250 on the percentage attribute becomes +2.5%. The
    // second bonus goes on a line of its own, indented with spaces.
    EXPECT_NE(suit.find("攻击+100\n              暴击+2.5%</color>"), std::string::npos) << suit;
    // The closing tag is 8 characters long; a tier appended after it would lose the grey.
    EXPECT_EQ(suit.substr(suit.size() - 8), "</color>") << "the tiers close the tag";
}

TEST_F(BagWindowTest, ASoulStoneReadsItsCellsFactorItsInscriptionAndItsSuitAffixes) {
    Facade();
    Items().bagNum = 60;
    // One stone has only plain attributes. The other adds an inscription and affixes, so the
    // optional sections are seen both hidden and shown on the same page.
    auto plain = Item(1, 20, 1, 1);
    plain->type = 4;
    plain->soulStoneAttrList = {{1, 1000, 0}, {2, 1500, 0}};
    auto rich = Item(2, 20, 1, 1);
    rich->type = 4;
    rich->soulStoneAttrList = {{1, 1001, 0}};
    rich->soulStoneHAttrList = {{2, 301, 0}};
    rich->soulStoneSuitAffixList = {0, 7, 8};
    Items().UpateItem({plain, rich});
    // The factor of 1.5 applies to the attributes and the inscription alike: 1000 becomes 1500,
    // and 1500 becomes 2250, which reads 22.5%.
    seams.Set(ItemTipSeams::Instance().soulStoneIncrease, [](const ItemVO&) { return 1.5f; });
    seams.Set(ItemTipSeams::Instance().soulStoneSuitName,
              [](std::int32_t affix) -> std::optional<std::string> {
                  // Only affix 7 has a name. Affix 8 gets nullopt, which stands for an affix
                  // without a suit row.
                  if (affix == 7) return std::string("天罡·首");
                  return std::nullopt;
              });
    ASSERT_TRUE(OpenBag());
    ParcelView& view = *Page().View();

    Say(N::UPDATE_BAGPROPINFO, Items().GetItemByIndex(1));
    // The raw string in the table holds a backslash and an n as two characters, and the text must
    // still hold both instead of a line break.
    EXPECT_EQ(view.popInfoBase->text, "镶嵌\\n魂石") << "a stone's description is left as the table has it";
    EXPECT_NE(view.popInfoRecast->text.find("攻击：1500\n暴击：22.5%"), std::string::npos)
        << view.popInfoRecast->text;
    EXPECT_FALSE(view.popInfoInscription->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.popInfoSuit->GetGameObject().ActiveSelf()) << "no affix, no suit section";

    Say(N::UPDATE_BAGPROPINFO, Items().GetItemByIndex(2));
    // 1001 times 1.5 is 1501.5, and a plain value drops the fraction.
    EXPECT_NE(view.popInfoRecast->text.find("攻击：1501"), std::string::npos) << "truncated";
    EXPECT_TRUE(view.inscriptionImg->GetGameObject().ActiveSelf());
    // 301 times 1.5 is 451.5, and a percentage keeps its fraction: 4.515%, not 4.51%.
    EXPECT_NE(view.popInfoInscription->text.find("暴击：4.515%"), std::string::npos)
        << view.popInfoInscription->text;
    EXPECT_TRUE(view.suitImg->GetGameObject().ActiveSelf());
    EXPECT_NE(view.popInfoSuit->text.find("天罡·首\n"), std::string::npos) << view.popInfoSuit->text;
    // This searches the whole text, so a digit 8 from elsewhere, such as a colour code, would fail
    // it too.
    EXPECT_EQ(view.popInfoSuit->text.find("8"), std::string::npos)
        << "an affix without a suit row reads nothing";
}

TEST(BagDetailsTest, FreezeDaysAndPercentValues) {
    // The result is the number of whole days left plus one, not a rounding up. Thirty hours give 1
    // + 1, ten minutes give 0 + 1, and exactly one day gives 1 + 1 where rounding up would give 1.
    EXPECT_EQ(ParcelMediator::FreezeDays(1000 + 30 * 3600, 1000), 2);
    EXPECT_EQ(ParcelMediator::FreezeDays(1000 + 600, 1000), 1);
    EXPECT_EQ(ParcelMediator::FreezeDays(1000 + 86400, 1000), 2);
}

TEST_F(BagWindowTest, TheTemporaryBagShowsTwelveOfItsItemsTakesAllAndClosesWhenEmpty) {
    Facade();
    Items().bagNum = 60;
    std::vector<ItemVOPtr> temp;
    // Thirteen records in places 1001 to 1013, one more than the window has cells for. The text
    // still gives the true count while only twelve cells are made.
    for (std::int32_t i = 0; i < 13; ++i) temp.push_back(Item(1001 + i, 1, 1));
    Items().UpateItem(temp);
    Say(N::TEMP_OPEN);
    ASSERT_TRUE(FramesUntil([] { return Temp().View() != nullptr; }));
    TempBagView& view = *Temp().View();
    EXPECT_EQ(view.cellCount->text, "(13/12)");
    EXPECT_EQ(view.cellParent->GetGameObject().ChildCount(), 12u);
    Temp().GetAll();
    EXPECT_EQ(BodiesOf(N::SEND_BAGPACK_GETALL).size(), 1u);
    // A full bag only tips.
    Items().bagNum = 0;
    facade->heard.clear();
    Temp().GetAll();
    EXPECT_TRUE(BodiesOf(N::SEND_BAGPACK_GETALL).empty());
    // The records are deleted one at a time, and the window has to notice by itself that none is
    // left; no close notification is sent here.
    for (std::int32_t i = 0; i < 13; ++i) Items().DeleteItem(1001 + i);
    Frame();
    EXPECT_FALSE(view.GetGameObject().ActiveSelf()) << "the last item out closes the window";
}

}  // namespace
