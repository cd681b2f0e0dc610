#include "host/widgets/Markup.h"

namespace host {

Markup Markup::Escape(std::string_view plain) { return Markup(EscapeText(plain)); }

std::string Markup::EscapeText(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    AppendEscaped(out, plain);
    return out;
}

void Markup::AppendEscaped(std::string& out, std::string_view plain) {
    // Both brackets go: a '>' alone opens nothing, but one from a name could end a tag the
    // program left open around it.
    for (const char c : plain) {
        if (c == '<')
            out += "\xEF\xBC\x9C";
        else if (c == '>')
            out += "\xEF\xBC\x9E";
        else
            out += c;
    }
}

}  // namespace host
