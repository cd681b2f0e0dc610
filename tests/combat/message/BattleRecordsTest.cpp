// The twelve combat messages read from literal bytes into their records, and the forms that must
// be dropped whole: cut short, a count that lies, an angle or a speed that is not a number.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/message/BattleMessage.h"
#include "core/wire/ByteArray.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace Message;

// The record of a message (command id first) as one line of text.
std::string Describe(const Bytes& bytes) {
    // Create is handed a copy, because the caller's bytes are const and are used again by later
    // checks.
    ByteArray msg = ByteArray::Create(Bytes(bytes));
    // The id is a little-endian short: E0 47 is 0x47E0, which is 18400. It selects the record that
    // reads the rest.
    const int id = msg.ReadShort();
    std::ostringstream out;
    switch (id) {
        case 18303:
            // The conversion to int makes the stream print a number even if the field is a single
            // byte, which would otherwise come out as a character.
            out << "battle " << int(EnterBattleRecord::Read(msg).state);
            break;
        case 18400: {
            // The target precedes the caster on the wire: C1 3E 09 is target 8001 and caster 9. A
            // negative damage is a heal, and hp is the value after the hit.
            const HurtRecord r = HurtRecord::Read(msg);
            out << "hurt " << r.targetId << " by " << r.casterId << " hp " << r.hp << "/" << r.hpMax
                << " damage " << r.damage << " type " << r.damageType << " skill " << r.skillId;
            break;
        }
        case 18401: {
            // The count is a signed short, so FF FF is -1 and reads no target. The skill and the
            // caster's end point follow the target list and are read even when it is empty.
            const CastRecord r = CastRecord::Read(msg);
            out << "cast " << r.casterId << " skill " << r.skillId << " to " << r.newX << "," << r.newZ
                << " [";
            // Targets and their coordinates lie in three parallel lists, so one index must be
            // valid in all of them.
            for (std::size_t i = 0; i < r.targets.size(); ++i)
                out << " " << r.targets[i] << "@" << r.x[i] << "," << r.z[i];
            out << " ]";
            break;
        }
        case 18403: {
            // Here the caster comes first, the reverse of the hurt message: 09 C1 3E reads as
            // caster 9 and target 8001.
            const LashRecord r = LashRecord::Read(msg);
            out << "lash " << r.targetId << " by " << r.casterId << " to " << r.x << "," << r.z << " skill "
                << r.skillId << " speed " << r.speed;
            break;
        }
        case 18404: {
            // The count is signed here too: 00 80 is -32768 and gives an empty list. Each entry
            // holds six values in the order uid, buff id, stack, param, time left and skill level.
            const ServerBuffRecord r = ServerBuffRecord::Read(msg);
            out << "buffs " << r.targetId << " [";
            for (const auto& e : r.entries)
                out << " " << e.buffUid << ":" << e.bufftid << "x" << e.stack << " p" << e.param << " "
                    << e.leftTime << "s lv" << e.skillLv;
            out << " ]";
            break;
        }
        case 18407: {
            // The three floats are little-endian: 00 00 B4 42 is 90, 00 00 34 43 is 180 and 00 00
            // 36 42 is 45.5. The type byte comes after them.
            const DirStartRecord r = DirStartRecord::Read(msg);
            out << "turn " << r.id << " " << r.dir << "->" << r.dirTarget << " at " << r.speed << " type "
                << int(r.type);
            break;
        }
        case 18408: {
            const DirEndRecord r = DirEndRecord::Read(msg);
            out << "turned " << r.id << " " << r.dir;
            break;
        }
        case 18412: {
            const BuffResultRecord r = BuffResultRecord::Read(msg);
            out << "buff result " << r.sourceId << "->" << r.targetId << " buff " << r.buffId << " result "
                << r.result;
            break;
        }
        case 18414: {
            // The ballistic index sits between the skill and the position, so a reader that left
            // it out would take 1 as the x coordinate.
            const BallisticRecord r = BallisticRecord::Read(msg);
            out << "area " << r.casterId << " skill " << r.skillId << " ballistic " << r.ballisticIndex
                << " at " << r.x << "," << r.z;
            break;
        }
        case 18415: {
            const HateLineRecord r = HateLineRecord::Read(msg);
            out << "hate " << r.bossId << "->" << r.playerId;
            break;
        }
        case 18416: {
            // The radius is an integer between two floats: 96 01 is 22 + 128 = 150, with the start
            // angle before it and the speed after it.
            const RotateRecord r = RotateRecord::Read(msg);
            out << "rotate " << r.bulletUid << " from " << r.startAngle << " radius " << r.radius << " at "
                << r.speed;
            break;
        }
        case 18419: {
            // The interrupting entity comes first on the wire and the owner of the skill second,
            // so C1 3E 09 means that 8001 interrupted 9.
            const InterruptRecord r = InterruptRecord::Read(msg);
            out << "interrupt " << r.skillOwner << " skill " << r.skillId << " by " << r.fromWho;
            break;
        }
        default:
            // An id without a reader becomes plain text, which matches no expected record. Any
            // bytes after the id also fail the check below.
            out << "unknown " << id;
    }
    // A reader that stops early could still produce the right text, so the leftover count is
    // checked as well. The text is added to the failure to show which record it was.
    EXPECT_EQ(msg.BytesLeft(), 0u) << out.str() << ": every byte belongs to the record";
    return out.str();
}

