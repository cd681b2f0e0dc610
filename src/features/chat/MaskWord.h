#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton/Singleton.h"

struct MaskWordPo;

// The sensitive-word filter, built on first use from the sensitive-word table and kept for the
// life of the process. Callers that get true show their own refusal.
class MaskWord : public Singleton<MaskWord> {
public:
    // True when the text contains any non-empty word of the list (a plain substring test); false
    // when the table has no rows.
    bool BlMaskWords(std::string_view text) const;

    // Every word of every row in table order, each row's content split at ","; nullopt while the
    // table has no rows. Typographic quotes and fullwidth commas of the data read as their ASCII
    // forms (a word holding both keeps its fullwidth commas).
    const std::optional<std::vector<std::string>>& WordList() const { return WordList_; }

    static std::optional<std::vector<std::string>> BuildWordList(const std::vector<MaskWordPo>& rows);
    // The first non-empty word of the list that occurs in the text, or nullptr.
    static const std::string* FirstWordIn(const std::vector<std::string>& words, std::string_view text);

private:
    friend class Singleton<MaskWord>;
    MaskWord();

    std::optional<std::vector<std::string>> WordList_;
};
