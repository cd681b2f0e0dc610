#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/wire/BinaryReader.h"

// Reads of binary data aligned to four bytes. No part of the game-server protocol.
class BinaryReaderExtensions {
public:
    BinaryReaderExtensions() = delete;

    // Forward to the next multiple of alignment; no move when already aligned. An alignment below
    // 1 fails with std::invalid_argument.
    static void AlignStream(BinaryReader& reader, int alignment);
    // A signed 32-bit length, then as below.
    static std::string ReadAlignedString(BinaryReader& reader);
    // When 0 < length < the bytes left: length bytes of UTF-8, then aligned to 4. Otherwise the
    // empty text, and nothing is read.
    static std::string ReadAlignedString(BinaryReader& reader, std::int32_t length);
    // Bytes up to a 0 byte (consumed, not kept) or the end, as UTF-8.
    static std::string ReadStringToNull(BinaryReader& reader);

    static std::vector<std::int32_t> ReadInt32Array(BinaryReader& reader, std::int32_t length);
    static std::vector<std::uint32_t> ReadUInt32Array(BinaryReader& reader, std::int32_t length);
    static std::vector<float> ReadSingleArray(BinaryReader& reader, std::int32_t length);

    // length results of read. A negative length fails with std::invalid_argument; a length beyond
    // the data fails in read.
    template <class Read>
    static auto ReadArray(Read read, std::int32_t length) {
        if (length < 0) throw std::invalid_argument("negative array length");
        std::vector<decltype(read())> values;
        for (std::int32_t i = 0; i < length; ++i) values.push_back(read());
        return values;
    }
};
