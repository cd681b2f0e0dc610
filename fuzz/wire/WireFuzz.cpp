// Random payloads through every reader of the message buffer, the list and optional-record reads
// and the aligned-data helpers. The only failures allowed are the wire errors and argument errors
// the buffer documents; anything else escapes and is reported as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/wire/BinaryReaderExtensions.h"
#include "core/wire/ByteArray.h"
#include "core/wire/ByteUtility.h"
#include "core/wire/MessageUtil.h"
#include "core/wire/Utf8Text.h"
#include "core/wire/WireErrors.h"
#include "tests/core/wire/WireRecords.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// Decoded texts are always well-formed: decoding them again changes nothing.
void checkText(const std::string& text) {
    check(DecodeUtf8(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) == text);
}

// Well-formed UTF-8 decided one code point at a time, the plain way: the text checks, however
// they are sped up, must agree with it.
bool plainlyWellFormed(std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::uint8_t lead = bytes[i];
        std::size_t length = 1;
        std::uint32_t point = lead;
        if (lead >= 0xF0) {
            length = 4;
            point = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0x80) {
            return false;
        }
        if (lead >= 0xF8 || i + length > bytes.size()) return false;
        for (std::size_t j = 1; j < length; ++j) {
            if ((bytes[i + j] & 0xC0) != 0x80) return false;
            point = (point << 6) | (bytes[i + j] & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// Reads fields chosen by the payload's own bytes until the data runs out or is malformed.
void readFields(ByteArray& in) {
    for (int step = 0; step < 256; ++step) {
        const std::int32_t before = in.Position();
        switch (in.ReadByte() % 16) {
            case 0:
                in.ReadBool();
                break;
            case 1:
                in.ReadShort();
                break;
            case 2:
                in.ReadUShort();
                break;
            case 3:
                in.ReadInt();
                break;
            case 4:
                check(in.ReadUInt() >= 0);
                break;
            case 5:
                in.ReadLong();
                break;
            case 6:
                in.ReadFloat();
                break;
            case 7:
                in.ReadDouble();
                break;
            case 8:
                checkText(in.ReadString());
                break;
            case 9:
                in.ReadBytes();
                break;
            case 10:
                in.ReadVarint32();
                break;
            case 11:
                MessageUtil::ReadIReadableList<WireIdNumber>(in);
                break;
            case 12:
                MessageUtil::ReadIReadableList<WireMember>(in);
                break;
            case 13:
                MessageUtil::ReadIntegerList(in);
                break;
            case 14:
                MessageUtil::ReadIReadableObject<WireIdNumber>(in);
                break;
            default:
                MessageUtil::ReadIReadableObject<WireMember>(in);
                break;
        }
        check(in.Position() > before && in.Position() <= in.Length());
    }
}

void readAligned(std::span<const std::uint8_t> data) {
    MemoryStream stream(std::vector<std::uint8_t>(data.begin(), data.end()));
    BinaryReader reader(stream);
    for (int step = 0; step < 64 && stream.Remaining() > 0; ++step) {
        switch (reader.ReadByte() % 6) {
            case 0:
                checkText(BinaryReaderExtensions::ReadAlignedString(reader));
                break;
            case 1:
                checkText(BinaryReaderExtensions::ReadStringToNull(reader));
                break;
            case 2:
                BinaryReaderExtensions::AlignStream(reader, 1 + reader.ReadByte() % 8);
                break;
            case 3:
                BinaryReaderExtensions::ReadInt32Array(reader, reader.ReadInt32());
                break;
            case 4:
                BinaryReaderExtensions::ReadSingleArray(reader, reader.ReadByte());
                break;
            default:
                BinaryReaderExtensions::ReadUInt32Array(reader, reader.ReadInt16());
                break;
        }
    }
}

template <class Work>
void allowingWireErrors(Work work) {
    try {
        work();
    } catch (const WireFormatError&) {
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);

    // The whole input as one text: kept exactly when it is well-formed, changed otherwise.
    const std::string whole = DecodeUtf8(bytes);
    check((whole == std::string(reinterpret_cast<const char*>(data), size)) == plainlyWellFormed(bytes));
    checkText(whole);

    allowingWireErrors([&] {
        ByteArray message(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        message.ReadShort();  // the command id
        readFields(message);
    });
    // The same reads over the payload where it lies, as the dispatch reads a received message.
    allowingWireErrors([&] {
        std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
        ByteArray message = ByteArray::Borrow(copy);
        message.ReadShort();
        readFields(message);
    });
    // Every reader on its own from the first byte, as a decoder meeting a message of another shape.
    allowingWireErrors([&] {
        ByteArray message(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        check(MessageUtil::ReadIReadableList<WireMember>(message).has_value() || message.Position() == 2);
    });
    allowingWireErrors([&] {
        ByteArray message(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        const std::string text = message.ReadString();
        checkText(text);
        // A text read back is written again as its count and bytes.
        ByteArray again;
        again.WriteString(text);
        check(again.Length() == static_cast<std::int64_t>(2 + text.size()));
    });
    allowingWireErrors([&] { readAligned(bytes); });
    allowingWireErrors([&] {
        ByteUtility::getShort(bytes, size % 2 == 0);
        ByteUtility::getLong(bytes, size % 2 == 1);
        ByteUtility::getInt(bytes, true);
    });
    return 0;
}
