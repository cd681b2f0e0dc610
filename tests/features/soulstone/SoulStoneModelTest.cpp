// The soul-stone model: its messages read from literal bytes, its requests as the server receives
// them, a stone's power and cell bonus, the suits and their points, and the red point.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoulStoneFixture.h"
#include "core/wire/WireErrors.h"

namespace soulstone_test {
namespace {

using Message::SoulStoneMessage;

// A text on the wire: its int16 byte count, then its bytes.
std::vector<std::uint8_t> Text(const std::string& text) {
    // The high byte of the count is fixed at 0, so a text must stay below 256 bytes. For "3010|6"
    // the result is 06 00 and the six characters.
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(text.size()), 0x00};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// 7101 with one suit: its id (a varint below 16384), its stage and its points text.
std::vector<std::uint8_t> SuitInfo(std::int32_t suitId, std::uint8_t stage, const std::string& points) {
    // 01 00 is the number of suits. The id takes two varint bytes, the low seven bits first with
    // the continuation bit set: 301 becomes AD 02, since 0x2D + 2 × 128 is 301.
    std::vector<std::uint8_t> bytes{0x01, 0x00, static_cast<std::uint8_t>(0x80 | (suitId & 0x7F)),
                                    static_cast<std::uint8_t>(suitId >> 7), stage};
    const std::vector<std::uint8_t> text = Text(points);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

std::vector<std::pair<std::int32_t, std::int32_t>> Points(const SoulStoneSuitStageVO& record) {
    std::vector<std::pair<std::int32_t, std::int32_t>> points;
    // Flattened to pairs of affix id and points, a record can be compared with a literal list in
    // one step, order included.
    for (const StageVO& entry : record.StageList) points.emplace_back(entry.SuitAffixId, entry.point);
    return points;
}

TEST_F(SoulStoneTest, TheCellMessageSetsEveryLevelAndTheLuckAndAnUpgradeRaisesItsCell) {
    std::vector<std::uint8_t> bytes;
    // Cell n gets level n - 1, so a shifted read would show at once. The levels 0 to 15 add up to
    // 120, and the seventeenth byte is the luck.
    for (std::uint8_t level = 0; level < 16; ++level) bytes.push_back(level);
    bytes.push_back(37);
    Feed(&SoulStoneMessage::SoulStoneCellList, bytes);
    for (std::int32_t cell = 1; cell <= 16; ++cell)
        EXPECT_EQ(model->getSoulStoneCellVoById(cell)->SoulStoneCellLevel, cell - 1) << cell;
    EXPECT_EQ(model->getSoulStoneAllLevel(), 120);
    EXPECT_EQ(model->luckPoint, 37);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UPDATE_SOULSTONE_SETUP});

    // The message names only the cell and the model adds the level itself: cell 5 goes from 4
    // through 5 to 6.
    Feed(&SoulStoneMessage::SoulStoneUpgradeSuc, {0x05});
    Feed(&SoulStoneMessage::SoulStoneUpgradeSuc, {0x05});
    EXPECT_EQ(model->getSoulStoneCellVoById(5)->SoulStoneCellLevel, 6);
    EXPECT_EQ(Bodies(N::SOULSTONE_UPGRADE_SUC), (std::vector<std::int32_t>{5, 5}));
    // Empties the capture, so the check after the cut message sees only what that message raised.
    Heard();

    // A cut message changes nothing.
    EXPECT_THROW(Feed(&SoulStoneMessage::SoulStoneCellList, {9, 9, 9}), WireFormatError);
    // A decoder that stored levels while reading would have left a 9 here. The 0 shows that cell 1
    // is untouched when the message turns out too short.
    EXPECT_EQ(model->getSoulStoneCellVoById(1)->SoulStoneCellLevel, 0);
    EXPECT_TRUE(Heard().empty());

