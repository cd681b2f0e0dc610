// The IP-location answer comes from an outside server: any body gives a point or none, and
// never throws or crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/log/Log.h"
#include "ui/effects/Point.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    try {
        const auto point = Point::FromAnswer(body);
        if (point && point->x.size() + point->y.size() > size * 8 + 64) std::abort();
    } catch (...) {
        std::abort();
    }
    host::Log::ResetForTests();
    return 0;
}
