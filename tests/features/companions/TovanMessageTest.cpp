// The companion messages read from literal bytes into the model: the list, the line-up, battle or
// rest, the companion in battle, the point replies, rename, lock, devour and decompose, every
// refusal's tip, and cut messages that change nothing.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "TovanFixture.h"
#include "core/wire/WireErrors.h"
#include "features/companions/model/TovanMessage.h"
#include "ui/tips/PopTips.h"

namespace {

using Message::TovanMessage;

// Companion `id` of template 1001 named "甲": level 10, exp 5, growth 1000, stats 1 to 5, caps
// 100, aptitudes 60, locked, at position `order`, skill 11, power 12345.
TovanTest::Bytes Entry(std::uint16_t id, std::uint8_t order, std::uint8_t fight) {
    // The widths differ by field. The name has a two-byte length, low byte first, then UTF-8.
    // Template and growth use seven bits a byte, low group first, with the high bit meaning more
    // follows: E9 07 is 105 + 7 * 128 = 1001 and E8 07 is 1000. The skills are a count of 1, the
    // id 11 and two empty lists. The power is eight bytes, 39 30 being 0x3039, 12345.
    return TovanTest::Cat({TovanTest::Long(id),
                           {0x03, 0x00, 0xE7, 0x94, 0xB2},  // name
                           {0xE9, 0x07, 0x0A, 0x00, 0x05, 0xE8, 0x07, 0x00, 0x00, 0x00},
                           {0x01, 0x02, 0x03, 0x04, 0x05},
                           {0x64, 0x64, 0x64, 0x64, 0x64, 0x64},
                           {0x3C, 0x3C, 0x3C, 0x3C, 0x3C, 0x3C},
                           {0x00, 0x01, order, 0x00, fight, 0x00, 0x00, 0x00, 0x00, 0x00},
                           {0x01, 0x0B, 0x00, 0x00},
                           {0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}});
}

// Calls the decoders directly on bytes, with no connection, and looks at the model, the caught
// notifications and the tips. The tips are static state, so they are reset on both sides of a
// test.
class TovanMessageTest : public TovanTest {
protected:
    void SetUp() override {
        TovanTest::SetUp();
        PopTips::ResetForTests();
    }
    void TearDown() override {
        PopTips::ResetForTests();
        TovanTest::TearDown();
    }
    template <class Decoder>
    void Feed(Decoder decoder, const Bytes& bytes) {
        // The decoder takes the message by reference, so it needs a named object.
        ByteArray msg = Message(bytes);
        decoder(msg);
    }
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
};

TEST_F(TovanMessageTest, TheListReplacesEveryRecordAndAKeptReferenceStillReads) {
    Feed(TovanMessage::HeroList, Cat({{0x02, 0x00}, Entry(5001, 2, 0), Entry(5002, 0, 1)}));
    ASSERT_EQ(model().tovanVOList.size(), 2u);
    const TovanVO& first = *model().tovanVOList[0];
    EXPECT_EQ(first.id, 5001);
    EXPECT_EQ(first.name, "甲");
    EXPECT_EQ(first.templateId, 1001);
    EXPECT_EQ(first.lv, 10);
    EXPECT_EQ(first.exp, 5);
    EXPECT_EQ(first.growth, 1000);
    EXPECT_EQ(first.bone, 5);
    EXPECT_EQ(first.tenacityApMax, 100);
    EXPECT_EQ(first.attackApCur, 60);
    EXPECT_EQ(first.attackApCurTemp, 0);
    EXPECT_EQ(first.isLock, 1);
    EXPECT_EQ(first.order, 2);
    EXPECT_EQ(first.skillListZ, (std::vector<std::int32_t>{11}));
    EXPECT_TRUE(first.skillListB.empty());
    EXPECT_EQ(first.power, 12345);
    EXPECT_EQ(model().tovanVOList[1]->isFight, 1);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"UPDATE_TOVAN_DATA", "UPDATE_TOVAN_REDPOINT"}));

    // The window's pointer shares the record, so emptying the list does not destroy it. From here
    // on it also keeps the reference named first alive.
    model().curTovanVO = model().tovanVOList[0];
    capture->ClearHeard();
    Feed(TovanMessage::HeroList, {0x00, 0x00});
    EXPECT_TRUE(model().tovanVOList.empty());
    ASSERT_NE(model().curTovanVO, nullptr);
    EXPECT_EQ(model().curTovanVO->name, "甲") << "the window's record outlives the list";
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"UPDATE_TOVAN_DATA", "UPDATE_TOVAN_REDPOINT"}));
}

