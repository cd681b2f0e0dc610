/*
 * Finds and masks listed words in chat text by two routes built from the same table rows. The
 * constructor splits the rows into a word list and derives from it a dictionary keyed by first
 * character; the const searches only read these two. The plain route searches UTF-8 bytes word by
 * word, while the 02 route decodes the text to code points and walks it position by position.
 * Without rows there is no list and the dictionary stays empty, so neither route finds a word.
 */
#include "features/chat/MaskWord.h"

#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "features/chat/MaskWordPo.h"
#include "host/widgets/TextMetrics.h"

namespace {

constexpr std::string_view kLeftQuote = "\xE2\x80\x9C";       // U+201C
constexpr std::string_view kFullwidthComma = "\xEF\xBC\x8C";  // U+FF0C

// The search resumes behind the inserted text, so a replacement is not scanned again. The searched
// string must not be empty: it would match at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // The loop has no step of its own; NextCodePoint moves the position forward.
    for (std::size_t at = 0; at < text.size();) out += host::TextMetrics::NextCodePoint(text, at);
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        host::TextMetrics::AppendCodePoint(out, c);
    }
    return out;
}

std::size_t Utf16Units(std::string_view word) {
    std::size_t units = 0;
    // Code points from 0x10000 up take two UTF-16 units, the rest one. An emoji such as U+1F600
    // therefore counts 2, and a common Chinese character 1.
    for (const char32_t c : Decode(word)) units += c >= 0x10000 ? 2 : 1;
    return units;
}

}  // namespace

MaskWord::MaskWord() : MaskWord(StaticDataManager::Instance().GetStaticData<MaskWordPo>()) {}

MaskWord::MaskWord(const std::vector<MaskWordPo>& rows) : WordList_(BuildWordList(rows)) {
    // The dictionary is derived from the finished list, so both routes know the same words, quote
    // and comma conversion included.
    if (WordList_) shiledWordList_ = BuildDictionary(*WordList_);
}

