// The workshop's making panel: the default recipe level, the recipe toggles and the right panel's
// costs, the shortage and the exchange offer, the slot choice, the redraw on bag changes, the made
// item and its comparison, and the making's answer (7020) as the server writes it.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/ItemVO.h"
#include "core/wire/ByteArray.h"
#include "features/enhance/MakeViewMessage.h"
#include "features/enhance/workshop/MakeView.h"
#include "features/enhance/workshop/MakeViewMediator.h"
#include "features/enhance/workshop/MakeViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTipPointerEventHandler.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "login/RoleTablesFixture.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace workshop_test {
namespace make_panel_test {
namespace {

using N = NotificationConstant;

// Runs the making panel's mediator against small in-memory tables, the proxies it reads and a
// facade whose heard list keeps the raised notifications. A test fills the bag and sets the copper
// through the proxies, opens the panel, then invokes widgets, sends notifications or feeds answer
// bytes. Results are read from label texts, active flags and notification bodies. What is held
// before Open decides the first drawing; later changes reach the panel through GET_ITEM_ZAD. These
// three ids are the costs written into the recipe rows.
constexpr std::int32_t kIron = 105601;
constexpr std::int32_t kSteel = 105602;
constexpr std::int32_t kCharm = 105603;

// Adds the declaration and the single root element, so callers pass only the row elements, and
// several rows can simply be joined.
std::string R(const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + rows + "</RECORDS>";
}

// Career 1 at levels 30 and 40, eight recipes each (slot order), and one level-50 recipe of career
// 2 only: 2 iron and 1 steel (level 40: 3 iron), the advanced making one charm more, 1500 copper.
std::string Recipes() {
    // Ids run on across the levels: 1 to 8 belong to level 30 and 9 to 16 to level 40, which
    // leaves 17 for the career 2 row.
    std::string rows;
    int id = 1;
    // The first award id is 300000 + level * 100 + slot * 10 + 1, so level 30, slot 1 gives
    // 303011, the sword in the NewItem table. The doubled comma in costItems leaves an empty entry
    // that the panel has to skip.
    for (const int level : {30, 40})
        for (int slot = 1; slot <= 8; ++slot, ++id)
            rows += "<R id=\"" + std::to_string(id) + "\" career=\"1\" lv=\"" + std::to_string(level) +
                    "\" itemLv=\"" + std::to_string(level) + "\" name=\"方" + std::to_string(id) +
                    "\" powerMakeCost=\"105603|1\" costMoney=\"1500\" costItems=\"105601|" +
                    std::to_string(level == 30 ? 2 : 3) + ",,105602|1\" awardItems=\"" +
                    std::to_string(300000 + level * 100 + slot * 10 + 1) + "|1,999|1\"/>";
    // Career 2 has one recipe where the panel has eight slots, which the test of missing levels
    // relies on.
    rows +=
        R"(<R id="17" career="2" lv="50" itemLv="50" name="唐" powerMakeCost="105603|1" costMoney="1" costItems="105601|1" awardItems="1|1"/>)";
    return rows;
}

// Keeps the opened panel object and the last bag cell used, and gives the tests short ways to the
// proxies, the view and the recorded notifications. View and Right are usable only after Open,
// since they dereference the mediator's view.
class MakePanelTest : public login_test::RoleTablesTest {
protected:
    void SetUp() override {
        RoleTablesTest::SetUp();
        // Item 999, the second award of the career 1 recipes, has no NewItem row. Career 3 is
        // closed, so the career list has two rows to offer.
        Tables(
            {"EquipMake", "NewItem", "Career"},
            {{"EquipMake", R(Recipes())},
             {"NewItem",
              R(R"(<R id="105601" name="玄铁" type="1" subType="0" packTab="3" lv="1" quality="3" max="999"/>)"
                R"(<R id="105602" name="精钢" type="1" packTab="3" max="999"/>)"
                R"(<R id="105603" name="打造符" type="1" packTab="3" max="999"/>)"
                R"(<R id="105604" name="杂物" type="1" packTab="3" max="999"/>)"
                R"(<R id="303011" name="玄铁剑" type="2" subType="1" packTab="1" lv="30" quality="3" max="1"/>)")},
             {"Career",
              R(R"(<R id="1" name="雪山" isOpen="1"/><R id="2" name="唐门" isOpen="1"/><R id="3" name="青城" isOpen="0"/>)")}});
        // The last argument names the notifications that the tests count or read back from heard.
        // The role and bag values are set afterwards because they are reached through proxies
        // registered here.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<MakeViewProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<MakeViewMediator>()); },
            {N::OPEN_PE_SILVER, N::SHOW_GET_WAY_VIEW, N::MAKEVIEW_CMD_EQUIP_REBUILD, N::START_DO_NOVICE,
             N::ROLE_ATTRIBUTE_TAB_HIDE, N::ROLE_ATTRIBUTE_TAB_SHOW, N::EQUIPMENT_LIST_OPEN_TYPE,
             N::MAKEVIEW_SUCCESS});
        // The clan is used as the career. With career 1 at level 40 the default recipe level is
        // 30, so a plain Open lands on recipe 1.
        Role().roleBaseInfo().clan = 1;
        Role().roleBaseInfo().level = 40;
        Items().bagNum = 40;
    }

