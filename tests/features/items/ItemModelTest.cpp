// The item model's places, notifications, mends and queries.

#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "core/clock/GameApp.h"
#include "core/seam/SeamOverride.h"
#include "features/items/model/ItemSeams.h"

namespace items_test {
namespace {

using ItemModelTest = ItemsTest;

TEST_F(ItemModelTest, ABatchRaisesEachPlaceOnceInPlaceOrderAndTheLastWornSlot) {
    auto sword = Item(3001, 300101, 1, 1, 1);
    auto clothes = Item(3002, 300201, 1, 1, 2);
    // The cell index alone tells the place here: 1 is the bag, 1001 the temporary bag, 2001 the
    // warehouse, 3001 and 3002 worn pieces, 4001 a soul stone. The records are sent out of place
    // order on purpose of the check: the notifications must still follow place order, and two worn
    // pieces raise one.
    items->UpateItem({Item(1, 200031, 7), sword, Item(4001, 400101, 1, 3), Item(2001, 200099, 1, 3), clothes,
                      Item(1001, 200011, 3)});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATE_TEMP_ITEM, N::UPDATE_WAREHOUSE_ITEM,
                                                 N::UPDATE_ROELEQUIPMENT_ITEM, N::UPDATE_ROEL_SOULSTONE_ITEM,
                                                 N::UPDATE_PARCEL_ITEM}));
    // Both records are already held, so they replace themselves and the total stays six. The one
    // notification has room for a single slot, and the later record, clothes in slot 2, sets it.
    items->UpateItem({sword, clothes});
    EXPECT_EQ(std::any_cast<std::int32_t>(Last(N::UPDATE_ROELEQUIPMENT_ITEM)->Body()), 2)
        << "the second's slot";
    EXPECT_EQ(items->m_itemList.size(), 6u);
    EXPECT_EQ(items->getTempBagitemList().size(), 1u);
    EXPECT_EQ(items->GetWarehoursitemList().size(), 1u);
    EXPECT_EQ(items->getEquip_SoulStoneByType(1)->itemId, 400101);
    EXPECT_EQ(items->getRoleEquipByType(CommonEnum::EquipmentSubType::clothes), clothes);
}

// Queries by id answer with the first match in m_itemList, so the order of that list is part of
// their result. Cell 1 changes from 200011 to 200033 without moving, which leaves cell 2 as the
// first 200011 and the count at 1.
TEST_F(ItemModelTest, ARecordSentAgainReplacesTheHeldOneInPlace) {
    items->UpateItem({Item(1, 200011), Item(2, 200011), Item(3, 200031)});
    auto again = Item(1, 200033, 5);
    items->UpateItem({again});
    EXPECT_EQ(items->m_itemList.front(), again) << "first-arrival order kept";
    EXPECT_EQ(items->GetItemById(200011)->index, 2);
    EXPECT_EQ(items->GetParcelItemNumByID(200011), 1);
}