// One message with its name for failure output, its full bytes including the command id, and the
// line Describe must produce. The same table serves the whole messages and the shortened ones.
struct Case {
    const char* name;
    Bytes bytes;
    std::string record;
};

// 9 and 8001 (C1 3E) are world ids, 20001 (A1 9C 01) a skill; -200 and -250 come in the five-byte
// form and -1 once in the ten-byte sign-extended one.
const std::vector<Case> kMessages{
    {"enter battle", {0x7F, 0x47, 0x01}, "battle 1"},
    {"hurt",
     {0xE0, 0x47, 0xC1, 0x3E, 0x09, 0x32, 0x64, 0x14, 0x01, 0xA1, 0x9C, 0x01},
     "hurt 8001 by 9 hp 50/100 damage 20 type 1 skill 20001"},
    {"a heal travels as a negative damage",
     {0xE0, 0x47, 0xC1, 0x3E, 0x09, 0x32, 0x64, 0xEC, 0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0xA1, 0x9C, 0x01},
     "hurt 8001 by 9 hp 50/100 damage -20 type 0 skill 20001"},
    {"cast with two targets",
     {0xE1, 0x47, 0x09, 0x02, 0x00,                                            //
      0xC1, 0x3E, 0x64, 0xB8, 0xFE, 0xFF, 0xFF, 0x0F,                          // 8001 at 100, -200
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,  // -1 at 0, 0
      0xA1, 0x9C, 0x01, 0x7D, 0x86, 0xFE, 0xFF, 0xFF, 0x0F},
     "cast 9 skill 20001 to 125,-250 [ 8001@100,-200 -1@0,0 ]"},
    {"cast without targets still reads the skill and where the caster ends",
     {0xE1, 0x47, 0x09, 0x00, 0x00, 0xA1, 0x9C, 0x01, 0x7D, 0x86, 0xFE, 0xFF, 0xFF, 0x0F},
     "cast 9 skill 20001 to 125,-250 [ ]"},
    {"a negative count reads no target",
     {0xE1, 0x47, 0x09, 0xFF, 0xFF, 0xA1, 0x9C, 0x01, 0x7D, 0x00},
     "cast 9 skill 20001 to 125,0 [ ]"},
    {"lash",
     {0xE3, 0x47, 0x09, 0xC1, 0x3E, 0x64, 0xB8, 0xFE, 0xFF, 0xFF, 0x0F, 0xA1, 0x9C, 0x01, 0xD2, 0x06},
     "lash 8001 by 9 to 100,-200 skill 20001 speed 850"},
    {"buffs",
     {0xE4, 0x47, 0xC1, 0x3E, 0x02, 0x00, 0x07, 0x65, 0x02, 0x05, 0x1E, 0x03, 0x08, 0x66, 0x01, 0x00, 0x00,
      0x00},
     "buffs 8001 [ 7:101x2 p5 30s lv3 8:102x1 p0 0s lv0 ]"},
    {"a negative buff count reads no entry", {0xE4, 0x47, 0xC1, 0x3E, 0x00, 0x80}, "buffs 8001 [ ]"},
    {"turn start",
     {0xE7, 0x47, 0x09, 0x00, 0x00, 0xB4, 0x42, 0x00, 0x00, 0x34, 0x43, 0x00, 0x00, 0x36, 0x42, 0x02},
     "turn 9 90->180 at 45.5 type 2"},
    {"turn end", {0xE8, 0x47, 0x09, 0x00, 0x00, 0x34, 0x43}, "turned 9 180"},
    {"buff result", {0xEC, 0x47, 0x09, 0xC1, 0x3E, 0x65, 0x02}, "buff result 9->8001 buff 101 result 2"},
    {"damage area",
     {0xEE, 0x47, 0x09, 0xA1, 0x9C, 0x01, 0x01, 0x64, 0xB8, 0xFE, 0xFF, 0xFF, 0x0F},
     "area 9 skill 20001 ballistic 1 at 100,-200"},
    {"hate line", {0xEF, 0x47, 0x09, 0xC1, 0x3E}, "hate 9->8001"},
    {"rotation",
     {0xF0, 0x47, 0xC1, 0x3E, 0x00, 0x00, 0xB4, 0x42, 0x96, 0x01, 0x00, 0x00, 0x36, 0x42},
     "rotate 8001 from 90 radius 150 at 45.5"},
    {"interrupt", {0xF3, 0x47, 0xC1, 0x3E, 0x09, 0xA1, 0x9C, 0x01}, "interrupt 9 skill 20001 by 8001"},
};

TEST(BattleRecords, EachMessageReadsIntoItsRecordInWireOrder) {
    for (const Case& c : kMessages) EXPECT_EQ(Describe(c.bytes), c.record) << c.name;
}

