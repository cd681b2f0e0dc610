// Random staging columns (editImageRole, editImageCam): each reads as a placement of finite numbers
// or as none, and a placement printed back reads as the same placement.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/records/RoleTableTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto placement = RoleTableTexts::ParsePlacement(text);
    if (!placement) return 0;
    std::string printed;
    for (int group = 0; group < 2; ++group) {
        const auto& values = group == 0 ? placement->position : placement->euler;
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(values[i])) __builtin_trap();
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(values[i]));
            printed += buffer;
            printed += i < 2 ? "," : "";
        }
        printed += group == 0 ? "|" : "";
    }
    const auto again = RoleTableTexts::ParsePlacement(printed);
    if (!again || again->position != placement->position || again->euler != placement->euler)
        __builtin_trap();
    return 0;
}
