// The decoders of the login and world messages fed literal bytes, with no engine and no socket:
// what each reads into its record, and what it hands on.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "NotificationCapture.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/errors/ServerMessage.h"
#include "core/net/NetMgr.h"
#include "core/wire/ByteArray.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "login/flow/UserMessage.h"
#include "role/RoleMessage.h"
#include "session/errors/ErrorCodeMessage.h"
#include "world/messages/SceneMessage.h"

namespace {

ByteArray Body(std::vector<std::uint8_t> bytes) { return ByteArray::Create(std::move(bytes)); }

// Writes the number as eight bytes, lowest first: 1 becomes 01 and seven zero bytes. The value is
// made unsigned before shifting, so negative numbers give their plain bit pattern; the smallest
// one becomes seven zero bytes and 80.
std::vector<std::uint8_t> Int64LE(std::int64_t value) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    return bytes;
}

TEST(DecoderRecords, ReadTheirFieldsInWireOrder) {
    {
        // The lowest byte comes first, so the bytes 08 to 01 read as 0x0102030405060708.
        ByteArray msg = Body({0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01});
        EXPECT_EQ(Message::ServerTimeRecord::Read(msg).serverTime, 0x0102030405060708);
    }
    {
        ByteArray msg = Body({0xCF, 0x6F, 0xE5, 0xCF, 0x8B, 0x01, 0x00, 0x00});
        EXPECT_EQ(Message::MapHeartBeatRecord::Read(msg).serverTime, 1700000001999);
    }
    {
        // In a varint each byte carries seven bits, lowest group first, and the high bit means
        // that more follow: AC 02 is 44 + 2 * 128 = 300.
        ByteArray msg = Body({0x01, 0xAC, 0x02});  // accepted, server id varint 300
        const Message::RoleLoginRecord record = Message::RoleLoginRecord::Read(msg);
        EXPECT_EQ(record.result, 1);
        EXPECT_EQ(record.serverId, 300);
    }
    {
        // The extra byte 07 would be a valid server id, so an empty id shows that it was not read.
        ByteArray msg = Body({0x02, 0x07});  // refused: nothing follows the result
        const Message::RoleLoginRecord record = Message::RoleLoginRecord::Read(msg);
        EXPECT_EQ(record.result, 2);
        EXPECT_FALSE(record.serverId.has_value());
    }
    {
        ByteArray msg = Body({0x03});
        EXPECT_EQ(Message::LoginQueueRecord::Read(msg).place, 3);
    }
    {
        // Read as a varint this is 105 + 7 * 128 = 1001; a plain two-byte number would give 2025.
        ByteArray msg = Body({0xE9, 0x07});
        EXPECT_EQ(Message::AlertRecord::Read(msg).code, 1001);
    }
    {
        // The text is preceded by its length in two bytes, lowest first: 06 00 for six characters.
        ByteArray msg = Body({0x06, 0x00, 'h', 'e', 'l', 'l', 'o', '!'});
        EXPECT_EQ(Message::PopTipRecord::Read(msg).text, "hello!");
    }
}

// The network manager needs an engine; the login decoders that steer it get a manual one, and
// still no socket.
class LoginDecoders : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(LoginDecoders, ATruncatedRecordFailsBeforeAnythingIsApplied) {
    NetMgr::Instance().isHeartBeatRoleLogin = false;
    ByteArray msg = Body({0x01});  // accepted, but the server id is missing
    // The flag was set to false above, and a complete accepted login sets it to true. It must
    // still be false afterwards, so the record has to be read in full before anything is changed.
    EXPECT_ANY_THROW(Message::UserMessage::RoleLogin(msg));
    EXPECT_FALSE(NetMgr::Instance().isHeartBeatRoleLogin);
    // The server time takes eight bytes and only three are given.
    ByteArray time = Body({0x01, 0x02, 0x03});
    EXPECT_ANY_THROW(Message::ServerMessage::GetTime(time));
}