TEST_F(TovanMessageTest, ACutListChangesNothing) {
    Add(9, 1001);
    Bytes cut = Cat({{0x02, 0x00}, Entry(5001, 2, 0), Entry(5002, 0, 1)});
    // The lost byte is the last of the second entry's power, so the first entry is whole. It still
    // must not reach the model: the entries are read in full before the list is replaced.
    cut.pop_back();
    ByteArray msg = Message(cut);
    EXPECT_THROW(TovanMessage::HeroList(msg), WireFormatError);
    ASSERT_EQ(model().tovanVOList.size(), 1u);
    EXPECT_EQ(model().tovanVOList[0]->id, 9);
    EXPECT_TRUE(HeardNames().empty());
}

TEST_F(TovanMessageTest, TheLineUpMovesACompanionAndClearsTheOneItDisplaces) {
    const auto a = Add(5001, 1001, 0);
    const auto b = Add(5002, 1001, 2);
    // Result 1, then 0 at position 0, 0 at position 1, 5001 at position 2.
    Feed(TovanMessage::HeroLineUp, Cat({{0x01}, Long(0), Long(0), Long(5001)}));
    // The reply names ids by position, and the orders follow from it: 5001 stands at index 2, and
    // 5002 stands nowhere, so it goes to -1.
    EXPECT_EQ(a->order, 2);
    EXPECT_EQ(b->order, -1);
    EXPECT_EQ(model().LineUp, (std::array<std::int64_t, 3>{0, 0, 5001}));
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(capture->Heard()[0].Name(), "UPDATE_TOVAN_HEROLINEUP_SUCCESSED");
    const auto* body = capture->Heard()[0].BodyAs<std::array<std::int64_t, 3>>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ((*body)[2], 5001);
}

TEST_F(TovanMessageTest, BattleOrRestLeavesOneFighter) {
    const auto a = Add(5001, 1001);
    const auto b = Add(5002, 1001, -1, 1);
    // The message speaks of 5001 alone; that 5002 stops fighting is the client's own step, which
    // keeps one fighter in the list.
    Feed(TovanMessage::HeroSetIsFight, Cat({{0x01}, Long(5001), {0x01}}));
    EXPECT_EQ(a->isFight, 1);
    EXPECT_EQ(b->isFight, 0);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"UPDATE_TOVAN_HEROSETISFIGHT_SUCCESSED"}));
}

TEST_F(TovanMessageTest, TheCompanionInBattleIsFoundOrKeptApartAndNoneClearsIt) {
    const auto known = Add(5001, 1001);
    // World id 7, companion 5001, template 1001, level 12, life 50, max life 900, dead 0,
    // skills [11], [], [], total level 33.
    const Bytes fighting = Cat({{0x07},
                                Long(5001),
                                {0xE9, 0x07, 0x0C},
                                {0x32, 0, 0, 0},
                                {0x84, 0x03, 0, 0},
                                {0x00, 0x01, 0x0B, 0x00, 0x00, 0x21, 0x00}});
    Feed(TovanMessage::HeroIsFightInfo, fighting);
    // The pointers are equal, so the listed record itself was updated and not a copy of it. The
    // bytes 84 03 of the max life are 0x0384, 900.
    EXPECT_EQ(model().curFightingTovan, known);
    EXPECT_EQ(known->sceneHeroId, 7);
    EXPECT_EQ(known->real_zdsm, 900);
    EXPECT_EQ(known->lv, 12);
    EXPECT_EQ(model().tovanAllLevel, 33);
    ASSERT_EQ(capture->Heard().size(), 1u);
    const TovanVO* body = capture->Heard()[0].BodyAs<TovanVO>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->id, 5001);

    Bytes stranger = fighting;
    // Byte 0 is the world id, so the companion's id starts at byte 1 with its low byte: 89 13
    // becomes 8A 13, 5002.
    stranger[1] = 0x8A;  // companion 5002, not listed
    Feed(TovanMessage::HeroIsFightInfo, stranger);
    ASSERT_NE(model().curFightingTovan, nullptr);
    EXPECT_EQ(model().curFightingTovan->id, 5002);
    EXPECT_EQ(model().tovanVOList.size(), 1u) << "kept out of the list";

    capture->ClearHeard();
    Bytes none = fighting;
    // Both low bytes are cleared and the other six were zero already, so the id is 0, which stands
    // for no companion.
    none[1] = 0x00;
    none[2] = 0x00;
    Feed(TovanMessage::HeroIsFightInfo, none);
    EXPECT_EQ(model().curFightingTovan, nullptr);
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_FALSE(capture->Heard()[0].Body().has_value()) << "no companion, no body";
}