    // A logout forgets the levels until the next 7100; the luck stays.
    model->Reset();
    EXPECT_EQ(model->getSoulStoneAllLevel(), 0);
    // The sixteen cell records survive the reset with their levels at 0, so cells can still be
    // looked up before the next message.
    EXPECT_EQ(model->SoulStoneCellList().size(), 16u);
    EXPECT_EQ(model->luckPoint, 37);
    // The highest total counts the leading level rows with a cost.
    EXPECT_EQ(model->MaxLeveUp(), 2);
}

TEST_F(SoulStoneTest, TheSuitMessageFillsEachAffixsPlaceAndStopsAtASuitItCannotPlace) {
    // The stage list follows the table: suit 301's rows in table order, then 302.
    ASSERT_EQ(model->SoulStoneSuitStageInfoList().size(), 2u);
    EXPECT_EQ(model->SoulStoneSuitStageInfoList()[0].SuitId, 301);
    EXPECT_EQ(Points(*model->StageRecordOf(301)),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{3002, 0}, {3001, 0}, {3003, 0}}));

    // Entries go by position, not by affix id: 11, 12 and 13 replace the ids 3002, 3001 and 3003
    // that the table gave these places.
    Feed(&SoulStoneMessage::SoulStoneSuitInfo, SuitInfo(301, 2, "11|4,12|0,13|9"));
    EXPECT_EQ(model->getSoulStoneSuitStageLvBySuitID(301), 2);
    EXPECT_EQ(Points(*model->StageRecordOf(301)),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{11, 4}, {12, 0}, {13, 9}}));
    EXPECT_TRUE(Heard().empty());

    // A piece that is no number changes its place only; a lone affix keeps the old points.
    Feed(&SoulStoneMessage::SoulStoneSuitInfo, SuitInfo(301, 3, "x|5,3002,3003|7,99|99"));
    EXPECT_EQ(model->getSoulStoneSuitStageLvBySuitID(301), 3);
    // x|5 leaves the first place at {11, 4}. The lone 3002 changes the id of the second place and
    // keeps its 0 points, and 99|99 finds no fourth place and is ignored.
    EXPECT_EQ(Points(*model->StageRecordOf(301)),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{11, 4}, {3002, 0}, {3003, 7}}));

    // Too few entries, or a suit the model does not know, are malformed; what came before stays.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"fewer entries than affixes", SuitInfo(301, 1, "1|1,2|2")},
        {"a suit without a stage record", SuitInfo(999, 1, "1|1")},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Feed(&SoulStoneMessage::SoulStoneSuitInfo, c.bytes), WireFormatError) << c.what;
        // The first case carries stage 1 for suit 301, so the old 3 shows that a suit with too few
        // entries does not even get its stage.
        EXPECT_EQ(model->getSoulStoneSuitStageLvBySuitID(301), 3) << c.what;
    }
    std::vector<std::uint8_t> two{0x02, 0x00};
    const std::vector<std::uint8_t> tiger = SuitInfo(302, 1, "3010|6");
    const std::vector<std::uint8_t> unknown = SuitInfo(999, 1, "1|1");
    // Each single message begins with its own count of 01 00. Those two bytes are skipped so that
    // both suits follow the one count of 2.
    two.insert(two.end(), tiger.begin() + 2, tiger.end());
    two.insert(two.end(), unknown.begin() + 2, unknown.end());
    EXPECT_THROW(Feed(&SoulStoneMessage::SoulStoneSuitInfo, two), WireFormatError);
    // Suit 302 stood before the unknown suit and keeps its 6 points although the decoder then
    // threw: suits are applied one by one and not rolled back.
    EXPECT_EQ(model->getAffixPointById(3010), 6);
}

