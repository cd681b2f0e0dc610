// The fashion model's decoders, its treasure-point check and the condition readers the unlock
// panel asks, fed with literal bytes and no socket.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "FashionFixture.h"
#include "core/seam/SeamOverride.h"
#include "features/fashion/FashionSeams.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// 12001: 3001 worn for ever, 3002 for ever, the retired 3003, 3101 ridden for a month (deadline
// 1000), 3201 for a week (2000), 3999 without a row; level 1 with 120 points.
const Bytes kList = {0xE1, 0x2E, 0x06,                    //
                     0xB9, 0x17, 0x01, 0x03, 0x00,        // 3001
                     0xBA, 0x17, 0x00, 0x03, 0x00,        // 3002
                     0xBB, 0x17, 0x00, 0x03, 0x00,        // 3003
                     0x9D, 0x18, 0x01, 0x02, 0xE8, 0x07,  // 3101
                     0x81, 0x19, 0x00, 0x01, 0xD0, 0x0F,  // 3201
                     0x9F, 0x1F, 0x01, 0x03, 0x00,        // 3999
                     0x01, 0x78};

// 12005 of a role: body 1101, horse 600001, wing 700001, weapon 800001; dresses 3001, 3101
// (or none), 3201, 3301; face 0.
Bytes Look(std::uint8_t role, bool riding = true) {
    // Only the role and the mount bytes vary between calls, so the tests tell one look from
    // another by its roleId.
    return {0xE5,
            0x2E,
            role,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0xCD,
            0x08,
            0xC1,
            0xCF,
            0x24,
            0xE1,
            0xDC,
            0x2A,
            0x81,
            0xEA,
            0x30,
            0xB9,
            0x17,
            static_cast<std::uint8_t>(riding ? 0x9D : 0x00),
            static_cast<std::uint8_t>(riding ? 0x18 : 0x00),
            0x81,
            0x19,
            0xE5,
            0x19,
            0x00};
}

// Keeps the list's order, so comparisons made through it check the order of the records as well as
// their ids.
std::vector<std::int32_t> Ids(const std::vector<DressVOPtr>& list) {
    std::vector<std::int32_t> ids;
    for (const DressVOPtr& vo : list) ids.push_back(vo->dressId);
    return ids;
}

class DressModelTest : public FashionTest {};

