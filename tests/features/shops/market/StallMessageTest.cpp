// The market's answers read from literal bytes, and what the market model keeps and raises.

#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "core/wire/WireErrors.h"
#include "features/shops/market/StallMessage.h"

namespace market_test {
namespace {

using Message::StallMessage;
using Names = std::vector<std::string>;

// Builds an owner answer: one byte for the kind, the number of entries as a 16-bit little-endian
// value, then the entries back to back. Pre(1, {}) is therefore just the three bytes 1, 0, 0. The
// count is taken from the vector, so it matches what follows.
Bytes Pre(std::uint8_t kind, const std::vector<Bytes>& entries) {
    Bytes msg = Concat({Bytes{kind}, Int16LE(static_cast<std::int16_t>(entries.size()))});
    for (const Bytes& entry : entries) msg.insert(msg.end(), entry.begin(), entry.end());
    return msg;
}
// One entry is the booth, a byte that says whether it is the player's own, and its income. The
// booth bytes do not carry that flag; isSelf comes from here.
Bytes Entry(const Bytes& booth, std::uint8_t self, std::int32_t income) {
    return Concat({booth, Bytes{self}, SignedVarint(income)});
}
// A booth with only owner and name set. Tests seed the model with it and later tell a replaced
// booth from a kept one by its name or by its goods.
StallVO Held(std::int64_t roleId, const std::string& name) {
    StallVO booth;
    booth.roleId = roleId;
    booth.name = name;
    return booth;
}

TEST_F(MarketTest, ABoothPageReadsEveryBoothAndGoodWithAndWithoutItsItemRecord) {
    // Booth 7 has no goods; booth 8 a potion without its item record and one with it.
    const Bytes page =
        Concat({Int16LE(13), Int16LE(2), Int16LE(2), Booth(7, "空摊", {}),
                Booth(8, "剑铺",
                      {Good(1, kPotion, 5, 100003, 20, 0), Good(2, kPotion, 1, 100004, 1200, 99, true)})});
    // Feed takes the handler as a member pointer, so each test picks the answer it wants read.
    Feed(&StallMessage::StallsSearch, page);
    EXPECT_EQ(Heard(), (Names{N::STALL_STALLSEARCH_UPDATE}));
    EXPECT_EQ(stalls->stallSearch.totalNum, 13);
    EXPECT_EQ(stalls->stallSearch.page, 2);
    EXPECT_EQ(stalls->stallSearch.size, 2);
    ASSERT_EQ(stalls->stallSearch.boothList.size(), 2u);
    const StallVO& empty = stalls->stallSearch.boothList[0];
    EXPECT_EQ(empty.name, "空摊");
    EXPECT_EQ(empty.size, 0);
    EXPECT_TRUE(empty.stallPropList.empty());
    const StallVO& swords = stalls->stallSearch.boothList[1];
    EXPECT_EQ(swords.roleId, 8);
    EXPECT_EQ(swords.status, 1);
    EXPECT_EQ(swords.closeSec, 1000);
    EXPECT_EQ(swords.capacity, 8);
    EXPECT_EQ(swords.size, 2);
    // A page entry has no own-booth flag, so the field stays false.
    EXPECT_FALSE(swords.isSelf);
    ASSERT_EQ(swords.stallPropList.size(), 2u);
    const StallPropVO& potion = swords.stallPropList[0];
    EXPECT_EQ(potion.idx, 1);
    EXPECT_EQ(potion.itemId, kPotion);
    EXPECT_EQ(potion.quantity, 5);
    EXPECT_EQ(potion.priceItemId, 100003);
    EXPECT_EQ(potion.price, 20);
    // Without a record in the bytes the pointer stays null, so code that uses the goods has to
    // allow for that.
    EXPECT_EQ(potion.itemVo, nullptr);
    const StallPropVO& sword = swords.stallPropList[1];  // the one with its record
    EXPECT_EQ(sword.price, 1200);
    EXPECT_EQ(sword.tradeSec, 99);
    ASSERT_NE(sword.itemVo, nullptr);
    EXPECT_EQ(sword.itemVo->itemId, kPotion);
    EXPECT_EQ(sword.itemVo->index, 9);
    // The map holds its own copies of the booths, keyed by the owner's role id, next to the list
    // that keeps the page's order. Both must be filled.
    ASSERT_EQ(stalls->stallSearchMap.size(), 2u);
    EXPECT_EQ(stalls->stallSearchMap.at(8).stallPropList.size(), 2u);
}

TEST_F(MarketTest, AMalformedBoothPageChangesNothing) {
    // Puts a valid page in the model first, so that the checks at the end can tell an untouched
    // page from an emptied one.
    Feed(&StallMessage::StallsSearch, Concat({Int16LE(1), Int16LE(1), Int16LE(1), Booth(8, "剑铺", {})}));
    // Heard() hands out the names and empties the record; calling it here drops the update raised
    // by the valid page.
    Heard();
    const Bytes good = Booth(9, "九", {Good(1, kPotion, 1, 100003, 5, 0)});
    // Cut inside the good; then an item record of an item no table row has.
    Bytes cut = Concat({Int16LE(1), Int16LE(1), Int16LE(1), good});
    // Three bytes short, the answer ends in the middle of the last good, after the page numbers
    // and the booth's head have already been readable.
    cut.resize(cut.size() - 3);
    EXPECT_THROW(Feed(&StallMessage::StallsSearch, cut), WireFormatError);
    const Bytes unknown = Concat(
        {Int16LE(1), Int16LE(1), Int16LE(1), Booth(9, "九", {Good(1, 999999, 1, 100003, 5, 0, true)})});
    // These bytes are complete, but item 999999 is not in the table. That must be refused in the
    // same way as a cut answer.
    EXPECT_THROW(Feed(&StallMessage::StallsSearch, unknown), WireFormatError);
    EXPECT_TRUE(Heard().empty());
    // Booth 8 is still there and no update went out: an answer has to be read to its end before
    // the model is written.
    ASSERT_EQ(stalls->stallSearch.boothList.size(), 1u);
    EXPECT_EQ(stalls->stallSearch.boothList[0].roleId, 8);
}

TEST_F(MarketTest, OwnerAnswersOfKindOneSetTheOwnBoothTheFollowedBoothsOrBoth) {
    // Kind 1 with only the own booth: the own booth and the income, the followed booths untouched.
    stalls->stallPreList = {Held(5, "旧")};
    // List and map are filled by hand because they hold separate copies; seeding one does not fill
    // the other.
    stalls->stallPreMap = {{5, Held(5, "旧")}};
    // An answer with nothing but the own booth is about the shelves page, so the followed booths
    // and their two updates are left out.
    Feed(&StallMessage::StallsPre,
         Pre(1, {Entry(Booth(1, "我的摊", {Good(1, kPotion, 2, 100003, 9, 0)}), 1, 77)}));
    EXPECT_EQ(Heard(), (Names{N::STALL_SHELVES_UPDATE}));
    EXPECT_EQ(stalls->myStallVo.name, "我的摊");
    EXPECT_TRUE(stalls->myStallVo.isSelf);
    EXPECT_EQ(stalls->myStallVo.stallPropList.size(), 1u);
    EXPECT_EQ(stalls->totalIncome, 77);
    ASSERT_EQ(stalls->stallPreList.size(), 1u);
    EXPECT_EQ(stalls->stallPreList[0].roleId, 5);

    // Two booths, one the player's: the own booth, and both become the followed booths.
    Feed(&StallMessage::StallsPre,
         Pre(1, {Entry(Booth(1, "我的摊", {}), 1, 80), Entry(Booth(6, "六", {}), 0, 0)}));
    EXPECT_EQ(Heard(),
              (Names{N::STALL_SHELVES_UPDATE, N::STALL_CONCERNDATA_UPDATE, N::STALL_STALLSEARCH_UPDATE}));
    EXPECT_EQ(stalls->totalIncome, 80);
    ASSERT_EQ(stalls->stallPreList.size(), 2u);
    EXPECT_TRUE(stalls->stallPreList[0].isSelf);
    EXPECT_FALSE(stalls->stallPreList[1].isSelf);
    EXPECT_EQ(stalls->stallPreMap.count(6), 1u);
    // Owner 5 is gone: the answer replaces the followed booths instead of adding to them.
    EXPECT_EQ(stalls->stallPreMap.count(5), 0u);

    // None: the followed booths empty, and both updates still go out.
    Feed(&StallMessage::StallsPre, Pre(1, {}));
    EXPECT_EQ(Heard(), (Names{N::STALL_CONCERNDATA_UPDATE, N::STALL_STALLSEARCH_UPDATE}));
    EXPECT_TRUE(stalls->stallPreList.empty());
    EXPECT_TRUE(stalls->stallPreMap.empty());
}

TEST_F(MarketTest, FollowedBoothsReplaceTheirOwnersBoothInThePageOnScreen) {
    stalls->stallSearch.boothList = {Held(6, "旧六"), Held(7, "七")};
    stalls->stallSearchMap = {{6, Held(6, "旧六")}, {7, Held(7, "七")}};
    // Owner 6 is on the page and owner 8 is not. Both become followed booths, but only 6 is
    // refreshed on the page, in the list as well as in the map.
    Feed(&StallMessage::StallsPre,
         Pre(1, {Entry(Booth(6, "新六", {}), 0, 0), Entry(Booth(8, "八", {}), 0, 0)}));
    EXPECT_EQ(stalls->stallSearch.boothList[0].name, "新六");
    EXPECT_EQ(stalls->stallSearch.boothList[1].name, "七");
    EXPECT_EQ(stalls->stallSearchMap.at(6).name, "新六");
    EXPECT_EQ(stalls->stallSearchMap.count(8), 0u);  // the page gains no booth
    EXPECT_EQ(stalls->stallPreList.size(), 2u);
}

TEST_F(MarketTest, ATradeAnswerReplacesTheBoothWhereverItIsAndElseChangesNothing) {
    // Owner 6 is placed in all four containers without goods; the answer's single good then shows
    // which copies were replaced.
    stalls->stallSearch.boothList = {Held(6, "六")};
    stalls->stallSearchMap = {{6, Held(6, "六")}};
    stalls->stallPreList = {Held(6, "六"), Held(9, "九")};
    stalls->stallPreMap = {{6, Held(6, "六")}, {9, Held(9, "九")}};
    // Kind 0 replaces single booths in place. Unlike kind 1 it must leave the other followed
    // booths alone, which is why owner 9 is still checked below.
    Feed(&StallMessage::StallsPre,
         Pre(0, {Entry(Booth(6, "六", {Good(3, kPotion, 1, 100003, 4, 0)}), 0, 0)}));
    EXPECT_EQ(Heard(), (Names{N::STALL_CONCERNDATA_UPDATE, N::STALL_STALLSEARCH_UPDATE}));
    EXPECT_EQ(stalls->stallSearch.boothList[0].stallPropList.size(), 1u);
    EXPECT_EQ(stalls->stallSearchMap.at(6).stallPropList.size(), 1u);
    EXPECT_EQ(stalls->stallPreList[0].stallPropList.size(), 1u);
    EXPECT_EQ(stalls->stallPreMap.at(6).stallPropList.size(), 1u);
    EXPECT_EQ(stalls->stallPreList[1].name, "九");

    // A booth neither followed nor on the page: nothing changes, both updates go out.
    Feed(&StallMessage::StallsPre, Pre(0, {Entry(Booth(42, "外", {}), 0, 0)}));
    EXPECT_EQ(Heard(), (Names{N::STALL_CONCERNDATA_UPDATE, N::STALL_STALLSEARCH_UPDATE}));
    EXPECT_EQ(stalls->stallSearch.boothList.size(), 1u);
    EXPECT_EQ(stalls->stallPreList.size(), 2u);
    EXPECT_EQ(stalls->stallPreMap.count(42), 0u);
}

TEST_F(MarketTest, PuttingGoodsOnSaleTipsTheResultAndChangesNoModel) {
    // 1200 in gold ingots, 3 swords: the currency word follows the price directly.
    Feed(&StallMessage::StallShelves,
         Concat({Bytes{1}, SignedVarint(kSword), SignedVarint(3), SignedVarint(100004), SignedVarint(1200)}));
    Feed(&StallMessage::StallShelves,
         Concat({Bytes{1}, SignedVarint(kPotion), SignedVarint(2), SignedVarint(100003), SignedVarint(15)}));
    Feed(&StallMessage::StallShelves,
         Concat({Bytes{0}, SignedVarint(kPotion), SignedVarint(2), SignedVarint(100003), SignedVarint(15)}));
    // The currency word depends on the price item, 100004 or 100003. A failed answer gives its
    // fixed text without any of the values.
    EXPECT_EQ(Tips(), (Names{"以1200元宝上架3个青锋剑", "以15金币上架2个金创药", "Stall_ShelvesFail"}));
    EXPECT_TRUE(Heard().empty());
}

TEST_F(MarketTest, IncomeRenameFollowAndSearchAnswers) {
    // 8026: no sales still stores the total, before the sales are told.
    stalls->totalIncome = 3;
    Feed(&StallMessage::StallIncomePre, Concat({Int16LE(0), SignedVarint(450)}));
    EXPECT_EQ(stalls->totalIncome, 450);
    EXPECT_TRUE(stalls->profitVO.empty());
    // The total comes after the sales in the bytes, so a sale read with one field too few or too
    // many would also spoil the 60 checked below.
    Feed(&StallMessage::StallIncomePre,
         Concat({Int16LE(1), SignedVarint(kPotion), SignedVarint(2), SignedVarint(100003), SignedVarint(30),
                 Int64LE(55), Text("买家"), SignedVarint(7200), Int32LE(3600), SignedVarint(4),
                 SignedVarint(60)}));
    ASSERT_EQ(stalls->profitVO.size(), 1u);
    const StallProfitVO& sale = stalls->profitVO[0];
    EXPECT_EQ(sale.tradeRoleId, 55);
    EXPECT_EQ(sale.tradeRoleName, "买家");
    EXPECT_EQ(sale.incomeSec, 7200);
    EXPECT_EQ(sale.buySec, 3600);
    EXPECT_EQ(sale.refineLv, 4);
    EXPECT_EQ(stalls->totalIncome, 60);
    // One update for each of the two answers, the one without sales included.
    EXPECT_EQ(Heard(), (Names{N::STALL_PROIFT_UPDATE, N::STALL_PROIFT_UPDATE}));

    // 8025 lights the red point; 8027 puts it out only on success.
    Feed(&StallMessage::StallIncomeAlt, {});
    EXPECT_TRUE(stalls->showRedPoint);
    // Result 0 leaves the point lit and raises nothing, which is why just two notifications are
    // found below.
    Feed(&StallMessage::StallIncomeGet, {0});
    EXPECT_TRUE(stalls->showRedPoint);
    Feed(&StallMessage::StallIncomeGet, {1});
    EXPECT_FALSE(stalls->showRedPoint);
    // Read from the capture directly, because Heard() returns names only and the flag is in the
    // body.
    const auto& heard = capture->Heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].Name(), N::STALL_REDPOINT_UPDATE);
    EXPECT_EQ(*heard[0].BodyAs<bool>(), true);
    EXPECT_EQ(*heard[1].BodyAs<bool>(), false);
    // The capture still holds both red point notifications; they are dropped here so that the next
    // list of names starts empty.
    Heard();

