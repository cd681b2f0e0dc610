// The booth browser over the market model: pages, the search by conditions against the item
// table, followed booths, following, buying and the item search's marked goods.

#include <gtest/gtest.h>

#include <sstream>

#include "MarketFixture.h"
#include "core/seam/SeamOverride.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/market/BoothParts.h"
#include "features/shops/market/BoothPropParts.h"
#include "features/shops/market/FilterMediator.h"
#include "features/shops/market/FilterView.h"
#include "features/shops/market/StallMessage.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace market_test {
namespace {

using Message::StallMessage;

// Drives the booth browser from both ends: tests send it notifications, call its methods and feed
// it server answers as raw bytes, then read what it sent, what the page shows and what the stall
// model holds. Nothing answers a search by itself, so a test that needs booths calls Answer or
// Feed after showing the page. Requests pile up in the capture, so a test clears it before
// counting what one action sent.
class BoothBrowserTest : public MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        capture->RegisterMediator(std::make_unique<FilterMediator>());
        browser = capture->RetrieveMediator<FilterMediator>(FilterMediator::NAME);
        page = &host::GameObject::Create("FilterView").AddComponent<FilterView>();
        page->DeclareWidgets();
    }
    // A page of booths as the server answers it: booth k (owner 100 + k) sells potions at 10 + k.
    void Answer(std::int32_t total, std::int32_t number, std::int32_t booths) {
        // The header is three 16-bit numbers: all booths found, the page number and the booths
        // that follow in this message. Answer(13, 3, 1) therefore means thirteen in all, one of
        // them on page 3.
        Bytes msg =
            Concat({Int16LE(static_cast<std::int16_t>(total)), Int16LE(static_cast<std::int16_t>(number)),
                    Int16LE(static_cast<std::int16_t>(booths))});
        for (std::int32_t k = 0; k < booths; ++k) {
            const Bytes booth =
                Booth(100 + k, "摊" + std::to_string(k), {Good(1, kPotion, 3, 100003, 10 + k, 0)});
            msg.insert(msg.end(), booth.begin(), booth.end());
        }
        Feed(&StallMessage::StallsSearch, msg);
    }
    // Bodies are copied out in the order sent, so the last element belongs to the latest action
    // since the capture was cleared.
    std::vector<SendFilterBoothByConditionVO> ConditionSearches() {
        std::vector<SendFilterBoothByConditionVO> sent;
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == N::SEND_STALLS_SEARCHBYCONDITION)
                sent.push_back(*n.BodyAs<SendFilterBoothByConditionVO>());
        return sent;
    }
    std::size_t Count(const std::string& name) const {
        std::size_t count = 0;
        for (const host::Notification& n : capture->Heard()) count += n.Name() == name;
        return count;
    }
    // Cells are hidden rather than removed when there are fewer booths, so inactive ones are
    // skipped: two booths over six cells give two owners.
    static std::vector<std::int64_t> ShownOwners(const FilterMediator& m) {
        std::vector<std::int64_t> owners;
        for (const BoothParts* cell : m.boothCells())
            if (cell->GetGameObject().ActiveSelf()) owners.push_back(cell->roleId);
        return owners;
    }

    // Owned by the capture, so this pointer is dead once capture is reset.
    FilterMediator* browser = nullptr;
    // Belongs to its game object and not to the browser, so it outlives the mediator.
    FilterView* page = nullptr;
};

// Thirteen booths at six a page take three pages of 6, 6 and 1. An answer is fed after each move,
// since the page limit comes from the total it carries.
TEST_F(BoothBrowserTest, ThirteenBoothsMakeThreePagesAndTheLastPageTips) {
    capture->SendNotification(N::STALL_ALL_SHOW, page);
    // All booths by conditions at their defaults: levels 0 to 101, all goods, page 1, six a page.
    std::vector<SendFilterBoothByConditionVO> sent = ConditionSearches();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].maxLv, 101);
    EXPECT_EQ(sent[0].status, -1);
    EXPECT_EQ(sent[0].page, 1);
    EXPECT_EQ(sent[0].stallCountPerPage, 6);
    Answer(13, 1, 6);
    EXPECT_EQ(browser->pageMax, 3);
    EXPECT_EQ(ShownOwners(*browser), (std::vector<std::int64_t>{100, 101, 102, 103, 104, 105}));
    EXPECT_EQ(browser->roleId, 100);  // the first booth selected
    std::ostringstream dump;
    browser->Dump(dump);
    EXPECT_EQ(dump.str(),
              "market all search=0 page=1/3 sort=0 notice=-1 booths=[100,101,102,103,104,105] "
              "selected=100 goods=1\n");

    capture->ClearHeard();
    browser->PreviousPage();  // page 1: nothing
    EXPECT_TRUE(ConditionSearches().empty());
    browser->NextPage();
    Answer(13, 2, 6);
    // The sort changes on page 2 and asks page 2 again.
    browser->ChooseSort(1);
    sent = ConditionSearches();
    // Nothing was cleared since NextPage, so sent[0] is its request and sent[1] the one made by
    // the sort.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].page, 2);
    EXPECT_EQ(sent[1].sort, 1);
    browser->NextPage();
    Answer(13, 3, 1);
    EXPECT_EQ(browser->pageCount, 3);
    capture->ClearHeard();
    browser->NextPage();
    EXPECT_EQ(browser->pageCount, 3);
    EXPECT_TRUE(ConditionSearches().empty());
    EXPECT_EQ(Tips().back(), "LastPage");
}

