// Random clip files: each gives a length of zero or more seconds or is refused with a reason.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/video/VideoClips.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto length = host::VideoClips::ParseClip(text, &error);
    if (length ? !std::isfinite(*length) || *length < 0 : error.empty()) __builtin_trap();
    return 0;
}
