/*
 * Runs an action later as a coroutine on the current engine.
 */
#include "login/flow/LoginDelay.h"

#include "host/scene/Engine.h"
#include "host/scene/Task.h"

namespace {

host::Task Delayed(double seconds, std::function<void()> action) {
    // The action was taken by value, so the coroutine itself keeps it alive across this wait.
    co_await host::WaitForSeconds{seconds};
    action();
}

}  // namespace

void DelayToInvokeDo(double seconds, std::function<void()> action) {
    host::Engine* engine = host::Engine::Current();
    if (!engine || !action) return;
    engine->StartCoroutine(Delayed(seconds, std::move(action)));
}
