// Records declared by one field list: the bytes their reading takes and their writing makes, for
// every kind of field the protocol carries, and what a malformed or oversized record does.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The values leave a gap at 1, and the tests write the enum as a single byte.
enum class Mood : std::uint8_t { Calm = 0, Angry = 2 };

struct Point {
// The list gives each field's type, member name and wire kind, and its order is the order on the
// wire. It must stay defined until WIRE_FIELDS has used it; the #undef then keeps the helper name
// from leaking out.
#define POINT_FIELDS(FIELD)              \
    FIELD(std::int32_t, x, wire::Varint) \
    FIELD(std::int32_t, z, wire::Varint)
    WIRE_FIELDS(Point, POINT_FIELDS)
#undef POINT_FIELDS
};

struct Member {
#define MEMBER_FIELDS(FIELD)                 \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(Member, MEMBER_FIELDS)
#undef MEMBER_FIELDS
};

// Every kind once, in an order no two neighbours share.
struct Everything {
// A fourth argument gives a default, as for mood. A record such as Point can itself serve as a
// kind, and the list kinds name their count's form first and their entries' kind inside the
// brackets.
#define EVERYTHING_FIELDS(FIELD)                                         \
    FIELD(std::int32_t, id, wire::Varint)                                \
    FIELD(std::int32_t, gender, wire::Byte)                              \
    FIELD(bool, online, wire::Bool)                                      \
    FIELD(std::int16_t, days, wire::Int16)                               \
    FIELD(std::int32_t, fixed, wire::Int32)                              \
    FIELD(std::int64_t, created, wire::Int64)                            \
    FIELD(float, facing, wire::Float)                                    \
    FIELD(double, rate, wire::Double)                                    \
    FIELD(std::string, name, wire::Text)                                 \
    FIELD(Mood, mood, wire::Byte, Mood::Angry)                           \
    FIELD(Point, at, Point)                                              \
    FIELD(std::vector<std::int32_t>, ids, wire::Int16List<wire::Varint>) \
    FIELD(std::vector<Member>, members, wire::VarintList<Member>)        \
    FIELD(std::vector<std::string>, tags, wire::ByteList<wire::Text>)    \
    FIELD(std::vector<std::int32_t>, counts, wire::Int32List<wire::Int32>)
    WIRE_FIELDS(Everything, EVERYTHING_FIELDS)
#undef EVERYTHING_FIELDS
    // Not on the wire.
    std::int32_t seen = 7;
};

struct Listed {
// The count is a signed 16-bit number, so it can arrive negative; a test below feeds it -1.
#define LISTED_FIELDS(FIELD) FIELD(std::vector<std::int32_t>, ids, wire::Int16List<wire::Varint>)
    WIRE_FIELDS(Listed, LISTED_FIELDS)
#undef LISTED_FIELDS
};

struct Many {
// An entry takes at least ten bytes, so a large count with few bytes behind it cannot be honest.
#define MANY_FIELDS(FIELD) FIELD(std::vector<Member>, members, wire::VarintList<Member>)
    WIRE_FIELDS(Many, MANY_FIELDS)
#undef MANY_FIELDS
};

struct Flags {
// The member wide is broader than its one byte on the wire, which shows whether the byte is
// sign-extended: 0xFF must read as 255.
#define FLAGS_FIELDS(FIELD)     \
    FIELD(bool, on, wire::Bool) \
    FIELD(std::int32_t, wide, wire::Byte)
    WIRE_FIELDS(Flags, FLAGS_FIELDS)
#undef FLAGS_FIELDS
};

// The values are picked to show mistakes in the bytes: 300 needs two varint groups, the negatives
// test signs, fixed and created have differing bytes that reveal their order, and the name is one
// character but three bytes of UTF-8. A change here needs the same change in kSampleBytes and in
// the description test.
Everything Sample() {
    Everything e;
    e.id = 300;
    e.gender = 2;
    e.online = true;
    e.days = -2;
    e.fixed = 0x01020304;
    e.created = 0x0102030405060708;
    e.facing = 1.5f;
    e.rate = -2.0;
    e.name = "侠";
    e.mood = Mood::Angry;
    e.at = {-1, 5};
    e.ids = {1, 128};
    e.members = {{9, "a"}};
    e.tags = {"", "hi"};
    e.counts = {-1};
    return e;
}