TEST(BattleRecords, EveryMessageCutShortThrowsBeforeAnythingActs) {
    for (const Case& c : kMessages) {
        // The cut starts at 2 so that the command id stays intact and the right reader is chosen.
        // It ends one byte before the full length: the seven bytes of the turn end message are
        // tried at 2, 3, 4, 5 and 6. Cuts inside a multi-byte number are covered this way too.
        for (std::size_t keep = 2; keep < c.bytes.size(); ++keep) {
            const Bytes cut(c.bytes.begin(), c.bytes.begin() + static_cast<std::ptrdiff_t>(keep));
            EXPECT_ANY_THROW(Describe(cut)) << c.name << " cut to " << keep << " bytes";
        }
    }
}

TEST(BattleRecords, ACountLargerThanTheMessageFailsAtItsEndWithoutReservingForIt) {
    // 32767 targets announced, one given: the read runs out of bytes instead of reserving the count.
    EXPECT_ANY_THROW(Describe({0xE1, 0x47, 0x09, 0xFF, 0x7F, 0xC1, 0x3E, 0x64, 0x64, 0x01, 0x02, 0x03}));
    // The buff list gets the same treatment: FF 7F announces 32767 entries, one complete entry
    // follows, and reading the second must fail.
    EXPECT_ANY_THROW(Describe({0xE4, 0x47, 0x09, 0xFF, 0x7F, 0x07, 0x65, 0x02, 0x05, 0x1E, 0x03}));
}

TEST(BattleRecords, AnAngleOrSpeedThatIsNotANumberIsRefused) {
    // Little-endian bytes of 0x7FC00000, a quiet NaN. The row below is 0xFF800000, negative
    // infinity, so both kinds of non-finite value are tried.
    const std::uint8_t nan[] = {0x00, 0x00, 0xC0, 0x7F};
    const std::uint8_t inf[] = {0x00, 0x00, 0x80, 0xFF};
    // 90 is the valid filler for the other floats, so the one bad value is the only reason to
    // refuse the message.
    const Bytes ninety{0x00, 0x00, 0xB4, 0x42};
    struct Form {
        const char* name;
        Bytes head;
        int floats;  // floats in the message
        Bytes tail;  // what follows the floats
    };
    const Form forms[] = {
        {"turn start", {0xE7, 0x47, 0x09}, 3, {0x02}},
        {"turn end", {0xE8, 0x47, 0x09}, 1, {}},
    };
    for (const Form& f : forms) {
        // Each float position is spoiled in turn with both values: three positions in the turn
        // start and one in the turn end make eight messages.
        for (int bad = 0; bad < f.floats; ++bad) {
            for (const auto* poison : {nan, inf}) {
                Bytes bytes = f.head;
                for (int i = 0; i < f.floats; ++i) {
                    if (i == bad)
                        bytes.insert(bytes.end(), poison, poison + 4);
                    else
                        bytes.insert(bytes.end(), ninety.begin(), ninety.end());
                }
                // The tail completes the message, so the reader cannot fail for lack of bytes. The
                // expected exception type also separates a refused value from a message that ran
                // out.
                bytes.insert(bytes.end(), f.tail.begin(), f.tail.end());
                EXPECT_THROW(Describe(bytes), std::invalid_argument) << f.name << " float " << bad;
            }
        }
    }
    // The rotation's two floats stand around its radius.
    EXPECT_THROW(Describe({0xF0, 0x47, 0x01, 0x00, 0x00, 0xC0, 0x7F, 0x64, 0x00, 0x00, 0xB4, 0x42}),
                 std::invalid_argument);
    // The second rotation case has a valid angle of 90 and a radius of 100, and only the speed is
    // bad: 00 00 80 7F is positive infinity.
    EXPECT_THROW(Describe({0xF0, 0x47, 0x01, 0x00, 0x00, 0xB4, 0x42, 0x64, 0x00, 0x00, 0x80, 0x7F}),
                 std::invalid_argument);
}

TEST(BattleRecords, OutgoingCentimetresTruncateTowardZeroAndSaturate) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Truncation goes toward zero on both sides: -1.239 m is -123.9 cm and becomes -123, where
    // rounding down would give -124. 3e7 m is 3e9 cm, beyond the 2147483647 that 32 bits can hold,
    // so it stops at the limit. Infinities go to the matching limit, and NaN, which has no nearest
    // value, becomes 0.
    const struct {
        float metres;
        std::int32_t cm;
    } cases[] = {{-1.239f, -123},
                 {2.5f, 250},
                 {1.25f, 125},
                 {-2.5f, -250},
                 {0.999f, 99},
                 {-0.004f, 0},
                 {3e7f, kMax},
                 {-3e7f, kMin},
                 {std::numeric_limits<float>::infinity(), kMax},
                 {-std::numeric_limits<float>::infinity(), kMin},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(BattleMessage::ToCentimetres(c.metres), c.cm) << c.metres;
}

}  // namespace
