#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/anim/AnimatorController.h"
#include "host/scene/Component.h"

namespace host {

// Implemented by components that take animation events from an animator on their object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Runs an animator controller on one layer: the current state and its time, parameters and
// triggers, transitions, and the state's timed events. Time advances by the scaled frame delta in
// Update, so with the manual clock an event fires exactly when the test has advanced past it.
class Animator : public Component {
public:
    enum class CullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

    struct StateInfo {
        std::string name;
        float length = 0;
        float normalizedTime = 0;  // elapsed over length; grows past 1 for looping states
        bool loop = false;
    };

    // Switches to the controller's default state; none leaves the animator without states.
    void SetRuntimeController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* RuntimeController() const { return controller_.get(); }

    CullingMode cullingMode = CullingMode::CullUpdateTransforms;
    float speed = 1;

    // Starts the named state from its beginning. Returns false (and changes nothing) when the
    // controller has no such state. Only layer 0 exists.
    bool Play(const std::string& stateName, int layer = 0);
    // The same, starting `normalizedTime` (a fraction of the clip) into the state; the events before
    // that point do not fire.
    bool Play(const std::string& stateName, int layer, float normalizedTime);
    // Blends to the named state over `duration` seconds, starting `normalizedOffset` into it. No
    // pixels: the new state plays at once and the blend is kept for whoever renders.
    bool CrossFade(const std::string& stateName, float duration, int layer = 0, float normalizedOffset = 0);
    struct CrossFadeInfo {
        std::string from;
        std::string to;
        float duration = 0;
    };
    // The last blend started; empty names before any.
    const CrossFadeInfo& LastCrossFade() const { return lastCrossFade_; }
    // The state playing on the layer; a default info (no name, length 0) without a controller.
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInState(const std::string& stateName) const { return current_ && current_->name == stateName; }

    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;

    // Moves the animation by seconds (scaled by speed), taking transitions and firing the events on
    // the way. Update calls it with the frame's delta.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    void Enter(const AnimatorController::State& state);
    void TakeTransitions();
    void FireEvents(float from, float to, bool throughEnd);

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorController::State* current_ = nullptr;
    CrossFadeInfo lastCrossFade_;
    float elapsed_ = 0;
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
};

}  // namespace host
