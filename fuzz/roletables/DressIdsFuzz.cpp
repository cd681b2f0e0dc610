// Random dress-id rows (tuning row 128) read for every career and for one the input picks: a
// value comes only from a whole number at place 2c - 2, never from outside the row.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/records/RoleTableTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t picked = 0;
    if (size >= 4) {
        std::memcpy(&picked, data, 4);
        data += 4;
        size -= 4;
    }
    const std::string_view row(reinterpret_cast<const char*>(data), size);
    const auto parts = RoleTableTexts::Split(row, '|');
    for (std::int32_t career : {picked, 0, 1, 2, 3, 4, 5, 6, 7}) {
        const auto dress = RoleTableTexts::CreationDressId(row, career);
        if (!dress) continue;
        if (career < 1) __builtin_trap();
        const auto at = static_cast<std::size_t>(career) * 2 - 2;
        if (at >= parts.size() || RoleTableTexts::ParseInt(parts[at]) != dress) __builtin_trap();
    }
    return 0;
}
