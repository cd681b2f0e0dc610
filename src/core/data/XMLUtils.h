#pragma once

#include <rapidxml/rapidxml.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataFields.h"
#include "core/data/RecordParser.h"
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
    friend class RecordParser;
    static std::string_view NameOf(const rapidxml::xml_base<>* node) {
        return {node->name(), node->name_size()};
    }
    static rapidxml::xml_node<>* NextElement(rapidxml::xml_node<>* node);
};

template <StaticDataRecord T>
std::vector<T> XMLUtils::RapidParse(std::string xmlContent, std::string_view rootNodeName) {
    return ParseRecords<T>(std::move(xmlContent), rootNodeName);
}

template <StaticDataRecord T>
std::map<std::int32_t, T> XMLUtils::RapidParse(std::string xmlContent, std::string_view rootNodeName,
                                               std::string_view fieldname) {
    return ParseKeyedRecords<T>(std::move(xmlContent), rootNodeName, fieldname);
}
