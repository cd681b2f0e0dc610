// The bag's confirmation pop-ups on the screens' engine: the prices by purchases made, the paid
// confirms with enough copper and without, one panel at a time, the plain confirms, the stove
// reset without its row, and the closes from outside.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "PopUpsFixture.h"
#include "core/data/StaticDataManager.h"
#include "features/items/stove/StovePo.h"

namespace popups_test {
namespace {

using Panel = BagPopUpView::Panel;

// Each count picks an entry from the list 100|200|300|400 and is held inside it. Two purchases
// give the third price, 300; three give the last, 400, and six still give 400; -1 gives the first,
// 100. The rows with unequal counts, such as {6, 0}, would fail if one price were read from the
// other's count.
TEST_F(PopUpsTest, CellPricesFollowThePurchasesMadeAndStopAtTheLastEntry) {
    Facade();
    struct Case {
        std::int32_t bagPurchases;
        std::int32_t warehousePurchases;
        std::int32_t bagPrice;
        std::int32_t warehousePrice;
    };
    // Four prices: six bag purchases take the fourth; the warehouse reads the same list by its own
    // count.
    const Case cases[] = {
        {0, 0, 100, 100}, {2, 1, 300, 200}, {3, 3, 400, 400}, {6, 0, 400, 100}, {-1, 9, 100, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bagPurchases);
        Items().openCount = c.bagPurchases;
        Items().wareHouseOpenCount = c.warehousePurchases;
        EXPECT_EQ(BagPopUpMediator::getUnlockParcelPrice(), c.bagPrice);
        EXPECT_EQ(BagPopUpMediator::getUnlockWarehousePrice(), c.warehousePrice);
    }
}

// The stove rows cover levels 1-29, 30-49 and 50-99 and cost 500, 800 and 0. Levels 29 and 30
// stand on either side of a border between rows. Level 60 finds the row that costs 0 and level 0
// lies in no row, so both fall back to the first row's 500.
TEST_F(PopUpsTest, TheStovePriceShownIsTheLastRowOfTheLevelOrTheFirstRowsWhenThatIsNothing) {
    Facade();
    const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 500},  {29, 500}, {30, 800},
                                                           {49, 800}, {60, 500}, {0, 500}};
    for (const auto& [level, price] : cases) {
        SCOPED_TRACE(level);
        RoleInfoProxy::Current()->roleBaseInfo().level = level;
        EXPECT_EQ(BagPopUpMediator::getUnlockResetStovePrice(), price);
    }
}

TEST_F(PopUpsTest, ABadPriceListPricesNothingAndSaysSo) {
    // The table is rewritten before Facade() builds the proxies and mediators. One purchase then
    // selects the second entry, abc, which cannot be read as a number: the price becomes 0 and the
    // log names the entry.
    WriteTables({{"SystemParam", R"(<R id="1" name="" param="100|abc"/>)"}});
    Facade();
    Items().openCount = 1;
    EXPECT_EQ(BagPopUpMediator::getUnlockParcelPrice(), 0);
    EXPECT_TRUE(Logged("cell price 'abc' is no price"));
}

TEST_F(PopUpsTest, ALockedCellsPanelWithCopperEqualToThePriceSendsThePurchaseAndCloses) {
    Facade();
    Items().openCount = 2;
    // Two purchases select the third price, 300, so the copper held is exactly enough. A
    // comparison that demanded more than the price would ask the exchange here instead of sending
    // the purchase.
    Copper(300);
    Say(N::ITEM_CELL_UNLOCK);
    ASSERT_TRUE(Shows(Panel::UnlockParcel));
    BagPopUpView::Parts& parts = PopUp().View()->Of(Panel::UnlockParcel);
    EXPECT_EQ(parts.title->text, "BagPop_UnlockParcel");
    EXPECT_EQ(parts.priceInfo->text, "BagPop_UseSilver");
    EXPECT_EQ(parts.price->text, "300");
    EXPECT_EQ(parts.cancelLabel->text, "cancel");
    EXPECT_EQ(parts.confirmLabel->text, "confirm");
    Tap(parts.confirm);
    EXPECT_EQ(Count(N::SEND_ITEM_CELL_UNLOCK), 1u);
    EXPECT_EQ(Count(N::OPEN_PE_SILVER), 0u);
    EXPECT_TRUE(Closed());
}

