// The stage message and the gem replies read from literal bytes, and the activation rule.

#include <gtest/gtest.h>

#include <vector>

#include "EnhanceFixture.h"
#include "core/wire/WireErrors.h"
#include "features/enhance/advanced/AdvancedViewMediator.h"
#include "features/enhance/AdvancedMessage.h"
#include "features/enhance/GemMessage.h"

namespace enhance_test {
namespace {

using Message::AdvancedMessage;
using Message::GemMessage;

// Reduces attribute rows to their ids in the same order, so a test can compare them with the id
// list sent on the wire.
std::vector<std::int32_t> Ids(const std::vector<RoleStepAtbPo>& rows) {
    std::vector<std::int32_t> ids;
    for (const RoleStepAtbPo& row : rows) ids.push_back(row.id);
    return ids;
}

// A record is the stage, its wash count and two id lists, each list a string with a two-byte
// length. The message starts with a two-byte record count.
TEST_F(EnhanceTest, StageRecordsAppendTheNextStageAndReplaceKnownOnes) {
    // Two stages: 1 with 3 washes, "1,2" kept and "3,4" rolled; 2 with none, "2" and nothing rolled.
    Feed(&AdvancedMessage::OnStageInfo, {0x02, 0x00, 0x01, 0x03, 0x03, 0x00, '1', ',', '2', 0x03, 0x00, '3', ',', '4',
                                         0x02, 0x00, 0x01, 0x00, '2', 0x00, 0x00});
    // Two stages arrived but one notification went out: listeners hear once per message.
    EXPECT_EQ(Heard(), std::vector<std::string>{N::ADVANCED_CMD_STAGE_INFO});
    ASSERT_EQ(advanced->List_Data.size(), 2u);
    EXPECT_EQ(advanced->List_Data[0].mStage, 1);
    EXPECT_EQ(advanced->List_Data[0].mCount, 3);
    EXPECT_EQ(Ids(advanced->List_Data[0].mOldAttr), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Ids(advanced->List_Data[0].mTempAttr), (std::vector<std::int32_t>{3, 4}));
    // The message carries only ids, so the value 40 comes from the table row that id 2 was looked
    // up in.
    EXPECT_EQ(advanced->List_Data[0].mOldAttr[1].atbExpArr.value, 40);
    EXPECT_TRUE(advanced->List_Data[1].mTempAttr.empty());
    // Stage 2 again replaces it; stage 3 appends.
    Feed(&AdvancedMessage::OnStageInfo, {0x02, 0x00, 0x02, 0x01, 0x01, 0x00, '4', 0x00, 0x00,
                                         0x03, 0x00, 0x01, 0x00, '1', 0x00, 0x00});
    ASSERT_EQ(advanced->List_Data.size(), 3u);
    EXPECT_EQ(advanced->List_Data[1].mCount, 1);
    EXPECT_EQ(Ids(advanced->List_Data[1].mOldAttr), std::vector<std::int32_t>{4});
    EXPECT_EQ(advanced->List_Data[2].mStage, 3);
    // An id the table lacks is left out.
    Feed(&AdvancedMessage::OnStageInfo, {0x01, 0x00, 0x03, 0x00, 0x03, 0x00, '1', ',', '9', 0x00, 0x00});
    EXPECT_EQ(Ids(advanced->List_Data[2].mOldAttr), std::vector<std::int32_t>{1});
    // A logout forgets the stages.
    advanced->Reset();
    EXPECT_TRUE(advanced->List_Data.empty());
}

// A stage has a place if it is already known or is the next one, counting those added earlier in
// the same message. With stage 1 known, 2 fits, while 0, 3 and 4 do not.
TEST_F(EnhanceTest, AStageWithNoPlaceMakesTheWholeMessageMalformedAndChangesNothing) {
    Feed(&AdvancedMessage::OnStageInfo, {0x01, 0x00, 0x01, 0x00, 0x01, 0x00, '1', 0x00, 0x00});
    // Called to clear the notification of the valid message, so that the empty checks below see
    // just the rejected ones.
    Heard();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"stage 0", {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, '2', 0x00, 0x00}},
        {"stage 3 after one known", {0x01, 0x00, 0x03, 0x00, 0x01, 0x00, '2', 0x00, 0x00}},
        {"stage 1 changed, then stage 4",
         {0x02, 0x00, 0x01, 0x05, 0x01, 0x00, '2', 0x00, 0x00, 0x04, 0x00, 0x01, 0x00, '2', 0x00, 0x00}},
    };
    // The cases share one model, and each relies on the one before having changed nothing. In the
    // last, stage 1 is valid and comes first, yet its count stays 0 instead of 5, so nothing may
    // be stored until the whole message has passed.
    for (const Case& c : cases) {
        EXPECT_THROW(Feed(&AdvancedMessage::OnStageInfo, c.bytes), WireFormatError) << c.what;
        EXPECT_TRUE(Heard().empty()) << c.what;
        ASSERT_EQ(advanced->List_Data.size(), 1u) << c.what;
        EXPECT_EQ(advanced->List_Data[0].mCount, 0) << c.what;
        EXPECT_EQ(Ids(advanced->List_Data[0].mOldAttr), std::vector<std::int32_t>{1}) << c.what;
    }
    // Stages 2 and 3 in one message, in order, have their places.
    Feed(&AdvancedMessage::OnStageInfo, {0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00,
                                         0x00});
    EXPECT_EQ(advanced->List_Data.size(), 3u);
}

