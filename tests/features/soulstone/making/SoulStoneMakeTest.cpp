// The making tab on the manual clock: the recipe list folded into two groups and where it opens,
// the slots filled by hand and in one press, the colour-stone flag against its toggle, the checks
// before a making request and the silver exchange for a short balance, the bytes the realm
// receives, and the made stone shown.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/soulstone/SoulStoneWorkshopFixture.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "features/soulstone/making/SoulStoneMakeMediator.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace soulstone_test {
namespace {

// Drives the making tab as the rest of the program would: a notification opens it with a view and
// perhaps a cell, presses do the rest, and the bag, the balance and the connection are prepared
// through the base fixture. Opening chooses a recipe, which sets the costs. Stones then reach the
// slots through the pick list or the put-in button and collect in TempSelectItemDic. The make
// button checks the slots, the colour-stone flag and the balance before it sends the request.
// Choosing another recipe empties the slots, so recipes have to be chosen before stones are
// picked.
class SoulStoneMakeTest : public SoulStoneWorkshopTest {
protected:
    void SetUp() override {
        SoulStoneWorkshopTest::SetUp();
        tab = &Add<SoulStoneMakeMediator>();
        view = &Screen<SoulStoneMakeView>();
        // Eleven rows' height of list beyond the view.
        view->LeftScrollView->GetGameObject().GetOrAddComponent<host::RectTransform>().SetSizeDelta(
            {200, 100});
        // Content 1200 high in a view 100 high leaves 1100 to scroll, eleven rows of 100. This
        // gives the scroll positions that the opening tests expect, such as 1 - 2/11, real
        // distance to stand for.
        view->LeftSuitParent->GetOrAddComponent<host::RectTransform>().SetSizeDelta({200, 1200});
    }
    // The body is a list of the view and the cell. An empty cell means a plain opening, while a
    // cell number asks for that cell's recipe; callers spell out std::int32_t because std::any
    // keeps the exact type it was given.
    void Open(std::any cell = {}) {
        Say(N::OPEN_SOULSTONE_MAKE, std::vector<std::any>{view, std::move(cell)});
    }
    // Reads 0 when no recipe is chosen, so tests can compare ids without checking the pointer
    // first.
    std::int32_t Chosen() const { return tab->chooseItem ? tab->chooseItem->id : 0; }
    // A row without a recipe counts as 0 instead of being skipped, so the length of the result
    // stays the number of rows looked at. With shownOnly set, the rows of a folded group are left
    // out.
    static std::vector<std::int32_t> Ids(const std::vector<SoulStoneItemCell*>& rows, bool shownOnly) {
        std::vector<std::int32_t> ids;
        for (const SoulStoneItemCell* row : rows)
            if (!shownOnly || row->GetGameObject().ActiveSelf())
                ids.push_back(row->itemPo ? row->itemPo->id : 0);
        return ids;
    }
    // Slot to bag index, in the order the request lists them.
    std::vector<std::pair<std::int32_t, std::int32_t>> Selection() const {
        // The pairs come in the order the slots were first filled, not by slot number: filling
        // slot 2 and then slot 1 gives slot 2 first.
        std::vector<std::pair<std::int32_t, std::int32_t>> picked;
        for (const auto& [slot, stone] : tab->TempSelectItemDic) picked.emplace_back(slot, stone->index);
        return picked;
    }
    // Goes through the children in order, which is the order on screen, so the result also shows
    // how the list is ranked. Inactive rows are left out.
    std::vector<SoulStoneOperationItem*> PickRows() const {
        std::vector<SoulStoneOperationItem*> rows;
        for (std::size_t i = 0; i < view->SoulStoneListParent->ChildCount(); ++i)
            if (auto* row = view->SoulStoneListParent->GetChild(i).GetComponent<SoulStoneOperationItem>();
                row && row->GetGameObject().ActiveSelf())
                rows.push_back(row);
        return rows;
    }
    // Picks the bag stone of the index from the open pick list of the slot.
    void Pick(std::int32_t slot, std::int32_t bagIndex) {
        // Opens the list anew for each pick, so the rows match the slot asked for and the bag as
        // it is now.
        tab->OpenPickList(slot);
        for (SoulStoneOperationItem* row : PickRows())
            if (row->Itemvo->index == bagIndex) {
                Press(row->Btn_Select);
                return;
            }
        // Reports the failure without ending the test, so the expectations after a missed pick may
        // fail as well; this message is the one to read first.
        ADD_FAILURE() << "no pick row for bag index " << bagIndex;
    }
    void Turn(float seconds) {
        // Half a second makes 15 frames at 30 a second, and the two extra ones carry the clock to
        // about 0.57, past the end of a half-second turn even when the product is rounded down.
        for (int frame = 0; frame < static_cast<int>(seconds * 30) + 2; ++frame) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }

