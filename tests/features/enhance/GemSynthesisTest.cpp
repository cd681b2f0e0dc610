// Gem synthesis: the recipe table and its rules, the material cells, the ordinary tab, the gem
// chooser and the quick tab's counts, purchase plan, hand adjustments and request.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GemSynthesisFixture.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/GemAgreement.h"
#include "features/enhance/gems/GemBuy.h"
#include "features/enhance/gems/GemComposePo.h"
#include "features/enhance/gems/HaveGem.h"
#include "features/enhance/gems/UseGemParts.h"
#include "features/enhance/gems/synthesis/ChooseGemMediator.h"
#include "features/enhance/gems/synthesis/OrdinarySynthesisMediator.h"
#include "features/enhance/gems/synthesis/QuickSynthesisMediator.h"
#include "host/log/Log.h"

namespace gem_synthesis_test {
namespace {

// A null widget counts as hidden, so EXPECT_FALSE(Shown(x)) also passes when the widget does not
// exist. The flag read is the object's own, not that of its parents.
bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

// ---- The recipe table.

TEST(GemComposePoTest, TheSecondMaterialIsAbsentWhenEmptyMissingOrNull) {
    // Four spellings of costItem: the text null, an empty value, no attribute, and a real pair.
    // The first three must come out alike, with id 0 and count 0, and only the fourth gives 105401
    // and 2.
    const auto rows = GemComposePo::XmlParse(
        R"(<RECORDS><R id="1" type="1" makeItem="2" gemItem="600001|3" costItem="null"/>)"
        R"(<R id="2" type="1" makeItem="3" gemItem="600002|3" costItem=""/>)"
        R"(<R id="3" type="1" makeItem="4" gemItem="600003|3"/>)"
        R"(<R id="4" type="1" makeItem="5" gemItem="600099|3" costItem="105401|2"/></RECORDS>)");
    ASSERT_EQ(rows.size(), 4u);
    // "null" is split like any text, but counts as no second material.
    EXPECT_EQ(rows[0].costItemArr, std::vector<std::string>{"null"});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(rows[i].HasCostItem()) << i;
        EXPECT_EQ(rows[i].CostItemId(), 0) << i;
        EXPECT_EQ(rows[i].CostItemCount(), 0) << i;
    }
    // A missing attribute leaves the array itself empty, whereas the text null leaves one element
    // in it. HasCostItem therefore cannot go by the array's size alone.
    EXPECT_TRUE(rows[2].costItemArr.empty());
    EXPECT_TRUE(rows[3].HasCostItem());
    EXPECT_EQ(rows[3].CostItemId(), 105401);
    EXPECT_EQ(rows[3].CostItemCount(), 2);
    EXPECT_EQ(rows[3].GemItemId(), 600099);
    EXPECT_EQ(rows[3].GemItemCount(), 3);
}

// Reads the tables directly and never calls Build, so these tests need no facade.
class GemTablesTest : public GemSynthesisTest {};

TEST_F(GemTablesTest, ChainsSkipSecondMaterialsAndNullCountsAsNone) {
    UseTables();
    const GemTables& tables = GemTables::Get();
    ASSERT_TRUE(tables.Sound()) << tables.Problem();
    for (int kind = 1; kind <= 4; ++kind) {
        // A chain has one recipe for each level from 2 to 15, which makes 14. Level 1 is made by
        // no recipe, so the recipe for level L sits at index L - 2.
        ASSERT_EQ(tables.Chain(kind).size(), 14u) << kind;
        EXPECT_EQ(tables.Chain(kind).front()->id, Recipe(kind, 2));
    }
    // Recipe 101 ("null") stays in the yellow chain; recipe 401 (a stone) is in no chain.
    EXPECT_EQ(tables.Chain(2).front()->id, 101);
    // The special gem is the first material of recipe 401, so the recipe is found by its gem
    // although no chain holds it.
    EXPECT_EQ(tables.ByMaterial(kSpecialGem)->id, 401);
    EXPECT_EQ(tables.FirstOfKinds().size(), 4u);
    // The need is counted in level-1 gems. Level 5 is four steps of three above level 1, so 3 * 3
    // * 3 * 3 = 81.
    EXPECT_EQ(tables.NeedGemCount(*tables.ById(Recipe(3, 5))), 81);
    EXPECT_EQ(tables.Worth(3), 9);
    // The worth list has 15 entries, and a level past its end gives 0 instead of reading beyond
    // it.
    EXPECT_EQ(tables.Worth(16), 0);
    // The slot index counts from 0: in 1|2|3|4|1|2|3|4 index 4 is the fifth entry, where the kinds
    // start again at 1.
    EXPECT_EQ(tables.SlotKind(4), 1);
    EXPECT_EQ(tables.Goods(2).size(), 3u);
}

// Each case replaces one table and leaves the others at their defaults, so the broken rule is the
// one its name tells. The name is printed with a failure, since the cases share the same checks.
TEST_F(GemTablesTest, TablesBreakingTheRulesAreLoggedOnceAndPlanNothing) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> tables;
    };
    // UseTables replaces a table as a whole. A case that breaks one SystemParam row must therefore
    // bring the other row along intact, or it would fail for the wrong reason.
    const std::string worths = "<R id=\"19\" param=\"" + Worths() + "\"/>";
    const std::string kinds = "<R id=\"13\" param=\"1|2|3|4|1|2|3|4\"/>";
    std::string shortChain;
    // Kind 4 stops at level 14, which gives it 13 recipes against 14 for the other kinds.
    for (int kind = 1; kind <= 4; ++kind)
        for (int level = 2; level <= (kind == 4 ? 14 : 15); ++level)
            shortChain += "<R id=\"" + std::to_string(Recipe(kind, level)) + "\" type=\"" +
                          std::to_string(kind) + "\" makeItem=\"" + std::to_string(Gem(kind, level)) +
                          "\" gemItem=\"" + std::to_string(Gem(kind, level - 1)) + "|3\" costItem=\"\"/>";
    // In 1|3|8 the third worth should be 9, three times the one before it. In the last case the
    // wrapper is cut from the default recipes, 9 being the length of the opening RECORDS tag, so
    // that recipe 402 can be added; it takes gem 600001, which recipe 1 already takes.
    const Case cases[] = {
        {"chains of unequal length", {{"GemCompose", R(shortChain)}}},
        {"seven slot kinds", {{"SystemParam", R("<R id=\"13\" param=\"1|2|3|4|1|2|3\"/>" + worths)}}},
        {"a worth that breaks the chain", {{"SystemParam", R(kinds + "<R id=\"19\" param=\"1|3|8\"/>")}}},
        {"a worth that is no number", {{"SystemParam", R(kinds + "<R id=\"19\" param=\"1|x\"/>")}}},
        {"worths for fewer levels than the chains",
         {{"SystemParam", R(kinds + "<R id=\"19\" param=\"1|3|9\"/>")}}},
        {"one gem in two recipes",
         {{"GemCompose",
           R(GemRecipes().substr(GemRecipes().find("<RECORDS>") + 9,
                                 GemRecipes().find("</RECORDS>") - GemRecipes().find("<RECORDS>") - 9) +
             R"(<R id="402" type="1" makeItem="600002" gemItem="600001|3" costItem="105401|1"/>)")}}},
    };
    for (const Case& c : cases) {
        // UseTables also resets GemTables, so the next Get judges the new tables. Without that the
        // verdict of the previous case would stand and nothing would be logged.
        UseTables(c.tables);
        std::vector<std::string> errors;
        // The listener keeps only error lines with the gems: mark, so messages from other parts
        // cannot disturb the count.
        const int listen =
            host::Log::Subscribe([&](const std::string& line, const std::string&, host::LogType type) {
                if (type == host::LogType::Error && line.find("gems:") != std::string::npos)
                    errors.push_back(line);
            });
        // Sound is asked twice on purpose: the second call must give the same verdict without
        // logging the problem again, which the count of one error below proves.
        EXPECT_FALSE(GemTables::Get().Sound()) << c.name;
        EXPECT_FALSE(GemTables::Get().Sound()) << c.name;
        // The listener holds a reference to errors, which dies at the end of this pass, so it has
        // to be removed before then.
        host::Log::Unsubscribe(listen);
        EXPECT_EQ(errors.size(), 1u) << c.name;
    }
}

