#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "host/scene/Component.h"

// The client's per-frame pump, one component in the main scene. Each frame, in order: the network
// manager, the cutscene controller, the keyboard shortcuts, the floating-tip queue, then every
// registered loop callback from the last registered to the first.
class MainLoop : public host::Component {
public:
    // A registered callback: a target and one of its methods. Two are equal when target and method
    // are equal.
    struct LoopTarget {
        const void* target = nullptr;
        std::array<unsigned char, 16> method{};
        std::function<void()> call;

        bool operator==(const LoopTarget& other) const {
            return target == other.target && method == other.method;
        }
    };

    template <class T>
    static LoopTarget Bind(T* target, void (T::*method)()) {
        static_assert(sizeof method <= sizeof(LoopTarget::method));
        LoopTarget bound;
        bound.target = target;
        std::memcpy(bound.method.data(), &method, sizeof method);
        bound.call = [target, method] { (target->*method)(); };
        return bound;
    }

    // The steps of other subsystems that the frame drives; each may be empty (then skipped).
    struct Steps {
        std::function<void()> cutscene;
        std::function<void()> floatingTips;
        // The analytics service: end of play (pause, quit) and resumed play.
        std::function<void()> analyticsEnd;
        std::function<void()> analyticsResume;
    };
    static void SetSteps(Steps steps);

    // The component; looked up among the loaded scene objects when none is held or the held one
    // has been destroyed.
    static MainLoop* instance();

    // Appends the callback unless an equal one is registered.
    static void RegisterLoopTarget(LoopTarget callback);
    static void UnregisterLoopTarget(const LoopTarget& callback);
    static bool IsRegistered(const LoopTarget& callback);

    // True while the application is paused.
    static inline bool isPause = false;
    // Game time when the current pause began; 0 when not paused.
    static inline float pauseTime = 0;
    // How long the last completed pause lasted; 0 during a pause and before any.
    static inline float resumeTime = 0;

    // Forgets the callbacks, the steps and the pause record (tests).
    static void ResetForTests();

protected:
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
};
