/*
 * Cycles an image through a list of sprites on a timer. setSprite supplies the frames and Update
 * advances them once Start has found the image on the same object.
 */
#include "features/chat/window/DynamicEmotionAnimView.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

void DynamicEmotionAnimView::Start() {
    image = GetGameObject().GetComponent<host::Image>();
    if (host::Image* shown = image.Get(); shown && shown->sprite.name.empty()) shown->SetEnabled(false);
}

void DynamicEmotionAnimView::setSprite(const std::vector<host::Sprite>& frames) {
    if (frames.empty()) return;
    listSprite = frames;
    // Before Start there is no image yet, so the frames are only stored and Update shows them
    // later.
    if (image) ShowFrame(listSprite.front());
}

void DynamicEmotionAnimView::ShowFrame(const host::Sprite& frame) {
    host::Image* shown = image.Get();
    if (!shown) return;
    shown->sprite = frame;
    // A frame without a name disables the image instead of drawing an empty graphic.
    const bool has = !frame.name.empty();
    if (shown->IsEnabled() != has) shown->SetEnabled(has);
}

void DynamicEmotionAnimView::Update() {
    if (listSprite.empty() || !image) return;
    const host::Engine* engine = host::Engine::Current();
    fTime += engine ? static_cast<float>(engine->Time().deltaTime) : 0.0f;
    // A little slack, so that frames of exactly the frame time do not drift a frame late.
    if (fTime + 1e-4f < kFrameSeconds) return;
    // The index outlives setSprite, so a shorter list can leave it past the end: index 5 with 3
    // frames restarts at 0.
    if (index >= listSprite.size()) index = 0;
    ShowFrame(listSprite[index]);
    index = index + 1 >= listSprite.size() ? 0 : index + 1;
    fTime = 0;
}
