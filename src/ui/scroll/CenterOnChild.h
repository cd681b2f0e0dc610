#pragma once

#include <functional>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/WidgetEvent.h"

namespace host {
class GameObject;
}

// Makes a scroll view over a grid stop with one child centred after each drag, and reports it.
// Axis 0 centres along x, axis 1 along y.
class CenterOnChildBase : public host::Component, public host::IBeginDragHandler, public host::IEndDragHandler {
public:
    float centerSpeed = 9;
    host::WidgetEvent<host::GameObject*> onCenter;

    void OnBeginDrag(host::PointerEventData& data) override;
    void OnEndDrag(host::PointerEventData& data) override;

    const std::vector<float>& ChildrenPositions() const { return _childrenPos; }
    bool IsCentering() const { return _centering; }

protected:
    explicit CenterOnChildBase(int axis) : axis_(axis) {}
    void Awake() override;
    void Update() override;

private:
    float ContentPos() const;
    void SetContentPos(float value);

    int axis_;
    host::Handle<host::ScrollRect> _scrollView;
    host::Handle<host::RectTransform> _container;
    std::vector<float> _childrenPos;
    float _targetPos = 0;
    bool _centering = false;
};

class CenterOnChildHorizonTal : public CenterOnChildBase {
public:
    CenterOnChildHorizonTal() : CenterOnChildBase(0) {}
};

class CenterOnChildVertical : public CenterOnChildBase {
public:
    CenterOnChildVertical() : CenterOnChildBase(1) {}
};