    RoleInfoProxy& Role() { return *facade->RetrieveProxy<RoleInfoProxy>(); }
    ItemProxy& Items() { return *facade->RetrieveProxy<ItemProxy>(); }
    MakeViewMediator& Make() {
        return *dynamic_cast<MakeViewMediator*>(facade->RetrieveMediator(MakeViewMediator::NAME));
    }
    MakeView& View() { return *Make().View(); }
    Panel_Right_MakeView& Right() { return View().right; }
    // Tests that press the make button call this first. The career 1 recipes cost 1500, so 1000
    // leaves a gap of 500.
    void Copper(std::int32_t amount) {
        facade->RetrieveProxy<ResourcePointProxy>()->SetNumById(100002, amount, amount);
    }

    // Puts the item in the bag before raising the notification, so that a redraw it causes already
    // counts the new amount. Every call takes a new cell, even for an id already held.
    void Hold(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        // Cells start at 1 and follow the order of the calls, so a test can delete the item of its
        // second Hold as cell 2.
        item->index = ++cell_;
        item->itemId = itemId;
        item->num = num;
        Items().UpateItem({item});
        Say(N::GET_ITEM_ZAD, std::vector<ItemVOPtr>{item});
    }
    // The panel object travels as a pointer in the notification body, and the view must exist as
    // soon as Say returns. A failing ASSERT leaves only this helper; the calling test goes on.
    void Open() {
        panel = &host::GameObject::Create("MakeView");
        Say(N::MAKEVIEW_OPEN, panel);
        ASSERT_NE(Make().View(), nullptr);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& h : facade->heard) n += h.name == name;
        return n;
    }
    // Searches from the newest entry back, so repeated notifications give the latest body. The
    // result is null when the name was never heard, and callers that dereference it directly
    // depend on the notification having been raised.
    const std::any* LastBody(const std::string& name) const {
        for (auto it = facade->heard.rbegin(); it != facade->heard.rend(); ++it)
            if (it->name == name) return &it->body;
        return nullptr;
    }
    // The pair is the item id and the missing count. The cast needs exactly this array type and
    // throws on another, so the body's type is checked as well.
    std::array<std::int32_t, 2> GetWay() const {
        return std::any_cast<std::array<std::int32_t, 2>>(*LastBody(N::SHOW_GET_WAY_VIEW));
    }
    // The two values are the recipe id and 1 for advanced making or 0 for ordinary.
    std::vector<std::int32_t> Made() const {
        return std::any_cast<std::vector<std::int32_t>>(*LastBody(N::MAKEVIEW_CMD_EQUIP_REBUILD));
    }
    static bool On(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }

    host::GameObject* panel = nullptr;
    std::int32_t cell_ = 0;
};

