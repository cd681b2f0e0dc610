#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"

namespace host {
class GameObject;
}

// One image toggle of a ToggleContainer: the highlight image while selected, the background
// image otherwise.
class ToggleNode : public host::Component, public host::IPointerClickHandler {
public:
    std::function<void(host::GameObject*)> OnClick;
    host::Handle<host::Image> m_ImageBackground;
    host::Handle<host::Image> m_ImageHighlight;

    bool IsSelect() const { return m_IsSelect; }
    void SetIsSelect(bool value);

    void OnPointerClick(host::PointerEventData& data) override;

private:
    bool m_IsSelect = false;
};

// A group of image toggles of which one is selected. Nothing is highlighted until the screen
// selects an index.
class ToggleContainer : public host::Component {
public:
    std::function<void(int32_t)> OnSelect;
    std::vector<host::Handle<ToggleNode>> m_Toggles;
    // Raised with the clicked toggle's object before the selection.
    std::function<void(host::GameObject*)> OnClick;

    // The toggles in their order, each one's taps bound to the container.
    void SetToggles(std::vector<host::Handle<ToggleNode>> toggles);
    // Selecting the selected index raises OnSelect again; an index outside the list deselects
    // every toggle and raises nothing.
    void SetSelectIndex(int32_t index);
    int32_t GetSelectIndex() const { return m_CurrentSelectIndex; }
    // -1 when the object is none of the toggles.
    int32_t GetToggleIndex(const host::GameObject* object) const;

protected:
    void Awake() override;

private:
    void BindToggles();
    void HandleClick(host::GameObject* object);

    int32_t m_CurrentSelectIndex = 0;
};