TEST_F(PopUpsTest, ShortCopperAsksTheExchangeForTheShortfallAndItsActionFinishesThePurchase) {
    struct Case {
        const char* ask;
        Panel panel;
        const char* send;
        std::int32_t price;
    };
    const Case cases[] = {
        {N::ITEM_CELL_UNLOCK, Panel::UnlockParcel, N::SEND_ITEM_CELL_UNLOCK, 300},
        {N::WAREHOURSE_ITEM_CELL_UNLOCK, Panel::UnlockWarehouse, N::SEND_WAREHOUSE_CELL_UNLOCK, 200},
        {N::RESET_STOVEMATERIAL_COUNT, Panel::ResetStove, N::SEND_RESET_OPEN_MATERIAL, 800}};
    Facade();
    Items().openCount = 2;
    Items().wareHouseOpenCount = 1;
    // The copper stays at 120 through all three cases, so the shortfalls asked for are 180, 80 and
    // 680. The stove case costs 800 both by its row 2 and by the default level 40, which lies in
    // that row.
    Copper(120);
    const StovePo* row = StaticDataManager::Instance().GetStaticData<StovePo>(2);
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ask);
        // The counts below are meant per case, so what the previous case sent has to be dropped
        // first.
        facade->heard.clear();
        // The stove row travels by value here, while the next test sends a pointer to it; the
        // pop-up has to accept both forms.
        if (c.panel == Panel::ResetStove)
            Say(c.ask, *row);
        else
            Say(c.ask);
        ASSERT_TRUE(Shows(c.panel));
        Tap(PopUp().View()->Of(c.panel).confirm);
        EXPECT_EQ(Count(c.send), 0u);
        // A local copy of the recorded bodies: body points into it and stays valid while the
        // action below makes the facade record more.
        const auto asked = BodiesOf(N::OPEN_PE_SILVER);
        ASSERT_EQ(asked.size(), 1u);
        const auto* body = std::any_cast<std::vector<std::any>>(&asked[0]);
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->size(), 2u);
        EXPECT_EQ(std::any_cast<std::int32_t>((*body)[0]), c.price - 120);
        // The pop-up waits for the exchange; its success runs the action once.
        Frames(3);
        EXPECT_TRUE(Shows(c.panel));
        // Nothing has raised the copper, which is still 120. The action therefore has to send the
        // purchase without comparing the price again, or the pop-up would only ask the exchange a
        // second time.
        std::any_cast<std::function<void()>>((*body)[1])();
        EXPECT_EQ(Count(c.send), 1u);
        EXPECT_TRUE(Closed());
    }
}

TEST_F(PopUpsTest, TheStovePanelShowsTheResetsLeftAndTestsTheReceivedRowsPrice) {
    Facade(10);
    StoveProxy::Current()->StoveBaseInfo.ResetTimes = 2;
    // The row received costs 800 while the level's shown price is 500: the received one decides.
    const StovePo* row = StaticDataManager::Instance().GetStaticData<StovePo>(2);
    ASSERT_NE(row, nullptr);
    // 600 lies between the two prices: it covers the 500 shown for level 10 but not the 800 of the
    // row received. Testing the shown price would send the reset at the first tap.
    Copper(600);
    Say(N::RESET_STOVEMATERIAL_COUNT, row);
    ASSERT_TRUE(Shows(Panel::ResetStove));
    BagPopUpView::Parts& parts = PopUp().View()->Of(Panel::ResetStove);
    EXPECT_EQ(parts.title->text, "BagPop_ResetStoveCount3");
    EXPECT_EQ(parts.priceInfo->text, "BagPop_ResetStoveCust");
    EXPECT_EQ(parts.price->text, "500");
    Tap(parts.confirm);
    EXPECT_EQ(Count(N::SEND_RESET_OPEN_MATERIAL), 0u);
    EXPECT_EQ(Count(N::OPEN_PE_SILVER), 1u);
    // The panel is still open after the exchange was asked, so the same button is tapped again.
    // With 800 held the price is read against the new amount and the reset goes out.
    Copper(800);
    Tap(parts.confirm);
    EXPECT_EQ(Count(N::SEND_RESET_OPEN_MATERIAL), 1u);
    EXPECT_TRUE(Closed());
}

TEST_F(PopUpsTest, AStoveResetWithoutARowIsRefusedAndLogged) {
    Facade();
    Copper(10000);
    // Three bodies without a usable row: an empty one, one of another type, and a pointer of the
    // right type that is null. The copper held above is plentiful, so a refusal cannot come from
    // the price.
    for (std::any body :
         {std::any{}, std::any{std::int32_t{3}}, std::any{static_cast<const StovePo*>(nullptr)}}) {
        Say(N::RESET_STOVEMATERIAL_COUNT, body);
        // A pop-up appears some frames after it is asked for, so its absence means something only
        // once a few frames have run.
        Frames(5);
        EXPECT_EQ(PopUp().View(), nullptr);
        EXPECT_FALSE(PopUp().stovePo.has_value());
    }
    EXPECT_TRUE(Logged("stove reset without a stove row, refused"));
    EXPECT_EQ(Count(N::SEND_RESET_OPEN_MATERIAL), 0u);
}

