/*
 * Lays out marked-up text in a single pass, without fonts, and answers where its links lie. The
 * constructor walks the markup, lets Classify decide what each bracketed body is, and sends every
 * glyph or picture through one placing step that wraps lines and records link boxes. LinkAt then
 * searches those boxes, and a canvas point has to go through ToTextSpace first because text space
 * runs downwards.
 */
#include "host/widgets/RichText.h"

#include <algorithm>
#include <charconv>

#include "host/widgets/Markup.h"
#include "host/widgets/TextMetrics.h"

namespace host {

namespace {

constexpr float kLineHeight = 1.2f;

// None leaves the brackets in the text as typed; Plain is a known tag that is swallowed without
// any effect on the layout.
enum class TagKind { None, Plain, Quad, LinkOpen, LinkClose };

struct Tag {
    TagKind kind = TagKind::None;
    std::string_view value;  // the link target, or the quad's width
};

// The name without its closing slash or attributes: "/color", "color=red" and "color" all give
// "color".
std::string_view NameOf(std::string_view body) {
    if (!body.empty() && body.front() == '/') body.remove_prefix(1);
    return body.substr(0, body.find_first_of("= /"));
}

// The value of "key=" in a quad's attributes, up to the next space or "/".
std::string_view Attribute(std::string_view body, std::string_view key) {
    // A match counts only at the start or after a space, so the "width=" inside "maxwidth=" is
    // passed over. From "quad name=a width=1.5/" the result is "1.5".
    for (std::size_t at = body.find(key); at != std::string_view::npos; at = body.find(key, at + 1)) {
        if (at > 0 && body[at - 1] != ' ') continue;
        const std::size_t from = at + key.size();
        const std::size_t to = body.find_first_of(" /", from);
        return body.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from);
    }
    return {};
}

Tag Classify(std::string_view body) {
    const std::string_view name = NameOf(body);
    const bool closing = !body.empty() && body.front() == '/';
    if (name == "href") {
        if (closing) return {TagKind::LinkClose, {}};
        // The target is everything after "href=", spaces and slashes included. With nothing after
        // the sign the body is no tag and shows as typed.
        if (body.size() > 5 && body[4] == '=') return {TagKind::LinkOpen, body.substr(5)};
        return {};
    }
    if (name == "quad")
        return closing ? Tag{TagKind::Plain, {}} : Tag{TagKind::Quad, Attribute(body, "width=")};
    for (std::string_view known : {"color", "b", "i", "size", "material", "u", "s"}) {
        if (name == known) return {TagKind::Plain, {}};
    }
    return {};
}

// The whole text must be a number: "1.5" gives 1.5, while "1.5x", an empty text, a negative value,
// NaN or anything above a million gives 0, which keeps the layout finite.
float ParseWidth(std::string_view text) {
    if (!text.empty() && text.back() == '%') text.remove_suffix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) || value > 1e6f) return 0;
    return value;
}

// Encodes one code point in one to four bytes: U+20AC takes the three-byte branch and becomes E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

RichText::RichText(std::string_view markup, float fontSize, float width) : fontSize_(fontSize) {
    const float lineHeight = fontSize * kLineHeight;
    float x = 0;
    int line = 0;
    // An index, not a pointer, because links_ may move its elements when it grows; -1 means that
    // no link is open.
    int openLink = -1;
    bool any = false;

    // Puts one glyph at the pen and moves the pen on. With width 100, the pen at 90 and an advance
    // of 20, the line is closed at 90 and the glyph starts the next one at 0. The test x > 0 lets
    // a glyph wider than the whole line stay on it instead of wrapping without need.
    const auto place = [&](float advance) {
        if (width > 0 && x > 0 && x + advance > width) {
            widest_ = std::max(widest_, x);
            x = 0;
            ++line;
        }
        if (openLink >= 0) {
            // Each glyph adds its own box after the wrap is settled, so a link broken over two
            // lines has boxes on both. At font size 10, line index 2 starts at y = 24.
            links_[static_cast<std::size_t>(openLink)].boxes.push_back(
                Rect{{x, static_cast<float>(line) * lineHeight}, {advance, lineHeight}});
        }
        x += advance;
        any = true;
    };

    std::size_t at = 0;
    while (at < markup.size()) {
        if (markup[at] == '<') {
            const std::size_t close = markup.find('>', at + 1);
            if (close != std::string_view::npos) {
                const Tag tag = Classify(markup.substr(at + 1, close - at - 1));
                if (tag.kind != TagKind::None) {
                    at = close + 1;
                    if (tag.kind == TagKind::Quad) {
                        place(fontSize * ParseWidth(tag.value));
                    } else if (tag.kind == TagKind::LinkOpen) {
                        links_.push_back(Link{std::string(tag.value), {}});
                        openLink = static_cast<int>(links_.size()) - 1;
                    } else if (tag.kind == TagKind::LinkClose) {
                        openLink = -1;
                    }
                    continue;
                }
            }
        }
        // Reached for ordinary text, for "<" without a later ">" and for unknown tags. Only one
        // code point is taken, so the rest is scanned again: in "<<b>" the first bracket is shown
        // and "<b>" still works as a tag.
        const char32_t cp = TextMetrics::NextCodePoint(markup, at);
        if (cp == U'\n') {
            widest_ = std::max(widest_, x);
            x = 0;
            ++line;
            // A line break counts as content though it places no glyph: "a\n" has two lines.
            any = true;
            plain_ += '\n';
            continue;
        }
        place(TextMetrics::GlyphAdvance(cp, fontSize));
        AppendUtf8(plain_, cp);
    }
    // The last line ends without a wrap or break, so its width is taken in here.
    widest_ = std::max(widest_, x);
    // Empty text, or tags alone such as "<b></b>", has no lines and so no height.
    lineCount_ = any ? line + 1 : 0;
}

float RichText::PreferredHeight() const { return static_cast<float>(lineCount_) * fontSize_ * kLineHeight; }

std::optional<std::string> RichText::LinkAt(glm::vec2 point) const {
    for (const Link& link : links_) {
        for (const Rect& box : link.boxes) {
            // Left and top edges are inside, right and bottom edges outside, so a point on the
            // border of two neighbouring glyphs belongs to the right-hand one.
            if (point.x >= box.min.x && point.x < box.max().x && point.y >= box.min.y &&
                point.y < box.max().y)
                return link.target;
        }
    }
    return std::nullopt;
}

// Moves the origin to the top-left corner and flips y: in a rectangle from (10, 20) to (110, 70),
// the point (15, 60) becomes (5, 10).
glm::vec2 RichText::ToTextSpace(const Rect& rect, glm::vec2 canvasPoint) {
    return {canvasPoint.x - rect.min.x, rect.max().y - canvasPoint.y};
}

bool RichText::IsTag(std::string_view body) {
    if (!body.empty() && body.front() == '/') body.remove_prefix(1);
    const auto end = body.find_first_of("= ");
    const std::string_view name = body.substr(0, end);
    // The same names as Classify knows; a tag added to one list has to be added to the other.
    for (std::string_view known : {"color", "b", "i", "size", "material", "quad", "u", "s", "href"}) {
        if (name == known) return true;
    }
    return false;
}

std::string RichText::Escape(std::string_view text) { return Markup::EscapeText(text); }

}  // namespace host
