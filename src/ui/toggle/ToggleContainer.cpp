/*
 * Carries a tap from a toggle to a single selection: the pointer event calls the node's OnClick,
 * which BindToggles has pointed at HandleClick, and that finds the index and hands it to
 * SetSelectIndex. Binding runs in Awake and again in SetToggles, because a node passes its taps on
 * only once its OnClick is set.
 */
#include "ui/toggle/ToggleContainer.h"

#include <string>
#include <utility>

#include "base/log/DebugUtil.h"
#include "host/scene/GameObject.h"

void ToggleNode::SetIsSelect(bool value) {
    m_IsSelect = value;
    if (host::Image* highlight = m_ImageHighlight.Get()) highlight->GetGameObject().SetActive(value);
    if (host::Image* background = m_ImageBackground.Get()) background->GetGameObject().SetActive(!value);
}

void ToggleNode::OnPointerClick(host::PointerEventData&) {
#ifdef CLIENT_DEV_TOOLS
    DebugUtil::log("click");
#endif
    if (OnClick) OnClick(&GetGameObject());
}

void ToggleContainer::Awake() { BindToggles(); }

void ToggleContainer::SetToggles(std::vector<host::Handle<ToggleNode>> toggles) {
    m_Toggles = std::move(toggles);
    BindToggles();
}

void ToggleContainer::BindToggles() {
    for (const host::Handle<ToggleNode>& toggle : m_Toggles) {
        if (ToggleNode* node = toggle.Get())
            node->OnClick = [this](host::GameObject* object) { HandleClick(object); };
    }
}

void ToggleContainer::HandleClick(host::GameObject* object) {
    if (OnClick) OnClick(object);
    // Looked up after the container's OnClick has run, so a list replaced by that handler is the
    // one searched.
    const int32_t index = GetToggleIndex(object);
    if (index >= 0) SetSelectIndex(index);
}

void ToggleContainer::SetSelectIndex(int32_t index) {
    // Stored before the loop so that an OnSelect handler calling GetSelectIndex reads the new
    // index. With index 1 of three, OnSelect runs before toggle 2 is refreshed.
    m_CurrentSelectIndex = index;
    for (size_t i = 0; i < m_Toggles.size(); ++i) {
        ToggleNode* node = m_Toggles[i].Get();
        const bool selected = static_cast<int32_t>(i) == index;
        if (node) node->SetIsSelect(selected);
        if (selected && OnSelect) {
#ifdef CLIENT_DEV_TOOLS
            DebugUtil::log("select index " + std::to_string(index));
#endif
            OnSelect(index);
        }
    }
}

int32_t ToggleContainer::GetToggleIndex(const host::GameObject* object) const {
    for (size_t i = 0; i < m_Toggles.size(); ++i) {
        const ToggleNode* node = m_Toggles[i].Get();
        if (node && &node->GetGameObject() == object) return static_cast<int32_t>(i);
    }
    return -1;
}
