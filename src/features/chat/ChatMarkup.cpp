#include "features/chat/ChatMarkup.h"

#include <charconv>

#include "host/widgets/RichText.h"
#include "host/widgets/TextMetrics.h"
#include "util/string/StringUtil.h"

namespace {

bool SpriteChars(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string_view> ChatMarkup::LinkFields(std::string_view name) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t dot = name.find('.', at);
        fields.push_back(name.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at));
        if (dot == std::string_view::npos) return fields;
        at = dot + 1;
    }
}

bool ChatMarkup::IsPlayerLinkKind(std::string_view hrefName) {
    const std::string_view kind = LinkFields(hrefName)[0];
    return kind == "1" || kind == "2" || kind == "3" || kind == "4" || kind == "16";
}

bool ChatMarkup::IsSafeQuadName(std::string_view name) {
    if (name.empty()) return false;
    if (name[0] != '@') {
        for (const char c : name)
            if (c < '0' || c > '9') return false;
        return true;
    }
    const std::size_t second = name.find('@', 1);
    if (second == std::string_view::npos) return false;
    return SpriteChars(name.substr(1, second - 1)) && SpriteChars(name.substr(second + 1));
}

namespace {

// The text with every match that `drop` names removed.
std::string Without(const std::string& text, const Regex& pattern, bool (*drop)(std::string_view group1)) {
    std::string out;
    std::size_t copied = 0;
    pattern.ForEachMatch(text, [&](const Regex::Match& m) {
        if (!drop(m.Text(1))) return true;
        out.append(text, copied, m.Group(0).begin - copied);
        copied = m.Group(0).end;
        return true;
    });
    out.append(text, copied, std::string::npos);
    return out;
}

// The text without the opening link tags of other kinds, read as the text renderer reads a tag:
// from a '<' to the next '>', "href=" and the link's name.
std::string WithoutForeignLinks(const std::string& text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const std::size_t end = text.find('>', at + 1);
        if (end == std::string::npos) break;
        const std::string_view body = std::string_view(text).substr(at + 1, end - at - 1);
        if (body.rfind("href=", 0) != 0 || body.size() <= 5) continue;
        if (ChatMarkup::IsPlayerLinkKind(body.substr(5))) continue;
        if (at < copied) continue;
        out.append(text, copied, at - copied);
        copied = end + 1;
        at = end;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

}  // namespace

std::string ChatMarkup::ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = host::TextMetrics::NextCodePoint(text, at);
        host::TextMetrics::AppendCodePoint(out, c);
    }
    return out;
}

std::string ChatMarkup::SanitizePlayerLine(std::string_view text) {
    // The patterns cannot search text that is no UTF-8, while the text renderer would still read
    // tags in it; bad bytes become U+FFFD first. Removing a tag can join the text around it into
    // a new one, so the removal runs until nothing changes; each pass that changes something makes
    // the text shorter.
    std::string out = ValidUtf8(text);
    for (;;) {
        std::string next = WithoutForeignLinks(out);
        next = Without(next, StringUtil::REGEX_EMOTION,
                       [](std::string_view name) { return !IsSafeQuadName(name); });
        if (next == out) return out;
        out = std::move(next);
    }
}

std::string ChatMarkup::EscapeTyped(std::string_view text) {
    return ShieldAttachmentMarks(host::RichText::Escape(text));
}

std::string ChatMarkup::ShieldAttachmentMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '&')
            out += "\xEF\xBC\x86";  // U+FF06
        else
            out += c;
    }
    return out;
}

std::string ChatMarkup::CutToCodePoints(std::string_view text, std::size_t count) {
    const std::string whole(text);
    std::size_t at = 0;
    for (std::size_t seen = 0; at < whole.size() && seen < count; ++seen)
        host::TextMetrics::NextCodePoint(whole, at);
    return whole.substr(0, at);
}

std::size_t ChatMarkup::CodePoints(std::string_view text) {
    const std::string whole(text);
    std::size_t at = 0, seen = 0;
    while (at < whole.size()) {
        host::TextMetrics::NextCodePoint(whole, at);
        ++seen;
    }
    return seen;
}