TEST_F(SoulStoneTest, AFailedMeltingTellsItsTipAndStillMovesTheLuck) {
    // The body is a success flag, a varint and the luck. A3 1F is 0x23 + 0x1F × 128 = 4003, and 2A
    // is 42. With the flag at 0 the 4003 is told to no one.
    Feed(&SoulStoneMessage::SoulStoneRecast, {0x00, 0xA3, 0x1F, 0x2A});
    EXPECT_EQ(model->luckPoint, 42);
    EXPECT_EQ(Tips(), std::vector<std::string>{"熔炼失败!"});
    EXPECT_EQ(Bodies(N::SOULSTONE_UPDATE_LUCKPOINT), std::vector<std::int32_t>{42});
    EXPECT_EQ(Heard(), std::vector<std::string>{N::SOULSTONE_UPDATE_LUCKPOINT});

    Feed(&SoulStoneMessage::SoulStoneRecast, {0x01, 0xA3, 0x1F, 0x00});
    // On success the result is raised before the luck, and the luck is set even when it is 0.
    EXPECT_EQ(Bodies(N::SOULSTONE_UNLOCKORMELTING_SUC), std::vector<std::int32_t>{4003});
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::SOULSTONE_UNLOCKORMELTING_SUC, N::SOULSTONE_UPDATE_LUCKPOINT}));
    EXPECT_EQ(model->luckPoint, 0);

    // The other answers tell their screens, with the number each carries.
    Feed(&SoulStoneMessage::SoulStoneBuild, {0x0C});
    // AD 02 is 301 as a varint, the suit whose stage rose.
    Feed(&SoulStoneMessage::SoulStoneSuitUpGradee, {0xAD, 0x02});
    Feed(&SoulStoneMessage::SoulStoneDecompose, {});
    EXPECT_EQ(Bodies(N::SOULSTONE_MAKE_SUC), std::vector<std::int32_t>{12});
    EXPECT_EQ(Bodies(N::SOULSTONE_UPSTAGE_SUC), std::vector<std::int32_t>{301});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::SOULSTONE_MAKE_SUC, N::SOULSTONE_UPSTAGE_SUC,
                                                 N::SOULSTONE_DECOMPOSE_SUC}));
}

TEST_F(SoulStoneTest, AStonesPowerCountsItsAffixesAtTheirStagesAndItsAttributesByCellAndColour) {
    // Cell 1 at level 2 (bonus 1.6); suit 301 at stage 2. Attribute 1 weighs 2, attribute 2 0.5.
    model->getSoulStoneCellVoById(1)->SoulStoneCellLevel = 2;
    // Stages count from 0, so stage 2 picks the third power in an affix's list: 30 for 3001 and 3
    // for 3002.
    model->StageRecordOf(301)->Stage = 2;
    // Weighted for clan 1 these come to 10 × 2 + 4 × 0.5 = 22, the base of the cases below.
    const std::vector<EquipmentAttributeVO> attributes{{1, 10}, {2, 4}};
    struct Case {
        const char* what;
        std::vector<EquipmentAttributeVO> attributes;
        std::vector<std::int32_t> affixes;
        std::int32_t colour;
        std::int32_t power;
    };
    // Affix powers are added outside the cell and colour factors. 22 × 1.6 is 35.2 and counts as
    // 35; with the colour factor 1.25 it is 44. In the broken case 3001 gives 30, 3010 stops the
    // affixes before 3002 can add its 3, and the attributes still bring 35, so the sum is 65.
    const Case cases[] = {
        {"one affix alone, whatever the cell", {}, {3001}, 0, 30},
        {"attributes: 22 × 1.6", attributes, {}, 0, 35},
        {"a colour stone: × 1.25", attributes, {}, 1, 44},
        {"only colour 1 is a colour stone", attributes, {}, 2, 35},
        {"empty affix slots count nothing", {}, {0, -1, 3002}, 0, 3},
        {"a broken affix ends the affixes, not the attributes", attributes, {3001, 3010, 3002}, 0, 65},
        {"an affix the table lacks ends them too", {}, {4444, 3001}, 0, 0},
    };
    for (const Case& c : cases) {
        // The stone lies in the bag at index 1, yet cell 1's bonus applies: the cell follows from
        // the item's subType, not from where the stone is kept.
        ItemVOPtr stone = Stone(1, 520001, c.attributes, c.affixes);
        stone->IsColorStone = c.colour;
        EXPECT_EQ(model->GetSoulStonePower(stone.get(), false), c.power) << c.what;
    }
    EXPECT_EQ(model->GetSoulStonePower(nullptr, false), 0);
    // The unsaved washing is counted in its place when asked.
    ItemVOPtr washed = Stone(1, 520001, attributes);
    washed->soulStoneClearAttrList = {{1, 5}};
    // The pending list replaces the current one as a whole: 5 × 2 × 1.6 is 16, and attribute 2 no
    // longer counts.
    EXPECT_EQ(model->GetSoulStonePower(washed.get(), true), 16);
    // Another clan weighs attribute 1 at 3 and names no weight for attribute 2.
    role->roleBaseInfo().clan = 2;
    // 10 × 3 × 1.6 is 48. A missing weight adds nothing; the weight of the other clan is not used
    // instead.
    EXPECT_EQ(model->GetSoulStonePower(Stone(1, 520001, attributes).get(), false), 48);

    ItemVO cellOne;
    cellOne.subType = 1;
    EXPECT_FLOAT_EQ(model->getIncrease(cellOne), 1.6f);
    // There are sixteen cells, so a subType of 17 has no level to draw on and the factor stays 1.
    cellOne.subType = 17;
    EXPECT_FLOAT_EQ(model->getIncrease(cellOne), 1.0f);
}

