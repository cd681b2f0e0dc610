/*
 * Turns a numeric id into a parsed action configuration, kept in a cache shared by all callers.
 * GetCfg answers from the cache or loads and parses the text, and stores only a successful parse;
 * SetCfg bypasses the file. FillDerived must run again after datas changes, since Find reads the
 * index it builds, whose pointers lead into that vector.
 */
#include "combat/config/ActionConfig.h"

#include <unordered_map>

#include "assets/ResourcesMgr.h"
#include "base/singleton/TestReset.h"
#include "combat/config/AttackConfig.h"
#include "combat/config/ConfigReader.h"
#include "host/anim/AnimatorController.h"
#include "host/log/Log.h"

namespace {

// Filled on demand and never emptied in a run: every character of a model shares its entry.
std::unordered_map<std::int32_t, std::shared_ptr<ActionConfig>>& Cache() {
    // A function-local static is built on first use, so it is ready even for a call made during
    // another file's static initialization.
    static std::unordered_map<std::int32_t, std::shared_ptr<ActionConfig>> cache;
    return cache;
}

[[maybe_unused]] const bool kActionConfigResetFiled = TestReset::File(&ActionConfig::ResetForTests);

}  // namespace

std::shared_ptr<ActionConfig> ActionConfig::GetCfg(std::int32_t roleId) {
    auto& cache = Cache();
    if (const auto it = cache.find(roleId); it != cache.end()) return it->second;
    // The path is built from the number alone, so no text from outside can name another file.
    const std::string path = std::string(kFolder) + "/" + std::to_string(roleId);
    const std::optional<std::string> text = ResourcesMgr::LoadText(path);
    if (!text) {
#if CLIENT_DEV_TOOLS
        host::Log::Info("Get Cfg Failed : " + std::to_string(roleId));
#endif
        return nullptr;
    }
    std::string error;
    std::shared_ptr<ActionConfig> config = Parse(*text, &error);
    if (!config) {
        host::Log::Error(path + " refused: " + error);
        return nullptr;
    }
    cache[roleId] = config;
    return config;
}

// The local shared_ptr ends on return, so the raw pointer relies on the cache's reference;
// replacing or erasing the entry through SetCfg can leave it dangling.
ActionData* ActionConfig::GetActionData(std::int32_t cfgId, ActionID actId) {
    const std::shared_ptr<ActionConfig> config = GetCfg(cfgId);
    return config ? config->Find(actId) : nullptr;
}

void ActionConfig::SetCfg(std::int32_t roleId, std::shared_ptr<ActionConfig> config) {
    if (!config) {
        // With the entry gone, the next GetCfg for this id goes back to the file.
        Cache().erase(roleId);
        return;
    }
    config->FillDerived();
    Cache()[roleId] = std::move(config);
}

std::shared_ptr<ActionConfig> ActionConfig::Parse(std::string_view text, std::string* error) {
    return ConfigReader::ReadWhole<ActionConfig>(text, error);
}

void ActionConfig::FillDerived() {
    actionDic.clear();
    attackActCount = 0;
    for (ActionData& data : datas) {
        if (IsComboAttack(data.actionId)) ++attackActCount;
        // Later duplicates overwrite earlier ones: two atk01 entries raise attackActCount by 2 but
        // leave one key, pointing at the second.
        actionDic[data.actionId] = &data;
        data.animStateName = ActionStateName(data.actionId);
        data.animHash = host::AnimatorStringToHash(data.animStateName);
    }
}

ActionData* ActionConfig::Find(ActionID id) const {
    const auto it = actionDic.find(id);
    return it == actionDic.end() ? nullptr : it->second;
}

std::vector<std::string> ActionConfig::BattleEffectNames() const {
    std::vector<std::string> names;
    for (const ActionData& action : datas) {
        for (const ActionEventData& event : action.events) {
            if (event.eventType == ActionEventType::addSceneObject && !event.strParam.empty())
                names.push_back(event.strParam);
        }
        for (const BindAttackInfo& bind : action.bindAttacks) {
            const AttackData* attack = AttackConfig::Find(bind.bindAttackId);
            // An unknown attack id only drops its own names; the remaining bound attacks are still
            // walked.
            if (!attack) continue;
            for (const BallisticData& ballistic : attack->ballistic) {
                if (!ballistic.templateName.empty()) names.push_back(ballistic.templateName);
            }
        }
    }
    return names;
}

void ActionConfig::ResetForTests() { Cache().clear(); }