std::optional<std::vector<std::string>> MaskWord::BuildWordList(const std::vector<MaskWordPo>& rows) {
    if (rows.empty()) return std::nullopt;
    std::vector<std::string> words;
    for (const MaskWordPo& row : rows) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = row.content.find(',', start);
            // Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty content gives one
            // empty word. Code that uses the list has to skip them.
            words.push_back(row.content.substr(start, comma == std::string::npos ? comma : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    // Conversion runs after the split, so a fullwidth comma becomes a comma inside its word and
    // does not separate two words.
    for (std::string& word : words) {
        if (word.find(kLeftQuote) != std::string::npos)
            ReplaceAll(word, kLeftQuote, "\"");
        else if (word.find(kFullwidthComma) != std::string::npos)
            ReplaceAll(word, kFullwidthComma, ",");
    }
    return words;
}

std::map<std::u32string, std::vector<std::u32string>> MaskWord::BuildDictionary(
    const std::vector<std::string>& words) {
    std::map<std::u32string, std::vector<std::u32string>> dictionary;
    for (const std::string& word : words) {
        const std::u32string chars = Decode(word);
        if (chars.empty()) continue;
        // A word of one character leaves an empty tail, which matches wherever that character
        // stands. The words "ab", "ac" and "a" give the entry a -> "b", "c", "".
        dictionary[chars.substr(0, 1)].push_back(chars.substr(1));
    }
    return dictionary;
}

// List order decides, not the position in the text. The pointer refers into the given vector and
// is valid only as long as that element stays in place.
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

std::string MaskWord::MaskWords(std::string_view text) const {
    std::string out(text);
    if (!WordList_) return out;
    for (const std::string& word : *WordList_) {
        // Skipping empty words is required, since ReplaceAll would not end on one.
        if (word.empty() || out.find(word) == std::string::npos) continue;
        DebugUtil::log("包含敏感词汇:" + word + ",需要进行替换");
        // Masking can hide a later word: with "ab" before "bc" in the list, "abc" becomes "**c"
        // and "bc" is no longer found.
        ReplaceAll(out, word, std::string(Utf16Units(word), '*'));
        DebugUtil::log(out);
    }
    return out;
}

// Needs p below the text size, as both callers ensure; otherwise the unsigned subtraction of p + 1
// would wrap. A result of 0 is a match of a one-character word, so callers must test whether there
// is a value, not whether it is zero.
std::optional<std::size_t> MaskWord::LongestTailAt(const std::u32string& text, std::size_t p,
                                                   bool log) const {
    const auto found = shiledWordList_.find(text.substr(p, 1));
    if (found == shiledWordList_.end()) return std::nullopt;
    std::optional<std::size_t> longest;
    for (const std::u32string& tail : found->second) {
        if (text.size() - (p + 1) < tail.size() || text.compare(p + 1, tail.size(), tail) != 0) continue;
        // With log set, each matching tail is logged, not just the longest.
        if (log) DebugUtil::log("检测到可替换字符：temp=" + Encode(tail), DebugUtil::ERROR);
        if (!longest || tail.size() > *longest) longest = tail.size();
    }
    return longest;
}

bool MaskWord::BlMaskWords02(std::string_view str, int sPos) const {
    if (str.empty()) {
        DebugUtil::log("起始位置超过字符串长度 默认返回false");
        return false;
    }
    const std::u32string text = Decode(str);
    // Negative positions are raised to 0 before the cast to an unsigned type, which would turn
    // them into huge values.
    if (sPos < 0) sPos = 0;
    // A position equal to the length passes this test and simply finds nothing; only one beyond it
    // gives true.
    if (static_cast<std::size_t>(sPos) > text.size()) {
        DebugUtil::log("起始位置超过字符串长度 默认返回true");
        return true;
    }
    for (std::size_t p = static_cast<std::size_t>(sPos); p < text.size(); ++p)
        if (LongestTailAt(text, p, true)) return true;
    return false;
}

std::string MaskWord::MaskWords02(std::string_view str, int sPos) const {
    if (str.empty()) {
        DebugUtil::log("起始位置超过字符串长度 默认返回false");
        return std::string(str);
    }
    std::u32string text = Decode(str);
    if (sPos < 0) sPos = 0;
    // Beyond the end the result is an empty string, while a position equal to the length returns
    // the text unchanged.
    if (static_cast<std::size_t>(sPos) > text.size()) {
        DebugUtil::log("起始位置超过字符串长度 默认返回空");
        return {};
    }
    std::size_t p = static_cast<std::size_t>(sPos);
    while (p < text.size()) {
        const std::optional<std::size_t> n = LongestTailAt(text, p, false);
        if (!n) {
            ++p;
            continue;
        }
        // The word is copied out before the text is overwritten, as the loop below keeps searching
        // for it. The added 1 is the first character, which the tail length leaves out.
        const std::u32string word = text.substr(p, *n + 1);
        DebugUtil::log("检测到的敏感字符：" + Encode(word), DebugUtil::ERROR);
        const std::u32string stars(*n + 1, U'*');
        // This search starts at the beginning of the text, so copies before sPos are masked too.
        // With the word "ab", "abcab" becomes "**c**" in one pass. Stars and word have equal
        // length, which keeps p and the text size valid.
        for (std::size_t at = text.find(word); at != std::u32string::npos;
             at = text.find(word, at + stars.size()))
            text.replace(at, word.size(), stars);
        DebugUtil::log("替换后的str=" + Encode(text), DebugUtil::ERROR);
        p += *n + 1;
    }
    return Encode(text);
}

bool MaskWord::CheckStringChinese(std::string_view text) {
    // One character below 127 settles the result: "你好" gives true, "你好a" gives false because 'a'
    // is 97.
    for (const char32_t c : Decode(text))
        if (c < 127) return false;
    return true;
}