TEST_F(PopUpsTest, TheMergePanelReplacesTheDiscardPanelAndEachConfirmSendsItsCellOnce) {
    Facade();
    Say(N::DISCARD_CONFIRM_VIEW, std::int32_t{7});
    ASSERT_TRUE(Shows(Panel::Discard));
    EXPECT_EQ(PopUp().View()->Of(Panel::Discard).title->text, "BagPop_DisTip");
    // The discard panel is still open with cell 7 pending. The merge has to replace both the panel
    // and its confirm, so that the tap below does not delete cell 7.
    Say(N::MERGE_CONFIRM_VIEW, Item(4, 1, 3, 2));
    ASSERT_TRUE(Shows(Panel::Merge));
    BagPopUpView* view = PopUp().View();
    for (std::size_t i = 0; i < BagPopUpView::kPanels; ++i)
        EXPECT_EQ(view->Of(static_cast<Panel>(i)).root->ActiveSelf(), i == Panel::Merge) << i;
    EXPECT_EQ(PopUp().itemId, 1);
    EXPECT_EQ(PopUp().index, 4);
    EXPECT_EQ(view->Of(Panel::Merge).title->text, "BagPop_MergeTip");
    Tap(view->Of(Panel::Merge).confirm);
    EXPECT_TRUE(Closed());

    // Opened twice, the discard panel still sends once; the decompose panel sends its own cell.
    Say(N::DISCARD_CONFIRM_VIEW, std::int32_t{7});
    ASSERT_TRUE(Shows(Panel::Discard));
    Say(N::DISCARD_CONFIRM_VIEW, std::int32_t{7});
    // Shows() is already true from the first opening, so these frames give the second request time
    // to take effect before the tap.
    Frames(3);
    ASSERT_TRUE(Shows(Panel::Discard));
    Tap(PopUp().View()->Of(Panel::Discard).confirm);
    // heard has not been cleared since the test began. A single body therefore proves two things:
    // the discard replaced by the merge sent nothing, and opening the panel twice did not make one
    // tap send twice.
    const auto discarded = BodiesOf(N::DELETE_ITEM);
    ASSERT_EQ(discarded.size(), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(discarded[0]), 7);
    ASSERT_TRUE(Closed());
    Say(N::DECOMPOSESCARD_CONFIRM_VIEW, std::int32_t{9});
    ASSERT_TRUE(Shows(Panel::Decompose));
    EXPECT_EQ(PopUp().View()->Of(Panel::Decompose).title->text, "BagPop_Decompose");
    Tap(PopUp().View()->Of(Panel::Decompose).confirm);
    const auto broken = BodiesOf(N::SEND_BREAK_ITEM);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(broken[0]), 9);
    EXPECT_TRUE(Closed());
}

TEST_F(PopUpsTest, CancelTheCloseButtonAndTheClosesFromOutsideSendNothing) {
    Facade();
    // More than the highest price, 400, so a confirm run by mistake during a close would send the
    // purchase at once and be counted below.
    Copper(10000);
    using Closer = std::function<void(BagPopUpView&)>;
    const std::vector<std::pair<const char*, Closer>> closers{
        {"cancel", [](BagPopUpView& v) { Tap(v.Of(Panel::UnlockParcel).cancel); }},
        {"close", [](BagPopUpView& v) { Tap(v.closeBtn); }},
        {"CLOSE_BAGPOPUP", [this](BagPopUpView&) { Say(N::CLOSE_BAGPOPUP); }},
        {"CLEARSTATCK", [this](BagPopUpView&) { Say(N::CLEARSTATCK); }}};
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        Say(N::ITEM_CELL_UNLOCK);
        ASSERT_TRUE(Shows(Panel::UnlockParcel));
        close(*PopUp().View());
        EXPECT_TRUE(Closed());
    }
    // Counted once over all four rounds, since heard is not cleared between them.
    EXPECT_EQ(Count(N::SEND_ITEM_CELL_UNLOCK), 0u);
    // A close with no pop-up is nothing.
    Say(N::CLOSE_BAGPOPUP);
    // There is no result to compare: the notification and the frames after it only have to pass
    // without a view to close.
    Frames(2);
}

}  // namespace
}  // namespace popups_test