// Sample() on the wire, field by field.
const Bytes kSampleBytes = {
    0xAC, 0x02,                                      // id: varint 300
    0x02,                                            // gender: byte
    0x01,                                            // online
    0xFE, 0xFF,                                      // days: int16 -2
    0x04, 0x03, 0x02, 0x01,                          // fixed: int32
    0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // created: int64
    0x00, 0x00, 0xC0, 0x3F,                          // facing: float 1.5
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,  // rate: double -2
    0x03, 0x00, 0xE4, 0xBE, 0xA0,                    // name: int16 count, UTF-8
    0x02,                                            // mood: byte
    0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x05,              // at: x = -1 in five groups, z = 5
    0x02, 0x00, 0x01, 0x80, 0x01,                    // ids: int16 count, varints 1 and 128
    0x01, 0x09, 0,    0,    0,    0,    0,    0,
    0,    0x01, 0x00, 'a',                           // members: varint count, {int64, text}
    0x02, 0x00, 0x00, 0x02, 0x00, 'h',  'i',         // tags: byte count, texts
    0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,  // counts: int32 count, int32 -1
};

// The array is created without a command id, so the result holds the fields alone.
Bytes Written(const Everything& record) {
    ByteArray out;
    record.Write(out);
    return out.ToArray();
}

TEST(WireRecord, WritesEveryKindInListOrder) { EXPECT_EQ(Written(Sample()), kSampleBytes); }

TEST(WireRecord, ReadsEveryKindInListOrder) {
    ByteArray in = ByteArray::Create(kSampleBytes);
    const Everything e = Everything::Read(in);
    // Nothing left over means that the kinds together took exactly the bytes they should; one that
    // took too few would leave a rest here.
    EXPECT_EQ(in.BytesLeft(), 0u);
    EXPECT_EQ(e.id, 300);
    EXPECT_EQ(e.gender, 2);
    EXPECT_TRUE(e.online);
    EXPECT_EQ(e.days, -2);
    EXPECT_EQ(e.fixed, 0x01020304);
    EXPECT_EQ(e.created, 0x0102030405060708);
    EXPECT_EQ(e.facing, 1.5f);
    EXPECT_EQ(e.rate, -2.0);
    EXPECT_EQ(e.name, "侠");
    EXPECT_EQ(e.mood, Mood::Angry);
    EXPECT_EQ(e.at.x, -1);
    EXPECT_EQ(e.at.z, 5);
    EXPECT_EQ(e.ids, (std::vector<std::int32_t>{1, 128}));
    ASSERT_EQ(e.members.size(), 1u);
    EXPECT_EQ(e.members[0].roleId, 9);
    EXPECT_EQ(e.members[0].name, "a");
    EXPECT_EQ(e.tags, (std::vector<std::string>{"", "hi"}));
    EXPECT_EQ(e.counts, (std::vector<std::int32_t>{-1}));
    // This member is not in the field list, so reading leaves its initial value alone.
    EXPECT_EQ(e.seen, 7);
    EXPECT_EQ(Written(e), kSampleBytes);
}

TEST(WireRecord, DefaultsAndAggregateBuildingStayAsDeclared) {
    const Everything e;
    EXPECT_EQ(e.id, 0);
    // Mood::Angry comes from the list's fourth argument; without it the zero value would be Calm.
    EXPECT_EQ(e.mood, Mood::Angry);
    EXPECT_TRUE(e.name.empty());
    // Braces fill the members in list order, so reordering a list also changes what such an
    // initialiser means.
    const Member built{5, "x"};
    EXPECT_EQ(built.roleId, 5);
    EXPECT_EQ(built.name, "x");
}

