#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"

// The shape of a wire record, a server message or a request: each field is written once, in wire
// order, in a list inside the record, and the list gives the record its members, its reading
// (Read), its writing (Write), its text (wire::Describe) and its smallest size on the wire:
/*
    struct ResourcePointRecord {
    #define RESOURCE_POINT_FIELDS(FIELD)               \
        FIELD(std::int32_t, id, wire::Varint)          \
        FIELD(std::int32_t, value, wire::Varint)       \
        FIELD(std::int64_t, total, wire::Int64)
        WIRE_FIELDS(ResourcePointRecord, RESOURCE_POINT_FIELDS)
    #undef RESOURCE_POINT_FIELDS
    };
*/
// FIELD(type, member, kind) declares the member, value-initialised; FIELD(type, member, kind,
// default) gives it another default. The kind says how the value travels; the member's type may
// be wider (a byte kind read into an int32, a flag into a bool): a value is cast on the way in
// and on the way out. A kind is one name; a kind made of several (a list's count and entries)
// takes one of the list names below, or an alias declared before the record.
//
// A record stays an aggregate: no base, members in list order, so it can still be built as
// `Record{1, 2}`. Members that do not travel are declared as usual before or after the list.
namespace wire {

// The plain kinds: the value type each reads into, its reading and writing on ByteArray, and
// the fewest bytes it takes (which bounds what a count from the wire may reserve).
template <class V, std::size_t MinBytes>
struct Kind {
    using Value = V;
    static constexpr std::size_t kMinBytes = MinBytes;
};
// Base-128, lowest group first: the 32 bits of a signed value (a negative one takes five bytes;
// the ten-byte sign-extended form reads too).
struct Varint : Kind<std::int32_t, 1> {
    static Value Read(ByteArray& in) { return in.ReadVarint32(); }
    static void Write(ByteArray& out, Value value) {
        out.WriteRawVarint32(static_cast<std::uint32_t>(value));
    }
};
struct Byte : Kind<std::uint8_t, 1> {
    static Value Read(ByteArray& in) { return in.ReadByte(); }
    static void Write(ByteArray& out, Value value) { out.WriteByte(value); }
};
// One byte; any non-zero byte reads as true, true is written as 1.
struct Bool : Kind<bool, 1> {
    static Value Read(ByteArray& in) { return in.ReadBool(); }
    static void Write(ByteArray& out, Value value) { out.WriteBool(value); }
};
struct Int16 : Kind<std::int16_t, 2> {
    static Value Read(ByteArray& in) { return in.ReadShort(); }
    static void Write(ByteArray& out, Value value) { out.WriteShort(value); }
};
struct Int32 : Kind<std::int32_t, 4> {
    static Value Read(ByteArray& in) { return in.ReadInt(); }
    static void Write(ByteArray& out, Value value) { out.WriteInt(value); }
};
struct Int64 : Kind<std::int64_t, 8> {
    static Value Read(ByteArray& in) { return in.ReadLong(); }
    static void Write(ByteArray& out, Value value) { out.WriteLong(value); }
};
struct Float : Kind<float, 4> {
    static Value Read(ByteArray& in) { return in.ReadFloat(); }
    static void Write(ByteArray& out, Value value) { out.WriteFloat(value); }
};
struct Double : Kind<double, 8> {
    static Value Read(ByteArray& in) { return in.ReadDouble(); }
    static void Write(ByteArray& out, Value value) { out.WriteDouble(value); }
};
// A float that must be a number: an angle or a speed that is not one would spin or fling a
// character without end, so such a message is refused whole (std::invalid_argument, naming the
// field).
struct FiniteFloat : Float {
    static const char* Refused(Value value) {
        return std::isfinite(value) ? nullptr : "is not a finite number";
    }
};
// An int16 byte count, then UTF-8 (ByteArray's rules: a short text reads what remains, a text
// over 32767 bytes is refused when written).
struct Text : Kind<std::string, 2> {
    static Value Read(ByteArray& in) { return in.ReadString(); }
    static void Write(ByteArray& out, const Value& value) { out.WriteString(value); }
};

template <class R>
struct Nested;
template <class Count, class Entry>
struct List;

// A record type made with WIRE_FIELDS.
template <class T>
concept Record = requires {
    T::WireFields();
};

namespace detail {

// A record named as a kind is read and written as a nested record.
template <class K>
struct KindOf {
    using type = K;
};
template <Record R>
struct KindOf<R> {
    using type = Nested<R>;
};
template <class K>
using KindFor = typename KindOf<K>::type;

// Kinds that read into a member themselves (nested records, lists) have ReadInto/WriteFrom;
// plain kinds are cast between their value and the member.
template <class K, class Field>
void ReadInto(ByteArray& in, Field& into) {
    if constexpr (requires { K::ReadInto(in, into); }) {
        K::ReadInto(in, into);
    } else if constexpr (std::is_arithmetic_v<Field> || std::is_enum_v<Field>) {
        into = static_cast<Field>(K::Read(in));
    } else {
        into = K::Read(in);
    }
}
template <class K, class Field>
void WriteFrom(ByteArray& out, const Field& from) {
    if constexpr (requires { K::WriteFrom(out, from); }) {
        K::WriteFrom(out, from);
    } else if constexpr (std::is_arithmetic_v<Field> || std::is_enum_v<Field>) {
        K::Write(out, static_cast<typename K::Value>(from));
    } else {
        K::Write(out, from);
    }
}

inline void PrintValue(std::ostream& out, const std::string& text) { out << '"' << text << '"'; }
inline void PrintValue(std::ostream& out, bool value) { out << (value ? "true" : "false"); }
template <class V>
requires std::is_arithmetic_v<V> || std::is_enum_v<V>
void PrintValue(std::ostream& out, V value) {
    // Bytes print as numbers, not characters.
    if constexpr (std::is_enum_v<V>)
        out << static_cast<long long>(value);
    else if constexpr (std::is_integral_v<V> && sizeof(V) == 1)
        out << static_cast<int>(value);
    else
        out << value;
}
// A value of its own type prints as its stream operator has it (a secret as its mask).
template <class V>
concept Streamed = !std::is_arithmetic_v<V> && !std::is_enum_v<V> && !Record<V> &&
                   requires(std::ostream & out, const V& value) {
    out << value;
};
template <Streamed V>
void PrintValue(std::ostream& out, const V& value) {
    out << value;
}
template <Record R>
void PrintValue(std::ostream& out, const R& record);
template <class V>
void PrintValue(std::ostream& out, const std::vector<V>& list) {
    out << '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out << ", ";
        PrintValue(out, list[i]);
    }
    out << ']';
}
template <class V>
void PrintValue(std::ostream& out, const std::optional<V>& value) {
    if (value)
        PrintValue(out, *value);
    else
        out << "-";
}

}  // namespace detail

