// The realm's guild activity options: each flag sets its own choice and leaves the others, an
// option of another area is left to it, and the usage lists every flag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "realm/guildwar/GuildActivityOptions.h"

namespace {

TEST(GuildActivityOptionsTest, EachFlagSetsItsChoice) {
    struct Case {
        std::string arg;
        bool taken;
        bool activities, previewFirst, fightLost;
    };
    const std::vector<Case> cases = {
        {"--guild-activities", true, true, false, false},
        {"--guild-boss-preview-first", true, false, true, false},
        {"--guild-boss-lost", true, false, false, true},
        {"--guild", false, false, false, false},
        {"--guild-boss-won", false, false, false, false},
    };
    for (const Case& c : cases) {
        realm::GuildActivityOptions options;
        std::string word = c.arg;
        std::string realmWord = "realm";
        char* argv[] = {realmWord.data(), word.data()};
        int i = 1;
        std::string error;
        EXPECT_EQ(options.Take(i, 2, argv, error), c.taken) << c.arg;
        EXPECT_EQ(i, 1) << c.arg << " takes no value";
        EXPECT_TRUE(error.empty()) << c.arg << ": " << error;
        EXPECT_EQ(options.activities, c.activities) << c.arg;
        EXPECT_EQ(options.previewFirst, c.previewFirst) << c.arg;
        EXPECT_EQ(options.fightLost, c.fightLost) << c.arg;
    }
    const std::string usage = realm::GuildActivityOptions::kUsage;
    for (const char* flag : {"--guild-activities ", "--guild-boss-preview-first ", "--guild-boss-lost "})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