// A record replacing another in its cell goes into its own tab's list; the replaced record's tab
// list is left as it is.
TEST_F(ItemModelTest, ARecordOfAnotherTabGoesIntoItsOwnTabAndLeavesTheOldTabAlone) {
    // After the first batch tab 1 lists cell 1 and tab 2 lists cell 2. In the second batch the new
    // cell 1 is appended to tab 2, giving 2, 1, and the new cell 2 to tab 1, giving 1, 2. The same
    // cell can thus stand in two tab lists.
    items->UpateItem({Item(1, 300101, 1, 1), Item(2, 200011, 1, 2)});
    items->UpateItem({Item(1, 200011, 4, 2), Item(2, 300101, 1, 1)});
    const auto indexes = [this](std::int32_t tab) {
        std::vector<std::int32_t> held;
        for (const auto& item : *items->GetparcelItemListByType(tab)) held.push_back(item->index);
        return held;
    };
    EXPECT_EQ(indexes(1), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(indexes(2), (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(items->GetparcelItemListByType(2)->back()->itemId, 200011);
    // A tab number without a list gives null, not an empty list, so callers must test the pointer
    // before they walk it.
    EXPECT_EQ(items->GetparcelItemListByType(0), nullptr);
    EXPECT_EQ(items->GetparcelItemListByType(4), nullptr);
}

// A bag record without a tab list only leaves the bag list; other places raise their own.
TEST_F(ItemModelTest, EveryDeletionRaisesItsPlacesNotifications) {
    // Tab 0 has no list, so this record sits in the bag list but in no tab. Its deletion shortens
    // the bag list from two to one without a word to the screens.
    auto untabbed = Item(5, 200011, 1, 0);
    items->UpateItem({untabbed, Item(6, 200011, 1, 1), Item(1001, 200011), Item(2001, 200099),
                      Item(3001, 300101, 1, 1, 1), Item(4001, 400101)});
    Heard();
    items->DeleteItem(5);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(items->GetParcelItemList().size(), 1u);
    items->DeleteItem(6);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::DELETE_PARCEL_ITEM_SUC, N::UPDATE_PARCEL_ITEM}));
    EXPECT_TRUE(items->GetParcelItemList().empty());
    // With the switch off the other places still report their deletions. A worn piece raises two
    // names, the temporary bag and the warehouse one each, and the soul stone none; deleting a
    // cell that is no longer held does nothing.
    items->IsRefresh = false;
    items->DeleteItem(1001);
    items->DeleteItem(2001);
    items->DeleteItem(3001);
    items->DeleteItem(4001);
    items->DeleteItem(4001);  // no longer held
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::DELETE_TEMPBAG_ITEM_SUC, N::DELETE_WAREHOUSE_ITEM_SUC,
                                        N::UPDATE_ROELEQUIPMENT_ITEM, N::DELETE_ROLEEQUIPMENT_ITEM_SUC}));
    EXPECT_TRUE(items->m_itemList.empty());
}

// The market lists a bag record of a sellable item once the server's second is past its listing
// second, not at that second.
TEST_F(ItemModelTest, TheMarketListsARecordOnlyAfterItsListingSecond) {
    // Whole seconds are compared: 1000.5 counts as 1000, which is not past 1000, so the first
    // record stays out while 999 passes. Cell 3 holds an item that is not for sale and is left out
    // whatever its second.
    GameApp::serverSecond = 1000.5;
    auto due = Item(1, 200033);
    due->sellDttm = 1000;
    auto passed = Item(2, 200033);
    passed->sellDttm = 999;
    items->UpateItem({due, passed, Item(3, 200011)});
    const auto listed = items->GetCanShelvesPropList();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front()->index, 2);
    // The server's second is static and would carry over into tests that run later.
    GameApp::serverSecond = 0;
}

// Only UPDATE_PARCEL_ITEM obeys the switch; the notice of a finished deletion is raised
// regardless.
TEST_F(ItemModelTest, WithTheRefreshSwitchOffBagChangesAreSilent) {
    items->IsRefresh = false;
    items->UpateItem({Item(1, 200011)});
    items->DeleteItem(1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::DELETE_PARCEL_ITEM_SUC}));
}

// The literal -100 stands beside kNoIndex so that a change of the constant is noticed.
// GetIndexByID looks through all places in arrival order and so finds warehouse cell 2001, while
// the parcel query passes over it to bag cell 7.
TEST_F(ItemModelTest, IndexQueriesAnswerMinusOneHundredForNone) {
    EXPECT_EQ(items->GetIndexByID(200011), ItemProxy::kNoIndex);
    EXPECT_EQ(items->GetParcelIndexByID(200011), -100);
    items->UpateItem({Item(2001, 200011), Item(7, 200011)});
    EXPECT_EQ(items->GetIndexByID(200011), 2001) << "any place, first arrival";
    EXPECT_EQ(items->GetParcelIndexByID(200011), 7);
}

