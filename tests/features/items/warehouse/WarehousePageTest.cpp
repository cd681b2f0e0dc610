// The warehouse page on the manual clock: the sort on opening, the grids' cells for sale, the taps
// told apart by their click count, the tip's button and the selection marks.

#include "WarehouseFixture.h"

#include "host/widgets/UiDriver.h"
#include "ui/tips/PopTips.h"

namespace warehouse_test {
namespace {

TEST_F(WarehouseTest, OpeningSortsTheBagOnlyWhenItsItemsDoNotFillTheFirstPlaces) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> places;
        std::size_t sorts;
    };
    const Case cases[] = {
        {"places 1 to 3", {1, 2, 3}, 0},
        {"a gap before the last", {1, 2, 4}, 1},
        {"an empty bag", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Facade();
        Items().bagNum = 40;
        Items().storeBagNum = 12;
        std::vector<ItemVOPtr> bag;
        for (const std::int32_t place : c.places) bag.push_back(Item(place, 200011, place));
        Items().UpateItem(bag);
        ASSERT_TRUE(OpenWarehouse());
        EXPECT_EQ(Count(N::SEND_SORTPARCE), c.sorts);
        EXPECT_EQ(Page().needArrangement, false);
        const std::vector<std::any> novice = BodiesOf(N::START_DO_NOVICE);
        ASSERT_FALSE(novice.empty());
        EXPECT_EQ(std::any_cast<std::int32_t>(novice.back()), WarehouseMediator::kNoviceTrigger);
        EXPECT_EQ(Shown(BagGrid()), c.places) << "in the model's order";
        facade.reset();
    }
}

TEST_F(WarehouseTest, TheWarehouseGridSellsFourCellsWhileThePriceListAllowsMore) {
    struct Case {
        std::int32_t cells;
        std::int32_t total;
        std::int32_t locked;
    };
    for (const Case& c : {Case{12, 16, 4}, Case{16, 20, 4}, Case{24, 24, 0}}) {
        SCOPED_TRACE(c.cells);
        Facade();
        Items().bagNum = 40;
        Items().storeBagNum = c.cells;
        Items().UpateItem({Item(1, 200011), Item(2001, 200099, 1, 3), Item(2002, 300201, 1, 1)});
        ASSERT_TRUE(OpenWarehouse());
        EXPECT_EQ(Items().warehouseTotalCount, c.total);
        EXPECT_EQ(StoreGrid().totalCount, c.total);
        EXPECT_EQ(LockedCells(StoreGrid()), c.locked);
        EXPECT_EQ(Shown(StoreGrid()), (std::vector<std::int32_t>{2001, 2002}));
        EXPECT_EQ(Page().View()->warehouseTitle->text, "Warehouse(2/" + std::to_string(c.cells) + ")");
        EXPECT_EQ(Page().View()->parcelCapacity->text, "1/40");
        // The bag side sells five, as the bag page does: 40 cells and three prices allow up to 40.
        EXPECT_EQ(Items().parcelTotalCount, 40);
        facade.reset();
    }
}

// A record the item table lacks leaves its cell as it was, logged; the cells after it are drawn.
TEST_F(WarehouseTest, AnItemTheTableLacksLeavesTheRestOfTheGridDrawn) {
    Facade();
    Items().bagNum = 40;
    Items().storeBagNum = 12;
    Items().UpateItem({Item(2001, 999999, 1, 3), Item(2002, 200099, 1, 3)});
    ASSERT_TRUE(OpenWarehouse());
    EXPECT_EQ(Shown(StoreGrid()), std::vector<std::int32_t>{2002});
    EXPECT_TRUE(Logged("999999"));
}

TEST_F(WarehouseTest, ATapOnALockedCellAsksForItsPurchase) {
    Facade();
    Items().bagNum = 15;  // three prices sell bag cells up to 40
    Items().storeBagNum = 12;
    ASSERT_TRUE(OpenWarehouse());
    EXPECT_EQ(Items().parcelTotalCount, 20);
    EXPECT_EQ(LockedCells(BagGrid()), 5);
    // The first locked warehouse cell, tapped as a finger does.
    const std::string locked =
        std::string(kPage) + "/WarehouseModular/WarehouseItemScroll View/Content/warehouseLoopItem_Locked";
    ASSERT_EQ(host::GameObject::Find(locked), StoreGrid().Cells().at(12));
    ASSERT_TRUE(host::UiDriver::Click(locked).reached);
    EXPECT_EQ(Count(N::WAREHOURSE_ITEM_CELL_UNLOCK), 1u);
    EXPECT_FALSE(PropTip::IsActivated());
    host::GameObject* lastBag = BagGrid().Cells().back();
    lastBag->GetComponent<ItemCellView>()->BtnOnClick(lastBag);
    EXPECT_EQ(Count(N::ITEM_CELL_UNLOCK), 1u);
}

TEST_F(WarehouseTest, ADoubleTapMovesAtOnceWithoutATipAndASingleTapOpensTheTipAfterHalfASecond) {
    Facade();
    Items().bagNum = 40;
    Items().storeBagNum = 12;
    Items().UpateItem({Item(1, 200011, 3), Item(2, 200099, 1, 3), Item(2001, 300201, 1, 1)});
    ASSERT_TRUE(OpenWarehouse());
    facade->heard.clear();

    // A double tap, and a triple one, send the move at once; neither opens a tip.
    ASSERT_TRUE(host::UiDriver::MultiClick(BagCellPath(200011), 2).reached);
    EXPECT_EQ(Cells(N::SEND_IN_WAREHOUSE), std::vector<std::int32_t>{1});
    Frames(30);
    ASSERT_TRUE(host::UiDriver::MultiClick(BagCellPath(200099), 3).reached);
    EXPECT_EQ(Cells(N::SEND_IN_WAREHOUSE), (std::vector<std::int32_t>{1, 2}));
    Frames(30);
    EXPECT_EQ(Count(N::SHOW_IN_WAREHOUSE), 0u);
    EXPECT_FALSE(PropTip::IsActivated());

    // A single tap waits half a second for a second one, then opens the tip with its button.
    ASSERT_TRUE(host::UiDriver::Click(BagCellPath(200011)).reached);
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(Count(N::SHOW_IN_WAREHOUSE), 0u) << "not before half a second";
    Frame(0.05);
    ASSERT_EQ(Count(N::SHOW_IN_WAREHOUSE), 1u);
    ASSERT_TRUE(FramesUntil([] { return PropTip::IsShown(); }));
    EXPECT_EQ(Count(N::SHOW_IN_WAREHOUSE), 1u) << "once";
    host::GameObject* button = host::GameObject::Find(TipButtonPath());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->FindChild("Text")->GetComponent<host::Text>()->text, "InWarehouse");
    ASSERT_NE(Page().itemVo, nullptr);
    EXPECT_EQ(Page().itemVo->index, 1);
    EXPECT_TRUE(Items().GetItemByIndex(1)->select);

