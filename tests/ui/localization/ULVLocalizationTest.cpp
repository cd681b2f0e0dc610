#include "ui/localization/ULVLocalization.h"

#include <gtest/gtest.h>

#include "core/seam/SeamOverride.h"
#include "host/prefs/Prefs.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIAssetSeams.h"

namespace {

// The parallel-line table in the built-in resources and a settings store in memory.
class ULVLocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Resources::ResetForTests();
        host::Prefs::ResetForTests();
        ULVLocalization::ResetForTests();
        host::Resources::Instance().Add(
            "Localization_KEY",
            "KEY\r\n\"Team_wfcz\"\r\n Clan1 \r\nEmpty\r\nTeam_wfcz\r\nMulti\r\n\r\nAfter\r\n");
        host::Resources::Instance().Add(
            "Localization_CN",
            "CN\r\n无法操作\r\n少林\r\n空\r\n第二条\r\n第一行\\n第二行 \"引\"\r\nx\r\n后\r\n");
        host::Resources::Instance().Add("Localization_EN", "EN\nNot possible\nShaolin\n");
    }
    void TearDown() override {
        ULVLocalization::ResetForTests();
        host::Prefs::ResetForTests();
        host::Resources::ResetForTests();
    }
};

TEST_F(ULVLocalizationTest, KeysAndTextsPairUpLineForLine) {
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"Team_wfcz", "无法操作"},       // quotes dropped from the key; the first of a key wins
        {" Team_wfcz ", "无法操作"},     // the asked key is trimmed too
        {"Clan1", "少林"},               // and so is the stored one
        {"Multi", "第一行\n第二行 引"},  // "\n" written out breaks the line, quotes go
        {"After", "After"},              // past the empty line nothing was read
        {"Missing \"x\"", "Missing x"},  // no match: the key, without its quotes
    };
    for (const auto& c : cases) EXPECT_EQ(ULVLocalization::Get(c.key), c.text) << c.key;
}

TEST_F(ULVLocalizationTest, TheLanguageIsTheStoresAndTheTableIsReadOnceInIt) {
    EXPECT_EQ(ULVLocalization::Language(), LANGUAGE::CN) << "nothing stored";
    host::Prefs::SetString(ULVLocalization::kLanguageKey, "Klingon");
    EXPECT_EQ(ULVLocalization::Language(), LANGUAGE::CN) << "no such language";
    ULVLocalization::SetLanguage(LANGUAGE::EN);
    EXPECT_EQ(host::Prefs::GetString(ULVLocalization::kLanguageKey), "EN");
    EXPECT_EQ(ULVLocalization::Language(), LANGUAGE::EN);
    EXPECT_EQ(ULVLocalization::Get("Clan1"), "Shaolin");
    ULVLocalization::SetLanguage(LANGUAGE::CN);
    EXPECT_EQ(ULVLocalization::Get("Clan1"), "Shaolin") << "read once";
}

TEST_F(ULVLocalizationTest, TheTextsComeThroughTheResourceManagerWhenItIsThere) {
    std::vector<std::string> asked;
    SeamOverride seam(UIAssetSeams::Instance().loadResourceText,
                      [&](const std::string& path) -> std::optional<std::string> {
                          asked.push_back(path);
                          return std::nullopt;  // refused: a scene is loading
                      });
    EXPECT_EQ(ULVLocalization::Get("Clan1"), "Clan1");
    EXPECT_EQ(asked, (std::vector<std::string>{"Localization_KEY", "Localization_CN"}));
}

}  // namespace