TEST(WireRecord, ReadsWhatTheServerMaySendBesideTheUsualForm) {
    // A ten-byte sign-extended varint, a flag byte other than 1, a byte into a wider member, and
    // counts of zero and below.
    ByteArray in = ByteArray::Create({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x05});
    // The first ten bytes are -1 sign-extended to 64 bits, where the writer makes five. The reader
    // has to consume all ten, or z would not come out as 5.
    const Point p = Point::Read(in);
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.z, 5);

    ByteArray flagBytes = ByteArray::Create({0x05, 0xFF});
    const Flags flags = Flags::Read(flagBytes);
    EXPECT_TRUE(flags.on);
    EXPECT_EQ(flags.wide, 255);
    ByteArray written;
    flags.Write(written);
    // The flag came in as 0x05 and goes out as 0x01, so reading and writing again need not give
    // the same bytes back.
    EXPECT_EQ(written.ToArray(), (Bytes{0x01, 0xFF}));

    struct Case {
        Bytes bytes;
        std::size_t entries;
    };
    // 0xFFFF is a count of -1 and gives an empty list, just like 0, although a byte follows it.
    // The last case holds one entry, 7.
    for (const Case& c : {Case{{0x00, 0x00}, 0}, Case{{0xFF, 0xFF, 0x01}, 0}, Case{{0x01, 0x00, 0x07}, 1}}) {
        ByteArray listed = ByteArray::Create(c.bytes);
        EXPECT_EQ(Listed::Read(listed).ids.size(), c.entries);
    }
}

TEST(WireRecord, AShortMessageThrowsWithTheFieldsBeforeItRead) {
    // id, gender, online and days take 2 + 1 + 1 + 2 = 6 bytes, which leaves fixed one byte of its
    // four.
    Bytes cut(kSampleBytes.begin(), kSampleBytes.begin() + 7);  // ends inside `fixed`
    ByteArray in = ByteArray::Create(cut);
    Everything e;
    // ReadFields fills a record the caller owns, so the fields read before the throw can still be
    // looked at. Read returns its record, and a throw would leave nothing to check.
    EXPECT_THROW(wire::ReadFields(in, e), EndOfDataError);
    EXPECT_EQ(e.id, 300);
    EXPECT_EQ(e.days, -2);
    EXPECT_EQ(e.fixed, 0);

    // A count far beyond the bytes fails at the end rather than reserving for it.
    ByteArray huge = ByteArray::Create({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x01});
    // The five count bytes are 2147483647, and a single byte follows where one member alone needs
    // ten.
    EXPECT_THROW(Many::Read(huge), EndOfDataError);

    // TryRead reports a failed read as an empty optional instead of throwing. Here 0x80 announces
    // another varint group that never comes, and below it a text's count has no text behind it.
    EXPECT_FALSE(wire::TryRead<Point>(Bytes{0x80}).has_value());
    EXPECT_FALSE(wire::TryRead<Member>(Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}).has_value());
    const std::optional<Point> whole = wire::TryRead<Point>(Bytes{0x01, 0x02});
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->z, 2);
}

struct Turn {
#define TURN_FIELDS(FIELD)                \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(float, dir, wire::FiniteFloat)  \
    FIELD(std::uint8_t, type, wire::Byte)
    WIRE_FIELDS(Turn, TURN_FIELDS)
#undef TURN_FIELDS
};

TEST(WireRecord, AKindThatRefusesAValueRefusesTheRecordNamingTheField) {
    // After the id 9, the bytes 00 00 B4 42 are 0x42B40000 in little-endian order, the float 90.
    ByteArray fine = ByteArray::Create({0x09, 0x00, 0x00, 0xB4, 0x42, 0x02});
    const Turn turn = Turn::Read(fine);
    EXPECT_EQ(turn.dir, 90.0f);
    EXPECT_EQ(turn.type, 2);
    // The two patterns are 0x7FC00000, which is not a number, and 0xFF800000, which is minus
    // infinity.
    for (const Bytes& poison : {Bytes{0x00, 0x00, 0xC0, 0x7F}, Bytes{0x00, 0x00, 0x80, 0xFF}}) {
        Bytes bytes{0x09};
        bytes.insert(bytes.end(), poison.begin(), poison.end());
        bytes.push_back(0x02);
        ByteArray in = ByteArray::Create(bytes);
        // Caught by hand because the message matters too: it has to name the member, dir.
        try {
            Turn::Read(in);
            ADD_FAILURE() << "a turn that is no number was read";
        } catch (const std::invalid_argument& refused) {
            EXPECT_STREQ(refused.what(), "dir is not a finite number");
        }
        // A refused value comes back empty as well, just like a message cut short.
        EXPECT_FALSE(wire::TryRead<Turn>(bytes).has_value());
    }
}

