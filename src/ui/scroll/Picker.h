#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"
#include "host/widgets/RectTransform.h"
#include "ui/scroll/PickElementData.h"

namespace host {
class GameObject;
class Template;
}  // namespace host

// The base of a picker wheel's element components.
class PickerElement : public host::Component {
public:
    host::Handle<host::RectTransform> m_Rectforms;
    std::shared_ptr<PickElementData> m_Data;
    std::function<void(host::GameObject*)> OnClickHandler;

    virtual void SetData(std::shared_ptr<PickElementData> data) { m_Data = std::move(data); }
    // Empty here; elements that highlight themselves under the pin override it.
    virtual void OnPinInHandler(bool) {}
    const std::shared_ptr<PickElementData>& GetData() const { return m_Data; }
    // Whether the pin's height lies within this element: below its top, above its bottom.
    bool IsInPin(float pinY) const;

protected:
    void Awake() override;
};

// Stacks rectangles in a column from the top down, m_SpaceY apart, and makes its own height the
// column's.
class VBoxLayout : public host::Component {
public:
    float m_EaseDelay = 0.4f;
    int32_t m_SpaceY = 2;

    void SetTransList(const std::vector<host::Handle<host::RectTransform>>& list);
};

// A vertical picker wheel: when the dragged column comes to rest it snaps the element under the
// pin into place, skips elements that may not be picked, and reports the picked index.
class Picker : public host::Component {
public:
    std::function<void(int32_t)> OnPicking;
    std::function<void(int32_t)> OnPick;
    std::shared_ptr<const host::Template> m_RenderItemTemplate;
    float m_OffsetY = 0;
    host::Handle<VBoxLayout> m_VBox;
    host::Handle<host::GameObject> m_Pin;
    std::vector<host::Handle<host::RectTransform>> m_Rects;
    float m_EaseDelaySecond = 0.2f;

    // Each picker is bound once: elements of an earlier call stay.
    void SetDataProvider(std::vector<std::shared_ptr<PickElementData>> records);
    const std::vector<std::shared_ptr<PickElementData>>& GetDataProvider() const { return m_DataProvider; }
    void LocateToIndex(int32_t index);
    void LocateToData(const std::shared_ptr<PickElementData>& record);
    // Set before SetDataProvider to reach the elements.
    void SetClickHandler(std::function<void(host::GameObject*)> callback) { m_OnClickItemHandler = std::move(callback); }

    bool IsDraging() const { return m_IsDraging; }
    bool IsStatic() const { return m_IsStaticState; }

protected:
    void Awake() override;
    void Update() override;

private:
    int32_t IndexOf(const PickElementData* record) const;
    void OnSnapped(int32_t index);
    float ContentY() const;

    std::vector<std::shared_ptr<PickElementData>> m_DataProvider;
    float m_HeightRenderItem = 0;
    host::Handle<host::RectTransform> m_RectContainer;
    bool m_IsDraging = false;
    float m_LastPosY = 0;
    host::Handle<PickerElement> m_CurrentSelectItem;
    bool m_IsStaticState = false;
    std::function<void(host::GameObject*)> m_OnClickItemHandler;
    std::shared_ptr<host::Tween> m_Tween;
};

// The canvas height of an object's pivot point, the height pins and elements are compared at.
float PivotWorldY(const host::GameObject& object);
