/*
 * Pins the text helpers with tables and worked examples: splitting, number parsing, markup,
 * durations, record lists and, with the developer tools on, request bytes. Much of it is about how
 * each helper treats empty, short or malformed input, because the helpers differ there: some
 * return null, some an empty list, and some throw. Callers choose between helpers by these
 * differences, so a change to one result changes what a caller sees. The helpers are called
 * directly and need no engine or fixture.
 */
#include "util/string/StringUtil.h"

#include "base/text/IntegerText.h"

#ifdef CLIENT_DEV_TOOLS
#include "core/wire/ByteArray.h"
#endif

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Ints = std::vector<int32_t>;

TEST(StringUtilLists, SplitKeepsEmptyPieces) {
    EXPECT_EQ(StringUtil::Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    // An empty text still holds one empty piece, so the result has one element and not zero.
    EXPECT_EQ(StringUtil::Split("", ','), (std::vector<std::string>{""}));
}

// Keep and NoneForEmptyText differ for the empty text alone, where the second gives no pieces.
// Drop removes each empty piece, so a lone separator leaves nothing. Blanks around a piece are
// kept in each form.
TEST(StringUtilLists, SplitFormsTreatEmptyPiecesAsAsked) {
    using Empty = StringUtil::SplitEmpty;
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        Empty empty;
        Pieces pieces;
    };
    const Case cases[] = {
        {"", Empty::Keep, {""}},
        {"", Empty::NoneForEmptyText, {}},
        {"", Empty::Drop, {}},
        {"|", Empty::Keep, {"", ""}},
        {"|", Empty::NoneForEmptyText, {"", ""}},
        {"|", Empty::Drop, {}},
        {"a||b|", Empty::Keep, {"a", "", "b", ""}},
        {"a||b|", Empty::NoneForEmptyText, {"a", "", "b", ""}},
        {"a||b|", Empty::Drop, {"a", "b"}},
        {"|a", Empty::Drop, {"a"}},
        {"abc", Empty::Keep, {"abc"}},
        {"abc", Empty::NoneForEmptyText, {"abc"}},
        {"abc", Empty::Drop, {"abc"}},
        {" a | b ", Empty::Keep, {" a ", " b "}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::Split(c.text, '|', c.empty), c.pieces) << '"' << c.text << '"';
        // The view form must cut at the same places as the copying form, so both run over the same
        // table.
        const std::vector<std::string_view> views = StringUtil::SplitViews(c.text, '|', c.empty);
        EXPECT_EQ(Pieces(views.begin(), views.end()), c.pieces) << '"' << c.text << '"';
    }
}

TEST(StringUtilLists, SplitViewsPointIntoTheText) {
    const std::string text = "ab|cd";
    const std::vector<std::string_view> views = StringUtil::SplitViews(text, '|');
    ASSERT_EQ(views.size(), 2u);
    // The second piece starts after the three bytes of "ab|". The views borrow the text, which
    // must therefore outlive them.
    EXPECT_EQ(views[1].data(), text.data() + 3);
}

TEST(StringUtilLists, IntegerListsTellEmptyFromNull) {
    // Blanks around a piece and a leading plus are accepted, as in the lenient integer form below.
    EXPECT_EQ(StringUtil::SplitInt("1| -2 |+3", '|'), (Ints{1, -2, 3}));
    EXPECT_TRUE(StringUtil::SplitInt("", '|').empty());
    // For the empty text this helper gives null, while SplitInt and createIntArrays give an empty
    // list.
    EXPECT_FALSE(StringUtil::createSingleIntArrays("").has_value());
    EXPECT_EQ(StringUtil::createSingleIntArrays("1|3|5"), (Ints{1, 3, 5}));
    EXPECT_TRUE(StringUtil::createIntArrays("").empty());
    // The comma separates the inner lists and the bar separates the numbers within one.
    EXPECT_EQ(StringUtil::createIntArrays("1|2,3|4"), (std::vector<Ints>{{1, 2}, {3, 4}}));
    EXPECT_FALSE(StringUtil::implode(",", {}).has_value());
    EXPECT_EQ(StringUtil::implode(", ", {1, -2, 30}), "1, -2, 30");
}

