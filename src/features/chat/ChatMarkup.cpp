#include "features/chat/ChatMarkup.h"

#include <charconv>

#include "host/widgets/Markup.h"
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

bool Hex(std::string_view text) {
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// The colours this client's own builders write: "#RRGGBB", the same opaque with "FF", and the
// item quality placeholder "#quality_N" that the receiver replaces. A colour of any other form (a
// name, a transparent alpha) is the sender's own styling.
bool OwnColour(std::string_view value) {
    if (value.size() == 7 && value[0] == '#') return Hex(value.substr(1));
    if (value.size() == 9 && value[0] == '#')
        return Hex(value.substr(1)) && (value.substr(7) == "FF" || value.substr(7) == "ff");
    constexpr std::string_view kQuality = "#quality_";
    if (value.size() > kQuality.size() && value.substr(0, kQuality.size()) == kQuality) {
        for (const char c : value.substr(kQuality.size()))
            if (c < '0' || c > '9') return false;
        return true;
    }
    return false;
}

bool OwnEmotion(std::string_view body) {
    const std::string tag = "<" + std::string(body) + ">";
    bool own = false;
    StringUtil::REGEX_EMOTION.ForEachMatch(tag, [&](const Regex::Match& m) {
        own = m.Group(0).begin == 0 && m.Group(0).end == tag.size() && ChatMarkup::IsSafeQuadName(m.Text(1));
        return false;
    });
    return own;
}

// Whether a tag of a player's line is one this client writes there; `colours` counts the colours
// kept open, so that a closing colour can only close one of the line's own.
bool OwnTag(std::string_view body, int& colours) {
    const bool closing = !body.empty() && body.front() == '/';
    const std::string_view rest = closing ? body.substr(1) : body;
    const std::string_view name = rest.substr(0, rest.find_first_of("= /"));
    if (name == "href") return true;  // the link kinds are sorted out before
    if (name == "quad") return !closing && OwnEmotion(body);
    if (name == "color") {
        if (closing) {
            if (colours == 0 || rest != "color") return false;
            --colours;
            return true;
        }
        if (rest.size() <= 6 || rest[5] != '=' || !OwnColour(rest.substr(6))) return false;
        ++colours;
        return true;
    }
    return false;
}

// Every tag the text renderer would read that this client does not write in a player's line is
// escaped, so it shows as typed: sizes, bold, other pictures, colours of other forms.
std::string WithOwnTagsOnly(const std::string& text) {
    std::string out;
    std::size_t copied = 0;
    int colours = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const std::size_t end = text.find('>', at + 1);
        if (end == std::string::npos) break;
        const std::string_view body = std::string_view(text).substr(at + 1, end - at - 1);
        if (!host::RichText::IsTag(body)) continue;
        if (OwnTag(body, colours)) {
            at = end;
            continue;
        }
        out.append(text, copied, at - copied);
        out += host::Markup::EscapeText(std::string_view(text).substr(at, end - at + 1));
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
    // a new one, so the passes run until nothing changes; each pass that changes something makes
    // the text shorter or leaves it one '<' fewer.
    std::string out = ValidUtf8(text);
    for (;;) {
        std::string next = WithoutForeignLinks(out);
        next = Without(next, StringUtil::REGEX_EMOTION,
                       [](std::string_view name) { return !IsSafeQuadName(name); });
        // An escaped tag leaves one '<' fewer.
        next = WithOwnTagsOnly(next);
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