    SoulStoneMakeMediator* tab = nullptr;
    SoulStoneMakeView* view = nullptr;
};

// These functions are static and need neither a screen nor tables, so the test does without the
// fixture.
TEST(SoulStoneMakeCosts, CostTextsAndTheScrollPlace) {
    // The text holds two pairs split by a comma, first the material and its count, then the
    // currency and the price.
    const SoulStoneMakeMediator::Cost cost = SoulStoneMakeMediator::ParseComposeCost("520101|3,100003|500");
    EXPECT_EQ((std::vector<std::int32_t>{cost.itemId, cost.itemNum, cost.priceId, cost.price}),
              (std::vector<std::int32_t>{520101, 3, 100003, 500}));
    // A missing pair or a word where a number stands reads 0.
    const SoulStoneMakeMediator::Cost broken = SoulStoneMakeMediator::ParseComposeCost("520101|x");
    EXPECT_EQ((std::vector<std::int32_t>{broken.itemId, broken.itemNum, broken.priceId, broken.price}),
              (std::vector<std::int32_t>{520101, 0, 0, 0}));
    EXPECT_EQ(SoulStoneMakeMediator::ParseExtraCost("105212|2"),
              (std::pair<std::int32_t, std::int32_t>{105212, 2}));
    EXPECT_EQ(SoulStoneMakeMediator::ParseExtraCost(""), (std::pair<std::int32_t, std::int32_t>{0, 0}));
    // The place is 1 minus (cell - 3) / 11: cell 5 lies two rows down, cell 4 one row. Cells up to
    // 3 stay at the top, where the bare formula would give more than 1, for instance 1 + 2/11 for
    // cell 1.
    EXPECT_FLOAT_EQ(SoulStoneMakeMediator::ScrollFor(5), 1.0f - 2.0f / 11.0f);
    EXPECT_FLOAT_EQ(SoulStoneMakeMediator::ScrollFor(4), 1.0f - 1.0f / 11.0f);
    EXPECT_FLOAT_EQ(SoulStoneMakeMediator::ScrollFor(3), 1.0f);
    EXPECT_FLOAT_EQ(SoulStoneMakeMediator::ScrollFor(1), 1.0f);
}

TEST_F(SoulStoneMakeTest, TheListHoldsBothGroupsUnderTheirHeadersAndOpensOnTheFirstOrTheCellsRecipe) {
    Open();
    // Header 1, its five rows, header 2, its row: in that order under the list.
    host::GameObject& list = *view->LeftSuitParent;
    // One header, five rows, another header and one row make eight children, so the second header
    // stands at place 6. The count has to be checked before the places are read.
    ASSERT_GE(list.ChildCount(), 8u);
    EXPECT_EQ(&list.GetChild(0), &view->RankBtn1->GetGameObject());
    EXPECT_EQ(&list.GetChild(6), &view->RankBtn2->GetGameObject());
    EXPECT_EQ(view->RankText1->text, "普通魂石");
    EXPECT_EQ(view->RankText2->text, "高级魂石");
    EXPECT_EQ(Ids(tab->SoulStoneItemList1, false),
              (std::vector<std::int32_t>{520001, 520002, 520003, 520004, 520005}));
    EXPECT_EQ(Ids(tab->SoulStoneItemList2, false), (std::vector<std::int32_t>{520011}));
    // Both groups are built at once but only the first is open, so the second has its row and
    // shows none of it.
    EXPECT_EQ(Ids(tab->SoulStoneItemList1, true).size(), 5u);
    EXPECT_TRUE(Ids(tab->SoulStoneItemList2, true).empty());
    EXPECT_EQ(Chosen(), 520001);
    EXPECT_TRUE(tab->SoulStoneItemList1[0]->Select->ActiveSelf());
    EXPECT_FALSE(tab->SoulStoneItemList1[1]->Select->ActiveSelf());
    EXPECT_EQ((std::vector<std::int32_t>{tab->costItemId, tab->costItemNum, tab->costPriceItemId,
                                         tab->costPrice, tab->colorStoneId, tab->needItemCount}),
              (std::vector<std::int32_t>{kMaterial, 3, kCurrency, 500, kColourStone, 2}));
    EXPECT_EQ(view->Price->text, "500");
    EXPECT_EQ(view->Name1->text, "魂石料");
    EXPECT_EQ(view->Name3->text, "魂石料");
    EXPECT_FALSE(Shown(view->ResultBtn));
    EXPECT_FALSE(Shown(view->SoulStoneAddView));
    EXPECT_FLOAT_EQ(view->LeftScrollView->NormalizedPosition().y, 1.0f);

    // From the set-up tab with cell 5: the fifth group-1 recipe, the list two rows down.
    Open(std::int32_t{5});
    EXPECT_EQ(Chosen(), 520005);
    EXPECT_TRUE(tab->SoulStoneItemList1[4]->Select->ActiveSelf());
    EXPECT_FALSE(tab->SoulStoneItemList1[0]->Select->ActiveSelf());
    EXPECT_FLOAT_EQ(view->LeftScrollView->NormalizedPosition().y, 1.0f - 2.0f / 11.0f);
    // The list was built once.
    EXPECT_EQ(tab->SoulStoneItemList1.size(), 5u);
    // Going back from cell 5 has to bring the list up again, since the earlier opening left it two
    // rows down.
    Open(std::int32_t{3});
    EXPECT_EQ(Chosen(), 520003);
    EXPECT_FLOAT_EQ(view->LeftScrollView->NormalizedPosition().y, 1.0f);
}

TEST_F(SoulStoneMakeTest, ACellWithoutItsRecipeOpensTheGroupWithNothingNewChosen) {
    // The first group has recipes for cells 1 to 5, so 0 falls just below them, 6 just above and
    // 16 well beyond.
    for (const std::int32_t cell : {0, 6, 16}) {
        // Cleared before each opening, so that a 0 below means that this opening itself chose
        // nothing.
        tab->chooseItem = nullptr;
        Open(cell);
        EXPECT_EQ(Chosen(), 0) << cell;
        EXPECT_EQ(Ids(tab->SoulStoneItemList1, true).size(), 5u) << cell;
    }
}

TEST_F(SoulStoneMakeTest, AHeaderFoldsOrOpensItsGroupTurnsItsArrowAndChoosesItsFirstRecipe) {
    Open();
    Turn(0.5f);
    EXPECT_NEAR(view->RankArrow1->GetTransform().LocalEulerAngles().z, 180.0f, 0.1f);
    Attack(7, kMaterial, 10);
    Pick(1, 7);
    ASSERT_EQ(Selection().size(), 1u);

    // The open group's header folds it, its arrow turns back, and its first recipe is chosen.
    tab->RecipeRowOnClick(*tab->SoulStoneItemList1[2]->itemPo);
    EXPECT_EQ(Chosen(), 520003);
    // Choosing the third recipe emptied the slots, so the stone is picked again; without it the
    // empty selection expected after the header press would prove nothing.
    Pick(1, 7);
    Press(view->RankBtn1);
    EXPECT_TRUE(Ids(tab->SoulStoneItemList1, true).empty());
    EXPECT_EQ(Chosen(), 520001);
    EXPECT_TRUE(Selection().empty());
    EXPECT_TRUE(Shown(view->AddSoulStoneBtn1));
    Turn(0.5f);
    // An arrow turned back may read as 0 or as a full 360. Adding 360 and taking the remainder
    // brings both to 0.
    EXPECT_NEAR(std::fmod(view->RankArrow1->GetTransform().LocalEulerAngles().z + 360.0f, 360.0f), 0.0f,
                0.1f);

    // The other header opens its group and folds the first.
    Press(view->RankBtn2);
    EXPECT_EQ(Ids(tab->SoulStoneItemList2, true), (std::vector<std::int32_t>{520011}));
    EXPECT_TRUE(Ids(tab->SoulStoneItemList1, true).empty());
    EXPECT_EQ(Chosen(), 520011);
    Turn(0.5f);
    EXPECT_NEAR(view->RankArrow2->GetTransform().LocalEulerAngles().z, 180.0f, 0.1f);
    EXPECT_FLOAT_EQ(view->LeftScrollView->NormalizedPosition().y, 1.0f);
}

TEST_F(SoulStoneMakeTest, ThePickListRanksByPowerMarksWhatIsInASlotAndReplacesTheSlotsStone) {
    Open();
    Attack(3, kMaterial, 10);
    Attack(4, kMaterial, 40);
    Attack(5, kMaterial, 20);
    Attack(6, 520201, 90);  // another item: no candidate
    tab->OpenPickList(2);
    ASSERT_TRUE(Shown(view->SoulStoneAddView));
    // By attack the order is 40, 20, 10, which gives the bag indexes 4, 5 and 3. The stone at
    // index 6 has the highest attack of all and is still missing, since the item is checked before
    // the power counts.
    std::vector<SoulStoneOperationItem*> rows = PickRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(
        (std::vector<std::int32_t>{rows[0]->Itemvo->index, rows[1]->Itemvo->index, rows[2]->Itemvo->index}),
        (std::vector<std::int32_t>{4, 5, 3}));
    Press(rows[1]->Btn_Select);
    EXPECT_EQ(Selection(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 5}}));
    EXPECT_FALSE(Shown(view->AddSoulStoneBtn2));
    EXPECT_TRUE(Shown(view->AddSoulStoneBtn1));
    EXPECT_EQ(view->SoulStoneBtn2->GetComponent<SoulStoneItem>()->itemVo->index, 5);
    // The panel stays open; the stone put in shows its mark and no select button.
    EXPECT_TRUE(Shown(view->SoulStoneAddView));
    EXPECT_TRUE(rows[1]->Hook->ActiveSelf());
    EXPECT_FALSE(Shown(rows[1]->Btn_Select));
    EXPECT_TRUE(Shown(rows[0]->Btn_Select));
    EXPECT_FALSE(rows[0]->Hook->ActiveSelf());

    // Another stone for the same slot replaces it and keeps the slot's place.
    Pick(1, 3);
    // Slot 2 held stone 5 and was filled first, slot 1 second. Putting stone 4 into slot 2 swaps
    // the stone but keeps the pair in front, so the request order stays as it was.
    Pick(2, 4);
    EXPECT_EQ(Selection(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 4}, {1, 3}}));
    tab->OpenPickList(3);
    rows = PickRows();
    // The rows are again stones 4, 5 and 3. Stones 4 and 3 lie in slots 2 and 1 and show the hook
    // although this list was opened for slot 3; only stone 5 can still be selected.
    EXPECT_EQ((std::vector<int>{rows[0]->type, rows[1]->type, rows[2]->type}), (std::vector<int>{4, 3, 4}));
    Press(view->CloseSoulStoneAddBtn);
    EXPECT_FALSE(Shown(view->SoulStoneAddView));
}

