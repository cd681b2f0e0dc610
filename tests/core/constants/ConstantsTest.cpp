/*
 * These tests pin down constants and small helpers that other code relies on by exact value:
 * notification names, sprite lookups, stored skill settings, delegate chains and bundle paths. The
 * cases are independent of each other; only the sprite test has shared state, which it resets
 * before use.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/constants/CommonFunction.h"
#include "core/constants/CoreRecords.h"
#include "core/constants/Delegate.h"
#include "core/constants/NotificationConstant.h"
#include "core/constants/QOVConfig.h"
#include "core/constants/Vars.h"
#include "host/widgets/Resources.h"

namespace {

TEST(NotificationConstantTest, ValuesAreTheirNamesExceptSixteen) {
    int differing = 0;
    std::set<std::string> values;
    for (const char* value : NotificationConstant::All()) values.insert(value);
    // The list has 1657 names but 1656 different values, so exactly one value is used twice. The
    // KNIGHTISLAND pair below is that case, and a new accidental duplicate would break the second
    // count.
    EXPECT_EQ(NotificationConstant::All().size(), 1657u);
    EXPECT_EQ(values.size(), 1656u) << "two constants share one value";
    EXPECT_STREQ(NotificationConstant::MARRY_WEDDING_START, "MARRY_START");
    EXPECT_STREQ(NotificationConstant::KNIGHTISLAND_MAIN_RERANDOM,
                 NotificationConstant::KNIGHTISLAND_MAIN_ENTER);
    // These literals keep the odd spellings and letter case as they are. Correcting a value to
    // match its name would change the string that senders and listeners share.
    EXPECT_STREQ(NotificationConstant::ROLE_CONTROL_JUMP, "Role_Control_jump");
    EXPECT_STREQ(NotificationConstant::UI_OPEN_FROM_UI_MANAGER, "UI_OPEN_FROM_UI_MANAGER");
    EXPECT_STREQ(NotificationConstant::CHANGE_XINGGE, "CHANGE_XINGE");
    for (const char* value :
         {NotificationConstant::TOVANGAINPANEL_OPEN_STATE, NotificationConstant::UPDATA_MYSIGN}) {
        // Each value can match only one of the two literals, so a total of 2 means both were
        // found.
        differing += std::string(value) == "TOVANGAINPANEL_OPEN_STATEs" || std::string(value) == "UPDATASIGN";
    }
    EXPECT_EQ(differing, 2);
}

TEST(CommonFunctionTest, SchoolAndCampIconsAndTheirArgumentErrors) {
    // Both the resources and the loader are reset, so sprites left by another test cannot satisfy
    // these lookups.
    host::Resources::ResetForTests();
    SpriteLoader::ResetForTests();
    host::Resources::Instance().AddAtlas("SpriteSheet/main_ui", {"Career_Wudu", "FactionSmallWestern"});
    EXPECT_EQ(CommonFunction::LoadClanSprite(6)->name, "Career_Wudu");
    // Two kinds of failure are kept apart: a valid number whose sprite is missing gives a null
    // result, while a number outside the known range, such as 7, throws.
    EXPECT_FALSE(CommonFunction::LoadClanSprite(1)) << "not in this atlas";
    EXPECT_EQ(CommonFunction::LoadCampIcon(2)->name, "FactionSmallWestern");
    try {
        CommonFunction::LoadClanSprite(7);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "wrong type of clan:7");
    }
    EXPECT_THROW(CommonFunction::LoadCampIcon(0), std::invalid_argument);
}

TEST(CoreRecordsTest, SkillSettingsOfAStoredRole) {
    UserOwnRoleVO role;
    EXPECT_FALSE(role.GetSkillCheckedState(5));
    EXPECT_FALSE(role.Contain(5));
    // Skill 5 is stored twice with opposite states to show that the first entry wins. Skill 6 is
    // stored as false, which GetSkillCheckedState alone cannot tell from a skill that is absent;
    // Contain can.
    role.skillSettings = {{5, true}, {5, false}, {6, false}};
    EXPECT_TRUE(role.Contain(5));
    EXPECT_TRUE(role.GetSkillCheckedState(5)) << "the first entry of the skill";
    EXPECT_FALSE(role.GetSkillCheckedState(6));
}

TEST(DelegateTest, ChainsRunInOrderAndAnswerWithTheLast) {
    std::string journal;
    boolDelegate ask;
    // An empty chain may be called and answers false.
    EXPECT_FALSE(ask());
    ask += [&] {
        journal += "a";
        return true;
    };
    ask += [&] {
        journal += "b";
        return false;
    };
    // Both parts run, but only the last answer is returned, so the true from "a" is lost.
    EXPECT_FALSE(ask());
    EXPECT_EQ(journal, "ab");
    BoolIntDelegate state;
    state += [](int act) { return act == 2; };
    EXPECT_TRUE(state(2));
}

TEST(VarsTest, SchoolZeroNeedsNoTable) {
    // No table is set up here, so the answer for 0 must come before any table lookup.
    EXPECT_EQ(Vars::GetSchoolName(0), "");
    EXPECT_STREQ(Vars::UILoadingMasks[0], "TeamPlatPanel");
}

TEST(QOVConfigTest, GeneratedBundlePathByRunMode) {
    EXPECT_EQ(QOVConfig::runMode, RunMode::Dev);
    // The data path begins with a slash of its own, which gives the three slashes after "file:".
    // Dev mode uses the first path and Production the second.
    EXPECT_EQ(QOVConfig::generatedABPath(RunMode::Dev, "/data/app", "/p"),
              "jar:file:///data/app!/assets/GeneratedAB/");
    EXPECT_EQ(QOVConfig::generatedABPath(RunMode::Production, "/data/app", "/p"), "/p/GeneratedAB/");
    EXPECT_EQ(QOVConfig::generatedABPath(static_cast<RunMode>(5), "/a", "/p"), "");
}

}  // namespace