TEST_F(TovanMessageTest, ThePointRepliesWriteTheRememberedCompanion) {
    const auto vo = Add(5001, 1001);
    vo->arm = 4;
    vo->point = 10;
    // The first two replies below carry a result but no id and no points, so curId and pointDic
    // must be set beforehand.
    model().curId = 5001;
    model().pointDic = std::map<std::int32_t, std::int32_t>{{1, 2}, {2, 0}, {3, 1}, {4, 0}, {5, 3}};
    Feed(TovanMessage::HeroAddPointWay, {0x01});
    EXPECT_EQ(vo->addPointway, "2|0|1|0|3");

    Feed(TovanMessage::HeroConfirmAddPoint, {0x01});
    // Arm goes from 4 to 4 + 2 = 6 and bone from 0 to 3. The five amounts add up to 6, which
    // leaves 10 - 6 = 4 points.
    EXPECT_EQ(vo->arm, 6);
    EXPECT_EQ(vo->bone, 3);
    EXPECT_EQ(vo->point, 4);

    // Result 1, then point 20, stats 9 each (not used), reset count 2.
    Feed(TovanMessage::HeroResetAddPoint, {0x01, 0x14, 0x09, 0x09, 0x09, 0x09, 0x09, 0x02});
    // The stats go to 0 and not to the nines in the message; the points and the reset count do
    // come from it, 0x14 being 20.
    EXPECT_EQ(vo->arm, 0);
    EXPECT_EQ(vo->savvy, 0);
    EXPECT_EQ(vo->bone, 0);
    EXPECT_EQ(vo->point, 20);
    EXPECT_EQ(vo->resetTimes, 2);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Tovan_czdscg"}));
}

TEST_F(TovanMessageTest, EveryListedRefusalShowsItsTipAndChangesNothing) {
    const auto vo = Add(5001, 1001);
    model().curId = 5001;
    struct Case {
        void (*decoder)(ByteArray&);
        std::uint8_t result;
        const char* tip;  // nullptr: no tip
    };
    // The same number means different things to different decoders, so each case names both: 3 is
    // Tovan_mztc for a rename and Tovan_yjssdzt for a lock. The last two cases pass without a tip.
    const std::vector<Case> cases = {
        {TovanMessage::HeroAddPointWay, 2, "Tovan_dcsrydzdsl"},
        {TovanMessage::HeroResetAddPoint, 3, "Tovan_czclbz"},
        {TovanMessage::HeroConfirmAddPoint, 2, "Tovan_cczdkfpds"},
        {TovanMessage::HeroXiLian, 3, "Tovan_tovanmrxlzd100"},
        {TovanMessage::HeroSkillLearn, 5, "Tovan_myjns"},
        {TovanMessage::HeroSkillLock, 7, "Tovan_sdjnclbz"},
        {TovanMessage::HeroSaveXiLian, 3, "Tovan_myxlsx"},
        {TovanMessage::HeroAddZiZhi, 4, "Tovan_tovandjbz"},
        {TovanMessage::ViewHeroXiLian, 2, "Tovan_cscw"},
        {TovanMessage::HeroChangeName, 3, "Tovan_mztc"},
        {TovanMessage::HeroRecycleItem, 3, "Tovan_yjssdzt"},
        {TovanMessage::HeroUpLv, 3, "Tovan_tovandjbngywj5jys"},
        {TovanMessage::HeroLineUp, 2, "Tovan_cscw"},
        {TovanMessage::HeroLock, 3, "Tovan_yjssdzt"},
        {TovanMessage::HeroSetIsFight, 4, "Tovan_tovanyswbncz"},
        {TovanMessage::HeroSetIsFight, 9, nullptr},
        {TovanMessage::HeroSetPriority, 2, nullptr},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        // One byte is the whole message, so a decoder must stop after a refused result; reading on
        // would run past the end.
        Feed(c.decoder, {c.result});
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << "result " << int(c.result) << " " << (c.tip ? c.tip : "none");
    }
    // Nothing clears the capture inside the loop, so this covers the refusals of all cases.
    EXPECT_TRUE(HeardNames().empty());
    EXPECT_EQ(vo->name, "");
    EXPECT_EQ(vo->order, -1);
    EXPECT_EQ(model().tovanVOList.size(), 1u);
}