TEST_F(SoulStoneMakeTest, APickListWithoutCandidatesSendsForTheWaysToGetTheMaterial) {
    Open();
    Press(view->AddSoulStoneBtn3);
    EXPECT_FALSE(Shown(view->SoulStoneAddView));
    ASSERT_EQ(HeardOf(N::SHOW_GET_WAY_VIEW).size(), 1u);
    EXPECT_EQ(*HeardOf(N::SHOW_GET_WAY_VIEW)[0].BodyAs<std::vector<std::int32_t>>(),
              (std::vector<std::int32_t>{kMaterial, 1}));
    // The slot is remembered even though no list opened for it.
    EXPECT_EQ(tab->nowSelectSoulStoneAddCell, 3);
    Press(view->StallBtn);
    ASSERT_EQ(HeardOf(N::STALL_OPEN_AND_SEARCH_TYPE).size(), 1u);
    EXPECT_EQ(*HeardOf(N::STALL_OPEN_AND_SEARCH_TYPE)[0].BodyAs<std::vector<std::int32_t>>(),
              (std::vector<std::int32_t>{16, 1, 0, 0, 0, -1}));
}

TEST_F(SoulStoneMakeTest, PutInFillsTheEmptySlotsInBagOrderAndTheMakeCountsTheSlots) {
    Open();
    Attack(8, kMaterial, 10);
    Attack(9, kMaterial, 50);
    Pick(2, 9);
    // Slot 2 already holds stone 9, so the one free stone, 8, goes to the first empty slot, and
    // slot 3 stays open because nothing is left for it.
    Press(view->PutInBtn);
    EXPECT_EQ(Selection(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 9}, {1, 8}}));
    EXPECT_FALSE(Shown(view->AddSoulStoneBtn1));
    EXPECT_TRUE(Shown(view->AddSoulStoneBtn3));
    // Covers the price of 500, so the tip that follows can only come from the missing third stone.
    Balance(1000);
    Press(view->MakeBtn);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"材料不足"}));
    // Every bag stone is in a slot.
    Press(view->PutInBtn);
    EXPECT_EQ(Tips().back(), "材料不足！");
    // Two stones for one empty slot: 10 comes first in the bag and goes in, 11 stays behind. The
    // last press therefore finds a free stone but no free slot, and gives the full tip rather than
    // the short one.
    Attack(10, kMaterial, 5);
    Attack(11, kMaterial, 5);
    Press(view->PutInBtn);
    EXPECT_EQ(Selection(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 9}, {1, 8}, {3, 10}}));
    Press(view->PutInBtn);
    EXPECT_EQ(Tips().back(), "材料已装满！");
}

