// The command line's world trace option: a world id (0 the hero) or a clear error.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ClientOptions.h"

namespace {

TEST(ClientOptionsTest, TheAnimationTraceTakesAWorldIdOrExplainsWhatItNeeds) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::int32_t> id;
        std::string error;
    };
    const std::string needs = "--trace-anim needs a world id (0 the hero), not ";
    const std::vector<Case> cases{
        {{"--trace-anim", "0"}, 0, ""},
        {{"--dump-world", "--trace-anim", "8001"}, 8001, ""},
        {{"--dump-world"}, std::nullopt, ""},
        {{"--trace-anim"}, std::nullopt, "--trace-anim needs a world id"},
        {{"--trace-anim", "-1"}, std::nullopt, needs + "'-1'"},
        {{"--trace-anim", "hero"}, std::nullopt, needs + "'hero'"},
        {{"--trace-anim", "12x"}, std::nullopt, needs + "'12x'"},
        {{"--trace-anim", "99999999999"}, std::nullopt, needs + "'99999999999'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::string error;
        const std::optional<ClientOptions> options = ParseClientOptions(c.args, error);
        EXPECT_EQ(error, c.error);
        ASSERT_EQ(options.has_value(), c.error.empty());
        if (options) {
            EXPECT_EQ(options->traceAnim, c.id);
        }
    }
    EXPECT_NE(std::string(ClientUsage()).find("--trace-anim ID"), std::string::npos);
}

}  // namespace
