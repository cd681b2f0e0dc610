#include "host/widgets/RichText.h"

namespace host {

bool RichText::IsTag(std::string_view body) {
    if (!body.empty() && body.front() == '/') body.remove_prefix(1);
    const auto end = body.find_first_of("= ");
    const std::string_view name = body.substr(0, end);
    for (std::string_view known : {"color", "b", "i", "size", "material", "quad", "u", "s"}) {
        if (name == known) return true;
    }
    return false;
}

std::string RichText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::string_view::size_type at = 0; at < text.size(); ++at) {
        out += text[at];
        if (text[at] != '<') continue;
        // Any '<' could be completed into a tag by what follows it in the final markup (a closing
        // '>' of the program's own), so every one is broken, not only those that close here.
        out += kZeroWidthSpace;
    }
    return out;
}

}  // namespace host
