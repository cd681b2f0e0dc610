#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The languages of the parallel-line table.
enum class LANGUAGE : std::int32_t { CN = 0, EN = 1, VIE = 2, TW = 3, KO = 4 };

// A second table of texts by key, kept as two text assets of the packaged resources with one entry
// a line: "Localization_KEY" holds the keys, "Localization_" + the language's name the texts, line
// for line, each after a first line of its own. It is read once, in the language stored then.
// Nothing in the client asks it; the screens read LocalizationText. Main thread only.
class ULVLocalization {
public:
    static constexpr const char* kLanguageKey = "Localization-Language";
    static constexpr const char* kKeyAsset = "Localization_KEY";

    // The key's text, or the key when no stored key matches it (both trimmed, without double
    // quotes) or its text is empty; then every "\n" written as two characters becomes a line break
    // and double quotes go.
    static std::string Get(const std::string& key);

    // The language the settings store names under kLanguageKey ("CN" when it names none or one of
    // no language); writing stores the language's name and saves the store.
    static LANGUAGE Language();
    static void SetLanguage(LANGUAGE language);
    static const char* LanguageName(LANGUAGE language);

    static void ResetForTests();

private:
    static void Load();

    // Key and text, in the order of the files; the first of a key wins.
    static inline std::vector<std::pair<std::string, std::string>> localizationDic;
    static inline bool loaded_ = false;
};
