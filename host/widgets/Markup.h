#pragma once

#include <string>
#include <string_view>

namespace host {

// Text whose tags a rich-text label renders. A plain string on a label is shown as it reads; only
// a Markup renders, and a Markup is made by escaping, from the program's own literal markup (its
// tags, its tables' texts) or by the formatter that escapes every argument that is not itself
// Markup. So a name or free text that came from elsewhere reaches a label's tags only escaped.
class Markup {
public:
    Markup() = default;

    // The text as it reads, unable to open or close a tag: '<' and '>' become their full-width
    // forms (U+FF1C, U+FF1E). Escaping twice gives the same text, so a name escaped on its way in
    // and again by the formatter reads the same.
    static Markup Escape(std::string_view plain);
    static std::string EscapeText(std::string_view plain);
    static void AppendEscaped(std::string& out, std::string_view plain);
    // The program's own markup, taken as it is: never a string that holds text from elsewhere.
    static Markup Own(std::string markup) { return Markup(std::move(markup)); }

    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }

    Markup& operator+=(const Markup& more) {
        text_ += more.text_;
        return *this;
    }
    // Plain text appended escaped.
    Markup& AppendText(std::string_view plain) {
        AppendEscaped(text_, plain);
        return *this;
    }
    friend Markup operator+(Markup left, const Markup& right) { return left += right; }
    friend bool operator==(const Markup& left, const Markup& right) { return left.text_ == right.text_; }

private:
    explicit Markup(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

}  // namespace host
