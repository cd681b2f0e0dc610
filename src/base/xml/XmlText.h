#pragma once

#include <rapidxml/rapidxml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

// The one way the client parses XML text from outside (tables, localised texts): in place with
// RapidXml, after refusing nesting deep enough to run the library's recursion off the stack.
class XmlText {
public:
    // RapidXml descends one stack frame per element level; the client's documents are a few levels
    // deep, so anything much deeper is refused before it can exhaust the stack.
    static constexpr int kMaxNesting = 256;

    // The library's message, or the nesting refusal.
    class Error : public std::runtime_error {
    public:
        explicit Error(const std::string& message) : std::runtime_error(message) {}
    };

    // Parses `buffer` (changed in place; it must outlive the document) with the library's Flags.
    template <int Flags = rapidxml::parse_default>
    static void Parse(rapidxml::xml_document<>& document, std::string& buffer) {
        if (NestsTooDeep(buffer)) throw Error("elements nested too deep");
        try {
            // RapidXml parses in place and needs the terminating zero of the buffer.
            document.parse<Flags>(buffer.data());
        } catch (const rapidxml::parse_error& error) {
            throw Error(error.what());
        }
    }

    // Whether the elements nest deeper than kMaxNesting, in one pass that reads tags, comments,
    // CDATA, processing instructions and quoted attribute text the way the library does, so that
    // a "/>" inside a value cannot hide an opening tag.
    static bool NestsTooDeep(std::string_view text);
};