// ---- The material cells.

class GemCellsTest : public GemSynthesisTest {
protected:
    // No mediator is registered because the cells are driven directly. The facade is still needed,
    // as the copper that GemBuy compares its price with is set through a proxy.
    void SetUp() override {
        GemSynthesisTest::SetUp();
        UseTables();
        Build([](login_test::ScreensFacade&) {});
    }
    // Puts the cell on an empty object and, unlike Screen, makes no DeclareWidgets call; the tests
    // go straight to the cell's own update method.
    template <class Cell>
    Cell& Make() {
        return host::GameObject::Create("cell").AddComponent<Cell>();
    }
};

TEST_F(GemCellsTest, HaveGemDrawsOneAsTextAndTwoToNineHundredNinetyNineAsDigits) {
    struct Case {
        std::int32_t count;
        bool text;
        int digits;
    };
    // The cases sit on both sides of each limit: 1 and 1000 are drawn as text, while 2, 57 and 999
    // need one, two and three digit images.
    for (const Case c : {Case{1, true, 0}, Case{2, false, 1}, Case{57, false, 2}, Case{999, false, 3},
                         Case{1000, true, 0}}) {
        auto item = std::make_shared<ItemVO>();
        item->itemId = Gem(1, 1);
        item->num = c.count;
        HaveGem& cell = Make<HaveGem>();
        // The second argument is the cell's own index and the third the selected index. Here 2
        // differs from 0, so the checkmark has to take the unselected sprite.
        cell.UpdateGem(item, 2, 0);
        EXPECT_EQ(Shown(cell.Count), c.text) << c.count;
        if (c.text) {
            EXPECT_EQ(cell.Count->text, std::to_string(c.count));
        }
        // Each Shown result adds 0 or 1, so the sum is the number of digit images in use,
        // whichever of the three they are.
        const int digits = Shown(cell.Count1) + Shown(cell.Count2) + Shown(cell.Count3);
        EXPECT_EQ(digits, c.digits) << c.count;
        // For 57 the second image carries the tens digit, which pins the order of the images and
        // not just their number.
        if (c.count == 57) {
            EXPECT_EQ(cell.Count2->sprite.name, "5");
        }
        EXPECT_EQ(cell.Checkmark->sprite.name, HaveGem::kUnselected);
    }
}

