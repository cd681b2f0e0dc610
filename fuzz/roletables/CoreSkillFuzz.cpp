// Random school skill lists (coreSkill): three ids, or none; the ids printed and joined read back
// as the same three.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/RoleTableTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto ids = RoleTableTexts::ParseCoreSkills(text);
    if (!ids) return 0;
    const std::string printed =
        std::to_string((*ids)[0]) + "|" + std::to_string((*ids)[1]) + "|" + std::to_string((*ids)[2]);
    if (RoleTableTexts::ParseCoreSkills(printed) != ids) __builtin_trap();
    return 0;
}
