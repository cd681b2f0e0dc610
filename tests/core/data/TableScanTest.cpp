/*
 * Holds the quick table scan to rapidxml's reading. Texts go through TableScan::Scan into a
 * Recorder and through LibraryRecords, and both lists must be equal; the scan may refuse a text,
 * but what it accepts it must read as the library does. Later tests go through
 * XMLUtils::RapidParse, where a refused table is read by the library instead, and through ToFloat.
 * The random tests use fixed seeds, so a failure comes back on the next run.
 */
#include "core/data/TableScan.h"

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "TestRecords.h"
#include "core/data/XMLUtils.h"

namespace {

using Record = std::vector<std::pair<std::string, std::string>>;

// The receiver the scan reports to. Attribute adds to the last record, so BeginRecord has to come
// first, and `open` is back at 0 only when each BeginRecord got its EndRecord. After a refused
// scan it may hold part of a table, so the records are compared only when the scan returned true.
struct Recorder {
    std::vector<Record> records;
    int open = 0;
    void BeginRecord() {
        records.emplace_back();
        ++open;
    }
    void Attribute(std::string_view name, std::string_view value) {
        // Builds strings from both views, so the scan need not keep its text alive after the call.
        records.back().emplace_back(name, value);
    }
    void EndRecord() { --open; }
};

// The records as the library reads them: the element children of the first top-level element
// of that name, each with its attributes in order.
std::vector<Record> LibraryRecords(std::string text, const char* root) {
    // The text is taken by value because rapidxml parses in place: it writes into the buffer, and
    // names and values point into it. The caller's text stays whole for the comparison and the
    // failure message, and the records are copied out before the buffer goes.
    rapidxml::xml_document<> document;
    document.parse<rapidxml::parse_no_data_nodes>(text.data());
    std::vector<Record> records;
    for (auto* top = document.first_node(); top; top = top->next_sibling()) {
        if (top->type() != rapidxml::node_element || std::string_view(top->name(), top->name_size()) != root)
            continue;
        for (auto* element = top->first_node(); element; element = element->next_sibling()) {
            if (element->type() != rapidxml::node_element) continue;
            Record& record = records.emplace_back();
            for (auto* a = element->first_attribute(); a; a = a->next_attribute())
                record.emplace_back(std::string(a->name(), a->name_size()),
                                    std::string(a->value(), a->value_size()));
        }
        // Only the first top-level element of the name counts; a second one would be left out.
        break;
    }
    return records;
}

// Documents of the plain table shape: the scan reads each, and reads it as the library does.
TEST(TableScanTest, PlainTablesReadAsTheLibraryReadsThem) {
    // Shapes that are easy to get wrong: a byte order mark, the other kind of quote inside a
    // value, blanks around "=", attributes with no blank between them, a repeated name kept twice,
    // "<" and "/>" inside a value, entities without their ";", and values of 7, 8 and 9 bytes. A
    // closing tag of another name is accepted because rapidxml does not compare it here, and the
    // text ends at the first zero byte.
    const std::string documents[] = {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<RECORDS>\n  <RECORD id=\"1\" name=\"甲\" />\n"
        "  <RECORD id=\"2\" name=\"乙\"/>\n</RECORDS>\n",
        "\xEF\xBB\xBF<RECORDS>\r\n\t<r id='1' a=\"it's\" b='say \"hi\"'/>\r\n</RECORDS>",
        "<?pi anything ?><RECORDS version=\"2\"><r a = \"1\"\tb\n=\n'2'/></RECORDS>",
        "<RECORDS><r a=\"1\"b=\"2\"/><r/><r a=\"\" a=\"x\"/></RECORDS>",
        "<RECORDS><r v=\"a<b>c/d/>e\"/><r v=\"&amp;&lt;&gt;&quot;&apos;\"/><r v=\"a & b &ampx "
        "&gt\"/></RECORDS>",
        "<RECORDS><r v=\"名称12345|678名称12345|678\" w=\"12345678\" x=\"1234567\" "
        "y=\"123456789\"/></RECORDS>",
        "<RECORDS><r v=\"first &amp; a long tail after the entity 名称\"/></RECORDS>",
        "<RECORDS/>",
        "<RECORDS></RECORDS>  \n",
        "<RECORDS><r id=\"1\"/></OTHER>",
        "<RECORDS><r id=\"1\"/></RECORDS >",
        std::string("<RECORDS><r id=\"1\"/></RECORDS>\n") + '\0' + "<ignored",
    };
    for (const std::string& text : documents) {
        Recorder recorder;
        ASSERT_TRUE(TableScan::Scan(text, "RECORDS", recorder)) << text;
        EXPECT_EQ(recorder.open, 0) << text;
        EXPECT_EQ(recorder.records, LibraryRecords(text, "RECORDS")) << text;
    }
}

// Anything else is left to the library, whether it reads the document or refuses it.
TEST(TableScanTest, OtherShapesAreLeftToTheLibrary) {
    // Several of these are good XML that the library reads, such as a comment, a child element or
    // the long form <r></r>; others are broken, such as id=1 without quotes. The five named
    // entities are within the scan's reach, but "&#65;" is not. The root name is matched by case,
    // so "records" is not the table.
    const std::string documents[] = {
        "<RECORDS><r id=\"1\"/><!-- note --></RECORDS>",
        "<!-- note --><RECORDS><r id=\"1\"/></RECORDS>",
        "<!DOCTYPE x><RECORDS><r id=\"1\"/></RECORDS>",
        "<RECORDS>text<r id=\"1\"/></RECORDS>",
        "<RECORDS><r id=\"1\"><child/></r></RECORDS>",
        "<RECORDS><r id=\"1\"></r></RECORDS>",
        "<RECORDS><r v=\"&#65;\"/></RECORDS>",
        "<OTHER/><RECORDS><r id=\"1\"/></RECORDS>",
        "<RECORDS><r id=\"1\"/></RECORDS><after/>",
        "<RECORDS><r id=\"1\"/></RECORDS>text",
        "<RECORDS><r id=1/></RECORDS>",
        "<RECORDS><r id\"1\"/></RECORDS>",
        "<RECORDS><r id=\"1/></RECORDS>",
        "<RECORDS><r id=\"1\"/>",
        "<RECORDS><r id=\"1\" /",
        "<RECORDS><?pi?></RECORDS>",
        "<RECORDS>< r/></RECORDS>",
        std::string("<RECORDS><r id=\"1") + '\0' + "\"/></RECORDS>",
        "<?xml version=\"1.0\"",
        "<records/>",
        "",
        "   ",
    };
    for (const std::string& text : documents) {
        Recorder recorder;
        EXPECT_FALSE(TableScan::Scan(text, "RECORDS", recorder)) << text;
    }
}

// Tables damaged at random (pieces of markup put in or cut out): whatever the scan accepts, the
// library accepts too and reads into the same records.
TEST(TableScanTest, DamagedTablesTheScanAcceptsAreReadAsTheLibraryReadsThem) {
    // Holds an entity, both kinds of quotes, and "/" and ">" inside a value, so that a random edit
    // can change what each of them means.
    const std::string base =
        "<?xml version=\"1.0\"?>\n<RECORDS>\n  <RECORD id=\"1\" name='甲 &amp; 乙' v=\"a/b>c\"/>\n"
        "  <RECORD id=\"2\" name=\"x\"/>\n</RECORDS>\n";
    const std::string pieces[] = {"<",  ">",  "/",  "/>",      "=",       "\"", "'",    " ",    "\n",
                                  "a",  "&",  "&#", "&lt;",    "?",       "!",  "<!--", "-->",  "<?",
                                  "?>", "<r", "</", "x=\"1\"", "RECORDS", ";",  "\t",   "&quot"};
    // The numbers are taken with % instead of a library distribution: the generator's sequence is
    // fixed by the standard, a distribution's results are not.
    std::mt19937 random(5);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = base;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            // The + 1 lets an insertion land behind the last character; erasing there removes
            // nothing and does not throw.
            const std::size_t at = random() % (text.size() + 1);
            if (random() % 2) {
                text.insert(at, pieces[random() % std::size(pieces)]);
            } else {
                // Cuts bytes, not characters, so a multi-byte name can be split in the middle.
                text.erase(at, 1 + random() % 4);
            }
        }
        Recorder recorder;
        // A refused text proves nothing here. The count checked after the loop keeps the test from
        // passing with a scan that refuses nearly everything.
        if (!TableScan::Scan(text, "RECORDS", recorder)) continue;
        ++accepted;
        std::vector<Record> library;
        ASSERT_NO_THROW(library = LibraryRecords(text, "RECORDS")) << text;
        ASSERT_EQ(recorder.records, library) << text;
    }
    EXPECT_GT(accepted, 1000) << "most damage the scan should still read";
}

