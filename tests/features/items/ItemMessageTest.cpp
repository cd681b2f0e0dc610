// The item messages read from literal bytes into the item model.

#include <gtest/gtest.h>

#include <vector>

#include "ItemsFixture.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/WireErrors.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/model/ItemSeams.h"
#include "realm/items/ItemDesk.h"

namespace items_test {
namespace {

using Message::ItemMessage;
using ItemMessageTest = ItemsTest;

// Drops the first two bytes of a realm payload, where the command id sits, because the ItemMessage
// readers start at the first field after it. The payload must hold at least two bytes, or begin()
// + 2 would pass the end.
ByteArray Body(const realm::Bytes& payload) {
    return ByteArray::Create(std::vector<std::uint8_t>(payload.begin() + 2, payload.end()));
}

// The soul stone of the realm's demo, as the item list carries it.
const realm::Bytes kSoulStone{
    0xA1, 0x1F, 0xE5, 0xB5, 0x18, 0x01, 0x00, 0x00, 0x00,  // 4001, 400101, 1, 0, 0, 0
    0x00,                                                  // no colour stone
    0x01, 0x00, 0x05, 0x64,                                // one attribute: 5, 100
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                    // three empty lists
    0x00, 0x00,                                            // no suit affixes
    0x08, 0x00, '5',  '|',  '7',  '|',  '9',  ',',  '1',  '2'};

// The same bytes pin both directions: the realm must write exactly kSoulStone and the client must
// read it. Demo() has to keep the soul stone as its last item, since back() picks it.
TEST_F(ItemMessageTest, TheRealmWritesTheSoulStoneAsTheClientReadsIt) {
    const realm::ItemDesk::Item stone = realm::ItemDesk::Demo().back();
    EXPECT_EQ(realm::ItemDesk::ItemRecord(stone), kSoulStone);
    // Records in a list carry no length, so a reader must stop exactly at the end of its own
    // record; a byte left over or taken too many would shift every record after it. The varint A1
    // 1F, for one, is 33 + 31 * 128 = 4001.
    ByteArray in = ByteArray::Create(kSoulStone);
    const ItemVOPtr item = ItemMessage::analysisItemVo(in);
    EXPECT_EQ(item->soulStoneAttrIdList, (std::vector<std::int32_t>{5, 7, 9, 12}));
    EXPECT_EQ(item->soulStoneAttrList, (std::vector<EquipmentAttributeVO>{{5, 100, 0}}));
    EXPECT_EQ(item->type, 4);
    EXPECT_EQ(in.BytesLeft(), 0u);
}

// Numbers are taken from around the bars and after the first comma, in text order. In "5,12,30"
// the 30 behind the second comma is skipped; in "5|x|9,y" the parts that are no number drop out
// without ending the parse, which leaves 5 and 9.
TEST_F(ItemMessageTest, SoulStonePropertyTextsKeepTheirNumbersAndSkipTheRest) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> ids;
    } cases[] = {
        {"5|7|9,12", {5, 7, 9, 12}}, {"5,12,30", {5, 12}}, {"", {}},
        {"5|x|9,y", {5, 9}},         {"|,", {}},           {"7", {7}},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemMessage::ParseSoulStoneAttrIds(c.text), c.ids) << c.text;
}

// The order of the notifications is fixed by place, and GET_ITEM_ZAD follows once the model
// already holds the whole batch, so a listener to it can query any of the new records.
TEST_F(ItemMessageTest, AMixedListRaisesThePlacesInOrderThenTheBatch) {
    ByteArray msg = Body(realm::ItemDesk::ItemList(realm::ItemDesk::Demo()));
    ItemMessage::GetItemList(msg);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATE_TEMP_ITEM, N::UPDATE_WAREHOUSE_ITEM,
                                                 N::UPDATE_ROELEQUIPMENT_ITEM, N::UPDATE_ROEL_SOULSTONE_ITEM,
                                                 N::UPDATE_PARCEL_ITEM, N::GET_ITEM_ZAD}));
    EXPECT_EQ(items->m_itemList.size(), 8u);
    const ItemVOPtr weapon = items->getRoleEquipByType(CommonEnum::EquipmentSubType::arms);
    ASSERT_TRUE(weapon);
    // A repeated attribute key keeps both lines; the map its first value.
    EXPECT_EQ(weapon->equipmentAttrList.size(), 3u);
    // Two of the three attribute lines share key 1. Anything that adds up attributes must walk the
    // list, because the map alone would miss the second line.
    EXPECT_EQ(weapon->equipmentAttrMap.at(1), 150);
    EXPECT_EQ(weapon->equipmentRecastAttrList.front().mul, 2);
    EXPECT_EQ(weapon->refineLv, 2);
    EXPECT_EQ(weapon->speId, 1);
    EXPECT_EQ(weapon->equipmentInscriptionAttrMap.at(3), 25);
    const ItemVOPtr spare = items->GetParcelItemVOByID(300101);
    // The map is ordered, so the keys come out ascending. Keyed by position, two recast lines of
    // the same attribute can both stay, which a map keyed by attribute could not hold.
    std::vector<std::int32_t> keys;
    for (const auto& [key, entry] : spare->equipmentRecastAttrMap) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{0, 1, 2})) << "recast lines by position";
}

