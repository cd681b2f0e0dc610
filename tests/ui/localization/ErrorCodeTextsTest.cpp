// Every server error a player can meet reads as a text, not as its raw key ("ERR_CODE_2008"): the
// codes of the client's table and every code the realm sends have an entry in the demo's table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "base/text/LocalizationText.h"
#include "host/bundle/BundleRegistry.h"
#include "session/errors/ErrorCode.h"
#include "support/FileText.h"

namespace error_code_texts_test {
namespace {

namespace fs = std::filesystem;

// The codes the realm's desks answer with: the constants named where a desk sends the error
// message, resolved in the realm's headers and sources.
std::map<std::string, int> CodesTheRealmSends() {
    const fs::path realm = fs::path(CLIENT_SOURCE_DIR) / "realm";
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(realm)) {
        const fs::path ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h") all += test::ReadFile(entry.path());
    }
    std::set<std::string> names;
    const std::regex sent(R"re((?:CMD_ALERT_MSG,\s*V\(|ErrorCode\()(k\w+)\))re");
    for (std::sregex_iterator it(all.begin(), all.end(), sent), end; it != end; ++it) names.insert((*it)[1]);
    std::map<std::string, int> codes;
    for (const std::string& name : names) {
        std::smatch value;
        if (std::regex_search(all, value, std::regex("\\b" + name + R"re(\s*=\s*(\d+))re")))
            codes[name] = std::stoi(value[1]);
        else
            ADD_FAILURE() << name << " has no value in realm/";
    }
    return codes;
}

TEST(ErrorCodeTexts, EveryCodeAPlayerCanMeetHasItsText) {
    LocalizationText::ResetForTests();
    host::BundleRegistry::SetFolder(CLIENT_BUNDLE_DIR);
    const std::map<std::string, int> realm = CodesTheRealmSends();
    // The guild's refusal, the full scene, the refused dress.
    EXPECT_GE(realm.size(), 3u);
    for (const auto& [name, code] : realm) {
        const std::string key = ErrorCode::TextKey(code);
        EXPECT_NE(LocalizationText::GetText(key), key) << "the realm's " << name;
    }
    EXPECT_EQ(LocalizationText::GetText(ErrorCode::TextKey(ErrorCode::ERR_CONDITION_FAIL)), "条件不满足");
    for (const ErrorCode::Row& row : ErrorCode::Rows()) {
        const std::string key = ErrorCode::TextKey(row.value);
        EXPECT_NE(LocalizationText::GetText(key), key) << row.name;
    }
    LocalizationText::ResetForTests();
    host::BundleRegistry::Clear();
}

}  // namespace
}  // namespace error_code_texts_test
