// Career fight attribute lists (careerAtb): whatever the text, the ids that come out, printed and
// joined by "|", read back as the same ids.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/RoleTableTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::int32_t> ids = RoleTableTexts::ParseCareerAtb(text);
    std::string printed;
    for (std::int32_t id : ids) printed += (printed.empty() ? "" : "|") + std::to_string(id);
    if (RoleTableTexts::ParseCareerAtb(printed) != ids) __builtin_trap();
    return 0;
}
