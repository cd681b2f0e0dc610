#include "core/data/XMLUtils.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "base/xml/XmlText.h"
#include "core/data/TableScan.h"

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
    // Most cells are plain decimals of a few digits ("12", "0.25"). With at most seven digits the
    // digits and the power of ten are exact floats, so one division rounds the value exactly as
    // the general conversion does.
    if (!text.empty() && text.size() <= 8) {
        const char* at = text.data();
        const char* const end = at + text.size();
        std::uint32_t digits = 0;
        for (; at != end && static_cast<unsigned char>(*at - '0') <= 9; ++at)
            digits = digits * 10 + (*at - '0');
        const auto whole = at - text.data();
        std::ptrdiff_t decimals = 0;
        if (at != end && *at == '.' && whole > 0) {
            const char* const point = ++at;
            for (; at != end && static_cast<unsigned char>(*at - '0') <= 9; ++at)
                digits = digits * 10 + (*at - '0');
            decimals = at - point;
            if (decimals == 0) at = text.data();  // "12.": the general conversion reads it
        }
        if (at == end && whole + decimals <= 7) {
            static constexpr float kTens[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
            return static_cast<float>(digits) / kTens[decimals];
        }
    }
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

namespace {

void SetField(void* field, ColumnKind kind, const std::string_view* text) {
    switch (kind) {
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

// A column of the records being read, found by its place in a record: every record of one type
// has its field at the same distance from its start, which saves a call per field.
struct Slot {
    std::ptrdiff_t offset;
    ColumnKind kind;

    static Slot Of(const FieldColumn& column, void* record) {
        return {static_cast<char*>(column.field(record)) - static_cast<char*>(record), column.kind};
    }
    void Set(void* record, const std::string_view* text) const {
        SetField(static_cast<char*>(record) + offset, kind, text);
    }
};

// At most one record per element, and an element takes at least four bytes ("<r/>"): the count
// of '<' bounds the records without reserving more than the text can hold.
std::size_t RecordsAtMost(const std::string& text) {
    std::size_t count = 0;
    const char* at = text.data();
    const char* end = at + text.size();
    while ((at = static_cast<const char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at))))) {
        ++count;
        ++at;
    }
    return std::min(count, text.size() / 4);
}

// The records of a table, one element after another: the first element's attributes fix the
// columns, later ones are read by name, expecting the first element's order.
class RecordReader {
public:
    // `expected` is the room the list takes before its first record: the count of records, or a
    // bound on it.
    RecordReader(const FieldTable& fields, const RecordParser::Sink& sink, std::size_t expected)
        : fields_(fields), sink_(sink), expected_(expected) {}

    void BeginRecord() {
        if (first_ && stamp_ == 0) sink_.reserve(sink_.context, expected_);
        record_ = sink_.append(sink_.context);
        position_ = 0;
        filled_ = 0;
        ++stamp_;
    }

    // The name of the first record's attribute at this place: later records mostly repeat the
    // first one's order.
    std::string_view ExpectedName() const {
        return !first_ && position_ < names_.size() ? names_[position_] : std::string_view{};
    }

    void ExpectedAttribute(std::string_view value) {
        const std::size_t position = position_++;
        Fill(namesUnique_ ? position : positionOf_.find(names_[position])->second, value);
    }

    void Attribute(std::string_view name, std::string_view value) {
        if (first_) {
            // Columns of the first record, in its attribute order.
            const FieldColumn* column = fields_.Find(name);
            if (!column) return;
            names_.push_back(name);
            slots_.push_back(Slot::Of(*column, record_));
            slots_.back().Set(record_, &value);
            return;
        }
        const std::size_t position = position_++;
        std::size_t column;
        if (position < names_.size() && SameName(names_[position], name)) {
            column = namesUnique_ ? position : positionOf_.find(name)->second;
        } else {
            auto it = positionOf_.find(name);
            if (it == positionOf_.end()) return;
            column = it->second;
        }
        Fill(column, value);
    }

    // The first attribute of each column's name fills it.
    void Fill(std::size_t column, std::string_view value) {
        if (filledIn_[column] == stamp_) return;
        filledIn_[column] = stamp_;
        ++filled_;
        slots_[column].Set(record_, &value);
    }

    void EndRecord() {
        if (first_) {
            first_ = false;
            // Column of each name: its first position (a name repeated in the first record fills
            // the same field either way).
            for (std::size_t i = names_.size(); i-- > 0;) positionOf_.insert_or_assign(names_[i], i);
            namesUnique_ = positionOf_.size() == names_.size();
            filledIn_.assign(names_.size(), 0);
            return;
        }
        if (filled_ == names_.size()) return;
        for (std::size_t column = 0; column < names_.size(); ++column) {
            if (filledIn_[column] != stamp_ &&
                (namesUnique_ || positionOf_.find(names_[column])->second == column))
                slots_[column].Set(record_, nullptr);
        }
    }

private:
    const FieldTable& fields_;
    const RecordParser::Sink& sink_;
    std::size_t expected_;
    bool first_ = true;
    void* record_ = nullptr;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;  // columns of this record filled so far
    std::vector<std::string_view> names_;
    std::vector<Slot> slots_;
    std::unordered_map<std::string_view, std::size_t> positionOf_;
    bool namesUnique_ = true;
    std::vector<std::uint32_t> filledIn_;
    std::uint32_t stamp_ = 0;
};

// The keyed records: every element, the first included, read by attribute position against the
// first element's names. A missing or repeated key is kept until the whole document has been
// read, so that a document the library refuses still reports the library's error.
class KeyedRecordReader {
public:
    KeyedRecordReader(std::string_view fieldname, const FieldTable& fields,
                      const RecordParser::KeyedSink& sink)
        : fieldname_(fieldname), fields_(fields), sink_(sink) {}

    void BeginRecord() {
        if (failed_) return;
        record_ = sink_.fresh(sink_.context);
        position_ = 0;
        keyed_ = false;
    }

    void Attribute(std::string_view name, std::string_view value) {
        if (failed_) return;
        if (first_) {
            // The key's position is known only at the end of the first element: its values wait
            // until then (a decoded value lives only during this call).
            if (name == fieldname_) keyPosition_ = slots_.size();
            const FieldColumn* column = fields_.Find(name);
            slots_.push_back(column ? std::optional<Slot>(Slot::Of(*column, record_)) : std::nullopt);
            firstValues_.emplace_back(value);
            return;
        }
        const std::size_t position = position_++;
        if (position < slots_.size()) Read(position, value);
    }

    void EndRecord() {
        if (failed_) return;
        if (first_) {
            first_ = false;
            for (std::size_t position = 0; position < firstValues_.size(); ++position)
                Read(position, firstValues_[position]);
            firstValues_.clear();
        }
        if (!keyed_ || !sink_.store(sink_.context, key_)) failed_ = true;
    }

    // After the whole document: throws when a record lacked its key or repeated one.
    void Finish() const {
        if (failed_) throw StaticDataError("找不到key");
    }

private:
    void Read(std::size_t position, std::string_view value) {
        if (position == keyPosition_) {
            keyed_ = true;
            key_ = XMLUtils::ToInt32(value);
        }
        if (slots_[position]) slots_[position]->Set(record_, &value);
    }

    std::string_view fieldname_;
    const FieldTable& fields_;
    const RecordParser::KeyedSink& sink_;
    bool first_ = true;
    bool failed_ = false;
    void* record_ = nullptr;
    std::size_t position_ = 0;
    // The last column of the key's name, or the first column when none has it.
    std::size_t keyPosition_ = 0;
    bool keyed_ = false;
    std::int32_t key_ = 0;
    std::vector<std::optional<Slot>> slots_;
    std::vector<std::string> firstValues_;
};

// Gives the handler the records of a document the library parsed: the elements inside the root,
// each with its attributes in order.
template <class Handler>
void ReadElements(rapidxml::xml_node<>* root, Handler& handler) {
    for (auto* element = root->first_node(); element; element = element->next_sibling()) {
        if (element->type() != rapidxml::node_element) continue;
        handler.BeginRecord();
        for (auto* attribute = element->first_attribute(); attribute; attribute = attribute->next_attribute())
            handler.Attribute({attribute->name(), attribute->name_size()},
                              {attribute->value(), attribute->value_size()});
        handler.EndRecord();
    }
}

}  // namespace

