#include "features/activity/ActivityText.h"

namespace ActivityText {

std::string Fill(std::string format, std::initializer_list<std::string> values) {
    int index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (std::size_t at = format.find(mark); at != std::string::npos;
             at = format.find(mark, at + value.size()))
            format.replace(at, mark.size(), value);
    }
    return format;
}

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '<')
            out += "\xEF\xBC\x9C";  // U+FF1C
        else if (c == '>')
            out += "\xEF\xBC\x9E";  // U+FF1E
        else
            out += c;
    }
    return out;
}

}  // namespace ActivityText
