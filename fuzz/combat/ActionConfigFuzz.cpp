// Action and attack files as the package ships them: any text is read whole or refused whole,
// never a crash; what is read holds its derived fields and the effect names it asks for.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "combat/config/ActionConfig.h"
#include "combat/config/AttackConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto attacks = AttackConfig::Parse(text, &error)) {
        for (const AttackData& attack : attacks->attacks) {
            if (attacks->GetAttackData(attack.skillId) == nullptr) __builtin_trap();
        }
        AttackConfig::SetCurrent(std::move(attacks));
    } else if (error.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    error.clear();
    if (auto config = ActionConfig::Parse(text, &error)) {
        for (const ActionData& action : config->datas) {
            if (config->Find(action.actionId) == nullptr || action.animStateName.empty()) __builtin_trap();
        }
        for (const std::string& name : config->BattleEffectNames()) {
            if (name.empty()) __builtin_trap();  // empty names are never asked for
        }
    } else if (error.empty()) {
        __builtin_trap();
    }
    AttackConfig::ResetForTests();
    return 0;
}
