#include "settings/window/SettingView.h"

#include "base/log/DebugUtil.h"
#include "host/system/KeyState.h"
#include "host/scene/GameObject.h"
#include "settings/stored/SettingProxy.h"

void SettingView::SelectTab(std::int32_t tab) {
    const std::int32_t shown = PanelOf(tab);
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (BaseUIView* panel = panels[i].Get())
            panel->GetGameObject().SetActive(static_cast<std::int32_t>(i) == shown);
    if (Action_Int) Action_Int(tab);
}

void SettingView::OnEnable() {
    BaseUIView::OnEnable();
    // A press made before the window showed is not one made while it is open.
    (void)host::KeyState::TakePress("Space");
}

void SettingView::Update() {
    BaseUIView::Update();
    if (!host::KeyState::TakePress("Space")) return;
    // The defaults go to the store only; what the tabs show and the model stay as they are.
    SettingProxy::SetDefault();
    DebugUtil::log("设置恢复为默认设置!", DebugUtil::INFO);
}