// The same records through both readings: the plain table, and the same table behind a comment
// that only the library reads.
TEST(TableScanTest, RecordsAreTheSameWhicheverWayTheTableIsRead) {
    // The second record has its attributes in another order and lacks two; the third brings an
    // unknown name, an empty value and "level" twice.
    const std::string body =
        "<RECORDS>\n"
        "  <RECORD id=\"3\" name=\"甲 &amp; 乙\" level=\"10\" exp=\"12\" speed=\"1.5\" param=\"a|b\"/>\n"
        "  <RECORD speed=\"2\" level=\"4\" id=\"2\" name=\"丁\"/>\n"
        "  <RECORD id=\"5\" unknown=\"x\" name=\"\" level=\"-7\" level=\"8\" param='q'/>\n"
        "</RECORDS>\n";
    const auto plain = XMLUtils::RapidParse<SampleTestPo>(body, "RECORDS");
    const auto general = XMLUtils::RapidParse<SampleTestPo>("<!-- exported -->" + body, "RECORDS");
    ASSERT_EQ(plain.size(), 3u);
    ASSERT_EQ(general.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i].id, general[i].id) << i;
        EXPECT_EQ(plain[i].name, general[i].name) << i;
        EXPECT_EQ(plain[i].level, general[i].level) << i;
        EXPECT_EQ(plain[i].exp, general[i].exp) << i;
        EXPECT_EQ(plain[i].speed, general[i].speed) << i;
        EXPECT_EQ(plain[i].param, general[i].param) << i;
    }
    // Fixed values as well, since the comparison above would also pass if both readings were wrong
    // in the same way.
    EXPECT_EQ(plain[0].name, "甲 & 乙");
    EXPECT_EQ(plain[2].level, -7) << "the first attribute of a repeated name";
    EXPECT_EQ(plain[2].param, "q");

    // With a key, attributes are taken by position. The first record puts id at place 0, so the
    // second record's key is its speed, "2", and its level is the third value, again "2" and not
    // 4. Both readings must agree on this too.
    const auto keyedPlain = XMLUtils::RapidParse<SampleTestPo>(body, "RECORDS", "id");
    const auto keyedGeneral = XMLUtils::RapidParse<SampleTestPo>("<!-- exported -->" + body, "RECORDS", "id");
    ASSERT_EQ(keyedPlain.size(), 3u);
    for (const auto& [key, record] : keyedPlain) {
        ASSERT_EQ(keyedGeneral.count(key), 1u) << key;
        EXPECT_EQ(record.name, keyedGeneral.at(key).name) << key;
        EXPECT_EQ(record.level, keyedGeneral.at(key).level) << key;
    }
}

