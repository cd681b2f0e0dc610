/*
 * Checks the two primitives used on patch files: a running CRC-32, compared with zlib, and the
 * decoder for .lzma files, fed with data that liblzma compresses here.
 */
#include <gtest/gtest.h>
#include <lzma.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "assets/patch/CRC32.h"
#include "assets/patch/LZMAUtils.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The sum must not depend on how the input is cut up. For 100000 bytes, pieces of 4096 leave a
// last one of 1696, and pieces of 99999 leave a single byte.
TEST(CRC32Test, MatchesTheStandardCheckValueAndZlibPieceByPiece) {
    CRC32 crc;
    crc.update(Bytes("123456789"));
    EXPECT_EQ(crc.getValue(), 0xCBF43926u);
    crc.reset();
    EXPECT_EQ(crc.getValue(), 0u);

    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::uint8_t> buffer(100000);
    for (auto& b : buffer) b = static_cast<std::uint8_t>(random());
    const auto expected =
        static_cast<std::uint32_t>(crc32(0, buffer.data(), static_cast<uInt>(buffer.size())));
    for (std::size_t piece : {1u, 4096u, 99999u}) {
        CRC32 folded;
        for (std::size_t at = 0; at < buffer.size(); at += piece)
            folded.update(buffer, at, std::min(piece, buffer.size() - at));
        EXPECT_EQ(folded.getValue(), expected) << piece;
    }
    // Starts at the last byte and asks for two, one past the end; the range is refused by an
    // exception.
    EXPECT_THROW(crc.update(buffer, buffer.size() - 1, 2), std::out_of_range);
}

// Builds a .lzma file in one call. LZMA_FINISH reaches LZMA_STREAM_END at once only if the output
// has room, hence the 1024 spare bytes for header and incompressible input. The size field is
// eight little-endian bytes at offset 5, after one property byte and four of dictionary size; 5306
// is stored as BA 14 and six zeros.
std::vector<std::uint8_t> CompressAlone(const std::vector<std::uint8_t>& data) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 1);
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);
    std::vector<std::uint8_t> out(data.size() + 1024);
    stream.next_in = data.data();
    stream.avail_in = data.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
    // avail_out is what the encoder left unused, so this cuts the buffer to the bytes written.
    out.resize(out.size() - stream.avail_out);
    lzma_end(&stream);
    // The encoder writes "size unknown"; the files this reads carry the size.
    for (int i = 0; i < 8; ++i)
        out[5 + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(data.size()) >> (8 * i));
    return out;
}

TEST(LZMAUtilsTest, DecodesAnAloneFileWithItsSize) {
    const auto data = Bytes(std::string(5000, 'a') + "江湖" + std::string(300, 'b'));
    std::vector<std::uint8_t> out;
    std::string error;
    ASSERT_TRUE(LZMAUtils::DecompressLZMA(CompressAlone(data), out, error)) << error;
    EXPECT_EQ(out, data);
}

TEST(LZMAUtilsTest, RefusesShortDamagedAndOversizedInput) {
    std::vector<std::uint8_t> out;
    std::string error;
    EXPECT_FALSE(LZMAUtils::DecompressLZMA(Bytes("abcd"), out, error));
    EXPECT_EQ(error, "input .lzma is too short");

    // The header still promises 4000 bytes while half the stream is gone. The decoder must fail
    // and leave no partial output behind.
    auto damaged = CompressAlone(Bytes(std::string(4000, 'q')));
    damaged.resize(damaged.size() / 2);
    EXPECT_FALSE(LZMAUtils::DecompressLZMA(damaged, out, error));
    EXPECT_TRUE(out.empty());

    auto huge = CompressAlone(Bytes("x"));
    // Overwrites the size field with an enormous value, which has to be refused rather than used
    // to allocate the output.
    for (int i = 0; i < 8; ++i) huge[5 + i] = 0x7F;
    EXPECT_FALSE(LZMAUtils::DecompressLZMA(huge, out, error));
}

}  // namespace