    // 8028 renames the own booth; 8032 tips a follow or unfollow that went through.
    Feed(&StallMessage::StallRename, Text("新名字"));
    EXPECT_EQ(stalls->myStallVo.name, "新名字");
    // The first byte is the result and the second tells following (1) from unfollowing (0). The
    // third message has result 0 and adds no tip.
    Feed(&StallMessage::StallAttent, Concat({Bytes{1, 1}, Int64LE(6)}));
    Feed(&StallMessage::StallAttent, Concat({Bytes{1, 0}, Int64LE(6)}));
    Feed(&StallMessage::StallAttent, Concat({Bytes{0, 1}, Int64LE(6)}));
    EXPECT_EQ(Tips(), (Names{"Stall_ChangeNameSuc", "Stall_ConcernSuc", "Stall_CancelConcern"}));
    // The rename raises the one notification; following and unfollowing only tip and leave the
    // followed list to its own answer.
    EXPECT_EQ(Heard(), (Names{N::STALL_CHANGENAME}));

    // 8031 the followed list by owner; 8037 the two searched lists.
    Feed(&StallMessage::StallsAtention, Concat({Int16LE(2), Int64LE(6), Text("六"), Int64LE(9), Text("九")}));
    ASSERT_EQ(stalls->concernList.size(), 2u);
    EXPECT_EQ(stalls->concernMap.at(9).name, "九");
    // Two lists, each with its own count in front, the recent searches first. Their lengths
    // differ, so a mix-up would show.
    Feed(&StallMessage::StallHotSearch,
         Concat({Int16LE(2), SignedVarint(kPotion), SignedVarint(kSword), Int16LE(1), SignedVarint(kSword)}));
    EXPECT_EQ(stalls->LatelyList, (std::vector<std::int32_t>{kPotion, kSword}));
    EXPECT_EQ(stalls->MySearchList, (std::vector<std::int32_t>{kSword}));
    EXPECT_EQ(Heard(), (Names{N::STALL_CONCERNLISTDATA_UPDATE, N::STALL_HOT_SEARCH_UPDATE}));

