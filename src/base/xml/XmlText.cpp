#include "base/xml/XmlText.h"

bool XmlText::NestsTooDeep(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '<') {
            const char next = text[i + 1];
            if (next == '/') {
                --depth;
            } else if (next != '!' && next != '?') {
                if (++depth > kMaxNesting) return true;
            }
        } else if (text[i] == '/' && text[i + 1] == '>') {
            --depth;
        }
    }
    return false;
}