TEST_F(GemCellsTest, HaveGemReportsOnlyAClickOnACellNotSelected) {
    auto item = std::make_shared<ItemVO>();
    item->itemId = Gem(1, 1);
    item->num = 4;
    HaveGem& cell = Make<HaveGem>();
    int clicks = 0;
    cell.onClick = [&](const ItemVOPtr&, std::int32_t) { ++clicks; };
    // Equal indices make this the selected cell, so the click that follows must not reach onClick.
    // SetChoose(1, 0) then moves the selection elsewhere without a redraw, and the same click is
    // reported.
    cell.UpdateGem(item, 1, 1);
    EXPECT_EQ(cell.Checkmark->sprite.name, HaveGem::kSelected);
    cell.button->onClick.Invoke();
    EXPECT_EQ(clicks, 0);
    cell.SetChoose(1, 0);
    cell.button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GemCellsTest, UseGemPartsShowsTheTakeFewerButtonByCountAndOwner) {
    auto record = std::make_shared<ItemVO>();
    record->itemId = Gem(1, 1);
    record->num = 5;
    // A bag gem carries its item record and zeros for the socket. The socketed gem further down
    // has no record but the numbers 6 and 2, and that decides between the take-fewer button and
    // the take-out button.
    const GemSysnthesis bagGem{record, nullptr, 0, 0};
    UseGemParts& none = Make<UseGemParts>();
    none.UpdateGem(bagGem, 0, true);
    EXPECT_EQ(none.num->text, "0/5");
    EXPECT_FALSE(Shown(none.CantUse));
    EXPECT_FALSE(Shown(none.Unload));
    EXPECT_EQ(none.Where->text, "Gem_Parcel");

    UseGemParts& levelUp = Make<UseGemParts>();
    // The second argument is the number already taken. With false as the last one, the take-fewer
    // button stays hidden even at 3 taken; it appears once updateAddGem brings the count to 4, and
    // goes again at 0.
    levelUp.UpdateGem(bagGem, 3, false);
    EXPECT_FALSE(Shown(levelUp.CantUse));
    levelUp.updateAddGem();
    EXPECT_EQ(levelUp.num->text, "4/5");
    EXPECT_TRUE(Shown(levelUp.CantUse));
    for (int i = 0; i < 4; ++i) levelUp.updateReduceGem();
    EXPECT_EQ(levelUp.num->text, "0/5");
    EXPECT_FALSE(Shown(levelUp.CantUse));

    UseGemParts& socketed = Make<UseGemParts>();
    int taps = 0;
    socketed.UseGemOnClick = [&](UseGemParts&) { ++taps; };
    socketed.UpdateGem({nullptr, nullptr, 6, 2}, 0, true);
    EXPECT_TRUE(Shown(socketed.Unload));
    EXPECT_FALSE(Shown(socketed.CantUse));
    EXPECT_EQ(socketed.Where->text, "Ring");
    // A tap on a socketed gem's cell must not reach UseGemOnClick, since such a gem cannot be
    // added to the materials; taking it out goes through the Unload button.
    socketed.button->onClick.Invoke();
    EXPECT_EQ(taps, 0);
}

TEST_F(GemCellsTest, GemBuyHidesBuyFewerAtNoneAndReddensAPriceAboveTheCopper) {
    // 150 lies between the two prices tested: 100 stays dark and 200 turns red. The amount has to
    // be set before UpdateGem, which picks the colour.
    Copper(150);
    CommerceShopPo row;
    row.id = Goods(1, 2);
    row.itemId = Gem(1, 2);
    GemBuy& cheap = Make<GemBuy>();
    cheap.UpdateGem(row, 0, 7, 100);
    EXPECT_FALSE(Shown(cheap.CantUse));
    EXPECT_EQ(cheap.num->text, "0/7");
    EXPECT_EQ(cheap.Price->text, "<color=#1c2832>100</color>");
    GemBuy& dear = Make<GemBuy>();
    dear.UpdateGem(row, 2, 7, 200);
    EXPECT_TRUE(Shown(dear.CantUse));
    EXPECT_EQ(dear.Price->text, "<color=#ca0f31>200</color>");
    // Two steps down from 2 reach 0, where the buy-fewer button has to disappear so that the count
    // cannot go below none.
    dear.updateReduceGem();
    dear.updateReduceGem();
    EXPECT_FALSE(Shown(dear.CantUse));
    EXPECT_EQ(dear.num->text, "0/7");
}

// ---- The ordinary tab.

class OrdinaryTabTest : public GemSynthesisTest {
protected:
    // The waiting tips are static and outlast a test, so they are cleared here; otherwise the
    // exact comparisons of Tips would see those of earlier tests.
    void SetUp() override {
        GemSynthesisTest::SetUp();
        UseTables();
        Build([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<OrdinarySynthesisMediator>());
        });
        PopTips::ResetForTests();
    }
    OrdinarySynthesisMediator& Tab() {
        return *dynamic_cast<OrdinarySynthesisMediator*>(
            facade->RetrieveMediator(OrdinarySynthesisMediator::NAME));
    }
    // Hands the mediator a fresh screen through the notification, the way it is told to show
    // itself. The bag should be filled before this call, because the cells are drawn during it.
    OrdinarySynthesisView& Show() {
        OrdinarySynthesisView& view = Screen<OrdinarySynthesisView>("OrdinarySynthesis");
        Say(N::SHOW_ORDINARYSYNTHESIS, &view);
        return view;
    }
    // A redraw requests the destruction of the old cells, and these can still be children of the
    // list afterwards. They are skipped, so the result holds the current drawing only, in list
    // order.
    std::vector<HaveGem*> Cells(OrdinarySynthesisView& view) {
        std::vector<HaveGem*> cells;
        host::GameObject& parent = view.LeftScrollViewParent->GetGameObject();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (!parent.GetChild(i).IsDestroyRequested())
                if (HaveGem* cell = parent.GetChild(i).GetComponent<HaveGem>()) cells.push_back(cell);
        return cells;
    }
};

