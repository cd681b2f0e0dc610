/*
 * Turns action ids into names through a table indexed by the enum value, with decimal digits as
 * the fallback for state names.
 */
#include "combat/config/CombatEnums.h"

#include <array>

namespace {

// Indexed by value, 0 to 25; max stands apart.
constexpr std::array<const char*, 26> kActionNames = {
    "idle00",   "idle02",   "idle03", "idle04",   "actrun",   "bajian",    "shoujian", "atk01",    "atk02",
    "atk03",    "atk04",    "atk05",  "jineng01", "jineng02", "jineng03",  "jineng04", "jineng05", "jineng06",
    "jineng07", "jineng08", "sk01",   "sk02",     "hit",      "shoushang", "die",      "xuanyun",
};

}  // namespace

const char* ActionMemberName(ActionID id) {
    const auto value = static_cast<std::int32_t>(id);
    // An id can hold any integer a file gave, so both bounds are checked: 25 gives "xuanyun", 26
    // and -1 give nullptr.
    if (value >= 0 && value < static_cast<std::int32_t>(kActionNames.size())) return kActionNames[value];
    if (id == ActionID::max) return "max";
    return nullptr;
}

std::string ActionStateName(ActionID id) {
    if (const char* name = ActionMemberName(id)) return name;
    return std::to_string(static_cast<std::int32_t>(id));
}
