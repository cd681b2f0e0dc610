/*
 * Replays a wing by switching its object off and on: Begin picks the object, startAnimation starts
 * a coroutine, and that calls reset.
 */
#include "world/effects/WingEffect.h"

#include "host/scene/GameObject.h"
#include "host/scene/Task.h"

namespace {

// A period below this is a row without one.
constexpr float kShortestPeriod = 1;

host::Task Repeat(host::Handle<WingEffect> wing, float period) {
    // Checked after each wait, since the component may have gone meanwhile; the handle then ends
    // the loop.
    while (wing) {
        wing->reset();
        co_await host::WaitForSeconds{period};
    }
}

}  // namespace

void WingEffect::Begin(float interval) {
    showInterval = interval;
    // An already set wing is kept.
    if (!effect && GetGameObject().ChildCount() > 0) effect = &GetGameObject().GetChild(0);
    if (interval >= kShortestPeriod) startAnimation(interval);
}

void WingEffect::startAnimation(float period) {
    if (period <= 0) {
        reset();
        return;
    }
    repeating_ = true;
    StartCoroutine(Repeat(host::Handle<WingEffect>(this), period));
}

void WingEffect::reset() {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}