    // The tip's button hides the tip and stores the remembered item.
    ASSERT_TRUE(host::UiDriver::Click(TipButtonPath()).reached);
    EXPECT_EQ(Cells(N::SEND_IN_WAREHOUSE), (std::vector<std::int32_t>{1, 2, 1}));
    Frames(3);
    EXPECT_FALSE(PropTip::IsActivated());

    // The warehouse side: its tip's button takes the item out.
    Frames(30);
    ASSERT_TRUE(host::UiDriver::Click(FirstStoreCellPath()).reached);
    Frames(20);
    ASSERT_EQ(Count(N::SHOW_REMOVE_WAREHOUSE), 1u);
    ASSERT_TRUE(FramesUntil([] { return PropTip::IsShown(); }));
    EXPECT_EQ(host::GameObject::Find(TipButtonPath())->FindChild("Text")->GetComponent<host::Text>()->text,
              "MoveWarehouse");
    ASSERT_TRUE(host::UiDriver::Click(TipButtonPath()).reached);
    EXPECT_EQ(Cells(N::SEND_REMOVE_WAREHOUSE), std::vector<std::int32_t>{2001});
}

TEST_F(WarehouseTest, TakingOutWithAFullBagOnlyTips) {
    Facade();
    Items().bagNum = 2;
    Items().storeBagNum = 12;
    Items().UpateItem({Item(1, 200011), Item(2, 200099, 1, 3), Item(2001, 300201, 1, 1)});
    ASSERT_TRUE(OpenWarehouse());
    PopTips::ResetForTests();
    ASSERT_TRUE(host::UiDriver::MultiClick(FirstStoreCellPath(), 2).reached);
    EXPECT_EQ(Cells(N::SEND_REMOVE_WAREHOUSE), std::vector<std::int32_t>{2001});
    EXPECT_EQ(Tips(), std::vector<std::string>{"包裹已满，请先清理包裹。"});
    EXPECT_FALSE(PropTip::IsActivated());
}

