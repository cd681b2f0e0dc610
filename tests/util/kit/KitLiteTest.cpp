/*
 * These tests compare KitLite's helpers with literal results: time and level texts, colour markup,
 * parsing of table strings, intrusive links, container copies, wide screens, sprites and text
 * fitting. KitLiteText starts each test with the localisation state reset, so unit texts come out
 * as their keys, while one separate test loads a small table to see the translated forms.
 * KitLiteWidgets builds a clock, an engine and a few named atlases, because the sprite and text
 * helpers work on scene objects and loaded sheets. Both fixtures reset static state in SetUp,
 * which keeps one test's table or atlas out of the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/TextMetrics.h"
#include "ui/tips/LocalizedTexts.h"
#include "util/kit/KitLite.h"

namespace {

// Without a localisation table every unit text reads as its key, which shows where each unit goes.
class KitLiteText : public ::testing::Test {
protected:
    // Runs before each test of this fixture, so a table loaded elsewhere in the same process
    // cannot replace the keys expected below.
    void SetUp() override { LocalizationText::ResetForTests(); }
};

TEST_F(KitLiteText, Durations) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // 3725 s is 62 min 5 s, so the minute form gives 62:05 and does not roll over into hours.
    // Likewise 90061 s is 25 h 1 min 1 s, and the hour form keeps 25. The second argument of
    // GetTimeFormatDHMS is a bit mask: 1 days, 2 hours, 4 minutes, 8 seconds. With 4 + 8, 59 s
    // still shows a zero minute, whereas 3000 s with 1 + 2 has neither a day nor an hour and gives
    // an empty text.
    const Case cases[] = {
        {KitLite::GetTimeFormatFS(3725), "62:05"},
        {KitLite::GetTimeFormatFS(5, true), "00Activity_fen05Gang_Second"},
        {KitLite::GetTimeFormatHFS(3725), "01:02:05"},
        {KitLite::GetTimeFormatHFS(90061, true), "25Gang_Hour01Activity_fen01Gang_Second"},
        {KitLite::GetTimeFormatHF(36000), "10:00"},
        {KitLite::GetTimeFormatHF(600), "00:10"},
        {KitLite::GetTimeFormatHF(3 * 3600 + 5 * 60), "03:05"},
        {KitLite::GetTimeFormatHF(59, true), ""},
        {KitLite::GetTimeFormatHF(3660, true), "1Gang_Hour1Gang_Minute"},
        {KitLite::GetTimeFormatHF(3600, true), "1Gang_Hour"},
        // A day dropped, not folded into the hours.
        {KitLite::GetTimeFormatDHMS(86400 + 3600 + 61, 2 + 4 + 8), "1Gang_Hour1Gang_Minute1Gang_Second"},
        {KitLite::GetTimeFormatDHMS(86400 + 3600 + 61, 15), "1Gang_DAY1Gang_Hour1Gang_Minute1Gang_Second"},
        {KitLite::GetTimeFormatDHMS(59, 4 + 8), "0Gang_Minute59Gang_Second"},
        {KitLite::GetTimeFormatDHMS(3000, 1 + 2), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// Uses plain TEST because it needs a table instead of the fixture's bare keys. Two keys stand for
// minutes: GetTimeFormatFS reads Activity_fen, while the other two formats read Gang_Minute, so
// both must be present.
TEST(KitLiteLocalised, ChineseUnitsComeFromTheTable) {
    LocalizedTexts texts({{"Activity_fen", "分"},
                          {"Gang_Second", "秒"},
                          {"Gang_Hour", "小时"},
                          {"Gang_Minute", "分钟"},
                          {"Gang_DAY", "天"},
                          {"Clan4", "少林"}});
    EXPECT_EQ(KitLite::GetTimeFormatFS(3725, true), "62分05秒");
    EXPECT_EQ(KitLite::GetTimeFormatHF(3660, true), "1小时1分钟");
    EXPECT_EQ(KitLite::GetTimeFormatDHMS(90061, 15), "1天1小时1分钟1秒");
    EXPECT_EQ(KitLite::GetCareer(4), "少林");
}

TEST_F(KitLiteText, OpenDaysAndLevels) {
    // Day 7 has its own word in each form: 天 in the long one, 日 in the short one.
    EXPECT_EQ(KitLite::getOpenTime("7"), "星期天");
    EXPECT_EQ(KitLite::getOpenTime("1|3|5"), "星期一丶星期三丶星期五");
    EXPECT_EQ(KitLite::getOpenTime(""), "");
    // Blanks count as no days at all, the same as an empty text.
    EXPECT_EQ(KitLite::getOpenTime("   "), "");
    // The short form writes its prefix once and then the bare day numbers, where the long form
    // repeats the full day name.
    EXPECT_EQ(KitLite::getOpenTimeInShort("1|3|5"), "每周一丶三丶五");
    EXPECT_EQ(KitLite::getOpenTimeInShort("7"), "每周日");
    EXPECT_EQ(KitLite::getOpenTimeInShort(""), "");
    // The largest 32-bit level is still not over, so no int can make this true by size alone.
    EXPECT_FALSE(KitLite::IsLevelOver(2147483647));
    EXPECT_EQ(KitLite::GetLevelString(-3, true), "-3");
    // At level 80 the result is the bare number: neither the suffix passed in nor a colour tag is
    // added.
    EXPECT_EQ(KitLite::GetLevelStringWithColor(80, "级"), "80");
    // Career 0 reads as the filter's "all" entry, 6 still has a clan key, and 7 lies past the last
    // one and gives an empty text.
    EXPECT_EQ(KitLite::GetCareer(0), "Filter_AllClan");
    EXPECT_EQ(KitLite::GetCareer(6), "Clan6");
    EXPECT_EQ(KitLite::GetCareer(7), "");
}

TEST_F(KitLiteText, ColoursAndMarkup) {
    EXPECT_EQ(KitLite::GetQualityColorText(3, "剑"), "<color=#1f64f6>剑</color>");
    EXPECT_EQ(KitLite::GetQualityColorText(5, "x"), "<color=#e09b01>x</color>");
    // Qualities 0 and 6 lie outside the coloured range, and the whole text is dropped, not
    // returned uncoloured.
    EXPECT_EQ(KitLite::GetQualityColorText(0, "x"), "");
    EXPECT_EQ(KitLite::GetQualityColorText(6, "x"), "");
    // The colour follows the number: 150 is red, 200 green.
    EXPECT_EQ(KitLite::GetBuffShortName(150, "毒"), "<color=#ff0000>毒</color>");
    EXPECT_EQ(KitLite::GetBuffShortName(200, "盾"), "<color=#00ff00>盾</color>");
    EXPECT_EQ(KitLite::ParseColorString("(color=#ff0000)红(/color)\\n下一行"),
              "<color=#ff0000>红</color>\n下一行");
}

TEST_F(KitLiteText, TableTexts) {
    EXPECT_EQ(KitLite::ParseVector3("1.5|2|-3", '|'), (KitLite::Vector3{1.5f, 2, -3}));
    // Exactly three numeric fields are needed here; a missing one and an unreadable one both throw
    // the same exception type.
    EXPECT_THROW(KitLite::ParseVector3("1|2", '|'), std::invalid_argument);
    EXPECT_THROW(KitLite::ParseVector3("1|x|3", '|'), std::invalid_argument);
    // The text is a list of key|value pairs split by commas, and the value under key 6 is wanted
    // wherever it stands. 9000000000 does not fit in 32 bits, so the result must stay 64-bit.
    // Without a key 6 the answer is the largest 64-bit value.
    EXPECT_EQ(KitLite::GetMonsterMaxHp("6|50000,7|300"), 50000);
    EXPECT_EQ(KitLite::GetMonsterMaxHp("7|300,6|9000000000"), 9000000000);
    EXPECT_EQ(KitLite::GetMonsterMaxHp("7|300"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(KitLite::GetMonsterMaxHp(""), std::numeric_limits<std::int64_t>::max());
    // The first entry has no value, which throws even though a valid entry for 6 follows it.
    EXPECT_THROW(KitLite::GetMonsterMaxHp("7,6|1"), std::invalid_argument);
}

// A minimal intrusive node. The links are plain pointers that own nothing, so the nodes can live
// on the test's stack.
struct Node : ILinkNode {
    explicit Node(std::string n) : name(std::move(n)) {}
    ILinkNode* GetNext() const override { return next; }
    void SetNext(ILinkNode* node) override { next = node; }
    ILinkNode* GetPrev() const override { return prev; }
    void SetPrev(ILinkNode* node) override { prev = node; }
    std::string name;
    ILinkNode* next = nullptr;
    ILinkNode* prev = nullptr;
};

TEST(KitLiteLinks, LinkAndUnlink) {
    Node a("a"), b("b"), c("c");
    KitLite::AddNext(a, b);
    KitLite::AddNext(b, c);
    EXPECT_EQ(a.next, &b);
    EXPECT_EQ(c.prev, &b);
    KitLite::Remove(b);
    EXPECT_EQ(a.next, &c);
    EXPECT_EQ(c.prev, &a);
    EXPECT_EQ(b.next, &c);  // the removed node keeps its own links
    // After the removal b still points at its old neighbours, so AddPrev has to overwrite the
    // stale next, which was c, with a.
    KitLite::AddPrev(a, b);
    EXPECT_EQ(b.next, &a);
    EXPECT_EQ(a.prev, &b);
}

TEST(KitLiteLists, ToListAndFilter) {
    const std::list<int> numbers = {3, 1, 4, 1, 5};
    EXPECT_EQ(KitLite::ToList(numbers), (std::vector<int>{3, 1, 4, 1, 5}));
    // A std::map iterates in key order, so the entry for 1 comes first although it was inserted
    // second.
    const std::map<int, std::string> byId = {{2, "b"}, {1, "a"}};
    EXPECT_EQ(KitLite::ToList(byId).front().second, "a");
    EXPECT_EQ(KitLite::Filter(KitLite::ToList(numbers), [](int n) { return n > 2; }),
              (std::vector<int>{3, 4, 5}));
}

TEST(KitLiteScreen, AbnormalScreenOnlyWhenTwiceAsWide) {
    int calls = 0;
    // A true call adds 1 and a false call adds 100, so a total of 1 proves one call with true and
    // none with false. 2400 / 1080 is about 2.2 and qualifies; 1920 / 1080 is about 1.8 and does
    // not; a zero height makes no call.
    auto count = [&](bool on) { calls += on ? 1 : 100; };
    KitLite::SetAbnormalScreenFunc(2400, 1080, count);
    KitLite::SetAbnormalScreenFunc(1920, 1080, count);
    KitLite::SetAbnormalScreenFunc(1920, 0, count);
    EXPECT_EQ(calls, 1);
}

// Gives the sprite lookups a known set of atlases. The members are built before SetUp runs, so the
// engine already exists when the sheets are registered.
class KitLiteWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        host::Resources::ResetForTests();
        SpriteLoader::ResetForTests();
        host::Resources::Instance().AddAtlas(
            "SpriteSheet/main_ui",
            {"new_head_wudu", "main_headringred", "main_headringblue", "FactionSmallCentral"});
        host::Resources::Instance().AddAtlas("SpriteSheet/battle_field_ui", {"qingtong", "wangzhe"});
        host::Resources::Instance().AddAtlas("SpriteSheet/role_bust_3", {"role_bust_3"});
    }

    // Declared before the engine, which is constructed from it; members are built in this order
    // and destroyed in reverse.
    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(KitLiteWidgets, SpritesByAtlasAndName) {
    EXPECT_EQ(KitLite::GetHeadImgage(6, 1)->name, "new_head_wudu");
    // An id with no head picture gives an empty result that can be tested as false.
    EXPECT_FALSE(KitLite::GetHeadImgage(9, 1));
    EXPECT_EQ(KitLite::GetFightJiFenImgage(0)->name, "qingtong");
    EXPECT_EQ(KitLite::GetFightJiFenImgage(6)->name, "wangzhe");
    EXPECT_EQ(KitLite::GetCampRing(2)->name, "main_headringred");
    EXPECT_EQ(KitLite::GetCampRing(5)->name, "main_headringblue");
    EXPECT_EQ(KitLite::GetRoleBodyImage(3, 0)->atlas, "SpriteSheet/role_bust_3");

    host::GameObject& icon = host::GameObject::Create("Camp");
    host::Image& image = icon.AddComponent<host::Image>();
    KitLite::SetCampIcon(image, 1);
    EXPECT_EQ(image.sprite.name, "FactionSmallCentral");
    EXPECT_TRUE(icon.ActiveSelf());
    // A camp without an icon clears the sprite and also switches the object off, so no blank image
    // stays visible.
    KitLite::SetCampIcon(image, 3);
    EXPECT_TRUE(image.sprite.IsNone());
    EXPECT_FALSE(icon.ActiveSelf());
}

TEST_F(KitLiteWidgets, ShortTextStopsOnceAsWideAsAsked) {
    host::GameObject& object = host::GameObject::Create("Name");
    host::Text& text = object.AddComponent<host::Text>();
    // Measuring one glyph at the text's own font size lets the limits below be given in
    // characters, whatever the font metrics are.
    const float glyph = host::TextMetrics::PreferredWidth("中", text.fontSize, false);
    // Half a unit is narrower than one glyph, yet the first character stays: the width is compared
    // after a character is added. Cuts fall between whole characters, not between the UTF-8 bytes
    // of one.
    KitLite::SetShortText(text, "中文名字", 0.5f);
    EXPECT_EQ(text.text, "中...");
    KitLite::SetShortText(text, "中文名字", glyph * 2);
    EXPECT_EQ(text.text, "中文...");
    // A text that never reaches the limit is left whole and gets no dots.
    KitLite::SetShortText(text, "中文", glyph * 10);
    EXPECT_EQ(text.text, "中文");
}

TEST_F(KitLiteWidgets, TextAndResizeKeepsTheWidth) {
    host::GameObject& object = host::GameObject::Create("Desc");
    host::RectTransform& rect = object.AddComponent<host::RectTransform>();
    // The starting height of 20 is there to be replaced: the helper must fit the height to three
    // lines and leave the width of 300 alone.
    rect.SetSizeDelta({300, 20});
    host::Text& text = object.AddComponent<host::Text>();
    KitLite::SetTextAndResize(text, "第一行\n第二行\n第三行");
    EXPECT_FLOAT_EQ(rect.Size().x, 300);
    EXPECT_FLOAT_EQ(rect.Size().y, text.PreferredHeight());
}

}  // namespace
