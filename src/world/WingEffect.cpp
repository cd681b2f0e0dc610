/*
 * Switches the wing model off and on at a fixed interval, from a coroutine that ends once its
 * component is gone.
 */
#include "world/WingEffect.h"

#include "host/scene/GameObject.h"
#include "host/scene/Task.h"

namespace {

host::Task Repeat(host::Handle<WingEffect> self, float period) {
    for (;;) {
        if (!self) co_return;
        self->reset();
        co_await host::WaitForSeconds{period};
    }
}

}  // namespace

void WingEffect::startAnimation(float period) {
    showInterval = period;
    // Without this, a second call would leave two repeats running.
    StopAllCoroutines();
    StartCoroutine(Repeat(host::Handle<WingEffect>(*this), period));
}

void WingEffect::reset() {
    host::GameObject* wing = effect.Get();
    if (!wing) return;
    wing->SetActive(false);
    wing->SetActive(true);
}
