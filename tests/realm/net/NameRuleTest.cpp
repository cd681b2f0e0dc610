#include "realm/net/NameRule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What every desk refuses as a name, and what it lets through to its own checks.
TEST(RealmNameRule, RefusesNoNameBlanksBrokenBytesAndCutTags) {
    struct Case {
        const char* what;
        std::string name;
        bool illegal;
    };
    const Case cases[] = {
        {"a name", "侠客", false},
        {"a name with a space inside", "云 中鹤", false},
        {"a closed tag", "<b>侠</b>", false},
        {"a lone closing bracket", "侠>客", false},
        {"empty", "", true},
        {"ASCII spaces", "   ", true},
        {"ideographic spaces", "\u3000\u3000\u3000", true},
        {"a tab and a no-break space", "\t\u00A0", true},
        {"a tag cut in the middle", "侠客<col", true},
        {"a closed tag, then a cut one", "<b>侠</b><", true},
        {"not UTF-8", std::string("\xE4\xBE", 2), true},
    };
    for (const Case& c : cases) EXPECT_EQ(realm::IsIllegalName(c.name), c.illegal) << c.what;
}

TEST(RealmNameRule, TheAlertCarriesTheIllegalNameCode) {
    // CMD_ALERT_MSG, then the code 2008 as a varint.
    EXPECT_EQ(realm::IllegalNameAlert(), (std::vector<std::uint8_t>{0x31, 0x75, 0xD8, 0x0F}));
}

}  // namespace
