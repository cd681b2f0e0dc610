// LZMA-alone input of any bytes decodes to its announced size or is refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "assets/patch/LZMAUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> out;
    std::string error;
    const bool ok = LZMAUtils::DecompressLZMA({data, size}, out, error);
    if (!ok && !out.empty()) std::abort();
    if (ok && size >= 13) {
        std::uint64_t announced = 0;
        for (int i = 7; i >= 0; --i) announced = (announced << 8) | data[5 + i];
        if (out.size() != announced) std::abort();
    }
    return 0;
}