TEST_F(WarehouseTest, ChoosingOnOneSideClearsTheOtherAndTheAllTabKeepsTheChoice) {
    Facade();
    Items().bagNum = 40;
    Items().storeBagNum = 12;
    Items().UpateItem({Item(1, 200011), Item(2, 200099, 1, 3), Item(2001, 300201, 1, 1)});
    ASSERT_TRUE(OpenWarehouse());
    const ItemVOPtr potion = Items().GetItemByIndex(1);
    const ItemVOPtr stored = Items().GetItemByIndex(2001);

    Say(N::SHOW_IN_WAREHOUSE, potion);
    EXPECT_TRUE(potion->select);
    Say(N::SHOW_REMOVE_WAREHOUSE, stored);
    EXPECT_TRUE(stored->select);
    EXPECT_FALSE(potion->select) << "the bag's mark goes";
    Say(N::SHOW_IN_WAREHOUSE, potion);
    EXPECT_FALSE(stored->select) << "the warehouse's mark goes";
    EXPECT_TRUE(potion->select);

    // Consume and back to All: the chosen bag item stays marked, and its cell shows the mark.
    Page().View()->tabs[2]->SetIsOn(true);
    EXPECT_EQ(Items().WareHousetype, CommonEnum::ParcelType::Consume);
    EXPECT_EQ(Shown(BagGrid()), std::vector<std::int32_t>{1});
    Page().View()->tabs[0]->SetIsOn(true);
    EXPECT_EQ(Items().WareHousetype, CommonEnum::ParcelType::All);
    EXPECT_TRUE(potion->select);
    EXPECT_FALSE(Items().GetItemByIndex(2)->select);
    host::GameObject* cell = host::GameObject::Find(BagCellPath(200011));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->GetComponent<ItemCellView>()->imgSelect->GetGameObject().ActiveSelf());

    // Another opening shows All, whatever was chosen before; a deleted bag item is forgotten.
    Page().View()->tabs[3]->SetIsOn(true);
    Say(N::BAGPACK_CLOSE);
    ASSERT_TRUE(OpenWarehouse());
    EXPECT_EQ(Items().WareHousetype, CommonEnum::ParcelType::All);
    EXPECT_TRUE(Page().View()->tabs[0]->IsOn());
    EXPECT_FALSE(Page().View()->tabs[3]->IsOn());
    Items().DeleteItem(2);
    EXPECT_EQ(Page().itemVo, nullptr);
    EXPECT_EQ(Shown(BagGrid()), std::vector<std::int32_t>{1});
    EXPECT_EQ(Page().View()->parcelCapacity->text, "1/40");
}

TEST_F(WarehouseTest, ArrivalsRedrawTheShownGridsAndAPurchaseRebuildsTheWarehouse) {
    Facade();
    Items().bagNum = 40;
    Items().storeBagNum = 12;
    Items().UpateItem({Item(1, 200011), Item(2001, 300201, 1, 1)});
    ASSERT_TRUE(OpenWarehouse());
    // A move in: the record at its warehouse cell, then the delete of its bag cell.
    Items().UpateItem({Item(2002, 200011)});
    Items().DeleteItem(1);
    EXPECT_EQ(Shown(StoreGrid()), (std::vector<std::int32_t>{2001, 2002}));
    EXPECT_TRUE(Shown(BagGrid()).empty());
    EXPECT_EQ(Page().View()->warehouseTitle->text, "Warehouse(2/12)");
    EXPECT_EQ(Page().View()->parcelCapacity->text, "0/40");
    // Four more cells bought: the grid grows by them and still sells four.
    Items().storeBagNum = 16;
    Say(N::WAREHOUSE_ITEM_CELL_UPDATE);
    EXPECT_EQ(StoreGrid().totalCount, 20);
    EXPECT_EQ(Page().View()->warehouseTitle->text, "Warehouse(2/16)");
    // The sort buttons ask the server.
    for (const char* half : {"/WarehouseModular/ArrangementBtn", "/ParcelModular/ArrangementBtn"}) {
        const host::UiDriver::Outcome sorted = host::UiDriver::Click(std::string(kPage) + half);
        ASSERT_TRUE(sorted.reached) << half << " covered by " << sorted.hitPath;
    }
    EXPECT_EQ(Count(N::SEND_SORTWAREHOUSE), 1u);
    EXPECT_GE(Count(N::SEND_SORTPARCE), 1u);
}

}  // namespace
}  // namespace warehouse_test
