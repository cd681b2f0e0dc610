// The island chambers model: the unlock state from 19530 to 19532, the result panel owed after a
// won challenge and kept across the role change, and cut messages.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/companions/island/TovanDaoMessage.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "role/RoleTestSupport.h"

namespace {

using Message::TovanDaoMessage;
using Bytes = std::vector<std::uint8_t>;

// Each test gets a newly registered model. The helpers reach it through Current(), so they are
// usable only between SetUp and TearDown.
class IslandChambersTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{});
        capture->RegisterProxy(std::make_unique<TovanDaoProxy>());
    }
    void TearDown() override {
        // The capture was handed the model, so it goes before the base class takes down what its
        // own SetUp built first.
        capture.reset();
        RoleTestBase::TearDown();
    }
    static TovanDaoProxy& model() { return *TovanDaoProxy::Current(); }
    // The decoders take a non-const reference, so the message has to be a named local and cannot
    // be passed as a temporary.
    static void Feed(void (*decoder)(ByteArray&), const Bytes& bytes) {
        ByteArray msg = ByteArray::Create(bytes);
        decoder(msg);
    }
    // The defaulted comparison checks all three numbers in one expectation, so a message that
    // disturbs a neighbouring field fails too.
    struct State {
        std::int32_t unlock, canUnlock, pending;
        bool operator==(const State&) const = default;
    };
    static State Now() {
        return {model().GetUnLockID(), model().GetCanLuckID(), model().m_NeedOpenResultPanelID};
    }

    std::unique_ptr<NotificationCapture> capture;
};

// The steps share one model and build on each other. After 19531 reports 3, the third number stays
// 3 through every later step, so the order of the rows matters.
TEST_F(IslandChambersTest, TheUnlockStateFollowsTheServersThreeMessages) {
    EXPECT_EQ(Now(), (State{0, 0, 0})) << "before 19530 every chamber is locked";
    struct Step {
        const char* name;
        void (*decoder)(ByteArray&);
        Bytes body;
        State after;
    } steps[] = {
        {"19530: 2 unlocked, 3 open", TovanDaoMessage::OnResponseSendUnLockinfo, {0x02, 0x03}, {2, 3, 0}},
        {"19531: 3 won", TovanDaoMessage::OnResponseUnLock, {0x03}, {3, 3, 3}},
        {"19532: no challenge open", TovanDaoMessage::OnResponseCanLock, {0x00}, {3, 0, 3}},
        {"19532: 4 open", TovanDaoMessage::OnResponseCanLock, {0x04}, {3, 4, 3}},
        {"19530 with varints past a byte",
         TovanDaoMessage::OnResponseSendUnLockinfo,
         {0x96, 0x01, 0x97, 0x01},
         {150, 151, 3}},
    };
    // In the last row 0x96 0x01 is 22 + 1 * 128 = 150, and 0x97 0x01 is 151.
    for (const Step& step : steps) {
        Feed(step.decoder, step.body);
        EXPECT_EQ(Now(), step.after) << step.name;
    }
    EXPECT_TRUE(capture->Heard().empty()) << "the model raises nothing";
}

TEST_F(IslandChambersTest, ACutMessageChangesNothing) {
    Feed(TovanDaoMessage::OnResponseSendUnLockinfo, {0x02, 0x03});
    for (auto decoder : {TovanDaoMessage::OnResponseSendUnLockinfo, TovanDaoMessage::OnResponseUnLock,
                         TovanDaoMessage::OnResponseCanLock}) {
        // 0x85 has its continuation bit set and no byte follows, so the first read already fails.
        ByteArray cut = ByteArray::Create(Bytes{0x85});
        EXPECT_THROW(decoder(cut), WireFormatError);
    }
    // Here the first value, 5, is complete and the second is absent. A decoder that stored each
    // value as it read it would leave 5 behind; the state below must still say 2.
    ByteArray half = ByteArray::Create(Bytes{0x05});
    EXPECT_THROW(TovanDaoMessage::OnResponseSendUnLockinfo(half), WireFormatError);
    EXPECT_EQ(Now(), (State{2, 3, 0}));
}

// Reset takes the unlock state from 2 and 3 back to 0, while the pending 3 survives.
TEST_F(IslandChambersTest, TheRoleChangeKeepsTheResultPanelOwed) {
    Feed(TovanDaoMessage::OnResponseSendUnLockinfo, {0x02, 0x03});
    Feed(TovanDaoMessage::OnResponseUnLock, {0x03});
    model().curRerandomCount = 2;
    model().Reset();
    EXPECT_EQ(Now(), (State{0, 0, 3}));
    EXPECT_EQ(model().curRerandomCount, 0);
}

}  // namespace