    // 8022: listings with and without their record, then the recommended prices.
    Feed(&StallMessage::StallShelvesPre,
         Concat({Int16LE(2), SignedVarint(100003), SignedVarint(25), SignedVarint(4), Int32LE(0),
                 SignedVarint(100004), SignedVarint(3), SignedVarint(1), Int32LE(1), SignedVarint(9),
                 SignedVarint(kPotion), SignedVarint(1), Bytes{0, 0}, SignedVarint(0), Int16LE(1),
                 SignedVarint(100003), SignedVarint(22)}));
    ASSERT_EQ(stalls->shelvesPreVO.size(), 2u);
    EXPECT_EQ(stalls->shelvesPreVO[0].num, 4);
    EXPECT_EQ(stalls->shelvesPreVO[0].itemVo, nullptr);
    ASSERT_NE(stalls->shelvesPreVO[1].itemVo, nullptr);
    EXPECT_EQ(stalls->shelvesPreVO[1].itemVo->itemId, kPotion);
    ASSERT_EQ(stalls->recommendSizeVO.size(), 1u);
    EXPECT_EQ(stalls->recommendSizeVO[0].price, 22);
    EXPECT_EQ(Heard(), (Names{N::STALL_SHELVESPRE_UPDATE}));

    // A role change empties the model.
    stalls->Reset();
    EXPECT_TRUE(stalls->concernList.empty());
    EXPECT_EQ(stalls->totalIncome, 0);
    EXPECT_TRUE(stalls->myStallVo.name.empty());
}