// Conditions are tried on the item table first, and a search that no row can satisfy ends at once
// with an empty list. The two booths fed beforehand show that old results are cleared too.
TEST_F(BoothBrowserTest, ConditionsNoItemMatchesEmptyTheListWithoutAsking) {
    capture->SendNotification(N::STALL_ALL_SHOW, page);
    Answer(2, 1, 2);
    capture->ClearHeard();
    auto conditions = std::make_shared<FilterconditionVO>();
    conditions->condition1 = 5;
    conditions->condition5 = 8;
    // The conditions go over as a shared pointer, and the test later edits the same object without
    // sending it again, so the second search relies on the browser reading that object.
    capture->SendNotification(N::PRE_UPDATE_FILTERCONDITION, conditions);
    browser->ChooseNotice(-1);
    EXPECT_TRUE(ConditionSearches().empty());
    EXPECT_TRUE(stalls->stallSearch.boothList.empty());
    EXPECT_EQ(Count(N::STALL_STALLSEARCH_UPDATE), 1u);
    EXPECT_TRUE(ShownOwners(*browser).empty());
    EXPECT_TRUE(page->NoneProp->ActiveSelf());

    // Type 16 of sub-type 2 is the potion's row: asked with its kind.
    conditions->condition1 = 16;
    conditions->condition2 = 2;
    conditions->condition5 = 0;
    browser->ChooseNotice(-1);
    const std::vector<SendFilterBoothByConditionVO> sent = ConditionSearches();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].auctionType, 16);
    EXPECT_EQ(sent[0].auctionSubType, 2);
    EXPECT_EQ(sent[0].minLv, 0);
    EXPECT_EQ(sent[0].maxLv, 101);
    // The low end is 20 + 10 * band for bands 1 and 7, giving 30 and 90, with the high end 9
    // above. Band 8 ends at 101, and 9 lies outside the bands and gives 0 to 0.
    for (auto [band, low, high] : {std::tuple{1, 30, 39}, {7, 90, 99}, {8, 100, 101}, {9, 0, 0}})
        EXPECT_EQ(FilterMediator::LevelRange(band), (std::pair<std::int32_t, std::int32_t>{low, high}))
            << band;
}

// Showing the followed booths prunes the model's own list and not just the cells: owner 1 has no
// goods, so the list is left with 2 and 3.
TEST_F(BoothBrowserTest, FollowedBoothsWithoutGoodsAreDroppedAndASeventhFollowIsRefused) {
    auto booth = [](std::int64_t owner, bool goods) {
        StallVO vo;
        vo.roleId = owner;
        vo.name = std::to_string(owner);
        if (goods) vo.stallPropList.push_back(StallPropVO{1, 200011, 1, 100003, 5, 0, nullptr});
        return vo;
    };
    stalls->stallPreList = {booth(1, false), booth(2, true), booth(3, true)};
    for (const StallVO& vo : stalls->stallPreList) stalls->stallPreMap[vo.roleId] = vo;
    capture->SendNotification(N::STALL_CONCERNS_SHOW, page);
    EXPECT_EQ(ShownOwners(*browser), (std::vector<std::int64_t>{2, 3}));
    ASSERT_EQ(stalls->stallPreList.size(), 2u);
    EXPECT_EQ(stalls->stallPreList[0].roleId, 2);

    capture->ClearHeard();
    browser->Follow();
    EXPECT_EQ(Count(N::SEND_STALL_ATTENT), 1u);
    // Owners 4 to 7 join 2 and 3, which makes six followed booths with goods. Only the map is
    // filled here, so the refusal cannot come from the length of the list.
    for (std::int64_t owner = 4; owner <= 7; ++owner) stalls->stallPreMap[owner] = booth(owner, true);
    capture->ClearHeard();
    browser->Follow();
    EXPECT_EQ(Count(N::SEND_STALL_ATTENT), 0u);
    EXPECT_EQ(Tips().back(), "CantConcern");

    // A single followed booth without goods: the marker, no name or buttons.
    stalls->stallPreList = {booth(9, false)};
    capture->SendNotification(N::STALL_CONCERNDATA_UPDATE);
    EXPECT_TRUE(page->NoneProp->ActiveSelf());
    EXPECT_FALSE(page->BoothName->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page->ConcernsBtn->GetGameObject().ActiveSelf());
}

