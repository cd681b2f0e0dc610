#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton/Singleton.h"

struct MaskWordPo;

// The sensitive-word filter, built on first use from the sensitive-word table and kept for the
// life of the process. Callers that get true show their own refusal.
//
// Two families: a plain substring search over the word list (BlMaskWords, MaskWords) and a search
// by first character through a dictionary of the same words (BlMaskWords02, MaskWords02), whose
// positions count characters (code points).
class MaskWord : public Singleton<MaskWord> {
public:
    // True when the text contains any non-empty word of the list (a plain substring test); false
    // when the table has no rows.
    bool BlMaskWords(std::string_view text) const;
    // Every occurrence of every listed word replaced by as many '*' as the word has UTF-16 code
    // units; later words are searched in the text as already masked.
    std::string MaskWords(std::string_view text) const;
    // True when a listed word starts at character sPos or later.
    bool BlMaskWords02(std::string_view str, int sPos) const;
    // The words found from character sPos on masked, the longest at each position.
    std::string MaskWords02(std::string_view str, int sPos) const;
    // True when every character's code is 127 or above (true for an empty text).
    static bool CheckStringChinese(std::string_view text);

    // Every word of every row in table order, each row's content split at ","; nullopt while the
    // table has no rows. Typographic quotes and fullwidth commas of the data read as their ASCII
    // forms (a word holding both keeps its fullwidth commas).
    const std::optional<std::vector<std::string>>& WordList() const { return WordList_; }
    // First character -> the rest of each word starting with it, in word-list order.
    const std::map<std::u32string, std::vector<std::u32string>>& shiledWordList() const {
        return shiledWordList_;
    }

    static std::optional<std::vector<std::string>> BuildWordList(const std::vector<MaskWordPo>& rows);
    // The first non-empty word of the list that occurs in the text, or nullptr.
    static const std::string* FirstWordIn(const std::vector<std::string>& words, std::string_view text);
    static std::map<std::u32string, std::vector<std::u32string>> BuildDictionary(
        const std::vector<std::string>& words);

    // A filter over these rows, for tests and tools; Instance reads the table.
    explicit MaskWord(const std::vector<MaskWordPo>& rows);

private:
    friend class Singleton<MaskWord>;
    MaskWord();
    // The length of the longest tail that matches right after position p, or none.
    std::optional<std::size_t> LongestTailAt(const std::u32string& text, std::size_t p, bool log) const;

    std::optional<std::vector<std::string>> WordList_;
    std::map<std::u32string, std::vector<std::u32string>> shiledWordList_;
};
