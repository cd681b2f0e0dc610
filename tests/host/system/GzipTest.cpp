/*
 * Checks that gzip data survives a round trip, that a stream framed by another writer reads, and
 * that damaged or oversized streams throw. The second argument of Decompress is a limit on the
 * output: a text of exactly that many bytes passes, a longer one is refused.
 */
#include "host/system/Gzip.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

namespace {

using host::Gzip;

// "圈子 hello" as another gzip writer framed it (no name, time 0).
const Gzip::Bytes kOtherWriters = {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xFF, 0x7B,
                                   0x3A, 0xA7, 0xE3, 0xE9, 0xDA, 0x09, 0x0A, 0x19, 0xA9, 0x39, 0x39,
                                   0xF9, 0x00, 0x99, 0x8C, 0x83, 0xD4, 0x0C, 0x00, 0x00, 0x00};

Gzip::Bytes Text(const std::string& text) { return Gzip::Bytes(text.begin(), text.end()); }

TEST(GzipTest, WhatIsCompressedDecompressesToTheSameBytes) {
    // The fixed seed gives the same noise on each run. Noise hardly shrinks, so it covers output
    // about as large as the input.
    std::mt19937 random(7);
    Gzip::Bytes noise(300000);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    const Gzip::Bytes cases[] = {{}, Text("a"), Text(std::string(100000, 'x')), noise};
    for (const Gzip::Bytes& input : cases) {
        const Gzip::Bytes packed = Gzip::Compress(input);
        ASSERT_GE(packed.size(), 18u) << "a gzip member has a 10-byte head and an 8-byte tail";
        EXPECT_EQ(packed[0], 0x1F);
        EXPECT_EQ(packed[1], 0x8B);
        // The limit is the exact input size, which for the empty input is 0.
        EXPECT_EQ(Gzip::Decompress(packed, input.size()), input) << input.size();
    }
    EXPECT_LT(Gzip::Compress(Text(std::string(100000, 'x'))).size(), 1000u);
}

TEST(GzipTest, AnotherWritersStreamReads) {
    EXPECT_EQ(Gzip::Decompress(kOtherWriters, 1024), Text("圈子 hello"));
}

TEST(GzipTest, MalformedOrOversizedStreamsThrow) {
    // A gzip stream ends in a 4-byte CRC and a 4-byte length. Dropping 5 bytes cuts into the CRC,
    // and the byte 6 from the end is one of the CRC's own.
    Gzip::Bytes cut(kOtherWriters.begin(), kOtherWriters.end() - 5);
    Gzip::Bytes badCrc = kOtherWriters;
    badCrc[kOtherWriters.size() - 6] ^= 0xFF;
    Gzip::Bytes zlibNotGzip = {0x78, 0x9C, 0x4B, 0x04, 0x00, 0x00, 0x62, 0x00, 0x62};
    const Gzip::Bytes cases[] = {{}, Text("not gzip at all"), cut, badCrc, zlibNotGzip};
    for (const Gzip::Bytes& input : cases) EXPECT_THROW(Gzip::Decompress(input, 1024), std::runtime_error);
    // One byte short of the text: refused, not cut.
    EXPECT_THROW(Gzip::Decompress(kOtherWriters, Text("圈子 hello").size() - 1), std::runtime_error);
    // 1 MiB of zeros packs very small but unpacks to 16 times the limit, so checking only the
    // packed size would not stop it.
    const Gzip::Bytes bomb = Gzip::Compress(Text(std::string(1 << 20, '\0')));
    EXPECT_THROW(Gzip::Decompress(bomb, 64 * 1024), std::runtime_error);
}

}  // namespace