// Goods are drawn by price and not in the order of the answer. Buying checks the end of the notice
// first, so goods still under it bring a tip and no buy panel.
TEST_F(BoothBrowserTest, GoodsUnderNoticeAreNotBoughtAndAnItemSearchMarksTheCheapestOfIt) {
    capture->SendNotification(N::STALL_ALL_SHOW, page);
    // Has to come before the answer, because the searched item must be known when the goods are
    // drawn and marked.
    capture->SendNotification(N::STALL_SEARCHONETITLE_SHOW, kPotion);
    const Bytes one =
        Concat({Int16LE(1), Int16LE(1), Int16LE(1),
                Booth(7, "七",
                      {Good(1, kSword, 1, 100004, 50, 0), Good(2, kPotion, 4, 100003, 30, 0),
                       Good(3, kPotion, 2, 100003, 20, 0), Good(4, kPotion, 1, 100003, 90, 0)})});
    Feed(&StallMessage::StallsSearch, one);
    const std::vector<BoothPropParts*>& cells = browser->goodsCells();
    ASSERT_EQ(cells.size(), 8u);
    // By price: 20, 30, 50, 90; the cheapest potion is marked.
    EXPECT_EQ(cells[0]->price, 20);
    EXPECT_EQ(cells[3]->price, 90);
    EXPECT_TRUE(cells[0]->Select->ActiveSelf());
    EXPECT_FALSE(cells[1]->Select->ActiveSelf());
    EXPECT_FALSE(cells[4]->GetGameObject().ActiveSelf());

    capture->ClearHeard();
    SendBuyStallPropVO goods;
    goods.roleId = 7;
    goods.tradeSec = 2000000000;  // notice ends in 2033
    browser->Buy(goods);
    EXPECT_EQ(Tips().back(), "PublicPropNotBuy");
    EXPECT_EQ(Count(N::STALL_BUYPROP_SHOW2), 0u);
    goods.tradeSec = 1000;
    // The click reports the cell's own record, whose tradeSec arrived as 0, so no notice holds it
    // back.
    cells[0]->button->onClick.Invoke();
    EXPECT_EQ(Count(N::STALL_BUYPROP_SHOW2), 1u);
}

// The answer selects the first booth, owner 100. Moving to 101 sends one request; choosing 101
// again leaves the count at one, as the capture is not cleared in between.
TEST_F(BoothBrowserTest, SelectingAnotherBoothAsksThePageAgainAndTheSameOneDoesNot) {
    capture->SendNotification(N::STALL_ALL_SHOW, page);
    Answer(3, 1, 3);
    capture->ClearHeard();
    browser->SelectBooth(101, 1);
    EXPECT_EQ(ConditionSearches().size(), 1u);
    browser->SelectBooth(101, 1);
    EXPECT_EQ(ConditionSearches().size(), 1u);
    EXPECT_EQ(browser->roleId, 101);
}

// The browser must let go of a page destroyed under it and build a new set of cells for the next
// one, without drawing for an update that arrives in between.
TEST_F(BoothBrowserTest, APageDestroyedWithTheScreensIsReplacedWithItsOwnCells) {
    capture->SendNotification(N::STALL_ALL_SHOW, page);
    Answer(2, 1, 2);
    ASSERT_EQ(browser->boothCells().size(), 6u);
    // The old page pointer must not be used after this. The frame step comes before the
    // notification so that the browser meets a page already gone.
    host::Engine::Destroy(page->GetGameObject());
    engine_.Step();
    capture->SendNotification(N::STALL_STALLSEARCH_UPDATE);  // no page: nothing drawn
    std::ostringstream dump;
    browser->Dump(dump);
    EXPECT_NE(dump.str().find("booths=[]"), std::string::npos);
    FilterView& again = host::GameObject::Create("FilterView").AddComponent<FilterView>();
    again.DeclareWidgets();
    capture->SendNotification(N::STALL_ALL_SHOW, &again);
    Answer(2, 1, 2);
    ASSERT_EQ(browser->boothCells().size(), 6u);
    EXPECT_GE(again.BoothContent->ChildCount(), 6u);  // made under the new page
    EXPECT_EQ(ShownOwners(*browser), (std::vector<std::int64_t>{100, 101}));
}