TEST(LoginQueueDecoder, HandsThePlaceOnAsANotificationWithNoEngine) {
    // Makes sure that no engine is left from another test, since this one is about the decoder
    // running without it.
    ASSERT_EQ(host::Engine::Current(), nullptr);
    NotificationCapture capture({NotificationConstant::SHOW_LOGIN_QUEUE});
    // The place in the queue is a varint, so these two bytes give 300.
    ByteArray msg = Body({0xAC, 0x02});
    Message::RoleMessage::loginQueue(msg);
    ASSERT_EQ(capture.Heard().size(), 1u);
    EXPECT_EQ(capture.Heard()[0].Name(), "SHOW_LOGIN_QUEUE");
    // The body must exist with exactly this type before it is dereferenced below.
    ASSERT_NE(capture.Heard()[0].BodyAs<std::int32_t>(), nullptr);
    EXPECT_EQ(*capture.Heard()[0].BodyAs<std::int32_t>(), 300);
}

TEST_F(LoginDecoders, TheLoginQueueLeavesTheRoleHeartbeat) {
    NotificationCapture capture({NotificationConstant::SHOW_LOGIN_QUEUE});
    // Starts as true so that the change made by the decoder can be seen.
    NetMgr::Instance().isHeartBeatRoleLogin = true;
    ByteArray msg = Body({0x03});
    Message::RoleMessage::loginQueue(msg);
    EXPECT_FALSE(NetMgr::Instance().isHeartBeatRoleLogin);
    ASSERT_EQ(capture.Heard().size(), 1u);
    EXPECT_EQ(*capture.Heard()[0].BodyAs<std::int32_t>(), 3);
}

TEST_F(LoginDecoders, WithoutAFacadeTheLoginQueueNotificationIsDropped) {
    // No capture is created in this test, so there is no facade to take the notification.
    ASSERT_EQ(host::Facade::Current(), nullptr);
    NetMgr::Instance().isHeartBeatRoleLogin = true;
    ByteArray msg = Body({0x05});
    Message::RoleMessage::loginQueue(msg);
    EXPECT_FALSE(NetMgr::Instance().isHeartBeatRoleLogin) << "the rest of the decoder still runs";
}

