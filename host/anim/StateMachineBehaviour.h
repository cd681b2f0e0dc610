#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "host/anim/AnimatorController.h"

namespace host {

class Animator;

// Code attached to a state of an animator controller: the animator calls OnStateEnter as it enters
// the state (by Play, a transition, a clip's end or the controller's default state) and OnStateExit
// as it leaves it, the old state's exit before the new state's enter. Each animator has its own
// instances, made when its controller is set, so a behaviour may keep what it looked up.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

    // Makes a behaviour of a registered type from the values the controller gives it; returning
    // nullptr (or throwing) leaves the state without it, logged.
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& properties)>;
    static void RegisterType(std::string type, Factory factory);
    static bool HasType(std::string_view type);
    static void ResetTypesForTests();
    // A new behaviour for the data; nullptr (logged) for an unknown type or a failing factory.
    static std::unique_ptr<StateMachineBehaviour> Create(const StateBehaviourData& data);
};

}  // namespace host