TEST_F(BoothBrowserTest, TheGoodsTipSearchesItsItemAndTheChatOpensOnTheOwner) {
    SeamOverride seams;
    std::vector<std::string> captions;
    std::function<void()> search;
    seams.Set(ShopsSeams::Instance().showItemTipWithSearch,
              [&](const ItemVOPtr&, host::GameObject* anchor, const std::string& caption,
                  std::function<void()> run) {
                  EXPECT_EQ(anchor, page->NoneProp);
                  captions.push_back(caption);
                  // The action is kept and not run, so the test can press search later and see
                  // what that step alone sends.
                  search = std::move(run);
              });
    std::vector<std::int64_t> chats;
    seams.Set(ShopsSeams::Instance().openPrivateChat, [&](std::int64_t owner) { chats.push_back(owner); });
    capture->SendNotification(N::STALL_ALL_SHOW, page);
    // The last argument, true, gives the second potion an item record; the first has none, and the
    // tip depends on it.
    Feed(&StallMessage::StallsSearch,
         Concat({Int16LE(1), Int16LE(1), Int16LE(1),
                 Booth(7, "七",
                       {Good(1, kPotion, 2, 100003, 10, 0), Good(2, kPotion, 1, 100003, 20, 0, true)})}));
    const std::vector<BoothPropParts*>& cells = browser->goodsCells();
    cells[0]->Quality->onClick.Invoke();  // no item record: no tip
    EXPECT_TRUE(captions.empty());
    cells[1]->Quality->onClick.Invoke();
    EXPECT_EQ(captions, (std::vector<std::string>{"Stall_search"}));
    EXPECT_EQ(browser->searchId, kPotion);
    capture->ClearHeard();
    ASSERT_TRUE(search);
    search();
    ASSERT_EQ(Count(N::STALL_ONCLICK_SEARCHLIST), 1u);
    for (const host::Notification& n : capture->Heard()) {
        if (n.Name() == N::STALL_ONCLICK_SEARCHLIST) {
            EXPECT_EQ(*n.BodyAs<std::int32_t>(), kPotion);
        }
    }
    browser->PrivateChat();
    EXPECT_EQ(chats, (std::vector<std::int64_t>{7}));
}

// A page and its cells still on screen after the mediator is gone, under the next facade: the
// page's buttons and the cells' taps call nobody, so nothing is bought, searched, tipped or chatted.
TEST_F(BoothBrowserTest, APageWhoseMediatorIsGoneCallsNobody) {
    SeamOverride seams;
    std::vector<std::string> captions;
    seams.Set(ShopsSeams::Instance().showItemTipWithSearch,
              [&](const ItemVOPtr&, host::GameObject*, const std::string& caption, std::function<void()>) {
                  captions.push_back(caption);
              });
    std::vector<std::int64_t> chats;
    seams.Set(ShopsSeams::Instance().openPrivateChat, [&](std::int64_t owner) { chats.push_back(owner); });
    capture->SendNotification(N::STALL_ALL_SHOW, page);
    Feed(&StallMessage::StallsSearch, Concat({Int16LE(2), Int16LE(1), Int16LE(1),
                                              Booth(7, "七", {Good(1, kPotion, 2, 100003, 10, 0, true)})}));
    // Copied here, not bound by reference as in the other tests, because the vectors belong to the
    // mediator that is about to go.
    const std::vector<BoothPropParts*> cells = browser->goodsCells();
    const std::vector<BoothParts*> booths = browser->boothCells();
    ASSERT_FALSE(cells.empty());
    ASSERT_FALSE(booths.empty());
    // Resetting first destroys the old capture before the next is built; a plain assignment would
    // construct the new one while the old still exists. The browser pointer is invalid from here
    // on.
    capture.reset();
    capture = std::make_unique<NotificationCapture>(
        std::vector<std::string>{N::STALL_BUYPROP_SHOW2, N::SEND_STALLS_SEARCH,
                                 N::SEND_STALLS_SEARCHBYCONDITION, N::STALL_ONCLICK_SEARCHLIST});
    capture->RegisterProxy(std::make_unique<StallProxy>());
    cells[0]->button->onClick.Invoke();
    cells[0]->Quality->onClick.Invoke();
    // Owner 8 is not the selected 7, so a browser still listening would take this as a new choice
    // and search.
    booths[0]->BoothPartsOnClick(8, 0);
    page->PrivatechatBtn->onClick.Invoke();
    page->PageDownBtn->onClick.Invoke();
    EXPECT_TRUE(captions.empty());
    EXPECT_TRUE(chats.empty());
    EXPECT_TRUE(capture->Heard().empty());
}

}  // namespace
}  // namespace market_test
