#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace host {

// A timed event inside a state's clip: at `time` seconds into the state the animator hands it to
// the receivers on its object.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// The id of a state name, as animators report it: the same name always gives the same number.
// 32-bit FNV-1a of the name's bytes.
constexpr std::int32_t AnimatorStringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

// The state an animator plays on a layer, as it was when asked.
struct AnimatorStateInfo {
    std::string name;
    std::int32_t shortNameHash = 0;  // AnimatorStringToHash(name); 0 without a state
    std::int32_t fullPathHash = 0;   // AnimatorStringToHash("Base Layer." + name); 0 without a state
    float length = 0;
    float normalizedTime = 0;  // elapsed over length; grows past 1 for looping states
    bool loop = false;
    std::string tag;

    // The full-path hash of a state of the one layer animators run.
    static std::int32_t FullPathHashOf(std::string_view stateName) {
        std::string path = "Base Layer.";
        path += stateName;
        return AnimatorStringToHash(path);
    }
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
    bool IsTag(std::string_view stateTag) const { return !tag.empty() && tag == stateTag; }
};

// A state behaviour a controller attaches to one of its states: its registered type name and the
// values it is set up with (StateMachineBehaviour::RegisterType makes it from these). The values
// are read-only and shared by the controller's copies, like the rest of it; none stands for an
// empty object.
struct StateBehaviourData {
    std::string type;
    std::shared_ptr<const nlohmann::json> properties;
};

// The state machine an animator runs: named states with their clip lengths and events, and
// transitions taken on a trigger or a boolean parameter. Shared, read-only data: many animators may
// run one controller.
struct AnimatorController {
    struct State {
        std::string name;
        float length = 1;  // seconds of the state's clip
        bool loop = true;
        // Where a state that does not loop goes when its clip ends; empty stays on the last frame.
        std::string next;
        std::vector<AnimationEvent> events;
        // Each animator running the controller makes its own instance of each.
        std::vector<StateBehaviourData> behaviours = {};
        // A label the game reads off the playing state ("photoaction": a pose may change its speed).
        std::string tag = {};
    };

    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::string parameter;  // a trigger (consumed when taken) or a boolean that must be true
    };

    std::string name;
    std::vector<State> states;  // the first is the default state
    std::vector<Transition> transitions;

    const State* FindState(const std::string& stateName) const {
        for (const State& state : states) {
            if (state.name == stateName) return &state;
        }
        return nullptr;
    }
};

// One clip that replaces a state's clip in an override controller.
struct AnimationClip {
    std::string name;
    float length = 1;
    std::vector<AnimationEvent> events;
};

// A controller with the base's states and transitions whose clips are replaced by name: the key
// of `clips` is a state name; states without an entry keep the base's clip.
inline std::shared_ptr<const AnimatorController> MakeOverrideController(
    const AnimatorController& base, std::string name, const std::map<std::string, AnimationClip>& clips) {
    auto derived = std::make_shared<AnimatorController>(base);
    derived->name = std::move(name);
    for (AnimatorController::State& state : derived->states) {
        if (auto it = clips.find(state.name); it != clips.end()) {
            state.length = it->second.length;
            state.events = it->second.events;
        }
    }
    return derived;
}

}  // namespace host
