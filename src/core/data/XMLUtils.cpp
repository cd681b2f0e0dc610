#include "core/data/XMLUtils.h"

#include <charconv>

#include "base/xml/XmlText.h"

namespace {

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
    try {
        XmlText::Parse<Flags>(document, buffer);
    } catch (const XmlText::Error& error) {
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
