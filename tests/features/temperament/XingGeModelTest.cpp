// The temperament's messages from literal bytes into the model: values replaced and changed in id
// order, the buff lists and a new buff, the records' texts with their tags put back, the pole
// names, the verdict, the sort of the buff list, the local unlock test and the logout reset; a
// malformed message changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XingGeFixture.h"
#include "features/temperament/xingge/XingGeVO.h"

namespace {

using namespace xingge_test;

// The ids of the buffs with the given flag set, in the list's current order rather than by id, so
// an expected result depends on whether the list has been sorted.
std::vector<std::int32_t> Flags(bool XingGeBuffVO::*flag) {
    std::vector<std::int32_t> ids;
    for (const XingGeBuffVO& buff : XingGeProxy::Current()->XingGeBuffList())
        if (buff.*flag) ids.push_back(buff.id);
    return ids;
}

std::vector<std::int32_t> Order() {
    std::vector<std::int32_t> ids;
    for (const XingGeBuffVO& buff : XingGeProxy::Current()->XingGeBuffList()) ids.push_back(buff.id);
    return ids;
}

TEST_F(XingGeTest, ValuesAreReplacedWholeAndChangesAddUpInIdOrder) {
    EXPECT_EQ(Model().XingGeData(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    // A byte after the fifth value is left.
    Feed(Cat({Values({10, -20, 0, 35, -5}), Bytes{0x07}}));
    EXPECT_EQ(Model().XingGeData(), (std::vector<std::int32_t>{10, -20, 0, 35, -5}));
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::UPDATE_XINGGEINFO});

    facade->heard.clear();
    // Only traits 2 and 4 move: -20 + 3 = -17 and 35 - 4 = 31. The zeros raise no change of their
    // own.
    Feed(Values({0, 3, 0, -4, 0}, kDelta));
    EXPECT_EQ(Model().XingGeData(), (std::vector<std::int32_t>{10, -17, 0, 31, -5}));
    // The listener of trait 2's change sees trait 2 changed and trait 4 not yet.
    EXPECT_EQ(Changes(), (std::vector<HeardChange>{{"2", 3, -17, 35}, {"4", -4, -17, 31}}));
    // One refresh follows the changes however many there were.
    EXPECT_EQ(facade->Names(),
              (std::vector<std::string>{N::CHANGE_XINGGE, N::CHANGE_XINGGE, N::UPDATE_XINGGE_VALUE}));

    facade->heard.clear();
    // The heard changes are kept apart from the facade's list, so each has to be emptied.
    Changes().clear();
    Feed(Values({0, 0, 0, 0, 0}, kDelta));
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::UPDATE_XINGGE_VALUE});
}

// A trait at an int's end stays there whatever the change adds, instead of wrapping to the other
// pole.
TEST_F(XingGeTest, AChangeHoldsATraitAtAnIntsEnds) {
    Feed(Values({INT32_MAX, INT32_MIN, INT32_MAX - 5, 0, -7}));
    // INT32_MAX - 5 + 10 would pass the end and stops at INT32_MAX, while 0 + INT32_MIN and -7 +
    // INT32_MAX fit exactly and must not be cut.
    Feed(Values({7775, -1, 10, INT32_MIN, INT32_MAX}, kDelta));
    EXPECT_EQ(Model().XingGeData(),
              (std::vector<std::int32_t>{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX - 7}));
    // Trait 5 now stands at INT32_MAX - 7, so adding 8 passes the end by one. The traits already
    // at an end must hold there a second time.
    Feed(Values({7775, 0, 0, -1, 8}, kDelta));
    EXPECT_EQ(Model().XingGeData(),
              (std::vector<std::int32_t>{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX}))
        << "a second change in a row";
}

