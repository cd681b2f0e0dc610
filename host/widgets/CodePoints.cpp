#include "host/widgets/CodePoints.h"

#include "host/widgets/TextMetrics.h"

namespace host {

std::size_t CodePoints::Count(std::string_view text) {
    std::size_t count = 0;
    for (std::string_view::size_type at = 0; at < text.size(); ++count) TextMetrics::NextCodePoint(text, at);
    return count;
}

std::string CodePoints::Prefix(std::string_view text, std::size_t limit) {
    std::string_view::size_type at = 0;
    for (std::size_t count = 0; count < limit && at < text.size(); ++count)
        TextMetrics::NextCodePoint(text, at);
    return std::string(text.substr(0, at));
}

}  // namespace host
