/*
 * Adds alignment, text and array reads on top of BinaryReader, all moving the one position of its
 * stream. The array reads share a helper that checks the length and then calls the matching
 * fixed-width read for each value.
 */
#include "core/wire/BinaryReaderExtensions.h"

#include <algorithm>

#include "core/wire/Utf8Text.h"

namespace {

// Four-byte values, reserving no more than the data can hold so that a bad length cannot allocate
// without bound before the read fails.
template <class T, class Read>
std::vector<T> readFourByteValues(BinaryReader& reader, std::int32_t length, Read read) {
    if (length < 0) throw std::invalid_argument("negative array length");
    std::vector<T> values;
    // With a length of 1000000 and 40 bytes left, this reserves 10 values, and the eleventh read
    // fails.
    values.reserve(
        std::min<std::size_t>(static_cast<std::size_t>(length), reader.BaseStream().Remaining() / 4));
    for (std::int32_t i = 0; i < length; ++i) values.push_back(read());
    return values;
}

}  // namespace

void BinaryReaderExtensions::AlignStream(BinaryReader& reader, int alignment) {
    if (alignment < 1) throw std::invalid_argument("alignment must be at least 1");
    MemoryStream& stream = reader.BaseStream();
    // Counted from the start of the stream: at position 6 with alignment 4 the offset is 2, so the
    // position moves on by 2 to 8.
    const std::int64_t offset = stream.Position() % alignment;
    if (offset != 0) stream.SetPosition(stream.Position() + (alignment - offset));
}

// The four length bytes stay consumed even when the length is refused and the text comes back
// empty.
std::string BinaryReaderExtensions::ReadAlignedString(BinaryReader& reader) {
    return ReadAlignedString(reader, reader.ReadInt32());
}

std::string BinaryReaderExtensions::ReadAlignedString(BinaryReader& reader, std::int32_t length) {
    MemoryStream& stream = reader.BaseStream();
    // A length equal to the bytes left is refused too: with 8 left, 7 is read and 8 is not.
    // Testing for negatives first keeps the cast from wrapping.
    if (length <= 0 || static_cast<std::size_t>(length) >= stream.Remaining()) return {};
    std::string text = DecodeUtf8(stream.TakeUpTo(static_cast<std::size_t>(length)));
    AlignStream(reader, 4);
    return text;
}

std::string BinaryReaderExtensions::ReadStringToNull(BinaryReader& reader) {
    MemoryStream& stream = reader.BaseStream();
    const std::span<const std::uint8_t> rest = stream.Bytes().subspan(stream.Length() - stream.Remaining());
    const auto zero = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    const std::size_t length = static_cast<std::size_t>(zero - rest.begin());
    std::string text = DecodeUtf8(rest.first(length));
    // For the bytes 'a', 'b', 0 the length is 2 and 3 are taken; without a 0 there is no
    // terminator to skip.
    stream.TakeUpTo(zero == rest.end() ? length : length + 1);
    return text;
}

std::vector<std::int32_t> BinaryReaderExtensions::ReadInt32Array(BinaryReader& reader, std::int32_t length) {
    return readFourByteValues<std::int32_t>(reader, length, [&] { return reader.ReadInt32(); });
}

std::vector<std::uint32_t> BinaryReaderExtensions::ReadUInt32Array(BinaryReader& reader,
                                                                   std::int32_t length) {
    return readFourByteValues<std::uint32_t>(reader, length, [&] { return reader.ReadUInt32(); });
}

std::vector<float> BinaryReaderExtensions::ReadSingleArray(BinaryReader& reader, std::int32_t length) {
    return readFourByteValues<float>(reader, length, [&] { return reader.ReadSingle(); });
}
