#include "base/text/TextFormat.h"

#include <charconv>
#include <system_error>

std::string TextFormat::FormatPositional(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    std::size_t at = 0;
    while (at < format.size()) {
        if (format[at] == '{') {
            const std::size_t close = format.find('}', at + 1);
            if (close != std::string_view::npos) {
                const std::string_view digits = format.substr(at + 1, close - at - 1);
                std::size_t index = 0;
                const auto [end, error] =
                    std::from_chars(digits.data(), digits.data() + digits.size(), index);
                if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size() &&
                    index < values.size()) {
                    out += values[index];
                    at = close + 1;
                    continue;
                }
            }
        }
        out += format[at];
        ++at;
    }
    return out;
}

host::Markup TextFormat::Fill(const host::Markup& format, const std::vector<Arg>& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const Arg& value : values) texts.push_back(value.Get().str());
    return host::Markup::Own(FormatPositional(format.str(), texts));
}

std::string TextFormat::Arg::DecimalOf(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}
