#pragma once

#include <optional>
#include <string>
#include <vector>

// The action configuration of a model (JSON): its actions, each with its timed events and the
// attacks it binds. Only what is read so far is kept.
struct ActionConfig {
    // The event that adds a scene object; its text names the effect.
    static constexpr int ADD_SCENE_OBJECT = 8;

    struct Event {
        int eventType = 0;
        std::string strParam;
    };
    struct BindAttack {
        int bindAttackId = 0;
    };
    struct Action {
        std::vector<Event> events;
        // A bound attack may be left out (null) in the file.
        std::vector<std::optional<BindAttack>> bindAttacks;
    };
    std::vector<Action> datas;

    // nullopt for text that is no JSON object with a "datas" list. Entries of another shape are
    // skipped, values of another type read as their defaults.
    static std::optional<ActionConfig> Parse(const std::string& json);

    // The effects the actions ask for, in order, duplicates kept: per action the non-empty text of
    // every add-scene-object event, then the non-empty template names of the ballistic entries of
    // each bound attack whose attack data is known.
    std::vector<std::string> BattleEffectNames() const;
};