// One field of a record: the member it fills and how it travels.
template <auto Member, class K>
struct Field {
    using KindType = detail::KindFor<K>;
    const char* name;
};

// The fields of R in wire order, each with what a visitor needs: its name, the member and its kind.
template <Record R, class Visit>
constexpr void EachField(Visit&& visit) {
    std::apply([&](auto... fields) { (visit(fields), ...); }, R::WireFields());
}

template <class R, auto Member, class K>
decltype(auto) MemberOf(R& record, Field<Member, K>) {
    return (record.*Member);
}

// The fewest bytes a record of R takes on the wire.
template <Record R>
constexpr std::size_t MinBytes() {
    std::size_t total = 0;
    EachField<R>([&](auto field) { total += decltype(field)::KindType::kMinBytes; });
    return total;
}

// Reads the fields in wire order. A message that ends early throws the reader's WireFormatError
// (a negative text count its std::invalid_argument) with the fields before it read, the rest as
// they were. A kind with Refused(value) refuses a value it has read: the reason, after the
// field's name, comes back as std::invalid_argument.
template <Record R>
void ReadFields(ByteArray& in, R& record) {
    EachField<R>([&](auto field) {
        using F = decltype(field);
        using K = typename F::KindType;
        auto& member = MemberOf(record, field);
        detail::ReadInto<K>(in, member);
        if constexpr (requires { K::Refused(member); }) {
            if (const char* reason = K::Refused(member))
                throw std::invalid_argument(std::string(field.name) + " " + reason);
        }
    });
}
template <Record R>
R ReadRecord(ByteArray& in) {
    R record{};
    ReadFields(in, record);
    return record;
}
template <Record R>
void WriteRecord(ByteArray& out, const R& record) {
    EachField<R>([&](auto field) {
        using F = decltype(field);
        detail::WriteFrom<typename F::KindType>(out, MemberOf(record, field));
    });
}

// A record inside a record, its fields in place, with no count or marker before them.
template <class R>
struct Nested {
    static constexpr std::size_t kMinBytes = MinBytes<R>();
    static void ReadInto(ByteArray& in, R& into) { ReadFields(in, into); }
    static void WriteFrom(ByteArray& out, const R& from) { WriteRecord(out, from); }
};

// A count of kind Count, then that many entries of kind Entry (a plain kind or a record) into a
// std::vector. A count of zero or less reads as the empty list; a list longer than its count
// kind can say is refused when written.
template <class Count, class Entry>
struct List {
    static constexpr std::size_t kMinBytes = Count::kMinBytes;
    using EntryKind = detail::KindFor<Entry>;

