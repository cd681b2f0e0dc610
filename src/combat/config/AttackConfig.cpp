/*
 * Holds the attack configuration shared by the whole process and answers skill lookups from it.
 * Find goes through Current, which loads and parses the file when nothing is held yet, and then
 * through the dataBase index of that configuration. SetCurrent and ResetForTests act on the same
 * shared state.
 */
#include "combat/config/AttackConfig.h"

#include <string_view>

#include "assets/ResourcesMgr.h"
#include "base/singleton/TestReset.h"
#include "combat/config/ConfigReader.h"
#include "host/log/Log.h"

namespace {

struct State {
    std::shared_ptr<AttackConfig> current;
    // Replaced configurations: attack records handed out earlier stay readable.
    std::vector<std::shared_ptr<AttackConfig>> retired;
};

State& Shared() {
    static State state;
    return state;
}

// The constant exists for its initializer, which files the reset hook during static
// initialization.
[[maybe_unused]] const bool kAttackConfigResetFiled = TestReset::File(&AttackConfig::ResetForTests);

}  // namespace

std::string AttackConfig::ResourcePath() {
    constexpr std::string_view kPrefix = "Assets/Kelvast/Resources/";
    constexpr std::string_view kExtension = ".json";
    std::string_view path = kAssetPath;
    if (path.starts_with(kPrefix)) path.remove_prefix(kPrefix.size());
    if (path.ends_with(kExtension)) path.remove_suffix(kExtension.size());
    return std::string(path);
}

std::shared_ptr<AttackConfig> AttackConfig::Current() {
    State& state = Shared();
    if (state.current) return state.current;
    const std::string path = ResourcePath();
    const std::optional<std::string> text = ResourcesMgr::LoadText(path);
    if (!text) {
#if CLIENT_DEV_TOOLS
        host::Log::Info("Get ActtackCfg Failed ");
#endif
        return nullptr;
    }
    std::string error;
    std::shared_ptr<AttackConfig> config = Parse(*text, &error);
    if (!config) {
        host::Log::Error(path + " refused: " + error);
        return nullptr;
    }
    state.current = std::move(config);
    return state.current;
}

void AttackConfig::SetCurrent(std::shared_ptr<AttackConfig> config) {
    State& state = Shared();
    // Retiring comes first: overwriting current could free records that raw pointers from Find
    // still refer to. When null is passed, current ends up empty and the next Current call loads
    // from the file again.
    if (state.current) state.retired.push_back(std::move(state.current));
    if (config) config->FillDerived();
    state.current = std::move(config);
}

const AttackData* AttackConfig::Find(std::int32_t skillId) {
    const std::shared_ptr<AttackConfig> config = Current();
    return config ? config->GetAttackData(skillId) : nullptr;
}

std::shared_ptr<AttackConfig> AttackConfig::Parse(std::string_view text, std::string* error) {
    return ConfigReader::ReadWhole<AttackConfig>(text, error);
}

const AttackData* AttackConfig::GetAttackData(std::int32_t id) const {
    const auto it = dataBase.find(id);
    if (it == dataBase.end()) return nullptr;
    it->second->hasInitTemplate = true;
    return it->second;
}

void AttackConfig::FillDerived() {
    dataBase.clear();
    // The pointers go to elements of attacks, so a change that reallocates attacks calls for
    // another rebuild. With skillIds 7, 9, 7 the index has two entries, and 7 leads to the third
    // record.
    for (const AttackData& attack : attacks) dataBase[attack.skillId] = &attack;
}

void AttackConfig::ResetForTests() {
    State& state = Shared();
    state.current.reset();
    state.retired.clear();
}