TEST_F(SoulStoneMakeTest, SlotsOneAndThreeFilledAreTooFewForAThreeStoneRecipe) {
    Open();
    Attack(1, kMaterial, 10);
    Attack(2, kMaterial, 10);
    // Leaves a gap at slot 2. Judging by the highest filled slot would take this for three stones;
    // counting them gives two, and the make is refused.
    Pick(1, 1);
    Pick(3, 2);
    Balance(1000);
    Press(view->MakeBtn);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"材料不足"}));
}

TEST_F(SoulStoneMakeTest, TooFewColourStonesClearTheFlagWhileTheToggleStaysOn) {
    // One colour stone where the recipe wants two: enough to hide the button that offers ways to
    // get some, too few to use them.
    HoldItem(20, kColourStone, 1);
    Attack(1, kMaterial, 10);
    Attack(2, kMaterial, 10);
    Attack(3, kMaterial, 10);
    Balance(1000);
    Connect();

    // The toggle was off: the refresh turns it on, which sets the flag, and the make stops.
    Open();
    EXPECT_EQ(view->ColorStoneNum->text, "<color=#ca0f31ff>1</color><color=#17334BFF>/2</color>");
    EXPECT_EQ(tab->curItemCount, 1);
    EXPECT_TRUE(view->toggle->IsOn());
    EXPECT_EQ(tab->IsUseColorStone, 1);
    EXPECT_FALSE(Shown(view->AddColorStoneBtn));
    Press(view->PutInBtn);
    Press(view->MakeBtn);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"五彩石不足"}));

    // With the toggle already on, a refresh clears the flag and the make goes out without them.
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_TRUE(view->toggle->IsOn());
    EXPECT_EQ(tab->IsUseColorStone, 0);
    Press(view->MakeBtn);
    const std::vector<realm::Bytes> sent = Requests(1);
    ASSERT_EQ(sent.size(), 1u);
    // The last four bytes carry the colour-stone flag, here 0.
    EXPECT_EQ(realm::Bytes(sent[0].end() - 4, sent[0].end()), (realm::Bytes{0x00, 0x00, 0x00, 0x00}));
    // Still the one tip from before, so the second press passed every check silently.
    EXPECT_EQ(Tips().size(), 1u);

    // Two held: the count in the met colour.
    HoldItem(21, kColourStone, 1);
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_EQ(view->ColorStoneNum->text, "<color=#17334BFF>2/2</color>");
}