    template <class V>
    static void ReadInto(ByteArray& in, std::vector<V>& into) {
        const auto count = Count::Read(in);
        into.clear();
        if (count <= 0) return;
        const auto wanted = static_cast<std::int32_t>(
            std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
        into.reserve(in.ReservableEntries(wanted, EntryKind::kMinBytes));
        for (std::int64_t i = 0; i < static_cast<std::int64_t>(count); ++i) {
            V entry{};
            detail::ReadInto<EntryKind>(in, entry);
            into.push_back(std::move(entry));
        }
    }
    template <class V>
    static void WriteFrom(ByteArray& out, const std::vector<V>& from) {
        using CountValue = typename Count::Value;
        if (from.size() > static_cast<std::size_t>(std::numeric_limits<CountValue>::max())) {
            throw std::invalid_argument("a list of " + std::to_string(from.size()) +
                                        " entries exceeds what its count field can hold");
        }
        Count::Write(out, static_cast<CountValue>(from.size()));
        for (const V& entry : from) detail::WriteFrom<EntryKind>(out, entry);
    }
};
// Exactly N entries of kind Entry with no count before them (a row of cells, one per place), into
// a std::vector; writing another number of entries is refused.
template <std::size_t N, class Entry>
struct Repeated {
    using EntryKind = detail::KindFor<Entry>;
    static constexpr std::size_t kMinBytes = N * EntryKind::kMinBytes;

    template <class V>
    static void ReadInto(ByteArray& in, std::vector<V>& into) {
        std::vector<V> read;
        read.reserve(N);
        for (std::size_t i = 0; i < N; ++i) {
            V entry{};
            detail::ReadInto<EntryKind>(in, entry);
            read.push_back(std::move(entry));
        }
        into = std::move(read);
    }
    template <class V>
    static void WriteFrom(ByteArray& out, const std::vector<V>& from) {
        if (from.size() != N) {
            throw std::invalid_argument("a row of " + std::to_string(N) + " entries was given " +
                                        std::to_string(from.size()));
        }
        for (const V& entry : from) detail::WriteFrom<EntryKind>(out, entry);
    }
};
// The lists by their count kind, one name each for a field list.
template <class Entry>
using Int16List = List<Int16, Entry>;
template <class Entry>
using Int32List = List<Int32, Entry>;
template <class Entry>
using VarintList = List<Varint, Entry>;
template <class Entry>
using ByteList = List<Byte, Entry>;

// The record's fields as text, "name=value" in wire order: texts quoted, lists in brackets,
// nested records in braces.
template <Record R>
void Print(std::ostream& out, const R& record) {
    bool first = true;
    EachField<R>([&](auto field) {
        if (!first) out << ' ';
        first = false;
        out << field.name << '=';
        detail::PrintValue(out, MemberOf(record, field));
    });
}
template <Record R>
std::string Describe(const R& record) {
    std::ostringstream out;
    Print(out, record);
    return out.str();
}
template <Record R>
void detail::PrintValue(std::ostream& out, const R& record) {
    out << '{';
    Print(out, record);
    out << '}';
}

// An outgoing message or request: the command id (its low 16 bits, little-endian), then the
// fields.
template <Record R>
ByteArray Outgoing(std::int32_t commandId, const R& record) {
    ByteArray out(commandId);
    WriteRecord(out, record);
    return out;
}
// The record's fields as a writer for NetMgr::SendWritten, which drops a request whose typed text
// the wire cannot carry. The record must outlive the call it is handed to.
template <Record R>
auto Fields(const R& record) {
    return [&record](ByteArray& out) { WriteRecord(out, record); };
}
// The same bytes as a plain vector (what the realm sends).
template <Record R>
std::vector<std::uint8_t> Encoded(std::int32_t commandId, const R& record) {
    return Outgoing(commandId, record).ToArray();
}
// The record of a body (the bytes after the command id); none when the bytes are no such record:
// they end inside it, or a text's count is negative.
template <Record R>
std::optional<R> TryRead(std::span<const std::uint8_t> body) {
    ByteArray in = ByteArray::Create(std::vector<std::uint8_t>(body.begin(), body.end()));
    try {
        return ReadRecord<R>(in);
    } catch (const WireFormatError&) {
        return std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace wire

#define WIRE_FIELD_FIRST_(first, ...) first
#define WIRE_FIELD_MEMBER_(type, member, kind, ...) type member{WIRE_FIELD_FIRST_(__VA_ARGS__, )};
#define WIRE_FIELD_ENTRY_(type, member, kind, ...) ::wire::Field<&WireRecord_::member, kind>{#member},

// The members of the list, the list itself, and the record's Read and Write.
#define WIRE_FIELDS(RECORD, LIST)                                                   \
    LIST(WIRE_FIELD_MEMBER_)                                                        \
    static constexpr auto WireFields() {                                            \
        using WireRecord_ = RECORD;                                                 \
        return std::tuple{LIST(WIRE_FIELD_ENTRY_)};                                 \
    }                                                                               \
    static RECORD Read(ByteArray& in) { return ::wire::ReadRecord<RECORD>(in); }    \
    void Write(ByteArray& out) const { ::wire::WriteRecord(out, *this); }           \
    [[maybe_unused]] friend void PrintTo(const RECORD& record, std::ostream* out) { \
        ::wire::Print(*out, record);                                                \
    }
