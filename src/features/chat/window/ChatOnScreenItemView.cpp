/*
 * Moves one text leftwards each frame and reports when it is far enough out to be removed. setData
 * places the item and sets its pace, the length comes from its measured text, and Update needs
 * both before it moves anything. The item does not destroy itself: it raises onMoveOutScreen and
 * leaves the removal to whoever listens.
 */
#include "features/chat/window/ChatOnScreenItemView.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "util/string/StringUtil.h"

void ChatOnScreenItemView::setData(std::int32_t speedX, float width, float x, std::int32_t y) {
    // Integer halving drops the odd unit: a speedX of 401 gives 200 units per second.
    speed = speedX / 2;
    posY = y;
    host::LayoutElement& element = GetGameObject().GetOrAddComponent<host::LayoutElement>();
    element.preferredWidth = width;
    element.minHeight = 50;
    GetGameObject().GetOrAddComponent<host::RectTransform>().SetAnchoredPosition({x, static_cast<float>(y)});
}

float ChatOnScreenItemView::Measure() const {
    const host::Text* text = GetGameObject().GetComponent<host::Text>();
    if (!text) return 0;
    return StringUtil::calTextWidth(StringUtil::buildOriginalString(text->text), "",
                                    static_cast<int>(text->fontSize), 0) +
           StringUtil::calEmotoinLength(text->text, text->fontSize);
}

float ChatOnScreenItemView::X() const {
    const host::RectTransform* rect = GetGameObject().GetComponent<host::RectTransform>();
    return rect ? rect->AnchoredPosition().x : 0.0f;
}

void ChatOnScreenItemView::Start() { length = Measure(); }

void ChatOnScreenItemView::Update() {
    // Without a positive speed and length the item stays where it was put and raises no event.
    if (speed <= 0 || length <= 0) return;
    host::RectTransform& rect = GetGameObject().GetOrAddComponent<host::RectTransform>();
    glm::vec2 at = rect.AnchoredPosition();
    // The exit point is half the text plus one screen width left of zero: a length of 200 leaves
    // at x = -1236. A listener may destroy the item, so nothing may touch it after the event.
    if (at.x <= -(length * 0.5f + kScreenWidth)) {
        onMoveOutScreen.Invoke(*this);
        return;
    }
    const host::Engine* engine = host::Engine::Current();
    at.x -= static_cast<float>(speed) * static_cast<float>(engine ? engine->Time().deltaTime : 0.0);
    rect.SetAnchoredPosition(at);
}
