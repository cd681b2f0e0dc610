#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/config/ActionData.h"
#include "combat/config/CombatEnums.h"

// The action file of one model: every action it can play. Loaded once per id and shared by every
// character of that model for the whole run; read-only after loading, apart from what the action
// controller forces on the hit action.
class ActionConfig {
public:
    static constexpr const char* kFolder = "Action/Configs";

    std::int32_t roleId = 0;
    ControllerType roleType = ControllerType::None;
    std::string animControllerPath;
    // Milliseconds added to the last base attack's duration while the joystick is held.
    std::int32_t attackInterval = 200;
    // In file order, duplicates kept: the action controller plays the first of an id.
    std::vector<ActionData> datas;

    // Filled by the loader: the last entry of each id, pointing into datas.
    std::unordered_map<ActionID, ActionData*> actionDic;
    // Entries that are combo attacks (atk01 to atk05), duplicates counted: the combo wraps after
    // this many.
    std::int32_t attackActCount = 0;

    ActionConfig() = default;
    // actionDic points into datas, so a copy would point into the original.
    ActionConfig(const ActionConfig&) = delete;
    ActionConfig& operator=(const ActionConfig&) = delete;

    // The configuration of a model's action-config id, from the cache or loaded from
    // "Action/Configs/<id>"; nullptr when the file is missing or refused (nothing is then cached,
    // so a later call tries again).
    static std::shared_ptr<ActionConfig> GetCfg(std::int32_t roleId);
    // The action of that id in the model's configuration (its last entry), or nullptr.
    static ActionData* GetActionData(std::int32_t cfgId, ActionID actId);
    // Puts a configuration into the cache under that id, filling its derived fields.
    static void SetCfg(std::int32_t roleId, std::shared_ptr<ActionConfig> config);

    // Reads an action file. Text that is not one JSON object, or a known member of the wrong JSON
    // type or out of its field's range, refuses the whole file: nullptr, and error (when given)
    // tells the first offending member. Unknown members are skipped.
    static std::shared_ptr<ActionConfig> Parse(std::string_view text, std::string* error = nullptr);

    // Rebuilds actionDic, attackActCount and every action's state name and hash from datas.
    void FillDerived();

    // The entry of an id, the last one in file order, or nullptr.
    ActionData* Find(ActionID id) const;

    // The effects the actions ask for, in order, duplicates kept: per action the non-empty text of
    // every addSceneObject event, then the non-empty body templates of the ballistics of each bound
    // attack the attack configuration knows.
    std::vector<std::string> BattleEffectNames() const;

    bool operator==(const ActionConfig& other) const { return roleId == other.roleId; }

    static void ResetForTests();
};

template <>
struct std::hash<ActionConfig> {
    std::size_t operator()(const ActionConfig& config) const noexcept {
        return static_cast<std::size_t>(config.roleId);
    }
};
