#include "base/xml/XmlText.h"

#include <cstdint>
#include <cstring>

namespace {

// Eight bytes at a time: whether any byte of the word is zero (exact for "any").
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;
bool HasZeroByte(std::uint64_t word) { return ((word - kOnes) & ~word & kHighs) != 0; }

// The first of `at`..`end` that is one of the stop bytes (at most three, repeated to fill), or
// `end`. Attribute text is most of a table, so it is crossed a word at a time.
const char* FindAny(const char* at, const char* end, char a, char b, char c) {
    const std::uint64_t wa = kOnes * static_cast<unsigned char>(a);
    const std::uint64_t wb = kOnes * static_cast<unsigned char>(b);
    const std::uint64_t wc = kOnes * static_cast<unsigned char>(c);
    while (end - at >= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        if (HasZeroByte(word ^ wa) || HasZeroByte(word ^ wb) || HasZeroByte(word ^ wc)) break;
        at += 8;
    }
    while (at != end && *at != a && *at != b && *at != c) ++at;
    return at;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The library's element name characters: a name ends at a blank, '/', '>' or '?'.
bool IsElementNameChar(char c) { return !IsBlank(c) && c != '/' && c != '>' && c != '?' && c != '\0'; }

// Whether the elements of `text` nest deeper than XmlText::kMaxNesting, found in one pass that reads the
// nodes the way the library does: quoted attribute values, comments, CDATA, processing
// instructions and the doctype are skipped whole (so a "</" or "/>" inside them closes nothing),
// and the scan stops where the library would stop with an error, since the library then never
// gets deeper. Attribute values and text, most of a table, are crossed with memchr.
class NestingScan {
public:
    explicit NestingScan(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {
        // The library reads up to the first zero.
        if (const void* zero = std::memchr(at_, '\0', text.size())) end_ = static_cast<const char*>(zero);
        if (end_ - at_ >= 3 && std::memcmp(at_, "\xEF\xBB\xBF", 3) == 0) at_ += 3;
    }

    bool TooDeep() {
        int depth = 0;
        while (true) {
            if (depth == 0) {
                // Between top-level nodes only blanks are allowed.
                SkipBlanks();
                if (at_ == end_ || *at_ != '<') return false;
            } else {
                at_ = Find('<');
                if (!at_) return false;
            }
            ++at_;  // '<'
            if (at_ == end_) return false;
            switch (*at_) {
                case '/':
                    if (depth == 0 || !CloseTag()) return false;
                    --depth;
                    break;
                case '?':
                    if (!SkipPast("?>")) return false;
                    break;
                case '!':
                    if (!SkipBang()) return false;
                    break;
                default: {
                    const Open open = OpenTag();
                    if (open == Open::Error) return false;
                    if (open == Open::WithContent && ++depth > XmlText::kMaxNesting) return true;
                }
            }
        }
    }

private:
    enum class Open { Error, Empty, WithContent };

    void SkipBlanks() {
        while (at_ != end_ && IsBlank(*at_)) ++at_;
    }
    const char* Find(char c) const {
        return static_cast<const char*>(std::memchr(at_, c, static_cast<std::size_t>(end_ - at_)));
    }
    bool SkipPast(std::string_view terminator) {
        while (true) {
            const char* first = Find(terminator.front());
            if (!first) return false;
            at_ = first;
            if (static_cast<std::size_t>(end_ - at_) < terminator.size()) return false;
            if (std::memcmp(at_, terminator.data(), terminator.size()) == 0) {
                at_ += terminator.size();
                return true;
            }
            ++at_;
        }
    }
    bool StartsWith(std::string_view prefix) const {
        return static_cast<std::size_t>(end_ - at_) >= prefix.size() &&
               std::memcmp(at_, prefix.data(), prefix.size()) == 0;
    }
    // At "</": the name, blanks, then '>'.
    bool CloseTag() {
        ++at_;
        while (at_ != end_ && IsElementNameChar(*at_)) ++at_;
        SkipBlanks();
        if (at_ == end_ || *at_ != '>') return false;
        ++at_;
        return true;
    }
    // At "<!": a comment, CDATA, the doctype (with its bracketed subset) or another "<!" node.
    bool SkipBang() {
        if (StartsWith("!--")) {
            at_ += 3;
            return SkipPast("-->");
        }
        if (StartsWith("![CDATA[")) {
            at_ += 8;
            return SkipPast("]]>");
        }
        if (StartsWith("!DOCTYPE") && end_ - at_ > 8 && IsBlank(at_[8])) {
            at_ += 9;
            while (at_ != end_ && *at_ != '>') {
                if (*at_ == '[') {
                    ++at_;
                    for (int brackets = 1; brackets > 0; ++at_) {
                        if (at_ == end_) return false;
                        if (*at_ == '[') ++brackets;
                        if (*at_ == ']') --brackets;
                    }
                } else {
                    ++at_;
                }
            }
        } else {
            at_ = Find('>');
            if (!at_) return false;
        }
        if (at_ == end_) return false;
        ++at_;
        return true;
    }
    // At the element's name: the name (read exactly: the library allows '=' and quotes in it),
    // then up to the first '>' outside the attribute values. A quote right after '=' and blanks
    // opens a value, skipped whole; any other quote is part of an attribute name. Where the tag
    // is malformed the library stops, so a misreading past that point cannot matter.
    Open OpenTag() {
        const char* name = at_;
        while (at_ != end_ && IsElementNameChar(*at_)) ++at_;
        if (at_ == name) return Open::Error;
        const char* sinceValue = at_;
        while (true) {
            at_ = FindAny(at_, end_, '>', '"', '\'');
            if (at_ == end_) return Open::Error;
            if (*at_ == '>') {
                const bool empty = at_ - 1 >= sinceValue && at_[-1] == '/';
                ++at_;
                return empty ? Open::Empty : Open::WithContent;
            }
            const char* before = at_;
            while (before > sinceValue && IsBlank(before[-1])) --before;
            if (before == sinceValue || before[-1] != '=') {
                ++at_;
                continue;
            }
            const char quote = *at_++;
            at_ = FindAny(at_, end_, quote, quote, quote);
            if (at_ == end_) return Open::Error;
            sinceValue = ++at_;
        }
    }

    const char* at_;
    const char* end_;
};

}  // namespace

bool XmlText::NestsTooDeep(std::string_view text) { return NestingScan(text).TooDeep(); }