// Stacks of 2 and 1 of the same gem are added up to 3, exactly what the recipe takes. The case
// guards the boundary: equal to the need is enough, so no add mark and a shortfall of 0.
TEST_F(OrdinaryTabTest, TwoStacksMakeOneCellAndACountAtTheNeedIsDarkWithNoShortfall) {
    Hold(Gem(1, 1), 2);
    Hold(Gem(1, 1), 1);
    OrdinarySynthesisView& view = Show();
    ASSERT_EQ(Cells(view).size(), 1u);
    EXPECT_EQ(Cells(view)[0]->itemVO->num, 3);
    EXPECT_EQ(Tab().nowGemCompose->id, Recipe(1, 2));
    EXPECT_EQ(view.hvaeCount->text, "<color=#1c2832>3</color><color=#1c2832>/3</color>");
    EXPECT_FALSE(Shown(view.BuyGemAdd));
    EXPECT_FALSE(Shown(view.BuyGem7));
    view.BuyGem->onClick.Invoke();
    // The body is the item id followed by the number still missing, here 3 - 3 = 0.
    EXPECT_EQ(*Last<std::vector<std::int32_t>>(N::SHOW_GET_WAY_VIEW),
              (std::vector<std::int32_t>{Gem(1, 1), 0}));
    view.SynthesisBtn->onClick.Invoke();
    ASSERT_EQ(Count(N::SEND_SYNTHESISGEM), 1);
    EXPECT_EQ(Last<GemAgreement>(N::SEND_SYNTHESISGEM)->Agreement1, Recipe(1, 2));
    EXPECT_EQ(view.Info->text, "Gem_SuccessRate100%,Gem_FailInfo");
}

// No recipe takes a level-15 gem as material, so holding four of them leaves the list as empty as
// holding none.
TEST_F(OrdinaryTabTest, LevelFifteenGemsOnlyGiveTheEmptyLayoutAndTheButtonsRest) {
    Hold(Gem(2, 15), 4);
    OrdinarySynthesisView& view = Show();
    EXPECT_TRUE(Cells(view).empty());
    EXPECT_FALSE(Tab().haveGem);
    EXPECT_TRUE(Shown(view.NoGemText));
    EXPECT_TRUE(Shown(view.BuyGemAdd));
    EXPECT_EQ(view.SynthesisImage->sprite.name, "img_big_btn_1");
    EXPECT_EQ(view.targetGemQuality->sprite.name, "quality_icon_1");
    for (host::Button* button : {view.BuyGem, view.BuyGem1, view.BuyGem2, view.SynthesisBtn})
        button->onClick.Invoke();
    EXPECT_EQ(Count(N::SHOW_GET_WAY_VIEW) + Count(N::SEND_SYNTHESISGEM), 0);
    EXPECT_TRUE(Tips().empty());
    // A full bag still answers with its own tip.
    Items().bagNum = 1;
    // One bag cell is taken and bagNum is now 1, so there is no room left. The tip shows that the
    // full-bag check comes before the check for a gem, which ends the click silently.
    view.SynthesisBtn->onClick.Invoke();
    EXPECT_EQ(Tips().size(), 1u);
}

// Recipe 401 needs three special gems and two stones. Five gems cover the first need, and one
// stone leaves the second short by one, so only the second count is red.
TEST_F(OrdinaryTabTest, AShortSecondMaterialTipsMaterialNotEnoughAndSendsNothing) {
    Hold(kSpecialGem, 5);
    Hold(kStone, 1);
    OrdinarySynthesisView& view = Show();
    ASSERT_EQ(Tab().nowGemCompose->id, 401);
    EXPECT_TRUE(Shown(view.BuyGem7));
    EXPECT_FALSE(Shown(view.BuyGem));
    EXPECT_EQ(view.hvaeCount2->text, "<color=#ca0f31>1</color><color=#1c2832>/2</color>");
    EXPECT_TRUE(Shown(view.BuyGemAdd2));
    EXPECT_EQ(Tab().needBuyCount, 0);
    EXPECT_EQ(Tab().needBuyCount2, 1);
    view.BuyGem2->onClick.Invoke();
    EXPECT_EQ(*Last<std::vector<std::int32_t>>(N::SHOW_GET_WAY_VIEW), (std::vector<std::int32_t>{kStone, 1}));
    view.SynthesisBtn->onClick.Invoke();
    EXPECT_EQ(Tips(), std::vector<std::string>{"MaterialNotEnough"});
    EXPECT_EQ(Count(N::SEND_SYNTHESISGEM), 0);
}

