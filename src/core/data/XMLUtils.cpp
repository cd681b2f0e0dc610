#include "core/data/XMLUtils.h"

#include <charconv>

namespace {

// RapidXml descends one stack frame per element level; table documents are two levels deep, so
// anything much deeper is refused before it can exhaust the stack.
constexpr int kMaxNesting = 256;

// An upper estimate of the element nesting, without parsing: opening tags less closing ones.
bool NestsTooDeep(std::string_view text) {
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

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n')) {
        text.remove_prefix(1);
    }
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

}  // namespace

namespace {

template <int Flags>
void ParseWith(rapidxml::xml_document<>& document, std::string& buffer) {
    if (NestsTooDeep(buffer)) throw StaticDataError("elements nested too deep");
    try {
        // RapidXml parses in place and needs the terminating zero of the buffer.
        document.parse<Flags>(buffer.data());
    } catch (const rapidxml::parse_error& error) {
        throw StaticDataError(error.what());
    }
}

}  // namespace

void XMLUtils::Parse(rapidxml::xml_document<>& document, std::string& buffer) {
    ParseWith<rapidxml::parse_default>(document, buffer);
}

rapidxml::xml_node<>* XMLUtils::ParseDocument(rapidxml::xml_document<>& document, std::string& buffer,
                                              std::string_view rootNodeName) {
    // Records live in attributes only: text between elements is not kept.
    ParseWith<rapidxml::parse_no_data_nodes>(document, buffer);
    for (auto* node = document.first_node(); node; node = node->next_sibling()) {
        if (node->type() == rapidxml::node_element && NameOf(node) == rootNodeName) return node;
    }
    return nullptr;
}

rapidxml::xml_node<>* XMLUtils::NextElement(rapidxml::xml_node<>* node) {
    while (node && node->type() != rapidxml::node_element) node = node->next_sibling();
    return node;
}

std::int32_t XMLUtils::ToInt32(std::string_view text) {
    text = SkipBlanks(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return error == std::errc() ? value : 0;
}

float XMLUtils::ToFloat(std::string_view text) {
    text = SkipBlanks(text);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return error == std::errc() ? value : 0.0f;
}

std::string XMLUtils::UTF8ByteArrayToString(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> XMLUtils::StringToUTF8ByteArray(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}