// The page numbers describe the search and survive, while the booths found by it are removed from
// list and map. Nothing is raised, so a view is not told of the reset by the model.
TEST_F(MarketTest, AResetEmptiesTheRolesBoothsButKeepsTheSearchPageAndRaisesNothing) {
    stalls->stallSearch.totalNum = 14;
    stalls->stallSearch.page = 3;
    stalls->stallSearch.size = 6;
    stalls->stallSearch.boothList = {Held(6, "六")};
    stalls->stallSearchMap = {{6, Held(6, "六")}};
    stalls->myStallVo = Held(1, "我的摊");
    // Default goods and sales are enough here, as only their removal is checked.
    stalls->myStallVo.stallPropList.resize(2);
    stalls->profitVO.resize(3);
    stalls->showRedPoint = true;
    stalls->totalIncome = 500;
    stalls->Reset();
    EXPECT_EQ(stalls->stallSearch.totalNum, 14);
    EXPECT_EQ(stalls->stallSearch.page, 3);
    EXPECT_EQ(stalls->stallSearch.size, 6);
    EXPECT_TRUE(stalls->stallSearch.boothList.empty());
    EXPECT_TRUE(stalls->stallSearchMap.empty());
    EXPECT_TRUE(stalls->myStallVo.name.empty());
    EXPECT_TRUE(stalls->myStallVo.stallPropList.empty());
    EXPECT_TRUE(stalls->profitVO.empty());
    EXPECT_FALSE(stalls->showRedPoint);
    EXPECT_EQ(stalls->totalIncome, 0);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(MarketTest, TheRedPointIsRaisedWithItsFlagEvenUnchangedAndARefreshTakesTheFirstBoothOfItsOwner) {
    // The flag is already false after a fresh start, and the second call repeats it. Each call
    // must still raise its notification.
    stalls->ShowRedPoint(false);
    stalls->ShowRedPoint(false);
    std::vector<bool> flags;
    for (const host::Notification& n : capture->Heard())
        if (n.Name() == N::STALL_REDPOINT_UPDATE && n.BodyAs<bool>()) flags.push_back(*n.BodyAs<bool>());
    EXPECT_EQ(flags, (std::vector<bool>{false, false}));
    capture->ClearHeard();

    // The same owner twice on the page: only the first gives way.
    stalls->stallSearch.boothList = {Held(6, "旧一"), Held(6, "旧二")};
    Feed(&StallMessage::StallsPre, Pre(0, {Entry(Booth(6, "新", {}), 0, 0)}));
    EXPECT_EQ(stalls->stallSearch.boothList[0].name, "新");
    EXPECT_EQ(stalls->stallSearch.boothList[1].name, "旧二");
}

}  // namespace
}  // namespace market_test