// An id the table lacks ends what can be read, not what was read before it.
TEST_F(ItemMessageTest, AnUnknownItemKeepsTheRecordsBeforeItAndIsLogged) {
    std::vector<std::string> logs;
    // The lambda holds a reference to the local logs, so the subscription has to end before the
    // test returns. Pump runs while it still stands, so that lines delivered there reach logs.
    const int subscription = host::Log::Subscribe(
        [&logs](const std::string& message, const std::string&, host::LogType) { logs.push_back(message); });
    // The count is two little-endian bytes and the fields are varints: CB 9A 0C is 75 + 26 * 128 +
    // 12 * 16384 = 200011. Record lengths differ by item (a soul stone's runs on past these head
    // fields), so without a table row for 999999 the start of record 4 cannot be known, and it is
    // lost although its own id is in the table.
    ByteArray msg = ByteArray::Create(std::vector<std::uint8_t>{
        0x04, 0x00,                                      // four records
        0x01, 0xCB, 0x9A, 0x0C, 0x02, 0x00, 0x00, 0x00,  // 1: 200011 x2
        0x02, 0xDF, 0x9A, 0x0C, 0x07, 0x01, 0x00, 0x00,  // 2: 200031 x7, bound
        0x03, 0xBF, 0x84, 0x3D, 0x01, 0x00, 0x00, 0x00,  // 3: 999999, not in the table
        0x04, 0xCB, 0x9A, 0x0C, 0x01, 0x00, 0x00, 0x00});
    ItemMessage::GetItemList(msg);
    host::Log::Pump();
    host::Log::Unsubscribe(subscription);
    ASSERT_EQ(items->GetParcelItemList().size(), 2u);
    EXPECT_EQ(items->GetItemByIndex(2)->num, 7);
    EXPECT_TRUE(items->GetItemByIndex(2)->isBind());
    EXPECT_EQ(items->GetItemByIndex(2)->packTab, 2) << "copied from the table";
    EXPECT_FALSE(items->GetItemByIndex(4));
    // Both numbers must stand in one and the same log line; two lines with one number each would
    // not pass.
    EXPECT_NE(std::find_if(logs.begin(), logs.end(),
                           [](const std::string& line) {
                               return line.find("7000") != std::string::npos &&
                                      line.find("999999") != std::string::npos;
                           }),
              logs.end());
    // The pointer form of any_cast gives null on another body type, so the assertion fails cleanly
    // instead of an exception ending the test. The batch is still announced after a list that was
    // cut short, with just the two records that were read.
    const auto* batch = std::any_cast<std::vector<ItemVOPtr>>(&Last(N::GET_ITEM_ZAD)->Body());
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->size(), 2u);
}