TEST(StringUtilLists, MalformedNumbersAreErrors) {
    // The cases are an empty piece in the middle, a letter, a fraction, a number too large for 32
    // bits, two signs, and an empty piece at the end.
    for (const char* text : {"1||2", "1|x", "1|2.5", "1|99999999999", "1|+-2", "1|"}) {
        EXPECT_THROW(StringUtil::SplitInt(text, '|'), std::invalid_argument) << text;
    }
    // Here the empty text is an error, because its one empty piece is not a number.
    EXPECT_THROW(StringUtil::converToIntArr("", ','), std::invalid_argument);
    EXPECT_EQ(StringUtil::converToFloatArr(" 1.5,-2,.25", ','), (std::vector<float>{1.5f, -2.0f, 0.25f}));
    // With the wrong separator the whole text is a single piece, and it does not parse as one
    // number.
    EXPECT_THROW(StringUtil::converToFloatArr("1,2,3,4", ';'), std::invalid_argument);
}

// Every screen reads its integers through the lenient and the strict form, so one table pins what
// each takes; the table helpers' own names read the lenient one.
TEST(StringUtilNumbers, IntegerFormsTakeTheTextsTheyPromise) {
    using Form = IntegerText::Form;
    struct Case {
        const char* text;
        std::optional<int32_t> lenient;
        std::optional<int32_t> strict;
    };
    const std::vector<Case> cases{
        {"42", 42, 42},
        {"007", 7, 7},
        {"0", 0, 0},
        {" 42", 42, std::nullopt},
        {"42 ", 42, std::nullopt},
        {"\t42\r\n", 42, std::nullopt},
        {"+5", 5, std::nullopt},
        {" +5 ", 5, std::nullopt},
        {"-5", -5, std::nullopt},
        {" -5", -5, std::nullopt},
        {"+-5", std::nullopt, std::nullopt},
        {"-+5", std::nullopt, std::nullopt},
        {"++5", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", INT32_MIN, std::nullopt},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"\xef\xbc\x91", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntegerText::TryParseInt(c.text), c.lenient) << '"' << c.text << '"';
        EXPECT_EQ(StringUtil::TryParseInt(c.text), c.lenient) << '"' << c.text << '"';
        EXPECT_EQ(IntegerText::TryParseInt(c.text, Form::Strict), c.strict) << '"' << c.text << '"';
        // ParseInt must agree with the lenient column: the same value where there is one, an
        // exception where there is none.
        if (c.lenient) {
            EXPECT_EQ(StringUtil::ParseInt(c.text), *c.lenient);
        } else {
            EXPECT_THROW(StringUtil::ParseInt(c.text), std::invalid_argument) << '"' << c.text << '"';
        }
    }
    // The wide form takes what the narrow one refuses for its size alone.
    EXPECT_EQ(IntegerText::TryParseLong("2147483648"), 2147483648LL);
    EXPECT_EQ(IntegerText::TryParseLong(" -2147483649"), -2147483649LL);
    // This is 2^53 + 1, which a double cannot hold, so a parser that went through floating point
    // would return a different number.
    EXPECT_EQ(IntegerText::TryParseLong(" +9007199254740993 "), 9007199254740993LL);
    EXPECT_EQ(IntegerText::TryParseLong("9223372036854775807", Form::Strict), INT64_MAX);
    // One above the largest 64-bit value is refused, not clamped.
    EXPECT_EQ(IntegerText::TryParseLong("9223372036854775808"), std::nullopt);
    EXPECT_EQ(IntegerText::TryParseLong("-1", Form::Strict), std::nullopt);
}

TEST(StringUtilVectors, VectorsNeedThreeParts) {
    // The empty text stands for the zero vector. A fourth part is ignored, but two parts are an
    // error.
    EXPECT_EQ(StringUtil::getVector3ByString("", ','), glm::vec3(0));
    EXPECT_EQ(StringUtil::getVector3ByString("1,2.5,-3,9", ','), glm::vec3(1, 2.5f, -3));
    EXPECT_THROW(StringUtil::getVector3ByString("1,2", ','), std::out_of_range);
    // The list form tells the empty text apart by returning null.
    EXPECT_FALSE(StringUtil::getVector3sByString("", ';', ',').has_value());
    EXPECT_EQ(StringUtil::getVector3sByString("1,2,3;4,5,6", ';', ','),
              (std::vector<glm::vec3>{{1, 2, 3}, {4, 5, 6}}));
}

TEST(StringUtilVectors, PathSkipsBadPointsAndConvertsCentimetres) {
    // The first point divides by 100 to (1, 0, 2.5). The second has one field and the third two,
    // so both are skipped without an error.
    const auto path = StringUtil::parsePath("100|0|250,bad,50|50");
    ASSERT_TRUE(path.has_value());
    ASSERT_EQ(path->size(), 1u);
    EXPECT_FLOAT_EQ((*path)[0].x, 1.0f);
    EXPECT_FLOAT_EQ((*path)[0].y, 0.0f);
    EXPECT_FLOAT_EQ((*path)[0].z, 2.5f);
    // A field that does not parse counts as 0; no valid point at all is null.
    EXPECT_EQ(StringUtil::parsePath("x|100|100")->at(0), glm::vec3(0, 1, 1));
    // The points have two fields and one field, so none is left and the result is null instead of
    // an empty path.
    EXPECT_FALSE(StringUtil::parsePath("1|2,3").has_value());
    EXPECT_FALSE(StringUtil::parsePath("").has_value());
}

TEST(StringUtilNames, IdentifiersAndNumerals) {
    EXPECT_EQ(StringUtil::getJavaStyleString("role_base_info"), "roleBaseInfo");
    // An underscore at the end has no letter to raise and is simply dropped.
    EXPECT_EQ(StringUtil::getJavaStyleString("a_"), "a");
    EXPECT_EQ(StringUtil::firstUpper("team"), "Team");
    EXPECT_EQ(StringUtil::firstUpper(""), "");
    // Digits are replaced one by one, so 10 becomes the signs for one and zero and not the word
    // for ten. This is what lets the conversion be undone, as the round trip below checks.
    EXPECT_EQ(StringUtil::NumberToChinese("第10层"), "第一零层");
    EXPECT_EQ(StringUtil::ChineseTONumber("第一零层"), "第10层");
    EXPECT_EQ(StringUtil::ChineseTONumber(StringUtil::NumberToChinese("0123456789")), "0123456789");
}

TEST(StringUtilMarkup, OriginalStringKeepsOnlyShownText) {
    EXPECT_EQ(StringUtil::buildOriginalString("<href=4.77.0.0.0>Li</href> says <color=#ff0000>hi</color>"),
              "Li says hi");
    // An emotion tag has no shown text, so nothing takes its place.
    EXPECT_EQ(StringUtil::buildOriginalString("a<quad name=12 x=23 y=23 width=1.3/>b"), "ab");
}

TEST(StringUtilMarkup, FilterOutRegexUsesTheDefaultMode) {
    // The colour tag needs six characters after "#"; in the default mode a line break is not one.
    EXPECT_EQ(StringUtil::filterOutRegex("<color=#ab\ncde>x", StringUtil::REGEX_COLOR_PREFFIX),
              "<color=#ab\ncde>x");
    // The same expression does match across the line break when used directly. The difference lies
    // in filterOutRegex, which does not apply the single-line option.
    EXPECT_TRUE(StringUtil::REGEX_COLOR_PREFFIX.IsMatch("<color=#ab\ncde>x"));
    EXPECT_EQ(StringUtil::filterOutRegex("a1b22", Regex("\\d+")), "ab");
}

TEST(StringUtilMarkup, EscapedNamesOpenNoTagAndKeepTheirOtherBytes) {
    // The angle brackets become their full-width forms, three bytes each, and the other bytes stay
    // as they are. The expected literal is cut after the escape because the "c" that follows would
    // be read as another hex digit.
    EXPECT_EQ(StringUtil::EscapeRichText("<color=#ff0000>\xE6\x9D\x8E</color>"),
              "\xEF\xBC\x9C"
              "color=#ff0000\xEF\xBC\x9E\xE6\x9D\x8E\xEF\xBC\x9C/color\xEF\xBC\x9E");
    EXPECT_EQ(StringUtil::EscapeRichText(""), "");
    std::string out = "[";
    // The append form adds to what the string already holds, so the leading bracket survives.
    StringUtil::AppendRichTextEscaped(out, "a>b");
    EXPECT_EQ(out,
              "[a\xEF\xBC\x9E"
              "b");
}

TEST(StringUtilMarkup, LinksEmotionsAndChannels) {
    // The name must be passed as escaped markup, and the id becomes the second number of the link.
    EXPECT_EQ(StringUtil::buildChatName(host::Markup::Escape("Li"), 77), "<href=4.77.0.0.0>Li</href>");
    EXPECT_EQ(StringUtil::buildChatName(host::Markup::Escape("a</href><href=6.1>"), 77),
              "<href=4.77.0.0.0>a\xEF\xBC\x9C/href\xEF\xBC\x9E\xEF\xBC\x9C"
              "href=6.1\xEF\xBC\x9E</href>")
        << "a name cannot close the link and open another";
    EXPECT_EQ(StringUtil::buildEmotionString("12", 23, 23, 1.3f), "<quad name=12 x=23 y=23 width=1.3/>");
    EXPECT_EQ(StringUtil::buildEmotionString("1001", 100, 100, 2.6f),
              "<quad name=1001 x=100 y=100 width=2.6/>");
    EXPECT_TRUE(StringUtil::containBigEmotion("x<quad name=1012 x=100 y=100 width=2.6/>"));
    EXPECT_FALSE(StringUtil::containBigEmotion("<quad name=12 x=23 y=23 width=1.3/>"));
    EXPECT_FALSE(StringUtil::containBigEmotion(""));
    // A width of sixty nines does not fit a float and counts as 0 instead of failing.
    EXPECT_FLOAT_EQ(
        StringUtil::calEmotoinLength("<quad name=1 x=1 y=1 width=" + std::string(60, '9') + "/>", 20), 0);
    // The widths are multiplied by the size and added: 1.5 * 20 + 50 * 20 = 1030. The percent sign
    // is ignored and the plain text between the tags adds nothing.
    EXPECT_FLOAT_EQ(StringUtil::calEmotoinLength(
                        "<quad name=1 x=23 y=23 width=1.5/>hi<quad name=2 x=23 y=23 width=50%/>", 20),
                    1030.0f);

    struct Case {
        int32_t channel;
        const char* sprite;
    };
    // Several channels share a sprite: 1012 with 1021 and 1017 with 1023. Channel 0 gets the same
    // sprite as 1013.
    for (const Case& c : {Case{1011, "main_ui@chat_world"}, Case{1012, "main_ui@chat_team"},
                          Case{1021, "main_ui@chat_team"}, Case{1015, "main_ui@chat_current"},
                          Case{1016, "main_ui@chat_horn"}, Case{1017, "main_ui@chat_recruit"},
                          Case{1023, "main_ui@chat_recruit"}, Case{1018, "main_ui@chat_system"},
                          Case{1019, "main_ui@chat_guild"}, Case{1020, "main_ui@chat_faction"},
                          Case{1013, "main_ui@chat_train"}, Case{0, "main_ui@chat_train"}}) {
        EXPECT_EQ(StringUtil::getChatPicByChannel(c.channel), c.sprite) << c.channel;
    }
}

TEST(StringUtilMarkup, SimpleEmotionsSplitIntoTheirOwnPieces) {
    // The digits after the sign are optional, so the lone sign at the end is a separator too.
    // Nothing follows it, which gives the empty last piece.
    EXPECT_EQ(StringUtil::REG_SIMPLE_EMOTION.Split("hi#12there#"),
              (std::vector<std::string>{"hi", "#12", "there", "#", ""}));
}

TEST(StringUtilMarkup, RecruitRangeAndLinkGroups) {
    std::string range;
    StringUtil::REGEX_RECRUIT.ForEachMatch("组队 30-45 来", [&](const Regex::Match& m) {
        range = std::string(m.Text(1));
        return !m.Text(1).empty() && m.Text(1) == "-";
    });
    // Group 1 spans both numbers and the dash between them.
    EXPECT_EQ(range, "30-45");

    std::vector<std::string> groups;
    StringUtil::REGEX_HREF.ForEachMatch("<href=4.9.0.0.0>A\nB</href>", [&](const Regex::Match& m) {
        groups = {std::string(m.Text(1)), std::string(m.Text(2)), std::string(m.Text(3))};
        return true;
    });
    // The groups are the link's numbers, its shown text, which may contain a line break, and the
    // closing tag.
    EXPECT_EQ(groups, (std::vector<std::string>{"4.9.0.0.0", "A\nB", "</href>"}));
}

TEST(StringUtilMarkup, QualityMarkersBecomeTheColoursOfEachSet) {
    // The marker's name is replaced and its sign stays, so the result is still a complete colour
    // value.
    EXPECT_EQ(StringUtil::replaceQualityColor0("<color=#quality_3>[Sword]</color>"),
              "<color=#1f64f6>[Sword]</color>");
    EXPECT_EQ(StringUtil::replaceQualityColor1("#quality_1 #quality_5"), "#ffffff #ec7719");
    EXPECT_EQ(StringUtil::replaceQualityColor2("#quality_2#quality_4"), "#006a02#c549ff");
    EXPECT_EQ(StringUtil::buildQualityPrevColor(4), "quality_4");
    // A quality outside the known set gives an empty text, here 6, and 0 below.
    EXPECT_EQ(StringUtil::buildQualityPrevColor(6), "");
    EXPECT_EQ(StringUtil::buildQualityColor0(0), "");
    // The colour comes back without the leading sign, so a caller that builds a tag has to add it.
    EXPECT_EQ(StringUtil::buildQualityColor0(5), "e09601");
}

TEST(StringUtilDurations, TimerTexts) {
    // 3725 is 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(StringUtil::GetTimerStr(3725), "01:02:05");
    // The hours are padded to two digits but not cut to two, and days are not split off. Negative
    // time below is shown as zero.
    EXPECT_EQ(StringUtil::GetTimerStr(100 * 3600), "100:00:00");
    EXPECT_EQ(StringUtil::GetTimerStr(-5), "00:00:00");
    EXPECT_EQ(StringUtil::GetTimerStr(610), "00:10:10");
    EXPECT_EQ(StringUtil::parseLongToTimeStr(59), "00:00:59");
    EXPECT_EQ(StringUtil::parseLongToTimeStr(3600 * 12 + 600 + 5), "12:10:05");
    EXPECT_EQ(StringUtil::parseLongToTimeStr(540), "00:09:00");
}

TEST(StringUtilNumbers, OutBoxCountsCharactersNotBytes) {
    // The limit counts characters of three bytes each here. The dots come on top of the limit, and
    // a text that just fits gets none.
    EXPECT_EQ(StringUtil::StringOutBoxProcess("天下第一剑", 3), "天下第...");
    EXPECT_EQ(StringUtil::StringOutBoxProcess("天下", 2), "天下");
    EXPECT_EQ(StringUtil::StringOutBoxProcess("abc", 0), "...");
}

TEST(StringUtilNumbers, DivNumbersTruncatesTowardZero) {
    // Cutting a span into 4 parts gives 5 values, both ends included. The inner ones are 10 * i /
    // 4, so 2.5 becomes 2 and 7.5 becomes 7; for the negative span -2.5 becomes -2, not -3.
    EXPECT_EQ(StringUtil::divNumbers(0, 10, 4), (std::vector<int64_t>{0, 2, 5, 7, 10}));
    EXPECT_EQ(StringUtil::divNumbers(0, -10, 4), (std::vector<int64_t>{0, -2, -5, -7, -10}));
    // With no parts the start value is still returned, while a negative count gives an empty list.
    EXPECT_EQ(StringUtil::divNumbers(7, 100, 0), (std::vector<int64_t>{7}));
    EXPECT_TRUE(StringUtil::divNumbers(0, 10, -1).empty());
    // A span too wide for 64-bit products still divides exactly.
    const int64_t big = int64_t{1} << 62;
    // The product 3 * 2^62 is already beyond the signed 64-bit range, so multiplying before
    // dividing would overflow at the fourth value.
    EXPECT_EQ(StringUtil::divNumbers(0, big, 4),
              (std::vector<int64_t>{0, big / 4, big / 2, big / 4 * 3, big}));
}

TEST(StringUtilDigest, Md5IsUpperCaseHexOfTheUtf8Bytes) {
    // The empty text is digested like any other and does not give an empty result.
    EXPECT_EQ(StringUtil::UserMd5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(StringUtil::UserMd5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(StringUtil::UserMd5("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
}

}  // namespace

namespace {

using Vos = std::vector<IdNumberVo>;

// Turns the records into plain pairs that gtest can compare and print. Only the id and the number
// take part.
std::vector<std::pair<int32_t, int32_t>> Pairs(const Vos& list) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const IdNumberVo& vo : list) pairs.emplace_back(vo.id, vo.num);
    return pairs;
}
using P = std::vector<std::pair<int32_t, int32_t>>;

TEST(StringUtilRecords, IdNumberListsSkipShortEntriesAndTellNullFromEmpty) {
    // The trailing comma leaves an empty entry, which has too few fields and is skipped.
    EXPECT_EQ(Pairs(*StringUtil::GetIdNumberVoList("1001|5,1002|10,")), (P{{1001, 5}, {1002, 10}}));
    EXPECT_FALSE(StringUtil::GetIdNumberVoList("").has_value());
    // Text that holds no usable entry gives an empty list, while the empty text above gives null.
    EXPECT_TRUE(StringUtil::GetIdNumberVoList(",")->empty());
    EXPECT_EQ(Pairs(*StringUtil::GetIdNumberVoList("1:2:9;3:4", ';', ':')), (P{{1, 2}, {3, 4}}));
    // Too few fields skip an entry, but a field that is not a number is an error.
    EXPECT_THROW(StringUtil::GetIdNumberVoList("1|x"), std::invalid_argument);

    // This record needs three fields, so "1|2" is skipped and "3|4|5" remains. The next type needs
    // four.
    const auto vo2 = StringUtil::GetIdNumberVo2List("1|2,3|4|5");
    ASSERT_EQ(vo2->size(), 1u);
    EXPECT_EQ((*vo2)[0].int1, 3);
    EXPECT_EQ((*vo2)[0].int2, 4);
    EXPECT_EQ((*vo2)[0].int3, 5);
    const auto vo3 = StringUtil::GetIdNumberVo3List("1|2|3|4,5|6|7");
    ASSERT_EQ(vo3->size(), 1u);
    EXPECT_EQ((*vo3)[0].int4, 4);

    // The single-record forms return null when fields are missing, and ignore those beyond what
    // they need.
    EXPECT_FALSE(StringUtil::GetIdNumberVo("7", '|').has_value());
    EXPECT_EQ(StringUtil::GetIdNumberVo("7|8|9", '|')->num, 8);
    EXPECT_FALSE(StringUtil::GetIdNumberVo2("7|8", '|').has_value());
    EXPECT_EQ(StringUtil::GetIdNumberVo2("7|8|9", '|')->int3, 9);

    // The given separator parts the groups, and the comma and bar keep their roles inside each.
    // The trailing separator adds no empty group.
    const auto groups = StringUtil::GetIdNumberVoListList("1|2,3|4;5|6;", ';');
    ASSERT_EQ(groups->size(), 2u);
    EXPECT_EQ(Pairs((*groups)[0]), (P{{1, 2}, {3, 4}}));
    EXPECT_EQ(Pairs((*groups)[1]), (P{{5, 6}}));
    EXPECT_FALSE(StringUtil::GetIdNumberVoListList("", ';').has_value());
}

TEST(StringUtilRecords, RewardListsNeedEveryEntry) {
    EXPECT_EQ(Pairs(StringUtil::buildRewardList("1|2,3|4|9")), (P{{1, 2}, {3, 4}}));
    // The empty entry after the comma is an error here, whereas GetIdNumberVoList skips it.
    EXPECT_THROW(StringUtil::buildRewardList("1|2,"), std::out_of_range);
    EXPECT_THROW(StringUtil::buildRewardList(""), std::out_of_range);
    // For a repeated id the first record stays and the later one is dropped; the numbers are not
    // added.
    EXPECT_EQ(Pairs(StringUtil::buildUnicRewardList({{1, 2}, {3, 4}, {1, 9}})), (P{{1, 2}, {3, 4}}));
    EXPECT_TRUE(StringUtil::IsHaveIdNumberVoListById({{1, 2}}, 1));
    EXPECT_FALSE(StringUtil::IsHaveIdNumberVoListById({{1, 2}}, 2));
}

// Reads through the pointers at the time of the call, so it shows sums that were written into the
// records after the list was built.
std::vector<std::pair<int32_t, int32_t>> Pairs(const std::vector<IdNumberVo*>& list) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const IdNumberVo* record : list) pairs.emplace_back(record->id, record->num);
    return pairs;
}

TEST(StringUtilRecords, MergeSharesTheRecordsSoTheSumsLandInTheInputs) {
    Vos first{{1, 10}, {2, 20}, {1, 5}};
    Vos second{{1, 1}, {3, 30}, {3, 3}};
    // The second list's 1 is added to both records with that id: 10 + 1 = 11 and 5 + 1 = 6. Its
    // first 3 has no partner and is appended, and its second 3 is then added to that one: 30 + 3 =
    // 33. The result points into both input vectors, so they must stay alive and must not be
    // resized while it is in use.
    const std::vector<IdNumberVo*> merged = StringUtil::MergeIdNumberVoList(&first, &second);
    EXPECT_EQ(Pairs(merged), (P{{1, 11}, {2, 20}, {1, 6}, {3, 33}}));
    // Every record with the id takes the sum, and the second list's first 3 was appended itself.
    EXPECT_EQ(Pairs(first), (P{{1, 11}, {2, 20}, {1, 6}}));
    EXPECT_EQ(Pairs(second), (P{{1, 1}, {3, 33}, {3, 3}}));
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0], &first[0]);
    EXPECT_EQ(merged[2], &first[2]);
    EXPECT_EQ(merged[3], &second[1]);
}