TEST_F(DressModelTest, TheListKeepsEveryRecordButGroupsOnlyListedRowsAndWearsWhatHasARow) {
    Feed(kList);
    // Heard() yields what was raised since its last call. The same single name is expected again
    // after the second list below.
    EXPECT_EQ(Heard(), std::vector<std::string>{N::DRESS_VIEW_UPDATE});
    EXPECT_EQ(dress().treasurePoint.level, 1);
    EXPECT_EQ(dress().treasurePoint.pointNum, 120);
    // The full list keeps all six records in message order, including the retired 3003 and 3999,
    // which has no row. The groups checked next leave both out.
    EXPECT_EQ(Ids(dress().dataList), (std::vector<std::int32_t>{3001, 3002, 3003, 3101, 3201, 3999}));
    // A type with no listed record gives null rather than an empty map, as the weapon check below
    // shows, so the pointer is tested before use.
    ASSERT_NE(dress().getDataByType(DressType::CLOTH), nullptr);
    const DressViewProxy::GroupMap& clothes = *dress().getDataByType(DressType::CLOTH);
    ASSERT_EQ(clothes.size(), 1u) << "the retired robe is not listed";
    EXPECT_EQ(Ids(clothes.at(30)), (std::vector<std::int32_t>{3001, 3002}));
    EXPECT_EQ(Ids(dress().getDataByType(DressType::RIDE)->at(31)), std::vector<std::int32_t>{3101});
    EXPECT_EQ(dress().getDataByType(DressType::WEAPON), nullptr);
    // The group list shares the records of the full list.
    EXPECT_EQ(clothes.at(30).front().get(), dress().getDressByID(3001).get());
    // Asking with any member returns its whole group: 3002 gives 3001 and 3002. An id that is
    // retired or has no row gives an empty list.
    EXPECT_EQ(Ids(dress().getDressList(3002)), (std::vector<std::int32_t>{3001, 3002}));
    EXPECT_TRUE(dress().getDressList(3003).empty());
    EXPECT_TRUE(dress().getDressList(3999).empty());

    // The worn rows give the look; the worn id without a row counts for nothing.
    EXPECT_EQ(dress().dressNow.modelAvatar, 1101);
    EXPECT_EQ(dress().dressNow.horseId, 600001);
    // 3201 is owned but not worn, so it adds nothing to the look.
    EXPECT_EQ(dress().dressNow.wingAvatar, 0);
    ASSERT_NE(dress().getDressVoByType(DressType::RIDE), nullptr);
    EXPECT_EQ(dress().getDressVoByType(DressType::RIDE)->dressId, 3101);
    EXPECT_EQ(dress().getDressVoByType(DressType::WING), nullptr);
    // Two rows share model 1101: the first of the list answers; a record without a row is skipped.
    ASSERT_NE(dress().getDressPoByResourceId(1101), nullptr);
    EXPECT_EQ(dress().getDressPoByResourceId(1101)->id, 3001);
    EXPECT_EQ(dress().getDressPoByResourceId(0), nullptr);
    // Owning a record is what counts: 3201 is in the list though not worn, while 4000 was never
    // sent.
    EXPECT_TRUE(dress().checkOpenDress(3201));
    EXPECT_FALSE(dress().checkOpenDress(4000));

    // A new list replaces the old one whole; an empty one still sets level and points.
    Feed({0xE1, 0x2E, 0x00, 0x03, 0x05});
    EXPECT_EQ(Heard(), std::vector<std::string>{N::DRESS_VIEW_UPDATE});
    EXPECT_TRUE(dress().dataList.empty());
    for (DressType type : {DressType::CLOTH, DressType::RIDE, DressType::WING, DressType::WEAPON})
        EXPECT_EQ(dress().getDataByType(type), nullptr);
    EXPECT_EQ(dress().treasurePoint.level, 3);
    EXPECT_EQ(dress().treasurePoint.pointNum, 5);
}

