/*
 * Tests how the account record is written to the preferences as JSON and read back, what damaged
 * or partial texts read as, and where the password and the token are kept. Most tests go through
 * Save and Get on the shared preferences, others call ToJson or Parse directly. The fixture resets
 * the stores around each test, so no record carries over to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/LoginCredentials.h"
#include "account/UserPersistentData.h"
#include "host/prefs/CredentialStore.h"
#include "host/prefs/Prefs.h"

namespace {

class UserPersistentDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Prefs::ResetForTests();
        host::CredentialStore::ResetForTests();
        // The token is static, shared by all records, so a value set by one test would otherwise
        // be seen by the next.
        UserPersistentDataVO::ResetForTests();
    }
    void TearDown() override {
        host::Prefs::ResetForTests();
        host::CredentialStore::ResetForTests();
    }
};

UserPersistentDataVO Sample() {
    UserPersistentDataVO vo;
    vo.nSelectedServerId = 7;
    vo.strServerName = "青龙";
    vo.strAccountName = "acc";
    // The role id is 2^53 + 1, which a double cannot hold: a reader going through doubles would
    // return 9007199254740992 and fail the comparisons.
    vo.userOwnRoleList.push_back({9007199254740993LL, {{101, true}, {102, false}}});
    vo.newServerId = 3;
    return vo;
}

TEST_F(UserPersistentDataTest, TheStoredTextHasTheKeysInTheirOrderWithoutSpaces) {
    UserPersistentData::Save(Sample());
    EXPECT_EQ(
        host::Prefs::GetString(UserPersistentData::KEY),
        R"({"nSelectedServerId":7,"strServerName":"青龙","strAccountName":"acc","strAccountPassword":"",)"
        R"("userOwnRoleList":[{"roleId":9007199254740993,"skillSettings":[{"skillId":101,"selected":true},)"
        R"({"skillId":102,"selected":false}]}],"newServerId":3})");
    // A default record still writes every key, with 0, an empty text or an empty list.
    EXPECT_EQ(UserPersistentData::ToJson(UserPersistentDataVO{}),
              R"({"nSelectedServerId":0,"strServerName":"","strAccountName":"","strAccountPassword":"",)"
              R"("userOwnRoleList":[],"newServerId":0})");
}

TEST_F(UserPersistentDataTest, ARecordReadsBackAsSavedAndNeverCarriesTheToken) {
    UserPersistentDataVO::SetToken(host::Secret("tok-secret"));
    UserPersistentData::Save(Sample());
    const auto read = UserPersistentData::Get();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, Sample());
    EXPECT_EQ(host::Prefs::GetString(UserPersistentData::KEY).find("tok-secret"), std::string::npos);
    // The token stays readable in memory after the save and the read; only the stored text must be
    // without it.
    EXPECT_EQ(UserPersistentDataVO::token().Reveal(), "tok-secret");
}

TEST_F(UserPersistentDataTest, TwoReadsAreIndependentRecords) {
    UserPersistentData::Save(Sample());
    auto first = UserPersistentData::Get();
    auto second = UserPersistentData::Get();
    // Changes just this copy; the second record and the stored text keep the old name until Save.
    first->strServerName = "changed";
    EXPECT_EQ(second->strServerName, "青龙");
    EXPECT_EQ(UserPersistentData::Get()->strServerName, "青龙") << "not stored until saved";
    UserPersistentData::Save(first);
    EXPECT_EQ(UserPersistentData::Get()->strServerName, "changed");
}

TEST_F(UserPersistentDataTest, TextsThatAreNoRecordReadAsNone) {
    EXPECT_FALSE(UserPersistentData::Get().has_value()) << "no key";
    // Covers the empty text, valid JSON that is not an object, an object cut short, and text that
    // is no JSON at all.
    const char* const texts[] = {"", "[]", "123", "\"text\"", "null", "{\"nSelectedServerId\":", "not json"};
    for (const char* text : texts) {
        host::Prefs::SetString(UserPersistentData::KEY, text);
        EXPECT_FALSE(UserPersistentData::Get().has_value()) << text;
    }
}

TEST_F(UserPersistentDataTest, MissingOrMistypedValuesReadAsTheirDefaults) {
    struct Case {
        const char* text;
        UserPersistentDataVO expected;
    };
    UserPersistentDataVO named;
    named.strServerName = "s";
    UserPersistentDataVO roleOnly;
    // The bare 3 in the list is no role and is skipped. The skill id "x" reads as 0, and a
    // selected value of 1 or a missing one reads as false.
    roleOnly.userOwnRoleList.push_back({5, {{0, false}, {8, false}}});
    UserPersistentDataVO wideRole;
    // This id does not fit in 32 bits, so role ids must be read as 64-bit numbers. Skill settings
    // that are no list read as an empty one.
    wideRole.userOwnRoleList.push_back({-9000000000LL, {}});
    // A mistyped value costs only itself: the texts, fractions and booleans given for numbers read
    // as 0 while the server name beside them is kept.
    const Case cases[] = {
        {"{}", {}},
        {R"({"strServerName":"s"})", named},  // no "newServerId": 0
        {R"({"nSelectedServerId":"7","strServerName":"s","newServerId":1.5})", named},
        {R"({"nSelectedServerId":4294967296,"strServerName":"s","newServerId":true})", named},
        {R"({"strServerName":"s","strAccountName":12,"userOwnRoleList":{}})", named},
        {R"({"userOwnRoleList":[3,{"roleId":5,"skillSettings":[{"skillId":"x","selected":1},{"skillId":8}]}]})",
         roleOnly},
        {R"({"userOwnRoleList":[{"roleId":-9000000000,"skillSettings":"none"}]})", wideRole},
    };
    for (const Case& c : cases) {
        const auto vo = UserPersistentData::Parse(c.text);
        ASSERT_TRUE(vo.has_value()) << c.text;
        EXPECT_EQ(*vo, c.expected) << c.text;
    }
}

TEST_F(UserPersistentDataTest, APasswordOfAnOlderBuildMovesToTheProtectedStore) {
    host::Prefs::SetString(UserPersistentData::KEY,
                           R"({"nSelectedServerId":2,"strAccountName":"acc","strAccountPassword":"pw1"})");
    // Reading has a side effect here: Get moves the password to the protected store under the
    // account name and returns the record with the field empty.
    auto vo = UserPersistentData::Get();
    ASSERT_TRUE(vo.has_value());
    EXPECT_EQ(vo->nSelectedServerId, 2);
    EXPECT_TRUE(vo->strAccountPassword.empty());
    EXPECT_EQ(LoginCredentials::RememberedPassword("acc").Reveal(), "pw1");
    EXPECT_FALSE(host::Prefs::HasKey(LoginCredentials::KeyOf("acc"))) << "not in the settings store";
    UserPersistentData::Save(vo);
    EXPECT_EQ(host::Prefs::GetString(UserPersistentData::KEY).find("pw1"), std::string::npos);
    // The field is filled by hand, so this save must drop the password by itself, without the help
    // of Get.
    vo->strAccountPassword = "typed";  // a caller that fills the field still stores it empty
    UserPersistentData::Save(vo);
    EXPECT_EQ(host::Prefs::GetString(UserPersistentData::KEY).find("typed"), std::string::npos);
}

TEST_F(UserPersistentDataTest, SavingNoneChangesNothing) {
    UserPersistentData::Save(Sample());
    UserPersistentData::Save(std::optional<UserPersistentDataVO>{});
    // An empty optional never equals a record, so this also proves that the earlier one is still
    // stored.
    EXPECT_EQ(UserPersistentData::Get(), Sample());
}

TEST(UserPersistentDataVOTest, AutoSkillReleaseSettingsTakeTheFirstEntryOfTheRole) {
    UserPersistentDataVO vo;
    vo.userOwnRoleList.push_back({1, {{11, true}, {12, false}, {13, true}}});
    vo.userOwnRoleList.push_back({2, {{21, true}}});
    // A second entry for role 1. The lookup stops at the first, so 99 must not appear; skill 12 is
    // left out because it is not selected.
    vo.userOwnRoleList.push_back({1, {{99, true}}});
    EXPECT_EQ(vo.GetAutoSkillReleaseSettings(1), (std::vector<std::int32_t>{11, 13}));
    EXPECT_EQ(vo.GetAutoSkillReleaseSettings(2), (std::vector<std::int32_t>{21}));
    // A role without an entry gives an empty list.
    EXPECT_TRUE(vo.GetAutoSkillReleaseSettings(3).empty());
}

}  // namespace