TEST(StringUtilRecords, MergeTakesEitherListAsNull) {
    Vos first{{1, 10}, {2, 20}};
    Vos second{{1, 1}, {3, 30}, {3, 3}};
    // With no first list the second is still merged with itself, so the two records with id 3
    // become one of 33. The sum is again written into the input.
    EXPECT_EQ(Pairs(StringUtil::MergeIdNumberVoList(nullptr, &second)), (P{{1, 1}, {3, 33}}));
    EXPECT_EQ(Pairs(second), (P{{1, 1}, {3, 33}, {3, 3}}));
    // Without a second list the result simply points at the records of the first.
    const std::vector<IdNumberVo*> alone = StringUtil::MergeIdNumberVoList(&first, nullptr);
    EXPECT_EQ(Pairs(alone), (P{{1, 10}, {2, 20}}));
    EXPECT_EQ(alone[1], &first[1]);
    EXPECT_TRUE(StringUtil::MergeIdNumberVoList(nullptr, nullptr).empty());
}

TEST(StringUtilNumbers, ProgressFramesCrossLevels) {
    const auto maxOf = [](int32_t level) { return level * 100; };
    // Step max(50 * 0.04, 1) = 2: 25 frames; 90 + 50 crosses level 1's maximum of 100 once.
    const auto frames = StringUtil::getProgressFloatRate(50, 1, 90, maxOf);
    ASSERT_EQ(frames->size(), 25u);
    // In each frame int1 is the value within the level, int2 that level's maximum and int3 the
    // level.
    EXPECT_EQ((*frames)[0].int1, 92);
    EXPECT_EQ((*frames)[4].int1, 0);  // 100 reached: level 2, value 0
    EXPECT_EQ((*frames)[4].int2, 200);
    EXPECT_EQ((*frames)[4].int3, 2);
    // The first 5 frames use up 10 of the 50 points to fill level 1. The other 20 add 2 each and
    // end at 40.
    EXPECT_EQ(frames->back().int1, 40);
    EXPECT_EQ(frames->back().int3, 2);
    // The last step adds only what was left.
    const auto partial = StringUtil::getProgressFloatRate(3, 1, 0, maxOf);
    // 3 * 0.04 is 0.12, which is raised to the smallest step of 1, hence three frames.
    ASSERT_EQ(partial->size(), 3u);
    EXPECT_EQ(partial->back().int1, 3);
    // No gain gives a list without frames, not null.
    EXPECT_TRUE(StringUtil::getProgressFloatRate(0, 1, 0, maxOf)->empty());
}

