// The own booth page: its cells (goods, empty, one to buy a cell), the buttons, the bag list and
// the records its clicks hand on, the rename's local refusals, and the income red point.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/seam/SeamOverride.h"
#include "features/shops/ShopsDump.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/market/ShelvesMediator.h"
#include "features/shops/market/ShelvesPropParts.h"
#include "features/shops/market/ShelvesView.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/StallRequests.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;

// Drives the own booth page through a facade that holds a StallProxy and a ShelvesMediator, with
// the bag list and the item cells supplied by the fixture. A test hands the model a booth with
// Own, puts the page on screen with Show, and then reads the drawn cells through Shown. Clicks and
// typed names come back as notifications, which Heard and BodyOf read from facade->heard. That
// record keeps growing until a test clears it, so a test that checks several steps empties it in
// between.
class ShelvesPageTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // One more cell costs 10 silver ingots; four can be added: full at 12.
        WriteTables({{"NewItem", R"(<R id="200011" name="金创药" type="1" quality="2"/>)"
                                 R"(<R id="200012" name="回气丹" type="1" quality="3"/>)"},
                     {"SystemParam", R"(<R id="36" param="100003|10|4"/>)"},
                     {"MaskWord", R"(<R id="1" name="坏" content="坏话,骗子"/>)"}});
        // The lambda reads the member on each call, so a test may fill or change the bag after
        // SetUp and the next redraw of the list sees it.
        seams.Set(ShopsSeams::Instance().canShelvesPropList, [this] { return bag; });
        // Replaces the item cell with a bare child object under the given parent, so ChildCount of
        // the bag list's parent tells how many bag items are drawn.
        seams.Set(ShopsSeams::Instance().createItemCell,
                  [this](host::GameObject& parent, const ItemVOPtr& item, std::function<void()> onClick) {
                      host::GameObject& cell =
                          host::GameObject::Create("Cell" + std::to_string(item->itemId), &parent);
                      // The callback is kept instead of being wired to the object; a test clicks a
                      // bag item by calling bagClicks[i]. Entries pile up over redraws, so clear
                      // the vector before relying on an index.
                      bagClicks.push_back(std::move(onClick));
                      return &cell;
                  });
        // The tests expect the names listed here in facade->heard. The notification that shows the
        // page is not among them, which is why Own and Show leave the record empty and a test can
        // compare Heard() with an exact list right after its first click.
        MakeFacade(
            [](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<StallProxy>()); },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<ShelvesMediator>()); },
            {N::STALL_SHELVESPER_SHOW2, N::SEND_STALL_SHELVES_PRE, N::STALL_ADDCELL_SHOW2,
             N::SEND_STALL_STATUS, N::STALL_CHECKPROFIT_SHOW2, N::SEND_STALL_INCOME_PRE, N::ELFVIEW_OPEN,
             N::SEND_STALL_RENAME});
        page = &host::GameObject::Create("ShelvesView").AddComponent<ShelvesView>();
    }
    static ShelvesMediator& Page() {
        return *host::Facade::Current()->RetrieveMediator<ShelvesMediator>(ShelvesMediator::NAME);
    }
    // Dereferences the current proxy without a check, so it may be used only after SetUp has
    // registered one.
    static StallProxy& Model() { return *StallProxy::Current(); }
    // The own booth: the cells it has, its goods (one piece each of the given items) and status.
    static void Own(std::int32_t capacity, std::vector<std::int32_t> goods, std::int32_t status,
                    const std::string& name = "老王的摊") {
        StallVO booth;
        booth.roleId = 77;
        booth.name = name;
        booth.status = status;
        booth.capacity = capacity;
        // The size follows the goods given, while the capacity is set apart from it: Own(8, {three
        // goods}, 0) gives the count text 3/8.
        booth.size = static_cast<std::int32_t>(goods.size());
        std::int32_t idx = 0;
        for (std::int32_t id : goods) {
            StallPropVO good;
            // Shelf indexes start at 1, so the goods in cells[0] have idx 1 and those in cells[1]
            // have idx 2.
            good.idx = ++idx;
            good.itemId = id;
            good.quantity = 2;
            good.priceItemId = 100003;
            good.price = 50;
            booth.stallPropList.push_back(good);
        }
        // Goes through the setter and not the field, because the setter is what makes a page
        // already on screen redraw; several tests call Own a second time and read the cells
        // without another Show.
        Model().setMyStallVData(booth);
    }
    void Show() { Say(N::STALL_SHELVESVIEW_SHOW, page); }
    // Collects the active cells in child order, which is their position on the page. Positions
    // hidden by a smaller booth are skipped here but still counted by ChildCount, and the tests
    // use that difference to tell hidden cells from ones that were not created.
    std::vector<ShelvesPropParts*> Shown() const {
        std::vector<ShelvesPropParts*> cells;
        host::GameObject& parent = page->shelvesListParent->GetGameObject();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (parent.GetChild(i).ActiveSelf())
                cells.push_back(parent.GetChild(i).GetComponent<ShelvesPropParts>());
        return cells;
    }
    // Returns the names in the order they were raised and leaves the record as it is.
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& h : facade->heard) names.push_back(h.name);
        return names;
    }
    // Takes the first notification of that name, so clear the record before raising it again.
    // any_cast needs the exact type: a body stored as std::int32_t and asked for as std::int64_t
    // throws. A missing name marks the test failed and returns a default value, so the remaining
    // checks still run.
    template <class T>
    T BodyOf(const std::string& name) const {
        for (const auto& h : facade->heard)
            if (h.name == name) return std::any_cast<T>(h.body);
        ADD_FAILURE() << name << " not heard";
        return T{};
    }
    // Calls the pointer listener's handler directly with the object itself. The page's buttons are
    // driven through onClick.Invoke() instead.
    static void Click(host::Component* control) {
        PointerClickListener::Get(control->GetGameObject()).onClick(&control->GetGameObject());
    }
    static bool Active(host::Component* part) { return part->GetGameObject().ActiveSelf(); }

    // The lambdas set through this member capture the fixture, so they must not be called once it
    // is gone.
    SeamOverride seams;
    std::vector<ItemVOPtr> bag;
    std::vector<std::function<void()>> bagClicks;
    ShelvesView* page = nullptr;
};

