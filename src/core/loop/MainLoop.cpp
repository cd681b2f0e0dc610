/*
 * Drives the per-frame work and records application pauses. Callbacks, steps and the held
 * component live in one process-wide state behind static methods, so registering needs no
 * component, but the callbacks run only when a component gets its Update. The pause record is kept
 * apart, in the class's public static fields.
 */
#include "core/loop/MainLoop.h"

#include "base/log/KeyboardManager.h"
#include "base/singleton/TestReset.h"
#include "core/net/NetMgr.h"
#include "host/scene/Engine.h"

namespace {

struct LoopState {
    std::vector<MainLoop::LoopTarget> updateTargets;
    MainLoop::Steps steps;
    host::Handle<MainLoop> instance;
};

// Built on first use, so code running during static initialisation can already register.
LoopState& State() {
    static LoopState state;
    return state;
}

double GameTimeNow() {
    host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0.0;
}

void Run(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

// Replaces the whole set: a step left empty here drops the one set before.
void MainLoop::SetSteps(Steps steps) { State().steps = std::move(steps); }

MainLoop* MainLoop::instance() {
    LoopState& state = State();
    if (MainLoop* held = state.instance.Get()) return held;
    host::Engine* engine = host::Engine::Current();
    // Without an engine the handle is cleared, and the next call searches again.
    state.instance = engine ? engine->FindObjectOfType<MainLoop>() : nullptr;
    return state.instance.Get();
}

void MainLoop::RegisterLoopTarget(LoopTarget callback) {
    if (!IsRegistered(callback)) State().updateTargets.push_back(std::move(callback));
}

void MainLoop::UnregisterLoopTarget(const LoopTarget& callback) {
    std::vector<LoopTarget>& targets = State().updateTargets;
    for (auto it = targets.begin(); it != targets.end(); ++it) {
        if (*it == callback) {
            targets.erase(it);
            return;
        }
    }
}

bool MainLoop::IsRegistered(const LoopTarget& callback) {
    for (const LoopTarget& target : State().updateTargets)
        if (target == callback) return true;
    return false;
}

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kMainLoopResetFiled = TestReset::File(&MainLoop::ResetForTests);

void MainLoop::ResetForTests() {
    // Also drops the held component, so the next instance() looks it up again.
    State() = LoopState{};
    isPause = false;
    pauseTime = 0;
    resumeTime = 0;
}

void MainLoop::Update() {
    // Only a network manager that exists: the frame never makes one (the connect does).
    if (NetMgr* net = NetMgr::Existing()) net->update();
    const Steps& steps = State().steps;
    Run(steps.cutscene);
    KeyboardManager::update();
    Run(steps.floatingTips);
    // Read afresh at each index: a callback may unregister itself (the walk goes on below it), and
    // one registered meanwhile lands at the end and first runs next frame.
    std::vector<LoopTarget>& targets = State().updateTargets;
    for (std::size_t i = targets.size(); i-- > 0;) {
        // One callback may remove several. With four targets, if the one at index 3 removes two,
        // the size is 2, so index 2 is skipped and the walk goes on at 1.
        if (i >= targets.size()) continue;
        // Copied, because the callback may erase its own entry or make the vector reallocate while
        // it runs.
        const std::function<void()> call = targets[i].call;
        if (call) call();
    }
}

void MainLoop::OnApplicationPause(bool pause) {
    const Steps& steps = State().steps;
    if (pause) {
        pauseTime = static_cast<float>(GameTimeNow());
        resumeTime = 0;
        Run(steps.analyticsEnd);
    } else {
        // Zero doubles as "no pause recorded", so a resume without one leaves resumeTime as it
        // was. A pause at 120 and a resume at 150.5 give 30.5.
        if (pauseTime > 0) {
            resumeTime = static_cast<float>(GameTimeNow()) - pauseTime;
            pauseTime = 0;
        }
        Run(steps.analyticsResume);
    }
    // Set last, so the analytics steps above still see the previous value.
    isPause = pause;
}

void MainLoop::OnApplicationQuit() { Run(State().steps.analyticsEnd); }