void FieldTable::Set(void* record, const FieldColumn& column, const std::string_view* text) {
    SetField(column.field(record), column.kind, text);
}

void RecordParser::Parse(std::string text, std::string_view rootNodeName, const FieldTable& fields,
                         const Sink& sink) {
    {
        RecordReader reader(fields, sink, RecordsAtMost(text));
        if (TableScan::Scan(text, rootNodeName, reader)) return;
    }
    // A document of another shape: the library's parse decides.
    sink.clear(sink.context);
    rapidxml::xml_document<> document;
    rapidxml::xml_node<>* root = XMLUtils::ParseDocument(document, text, rootNodeName);
    if (!root) throw StaticDataError("no " + std::string(rootNodeName) + " element");
    std::size_t count = 0;
    for (auto* node = XMLUtils::NextElement(root->first_node()); node; node = node->next_sibling()) ++count;
    RecordReader reader(fields, sink, count);
    ReadElements(root, reader);
}

void RecordParser::ParseKeyed(std::string text, std::string_view rootNodeName, std::string_view fieldname,
                              const FieldTable& fields, const KeyedSink& sink) {
    {
        KeyedRecordReader reader(fieldname, fields, sink);
        if (TableScan::Scan(text, rootNodeName, reader)) {
            reader.Finish();
            return;
        }
    }
    sink.clear(sink.context);
    rapidxml::xml_document<> document;
    rapidxml::xml_node<>* root = XMLUtils::ParseDocument(document, text, rootNodeName);
    if (!root) throw StaticDataError("no " + std::string(rootNodeName) + " element");
    KeyedRecordReader reader(fieldname, fields, sink);
    ReadElements(root, reader);
    reader.Finish();
}