// With 8 cells, 3 goods and room to grow, positions 0 to 2 hold goods, 3 to 7 are empty and 8 is
// the cell to buy, nine in all.
TEST_F(ShelvesPageTest, ABoothThatCanGrowShowsItsGoodsItsEmptyCellsAndOneCellToBuy) {
    Own(8, {200011, 200012, 200011}, 0);
    Show();
    std::vector<ShelvesPropParts*> cells = Shown();
    ASSERT_EQ(cells.size(), 9u);
    for (std::size_t p = 0; p < cells.size(); ++p) {
        const std::int32_t type = p < 3   ? ShelvesPropParts::kGoods
                                  : p < 8 ? ShelvesPropParts::kEmpty
                                          : ShelvesPropParts::kAddCell;
        EXPECT_EQ(cells[p]->type, type) << p;
    }
    // A closed booth: every goods cell carries the closed mark; the open button, not the close one.
    for (std::size_t p = 0; p < 3; ++p) EXPECT_TRUE(cells[p]->ShelvesOff->ActiveSelf()) << p;
    EXPECT_TRUE(Active(page->startStallBtn));
    EXPECT_FALSE(Active(page->endStallBtn));
    EXPECT_EQ(page->boothName->GetText(), "老王的摊");
    EXPECT_EQ(page->shelvesText->text, "ShelvesCount:3/8");
    EXPECT_EQ(page->sellText->text, "Stall_ChooseSellProp");
    EXPECT_EQ(page->localizationBoohtName->text, "Stall_BoothName");

    // Fully expanded and open: no cell to buy, the close button.
    Own(12, {200011}, 1);
    // No Show in between: the new booth must reach the visible page through the model alone. At 12
    // cells the purchase cell disappears, so the last position is an empty one.
    cells = Shown();
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[0]->type, ShelvesPropParts::kGoods);
    EXPECT_FALSE(cells[0]->ShelvesOff->ActiveSelf());
    EXPECT_EQ(cells[11]->type, ShelvesPropParts::kEmpty);
    EXPECT_FALSE(Active(page->startStallBtn));
    EXPECT_TRUE(Active(page->endStallBtn));
}

TEST_F(ShelvesPageTest, TheShopsDumpTellsTheCellsOnThePage) {
    std::ostringstream out;
    ShopsDump::Write(out, *facade);
    // Only the first line of the dump is compared, as it is the one about the own booth. If there
    // were no line break, find would give npos and substr the whole text.
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "own booth cells=none");
    Own(10, {200011, 200012}, 0);
    Show();
    // Empties the stream; otherwise the second dump would be appended and the first line would
    // still be the old one.
    out.str("");
    ShopsDump::Write(out, *facade);
    // Ten cells with two goods give two goods entries, eight empty ones and the purchase cell. The
    // x2 is the quantity Own sets, and closed comes from status 0.
    EXPECT_EQ(
        out.str().substr(0, out.str().find('\n')),
        "own booth cells=goods 200011x2 closed,goods 200012x2 closed,empty,empty,empty,empty,empty,empty,"
        "empty,empty,buy-a-cell");
}

