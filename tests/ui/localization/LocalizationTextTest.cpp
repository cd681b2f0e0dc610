/*
 * Checks the shared LocalizationText table from XML in a bundle up to a text widget. WriteTable
 * packs a table into a bundle in a temporary folder and releases the registry's old copy; the next
 * GetText then loads it if no table is held. A table that is already loaded outlives a new bundle,
 * so a test that wants the new text read switches to another language code or calls ResetForTests.
 * Bundle folder, language and log are shared by the whole process, which is why TearDown clears
 * them after each test.
 */
#include "base/text/LocalizationText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "support/TestFolder.h"
#include "ui/localization/Localized.h"

namespace {

namespace fs = std::filesystem;

// Holds one entry per lookup rule: a repeated key, an empty text, an element that is not a
// TextKey, EN placed before CN, and an escaped ampersand.
const char* const kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<Localization>
  <Texts>
    <TextKey name="Team_wfcz"><CN>无法操作</CN><EN>Not possible</EN></TextKey>
    <TextKey name="Team_wfcz"><CN>第二条</CN></TextKey>
    <TextKey name="Empty"><CN></CN></TextKey>
    <Other name="Ignored"><CN>不读</CN></Other>
    <TextKey name="Clan1"><EN>Shaolin</EN><CN>少林</CN></TextKey>
    <TextKey name="Amp"><CN>甲 &amp; 乙</CN></TextKey>
  </Texts>
</Localization>)";

class LocalizationTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own, so that test runs side by side never share files.
        std::string pattern = (fs::temp_directory_path() / "localization_XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so pattern must be writable and is
        // copied to folder_ only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        host::Log::BindMainThread();
        // The lambda holds this fixture. Tests call Log::Pump before they count errors_.
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType type) {
            if (type == host::LogType::Error) errors_.push_back(message);
        });
    }
    void TearDown() override {
        LocalizationText::ResetForTests();
        host::BundleRegistry::Clear();
        host::Log::ResetForTests();
        test::RemoveTree(folder_);
    }
    // Can be called again in one test to replace the bundle. A failed ASSERT here leaves only this
    // helper, not the calling test.
    void WriteTable(const std::string& text) {
        host::BundleWriter writer;
        writer.Add("Assets/Kelvast/Config/Localization/LocalizationText.xml", text);
        std::string error;
        ASSERT_TRUE(writer.Write(folder_ / LocalizationText::kBundle, error)) << error;
        host::BundleRegistry::Release(LocalizationText::kBundle, true);
    }

    fs::path folder_;
    std::vector<std::string> errors_;
};

TEST_F(LocalizationTextTest, LookupRules) {
    WriteTable(kTable);
    EXPECT_EQ(LocalizationText::GetText("Team_wfcz"), "无法操作") << "the first entry of a key wins";
    EXPECT_EQ(LocalizationText::GetText("Empty"), "No Text for Empty found");
    EXPECT_EQ(LocalizationText::GetText("Missing_key"), "Missing_key");
    EXPECT_EQ(LocalizationText::GetText("Ignored"), "Ignored") << "only TextKey entries count";
    EXPECT_EQ(LocalizationText::GetText("Clan1"), "少林");
    EXPECT_EQ(LocalizationText::GetText("Amp"), "甲 & 乙");
    EXPECT_EQ(LocalizationText::GetText(""), "");
    // Team_wfcz counted once, Empty, Clan1 and Amp make 4; the Other element adds nothing.
    EXPECT_EQ(LocalizationText::GetContent().size(), 4u);
}

TEST_F(LocalizationTextTest, LanguageChangeReloadsSameLanguageDoesNot) {
    WriteTable(kTable);
    EXPECT_EQ(LocalizationText::GetText("Clan1"), "少林");
    // Written while the first table is still in memory, so the old text shows that no reload took
    // place.
    WriteTable("<L><T><TextKey name=\"Clan1\"><CN>改了</CN><EN>Shaolin</EN></TextKey></T></L>");
    LocalizationText::SetLanguage("CN");
    EXPECT_EQ(LocalizationText::GetText("Clan1"), "少林") << "no reload for the same code";
    LocalizationText::SetLanguage("EN");
    EXPECT_EQ(LocalizationText::GetLanguage(), "EN");
    EXPECT_EQ(LocalizationText::GetText("Clan1"), "Shaolin");
    EXPECT_EQ(LocalizationText::GetText("Team_wfcz"), "Team_wfcz") << "no longer in the table";
    LocalizationText::SetLanguage("CN");
    EXPECT_EQ(LocalizationText::GetText("Clan1"), "改了");
}

