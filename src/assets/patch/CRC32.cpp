#include "assets/patch/CRC32.h"

#include <stdexcept>
#include <string_view>

#include "host/bundle/Bundle.h"

void CRC32::update(std::span<const std::uint8_t> bytes) {
    // The host's CRC is zlib's, the same polynomial and running value, many bytes a step.
    value_ = host::Crc32(value_, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void CRC32::update(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length) {
    if (offset > bytes.size() || length > bytes.size() - offset)
        throw std::out_of_range("CRC32::update: range outside the bytes");
    update(bytes.subspan(offset, length));
}
