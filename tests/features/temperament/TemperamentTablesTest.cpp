// The temperament tables as parsed rows, and the requirement list of a temperament buff.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "role/CharacterEffectPo.h"
#include "features/temperament/CharacterPo.h"

namespace {

// The second trait has no maxValue attribute, and the missing number reads as 0 instead of failing
// the row.
TEST(TemperamentTables, RowsHoldTheirColumnsAsParsed) {
    const std::vector<CharacterPo> traits = CharacterPo::XmlParse(
        R"(<RECORDS><R id="1" name="内敛|张扬" maxValue="100"/><R id="2" name="仁|义"/></RECORDS>)");
    ASSERT_EQ(traits.size(), 2u);
    EXPECT_EQ(traits[0].id, 1);
    EXPECT_EQ(traits[0].name, "内敛|张扬");
    EXPECT_EQ(traits[0].maxValue, 100);
    EXPECT_EQ(traits[1].maxValue, 0);

    // The texts must stay raw: the bars and the (color=...) marks are still there after parsing,
    // so splitting them is left to whoever uses the row.
    const std::vector<CharacterEffectPo> buffs = CharacterEffectPo::XmlParse(
        R"(<RECORDS><R id="7" name="侠骨" pictureMerge="xingge_ui" icon="x7" )"
        R"(description="(color=#ff0000)内敛30(/color)|攻击+5" needCharacter="1|30,2|-20" effect="3|5"/></RECORDS>)");
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs[0].pictureMerge, "xingge_ui");
    EXPECT_EQ(buffs[0].description, "(color=#ff0000)内敛30(/color)|攻击+5");
    EXPECT_EQ(buffs[0].effect, "3|5");
}

// Commas part the items and a bar parts trait from value, so "1|30,2|-20" gives (1, 30) and (2,
// -20), in the order written.
TEST(TemperamentTables, TheRequirementListReadsTraitAndValuePairs) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> items;
    } cases[] = {
        {"", {}},
        {"1|30", {{1, 30}}},
        {"1|30,2|-20", {{1, 30}, {2, -20}}},
        {"3|0", {{3, 0}}},
    };
    for (const Case& c : cases) {
        CharacterEffectPo row;
        row.needCharacter = c.text;
        std::vector<std::pair<int, int>> items;
        for (const CharacterEffectPo::Need& need : row.NeedCharacterItems())
            items.emplace_back(need.traitId, need.value);
        EXPECT_EQ(items, c.items) << c.text;
    }
    // These lack a value, have an empty value, have a trait that is no number, or end in an empty
    // item. A wholly empty text is fine and gives no items, but an empty item after a comma
    // throws.
    for (const char* bad : {"1", "1|", "a|3", "1|30,"}) {
        CharacterEffectPo row;
        row.needCharacter = bad;
        EXPECT_ANY_THROW(row.NeedCharacterItems()) << bad;
    }
}

}  // namespace
