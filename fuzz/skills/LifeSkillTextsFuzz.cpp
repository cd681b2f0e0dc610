// Random table texts through the life-skill panels' readings: the input is split at NUL bytes into
// a study price list (system parameter 7), a breakthrough cost (a level row's lifeSkillBreakCost
// column), the books-per-day number (parameter 14) and a text pattern with its arguments. Each is
// read as the panels read it; never a crash or a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/skills/window/life/LifeSkillFacts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back().push_back(static_cast<char>(data[i]));
    }
    if (parts.size() < 4) parts.resize(4);
    namespace F = LifeSkillFacts;
    for (const std::int32_t id : {100006, 100011, 100002}) (void)F::PriceOf(parts[0], id);
    if (const std::optional<F::ItemCost> cost = F::ParseItemCost(parts[1]))
        (void)(cost->itemId + 0LL + cost->count);
    (void)F::ParseInt(parts[2]);
    const std::vector<std::string> args(parts.begin() + 4, parts.end());
    (void)F::Format(parts[3], args);
    return 0;
}