// The capacity comes from the record, so the page must bound it at both ends before creating
// objects: two billion is drawn as 12 cells, and -5 as no cells plus the one to buy.
TEST_F(ShelvesPageTest, ABoothClaimingMoreCellsThanItCanGrowToDrawsOnlyThoseItCanHave) {
    Own(2000000000, {200011}, 1);
    Show();
    EXPECT_EQ(Shown().size(), 12u);
    // Shown() counts active cells only; this makes sure no surplus objects were created and merely
    // hidden.
    EXPECT_EQ(page->shelvesListParent->GetGameObject().ChildCount(), 12u);
    Own(-5, {}, 1);
    const std::vector<ShelvesPropParts*> cells = Shown();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->type, ShelvesPropParts::kAddCell);
}

TEST_F(ShelvesPageTest, RedrawingKeepsOneCellObjectPerPosition) {
    Own(8, {200011}, 1);
    Show();
    for (int i = 0; i < 5; ++i) {
        Say(N::STALL_SHELVES_UPDATE);
        Show();
    }
    EXPECT_EQ(page->shelvesListParent->GetGameObject().ChildCount(), 9u);
    // A smaller booth hides the positions it no longer has.
    StallVO smaller = Model().myStallVo;
    smaller.capacity = 6;
    Model().setMyStallVData(smaller);
    EXPECT_EQ(page->shelvesListParent->GetGameObject().ChildCount(), 9u);
    // Six cells plus the one to buy are visible; the other two of the nine objects are kept,
    // hidden.
    EXPECT_EQ(Shown().size(), 7u);
}

TEST_F(ShelvesPageTest, WithoutAnOwnBoothTheCellsStayAsTheyAreAndARenameRaisesNothing) {
    Show();
    EXPECT_EQ(page->shelvesListParent->GetGameObject().ChildCount(), 0u);
    // The name is not empty and holds no masked word, so the missing booth is what must keep the
    // rename from going out.
    page->boothName->Type("新名字");
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ShelvesPageTest, CellClicksOpenTheShelvingPopupOrTheCellPurchase) {
    Own(8, {200011, 200012}, 1);
    Show();
    std::vector<ShelvesPropParts*> cells = Shown();
    ASSERT_EQ(cells.size(), 9u);
    // The second goods cell, so the record must carry item 200012 and idx 2. The popup is raised
    // before the request for that item.
    Click(cells[1]);
    ASSERT_EQ(Heard(), (std::vector<std::string>{N::STALL_SHELVESPER_SHOW2, N::SEND_STALL_SHELVES_PRE}));
    const auto goods = BodyOf<PropShelvesOrOffVO>(N::STALL_SHELVESPER_SHOW2);
    // Type 1 marks goods that are already on the shelf; a click in the bag hands on type 0.
    EXPECT_EQ(goods.shelvesType, 1);
    EXPECT_EQ(goods.itemId, 200012);
    EXPECT_EQ(goods.idex, 2);
    EXPECT_EQ(goods.num, 2);
    EXPECT_EQ(goods.price, 50);
    EXPECT_EQ(goods.priceItemId, 100003);
    EXPECT_EQ(BodyOf<std::int32_t>(N::SEND_STALL_SHELVES_PRE), 200012);
    facade->heard.clear();
    // Position 5 lies past the two goods and inside the 8 cells, so it is empty and its click
    // raises nothing. Position 8 is the cell to buy.
    Click(cells[5]);
    EXPECT_TRUE(Heard().empty());
    Click(cells[8]);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::STALL_ADDCELL_SHOW2}));
}

TEST_F(ShelvesPageTest, ABagItemGoesToTheNextShelfSlot) {
    auto item = std::make_shared<ItemVO>();
    item->itemId = 200011;
    item->num = 7;
    item->index = 13;
    bag = {item};
    // The slot is the number of goods on the shelf plus one: none gives 1, two give 3.
    for (const auto& [goods, slot] :
         std::vector<std::pair<std::vector<std::int32_t>, std::int32_t>>{{{}, 1}, {{200012, 200012}, 3}}) {
        facade->heard.clear();
        bagClicks.clear();
        Own(8, goods, 1);
        Show();
        // In the second pass the page is already on screen when Own runs, yet Own and Show
        // together must create the bag cell once. A rebuild on both would leave two callbacks
        // here.
        ASSERT_EQ(bagClicks.size(), 1u);
        // The cell of the pass before must have been removed, or the second pass would find two
        // children.
        EXPECT_EQ(page->canShelvesPropListParent->GetGameObject().ChildCount(), 1u);
        bagClicks[0]();
        ASSERT_EQ(Heard(), (std::vector<std::string>{N::STALL_SHELVESPER_SHOW2, N::SEND_STALL_SHELVES_PRE}));
        const auto record = BodyOf<PropShelvesOrOffVO>(N::STALL_SHELVESPER_SHOW2);
        EXPECT_EQ(record.shelvesType, 0);
        EXPECT_EQ(record.idex, slot);
        // The record carries the whole stack of 7, and itemIdx is the item's own index, 13, not
        // the shelf slot.
        EXPECT_EQ(record.num, 7);
        EXPECT_EQ(record.itemIdx, 13);
        EXPECT_EQ(record.itemVo, item);
        EXPECT_EQ(BodyOf<std::int32_t>(N::SEND_STALL_SHELVES_PRE), 200011);
    }
    // The bag list follows the bag only while the page is shown.
    bag.push_back(item);
    // The bag now holds two entries while the list shows one. An update that arrives while the
    // page is inactive must leave the list alone; the same update on the active page draws both,
    // although both are the same item.
    page->GetGameObject().SetActive(false);
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_EQ(page->canShelvesPropListParent->GetGameObject().ChildCount(), 1u);
    page->GetGameObject().SetActive(true);
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_EQ(page->canShelvesPropListParent->GetGameObject().ChildCount(), 2u);
}

