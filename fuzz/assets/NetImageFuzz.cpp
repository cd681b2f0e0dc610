// Bodies of downloaded pictures: any bytes give a size only when they start as a PNG or a JPEG,
// and the size is within bounds; never a read past the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "assets/NetImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto texture = NetImage::ReadImageSize(body);
    if (!texture) return 0;
    const bool png = body.starts_with(std::string_view("\x89PNG", 4));
    const bool jpeg = body.starts_with(std::string_view("\xFF\xD8", 2));
    if (!png && !jpeg) std::abort();
    if (texture->width <= 0 || texture->height <= 0 || texture->width > 65536 || texture->height > 65536)
        std::abort();
    return 0;
}
