/*
 * Fills the screen previews' shared hook with a lambda that adds this component to a model.
 */
#include "world/AniVoidEvent.h"

#include "host/scene/GameObject.h"
#include "ui/previewbuilders/PreviewSources.h"

void AniVoidEvent::InstallForPreviews() {
    PreviewSources::Instance().AddAniVoidEvent = [](host::GameObject& model) {
        model.AddComponent<AniVoidEvent>();
    };
}
