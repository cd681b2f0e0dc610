#include "core/data/XMLUtils.h"

#include <charconv>
#include <cstring>
#include <unordered_map>

#include "base/xml/XmlText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Attribute names are short; most compare equal to the expected column's name.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

std::string_view SkipSignAndBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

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
    // Most cells are a few plain digits: read them without the general conversion (nine digits
    // cannot overflow).
    if (!text.empty() && text.size() <= 9) {
        std::int32_t value = 0;
        std::size_t i = 0;
        for (; i < text.size(); ++i) {
            const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
            if (digit > 9) break;
            value = value * 10 + static_cast<std::int32_t>(digit);
        }
        if (i == text.size()) return value;
    }
    text = SkipSignAndBlanks(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return error == std::errc() ? value : 0;
}

float XMLUtils::ToFloat(std::string_view text) {
    text = SkipSignAndBlanks(text);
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

FieldTable::FieldTable(std::vector<FieldColumn> columns) : columns_(std::move(columns)) {
    byName_.reserve(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) byName_.insert_or_assign(columns_[i].name, i);
}

void FieldTable::Set(void* record, const FieldColumn& column, const std::string_view* text) {
    void* field = column.field(record);
    switch (column.kind) {
        case ColumnKind::Text:
            // Empty and missing both read as the null text.
            if (text) {
                static_cast<std::string*>(field)->assign(text->data(), text->size());
            } else {
                static_cast<std::string*>(field)->clear();
            }
            break;
        case ColumnKind::Float:
            // A missing number keeps the record's own default.
            if (text) *static_cast<float*>(field) = XMLUtils::ToFloat(*text);
            break;
        case ColumnKind::Int32:
            if (text) *static_cast<std::int32_t*>(field) = XMLUtils::ToInt32(*text);
            break;
        case ColumnKind::Int64:
            // 64-bit columns take the 32-bit conversion, widened.
            if (text) *static_cast<std::int64_t*>(field) = XMLUtils::ToInt32(*text);
            break;
    }
}

void RecordParser::Parse(std::string text, std::string_view rootNodeName, const FieldTable& fields,
                         const Sink& sink) {
    rapidxml::xml_document<> document;
    rapidxml::xml_node<>* root = XMLUtils::ParseDocument(document, text, rootNodeName);
    if (!root) throw StaticDataError("no " + std::string(rootNodeName) + " element");

    rapidxml::xml_node<>* element = XMLUtils::NextElement(root->first_node());
    if (!element) return;
    std::size_t count = 0;
    for (auto* node = element; node; node = node->next_sibling()) ++count;
    sink.reserve(sink.context, count);

    // Columns of the first record, in its attribute order.
    std::vector<std::string_view> names;
    std::vector<const FieldColumn*> columns;
    {
        void* record = sink.append(sink.context);
        for (auto* attribute = element->first_attribute(); attribute;
             attribute = attribute->next_attribute()) {
            const FieldColumn* column = fields.Find(XMLUtils::NameOf(attribute));
            if (!column) continue;
            names.push_back(XMLUtils::NameOf(attribute));
            columns.push_back(column);
            const std::string_view value = XMLUtils::ValueOf(attribute);
            FieldTable::Set(record, *column, &value);
        }
    }
    // Column of each name: its first position (a name repeated in the first record fills the
    // same field either way).
    std::unordered_map<std::string_view, std::size_t> positionOf;
    for (std::size_t i = names.size(); i-- > 0;) positionOf.insert_or_assign(names[i], i);
    const bool namesUnique = positionOf.size() == names.size();

    // Later records: the first attribute of each column's name fills it. One pass over the
    // attributes, expecting the first record's order and falling back to the name index.
    std::vector<std::uint32_t> filledIn(names.size(), 0);
    std::uint32_t stamp = 0;
    for (element = XMLUtils::NextElement(element->next_sibling()); element;
         element = XMLUtils::NextElement(element->next_sibling())) {
        ++stamp;
        void* record = sink.append(sink.context);
        std::size_t position = 0;
        for (auto* attribute = element->first_attribute(); attribute;
             attribute = attribute->next_attribute(), ++position) {
            const std::string_view name = XMLUtils::NameOf(attribute);
            std::size_t column;
            if (position < names.size() && SameName(names[position], name)) {
                column = namesUnique ? position : positionOf.find(name)->second;
            } else {
                auto it = positionOf.find(name);
                if (it == positionOf.end()) continue;
                column = it->second;
            }
            if (filledIn[column] == stamp) continue;
            filledIn[column] = stamp;
            const std::string_view value = XMLUtils::ValueOf(attribute);
            FieldTable::Set(record, *columns[column], &value);
        }
        for (std::size_t column = 0; column < names.size(); ++column) {
            if (filledIn[column] != stamp &&
                (namesUnique || positionOf.find(names[column])->second == column)) {
                FieldTable::Set(record, *columns[column], nullptr);
            }
        }
    }
}

void RecordParser::ParseKeyed(std::string text, std::string_view rootNodeName, std::string_view fieldname,
                              const FieldTable& fields, const KeyedSink& sink) {
    rapidxml::xml_document<> document;
    rapidxml::xml_node<>* root = XMLUtils::ParseDocument(document, text, rootNodeName);
    if (!root) throw StaticDataError("no " + std::string(rootNodeName) + " element");
    rapidxml::xml_node<>* element = XMLUtils::NextElement(root->first_node());
    if (!element) return;

    std::vector<const FieldColumn*> columns;
    std::size_t keyPosition = 0;
    for (auto* attribute = element->first_attribute(); attribute; attribute = attribute->next_attribute()) {
        if (XMLUtils::NameOf(attribute) == fieldname) keyPosition = columns.size();
        columns.push_back(fields.Find(XMLUtils::NameOf(attribute)));
    }
    for (; element; element = XMLUtils::NextElement(element->next_sibling())) {
        void* record = sink.fresh(sink.context);
        bool keyed = false;
        std::int32_t key = 0;
        std::size_t position = 0;
        for (auto* attribute = element->first_attribute(); attribute && position < columns.size();
             attribute = attribute->next_attribute(), ++position) {
            const std::string_view value = XMLUtils::ValueOf(attribute);
            if (position == keyPosition) {
                keyed = true;
                key = XMLUtils::ToInt32(value);
            }
            if (columns[position]) FieldTable::Set(record, *columns[position], &value);
        }
        if (!keyed || !sink.store(sink.context, key)) throw StaticDataError("找不到key");
    }
}
