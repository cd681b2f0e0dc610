// The realm's messages given on the command line (--send) and its record of what it sent
// (--record-sends), as the bytes they stand for.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "realm/script/ScriptedSends.h"
#include "realm/script/SendRecorder.h"

namespace {

using realm::Bytes;

TEST(ScriptedSends, ACommandIdAndHexBytesAreTheMessageAsItTravels) {
    EXPECT_EQ(realm::ScriptedSends::Parse("20109:ffffffff07"),
              (Bytes{0x8D, 0x4E, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}));
    EXPECT_EQ(realm::ScriptedSends::Parse("20101:"), (Bytes{0x85, 0x4E}));
    EXPECT_EQ(realm::ScriptedSends::Parse("65535:0A"), (Bytes{0xFF, 0xFF, 0x0A}));
    for (const char* broken :
         {"20109", ":00", "x:00", "65536:00", "-1:00", "20109:0", "20109:zz", "20109:0x1"})
        EXPECT_EQ(realm::ScriptedSends::Parse(broken), std::nullopt) << broken;
}

TEST(SendRecorder, FramesBecomeTheFuzzTargetsMessagesWithoutHeartbeats) {
    // Three frames (four-byte big-endian lengths): 20108 with floor 1, a heartbeat answer (18202,
    // 1A 47) and an empty 19001; then a frame cut short.
    const Bytes sent{0,    0, 0, 3, 0x8C, 0x4E, 0x01, 0, 0, 0, 3, 0x1A, 0x47,
                     0x05, 0, 0, 0, 2,    0x39, 0x4A, 0, 0, 0, 9, 0x01};
    std::size_t messages = 0;
    EXPECT_EQ(realm::SendRecorder::SeedMessages(sent, messages),
              (Bytes{0x03, 0x00, 0x8C, 0x4E, 0x01, 0x02, 0x00, 0x39, 0x4A}));
    EXPECT_EQ(messages, 2u);
}

}  // namespace
