/*
 * This test walks all XML files under the fixtures folder and checks that no record in a table has
 * an attribute that the first record lacks. Problems are collected as text while the walk goes on
 * and reported together at the end, so one run shows every bad row.
 */
#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The table reader takes a table's columns from its first record: an attribute that only later
// records carry is never read. Every table the realm and the client are given must therefore name
// all of its columns in the first record.
TEST(FixtureTablesTest, EveryRecordNamesOnlyTheFirstRecordsColumns) {
    const std::filesystem::path root = std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures";
    std::vector<std::string> faults;
    std::size_t tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The parser works inside this buffer and its nodes point into it, so the text must stay
        // alive and unchanged for as long as the document is used.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        rapidxml::xml_document<> document;
        try {
            document.parse<rapidxml::parse_no_data_nodes>(text.data());
        } catch (const rapidxml::parse_error& error) {
            // A file that cannot be parsed counts as a fault, but the walk continues with the next
            // one.
            faults.push_back(entry.path().string() + ": " + error.what());
            continue;
        }
        const rapidxml::xml_node<>* records = document.first_node("RECORDS");
        // XML files without a RECORDS root are not tables and are neither checked nor counted.
        if (!records) continue;
        ++tables;
        std::set<std::string> columns;
        bool first = true;
        int row = 0;
        for (auto* record = records->first_node(); record; record = record->next_sibling()) {
            // Comments and other non-element nodes are passed over, so they neither count as rows
            // nor get taken for the first record.
            if (record->type() != rapidxml::node_element) continue;
            ++row;
            for (auto* a = record->first_attribute(); a; a = a->next_attribute()) {
                const std::string name(a->name(), a->name_size());
                // The first record fills the set and later ones are only compared with it. If row
                // 1 has id and name, a level in row 3 is reported as row 3, because the count
                // starts at 1. A later row may leave columns out.
                if (first) {
                    columns.insert(name);
                } else if (!columns.contains(name)) {
                    faults.push_back(std::filesystem::relative(entry.path(), root).string() + ": row " +
                                     std::to_string(row) + " has \"" + name + "\", which the first row lacks");
                }
            }
            first = false;
        }
    }
    // Guards against an empty pass: with a wrong or moved folder there would be no faults simply
    // because nothing was read.
    EXPECT_GT(tables, 100u) << "the fixture tables were not found under " << root;
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