TEST_F(XingGeTest, AMalformedMessageChangesNothing) {
    // Values and flags are set to something other than their defaults first, so a message that was
    // applied in part, or that cleared the state, would show.
    Feed(Values({10, -20, 0, 35, -5}));
    Feed(Cat({kUnlocked, Text("11")}));
    Feed(Cat({kEquipped, Text("11")}));
    facade->heard.clear();
    // Most of these start with good data: four readable values, or the id 12 before the bad piece.
    // Buff 12 must still stay as it was, so a message has to be read to its end before any of it
    // is applied. The byte 0x80 announces a further varint byte that never comes.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"four values of five", Values({1, 2, 3, 4})},
        {"four changes of five", Values({1, 2, 3, 4}, kDelta)},
        {"a change cut inside its varint", Cat({Values({1, 2, 3, 4}, kDelta), Bytes{0x80}})},
        {"an equipped id that is no number", Cat({kEquipped, Text("12,x")})},
        {"an empty piece of the unlocked list", Cat({kUnlocked, Text("12,,13")})},
        {"a new buff without its id", kAdded},
    };
    for (const auto& c : cases) {
        FeedMalformed(c.bytes);
        EXPECT_EQ(Model().XingGeData(), (std::vector<std::int32_t>{10, -20, 0, 35, -5})) << c.what;
        EXPECT_EQ(Flags(&XingGeBuffVO::isActivity), std::vector<std::int32_t>{11}) << c.what;
        EXPECT_EQ(Flags(&XingGeBuffVO::isEquip), std::vector<std::int32_t>{11}) << c.what;
        EXPECT_TRUE(facade->heard.empty()) << c.what;
    }
}

TEST_F(XingGeTest, BuffListsSetTheirFlagsAndANewBuffIsAnnounced) {
    // The rows build on each other: each message replaces its own flag for the whole list and
    // leaves the other flag alone. Equipping "12" therefore keeps 11 and 12 unlocked. A text that
    // is empty or all blanks is a valid empty list and clears the flag, unlike an empty piece
    // between commas, which is malformed.
    const struct {
        const Bytes& id;
        const char* text;
        std::vector<std::int32_t> unlocked, equipped;
    } cases[] = {
        // White space around the ids is read past; an id without a buff is skipped.
        {kUnlocked, " 11, 12 ,99", {11, 12}, {}},
        {kEquipped, "12", {11, 12}, {12}},
        {kEquipped, "11,12", {11, 12}, {11, 12}},
        {kEquipped, "   ", {11, 12}, {}},
        {kEquipped, "", {11, 12}, {}},
        {kUnlocked, "", {}, {}},
    };
    for (const auto& c : cases) {
        facade->heard.clear();
        Feed(Cat({c.id, Text(c.text)}));
        EXPECT_EQ(Flags(&XingGeBuffVO::isActivity), c.unlocked) << c.text;
        EXPECT_EQ(Flags(&XingGeBuffVO::isEquip), c.equipped) << c.text;
        EXPECT_EQ(facade->Names(), std::vector<std::string>{N::UPDATE_XINGGEBUFF}) << c.text;
    }

    facade->heard.clear();
    // Unlike the list message, this one sets the flag of a single buff. The announcement comes
    // before the refresh.
    Feed(Cat({kAdded, Varint(13)}));
    EXPECT_EQ(Flags(&XingGeBuffVO::isActivity), std::vector<std::int32_t>{13});
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{N::UNLOCK_NEW_BUFF, N::UPDATE_XINGGEBUFF}));
    const std::vector<XingGeBuffVO> told = Bodies<XingGeBuffVO>(N::UNLOCK_NEW_BUFF);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].buffName, "心狠手辣");
    // The announced record already carries the unlocked flag.
    EXPECT_TRUE(told[0].isActivity);

    // No buff 99: no tip, the refresh all the same.
    facade->heard.clear();
    Feed(Cat({kAdded, Varint(99)}));
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::UPDATE_XINGGEBUFF});
}

TEST_F(XingGeTest, BuffRecordsPutTheTagsBackAndPoleNamesFitTheValue) {
    const XingGeBuffVO* buff = Model().FindBuff(13);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->condition, "残忍达到<color=#ff0000>30</color>");
    EXPECT_EQ(buff->description, "攻击+80");
    EXPECT_EQ(buff->pictureMerge, "xingge");
    EXPECT_EQ(buff->icon, "buff_13");
    EXPECT_FALSE(buff->isActivity || buff->isEquip);

    // Only a value above 0 takes the first pole's name; 0 itself falls to the second. A type
    // outside 1 to 5 gives an empty name.
    const struct {
        std::int32_t type, value;
        const char* name;
    } names[] = {{1, 1, "热情"}, {1, 150, "热情"}, {1, 0, "冷漠"}, {1, -4, "冷漠"},
                 {5, 3, "宽容"}, {6, 3, ""},       {0, 3, ""}};
    for (const auto& n : names)
        EXPECT_EQ(Model().GetXingGeName(n.type, n.value), n.name) << n.type << " " << n.value;
    EXPECT_EQ(Model().GetXingGeValue(0), 0);
    EXPECT_EQ(Model().GetXingGeValue(6), 0);

    // The sums are 0, 0, -1 and 3: the verdict is good from 0 upwards.
    const struct {
        std::vector<std::int32_t> values;
        bool good;
    } verdicts[] = {{{0, 0, 0, 0, 0}, true},
                    {{3, -3, 0, 0, 0}, true},
                    {{0, 0, 0, 0, -1}, false},
                    {{5, -2, 0, 0, 0}, true}};
    for (const auto& v : verdicts) {
        Model().SetXingGeData(v.values);
        EXPECT_EQ(Model().GetShan_E(), v.good) << ::testing::PrintToString(v.values);
    }
}

