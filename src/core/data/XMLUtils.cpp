#include "core/data/XMLUtils.h"

#include <charconv>
#include <cstring>
#include <unordered_map>

namespace {

// RapidXml descends one stack frame per element level; table documents are two levels deep, so
// anything much deeper is refused before it can exhaust the stack.
constexpr int kMaxNesting = 256;

// Eight bytes at a time: whether any byte of the word is zero (exact for "any").
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;
bool HasZeroByte(std::uint64_t word) { return ((word - kOnes) & ~word & kHighs) != 0; }

// The first of `at`..`end` that is one of the stop bytes (at most three, repeated to fill), or
// `end`. Attribute text is most of a table, so it is crossed a word at a time.
const char* FindAny(const char* at, const char* end, char a, char b, char c) {
    const std::uint64_t wa = kOnes * static_cast<unsigned char>(a);
    const std::uint64_t wb = kOnes * static_cast<unsigned char>(b);
    const std::uint64_t wc = kOnes * static_cast<unsigned char>(c);
    while (end - at >= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        if (HasZeroByte(word ^ wa) || HasZeroByte(word ^ wb) || HasZeroByte(word ^ wc)) break;
        at += 8;
    }
    while (at != end && *at != a && *at != b && *at != c) ++at;
    return at;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The library's element name characters: a name ends at a blank, '/', '>' or '?'.
bool IsElementNameChar(char c) { return !IsBlank(c) && c != '/' && c != '>' && c != '?' && c != '\0'; }

// Whether the elements of `text` nest deeper than kMaxNesting, found in one pass that reads the
// nodes the way the library does: quoted attribute values, comments, CDATA, processing
// instructions and the doctype are skipped whole (so a "</" or "/>" inside them closes nothing),
// and the scan stops where the library would stop with an error, since the library then never
// gets deeper. Attribute values and text, most of a table, are crossed with memchr.
class NestingScan {
public:
    explicit NestingScan(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {
        // The library reads up to the first zero.
        if (const void* zero = std::memchr(at_, '\0', text.size())) end_ = static_cast<const char*>(zero);
        if (end_ - at_ >= 3 && std::memcmp(at_, "\xEF\xBB\xBF", 3) == 0) at_ += 3;
    }

    bool TooDeep() {
        int depth = 0;
        while (true) {
            if (depth == 0) {
                // Between top-level nodes only blanks are allowed.
                SkipBlanks();
                if (at_ == end_ || *at_ != '<') return false;
            } else {
                at_ = Find('<');
                if (!at_) return false;
            }
            ++at_;  // '<'
            if (at_ == end_) return false;
            switch (*at_) {
                case '/':
                    if (depth == 0 || !CloseTag()) return false;
                    --depth;
                    break;
                case '?':
                    if (!SkipPast("?>")) return false;
                    break;
                case '!':
                    if (!SkipBang()) return false;
                    break;
                default: {
                    const Open open = OpenTag();
                    if (open == Open::Error) return false;
                    if (open == Open::WithContent && ++depth > kMaxNesting) return true;
                }
            }
        }
    }

private:
    enum class Open { Error, Empty, WithContent };

    void SkipBlanks() {
        while (at_ != end_ && IsBlank(*at_)) ++at_;
    }
    const char* Find(char c) const {
        return static_cast<const char*>(std::memchr(at_, c, static_cast<std::size_t>(end_ - at_)));
    }
    bool SkipPast(std::string_view terminator) {
        while (true) {
            const char* first = Find(terminator.front());
            if (!first) return false;
            at_ = first;
            if (static_cast<std::size_t>(end_ - at_) < terminator.size()) return false;
            if (std::memcmp(at_, terminator.data(), terminator.size()) == 0) {
                at_ += terminator.size();
                return true;
            }
            ++at_;
        }
    }
    bool StartsWith(std::string_view prefix) const {
        return static_cast<std::size_t>(end_ - at_) >= prefix.size() &&
               std::memcmp(at_, prefix.data(), prefix.size()) == 0;
    }
    // At "</": the name, blanks, then '>'.
    bool CloseTag() {
        ++at_;
        while (at_ != end_ && IsElementNameChar(*at_)) ++at_;
        SkipBlanks();
        if (at_ == end_ || *at_ != '>') return false;
        ++at_;
        return true;
    }
    // At "<!": a comment, CDATA, the doctype (with its bracketed subset) or another "<!" node.
    bool SkipBang() {
        if (StartsWith("!--")) {
            at_ += 3;
            return SkipPast("-->");
        }
        if (StartsWith("![CDATA[")) {
            at_ += 8;
            return SkipPast("]]>");
        }
        if (StartsWith("!DOCTYPE") && end_ - at_ > 8 && IsBlank(at_[8])) {
            at_ += 9;
            while (at_ != end_ && *at_ != '>') {
                if (*at_ == '[') {
                    ++at_;
                    for (int brackets = 1; brackets > 0; ++at_) {
                        if (at_ == end_) return false;
                        if (*at_ == '[') ++brackets;
                        if (*at_ == ']') --brackets;
                    }
                } else {
                    ++at_;
                }
            }
        } else {
            at_ = Find('>');
            if (!at_) return false;
        }
        if (at_ == end_) return false;
        ++at_;
        return true;
    }
    // At the element's name: the name (read exactly: the library allows '=' and quotes in it),
    // then up to the first '>' outside the attribute values. A quote right after '=' and blanks
    // opens a value, skipped whole; any other quote is part of an attribute name. Where the tag
    // is malformed the library stops, so a misreading past that point cannot matter.
    Open OpenTag() {
        const char* name = at_;
        while (at_ != end_ && IsElementNameChar(*at_)) ++at_;
        if (at_ == name) return Open::Error;
        const char* sinceValue = at_;
        while (true) {
            at_ = FindAny(at_, end_, '>', '"', '\'');
            if (at_ == end_) return Open::Error;
            if (*at_ == '>') {
                const bool empty = at_ - 1 >= sinceValue && at_[-1] == '/';
                ++at_;
                return empty ? Open::Empty : Open::WithContent;
            }
            const char* before = at_;
            while (before > sinceValue && IsBlank(before[-1])) --before;
            if (before == sinceValue || before[-1] != '=') {
                ++at_;
                continue;
            }
            const char quote = *at_++;
            at_ = FindAny(at_, end_, quote, quote, quote);
            if (at_ == end_) return Open::Error;
            sinceValue = ++at_;
        }
    }

    const char* at_;
    const char* end_;
};

bool NestsTooDeep(std::string_view text) { return NestingScan(text).TooDeep(); }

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