TEST_F(TovanMessageTest, RenameLockPowerDevourAndDecompose) {
    const auto a = Add(5001, 1001);
    const auto b = Add(5002, 1001);
    Add(5003, 1001);
    Feed(TovanMessage::HeroChangeName,
         Cat({{0x01}, Long(5001), {0x09, 0x00, 0xE4, 0xBA, 0x91, 0xE4, 0xB8, 0xAD, 0xE9, 0xB9, 0xA4}}));
    // The length 09 00 counts bytes and not characters: three characters of three UTF-8 bytes
    // each.
    EXPECT_EQ(a->name, "云中鹤");
    Feed(TovanMessage::HeroLock, Cat({{0x01}, Long(5001), {0x01}}));
    EXPECT_EQ(a->isLock, 1);
    Feed(TovanMessage::HeroPower, Cat({Long(5001), {0xDB, 0x03, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(a->power, 987);

    // 5001 devours 5003 and one the client does not know: awakening 1, exp 7, growth 1100,
    // skills [14].
    Feed(TovanMessage::HeroDevour,
         Cat({Long(5001), {0x01, 0x07, 0xCC, 0x08, 0x01, 0x0E, 0x02}, Long(5003), Long(777)}));
    // After the id come awakening 1, exp 7 and growth CC 08, which is 76 + 8 * 128 = 1100, then
    // one skill, 0E or 14, and two devoured ids. 777 is not in the list and is passed over, while
    // 5003 leaves it.
    EXPECT_EQ(a->devourLv, 1);
    EXPECT_EQ(a->growth, 1100);
    EXPECT_EQ(a->skillListZ, (std::vector<std::int32_t>{14}));
    ASSERT_EQ(model().tovanVOList.size(), 2u);

    // 5002 is now the current companion as well as a listed one, and the next call builds the bag
    // list, so decomposing has to clear it from each of them.
    model().curTovanVO = b;
    model().GetTovanBagList();
    Feed(TovanMessage::HeroDecompose, Long(5002));
    EXPECT_EQ(model().curTovanVO, nullptr);
    EXPECT_EQ(model().tovanVOList.size(), 1u);
    for (const auto& vo : model().TovanBagList) EXPECT_NE(vo->id, 5002);

    capture->ClearHeard();
    Feed(TovanMessage::HeroDecompose, Long(404));
    EXPECT_TRUE(HeardNames().empty()) << "an unknown companion raises nothing";
}

TEST_F(TovanMessageTest, TheAttributeReplyFillsTheRememberedCompanionByKey) {
    const auto vo = Add(5001, 1001);
    // The reply has no id and no keys: curId names the companion and each value's position gives
    // its key.
    model().curId = 5001;
    // Three values: keys 1 (arm), 2 (savvy), 3 (body).
    Feed(TovanMessage::HeroGetAttribute, {0x03, 0x0A, 0x14, 0x1E});
    EXPECT_EQ(vo->real_arm, 10);
    EXPECT_EQ(vo->real_savvy, 20);
    EXPECT_EQ(vo->real_body, 30);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"UPDATE_TOVAN_ATTRIBUTE"}));
}

}  // namespace

namespace {

TEST_F(TovanMessageTest, ADeathTellsTheHudAlwaysAndTheWindowForAListedCompanion) {
    Feed(TovanMessage::HeroDead, Cat({Long(5001), {30}}));
    ASSERT_EQ(capture->Heard().size(), 1u) << "not listed: the HUD's report only";
    EXPECT_EQ(capture->Heard()[0].Name(), "UPDATE_TOVAN_DEAD_MAIN_INFO");
    // The body joins the id and the number after it with a comma. The cast asks for the exact type
    // and throws if the body holds another.
    EXPECT_EQ(std::any_cast<std::string>(capture->Heard()[0].Body()), "5001,30");

    Add(5001, 1001);
    capture->ClearHeard();
    Feed(TovanMessage::HeroDead, Cat({Long(5001), {0}}));
    // The order counts: the window is told first, then the HUD.
    EXPECT_EQ(HeardNames(),
              (std::vector<std::string>{"UPDATE_TOVAN_DEAD_INFO", "UPDATE_TOVAN_DEAD_MAIN_INFO"}));
    EXPECT_EQ(std::any_cast<std::int64_t>(capture->Heard()[0].Body()), 5001);
    EXPECT_EQ(std::any_cast<std::string>(capture->Heard()[1].Body()), "5001,0");

    capture->ClearHeard();
    // Id 0 ends it before either report is raised.
    Feed(TovanMessage::HeroDead, Cat({Long(0), {30}}));
    EXPECT_TRUE(HeardNames().empty());
}

}  // namespace
