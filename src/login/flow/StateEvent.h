#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "host/anim/Animator.h"
#include "host/anim/StateMachineBehaviour.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "login/roles/Hero_Create.h"

// A hook on states of the creation model's animation: entering the state plays the model's effect
// number `index`; leaving it asks the model for its camera shake. The model is the creation
// model component on the animated object, found on first use; an object without one plays nothing.
//
// Model is the creation model's component type (PlayEffect(int), PlayCameraShake(int)).
template <class Model>
class StateEventOn : public host::StateMachineBehaviour {
public:
    // The type name controllers give it.
    static constexpr const char* kType = "StateEvent";

    int index = 0;
    host::Handle<Model> mHero;

    // Lets controllers attach it: {"type": "StateEvent", "index": N}; a missing index is 0, one
    // that is not a whole number leaves the state without the hook.
    static void RegisterType() {
        host::StateMachineBehaviour::RegisterType(
            kType, [](const nlohmann::json& properties) -> std::unique_ptr<host::StateMachineBehaviour> {
                auto hook = std::make_unique<StateEventOn>();
                if (auto it = properties.find("index"); it != properties.end()) {
                    if (!it->is_number_integer()) return nullptr;
                    const auto value = it->get<long long>();
                    if (value < -2147483648LL || value > 2147483647LL) return nullptr;
                    hook->index = static_cast<int>(value);
                }
                return hook;
            });
    }

    void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo&, int) override {
        if (!mHero.Get()) {
            Model* found = animator.GetGameObject().template GetComponent<Model>();
            if (!found) return;
            mHero = found;
        }
        mHero.Get()->PlayEffect(index);
    }

    void OnStateExit(host::Animator&, const host::AnimatorStateInfo&, int) override {
        if (Model* hero = mHero.Get()) hero->PlayCameraShake(index);
    }
};

// The hook of the role-creation scene's models.
using StateEvent = StateEventOn<Hero_Create>;
