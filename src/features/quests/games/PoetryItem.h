#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// A candidate line of the verse game: it follows the finger while dragged; dropped on the blank
// it is judged, dropped anywhere else it goes back where its drag began.
class PoetryItem : public host::Component,
                   public host::IBeginDragHandler,
                   public host::IEndDragHandler,
                   public host::IDragHandler {
public:
    host::Handle<host::Text> m_Txt;
    host::Handle<host::GameObject> m_EffectContainer;
    glm::vec2 m_InitPos{0, 0};
    std::function<void(bool, PoetryItem&)> ResultHandler;
    std::function<void()> DragBeginHandler;
    host::Handle<host::GameObject> m_DragTarget;
    glm::vec2 offset{0, 0};

    void OnBeginDrag(host::PointerEventData& data) override;
    void OnEndDrag(host::PointerEventData& data) override;
    void OnDrag(host::PointerEventData& data) override;

    void SetValueText(const std::string& text);
    void SetDragTarget(host::GameObject* target) { m_DragTarget = target; }
    // Its text is the blank's own (the first text under the target, hidden ones included).
    bool IsCorrectAnswer() const;
    void ResetPos();
    // Finds its text ("Text") and effect holder ("Effect") among its children.
    void FindParts();
};