// The count says two, but the second record breaks off inside its item id: DF and 9A both have the
// high bit set, so the varint asks for one more byte. The first record is whole and is still not
// applied, so records must be gathered before the model is touched. An unknown id differs: there
// the earlier records are kept.
TEST_F(ItemMessageTest, ATruncatedListIsAReadFailureAndChangesNothing) {
    ByteArray msg = ByteArray::Create(std::vector<std::uint8_t>{0x02, 0x00, 0x01, 0xCB, 0x9A, 0x0C, 0x02,
                                                                0x00, 0x00, 0x00, 0x02, 0xDF, 0x9A});
    EXPECT_THROW(ItemMessage::GetItemList(msg), WireFormatError);
    EXPECT_TRUE(items->m_itemList.empty());
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ItemMessageTest, DeletesAndGainsOfCellsNotHeldAreDropped) {
    ByteArray del = ByteArray::Create(std::vector<std::uint8_t>{0x09});
    ItemMessage::DeleteItem(del);
    // Cell 9, count 1. Position 0 means the message was dropped before its first field, not read
    // and then ignored.
    ByteArray early = ByteArray::Create(std::vector<std::uint8_t>{0x09, 0x01});
    ItemMessage::GetItem(early);
    EXPECT_EQ(early.Position(), 0) << "no world scene: unread";
    EXPECT_TRUE(Heard().empty());

    items->UpateItem({Item(9, 200011, 2)});
    // Heard() also empties what it returns, so this bare call drops the update's own notifications
    // and the later check sees those of the deletion alone.
    Heard();
    ByteArray held = ByteArray::Create(std::vector<std::uint8_t>{0x09});
    ItemMessage::DeleteItem(held);
    // The deletion's batch carries the removed record itself, so listeners can still read its item
    // id and cell after the model has let it go.
    const auto body = std::any_cast<std::vector<ItemVOPtr>>(Last(N::GET_ITEM_ZAD)->Body());
    EXPECT_EQ(body.front()->itemId, 200011);
    EXPECT_EQ(body.front()->index, 9);
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::DELETE_PARCEL_ITEM_SUC, N::UPDATE_PARCEL_ITEM, N::GET_ITEM_ZAD}));
}

// The first field is the cell count, the second goes to openCount. The tip needs an earlier count
// that has grown: 0 to 40 is the first count and stays silent, 40 to 40 changes only openCount, 40
// to 45 tips. The cell notification is raised in all three cases.
TEST_F(ItemMessageTest, TheFirstCellCountShowsNoTipALaterNewOneDoes) {
    PopTips::ResetForTests();
    ByteArray first = ByteArray::Create(std::vector<std::uint8_t>{0x28, 0x02});
    ItemMessage::UnlockBag(first);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(items->bagNum, 40);
    ByteArray same = ByteArray::Create(std::vector<std::uint8_t>{0x28, 0x03});
    ItemMessage::UnlockBag(same);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(items->openCount, 3);
    ByteArray more = ByteArray::Create(std::vector<std::uint8_t>{0x2D, 0x04});
    ItemMessage::UnlockBag(more);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"解锁背包成功！"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>(3, N::PARCEL_ITEM_CELL_UPDATE)));

    ByteArray store = ByteArray::Create(std::vector<std::uint8_t>{0x0C, 0x00});
    ItemMessage::WareHouseUnlockCell(store);
    EXPECT_EQ(items->storeBagNum, 12);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::WAREHOUSE_ITEM_CELL_UPDATE}));

    // Cells or purchases no bag has (negative, or past ten thousand) are refused and change nothing.
    for (const std::vector<std::uint8_t>& bytes :
         std::vector<std::vector<std::uint8_t>>{{0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00},
                                                {0x28, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
                                                {0x91, 0x4E, 0x00}}) {
        // The three messages carry 2147483647 cells, then 40 cells with -1 purchases (FF FF FF FF
        // 0F), then 10001 cells (17 + 78 * 128). In the second the cell count is fine by itself,
        // yet bagNum stays 45, so both fields must be checked before either is stored.
        ByteArray bag = ByteArray::Create(bytes);
        EXPECT_THROW(ItemMessage::UnlockBag(bag), WireFormatError);
        ByteArray warehouse = ByteArray::Create(bytes);
        EXPECT_THROW(ItemMessage::WareHouseUnlockCell(warehouse), WireFormatError);
    }
    EXPECT_EQ(items->bagNum, 45);
    EXPECT_EQ(items->openCount, 4);
    EXPECT_EQ(items->storeBagNum, 12);
    EXPECT_TRUE(Heard().empty());
}

// The switch holds back the notification, not the change: the record goes into the model while it
// is off. Turning it on raises one UPDATE_PARCEL_ITEM, which lets the screens catch up with
// whatever changed in between.
TEST_F(ItemMessageTest, TheRefreshSwitchSilencesTheBagUntilItIsOnAgain) {
    ByteArray off = ByteArray::Create(std::vector<std::uint8_t>{0x00});
    ItemMessage::CMD_ITEM_REFRESH(off);
    items->UpateItem({Item(1, 200011)});
    EXPECT_TRUE(Heard().empty());
    ByteArray on = ByteArray::Create(std::vector<std::uint8_t>{0x01});
    ItemMessage::CMD_ITEM_REFRESH(on);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATE_PARCEL_ITEM}));
}

