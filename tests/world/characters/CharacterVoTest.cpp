/*
 * Checks the plain data rules of a character record without any scene: how a stored name is read
 * back, how a change of dress remembers the previous one, and what a fresh record holds. Each test
 * builds its own records, so they share no state.
 */
#include <gtest/gtest.h>

#include "base/text/LocalizationText.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"

namespace {

// A single underscore anywhere is enough to hide the name, and an empty name stays empty. Only
// reading is affected: storedName still gives the original text.
TEST(CharacterVoTest, NamesWithAnUnderscoreReadAsTheDefaultName) {
    const std::string placeholder = LocalizationText::GetText("Default_Name");
    struct Case {
        const char* stored;
        std::string reads;
    };
    const Case cases[] = {{"剑客_1024", placeholder},
                          {"_", placeholder},
                          {"abc_", placeholder},
                          {"李逍遥", "李逍遥"},
                          {"", ""}};
    for (const Case& c : cases) {
        CharacterVo record;
        record.name(c.stored);
        EXPECT_EQ(record.name(), c.reads) << c.stored;
        EXPECT_EQ(record.storedName(), c.stored);
    }
}

TEST(CharacterVoTest, DressChangesKeepTheLastFashions) {
    CharacterVo record;
    record.bodyDressId = 1;
    record.horseDressId = 2;
    record.wingDressId = 3;
    record.weaponDressId = 4;
    record.faceDressId = 9;
    record.setCurrentDress(5, 6, 7, 8);
    EXPECT_EQ((std::array{record.bodyDressId, record.horseDressId, record.wingDressId, record.weaponDressId}),
              (std::array{5, 6, 7, 8}));
    EXPECT_EQ((std::array{record.lastBodyDressId, record.lastHorseDressId, record.lastWingDressId,
                          record.lastWeaponDressId}),
              (std::array{1, 2, 3, 4}));
    // The same values again still count as a change: the last fashions move from 1 to 4 up to 5 to
    // 8.
    record.setCurrentDress(5, 6, 7, 8);
    EXPECT_EQ((std::array{record.lastBodyDressId, record.lastHorseDressId, record.lastWingDressId,
                          record.lastWeaponDressId}),
              (std::array{5, 6, 7, 8}));
    // The face is not part of setCurrentDress and keeps its value.
    EXPECT_EQ(record.faceDressId, 9);
}

TEST(CharacterVoTest, AFreshRecordStandsAtTheOrigin) {
    CharacterVo record;
    EXPECT_EQ(record.pos, glm::vec3(0, 0, 0));
    EXPECT_EQ(record.targetPos, glm::vec3(0, 0, 0));
    EXPECT_EQ(record.state, RoleType::STATE_STAND);
    EXPECT_EQ(record.type, RoleType::STORY_ROLE);
    EXPECT_FALSE(record.buffs);
    EXPECT_FALSE(record.gatherDic);
    // An angle beyond a full turn isn't wrapped into 0 to 360.
    record.direct(-725.5f);
    EXPECT_EQ(record.direct(), -725.5f);  // kept as given
}

}  // namespace
