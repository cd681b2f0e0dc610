/*
 * Sends press and release through one shared Deliver, which plays the sound and then calls the
 * callback.
 */
#include "ui/pointer/PointerDownUpListener.h"

#include "host/scene/GameObject.h"
#include "util/sound/SoundUtil.h"

PointerDownUpListener& PointerDownUpListener::Get(host::GameObject& object) {
    return object.GetOrAddComponent<PointerDownUpListener>();
}

void PointerDownUpListener::OnPointerDown(host::PointerEventData& data) { Deliver(onDown, soundDown, data); }

void PointerDownUpListener::OnPointerUp(host::PointerEventData& data) { Deliver(onUp, soundUp, data); }

void PointerDownUpListener::Deliver(const VoidDelegate& callback, const std::string& sound,
                                    host::PointerEventData& data) {
    if (!callback) return;
    if (!sound.empty()) SoundUtil::playUISound(sound, 1.0f);
    // The callback may replace its own slot while it runs; the copy keeps the running function and
    // its captures alive.
    auto copy = callback;
    copy(&GetGameObject(), data);
}