TEST_F(DressModelTest, SingleRecordMessagesChangeTheListInPlaceAndAlwaysNotify) {
    Feed(kList);
    // Drops the list's own notification, so that each case below can expect exactly one.
    Heard();
    struct Case {
        const char* what;
        Bytes bytes;
        std::string heard;
        // The checks capture nothing, which works only as long as dress() can be called without a
        // fixture object.
        std::function<void()> check;
    };
    // The cases run in order on one shared list and are not independent: 3002, put on by the
    // first, is still worn at the end. An unknown id changes no record and creates none, yet its
    // notification is still raised, so listeners can't take the notification as proof of a change.
    const Case cases[] = {
        {"12003 puts 3002 on and takes 3001 off",
         {0xE3, 0x2E, 0xBA, 0x17, 0xB9, 0x17, 0x00},
         N::DRESS_ON_ONE,
         [] {
             EXPECT_EQ(dress().getDressByID(3002)->dressState, 1);
             EXPECT_EQ(dress().getDressByID(3001)->dressState, 0);
             EXPECT_TRUE(dress().dressNow.fromback);
         }},
        {"12003 of an unknown id (none off)",
         {0xE3, 0x2E, 0xA0, 0x1F, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00},
         N::DRESS_ON_ONE,
         [] { EXPECT_EQ(dress().dataList.size(), 6u); }},
        {"12004 takes 3101 off, none on",
         {0xE4, 0x2E, 0x9D, 0x18, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00},
         N::DRESS_OFF_CURRENT,
         [] { EXPECT_EQ(dress().getDressByID(3101)->dressState, 0); }},
        {"12004 of an unknown id",
         {0xE4, 0x2E, 0xA0, 0x1F, 0xA1, 0x1F, 0x00},
         N::DRESS_OFF_CURRENT,
         [] { EXPECT_EQ(dress().getDressByID(4000), nullptr); }},
        {"12006 makes 3201 a month to 5000",
         {0xE6, 0x2E, 0x81, 0x19, 0x02, 0x88, 0x27},
         N::DRESS_UNLOCK_ONE,
         [] {
             // The record held a week with deadline 2000 from the list; the message replaces both
             // values in place.
             EXPECT_EQ(dress().getDressByID(3201)->dressLockState, 2);
             EXPECT_EQ(dress().getDressByID(3201)->deadLine, 5000);
         }},
        {"12006 of an unknown id",
         {0xE6, 0x2E, 0xA0, 0x1F, 0x03, 0x00},
         N::DRESS_UNLOCK_ONE,
         [] { EXPECT_EQ(dress().getDressByID(4000), nullptr); }},
        {"12002 sets level 2 and 100 points",
         {0xE2, 0x2E, 0x02, 0x64},
         N::TREASURE_POINT_VIEW_UPDATE,
         [] {
             EXPECT_EQ(dress().treasurePoint.level, 2);
             EXPECT_EQ(dress().treasurePoint.pointNum, 100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Feed(c.bytes);
        EXPECT_EQ(Heard(), std::vector<std::string>{c.heard});
        c.check();
    }
    // The group map holds the same records, so it sees the changes without a rebuild.
    EXPECT_EQ(dress().getDataByType(DressType::CLOTH)->at(30).back()->dressState, 1);
}

TEST_F(DressModelTest, AnUnlockByItemTipsTheRowsNameAndAnIdWithoutARowNothing) {
    // No list is fed in this test, so the name in the tip comes from the row of 3101 and not from
    // an owned record.
    Feed({0xE8, 0x2E, 0x9D, 0x18});
    EXPECT_EQ(Tips(), std::vector<std::string>{"成功解锁外观：白马"});
    // Clears the first tip, so the empty result below speaks for the id without a row alone.
    PopTips::ResetForTests();
    Feed({0xE8, 0x2E, 0xA0, 0x1F});
    EXPECT_TRUE(Tips().empty());
}

TEST_F(DressModelTest, TheOwnLookSetsTheHerosLookAndTheStoredRoleListOthersWaitWhileTheScreenIsOpen) {
    std::vector<std::int64_t> stored;
    // Stands in for the stored role list and records whose look reaches it. It holds a reference
    // to the local `stored`, so it must not be called after this test ends.
    seams.Set(FashionSeams::Instance().changeDress,
              [&stored](const Message::CurrentDressRecord& look) { stored.push_back(look.roleId); });
    Feed(Look(kSelf));
    EXPECT_EQ(dress().dressNow.modelAvatar, 1101);
    EXPECT_EQ(dress().dressNow.horseId, 600001);
    EXPECT_EQ(dress().dressNow.wingAvatar, 700001);
    EXPECT_EQ(dress().dressNow.weaponAvatar, 800001);
    EXPECT_TRUE(dress().isChooseOnHorse);
    EXPECT_EQ(stored, std::vector<std::int64_t>{kSelf});
    Feed(Look(kSelf, false));
    EXPECT_FALSE(dress().isChooseOnHorse) << "no mount dress: riding is refused";

    // Another role's look goes to its character at once while the screen is closed (no scene
    // here: nothing to change); while it is open the newest one waits for the close.
    Feed(Look(7));
    // An empty action shows that nothing was put off while the screen is closed.
    EXPECT_FALSE(dress().action.has_value());
    // Set by hand, since no real screen is opened here. It stays true to the end, which is what
    // makes the last own look a real check of the exception.
    dress().m_isViewOpen = true;
    Feed(Look(7));
    Feed(Look(8));
    // There is a single slot, not a queue: the look of role 8 replaces that of role 7, which is
    // never applied.
    ASSERT_TRUE(dress().action.has_value());
    EXPECT_EQ(dress().action->roleId, 8);
    // The two entries are the two own looks fed above.
    EXPECT_EQ(stored.size(), 2u) << "other roles' looks leave the stored list alone";
    // Applies the held look and empties the slot, so running it once leaves nothing to repeat.
    dress().RunPendingAction();
    EXPECT_FALSE(dress().action.has_value());
    // The own look is never held.
    Feed(Look(kSelf));
    EXPECT_FALSE(dress().action.has_value());
    EXPECT_EQ(stored.size(), 3u);
}

TEST_F(DressModelTest, ACutMessageIsRefusedWholeAndChangesNothing) {
    Feed(kList);
    // Empties the notifications raised by the full list, so the check after the loop sees only
    // what the cut messages caused.
    Heard();
    for (Bytes cut : {Bytes{0xE1, 0x2E, 0x02, 0xB9, 0x17, 0x01, 0x03, 0x00}, Bytes{0xE2, 0x2E, 0x05},
                      Bytes{0xE3, 0x2E, 0xBA, 0x17}, Bytes{0xE5, 0x2E, 0x02, 0x00, 0x00},
                      Bytes{0xE6, 0x2E, 0x81, 0x19, 0x02}, Bytes{0xE8, 0x2E}}) {
        // The first byte is printed on failure to tell which message was accepted.
        EXPECT_ANY_THROW(FeedMessage(table, cut)) << static_cast<int>(cut[0]);
    }
    EXPECT_TRUE(Heard().empty());
    // The values of the full list must all survive: six records, level 1, 3002 not worn, 3201
    // still a week. A decoder that wrote fields before reading the whole message would fail one of
    // these.
    EXPECT_EQ(dress().dataList.size(), 6u);
    EXPECT_EQ(dress().treasurePoint.level, 1);
    EXPECT_EQ(dress().getDressByID(3002)->dressState, 0);
    EXPECT_EQ(dress().getDressByID(3201)->dressLockState, 1);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(DressModelTest, TheTreasureLevelRisesOnlyWithThePointsTheItemsAndTheCopperOfItsRow) {
    struct Case {
        std::int32_t level, points, essences, copper;
        bool can;
    };
    // Adding one to this level would overflow a signed integer, so the row lookup must cope with
    // it as it stands.
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    // Level 1 asks 100 points, 3 essences and 500 copper; level 2 asks 800 copper and no item.
    // Each refused case at those levels falls short in one thing only, for example 99 points with
    // the items and copper complete, so a dropped check shows up as one failing case.
    const Case cases[] = {
        {1, 120, 2, 500, false},        // two of three items
        {1, 120, 3, 400, false},        // 400 of 500 copper
        {1, 120, 3, 500, true},         //
        {1, 99, 3, 500, false},         // points short of 100
        {2, 200, 0, 800, true},         // copper only
        {2, 200, 0, 799, false},        //
        {3, 999, 9, 9999, false},       // the top level
        {0, 999, 9, 9999, false},       // a level without a row
        {kLargest, 9, 9, 9999, false},  // a server's level past any row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " points " << c.points << " items "
                                        << c.essences << " copper " << c.copper);
        // Stacks add up, so those left from the previous case would count towards this one.
        ItemProxy::Current()->parcel_itemList.clear();
        // With zero essences nothing is put in the bag, rather than a stack of none.
        if (c.essences) Bag(kEssence, c.essences);
        Copper(c.copper);
        dress().treasurePoint = {c.level, c.points};
        EXPECT_EQ(dress().CheckDressIfCanLevelUp(), c.can);
    }
}

TEST_F(DressModelTest, ZoomIsRefusedOnlyOnTheOpenScreensMountTab) {
    for (DressType type : {DressType::CLOTH, DressType::RIDE, DressType::WING, DressType::WEAPON}) {
        dress().m_dressType = type;
        // The type still says mount while the screen is closed, so the refusal needs both the tab
        // and the open flag.
        dress().m_isViewOpen = false;
        EXPECT_TRUE(dress().CheckIfCanChangeZoom());
        dress().m_isViewOpen = true;
        EXPECT_EQ(dress().CheckIfCanChangeZoom(), type != DressType::RIDE);
    }
}

TEST_F(DressModelTest, TheConditionReadersByTheirEdgeCases) {
    // Together with the next line the bag holds 3 essences, the number the cases are built around:
    // 3 is enough, 4 is not.
    Bag(kEssence, 2);
    Bag(kEssence, 1);  // two stacks count together
    Copper(500);
    // One column per reader, all fed the same text. With no usable item entry the defaults are an
    // empty id, a count of 1 and no copper, and copper then counts as enough.
    struct Case {
        std::string text;
        std::string itemId;
        bool containItem;
        std::int32_t itemCount, moneyCount;
        bool moneyEnough, onlyItem, onlyItemEnough;
    };
    // Entries read kind, id, count, split by bars and joined by commas. onlyItem needs every entry
    // to be of kind 1 and readable. Read the last column by its values, not its name: it is true
    // when the bag lacks some entry of such a text. So 3 of 3 essences gives false and 3 of 4
    // gives true, while 500 copper gives true even though the role has it.
    const Case cases[] = {
        {"", "", false, 1, 0, true, false, false},
        {"1|105601|3", "105601", true, 3, 0, true, true, false},
        {"1|105601|4", "105601", false, 4, 0, true, true, true},
        {"1|100002|500", "", false, 1, 500, true, true, true},  // copper is never in the bag
        {"1|100002|501,1|105601|3", "105601", true, 3, 501, false, true, true},
        {"2|3101", "", false, 1, 0, true, false, false},
        {"3", "", false, 1, 0, true, false, false},
        {"1|105601|3,4|20", "105601", true, 3, 0, true, false, false},
        {"1|10x|3", "", false, 1, 0, true, false, false},   // an unreadable entry
        {"1|105601", "", false, 1, 0, true, false, false},  // a short one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DressViewProxy::getItemId(c.text), c.itemId);
        EXPECT_EQ(DressViewProxy::checkContainItem(c.text), c.containItem);
        EXPECT_EQ(DressViewProxy::getItemCount(c.text), c.itemCount);
        EXPECT_EQ(DressViewProxy::getMoneyCount(c.text), c.moneyCount);
        EXPECT_EQ(DressViewProxy::getMoneyEnough(c.text), c.moneyEnough);
        EXPECT_EQ(DressViewProxy::checkOnlyItem(c.text), c.onlyItem);
        EXPECT_EQ(DressViewProxy::checkOnlyItemEnough(c.text), c.onlyItemEnough);
    }
    // These texts have no leading kind, just id and count. Copper is skipped wherever it stands,
    // and -1 means no item was found.
    EXPECT_EQ(DressViewProxy::getItemIdTreas("100002|500,105601|3"), 105601);
    EXPECT_EQ(DressViewProxy::getItemIdTreas("100002|500"), -1);
    // The copper entry is found in second place too; a text without one gives 0.
    EXPECT_EQ(DressViewProxy::getMoney("105601|3,100002|500"), 500);
    EXPECT_EQ(DressViewProxy::getMoney(""), 0);
}

TEST_F(DressModelTest, WornEquipmentCountsForAQualityAndLevelCondition) {
    // Puts four items straight into the worn list, past any server message. 999999 has no row and
    // must be passed over, not dereferenced.
    for (std::int32_t id : {300101, 300102, 300103, 999999}) {
        auto item = std::make_shared<ItemVO>();
        item->itemId = id;
        ItemProxy::Current()->getRoleEquip().push_back(std::move(item));
    }
    // Level 30 and quality 3: only 300101 (300102 is quality 2, 300103 level 20, 999999 has no row).
    EXPECT_EQ(DressViewProxy::getConditionWeaponCount("7|30|3|2"), 1);
    // With level 20 and quality 2 all three items that have rows match; both limits include the
    // value itself.
    EXPECT_EQ(DressViewProxy::getConditionWeaponCount("7|20|2|2"), 3);
    // A condition of another kind counts nothing, whatever is worn.
    EXPECT_EQ(DressViewProxy::getConditionWeaponCount("6|8"), 0);
}

}  // namespace
