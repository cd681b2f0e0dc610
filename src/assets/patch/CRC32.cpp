#include "assets/patch/CRC32.h"

#include <array>
#include <stdexcept>

namespace {

const std::array<std::uint32_t, 256>& Table() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

}  // namespace

void CRC32::update(std::span<const std::uint8_t> bytes) {
    const auto& table = Table();
    std::uint32_t c = value_ ^ 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
    value_ = c ^ 0xFFFFFFFFu;
}

void CRC32::update(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length) {
    if (offset > bytes.size() || length > bytes.size() - offset)
        throw std::out_of_range("CRC32::update: range outside the bytes");
    update(bytes.subspan(offset, length));
}