TEST_F(XingGeTest, TheSortPutsEquippedThenUnlockedThenLockedById) {
    // Until the first sort the list keeps the order of its table.
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{13, 11, 12}));
    Model().SortedList();
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{11, 12, 13}));

    // Starting from 11, 12, 13, the equipped 12 moves to the front, the unlocked 13 follows and
    // the locked 11 goes last.
    Feed(Cat({kUnlocked, Text("13,12")}));
    Feed(Cat({kEquipped, Text("12")}));
    Model().SortedList();
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{12, 13, 11}));

    // A buff unlocked after a sort joins the end of the unlocked group.
    Feed(Cat({kAdded, Varint(11)}));
    Model().SortedList();
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{12, 13, 11}));
    // Now all three are unlocked and none is equipped. The order stays 12, 13, 11 instead of going
    // back to the ids', so unlocked buffs keep the places they had.
    Feed(Cat({kEquipped, Text("")}));
    Model().SortedList();
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{12, 13, 11}));
    // Four sorts have run by now, and the list still holds each buff once.
    EXPECT_EQ(Model().tempBuffList.size(), 3u);
}

TEST_F(XingGeTest, TheLocalUnlockTestNeedsEveryConditionAndTheResetForgetsTheCharacter) {
    // Buff 12 needs trait 2 at 5 or more and trait 1 at -3 or less.
    const struct {
        // Both bounds count as met when reached exactly, as the first row shows. In the last two
        // rows one condition holds and the other fails, which keeps the buff locked.
        std::vector<std::int32_t> values;
        bool unlocked;
    } cases[] = {{{-3, 5, 0, 0, 0}, true},
                 {{-9, 40, 0, 0, 0}, true},
                 {{0, 5, 0, 0, 0}, false},
                 {{-3, 4, 0, 0, 0}, false}};
    for (const auto& c : cases) {
        Model().SetXingGeData(c.values);
        EXPECT_EQ(Model().BuffIsActivity(12), c.unlocked) << ::testing::PrintToString(c.values);
    }
    EXPECT_FALSE(Model().BuffIsActivity(99));

    // Trait 4 at -30 unlocks buff 13, and traits 1 and 2 unlock buff 12. Buff 11 stays locked.
    Model().SetXingGeData({-3, 5, 0, -30, 0});
    facade->heard.clear();
    Model().RefreshBuffActivity(true);
    EXPECT_EQ(Flags(&XingGeBuffVO::isActivity), (std::vector<std::int32_t>{13, 12}));
    EXPECT_EQ(Bodies<XingGeBuffVO>(N::UNLOCK_NEW_BUFF).size(), 2u);
    facade->heard.clear();
    // Both buffs are unlocked already, so a second pass over the same values announces nothing.
    Model().RefreshBuffActivity(true);
    EXPECT_TRUE(facade->heard.empty());

    // Gives the reset an equipped flag to clear besides the unlocked ones.
    Feed(Cat({kEquipped, Text("12")}));
    Model().Reset();
    EXPECT_EQ(Model().XingGeData(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(Flags(&XingGeBuffVO::isActivity).empty());
    EXPECT_TRUE(Flags(&XingGeBuffVO::isEquip).empty());
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{13, 11, 12}));
}

TEST_F(XingGeTest, TheFiveTraitRecordHoldsItsFieldsInOrder) {
    const XingGeVO none;
    EXPECT_EQ(none.Enthusiasm + none.Selfless + none.Cautious + none.Kindness + none.Tolerance, 0);
    // Five different values, so two fields that changed places would be noticed.
    const XingGeVO vo{1, -2, 3, -4, 5};
    EXPECT_EQ(vo.Enthusiasm, 1);
    EXPECT_EQ(vo.Selfless, -2);
    EXPECT_EQ(vo.Cautious, 3);
    EXPECT_EQ(vo.Kindness, -4);
    EXPECT_EQ(vo.Tolerance, 5);
}

}  // namespace
