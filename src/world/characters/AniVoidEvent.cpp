/*
 * Accepts the one event name and ignores others; the preview hook checks for an existing receiver,
 * so repeated calls add no second one.
 */
#include "world/characters/AniVoidEvent.h"

#include "host/scene/GameObject.h"
#include "ui/previewbuilders/PreviewSeams.h"

void AniVoidEvent::OnAnimationEvent(const host::AnimationEvent& event) {
    if (event.functionName == "actionEventHandler") actionEventHandler(event);
}

void AniVoidEvent::InstallForPreviews() {
    PreviewSeams::Instance().AddAniVoidEvent = [](host::GameObject& model) {
        if (!model.GetComponent<AniVoidEvent>()) model.AddComponent<AniVoidEvent>();
    };
}
