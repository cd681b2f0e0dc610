/*
 * Turns a model's action JSON into plain structs and gathers from them the effect names its
 * actions need. Parsing never throws on malformed text: the small readers check each value's type
 * before converting it, and fall back to a default. The collected names come from two sources, the
 * events' own text and the attack data looked up through each bound attack's id.
 */
#include "combat/ActionConfig.h"

#include <nlohmann/json.hpp>

#include "combat/SkillHelper.h"

namespace {

using nlohmann::json;

// A number written with a fraction is no integer here: 8.0 reads as 0, so such an event type would
// not match ADD_SCENE_OBJECT.
int IntOf(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::string TextOf(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The pointer refers into the parsed tree and is valid only while that tree lives.
const json* ListOf(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_array() ? &*it : nullptr;
}

}  // namespace

std::optional<ActionConfig> ActionConfig::Parse(const std::string& text) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    const json* datas = ListOf(root, "datas");
    if (!datas) return std::nullopt;
    ActionConfig config;
    for (const json& data : *datas) {
        if (!data.is_object()) continue;
        Action action;
        if (const json* events = ListOf(data, "events")) {
            for (const json& event : *events) {
                if (event.is_object())
                    action.events.push_back(Event{IntOf(event, "eventType"), TextOf(event, "strParam")});
            }
        }
        if (const json* binds = ListOf(data, "bindAttacks")) {
            for (const json& bind : *binds) {
                // An entry that is no object still takes a place, so the list keeps the positions
                // of the file.
                if (bind.is_object())
                    action.bindAttacks.push_back(BindAttack{IntOf(bind, "bindAttackId")});
                else
                    action.bindAttacks.push_back(std::nullopt);
            }
        }
        config.datas.push_back(std::move(action));
    }
    return config;
}

// For example, events {8, "a"} and {3, "b"} plus a bound attack with two ballistic entries named
// "c" give a, c, c.
std::vector<std::string> ActionConfig::BattleEffectNames() const {
    std::vector<std::string> names;
    for (const Action& action : datas) {
        for (const Event& event : action.events) {
            if (event.eventType == ADD_SCENE_OBJECT && !event.strParam.empty())
                names.push_back(event.strParam);
        }
        for (const auto& bind : action.bindAttacks) {
            if (!bind) continue;
            const AttackData* attack = SkillHelper::GetAttackData(bind->bindAttackId);
            if (!attack) continue;
            for (const AttackData::Ballistic& ballistic : attack->ballistic) {
                if (!ballistic.templateName.empty()) names.push_back(ballistic.templateName);
            }
        }
    }
    return names;
}
