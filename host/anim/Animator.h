#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "host/anim/AnimatorController.h"
#include "host/anim/StateMachineBehaviour.h"
#include "host/scene/Component.h"

namespace host {

// Implemented by components that take animation events from an animator on their object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Implemented by components that work in an animator's IK pass (head turns, foot placement): the
// animator on their object calls them once per frame for each layer whose IK pass is on, after it
// has advanced.
class AnimatorIkReceiver {
public:
    virtual ~AnimatorIkReceiver() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

// Where an IK pass asked the model to look, and how strongly. No bones: the state is kept for
// whoever poses the skeleton.
struct LookAtIk {
    glm::vec3 position{0, 0, 0};
    float weight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
    float eyesWeight = 0;
    float clampWeight = 0.5f;
};

// Runs an animator controller on one layer: the current state and its time, parameters and
// triggers, transitions, the state's timed events and the state behaviours' enter and exit hooks.
// Time advances by the scaled frame delta in Update, so with the manual clock an event fires
// exactly when the test has advanced past it.
class Animator : public Component {
public:
    // Whether the animator runs while none of its renderers is seen. No pixels, so nothing is ever
    // culled here: the mode is kept for whoever renders (AlwaysAnimate: "animate off screen").
    enum class CullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

    using StateInfo = AnimatorStateInfo;
    static std::int32_t StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // Makes this animator's instances of the controller's state behaviours (the ones added with
    // AddStateBehaviour go) and enters the default state, whose behaviours get OnStateEnter. None
    // leaves the animator without states.
    void SetRuntimeController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* RuntimeController() const { return controller_.get(); }

    // Attaches a behaviour to a state of the current controller, after the controller's own; false
    // (and the behaviour dropped) without such a state. It stays until the controller is replaced.
    bool AddStateBehaviour(const std::string& stateName, std::unique_ptr<StateMachineBehaviour> behaviour);
    // This animator's behaviours of a type, over all states in state order.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& [state, list] : behaviours_) {
            for (const auto& behaviour : list) {
                if (auto* typed = dynamic_cast<T*>(behaviour.get())) found.push_back(typed);
            }
        }
        return found;
    }

    // Layers the animator runs: 1 with a controller (layer 0), else 0.
    int LayerCount() const { return controller_ ? 1 : 0; }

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
    // The state playing on the layer; a default info (no name, hash 0, length 0) without a
    // controller or for a layer the animator does not run.
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // A blend started by CrossFade with a positive duration is under way until that much animator
    // time (scaled by speed) has passed, or until another state is entered. The new state plays
    // from the start of the blend, so during it the next state is the one playing.
    bool IsInTransition(int layer = 0) const;
    // The state the blend under way leads to; a default info (hashes 0) when none runs.
    StateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    // Plays the state of that full-path hash at once, ending a blend under way: the state playing
    // keeps its time, another starts from its beginning. False (nothing changes) without such a
    // state.
    bool Play(std::int32_t fullPathHash, int layer);
    // Evaluates the animator now by the seconds (0 takes due transitions and ends finished blends
    // without moving time), as a frame would, but without the IK pass.
    void Update(float seconds) { Advance(seconds); }

    // Called on every state change of every animator, with the state left (empty for the first)
    // and the state entered; one hook for the process, none by default.
    using StateTrace =
        std::function<void(Animator& animator, const std::string& from, const std::string& to)>;
    static void SetStateTrace(StateTrace trace);
    bool IsInState(const std::string& stateName) const { return current_ && current_->name == stateName; }

    // The short-name hash of the state whose clip event is being handed to the receivers now; 0
    // outside that hand-out. A receiver may change state on an event, so it asks this rather than
    // the current state.
    std::int32_t EventStateHash() const { return eventStateHash_; }

    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;

    // Adds an event to the clip of the controller's state at that index, for this animator only
    // (the shared controller is left as it is): the animator runs its own copy from then on, in the
    // same state at the same time. False without such a state.
    bool AddClipEvent(std::size_t stateIndex, const AnimationEvent& event);
    // Adds an event to the clip of the state at that index in the controller itself, so that
    // every animator that runs the controller (or is given it later) fires it: clips are shared
    // by all instances of a model. False without a controller or such a state.
    bool AddSharedClipEvent(std::size_t stateIndex, const AnimationEvent& event);

    // The layers whose IK pass runs (the layer's "IK pass" switch); none by default.
    std::vector<int> ikPassLayers;
    // Set by the IK receivers during the pass.
    void SetLookAtPosition(const glm::vec3& position) { lookAt_.position = position; }
    void SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                         float clampWeight);
    const LookAtIk& LookAt() const { return lookAt_; }
    // Runs the IK pass of every layer in ikPassLayers (Update calls it after advancing).
    void RunIkPass();

    // Moves the animation by seconds (scaled by speed), taking transitions and firing the events on
    // the way. Update calls it with the frame's delta.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    // Leaves the current state (its exit hooks) and enters the state (its enter hooks). False when
    // a hook replaced the controller, so the caller stops walking the old one.
    bool Enter(const AnimatorController::State& state);
    enum class Hook { Enter, Exit };
    void RunHooks(const AnimatorController::State& state, Hook hook);
    bool TakeTransitions();
    void FireEvents(float from, float to, bool throughEnd);

    std::shared_ptr<const AnimatorController> controller_;
    // Index by state position in the controller.
    std::map<std::size_t, std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours_;
    const AnimatorController::State* current_ = nullptr;
    CrossFadeInfo lastCrossFade_;
    // The state a blend under way leads to, and the animator time it has left.
    std::string transitionTo_;
    float transitionLeft_ = 0;
    static StateTrace& Trace();
    float elapsed_ = 0;
    std::int32_t eventStateHash_ = 0;
    std::map<std::string, bool> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    LookAtIk lookAt_;
};

}  // namespace host
