#include "ui/scroll/CenterOnChild.h"

#include <cmath>
#include <string>

#include "base/log/DebugUtil.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"

void CenterOnChildBase::Awake() {
    _scrollView = GetGameObject().GetComponent<host::ScrollRect>();
    host::ScrollRect* view = _scrollView.Get();
    if (!view) {
        host::Log::Error("CenterOnChild: No ScrollRect on " + GetGameObject().Name());
        return;
    }
    _container = view->content;
    host::RectTransform* content = _container.Get();
    const auto* grid = content ? content->GetGameObject().GetComponent<host::GridLayoutGroup>() : nullptr;
    if (!grid) {
        host::Log::Error("CenterOnChild: No GridLayoutGroup on the ScrollRect's content");
        _container = nullptr;
        return;
    }
    view->movementType = host::ScrollRect::MovementType::Unrestricted;
    const auto* rect = GetGameObject().GetComponent<host::RectTransform>();
    const glm::vec2 viewSize = rect ? rect->Size() : glm::vec2{0, 0};
    const size_t count = std::max<size_t>(1, content->GetGameObject().ChildCount());
    float p = axis_ == 0 ? viewSize.x * 0.5f - grid->CellSize().x * 0.5f
                         : -(viewSize.y * 0.5f - grid->CellSize().y * 0.5f);
    _childrenPos.push_back(p);
    for (size_t i = 1; i < count; ++i) {
        p = axis_ == 0 ? p - (grid->CellSize().x + grid->CellSpacing().x)
                       : p + (grid->CellSize().y + grid->CellSpacing().y);
        _childrenPos.push_back(p);
    }
}

float CenterOnChildBase::ContentPos() const {
    const host::RectTransform* content = _container.Get();
    return content ? content->GetTransform().LocalPosition()[axis_] : 0;
}

void CenterOnChildBase::SetContentPos(float value) {
    host::RectTransform* content = _container.Get();
    if (!content) return;
    glm::vec3 at = content->GetTransform().LocalPosition();
    at[axis_] = value;
    content->GetTransform().SetLocalPosition(at);
}

void CenterOnChildBase::OnBeginDrag(host::PointerEventData&) { _centering = false; }

void CenterOnChildBase::OnEndDrag(host::PointerEventData&) {
    host::RectTransform* content = _container.Get();
    if (!content || _childrenPos.empty()) return;
    _centering = true;
    const float current = ContentPos();
    size_t nearest = 0;
    for (size_t i = 1; i < _childrenPos.size(); ++i) {
        if (std::fabs(_childrenPos[i] - current) < std::fabs(_childrenPos[nearest] - current)) nearest = i;
    }
    _targetPos = _childrenPos[nearest];
    if (axis_ == 1) DebugUtil::log("CenterOnChildVertical position " + std::to_string(current));
    host::GameObject& children = content->GetGameObject();
    if (nearest < children.ChildCount()) onCenter.Invoke(&children.GetChild(nearest));
}

void CenterOnChildBase::Update() {
    if (!_centering) return;
    const float current = ContentPos();
    const float t = std::min(1.0f, centerSpeed * static_cast<float>(host::Engine::Require().Time().deltaTime));
    const float next = current + (_targetPos - current) * t;
    SetContentPos(next);
    if (std::fabs(next - _targetPos) < 0.01f) _centering = false;
}