// CheckAction judges the stage it is given, while ShowRedPoint judges the one after the last stage
// known.
TEST_F(EnhanceTest, TheNextStageIsReadyWhenEverySlotWearsItsLevel) {
    // No stage yet: stage 1 needs level 1 in all eight slots; seven are worn.
    for (const std::int32_t id : {300101, 300201, 300301, 300401, 300501, 300601, 300701}) Wear(id);
    EXPECT_FALSE(AdvancedViewMediator::CheckAction(1));
    EXPECT_FALSE(AdvancedViewMediator::ShowRedPoint());
    Wear(300801);
    EXPECT_TRUE(AdvancedViewMediator::CheckAction(1));
    EXPECT_TRUE(AdvancedViewMediator::ShowRedPoint());
    // Stage 2 needs 20: the necklace is level 1.
    EXPECT_FALSE(AdvancedViewMediator::CheckAction(2));
    // Storing stage 1 makes stage 2 the next. The worn items are unchanged but no longer reach the
    // level it needs, so the red point goes out.
    Feed(&AdvancedMessage::OnStageInfo, {0x01, 0x00, 0x01, 0x00, 0x01, 0x00, '1', 0x00, 0x00});
    EXPECT_FALSE(AdvancedViewMediator::ShowRedPoint());
    EXPECT_FALSE(AdvancedViewMediator::CheckAction(4));  // no such stage
    // Out-of-range stages at either end answer false and do not throw.
    EXPECT_FALSE(AdvancedViewMediator::CheckAction(0));
}

TEST_F(EnhanceTest, TheGemRepliesRefreshTheirListenersAndTipFailures) {
    struct Case {
        const char* what;
        void (*decoder)(ByteArray&);
        std::uint8_t result;
        std::vector<std::string> heard;
        std::vector<std::string> tips;
    };
    // The result byte matters in different ways. Remove and quick compose notify even on 0, a
    // failed compose tips and notifies nobody, and a hole refreshes its listeners either way but
    // tips only on 1.
    const Case cases[] = {
        {"insert", &GemMessage::SetGem, 1, {}, {}},
        {"remove", &GemMessage::RemoveGem, 0, {N::GEMSYNTHESISRESULT}, {}},
        {"compose", &GemMessage::ComposeGem, 1, {N::GEMSYNTHESISRESULT}, {}},
        {"failed compose", &GemMessage::ComposeGem, 0, {}, {"合成失败！"}},
        {"quick compose", &GemMessage::QuickComposeGem, 0, {N::GEMQUICKSYNTHESISRESULT}, {}},
        {"opened hole", &GemMessage::GemIdxUnlock, 1, {N::UPDATE_ROELGEM_ITEM}, {"Gem_UnlockHole"}},
        {"hole not opened", &GemMessage::GemIdxUnlock, 0, {N::UPDATE_ROELGEM_ITEM}, {}},
    };
    for (const Case& c : cases) {
        // Tips would otherwise pile up from case to case and break the exact comparison.
        PopTips::ResetForTests();
        Feed(c.decoder, {c.result});
        EXPECT_EQ(Heard(), c.heard) << c.what;
        EXPECT_EQ(Tips(), c.tips) << c.what;
        // An empty body must throw: a missing result byte is malformed, not a failure result of 0.
        EXPECT_THROW(Feed(c.decoder, {}), WireFormatError) << c.what;
    }
}

}  // namespace
}  // namespace enhance_test
