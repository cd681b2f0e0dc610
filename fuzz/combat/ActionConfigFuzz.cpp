// Action configurations as the package ships them: any text parses to a configuration or to none,
// and the effect names it asks for are read, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "combat/ActionConfig.h"
#include "combat/SkillHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (SkillHelper::currentAttacks.empty()) SkillHelper::currentAttacks[1].ballistic = {{"bolt"}, {""}};
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto config = ActionConfig::Parse(text)) {
        for (const std::string& name : config->BattleEffectNames()) {
            if (name.empty()) __builtin_trap();  // empty names are never asked for
        }
    }
    return 0;
}