// A table that could not be loaded (no bundle yet, or a document that cannot be read) is tried
// again at the next lookup, in the same language; the failures are logged once until a load works.
TEST_F(LocalizationTextTest, AFailedLoadIsTriedAgainAtTheNextLookup) {
    // No bundle exists yet, so both lookups try to load, fail and give back the key.
    EXPECT_EQ(LocalizationText::GetText("Clan1"), "Clan1");
    EXPECT_EQ(LocalizationText::GetText("Clan2"), "Clan2");
    host::Log::Pump();
    EXPECT_EQ(errors_.size(), 1u) << "one failed load said, not one per lookup";
    WriteTable(kTable);
    EXPECT_EQ(LocalizationText::GetText("Clan1"), "少林");

    LocalizationText::ResetForTests();
    // TextKey is never closed, so the document is refused as a whole, even its well-formed start.
    WriteTable("<L><T><TextKey name=\"a\"><CN>x</CN></T></L>");
    EXPECT_EQ(LocalizationText::GetText("Clan1"), "Clan1");
    WriteTable(kTable);
    EXPECT_EQ(LocalizationText::GetText("Clan1"), "少林");
    EXPECT_EQ(LocalizationText::GetLanguage(), "CN");
    host::Log::Pump();
    // One error for the absent bundle and one for the broken document.
    EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(LocalizationTextTest, UnreadableTablesGiveTheKeys) {
    for (const char* text : {"<L><T><TextKey name=\"a\"><CN>x</CN></T></L>", "", "<L/>", "<L><T/></L>"}) {
        LocalizationText::ResetForTests();
        WriteTable(text);
        EXPECT_EQ(LocalizationText::GetText("a"), "a") << text;
    }
    std::string deep = "<L><T><TextKey name=\"a\"><CN>";
    // 100000 open elements would exhaust the stack of a parser that recursed without a depth
    // limit.
    for (int i = 0; i < 100000; ++i) deep += "<b>";
    LocalizationText::ResetForTests();
    WriteTable(deep);
    EXPECT_EQ(LocalizationText::GetText("a"), "a") << "refused, not a stack overflow";
    // An entry without a name attribute must be passed over without spoiling the lookup.
    WriteTable("<L><T><TextKey><CN>no name</CN></TextKey></T></L>");
    LocalizationText::ResetForTests();
    EXPECT_EQ(LocalizationText::GetText("x"), "x");
}

TEST_F(LocalizationTextTest, InnerTextOfNestedMarkup) {
    std::unordered_map<std::string, std::string> content;
    std::string error;
    ASSERT_TRUE(LocalizationText::ParseContent(
        "<L><T><TextKey name=\"k\"><CN>前<b>中</b><![CDATA[<后>]]></CN></TextKey></T></L>", "CN", content,
        error));
    // The text before the nested element, the text inside it and the CDATA section are joined in
    // document order; the CDATA keeps its angle brackets as plain characters.
    EXPECT_EQ(content.at("k"), "前中<后>");
    EXPECT_FALSE(LocalizationText::ParseContent("<L><T>", "CN", content, error));
    EXPECT_EQ(error, "unexpected end of data");
}

TEST_F(LocalizationTextTest, TheFixtureTable) {
    // Only the registry is pointed at the fixture bundles. folder_ still names the temporary
    // folder, so TearDown deletes that one.
    host::BundleRegistry::SetFolder(CLIENT_BUNDLE_DIR);
    EXPECT_EQ(LocalizationText::GetText("Clan1"), "少林");
    EXPECT_EQ(LocalizationText::GetText("ERR_CODE_1"), "服务器繁忙");
}

TEST_F(LocalizationTextTest, LocalizedTextAtTheFirstFrame) {
    WriteTable(kTable);
    host::ManualClock clock;
    host::Engine engine(clock);
    host::GameObject& object = host::GameObject::Create("Title");
    host::Text& text = object.AddComponent<host::Text>();
    Localized& localized = object.AddComponent<Localized>();
    // The key has to be set before the first Step, which is when the component fills in the text
    // beside it.
    localized.m_keyOfValue = "Clan1";
    engine.Step();
    EXPECT_EQ(text.text, "少林");
    // Changes the widget at once, without another frame.
    localized.ResetTextValue("Team_wfcz");
    EXPECT_EQ(text.text, "无法操作");
    EXPECT_TRUE(object.AddComponent<LocalizationFlags>().localization);
}

}  // namespace