TEST_F(OrdinaryTabTest, TheSelectionStaysWhereItStillExistsAndFallsBackToTheFirst) {
    Hold(Gem(1, 1), 2);
    Hold(Gem(2, 1), 3);
    Hold(Gem(3, 1), 4);
    OrdinarySynthesisView& view = Show();
    // The cells come in the order the gems were held, so index 2 is the kind 3 gem. Cells is
    // called anew each time because a redraw replaces the pointers.
    Cells(view)[2]->button->onClick.Invoke();
    EXPECT_EQ(Tab().SelectGem, 2);
    EXPECT_EQ(Tab().nowGemCompose->id, Recipe(3, 2));
    // Clicking the selected cell again does nothing.
    Cells(view)[2]->button->onClick.Invoke();
    EXPECT_EQ(Tab().SelectGem, 2);
    // The third gem used up: the list is shorter than the selection.
    Items().parcel_itemList.pop_back();
    // Changing the list alone redraws nothing; this notification makes the tab rebuild its cells.
    // Index 2 no longer exists among two cells, so the selection goes to 0 and the recipe follows
    // it.
    Say(N::UPDATE_PARCEL_ITEM);
    ASSERT_EQ(Cells(view).size(), 2u);
    EXPECT_EQ(Tab().SelectGem, 0);
    EXPECT_EQ(Tab().nowGemCompose->id, Recipe(1, 2));
    // A short first material: red count, the add mark, the shortfall to the ways to get it.
    EXPECT_EQ(view.hvaeCount->text, "<color=#ca0f31>2</color><color=#1c2832>/3</color>");
    view.BuyGem->onClick.Invoke();
    // Two of the three gems needed are held, so the shortfall passed on is 1.
    EXPECT_EQ(*Last<std::vector<std::int32_t>>(N::SHOW_GET_WAY_VIEW),
              (std::vector<std::int32_t>{Gem(1, 1), 1}));
}

// ---- The gem chooser.

class ChooserTest : public GemSynthesisTest {
protected:
    void SetUp() override {
        GemSynthesisTest::SetUp();
        UseTables();
        Build(
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<ChooseGemMediator>()); });
        panel = &host::GameObject::Create("ChooseGem");
    }
    ChooseGemMediator& Chooser() {
        return *dynamic_cast<ChooseGemMediator*>(facade->RetrieveMediator(ChooseGemMediator::NAME));
    }
    // The chooser gets its panel through this notification, so the tests send it before they use
    // Chooser().View().
    void Open() { Say(N::CHOOSEGEMSYNTHESIS_OPEN, panel); }
    // Gives null both when the path has no object and when the object lacks the component, so a
    // test can also check that a cell does not exist.
    template <class Cell>
    Cell* Find(const std::string& path) {
        host::GameObject* object = panel->FindChild(path);
        return object ? object->GetComponent<Cell>() : nullptr;
    }
    static constexpr const char* kLeft = "Bg/Group/Left/Scroll View/Viewport/Content/";
    static constexpr const char* kRight = "Bg/Group/Right/Scroll View/Viewport/Content/";
    host::GameObject* panel = nullptr;
};

TEST_F(ChooserTest, KindThreeLevelFiveHandsOverTheFourthChainRecipe) {
    Open();
    ASSERT_NE(Find<ChooseGemLevel>(std::string(kRight) + "ChooseGemLevel_15"), nullptr);
    EXPECT_EQ(Find<ChooseGemLevel>(std::string(kRight) + "ChooseGemLevel_16"), nullptr);
    EXPECT_EQ(Find<ChooseGemLevel>(std::string(kRight) + "ChooseGemLevel_15")->Label->text, "15Grade");
    EXPECT_EQ(Find<ChooseGemType>(std::string(kLeft) + "ChooseGemType_3")->Label->text, "GreenGem");
    Find<ChooseGemType>(std::string(kLeft) + "ChooseGemType_3")->button->onClick.Invoke();
    Find<ChooseGemLevel>(std::string(kRight) + "ChooseGemLevel_5")->button->onClick.Invoke();
    EXPECT_TRUE(Shown(Find<ChooseGemType>(std::string(kLeft) + "ChooseGemType_3")->Checkmark));
    EXPECT_FALSE(Shown(Find<ChooseGemType>(std::string(kLeft) + "ChooseGemType_1")->Checkmark));
    Chooser().View()->ConfirmBtn->onClick.Invoke();
    ASSERT_NE(Last<std::int32_t>(N::CHOOSEGEMTYPEANDLEVEL), nullptr);
    // The chain starts at level 2, so level 5 is at index 3, and its id is (3 - 1) * 100 + 5 - 1 =
    // 204.
    EXPECT_EQ(*Last<std::int32_t>(N::CHOOSEGEMTYPEANDLEVEL), GemTables::Get().Chain(3)[3]->id);
    EXPECT_EQ(*Last<std::int32_t>(N::CHOOSEGEMTYPEANDLEVEL), Recipe(3, 5));
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(ChooserTest, ConfirmWithoutALevelDoesNothingAndReopeningResetsTheChoice) {
    Open();
    // Level 0 stands for no choice yet, so confirming sends nothing and leaves the panel open for
    // the player to go on.
    Chooser().View()->ConfirmBtn->onClick.Invoke();
    EXPECT_EQ(Count(N::CHOOSEGEMTYPEANDLEVEL), 0);
    EXPECT_TRUE(panel->ActiveSelf());
    Chooser().ChooseGemType(4);
    Chooser().ChooseGemLevel(7);
    Chooser().View()->CloseBtn->onClick.Invoke();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(Count(N::CHOOSEGEMTYPEANDLEVEL), 0);
    // Closing has switched the panel off, so it is switched on again before the second opening.
    // The choice of kind 4 and level 7 must not survive: the chooser starts again at kind 1
    // without a level.
    panel->SetActive(true);
    Open();
    EXPECT_EQ(Chooser().Group, 1);
    EXPECT_EQ(Chooser().Level, 0);
    // Another kind keeps the level picked.
    Chooser().ChooseGemLevel(3);
    Chooser().ChooseGemType(2);
    Chooser().ConfirmOnClick();
    EXPECT_EQ(*Last<std::int32_t>(N::CHOOSEGEMTYPEANDLEVEL), Recipe(2, 3));
}

// ---- The quick tab.

class QuickTabTest : public GemSynthesisTest {
protected:
    void SetUp() override {
        GemSynthesisTest::SetUp();
        UseTables();
        Build([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<QuickSynthesisMediator>());
        });
        PopTips::ResetForTests();
    }
    QuickSynthesisMediator& Tab() {
        return *dynamic_cast<QuickSynthesisMediator*>(facade->RetrieveMediator(QuickSynthesisMediator::NAME));
    }
    // The order matters: showing the tab selects the first recipe, so the wanted one has to be
    // chosen afterwards or it would be overwritten.
    QuickSynthesisView& Show(std::int32_t recipe) {
        QuickSynthesisView& view = Screen<QuickSynthesisView>("QuickSynthesis");
        Say(N::SHOW_QUICKSYNTHESIS, &view);
        Say(N::CHOOSEGEMTYPEANDLEVEL, recipe);
        return view;
    }
    // Socketed gems have cells in the same list, so the cell found may be one of those and not a
    // bag gem.
    UseGemParts* UseCell(std::int32_t itemId) {
        for (UseGemParts* cell : Tab().UseCells())
            if (cell->Gem.itemPO && cell->Gem.itemPO->id == itemId) return cell;
        return nullptr;
    }
    // The tab of a goods row is its gem kind, so the level alone is enough to find the cell within
    // the kind now on offer.
    GemBuy* BuyCell(std::int32_t level) {
        for (GemBuy* cell : Tab().BuyCells())
            if (cell->Gem.itemId == Gem(cell->Gem.tab, level)) return cell;
        return nullptr;
    }
};

