#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "host/widgets/RectTransform.h"

namespace host {

// Rich text laid out by the fixed-advance model of TextMetrics, for what a renderer would need to
// know about links and heights without fonts:
// - markup tags (<color=...>, </color>, <b>, <size=..>, ...) take no room;
// - an emotion picture <quad name=N ... width=W/> is one glyph W times the font size wide (0 for
//   a width that is not a number);
// - <href=TARGET> ... </href> makes the glyphs between them one link to TARGET (links do not nest:
//   a second opening closes the first);
// - lines wrap before the glyph that would pass the width (never before the first glyph of a
//   line) and at "\n"; each line is 1.2 times the font size high.
// Text in angle brackets that is no known tag is shown as typed.
class RichText {
public:
    // The text as it reads, unable to open or close a tag (Markup::Escape): a crafted name shows its
    // brackets instead of forging colours, pictures or links.
    static std::string Escape(std::string_view text);
    // Whether the bracketed body (between '<' and '>') is a tag the text model interprets.
    static bool IsTag(std::string_view body);

    struct Link {
        std::string target;
        // The glyph boxes of the link, in text space: x right and y down from the top-left corner.
        std::vector<Rect> boxes;
    };

    // width <= 0 lays the text out on one line per "\n".
    RichText(std::string_view markup, float fontSize, float width);

    const std::vector<Link>& Links() const { return links_; }
    int LineCount() const { return lineCount_; }
    float PreferredHeight() const;
    // The widest line.
    float PreferredWidth() const { return widest_; }
    // The visible text, tags removed (a picture is left out).
    const std::string& PlainText() const { return plain_; }

    // The target of the link under the point (text space, see Link::boxes); none off every link.
    std::optional<std::string> LinkAt(glm::vec2 point) const;
    // A point inside a rectangle in canvas units (y up) turned into text space of that rectangle.
    static glm::vec2 ToTextSpace(const Rect& rect, glm::vec2 canvasPoint);

private:
    float fontSize_;
    int lineCount_ = 0;
    float widest_ = 0;
    std::string plain_;
    std::vector<Link> links_;
};

}  // namespace host
