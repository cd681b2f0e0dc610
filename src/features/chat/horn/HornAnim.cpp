/*
 * Measures a horn text, places it at the strip's right end and scrolls it left frame by frame.
 * StartMove sets the distance and starts a delayed coroutine that raises startMove; Update then
 * moves the text until moveLeft is used up and schedules its destruction.
 */
#include "features/chat/horn/HornAnim.h"

#include "features/chat/TextPic.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "util/string/StringUtil.h"

namespace {

host::Task After(float seconds, host::Handle<HornAnim> anim, void (*then)(HornAnim&)) {
    co_await host::WaitForSeconds{seconds};
    // The object may be destroyed during the wait, so the handle is tested before use.
    if (anim) then(*anim);
}

}  // namespace

void HornAnim::StartMove(const std::string& text) {
    host::GameObject& object = GetGameObject();
    TextPic& rich = object.GetOrAddComponent<TextPic>();
    rich.SetText(text);
    const host::Text* label = rich.TextComponent();
    const auto size = static_cast<std::int32_t>(label ? label->fontSize : 24);
    width_ = StringUtil::calTextWidth(StringUtil::buildOriginalString(text), "", size, 0) +
             StringUtil::calEmotoinLength(text, static_cast<float>(size));
    host::RectTransform& rect = object.GetOrAddComponent<host::RectTransform>();
    rect.SetSizeDelta({width_, rect.SizeDelta().y});
    rect.SetAnchoredPosition({barWidth, 0});
    // A text 100 wide starts at 230 and has 330 to travel, 8.25 seconds at speed 40.
    moveLeft = width_ + barWidth;
    StartCoroutine(
        After(kStartDelay, host::Handle<HornAnim>(this), [](HornAnim& anim) { anim.startMove = true; }));
}

void HornAnim::Update() {
    if (!startMove || leaving_) return;
    if (moveLeft <= 0) {
        // Update keeps running while the text lingers; this flag keeps the destruction from being
        // scheduled every frame.
        leaving_ = true;
        StartCoroutine(After(kLingerSeconds, host::Handle<HornAnim>(this),
                             [](HornAnim& anim) { host::Engine::Destroy(anim.GetGameObject()); }));
        return;
    }
    const host::Engine* engine = host::Engine::Current();
    const float step = speed * static_cast<float>(engine ? engine->Time().deltaTime : 0.0);
    host::RectTransform& rect = GetGameObject().GetOrAddComponent<host::RectTransform>();
    rect.SetAnchoredPosition(rect.AnchoredPosition() - glm::vec2{step, 0});
    moveLeft -= step;
}