// A refused use spent nothing: it is answered to the screens but not reported as spent.
TEST_F(ItemMessageTest, AUseAnswerTellsTheResultAndReportsOnlyAGrantedUse) {
    // Declared ahead of the override whose lambda refers to it: locals are destroyed in reverse
    // order, so the list outlives the lambda.
    std::vector<std::pair<std::string, std::int32_t>> spent;
    SeamOverride analytics(
        ItemSeams::Instance().costItem,
        [&spent](const std::string& item, std::int32_t count) { spent.emplace_back(item, count); });
    // result, 200031, an int64, count 1
    const std::vector<std::uint8_t> refused{0x00, 0xDF, 0x9A, 0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0x01};
    ByteArray no = ByteArray::Create(refused);
    ItemMessage::UserItemResponse(no);
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(Last(N::USER_ITEM_RESPONSE)->Body()),
              (std::vector<std::int32_t>{0, 200031}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::USER_ITEM_RESPONSE}));
    EXPECT_TRUE(spent.empty());

    // Only the result byte differs from the refused answer, so the extra notification and the
    // report come from it alone. The report names the item by its table name, not its id.
    std::vector<std::uint8_t> granted = refused;
    granted[0] = 0x01;
    ByteArray yes = ByteArray::Create(granted);
    ItemMessage::UserItemResponse(yes);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::USER_ITEM_RESPONSE, N::USE_ITEM_SUCCESS}));
    EXPECT_EQ(spent, (std::vector<std::pair<std::string, std::int32_t>>{{"双倍经验丹", 1}}));

    // Result 1 and item id 5, with the int64 and the count left out: reading on would run off the
    // end. Without a row even a granted use raises no USE_ITEM_SUCCESS.
    ByteArray unknown = ByteArray::Create(std::vector<std::uint8_t>{0x01, 0x05});
    ItemMessage::UserItemResponse(unknown);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::USER_ITEM_RESPONSE})) << "no row: nothing more is read";
}

TEST_F(ItemMessageTest, TheDetailFormOfIndexZeroIsOneVarintAndNoRecord) {
    // The 7 behind the zero index must stay unread, as it would belong to whatever follows an
    // empty slot.
    ByteArray none = ByteArray::Create(std::vector<std::uint8_t>{0x00, 0x07});
    EXPECT_FALSE(ItemProxy::buildEquipedData(none));
    EXPECT_EQ(none.Position(), 1);
    ByteArray piece = ByteArray::Create(std::vector<std::uint8_t>{
        0xB9, 0x17,                                            // 3001
        0x05,                                                  // strengthened 5
        0x01, 0x00, 0x01, 0x32,                                // base: 1, 50
        0x00, 0x00, 0x00,                                      // no washed lines, none washed
        0x01,                                                  // recast once
        0x01, 0x00, 0x0B, 0x1E, 0x02, 0x00, 0x00, 0x00, 0x00,  // no temporary recast, no inscription
        0x00, 0x00,                                            // no inscription item, no special row
        0x0D,                                                  // slot level 13
        0xD8, 0x04, 0x01, 0x00});
    const ItemVOPtr item = ItemProxy::buildEquipedData(piece);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->equipSlotLv, 13);
    EXPECT_EQ(item->equipmentRecastAttrMap.at(0), (EquipmentAttributeVO{11, 30, 2}));
    EXPECT_EQ(item->equipmentGems->Gem1Id, 600);
    EXPECT_EQ(piece.BytesLeft(), 0u);
}

// The first byte picks the switch and the second gives its state. GreenAutoDecompose is checked as
// false so that a message written to the wrong setting would be noticed.
TEST_F(ItemMessageTest, TheAutomaticSwitchesFollowTheServer) {
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{0x00, 0x01}, std::vector<std::uint8_t>{0x02, 0x01},
          std::vector<std::uint8_t>{0x07, 0x01}}) {
        ByteArray msg = ByteArray::Create(bytes);
        ItemMessage::ItemAuto(msg);
    }
    EXPECT_TRUE(items->itemSettingVo.WhiteAutoSell);
    EXPECT_FALSE(items->itemSettingVo.GreenAutoDecompose);
    EXPECT_TRUE(items->itemSettingVo.BlueAutoDecompose);
}

}  // namespace
}  // namespace items_test