TEST(WireRecord, RefusesToWriteWhatItsCountOrTextCannotHold) {
    Everything tooManyTags;
    // A one-byte count holds at most 255, so 256 entries are one too many. Refusing matters
    // because a count cut to a byte would be 0, and the reader would take the entries for later
    // fields.
    tooManyTags.tags.assign(256, "t");
    ByteArray out;
    EXPECT_THROW(tooManyTags.Write(out), std::invalid_argument);

    Everything longName;
    // One byte over the limit for a text; the limit is in bytes, not characters.
    longName.name.assign(ByteArray::kMaxStringBytes + 1, 'x');
    ByteArray other;
    EXPECT_THROW(longName.Write(other), std::invalid_argument);
}

// A row of places with no count before it, then a field after it.
using ThreeCells = wire::Repeated<3, wire::Byte>;
struct Cells {
// With no count on the wire, the 3 in the kind is the only thing that tells the reader where
// levels ends and luck begins.
#define CELLS_FIELDS(FIELD)                              \
    FIELD(std::vector<std::int32_t>, levels, ThreeCells) \
    FIELD(std::int32_t, luck, wire::Varint)
    WIRE_FIELDS(Cells, CELLS_FIELDS)
#undef CELLS_FIELDS
};

TEST(WireRecord, ARowOfPlacesTakesExactlyItsCountAndWritesNoOther) {
    ByteArray in = ByteArray::Create({0x01, 0x02, 0x03, 0x25});
    const Cells cells = Cells::Read(in);
    EXPECT_EQ(cells.levels, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(cells.luck, 37);
    // 7100 is 0x1BBC, sent as BC 1B. The three levels follow directly with no count, then luck, 37
    // or 0x25.
    EXPECT_EQ(wire::Encoded(7100, cells), (Bytes{0xBC, 0x1B, 0x01, 0x02, 0x03, 0x25}));
    // Three places of one byte each and a varint of at least one.
    EXPECT_EQ(wire::MinBytes<Cells>(), 4u);
    // A row cut short leaves the member as it was.
    Cells kept{{9, 9, 9}, 0};
    ByteArray cut = ByteArray::Create({0x01, 0x02});
    EXPECT_THROW(wire::ReadFields(cut, kept), EndOfDataError);
    EXPECT_EQ(kept.levels, (std::vector<std::int32_t>{9, 9, 9}));
    ByteArray out;
    // Two entries would put luck's byte in the third place when read back, so the row is refused
    // unless it has exactly three.
    EXPECT_THROW((Cells{{1, 2}, 0}.Write(out)), std::invalid_argument);
}

TEST(WireRecord, MessagesCarryTheCommandIdFirst) {
    // 18200 is 0x4718 and goes out low byte first, followed by the fields: -1 in five groups and
    // 300 in two. No length stands in front of the id.
    EXPECT_EQ(wire::Encoded(18200, Point{-1, 300}),
              (Bytes{0x18, 0x47, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0xAC, 0x02}));
    // Outgoing gives the same layout as a ByteArray, the type that SendRequest takes: 1008 is
    // 0x03F0, then one byte for each field.
    const ByteArray message = wire::Outgoing(1008, Point{3, 0});
    EXPECT_EQ(message.ToArray(), (Bytes{0xF0, 0x03, 0x03, 0x00}));
}

TEST(WireRecord, KnowsItsSmallestSize) {
    // A varint counts as its shortest form, one byte, and a text or list as its empty form, the
    // count alone. Member is therefore 8 + 2, and Point 1 + 1.
    EXPECT_EQ(wire::MinBytes<Point>(), 2u);
    EXPECT_EQ(wire::MinBytes<Member>(), 10u);
    // 1 + 1 + 1 + 2 + 4 + 8 + 4 + 8 + 2 + 1 + 2 + 2 + 1 + 1 + 4
    EXPECT_EQ(wire::MinBytes<Everything>(), 42u);
}

TEST(WireRecord, DescribesItsFieldsByName) {
    // Fields appear in list order under their member names, with records in braces, lists in
    // square brackets and texts in quotes. The enum shows as its number, and seen is absent
    // because it is not in the list.
    EXPECT_EQ(wire::Describe(Sample()),
              "id=300 gender=2 online=true days=-2 fixed=16909060 created=72623859790382856 facing=1.5 "
              "rate=-2 name=\"侠\" mood=2 at={x=-1 z=5} ids=[1, 128] members=[{roleId=9 name=\"a\"}] "
              "tags=[\"\", \"hi\"] counts=[-1]");
}

}  // namespace