TEST_F(SoulStoneMakeTest, NoColourStoneAnywhereOffersTheWaysToGetOne) {
    Open();
    EXPECT_TRUE(Shown(view->AddColorStoneBtn));
    // With none held the refresh leaves the toggle off, unlike the case of one stone, where it
    // turns it on.
    EXPECT_FALSE(view->toggle->IsOn());
    EXPECT_EQ(view->ColorStoneNum->text, "<color=#ca0f31ff>0</color><color=#17334BFF>/2</color>");
    Press(view->AddColorStoneBtn);
    ASSERT_EQ(HeardOf(N::SHOW_GET_WAY_VIEW).size(), 1u);
    EXPECT_EQ(*HeardOf(N::SHOW_GET_WAY_VIEW)[0].BodyAs<std::vector<std::int32_t>>(),
              (std::vector<std::int32_t>{kColourStone, 1}));
}

TEST_F(SoulStoneMakeTest, ThreeStonesPickedThreeOneTwoTravelInThatOrderWithTheColourStones) {
    HoldItem(20, kColourStone, 2);
    Attack(7, kMaterial, 10);
    Attack(9, kMaterial, 20);
    Attack(12, kMaterial, 30);
    // Exactly the price of 500: an equal balance is enough, and no exchange opens.
    Balance(500);
    Connect();
    Open();
    Pick(3, 12);
    Pick(1, 7);
    Pick(2, 9);
    ASSERT_EQ(tab->IsUseColorStone, 1);
    Press(view->MakeBtn);
    // The length 0x16 is 22: two bytes of message number, four of recipe, twelve for three bag
    // indexes and four for the flag. Low byte first, 41 EF 07 is recipe 520001; then come 12, 7
    // and 9, the stones of slots 3, 1 and 2 in the order they were picked, and the flag 1.
    EXPECT_EQ(Requests(1), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x16, 0xC3, 0x1B, 0x41, 0xEF, 0x07,
                                                       0x00, 0x0C, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00,
                                                       0x09, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}}));
    EXPECT_TRUE(Tips().empty());
}