TEST_F(LoginDecoders, SwitchTheHeartbeatWithoutASocket) {
    struct Case {
        void (*decoder)(ByteArray&);
        std::vector<std::uint8_t> body;
        bool roleLoggedIn;
    };
    // The cases run in order on the same network manager, so each starts from the state the
    // previous one left. The expected values alternate, which shows that a decoder really switches
    // the flag; the last case follows a logout and must leave it at false.
    const Case cases[] = {
        {&Message::UserMessage::RoleLogin, {0x01, 0x07}, true},
        // accepted: user 1, no roles, empty token and texts
        {&Message::UserMessage::CreateAndCheckUserAccount,
         {0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         false},
        {&Message::UserMessage::CreateRole, {0x01}, true},
        {&Message::UserMessage::RoleLogout, {0x00, 0x00}, false},
        {&Message::UserMessage::RoleLogin, {0x04}, false},  // the account is gone: no change
    };
    for (const Case& c : cases) {
        ByteArray msg = Body(c.body);
        c.decoder(msg);
        EXPECT_EQ(NetMgr::Instance().isHeartBeatRoleLogin, c.roleLoggedIn) << c.body.size();
    }
}

class ExtremeServerTimes : public ::testing::TestWithParam<std::int64_t> {
protected:
    void SetUp() override { GameApp::ResetForTests(); }
    void TearDown() override { GameApp::ResetForTests(); }
};

// A time near the int64 limits is refused, not clamped: the difference and the clock keep their
// values. The heartbeat answer still restarts the count of unanswered heartbeats.
TEST_P(ExtremeServerTimes, AreRefusedByTheTimeAndTheHeartbeatDecoders) {
    // Start value that a refused time must leave alone, so any write to the difference would show.
    Message::ServerMessage::serverClientDiff = 4242;
    ByteArray time = Body(Int64LE(GetParam()));
    Message::ServerMessage::GetTime(time);
    EXPECT_EQ(Message::ServerMessage::serverClientDiff.load(), 4242);

    // A time in full seconds, which the clock gives back unchanged.
    GameApp::SetCurrentTime(1700000001000);
    // A count above 0 is needed to see that the answer resets it even though its time is refused.
    GameApp::pingCount = 3;
    ByteArray beat = Body(Int64LE(GetParam()));
    Message::SceneMessage::mapHeartBeat(beat);
    EXPECT_EQ(Message::ServerMessage::serverClientDiff.load(), 4242);
    EXPECT_EQ(GameApp::getServerTime(), 1700000001000);
    EXPECT_EQ(GameApp::pingCount.load(), 0);
}

// Covers both ends of the int64 range and the first value past the limit on either side. The
// smallest int64 has no positive counterpart, so a check that simply negated the number would
// overflow on it.
INSTANTIATE_TEST_SUITE_P(NearTheLimits, ExtremeServerTimes,
                         ::testing::Values(std::numeric_limits<std::int64_t>::max(),
                                           std::numeric_limits<std::int64_t>::min(),
                                           std::numeric_limits<std::int64_t>::min() + 1,
                                           Message::ServerMessage::kServerTimeLimit + 1,
                                           -Message::ServerMessage::kServerTimeLimit - 1));

TEST(ClockDifference, IsExactInsideTheLimitAndNoneOutside) {
    using Message::ServerMessage;
    constexpr std::int64_t limit = ServerMessage::kServerTimeLimit;
    // The difference is server time minus local time, here 90 seconds ahead; the next line shows
    // that it may be negative.
    EXPECT_EQ(ServerMessage::ClockDifference(1700000090000, 1700000000000), 90000);
    EXPECT_EQ(ServerMessage::ClockDifference(0, 1700000000000), -1700000000000);
    // The limit itself is still accepted, on both sides, and the result is exact. One more, as in
    // the checks that follow, gives no value.
    EXPECT_EQ(ServerMessage::ClockDifference(limit, 0), limit);
    EXPECT_EQ(ServerMessage::ClockDifference(-limit, 1700000000000), -limit - 1700000000000);
    EXPECT_EQ(ServerMessage::ClockDifference(limit + 1, 0), std::nullopt);
    EXPECT_EQ(ServerMessage::ClockDifference(std::numeric_limits<std::int64_t>::min(), 1), std::nullopt);
    EXPECT_EQ(ServerMessage::ClockDifference(0, std::numeric_limits<std::int64_t>::min()), std::nullopt)
        << "a local clock at the limit cannot overflow either";
}

TEST(HeartbeatDecoder, SetsTheClockAndTheDifferenceWithoutAnEngine) {
    GameApp::ResetForTests();
    // Starts from 0, which is far from any real difference to the time in the message, so the
    // check at the end fails if the decoder does not write it.
    Message::ServerMessage::serverClientDiff = 0;
    GameApp::pingCount = 2;
    ByteArray beat = Body({0xCF, 0x6F, 0xE5, 0xCF, 0x8B, 0x01, 0x00, 0x00});  // 1700000001999
    Message::SceneMessage::mapHeartBeat(beat);
    // The clock keeps full seconds, so 1700000001999 becomes 1700000001000, while the difference
    // below is worked out from the unrounded time.
    EXPECT_EQ(GameApp::getServerTime(), 1700000001000);
    EXPECT_EQ(GameApp::pingCount.load(), 0);
    // The local time is read again here, a little after the decoder read it, so the two
    // differences may be apart by up to a minute.
    EXPECT_NEAR(static_cast<double>(Message::ServerMessage::serverClientDiff.load()),
                static_cast<double>(1700000001999 - Message::ServerMessage::LocalNowMilliseconds()), 60000.0);
    // The clock is static, so the time set here is cleared before another test can read it.
    GameApp::ResetForTests();
}

}  // namespace
