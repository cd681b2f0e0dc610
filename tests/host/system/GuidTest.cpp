/*
 * Draws a thousand GUID texts and checks the form of each, then that all were different. The fixed
 * positions follow from the 8-4-4-4-12 layout.
 */
#include "host/system/Guid.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(GuidTest, EachTextIsANewRandomGuidInTheLowerCaseForm) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = host::Guid::NewText();
        // Stops on a wrong length, because the indexes below reach up to 23.
        ASSERT_EQ(text.size(), 36u) << text;
        for (std::size_t at : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[at], '-') << text;
        EXPECT_EQ(text[14], '4') << "version 4: " << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << "RFC 4122 variant: " << text;
        std::string digits = text;
        std::erase(digits, '-');
        EXPECT_EQ(digits.find_first_not_of("0123456789abcdef"), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