// Room is bagNum less the number of bag records, however many items each stack holds: 5 - 3 = 2,
// so three do not fit and two do. Until the server has sent a cell count bagNum is 0 and nothing
// fits, even in an empty bag.
TEST_F(ItemModelTest, BagRoomCountsStacksAndTipsWhenShort) {
    EXPECT_FALSE(items->canPutinBackpack()) << "no cell count yet";
    items->bagNum = 5;
    items->UpateItem({Item(1, 200011), Item(2, 200011), Item(3, 200031)});
    PopTips::ResetForTests();
    EXPECT_FALSE(items->canPutinBackpack(3));
    EXPECT_EQ(Tips().size(), 1u);
    PopTips::ResetForTests();
    EXPECT_TRUE(items->canPutinBackpack(2));
    EXPECT_TRUE(Tips().empty());
}

// The limit is 25 + 5 * 4 = 45 with four prices in the table, and the test is strict: at 44 cells
// one more purchase is allowed, at 45 none.
TEST_F(ItemModelTest, CellsCanBeBoughtUpToTwentyFivePlusFivePerPrice) {
    items->bagNum = 44;
    EXPECT_TRUE(items->getCanUnlockCell(false));
    items->bagNum = 45;
    EXPECT_FALSE(items->getCanUnlockCell(false));
}

// The row is found by item id, genre and the smaller of the role's level and 60, so level 75 reads
// the rows of level 60. There is no falling back to a nearby level: 59 has a row of its own, 58
// has none and the call answers false.
TEST_F(ItemModelTest, AnHeirloomReadsTheRowOfItsGenreAndTheLevelCappedAtSixty) {
    WriteTables({{"NewItem", Records(kItemRows)},
                 {"Chuanjiabao",
                  Records(R"(<R id="1" equipId="500001" lv="60" liuPai="2" attr1="1|600" attr2="3|30,4|40"/>)"
                          R"(<R id="2" equipId="500001" lv="60" liuPai="2" attr1="1|999" attr2=""/>)"
                          R"(<R id="3" equipId="500001" lv="59" liuPai="2" attr1="1|590" attr2=""/>)")}});
    auto heirloom = Item(3001, 500001, 1, 1, 1);
    // This line must be gone afterwards: the row's attr1 replaces the record's attributes and is
    // not added to them. In attr2 a comma parts the lines and a bar parts key from value, so
    // "3|30,4|40" gives two recast lines.
    heirloom->equipmentAttrList = {{1, 5, 0}};
    EXPECT_FALSE(items->getCJBItemVo(heirloom.get())) << "no genre known";
    SeamOverride genre(ItemSeams::Instance().curGenreId, []() -> std::optional<std::int32_t> { return 2; });
    role->roleBaseInfo().level = 75;
    ASSERT_TRUE(items->getCJBItemVo(heirloom.get()));
    EXPECT_EQ(heirloom->equipmentAttrList, (std::vector<EquipmentAttributeVO>{{1, 600, 0}}))
        << "the first row wins";
    EXPECT_EQ(heirloom->equipmentRecastAttrList, (std::vector<EquipmentAttributeVO>{{3, 30, 0}, {4, 40, 0}}));
    role->roleBaseInfo().level = 59;
    ASSERT_TRUE(items->getCJBItemVo(heirloom.get()));
    EXPECT_EQ(heirloom->equipmentAttrList.front().attrValue, 590);
    role->roleBaseInfo().level = 58;
    EXPECT_FALSE(items->getCJBItemVo(heirloom.get()));
    auto plain = Item(3001, 300101, 1, 1, 1);
    EXPECT_FALSE(items->getCJBItemVo(plain.get()));
    EXPECT_FALSE(items->getCJBItemVo(nullptr));
}

