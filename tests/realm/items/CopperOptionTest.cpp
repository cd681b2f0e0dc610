// The realm's --copper option: the role's copper told at every role login; broken amounts refused.

#include <gtest/gtest.h>

#include <string>

#include "realm/Process.h"
#include "support/Executables.h"
#include "support/TextSearch.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;

TEST(CopperOption, TheRealmRefusesAnAmountThatIsNoneAndNamesTheOption) {
    // Each value probes one edge of the parser: below 0, no digits, empty, one past the largest
    // signed 32-bit number (2147483647), and digits with a tail, which a parser that stops at the
    // first non-digit would take for 12.
    for (const char* value : {"-1", "x", "", "2147483648", "12abc"}) {
        test::Process realm(test::kBin + "realm", {"--copper", value});
        ASSERT_TRUE(realm.Started());
        EXPECT_EQ(realm.Wait(kPatience), 2) << value;
        EXPECT_TRUE(test::Has(realm.err, "realm: --copper needs an amount from 0")) << realm.err;
    }
    test::Process help(test::kBin + "realm", {"--help"});
    ASSERT_TRUE(help.Started());
    EXPECT_EQ(help.Wait(kPatience), 0);
    EXPECT_TRUE(test::Has(help.err, "  --copper N ")) << help.err;
}

}  // namespace
