// The realm's --copper option: the role's copper told at every role login; broken amounts refused.

#include <gtest/gtest.h>

#include <string>

#include "realm/Process.h"

namespace {

using namespace std::chrono_literals;

const std::string kBin = std::string(CLIENT_BINARY_DIR) + "/bin/";
constexpr auto kPatience = 60s;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CopperOption, TheRealmRefusesAnAmountThatIsNoneAndNamesTheOption) {
    for (const char* value : {"-1", "x", "", "2147483648", "12abc"}) {
        test::Process realm(kBin + "realm", {"--copper", value});
        ASSERT_TRUE(realm.Started());
        EXPECT_EQ(realm.Wait(kPatience), 2) << value;
        EXPECT_TRUE(Has(realm.err, "realm: --copper needs an amount from 0")) << realm.err;
    }
    test::Process help(kBin + "realm", {"--help"});
    ASSERT_TRUE(help.Started());
    EXPECT_EQ(help.Wait(kPatience), 0);
    EXPECT_TRUE(Has(help.err, "  --copper N ")) << help.err;
}

}  // namespace