// The lookup is static and reads only the tables, so no panel is opened. Career 2 at level 50
// falls back to 30 although it has no such level, because its only level is not below 50. Career
// 4, which has no recipes, gets 30 too.
TEST_F(MakePanelTest, TheDefaultLevelIsTheLastOfTheCareerStrictlyBelowTheRole) {
    const struct {
        std::int32_t career;
        std::int32_t level;
        std::int32_t expected;
    } cases[] = {
        {1, 40, 30},               // level 40 exists but is not below 40
        {1, 41, 40}, {1, 30, 30},  // none below 30: 30
        {1, 10, 30}, {2, 60, 50}, {2, 50, 30}, {4, 99, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeViewMediator::getLVSection(c.career, c.level), c.expected)
            << c.career << "/" << c.level;
}

TEST_F(MakePanelTest, OpeningShowsTheCareersLevelThirtyRecipesAndTheFirstSlotsCosts) {
    Hold(kIron, 1);
    Hold(kSteel, 3);
    Open();
    EXPECT_EQ(Make().level, 30);
    const Panel_Left_MakeView& left = View().left;
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(left.List_Toggle_Equip[i].Text_Name->text, "方" + std::to_string(i + 1));
    EXPECT_TRUE(left.List_Toggle_Equip[0].toggle->IsOn());
    EXPECT_EQ(left.Text_Profession->text, "雪山");
    EXPECT_EQ(left.Text_EquipLv->text, "30" + LocalizationText::GetText("EQUIPMAKE_DES02"));
    ASSERT_NE(Make().recipe, nullptr);
    EXPECT_EQ(Make().recipe->id, 1);
    // The text is held/needed, with the held number in red when it is short: 1 iron against 2 is
    // red, while 3 steel against 1 stays plain. The add image follows the same test.
    EXPECT_EQ(Right().List_Item[0].Text_Cost->text, "<color=#ca0f31>1</color>/2");
    EXPECT_TRUE(On(Right().List_Item[0].Image_Add));
    EXPECT_EQ(Right().List_Item[1].Text_Cost->text, "3/1");
    EXPECT_FALSE(On(Right().List_Item[1].Image_Add));
    EXPECT_FALSE(On(Right().List_Item[2].root)) << "the empty entry between the commas is skipped";
    EXPECT_EQ(Right().Text_Cost_Money->text, "1500");
    EXPECT_FALSE(Right().Toggle_Advance->IsOn());
    // No charm is held, so the advanced item's count is red and the switch above stays off.
    EXPECT_EQ(Right().Text_Cost_Item->text, "<color=#ca0f31>0</color>/1");
    EXPECT_EQ(Right().Text_Btn_Make->text, LocalizationText::GetText("EQUIPMAKE_DES05"));
    EXPECT_FALSE(On(Right().GO_Compare));
    EXPECT_EQ(std::any_cast<std::int32_t>(*LastBody(N::START_DO_NOVICE)), 233);
}

TEST_F(MakePanelTest, HoldingTheAdvancedItemSwitchesAdvancedMakingOnAndTheButtonFollows) {
    Hold(kCharm, 1);
    Open();
    EXPECT_TRUE(Right().Toggle_Advance->IsOn());
    EXPECT_EQ(Right().Text_Btn_Make->text, LocalizationText::GetText("EQUIPMAKE_DES04"));
    // Changing the switch must run its handler, since nothing else here would rewrite the button's
    // text.
    Right().Toggle_Advance->SetIsOn(false);
    EXPECT_EQ(Right().Text_Btn_Make->text, LocalizationText::GetText("EQUIPMAKE_DES05"));
}

// With 1000 copper against a cost of 1500, the press raises an offer and no making request. The
// request comes only when the offer's action runs.
TEST_F(MakePanelTest, ShortCopperOffersTheExchangeForTheGapAndItsActionChecksTheMaterialsAgain) {
    Hold(kIron, 2);
    Hold(kSteel, 1);
    Copper(1000);
    Open();
    Make().OnMakeButton();
    EXPECT_EQ(Count(N::MAKEVIEW_CMD_EQUIP_REBUILD), 0);
    ASSERT_EQ(Count(N::OPEN_PE_SILVER), 1);
    // The body holds the missing copper first and then the action to run after the exchange.
    const auto& offer = std::any_cast<const std::vector<std::any>&>(*LastBody(N::OPEN_PE_SILVER));
    ASSERT_EQ(offer.size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(offer[0]), 500);
    // The action is copied out of the body, so it can be run twice whatever happens to the
    // recorded list as new notifications are added.
    const auto action = std::any_cast<std::function<void()>>(offer[1]);
    action();
    ASSERT_EQ(Count(N::MAKEVIEW_CMD_EQUIP_REBUILD), 1);
    // Recipe 1 is requested without advanced making, as no charm was held when the panel opened.
    EXPECT_EQ(Made(), (std::vector<std::int32_t>{1, 0}));
    // The steel went meanwhile: the ways to get it, and no request.
    Items().DeleteItem(2);
    // The same action now ends differently, so it must count the bag when it runs and not rely on
    // the counts from the time of the offer.
    action();
    EXPECT_EQ(Count(N::MAKEVIEW_CMD_EQUIP_REBUILD), 1);
    EXPECT_EQ(GetWay(), (std::array<std::int32_t, 2>{kSteel, 1}));
}

// Every amount matches the cost exactly: 2 iron, 1 steel, 1 charm and 1500 copper. Equality
// therefore has to count as enough. The charm held before Open turns the switch on, which gives
// the 1 in the request.
TEST_F(MakePanelTest, EnoughOfEverythingMakesAtOnceAdvancedWhenTheSwitchIsOn) {
    Hold(kIron, 2);
    Hold(kSteel, 1);
    Hold(kCharm, 1);
    Copper(1500);
    Open();
    Make().OnMakeButton();
    EXPECT_EQ(Made(), (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(Count(N::OPEN_PE_SILVER), 0);
}

// Copper is plentiful and iron is above its need of 2, so only the steel and the charm can be
// reported.
TEST_F(MakePanelTest, TheShortageIsTheFirstShortMaterialOrTheAdvancedItemWhenTheSwitchIsOn) {
    Hold(kIron, 5);
    Copper(99999);
    Open();
    // Steel short, the charm short and the switch off: the steel.
    Make().OnMakeButton();
    EXPECT_EQ(GetWay(), (std::array<std::int32_t, 2>{kSteel, 1}));
    // The switch on: the charm, though the steel is short too.
    Right().Toggle_Advance->SetIsOn(true);
    Make().OnMakeButton();
    EXPECT_EQ(GetWay(), (std::array<std::int32_t, 2>{kCharm, 1}));
    // The need of 2 less the 5 held gives -3; the result is not cut off at zero. An item outside
    // the recipe's costs gives 0.
    EXPECT_EQ(Make().GetQuickNum(kIron), -3) << "held beyond the need";
    EXPECT_EQ(Make().GetQuickNum(105604), 0);
    EXPECT_EQ(Count(N::MAKEVIEW_CMD_EQUIP_REBUILD), 0);
    // A click on a short material cell: its missing count, at least 1.
    Right().List_Item[0].root->onClick.Invoke();
    // The iron's missing count is -3 here, and the click raises it to the minimum of 1.
    EXPECT_EQ(GetWay(), (std::array<std::int32_t, 2>{kIron, 1}));
}

TEST_F(MakePanelTest, OnlyAChangeOfAShownCostItemRedrawsTheRightPanel) {
    Open();
    EXPECT_EQ(Right().List_Item[0].Text_Cost->text, "<color=#ca0f31>0</color>/2");
    // A redraw writes the recipe's 1500 over this mark, so the mark survives only while the right
    // panel is left alone.
    Right().Text_Cost_Money->text = "marked";
    // This item has a table row but is no cost of the recipe, so its arrival must not touch the
    // panel. The empty list after it must not either.
    Hold(105604, 3);
    EXPECT_EQ(Right().Text_Cost_Money->text, "marked");
    Say(N::GET_ITEM_ZAD, std::vector<ItemVOPtr>{});
    EXPECT_EQ(Right().Text_Cost_Money->text, "marked");
    // Iron is a shown cost, so the whole right panel is drawn again: the count becomes 2/2 without
    // red, and the mark is gone.
    Hold(kIron, 2);
    EXPECT_EQ(Right().List_Item[0].Text_Cost->text, "2/2");
    EXPECT_EQ(Right().Text_Cost_Money->text, "1500");
}

TEST_F(MakePanelTest, ASlotChoiceSelectsThatRecipeNowOrAtTheNextDrawing) {
    // No view exists yet, so the choice has to be kept by the mediator and applied when the panel
    // is drawn.
    Say(N::MAKEVIEW_CURTYPE, std::int32_t{3});
    Open();
    EXPECT_TRUE(View().left.List_Toggle_Equip[2].toggle->IsOn());
    EXPECT_EQ(Make().recipe->id, 3);
    Say(N::MAKEVIEW_CURTYPE, std::int32_t{8});
    EXPECT_EQ(Make().recipe->id, 8);
    for (const std::int32_t outside : {0, 9, -1}) Say(N::MAKEVIEW_CURTYPE, outside);
    // The notification counts slots from 1 and curType from 0, so slot 8 is stored as 7. The
    // values 0, 9 and -1 lie outside 1 to 8 and leave it there.
    EXPECT_EQ(Make().curType, 7);
    // The second recipe asks the novice guide's step.
    Say(N::MAKEVIEW_CURTYPE, std::int32_t{2});
    EXPECT_EQ(std::any_cast<std::int32_t>(*LastBody(N::START_DO_NOVICE)), 234);
}

// A role at level 60 gets 40, the last career 1 level below it. The level list still offers 50,
// which only career 2 has, so choosing that row asks for recipes that career 1 lacks.
TEST_F(MakePanelTest, ALevelTheCareerLacksLeavesTheRecipesAsTheyWere) {
    Role().roleBaseInfo().level = 60;
    Open();
    EXPECT_EQ(Make().level, 40);
    View().left.Toggle_EquipLv->SetIsOn(true);
    ASSERT_EQ(View().left.levels.rows, (std::vector<std::int32_t>{30, 40, 50}));
    EXPECT_TRUE(On(View().left.Grid_EquipLevel));
    // Three rows: the template's button and two copies, each for its row.
    ASSERT_EQ(View().left.levels.List_Btn.size(), 3u);
    View().left.levels.List_Btn[2]->onClick.Invoke();
    // The choice closes the list even though it brings no recipes. The label and the names stay at
    // level 40, whose first recipe has id 9.
    EXPECT_FALSE(View().left.Toggle_EquipLv->IsOn());
    EXPECT_FALSE(On(View().left.Grid_EquipLevel));
    EXPECT_EQ(View().left.Text_EquipLv->text, "40" + LocalizationText::GetText("EQUIPMAKE_DES02"));
    EXPECT_EQ(View().left.List_Toggle_Equip[0].Text_Name->text, "方9");
    // The career list: the open careers; choosing 唐门, whose only level is 50 with one recipe.
    View().left.Toggle_Profession->SetIsOn(true);
    ASSERT_EQ(View().left.professions.rows.size(), 2u);
    View().left.professions.List_Btn[1]->onClick.Invoke();
    // The career field takes the new value although the left panel is not redrawn, so the field
    // and the label differ at this point.
    EXPECT_EQ(Make().career, 2);
    EXPECT_EQ(View().left.Text_Profession->text, "雪山") << "not eight recipes: nothing redrawn";
}

TEST_F(MakePanelTest, AMadeItemShowsWithItsComparisonWhichOpensTheEquipmentList) {
    Open();
    auto sword = std::make_shared<ItemVO>();
    sword->index = 11;
    sword->itemId = 303011;
    sword->num = 1;
    // The answer names only a bag cell, so the item must be in the bag before the answer is read.
    Items().UpateItem({sword});
    // The first byte is the result, 1 for success, and the second is the bag cell: 0x0B is 11, the
    // sword's index.
    ByteArray answer = ByteArray::Create({0x01, 0x0B});
    Message::MakeViewMessage::EquipRebuild(answer);
    EXPECT_EQ(std::any_cast<std::int32_t>(*LastBody(N::MAKEVIEW_SUCCESS)), 11);
    EXPECT_TRUE(On(Right().Item_Preview));
    ASSERT_TRUE(On(Right().GO_Compare));
    EXPECT_EQ(Right().Text_Name_Compare->text, "玄铁剑");
    Right().Btn_Compare->onClick.Invoke();
    EXPECT_EQ(Count(N::ROLE_ATTRIBUTE_TAB_HIDE), 1);
    EXPECT_EQ(Count(N::ROLE_ATTRIBUTE_TAB_SHOW), 1);
    // The notification must carry an empty body, so its presence is checked apart from any value.
    EXPECT_FALSE(LastBody(N::ROLE_ATTRIBUTE_TAB_SHOW)->has_value());
    EXPECT_EQ(std::any_cast<std::int32_t>(*LastBody(N::EQUIPMENT_LIST_OPEN_TYPE)), 1);
    EXPECT_FALSE(On(Right().GO_Compare));
}

TEST_F(MakePanelTest, AFailedOrEmptyIndexedAnswerShowsNoItem) {
    Open();
    // A result byte of 0 gives the tip and raises no success notification.
    ByteArray failed = ByteArray::Create({0x00, 0x00});
    Message::MakeViewMessage::EquipRebuild(failed);
    EXPECT_EQ(Tips(), std::vector<std::string>{LocalizationText::GetText("EQUIPMAKE_FAIL")});
    EXPECT_EQ(Count(N::MAKEVIEW_SUCCESS), 0);
    // Success at a cell the bag does not hold, after one that showed an item.
    auto sword = std::make_shared<ItemVO>();
    sword->index = 11;
    sword->itemId = 303011;
    sword->num = 1;
    Items().UpateItem({sword});
    ByteArray made = ByteArray::Create({0x01, 0x0B});
    Message::MakeViewMessage::EquipRebuild(made);
    ASSERT_TRUE(On(Right().Item_Preview));
    // Cell 0x2A is 42, which holds nothing. The item shown by the answer before it must disappear
    // along with its comparison, or the panel would go on showing the old one.
    ByteArray nothing = ByteArray::Create({0x01, 0x2A});
    Message::MakeViewMessage::EquipRebuild(nothing);
    EXPECT_FALSE(On(Right().Item_Preview));
    EXPECT_FALSE(On(Right().GO_Compare));
    // A truncated answer throws for the dispatch to log, and changes nothing.
    ByteArray cut = ByteArray::Create(std::vector<std::uint8_t>{0x01});
    // Only the result byte is there, so reading the cell runs past the end.
    EXPECT_ANY_THROW(Message::MakeViewMessage::EquipRebuild(cut));
}

TEST_F(MakePanelTest, ThePreviewListsThePossibleResultsAndSelectsTheFirst) {
    Open();
    Right().Btn_Preview->onClick.Invoke();
    EXPECT_TRUE(On(Right().Panel_Preview));
    ASSERT_EQ(Make().previewCells.size(), 2u);
    // The ids come from the recipe's award text "303011|1,999|1" in its order, without the
    // amounts. 999 gets a cell too, although the item table has no row for it.
    EXPECT_EQ(Make().previewIds, (std::vector<std::int32_t>{303011, 999}));
    host::Toggle* first = Make().previewCells[0]->GetComponent<host::Toggle>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsOn());
    // The preview is opened again without being closed, so cells that piled up would make four
    // here.
    Right().Btn_Preview->onClick.Invoke();
    EXPECT_EQ(Make().previewCells.size(), 2u) << "the earlier cells are replaced";
    Right().preview.Btn_Close->onClick.Invoke();
    EXPECT_FALSE(On(Right().Panel_Preview));
}

TEST_F(MakePanelTest, TheRecipeMaterialPreviewAndComparisonCellsAreItemCells) {
    Open();
    // Gives null when the widget's object carries no item cell, which the checks below treat as a
    // failure.
    const auto cellOf = [](const host::Component* widget) {
        return widget->GetGameObject().GetComponent<ItemCellView>();
    };
    // A cell passes when it has the table row of the wanted id, an icon, and the widget's own
    // image as its quality image. The null checks come first, so a missing cell gives false and
    // does not crash.
    const auto shows = [&cellOf](const host::Component* widget, std::int32_t itemId) {
        const ItemCellView* cell = cellOf(widget);
        return cell && cell->itemPo && cell->itemPo->id == itemId && cell->imgItemIcon &&
               cell->imgItemQuality.Get() == widget->GetGameObject().GetComponent<host::Image>();
    };
    EXPECT_TRUE(shows(View().left.List_Toggle_Equip[0].ItemCellView, 303011)) << "the recipe's first result";
    EXPECT_TRUE(shows(Right().List_Item[0].ItemCellView, kIron));
    EXPECT_TRUE(shows(Right().List_Item[1].ItemCellView, kSteel));
    EXPECT_TRUE(shows(Right().Item_Cost.ItemCellView, kCharm));
    ASSERT_NE(cellOf(Right().List_Item[0].ItemCellView), nullptr);
    EXPECT_NE(Right().List_Item[0].ItemCellView->GetGameObject().GetComponent<PropTipPointerEventHandler>(),
              nullptr)
        << "its tip on a press";

    Right().Btn_Preview->onClick.Invoke();
    ASSERT_EQ(Make().previewCells.size(), 2u);
    // In a preview cell the item cell sits on a child object of this name, not on the cell itself
    // as with the recipe and material widgets.
    host::GameObject* preview = Make().previewCells[0]->FindChild("ItemCellView");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(shows(preview->GetComponent<host::Image>(), 303011));

    auto sword = std::make_shared<ItemVO>();
    sword->index = 11;
    sword->itemId = 303011;
    sword->num = 1;
    Items().UpateItem({sword});
    ByteArray answer = ByteArray::Create({0x01, 0x0B});
    Message::MakeViewMessage::EquipRebuild(answer);
    // The casts give both widgets one common pointer type, which the braced list needs for its
    // element type to be deduced.
    for (const host::Component* made : {static_cast<const host::Component*>(Right().Item_Preview),
                                        static_cast<const host::Component*>(Right().Item_Compare)}) {
        const ItemCellView* cell = cellOf(made);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->itemVo, nullptr);
        // These two cells carry the bag item itself, so they are checked by its cell index and not
        // by the table row as above.
        EXPECT_EQ(cell->itemVo->index, 11);
    }
}

}  // namespace
}  // namespace make_panel_test
}  // namespace workshop_test
