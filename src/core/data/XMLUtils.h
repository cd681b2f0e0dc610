#pragma once

#include <rapidxml/rapidxml.hpp>

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/data/DataFields.h"
#include "core/data/StaticDataError.h"

// The mapping from one static-data document to records: root element (normally "RECORDS"), one
// child element per record, one attribute per column.
class XMLUtils {
public:
    // Every child of the first top-level `rootNodeName` element as a record, in document order.
    // The first record's attributes fix the columns; later records are read column by column by
    // attribute name. Throws StaticDataError on a document the XML library rejects or one without
    // the root element.
    template <StaticDataRecord T>
    static std::vector<T> RapidParse(std::string xmlContent, std::string_view rootNodeName);

    // The keyed variant: every record, the first included, is read by attribute position against
    // the first record's attribute names, and stored under the integer of its attribute at the
    // position of the column named `fieldname` (the last such column; the first column when none
    // has that name). A key that repeats, or a record without the key attribute, throws
    // StaticDataError("找不到key").
    template <StaticDataRecord T>
    static std::map<std::int32_t, T> RapidParse(std::string xmlContent, std::string_view rootNodeName,
                                                std::string_view fieldname);

    static std::string UTF8ByteArrayToString(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view text);

    // The conversions of attribute text: decimal integers and floats, with leading blanks and a
    // sign allowed; text that does not start with a number (or is out of range) reads as 0.
    static std::int32_t ToInt32(std::string_view text);
    static float ToFloat(std::string_view text);

    // Parses `buffer` (changed in place, must stay alive while the document is used). Throws
    // StaticDataError when the library rejects the text or its elements nest deeper than any
    // table does (the library would use up the stack on them).
    static void Parse(rapidxml::xml_document<>& document, std::string& buffer);
    // Parses a table document as Parse does, but without its text nodes (records live in
    // attributes), and returns the first top-level element named `rootNodeName`, or nullptr when
    // there is none.
    static rapidxml::xml_node<>* ParseDocument(rapidxml::xml_document<>& document, std::string& buffer,
                                               std::string_view rootNodeName);

private:
    // `text` of an attribute that is there, or nullptr for a missing one.
    template <class T>
    static void Set(T& record, const typename DataFields<T>::Column& column, const std::string_view* text);

    static std::string_view NameOf(const rapidxml::xml_base<>* node) {
        return {node->name(), node->name_size()};
    }
    static std::string_view ValueOf(const rapidxml::xml_base<>* node) {
        return {node->value(), node->value_size()};
    }
    static rapidxml::xml_node<>* NextElement(rapidxml::xml_node<>* node);
};

template <class T>
void XMLUtils::Set(T& record, const typename DataFields<T>::Column& column, const std::string_view* text) {
    std::visit(
        [&](auto member) {
            using Field = std::remove_reference_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<Field, std::string>) {
                // Empty and missing both read as the null text.
                if (text) {
                    record.*member = *text;
                } else {
                    record.*member = std::string();
                }
            } else if (!text) {
                // A missing number keeps the record's own default.
            } else if constexpr (std::is_same_v<Field, float>) {
                record.*member = ToFloat(*text);
            } else {
                // 64-bit columns take the 32-bit conversion, widened.
                record.*member = ToInt32(*text);
            }
        },
        column);
}

template <StaticDataRecord T>
std::vector<T> XMLUtils::RapidParse(std::string xmlContent, std::string_view rootNodeName) {
    using Column = typename DataFields<T>::Column;
    rapidxml::xml_document<> document;
    rapidxml::xml_node<>* root = ParseDocument(document, xmlContent, rootNodeName);
    if (!root) throw StaticDataError("no " + std::string(rootNodeName) + " element");
    std::vector<T> records;
    const DataFields<T>& fields = T::Fields();

    rapidxml::xml_node<>* element = NextElement(root->first_node());
    if (!element) return records;

    // Columns of the first record, in its attribute order.
    std::vector<std::string_view> names;
    std::vector<const Column*> columns;
    {
        T& record = records.emplace_back();
        for (auto* attribute = element->first_attribute(); attribute;
             attribute = attribute->next_attribute()) {
            const Column* column = fields.Find(NameOf(attribute));
            if (!column) continue;
            names.push_back(NameOf(attribute));
            columns.push_back(column);
            const std::string_view value = ValueOf(attribute);
            Set(record, *column, &value);
        }
    }
    // Column of each name: its first position (a name repeated in the first record fills the
    // same field either way).
    std::unordered_map<std::string_view, std::size_t> positionOf;
    for (std::size_t i = names.size(); i-- > 0;) positionOf.insert_or_assign(names[i], i);

    // Later records: the first attribute of each column's name fills it. One pass over the
    // attributes, expecting the first record's order and falling back to the name index.
    std::vector<std::uint32_t> filledIn(names.size(), 0);
    std::uint32_t stamp = 0;
    for (element = NextElement(element->next_sibling()); element;
         element = NextElement(element->next_sibling())) {
        ++stamp;
        T& record = records.emplace_back();
        std::size_t position = 0;
        for (auto* attribute = element->first_attribute(); attribute;
             attribute = attribute->next_attribute(), ++position) {
            const std::string_view name = NameOf(attribute);
            std::size_t column;
            if (position < names.size() && names[position] == name) {
                column = positionOf.size() == names.size() ? position : positionOf.find(name)->second;
            } else {
                auto it = positionOf.find(name);
                if (it == positionOf.end()) continue;
                column = it->second;
            }
            if (filledIn[column] == stamp) continue;
            filledIn[column] = stamp;
            const std::string_view value = ValueOf(attribute);
            Set(record, *columns[column], &value);
        }
        for (std::size_t column = 0; column < names.size(); ++column) {
            if (filledIn[column] != stamp && positionOf.find(names[column])->second == column) {
                Set<T>(record, *columns[column], nullptr);
            }
        }
    }
    return records;
}

template <StaticDataRecord T>
std::map<std::int32_t, T> XMLUtils::RapidParse(std::string xmlContent, std::string_view rootNodeName,
                                               std::string_view fieldname) {
    rapidxml::xml_document<> document;
    rapidxml::xml_node<>* root = ParseDocument(document, xmlContent, rootNodeName);
    if (!root) throw StaticDataError("no " + std::string(rootNodeName) + " element");
    std::map<std::int32_t, T> records;
    rapidxml::xml_node<>* element = NextElement(root->first_node());
    if (!element) return records;
    const DataFields<T>& fields = T::Fields();

    std::vector<const typename DataFields<T>::Column*> columns;
    std::size_t keyPosition = 0;
    for (auto* attribute = element->first_attribute(); attribute; attribute = attribute->next_attribute()) {
        if (NameOf(attribute) == fieldname) keyPosition = columns.size();
        columns.push_back(fields.Find(NameOf(attribute)));
    }
    for (; element; element = NextElement(element->next_sibling())) {
        T record{};
        std::optional<std::int32_t> key;
        std::size_t position = 0;
        for (auto* attribute = element->first_attribute(); attribute && position < columns.size();
             attribute = attribute->next_attribute(), ++position) {
            const std::string_view value = ValueOf(attribute);
            if (position == keyPosition) key = ToInt32(value);
            if (columns[position]) Set(record, *columns[position], &value);
        }
        if (!key || !records.emplace(*key, std::move(record)).second) throw StaticDataError("找不到key");
    }
    return records;
}