TEST_F(SoulStoneMakeTest, AShortBalanceOpensTheSilverExchangeWhoseSuccessSendsTheMake) {
    Attack(1, kMaterial, 10);
    Attack(2, kMaterial, 10);
    Attack(3, kMaterial, 10);
    Balance(200);
    Connect();
    Open();
    Press(view->PutInBtn);
    Press(view->MakeBtn);
    const std::vector<host::Notification> asked = HeardOf(N::OPEN_PE_SILVER);
    ASSERT_EQ(asked.size(), 1u);
    // Points into the list kept above, which therefore has to outlive every use of the body and of
    // the callback taken from it.
    const auto* body = asked[0].BodyAs<std::vector<std::any>>();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->size(), 2u);
    // The amount asked for is the shortfall and not the price: 500 less the 200 held.
    EXPECT_EQ(std::any_cast<std::int32_t>((*body)[0]), 300);
    const auto* retry = std::any_cast<std::function<void()>>(&(*body)[1]);
    ASSERT_NE(retry, nullptr);
    engine_.Step();
    // Asking for the exchange must not send the make; only the callback handed over with it does.
    EXPECT_TRUE(Requests(0).empty());
    (*retry)();
    // The balance is still 200 when the callback runs, so the retry does not check it a second
    // time. The stones travel as 1, 2 and 3, as the put-in button placed them, and the flag is 0
    // because no colour stone is held.
    EXPECT_EQ(Requests(1), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x16, 0xC3, 0x1B, 0x41, 0xEF, 0x07,
                                                       0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
                                                       0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}));
}

TEST_F(SoulStoneMakeTest, TheMadeStoneShowsAsTheResultAndItsRecipeIsChosenAgain) {
    Open(std::int32_t{2});
    Attack(1, kMaterial, 10);
    Pick(1, 1);
    Attack(30, 520003, 80, {0, -1});
    Say(N::SOULSTONE_MAKE_SUC, std::int32_t{30});
    EXPECT_TRUE(Shown(view->ResultBtn));
    EXPECT_EQ(view->ResultBtn->GetComponent<SoulStoneItem>()->itemVo->index, 30);
    // The recipe follows the item of the made stone: the tab was opened on 520002 and now stands
    // on 520003.
    EXPECT_EQ(Chosen(), 520003);
    EXPECT_TRUE(Selection().empty());
    EXPECT_TRUE(Shown(view->AddSoulStoneBtn1));
    // A recipe row empties the selection and hides the result.
    tab->RecipeRowOnClick(*tab->SoulStoneItemList1[0]->itemPo);
    EXPECT_FALSE(Shown(view->ResultBtn));

    // A bag index the item model does not hold yet shows no result.
    Say(N::SOULSTONE_MAKE_SUC, std::int32_t{31});
    EXPECT_FALSE(Shown(view->ResultBtn));
    // Stays on the recipe of the row clicked before, since there is no stone to take another one
    // from.
    EXPECT_EQ(Chosen(), 520001);
}

TEST_F(SoulStoneMakeTest, APerLoginResetDropsTheScreenSoTheNextOpeningBuildsTheListAgain) {
    Open();
    tab->Reset();
    EXPECT_EQ(tab->View(), nullptr);
    EXPECT_EQ(tab->chooseItem, nullptr);
    // The reset drops the view and the chosen recipe but keeps this id.
    EXPECT_EQ(tab->colorStoneId, kColourStone);
    SoulStoneMakeView& fresh = Screen<SoulStoneMakeView>();
    Say(N::OPEN_SOULSTONE_MAKE, std::vector<std::any>{&fresh, std::any{}});
    EXPECT_EQ(tab->View(), &fresh);
    // Five rows and not ten: the rows of the dropped screen are no longer counted.
    EXPECT_EQ(tab->SoulStoneItemList1.size(), 5u);
    EXPECT_EQ(Chosen(), 520001);
}

}  // namespace
}  // namespace soulstone_test
