// Every localisation key the client's code asks for is in the demo's table, so that no screen or
// tip shows a raw key. The keys are read from the sources: literal keys given to GetText, to a
// file's one-line helper that hands its argument to GetText (Text, Tip), and the constants a
// GetText call names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/FileText.h"

namespace localization_keys_test {
namespace {

namespace fs = std::filesystem;

void AddMatches(const std::string& text, const std::regex& pattern, std::set<std::string>& out) {
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        out.insert((*it)[1]);
}

// The keys one source file asks for.
std::set<std::string> KeysOf(const fs::path& file) {
    const std::string text = test::ReadFile(file);
    std::set<std::string> keys;
    if (text.find("GetText") == std::string::npos) return keys;
    // A whole literal, not the first part of a key the code builds ("Clan" + id).
    AddMatches(text, std::regex(R"re(GetText\(\s*"([A-Za-z][A-Za-z0-9_]*)"\s*\))re"), keys);
    std::set<std::string> helpers;
    AddMatches(
        text,
        std::regex(R"re((\w+)\((?:const char\*|std::string_view|const std::string&) (\w+)\)\s*\{\s*return )re"
                   R"re((?:LocalizationText::)?GetText\(\2\);)re"),
        helpers);
    AddMatches(
        text,
        std::regex(R"re(void (\w+)\(std::string_view (\w+)\)\s*\{\s*PopTips::ShowPopTips\(Text\(\2\)\);)re"),
        helpers);
    for (const std::string& helper : helpers)
        AddMatches(text, std::regex("\\b" + helper + R"re(\(\s*"([A-Za-z][A-Za-z0-9_]*)"\s*\))re"), keys);
    std::set<std::string> constants;
    AddMatches(text, std::regex(R"re(GetText\(\s*(k\w+)\s*\))re"), constants);
    fs::path header = file;
    header.replace_extension(".h");
    const std::string declared = text + (fs::exists(header) ? test::ReadFile(header) : std::string());
    for (const std::string& constant : constants)
        AddMatches(declared, std::regex("\\b" + constant + R"re(\s*=\s*"([A-Za-z][A-Za-z0-9_]*)")re"), keys);
    return keys;
}

TEST(LocalizationKeysTest, EveryKeyTheCodeAsksForIsInTheDemosTable) {
    const fs::path root(CLIENT_SOURCE_DIR);
    std::set<std::string> table;
    AddMatches(test::ReadFile(root / "fixtures" / "config" / "localization" / "LocalizationText.xml"),
               std::regex(R"re(<TextKey name="([^"]+)")re"), table);
    ASSERT_GT(table.size(), 100u);
    std::map<std::string, std::string> missing;  // key, the first file asking for it
    std::size_t asked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        for (const std::string& key : KeysOf(entry.path())) {
            ++asked;
            if (!table.count(key)) missing.emplace(key, fs::relative(entry.path(), root).string());
        }
    }
    EXPECT_GT(asked, 200u);
    for (const auto& [key, file] : missing) ADD_FAILURE() << key << " (" << file << ") is not in the table";
}

}  // namespace
}  // namespace localization_keys_test
