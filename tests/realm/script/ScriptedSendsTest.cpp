// The realm's messages given on the command line (--send), as the bytes they stand for.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "realm/script/ScriptedSends.h"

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

}  // namespace
