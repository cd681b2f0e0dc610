#include "features/chat/MaskWord.h"

#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "features/chat/MaskWordPo.h"

namespace {

constexpr std::string_view kLeftQuote = "\xE2\x80\x9C";       // U+201C
constexpr std::string_view kFullwidthComma = "\xEF\xBC\x8C";  // U+FF0C

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

MaskWord::MaskWord() : WordList_(BuildWordList(StaticDataManager::Instance().GetStaticData<MaskWordPo>())) {}

std::optional<std::vector<std::string>> MaskWord::BuildWordList(const std::vector<MaskWordPo>& rows) {
    if (rows.empty()) return std::nullopt;
    std::vector<std::string> words;
    for (const MaskWordPo& row : rows) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = row.content.find(',', start);
            words.push_back(row.content.substr(start, comma == std::string::npos ? comma : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    for (std::string& word : words) {
        if (word.find(kLeftQuote) != std::string::npos)
            ReplaceAll(word, kLeftQuote, "\"");
        else if (word.find(kFullwidthComma) != std::string::npos)
            ReplaceAll(word, kFullwidthComma, ",");
    }
    return words;
}

const std::string* MaskWord::FirstWordIn(const std::vector<std::string>& words, std::string_view text) {
    for (const std::string& word : words)
        if (!word.empty() && text.find(word) != std::string_view::npos) return &word;
    return nullptr;
}

bool MaskWord::BlMaskWords(std::string_view text) const {
    if (!WordList_) return false;
    const std::string* word = FirstWordIn(*WordList_, text);
    if (!word) return false;
    DebugUtil::log("包含敏感词汇:" + *word + ",需要进行替换");
    return true;
}