TEST_F(SoulStoneTest, ASuitShowsWhichOfItsAffixesTheWornStonesCarryInPartOrder) {
    // Between them the two worn stones carry 3001, 3003 twice and an empty slot. Distinct affixes
    // are counted, which makes 2 of 3.
    Hold(Stone(4001, 520001, {}, {3001, 3003}));
    Hold(Stone(4006, 520006, {}, {3003, 0}));
    SoulStoneSuitAffixVO suit = model->getSoulStoneSuitVOBySuitId(301);
    EXPECT_EQ(suit.Id, 301);
    EXPECT_EQ(suit.SuitName, "青龙");
    EXPECT_EQ(suit.SuitCount, 3);
    EXPECT_EQ(suit.SuitIcon, "suit_301");
    EXPECT_EQ(suit.HaveSuitPartCount, 2);
    EXPECT_FALSE(suit.UnLockSuit);
    ASSERT_EQ(suit.SuitAffixList.size(), 3u);
    // The table lists 3002 first, but the parts are returned by partsid, so 3001 leads.
    EXPECT_EQ(suit.SuitAffixList[0].Id, 3001);
    EXPECT_EQ(suit.SuitAffixList[0].SuitPartsName, "青龙·角");
    EXPECT_EQ((std::vector<bool>{suit.SuitAffixList[0].haveSuitParts, suit.SuitAffixList[1].haveSuitParts,
                                 suit.SuitAffixList[2].haveSuitParts}),
              (std::vector<bool>{true, false, true}));
    // The suit map's own rows are sorted now.
    EXPECT_EQ(model->getSoulStoneSuitPartsListBySuitId(301).front()->id, 3001);
    EXPECT_FALSE(model->getUnLockSuit(301));
    // 3002 is the one part still lacking. Once a worn stone carries it, the count reaches
    // SuitCount and the suit unlocks.
    Hold(Stone(4002, 520002, {}, {3002}));
    EXPECT_TRUE(model->getSoulStoneSuitVOBySuitId(301).UnLockSuit);
    EXPECT_TRUE(model->getUnLockSuit(301));
    // A suit the table lacks is an empty record.
    EXPECT_EQ(model->getSoulStoneSuitVOBySuitId(999).Id, 0);
    EXPECT_TRUE(SoulStoneProxy::HaveSuitAffix(*Stone(1, 520001, {}, {0, 3001})));
    EXPECT_FALSE(SoulStoneProxy::HaveSuitAffix(*Stone(1, 520001, {}, {0, -1})));
}

TEST_F(SoulStoneTest, AnAffixsNeedFollowsItsSuitsStageAndAFullSuitShowsTheLastStep) {
    struct Case {
        std::int32_t affix;
        std::int32_t stage;
        std::int32_t need;
    };
    // The stage picks the step out of 5|10|20. At stage 3 no step is left and the last one, 20, is
    // shown. 3003 has only two steps, so at stage 2 it answers 0, as does an affix the table
    // lacks.
    const Case cases[] = {{3001, 0, 5},  {3001, 1, 10}, {3001, 2, 20},
                          {3001, 3, 20}, {3003, 2, 0},  {4444, 0, 0}};
    for (const Case& c : cases) {
        model->StageRecordOf(301)->Stage = c.stage;
        EXPECT_EQ(model->getAffixUpPointById(c.affix), c.need) << c.affix << " at stage " << c.stage;
    }
    model->StageRecordOf(301)->Stage = 1;
    EXPECT_EQ(model->getSuitAttrBySuitIdAndState(301, 1), (std::vector<std::int32_t>{12, 13}));
    EXPECT_EQ(model->getSuitAttrBySuitIdAndState(301, 3), std::vector<std::int32_t>{15});
    // No value at all is returned here, which a caller must tell apart from an empty list.
    EXPECT_EQ(model->getSuitAttrBySuitIdAndState(302, 0), std::nullopt);
}

