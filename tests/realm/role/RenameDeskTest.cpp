#include <gtest/gtest.h>

#include "realm/role/RenameDesk.h"

namespace {

using realm::Bytes;
using realm::RenameDesk;

TEST(RenameDesk, ReadsTheNameOfWholeRequestsOnly) {
    const std::pair<Bytes, std::optional<std::string>> cases[] = {
        {{0x58, 0x04, 0x03, 0x00, 0x61, 0x62, 0x63}, "abc"},
        {{0x58, 0x04, 0x00, 0x00}, ""},
        {{0x58, 0x04, 0x03, 0x00, 0x61, 0x62}, std::nullopt},
        {{0x58, 0x04, 0xFF, 0xFF, 0x61}, std::nullopt},
        {{0x58, 0x04, 0x03}, std::nullopt},
        {{0x59, 0x04, 0x01, 0x00, 0x61}, std::nullopt},
    };
    for (const auto& [payload, name] : cases) EXPECT_EQ(RenameDesk::Parse(payload), name);
}

TEST(RenameDesk, AnswersTheResultAndTheNameOnlyOnSuccess) {
    EXPECT_EQ(RenameDesk::Answer(1, "abc"), (Bytes{0x58, 0x04, 0x01, 0x03, 0x00, 0x61, 0x62, 0x63}));
    EXPECT_EQ(RenameDesk::Answer(2, "abc"), (Bytes{0x58, 0x04, 0x02}));
}

}  // namespace