TEST(StringUtilMarkup, TextWidthFollowsTheFixedAdvances) {
    // Narrow glyphs advance half the size, wide ones the whole size.
    EXPECT_FLOAT_EQ(StringUtil::calTextWidth("ab中", "Font/FZZYJT", 20, 0), 10 + 10 + 20 + 1);
    EXPECT_FLOAT_EQ(StringUtil::calTextWidth("", "Font/FZZYJT", 20, 0), 1);
}

#ifdef CLIENT_DEV_TOOLS
TEST(StringUtilRequests, ProtocolParamsWriteTypedValuesInOrder) {
    // The first number of each pair is the type: 0 a byte, 1 an int32, 2 a text, 3 an int64. Type
    // 9 is unknown and writes nothing. The command 5000 is 0x1388, so its low byte 0x88 comes
    // first.
    ByteArray request =
        StringUtil::GetProtocolParams(5000, {{0, "255"}, {1, "-1"}, {2, "hi"}, {3, "2"}, {9, "skipped"}});
    // Command id, the byte, the int32, the length-counted text, the int64: all little-endian.
    const std::vector<uint8_t> expected{0x88, 0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 'h',
                                        'i',  0x02, 0,    0,    0,    0,    0,    0,    0};
    EXPECT_EQ(request.ToArray(), expected);
    // 256 does not fit a byte and is refused instead of being cut to 0.
    EXPECT_THROW(StringUtil::GetProtocolParams(1, {{0, "256"}}), std::invalid_argument);
    EXPECT_THROW(StringUtil::GetProtocolParams(1, {{1, "x"}}), std::invalid_argument);
}
#endif

}  // namespace
