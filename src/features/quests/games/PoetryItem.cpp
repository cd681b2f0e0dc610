/*
 * Drags a candidate line and judges where it is let go. The begin handler records the start
 * position and the finger's offset, which the drag and end handlers then rely on. A drop on the
 * target is passed to ResultHandler with the verdict, and the receiver decides what becomes of the
 * item.
 */
#include "features/quests/games/PoetryItem.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

void PoetryItem::FindParts() {
    host::GameObject& self = GetGameObject();
    if (host::GameObject* text = self.FindChild("Text")) m_Txt = text->GetComponent<host::Text>();
    m_EffectContainer = self.FindChild("Effect");
}

void PoetryItem::SetValueText(const std::string& text) {
    if (host::Text* label = m_Txt.Get()) label->text = text;
}

void PoetryItem::OnBeginDrag(host::PointerEventData& data) {
    if (auto* rect = GetGameObject().GetComponent<host::RectTransform>())
        m_InitPos = rect->AnchoredPosition();
    // Measured from where the finger went down: the drag begins on its first move.
    offset = data.pressPosition - glm::vec2(GetTransform().Position());
    if (DragBeginHandler) DragBeginHandler();
}

void PoetryItem::OnDrag(host::PointerEventData& data) {
    // Keeps the grip point under the finger: pressed at (100, 50) with the item at (90, 45), the
    // offset is (10, 5), so a finger at (130, 60) puts the item at (120, 55).
    const glm::vec2 at = data.position - offset;
    GetTransform().SetPosition(glm::vec3(at, 0));
}

void PoetryItem::OnEndDrag(host::PointerEventData&) {
    // The item's own position must lie inside the target, not the finger's.
    const glm::vec2 at(GetTransform().Position());
    const auto* target = m_DragTarget ? m_DragTarget->GetComponent<host::RectTransform>() : nullptr;
    if (target && target->WorldRect().Contains(at)) {
        if (ResultHandler) ResultHandler(IsCorrectAnswer(), *this);
        return;
    }
    ResetPos();
}

bool PoetryItem::IsCorrectAnswer() const {
    const host::Text* mine = m_Txt.Get();
    const host::Text* blank = m_DragTarget ? m_DragTarget->GetComponentInChildren<host::Text>(true) : nullptr;
    return mine && blank && mine->text == blank->text;
}

void PoetryItem::ResetPos() {
    if (auto* rect = GetGameObject().GetComponent<host::RectTransform>())
        rect->SetAnchoredPosition(m_InitPos);
}
