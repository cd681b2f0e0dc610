/*
 * Answers a click with a sound, unless isPlayUISound is off, and then with the onClick callback.
 */
#include "ui/pointer/PointerClickListener.h"

#include "host/scene/GameObject.h"
#include "util/sound/SoundUtil.h"

PointerClickListener& PointerClickListener::Get(host::GameObject& object) {
    return object.GetOrAddComponent<PointerClickListener>();
}

void PointerClickListener::OnPointerClick(host::PointerEventData&) {
    host::GameObject& object = GetGameObject();
    if (isPlayUISound) {
        const std::string& name = object.Name();
        // The name outranks ui_sound: an object called "BtnClose" plays the close clip even when
        // ui_sound is set. The match is case-sensitive, so "CLOSE" does not count.
        if (name.find("close") != std::string::npos || name.find("Close") != std::string::npos) {
            SoundUtil::playUISound(SoundUtil::ui_sound_guangbi, 1.0f);
        } else if (ui_sound.empty()) {
            SoundUtil::PlayUIDefaultSound();
        } else {
            SoundUtil::playUISound(ui_sound, 1.0f);
        }
    }
    // The handler may destroy the button or replace this callback; call a copy.
    if (auto callback = onClick) callback(&object);
}