// GetItem only announces; the record must already be in the model, which is why UpateItem goes
// first and the gain in cell 9 raises nothing. Two bag records against a bagNum of 2 leave no free
// cell, hence the full-bag tip.
TEST_F(ItemModelTest, AGainAnnouncesTheItemAndFillsTheLastCellTip) {
    items->bagNum = 2;
    items->UpateItem({Item(1, 200011), Item(2, 200031, 3), Item(1001, 200031)});
    Heard();
    PopTips::ResetForTests();
    items->GetItem(2, 3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::GET_ITEM, N::GET_ITEMS}));
    EXPECT_NE(std::find(Tips().begin(), Tips().end(), "背包已经放满，请及时清理"), Tips().end());
    // The gain's chat line links the item by its id and keeps its record for the link.
    const ChatProxy& chat = *capture->RetrieveProxy<ChatProxy>();
    // The answer is an optional, so it is asserted before it is dereferenced, and the size before
    // the first line is read.
    const auto lines = chat.GetChatVoListByChannel(10000);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ((*lines)[0].message,
              "你获得了<color=#00FF00>3</color>个<href=2.0.200031.0.0><color=#1f64f6>[双倍经验丹]</"
              "color></href>");
    EXPECT_EQ(chat.dicReceiveItemVoJasonStr.count("200031"), 1u);
    items->GetItem(1001, 1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::GET_ITEM})) << "no GET_ITEMS for the temporary bag";
    items->GetItem(9, 1);
    EXPECT_TRUE(Heard().empty());
}

// A record goes to text and back. The list keeps both lines of key 1 and the map its single entry,
// as they are written separately. Since the tab is not in the text, a record that came through
// chat must not be filed by its packTab.
TEST_F(ItemModelTest, TheChatJsonCarriesTheRecordAndRefusesWhatIsNoRecord) {
    auto sword = Item(3001, 300101, 1, 1, 1);
    sword->equipmentAttrList = {{1, 150, 0}, {1, 20, 0}};
    sword->equipmentAttrMap = {{1, 150}};
    sword->equipmentRecastAttrList = {{11, 30, 2}};
    sword->equipmentRecastAttrMap = {{0, {11, 30, 2}}};
    sword->equipmentGems = GemVO{1, 600, 1, 0};
    const std::string json = items->toJasonStrByItemVo(*sword);
    const ItemVOPtr back = items->toItemVoByJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->itemId, 300101);
    EXPECT_EQ(back->packTab, 0) << "the tab is not carried";
    EXPECT_EQ(back->equipmentAttrList, sword->equipmentAttrList);
    EXPECT_EQ(back->equipmentAttrMap, sword->equipmentAttrMap);
    EXPECT_EQ(back->equipmentRecastAttrMap.at(0).mul, 2);
    EXPECT_EQ(back->equipmentGems->Gem1Id, 600);

    EXPECT_TRUE(items->toItemVoByJson(R"({"itemId":200011,"unknown":[1,2],"num":3})"))
        << "unknown members ignored";
    std::string longList = R"({"itemId":200011,"equipmentAttrList":[)";
    for (int i = 0; i < 65; ++i) longList += std::string(i ? "," : "") + R"({"attrKey":1,"attrValue":2})";
    longList += "]}";
    // Refused in turn: a text where a number is due, a number in exponent form, an array for a
    // map, an id beyond 32 bits, a top level that is no object, an unfinished object, a list of 65
    // lines, and a well-formed record whose item has no table row. Each gives null, not a
    // half-filled record.
    for (const std::string& bad :
         {std::string(R"({"itemId":"200011"})"), std::string(R"({"itemId":200011,"num":1e3})"),
          std::string(R"({"itemId":200011,"equipmentAttrMap":[1]})"),
          std::string(R"({"itemId":99999999999})"), std::string("[1]"), std::string("{"), longList,
          std::string(R"({"itemId":123456})")}) {
        EXPECT_FALSE(items->toItemVoByJson(bad)) << bad;
    }
}

// The tab lists are emptied but still exist, so GetparcelItemListByType(2) may be dereferenced
// right after a reset. The refresh switch returns to on and the automatic settings to off.
TEST_F(ItemModelTest, ResetEmptiesTheListsAndKeepsTheCellCounts) {
    items->bagNum = 40;
    items->UpateItem({Item(1, 200011)});
    items->IsRefresh = false;
    items->itemSettingVo.WhiteAutoSell = true;
    items->Reset();
    EXPECT_TRUE(items->m_itemList.empty());
    EXPECT_TRUE(items->GetparcelItemListByType(2)->empty());
    EXPECT_TRUE(items->IsRefresh);
    EXPECT_FALSE(items->itemSettingVo.WhiteAutoSell);
    EXPECT_EQ(items->bagNum, 40);
}

}  // namespace
}  // namespace items_test