// A level-2 gem needs three level-1 gems. Of the five held only three are taken, which shows as
// 3/5, and nothing has to be bought.
TEST_F(QuickTabTest, ShowingStartsAtTheFirstRecipeAndFiveLevelOneGemsCoverALevelTwo) {
    Hold(Gem(1, 1), 5);
    QuickSynthesisView& view = Screen<QuickSynthesisView>("QuickSynthesis");
    Say(N::SHOW_QUICKSYNTHESIS, &view);
    EXPECT_EQ(Tab().GemComposeId, Recipe(1, 2));
    EXPECT_EQ(Tab().NeedGemCount, 3);
    ASSERT_NE(UseCell(Gem(1, 1)), nullptr);
    EXPECT_EQ(UseCell(Gem(1, 1))->num->text, "3/5");
    EXPECT_EQ(Tab().PreBuyGemCount, 0);
    EXPECT_FLOAT_EQ(view.circles->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(view.circles2->fillAmount, 1.0f);
    EXPECT_EQ(view.chooseGemLevel->text, "RedGem2Grade");
}

TEST_F(QuickTabTest, NeedNineWithTwoLevelTwoAndOneLevelOnePlansTwoLevelOnePurchases) {
    Hold(Gem(1, 2), 2);
    Hold(Gem(1, 1), 1);
    Copper(100000);
    QuickSynthesisView& view = Show(Recipe(1, 3));
    EXPECT_EQ(Tab().NeedGemCount, 9);
    // Counts are in level-1 worth: two level-2 gems give 2 * 3 and the level-1 gem 1, together 7.
    // The missing 2 are less than one level-2 gem, so two level-1 gems are bought at 100 each.
    EXPECT_EQ(Tab().CanUseGemCount, 7);
    EXPECT_EQ(UseCell(Gem(1, 2))->num->text, "2/2");
    EXPECT_EQ(UseCell(Gem(1, 1))->num->text, "1/1");
    EXPECT_EQ(BuyCell(1)->gemCount, 2);
    EXPECT_EQ(BuyCell(2)->gemCount, 0);
    EXPECT_EQ(Tab().PreBuyGemCount, 2);
    EXPECT_EQ(Tab().PreBuyPrice, 200);
    EXPECT_EQ(view.GemSysthesisCount->text, "<color=#1c2832>9</color>/<color=#1c2832>9</color>");
    view.GemSysthesisBtn->onClick.Invoke();
    ASSERT_EQ(Count(N::SEND_QUICKSYNTHESISGEM), 1);
    const auto* sent = Last<SendGemQuickSysnthesisData>(N::SEND_QUICKSYNTHESISGEM);
    // The sizes count the entries of each list, not the gems. Two stacks are used, the higher
    // level first, and one kind of goods is bought in a number of 2.
    EXPECT_EQ(sent->useGemsize, 2);
    EXPECT_EQ(sent->UseGemList[0].Id, Gem(1, 2));
    EXPECT_EQ(sent->UseGemList[0].num, 2);
    EXPECT_EQ(sent->buyGemsize, 1);
    EXPECT_EQ(sent->BuyGemList[0].Id, Gem(1, 1));
    EXPECT_EQ(sent->BuyGemList[0].num, 2);
    EXPECT_EQ(sent->targetItemID, Gem(1, 3));
    EXPECT_EQ(sent->equipSlotIdx, 0);
    EXPECT_EQ(sent->gemIdx, 0);
}

// Four missing can be met by one level-1 and one level-2 gem, 1 + 3. With two level-1 gems left,
// buying both plus the level-2 gem would give 5, so one must be dropped again and both cases end
// alike.
TEST_F(QuickTabTest, ThePurchasePlanShiftsDownAndTrimsTheOvershoot) {
    struct Case {
        std::int32_t levelOneLeft;
        std::int32_t l1, l2;
    };
    for (const Case c : {Case{1, 1, 1}, Case{2, 1, 1}}) {
        // The limit is 10, so this many bought leaves exactly levelOneLeft for sale.
        Bought(Goods(1, 1), 10 - c.levelOneLeft, 100);
        Show(Recipe(1, 4));
        Tab().PreBuyGemCount = 4;
        // An empty bag would leave the whole need of 27 to buy. The count is set to 4 by hand and
        // the plan run directly, so the sums stay small; the plan must leave that 4 unchanged.
        Tab().PlanPurchase();
        EXPECT_EQ(Tab().preBuyGems[0].preBuyCount, c.l1) << c.levelOneLeft;
        EXPECT_EQ(Tab().preBuyGems[1].preBuyCount, c.l2) << c.levelOneLeft;
        EXPECT_EQ(Tab().preBuyGems[2].preBuyCount, 0) << c.levelOneLeft;
        EXPECT_EQ(Tab().PreBuyGemCount, 4) << c.levelOneLeft;
    }
}

TEST_F(QuickTabTest, SocketedGemsListWithTakeOutAndNeverCount) {
    // Slot 1 takes red gems: a level-2 red in hole 2; slot 2 (yellow) holds a red that does not fit.
    Gems().gemList[0] = GemVO{1, 1, Gem(1, 2), 0};
    // The second slot takes kind 2, so its red gem is left out of the list for a red recipe. That
    // is why a single cell is expected below.
    Gems().gemList[1] = GemVO{2, Gem(1, 1), 0, 0};
    Show(Recipe(1, 3));
    UseGemParts* socketed = UseCell(Gem(1, 2));
    ASSERT_NE(socketed, nullptr);
    EXPECT_EQ(Tab().UseCells().size(), 1u);
    EXPECT_TRUE(Shown(socketed->Unload));
    EXPECT_EQ(Tab().CanUseGemCount, 0);
    // The socketed gem would be worth 3, yet the full need of 9 is still to be bought.
    EXPECT_EQ(Tab().PreBuyGemCount, 9);
    socketed->Unload->onClick.Invoke();
    const auto* removal = Last<GemAgreement>(N::SEND_REMOVEGEM);
    ASSERT_NE(removal, nullptr);
    // Slot and hole both count from 1 in the request: the gem sits in the second hole of slot 1.
    EXPECT_EQ(removal->Agreement1, 1);
    EXPECT_EQ(removal->Agreement2, 2);
}

TEST_F(QuickTabTest, ThreeRecomputesGiveTheSameCounts) {
    Hold(Gem(1, 1), 4);
    Show(Recipe(1, 3));
    const std::int64_t use = Tab().CanUseGemCount;
    const std::int64_t buy = Tab().PreBuyGemCount;
    for (int i = 0; i < 3; ++i) {
        // This makes the tab count again with nothing changed. Totals that were added to instead
        // of started afresh would grow from 4, and leftover cells would show up as more than one.
        Say(N::UPDATE_ROELGEM_ITEM);
        EXPECT_EQ(Tab().CanUseGemCount, 4) << i;
        EXPECT_EQ(Tab().CanUseGemCount, use) << i;
        EXPECT_EQ(Tab().PreBuyGemCount, buy) << i;
        EXPECT_EQ(Tab().UseCells().size(), 1u) << i;
    }
}

TEST_F(QuickTabTest, HandAdjustmentsFollowTheirChecks) {
    Hold(Gem(1, 2), 1);
    Hold(Gem(1, 1), 1);
    // The plan costs 2 * 100 + 200 = 400. Ample copper makes sure that the refused request below
    // is due to the short count and not to the price.
    Copper(100000);
    QuickSynthesisView& view = Show(Recipe(1, 3));
    // These pointers are used across several clicks, so the test relies on adjustments changing
    // the cells in place and not rebuilding the list.
    UseGemParts* two = UseCell(Gem(1, 2));
    UseGemParts* one = UseCell(Gem(1, 1));
    // 4 of 9 from the bag, 5 bought (2 level-1 and 1 level-2).
    EXPECT_EQ(Tab().PreUseGemCount, 4);
    EXPECT_EQ(Tab().PreBuyGemCount, 5);
    // The one level-1 gem held is already in use at 1/1, so there is none left to add.
    one->button->onClick.Invoke();
    EXPECT_EQ(Tips(), std::vector<std::string>{"NowGemUse"});
    // Taking one fewer leaves the purchases and turns the count red.
    one->CantUse->onClick.Invoke();
    EXPECT_EQ(Tab().PreUseGemCount, 3);
    EXPECT_EQ(Tab().PreBuyGemCount, 5);
    // 3 from the bag and 5 bought make 8, one short of 9. The purchase plan is not recomputed
    // after a change by hand, and the request stays blocked while the sum is short.
    EXPECT_EQ(view.GemSysthesisCount->text, "<color=#ca0f31>8</color>/<color=#1c2832>9</color>");
    view.GemSysthesisBtn->onClick.Invoke();
    EXPECT_EQ(Count(N::SEND_QUICKSYNTHESISGEM), 0);
    // A level-2 purchase passes the need by design.
    BuyCell(2)->button->onClick.Invoke();
    // A level-2 gem adds 3, so the purchases go from 5 to 8 and the total to 11, above the need of
    // 9.
    EXPECT_EQ(Tab().PreBuyGemCount, 8);
    (void)two;
}

// Three level-2 gems fill the need of 9, which leaves the level-1 gem at 0/1. Dropping one level-2
// gem gives 6 and adding the level-1 gem 7, so 2 are missing and another level-2 gem would
// overshoot to 10.
TEST_F(QuickTabTest, AGemWorthMoreThanIsMissingIsRefusedFromTheBagButBoughtFromTheShop) {
    Hold(Gem(1, 2), 3);
    Hold(Gem(1, 1), 1);
    Show(Recipe(1, 3));
    UseGemParts* two = UseCell(Gem(1, 2));
    UseGemParts* one = UseCell(Gem(1, 1));
    ASSERT_NE(two, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(two->num->text, "3/3");
    EXPECT_EQ(one->num->text, "0/1");
    EXPECT_FALSE(Shown(one->CantUse));
    one->button->onClick.Invoke();
    EXPECT_EQ(Tips(), std::vector<std::string>{"NowGemEnough"});
    two->CantUse->onClick.Invoke();
    one->button->onClick.Invoke();
    EXPECT_EQ(Tab().PreUseGemCount, 7);
    // Clears the earlier tip, so the next comparison sees only the one raised by the refused
    // level-2 gem.
    PopTips::ResetForTests();
    two->button->onClick.Invoke();
    EXPECT_EQ(Tips(), std::vector<std::string>{"NowGemCantAdd"});
    EXPECT_EQ(Tab().PreUseGemCount, 7);
    ASSERT_NE(BuyCell(2), nullptr);
    // The shop has no such check on the overshoot: the same gem worth 3 is accepted there although
    // only 2 are missing.
    BuyCell(2)->button->onClick.Invoke();
    EXPECT_EQ(Tab().PreBuyGemCount, 3);
    EXPECT_EQ(BuyCell(2)->gemCount, 1);
    EXPECT_EQ(Tab().PreBuyPrice, 200);
}

TEST_F(QuickTabTest, ShortCopperAsksTheExchangeForTheDifferenceAndSendsOnlyThroughIt) {
    Copper(150);
    Show(Recipe(1, 2));
    EXPECT_EQ(Tab().PreBuyPrice, 300);
    Tab().View()->GemSysthesisBtn->onClick.Invoke();
    EXPECT_EQ(Count(N::SEND_QUICKSYNTHESISGEM), 0);
    const auto* prompt = Last<std::vector<std::any>>(N::OPEN_PE_SILVER);
    ASSERT_NE(prompt, nullptr);
    ASSERT_EQ(prompt->size(), 2u);
    // Three level-1 gems cost 300 and 150 copper are held, so the prompt asks for the remaining
    // 150. The cast throws if the body holds another type than these two.
    EXPECT_EQ(std::any_cast<std::int32_t>((*prompt)[0]), 150);
    // The callback stands for the player's consent in the exchange. It sends the planned request
    // by itself, without a second click on the button.
    std::any_cast<std::function<void()>>((*prompt)[1])();
    ASSERT_EQ(Count(N::SEND_QUICKSYNTHESISGEM), 1);
    EXPECT_EQ(Last<SendGemQuickSysnthesisData>(N::SEND_QUICKSYNTHESISGEM)->BuyGemList[0].num, 3);
}

TEST_F(QuickTabTest, ServerCountsPastInt32AreHeldNotWrapped) {
    // Together the stacks hold 4000000000 gems, more than a 32-bit integer can take. One level-14
    // gem is worth 1594323, so the sum has to be kept in 64 bits, while the number used is still
    // capped at the need.
    Hold(Gem(1, 14), 2000000000);
    Hold(Gem(1, 14), 2000000000);
    // A negative bought number makes the remainder 10 + 2147483647 = 2147483657, just above the
    // 32-bit maximum. If it wrapped, the amount that can be bought would turn negative.
    Bought(Goods(1, 1), -2147483647, 100);
    Show(Recipe(1, 15));
    // Level 15 is fourteen steps of three above level 1, and 3 to the power of 14 is 4782969.
    EXPECT_EQ(Tab().NeedGemCount, 4782969);
    EXPECT_GT(Tab().CanUseGemCount, std::int64_t{2000000000} * 1594323);
    EXPECT_EQ(Tab().PreUseGemCount, Tab().NeedGemCount);
    EXPECT_EQ(Tab().PreBuyGemCount, 0);
    EXPECT_GT(Tab().CanBuyGemCount, 0);
}

TEST_F(QuickTabTest, BrokenTablesPlanNothing) {
    // Three slot kinds instead of eight make the tables unsound after the facade is built. Five
    // gems would be enough for the recipe, so the zero counts, the empty list and the unsent
    // request come from the tables and not from a lack of material.
    UseTables(
        {{"SystemParam", R("<R id=\"13\" param=\"1|2|3\"/><R id=\"19\" param=\"" + Worths() + "\"/>")}});
    Hold(Gem(1, 1), 5);
    Show(Recipe(1, 2));
    EXPECT_EQ(Tab().NeedGemCount, 0);
    EXPECT_EQ(Tab().PreBuyGemCount, 0);
    EXPECT_TRUE(Tab().UseCells().empty());
    Tab().View()->GemSysthesisBtn->onClick.Invoke();
    EXPECT_EQ(Count(N::SEND_QUICKSYNTHESISGEM), 0);
}

}  // namespace
}  // namespace gem_synthesis_test