// A document that turns out not to be plain half-way through is read again by the library from
// the start: no record is kept twice, and the library's error wins over a repeated key.
TEST(TableScanTest, ATableLeftToTheLibraryHalfWayIsReadAfresh) {
    // Both records stand before the comment that makes the scan give up. If they were kept, the
    // list would have 4 entries, and the keyed parse would fail on a repeated key.
    const char* late = "<RECORDS><r id=\"1\"/><r id=\"2\"/><!-- late --></RECORDS>";
    EXPECT_EQ(XMLUtils::RapidParse<SampleTestPo>(late, "RECORDS").size(), 2u);
    EXPECT_EQ(XMLUtils::RapidParse<SampleTestPo>(late, "RECORDS", "id").size(), 2u);

    try {
        // The second record repeats key 1 before the unquoted id=1 is reached. The error has to be
        // the one about the quotes, so a repeated key must not be raised while the rest of the
        // document is still unread.
        XMLUtils::RapidParse<SampleTestPo>("<RECORDS><r id=\"1\"/><r id=\"1\"/><r id=1/></RECORDS>",
                                           "RECORDS", "id");
        ADD_FAILURE() << "a malformed document must fail";
    } catch (const StaticDataError& e) {
        EXPECT_STREQ(e.what(), "expected ' or \"");
    }
    // Keys are read by position: a later record too short to reach it has none.
    EXPECT_THROW(XMLUtils::RapidParse<SampleTestPo>(
                     "<RECORDS><r id=\"1\" level=\"3\"/><r id=\"2\"/></RECORDS>", "RECORDS", "level"),
                 StaticDataError);
}

// Plain decimals take a short way to their float; it must give the general conversion's float.
TEST(TableScanTest, ShortDecimalsConvertAsTheGeneralConversionDoes) {
    // The edges of the short way: seven and eight digits, a point first or last, and 16777217, the
    // first whole number a float cannot hold, which becomes 16777216. The last three have to stop
    // where the general conversion stops: 100000, 1.2 and 12.
    std::vector<std::string> texts = {"0",         "0.0",      "00.50",     "1.",       ".5",
                                      "9999999",   "99999999", "0.0000001", "16777217", "1677721.7",
                                      "3.4028235", "1e5",      "1.2.3",     "12a"};
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 7);
        std::string text;
        for (int d = 0; d < digits; ++d) text.push_back(static_cast<char>('0' + random() % 10));
        const std::size_t point = random() % (text.size() + 1);
        // A point drawn at the front or the end is left out, so random texts have it inside or not
        // at all; ".5" and "1." come from the fixed list.
        if (point > 0 && point < text.size()) text.insert(point, ".");
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        float expected = 0.0f;
        // from_chars takes neither a leading blank nor a "+", which ToFloat does, so no text here
        // has one.
        const auto result = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (result.ec != std::errc()) expected = 0.0f;
        const float got = XMLUtils::ToFloat(text);
        // Compares the bits, so a result off by the last digit fails even where the printed
        // numbers look alike.
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text << " " << got << " " << expected;
    }
}

}  // namespace