// Shows the page three times first: if each showing added its listeners again, a single press
// would raise its notifications three times.
TEST_F(ShelvesPageTest, EachButtonRaisesItsNotificationOnceHoweverOftenThePageShows) {
    Own(8, {}, 0);
    Show();
    Show();
    Show();
    struct Case {
        host::Button* button;
        std::vector<std::string> heard;
    };
    for (const Case& c :
         {Case{page->startStallBtn, {N::SEND_STALL_STATUS}}, Case{page->endStallBtn, {N::SEND_STALL_STATUS}},
          Case{page->checkProfitBtn, {N::STALL_CHECKPROFIT_SHOW2, N::SEND_STALL_INCOME_PRE}},
          Case{page->spriteBtn, {N::ELFVIEW_OPEN}}}) {
        facade->heard.clear();
        c.button->onClick.Invoke();
        EXPECT_EQ(Heard(), c.heard) << c.heard.front();
    }
    facade->heard.clear();
    // The loop compares names only, and both buttons raise the same one. The body tells them
    // apart: 1 opens the booth, 0 closes it.
    page->startStallBtn->onClick.Invoke();
    EXPECT_EQ(BodyOf<std::int32_t>(N::SEND_STALL_STATUS), 1);
    facade->heard.clear();
    page->endStallBtn->onClick.Invoke();
    EXPECT_EQ(BodyOf<std::int32_t>(N::SEND_STALL_STATUS), 0);
}

TEST_F(ShelvesPageTest, ARenameIsSentUnlessEmptyUnchangedOrHoldingASensitiveWord) {
    Own(8, {}, 1, "老王的摊");
    Show();
    struct Case {
        std::string typed;
        bool sent;
        std::string field;
        std::vector<std::string> tips;
    };
    // The third name contains a word from the MaskWord table, so the field returns to the booth's
    // name and a tip appears. An empty name is dropped without a tip and the field stays empty.
    // The last one is sent, and the field keeps what was typed.
    const std::vector<Case> cases{
        {"", false, "", {}},
        {"老王的摊", false, "老王的摊", {}},
        {"大骗子的摊", false, "老王的摊", {ShelvesMediator::kIllegalName}},
        {"老李的摊", true, "老李的摊", {}},
    };
    for (const Case& c : cases) {
        facade->heard.clear();
        // Tips gather across cases, so each case starts without any.
        PopTips::ResetForTests();
        page->boothName->Type(c.typed);
        EXPECT_EQ(Heard().size(), c.sent ? 1u : 0u) << c.typed;
        if (c.sent) {
            // Read only for a name that was sent, because BodyOf fails the test when the
            // notification is missing.
            EXPECT_EQ(BodyOf<std::string>(N::SEND_STALL_RENAME), c.typed);
        }
        EXPECT_EQ(page->boothName->GetText(), c.field) << c.typed;
        EXPECT_EQ(Tips(), c.tips) << c.typed;
    }
    // The server's confirmation sets the field from the record.
    Model().setName("老李的摊");
    EXPECT_EQ(page->boothName->GetText(), "老李的摊");
}

TEST_F(ShelvesPageTest, TheIncomeRedPointFollowsTheModel) {
    Own(8, {}, 1);
    // Set before the page is shown, so Show itself has to pick the flag up; the call after it must
    // reach the visible page.
    Model().ShowRedPoint(true);
    Show();
    EXPECT_TRUE(Active(page->redPoint));
    Model().ShowRedPoint(false);
    EXPECT_FALSE(Active(page->redPoint));
    // The model's flag is still false here: the point follows the body of the notification.
    Say(N::STALL_REDPOINT_UPDATE, true);
    EXPECT_TRUE(Active(page->redPoint));
}

}  // namespace