TEST_F(SoulStoneTest, TheRedPointLightsForABetterBagStoneOrAnOpenEmptyCellWithAStone) {
    // Cell 6 opens at 68: a bag stone for it lights the point only from then on.
    Hold(Stone(7, 520006, {{1, 1}}));
    // One level short of the 68 that 520006 needs. The notification is raised even though the
    // point stays dark.
    role->roleBaseInfo().level = 67;
    model->UpdateRedPoint();
    EXPECT_FALSE(model->haveRedPoint);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UPDATESOULSTONE_REDPOINT});
    role->roleBaseInfo().level = 68;
    model->UpdateRedPoint();
    EXPECT_TRUE(model->haveRedPoint);

    // Cell 1 worn with power 22: a weaker bag stone leaves it dark, a stronger one lights it.
    items->DeleteItem(7);
    // Stone 7 is gone by now; at level 68 it would keep the point lit through the empty cell 6 and
    // hide the result for cell 1.
    Hold(Stone(4001, 520001, {{1, 10}, {2, 4}}));
    // 11 × 2 is 22, equal to the worn stone's 10 × 2 + 4 × 0.5, so a tie does not light the point.
    // The next stone, at 12 × 2 = 24, does.
    Hold(Stone(3, 520002, {{1, 11}}));
    model->UpdateRedPoint();
    EXPECT_FALSE(model->haveRedPoint);
    Hold(Stone(4, 520002, {{1, 12}}));
    model->UpdateRedPoint();
    EXPECT_TRUE(model->haveRedPoint);
}

TEST_F(SoulStoneTest, TheRequestsTravelAsTheServerReadsThem) {
    Connect();
    model->SendUpgradeRequest();
    model->SendEquipSoulStone(5);
    model->SendMeltingRequest(4003, 30101, 2);
    model->SendMakeSoulStone(520001, {12, 7, 9}, true);
    model->SendDecomposeRequest(0, {3, 8});
    model->SendTransferRequest(4003, 9);
    model->SendAffixAddPointRequest(301, 14);
    model->SendUnEquipSoulStone(4001);
    model->SendUnlockSoulStonHoleRequest(4003, 1);
    model->SendClearRequest(4003);
    model->SendClearRequestSave(4003);
    // Frames are stepped until the server holds all eleven, since Requests() steps none itself.
    ASSERT_TRUE(FramesUntil([&] { return server.Received().size() >= 11; }));
    // The length is big-endian and counts the bytes after it; command ids and numbers are
    // little-endian. The wire order can differ from the call: the decompose request sends the
    // list's size 2, then 3 and 8, and its first argument 0 last, and the transfer sends 9 before
    // 4003. The make request sends 12, 7 and 9 without a size, then 1 for true.
    EXPECT_EQ(Requests(11),
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x02, 0xBE, 0x1B},
                  {0x00, 0x00, 0x00, 0x06, 0xBF, 0x1B, 0x05, 0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x0E, 0xC2, 0x1B, 0xA3, 0x0F, 0x00, 0x00, 0x95, 0x75, 0x00, 0x00, 0x02,
                   0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x16, 0xC3, 0x1B, 0x41, 0xEF, 0x07, 0x00, 0x0C, 0x00, 0x00,
                   0x00, 0x07, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x12, 0xC4, 0x1B, 0x02, 0x00, 0x00, 0x00, 0x03,
                   0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x0A, 0xC7, 0x1B, 0x09, 0x00, 0x00, 0x00, 0xA3, 0x0F, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x0A, 0xC8, 0x1B, 0x2D, 0x01, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x06, 0xC0, 0x1B, 0xA1, 0x0F, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x0A, 0xC1, 0x1B, 0xA3, 0x0F, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x06, 0xC5, 0x1B, 0xA3, 0x0F, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x06, 0xC6, 0x1B, 0xA3, 0x0F, 0x00, 0x00},
              }));
}

}  // namespace
}  // namespace soulstone_test
