// Random preset lists (tuning rows 445 to 448): the codes joined again give the text back, and each
// code reads as four one-character digits (its last four) or as none when shorter.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/RoleTableTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto codes = RoleTableTexts::ParseFacePresets(text);
    std::string joined;
    for (std::size_t i = 0; i < codes.size(); ++i) joined += (i ? "|" : "") + codes[i];
    if (joined != text) __builtin_trap();
    for (const std::string& code : codes) {
        const auto digits = RoleTableTexts::FaceDigits(code);
        if (digits.has_value() != (code.size() >= 4)) __builtin_trap();
        if (!digits) continue;
        for (std::size_t k = 0; k < 4; ++k)
            if ((*digits)[k].size() != 1 || (*digits)[k][0] != code[code.size() - 1 - k]) __builtin_trap();
    }
    return 0;
}
