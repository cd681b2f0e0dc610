/*
 * Looks up display texts by key in a list built from two text assets whose lines pair up by
 * position. The first Get runs Load, which reads the key asset and the text asset of the language
 * held in the preferences; later calls search the same shared list. SetLanguage writes only the
 * preference, so texts already loaded keep their language until ResetForTests clears the list and
 * the flag.
 */
#include "ui/localization/ULVLocalization.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "base/singleton/TestReset.h"
#include "host/prefs/Prefs.h"
#include "ui/screen/UIAssetSeams.h"

namespace {

// Language() recognises only the names of these entries, so a new language needs a line here as
// well as a case in LanguageName.
constexpr LANGUAGE kLanguages[] = {LANGUAGE::CN, LANGUAGE::EN, LANGUAGE::VIE, LANGUAGE::TW, LANGUAGE::KO};

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text ends here, because substr would throw when given npos as its start.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string WithoutQuotes(std::string text) {
    std::erase(text, '"');
    return text;
}

// The lines of a text asset after its first, without their line ends; none when it is absent.
std::vector<std::string> LinesAfterTheFirst(const std::string& asset) {
    const std::optional<std::string> text = UIAssetSeams::LoadResourceText(asset);
    std::vector<std::string> lines;
    if (!text) return lines;
    std::istringstream in(*text);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        // getline splits at '\n' only, so a file with "\r\n" line ends leaves a '\r' on each line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

const char* ULVLocalization::LanguageName(LANGUAGE language) {
    switch (language) {
        case LANGUAGE::CN:
            return "CN";
        case LANGUAGE::EN:
            return "EN";
        case LANGUAGE::VIE:
            return "VIE";
        case LANGUAGE::TW:
            return "TW";
        case LANGUAGE::KO:
            return "KO";
    }
    return "CN";
}

LANGUAGE ULVLocalization::Language() {
    const std::string stored = host::Prefs::GetString(kLanguageKey, "CN");
    const auto* found = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                     [&](LANGUAGE language) { return stored == LanguageName(language); });
    return found == std::end(kLanguages) ? LANGUAGE::CN : *found;
}

void ULVLocalization::SetLanguage(LANGUAGE language) {
    host::Prefs::SetString(kLanguageKey, LanguageName(language));
    host::Prefs::Save();
}

void ULVLocalization::Load() {
    if (loaded_) return;
    // Set before reading, so an absent asset leaves the list empty and is not tried again on each
    // Get.
    loaded_ = true;
    const std::vector<std::string> keys = LinesAfterTheFirst(kKeyAsset);
    const std::vector<std::string> texts =
        LinesAfterTheFirst(std::string("Localization_") + LanguageName(Language()));
    for (std::size_t i = 0; i < keys.size() && i < texts.size(); ++i) {
        // An empty line on either side ends the whole table; pairs after it are not read.
        if (keys[i].empty() || texts[i].empty()) break;
        std::string key = WithoutQuotes(keys[i]);
        const bool known = std::any_of(localizationDic.begin(), localizationDic.end(),
                                       [&](const auto& entry) { return entry.first == key; });
        if (!known) localizationDic.emplace_back(std::move(key), texts[i]);
    }
}

std::string ULVLocalization::Get(const std::string& key) {
    Load();
    const std::string wanted = Trimmed(key);
    std::string text = key;
    for (const auto& [stored, value] : localizationDic) {
        // Load strips quotes but not blanks from keys, so " a" and "a" are stored separately and
        // both match here; the earlier one wins.
        if (Trimmed(WithoutQuotes(stored)) != wanted) continue;
        if (!value.empty()) text = value;
        break;
    }
    // The search resumes after the inserted break: in a\nb the pair at 1 is replaced and the
    // search goes on from 2.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return WithoutQuotes(std::move(text));
}

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kULVLocalizationResetFiled = TestReset::File(&ULVLocalization::ResetForTests);

void ULVLocalization::ResetForTests() {
    localizationDic.clear();
    loaded_ = false;
}
