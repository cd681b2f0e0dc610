#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "features/quests/model/TaskEnums.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"
#include "ui/view/BaseUIView.h"

class MultiSizeVerticalListRender;
class ToggleContainer;
namespace host {
class GameObject;
class Text;
class Toggle;
}  // namespace host

// The task tab's content: it holds the main line's progress bar, shown once the companion island
// is open.
class NewTaskContentMini : public host::Component {
public:
    static constexpr std::int32_t kTovanSystem = 5301;

    void UpdateSystemOpen();
    host::GameObject* MainLine() const;

protected:
    void Awake() override;
};

// The HUD's task panel: the task and team tabs, the list of the shown mode's tasks, the three mode
// tabs and the fold arrow. It is a part of the main screen, on its "NewTaskMiniPanel" object.
class NewTaskMiniPanel : public BaseUIView {
public:
    static constexpr const char* kObjectName = "NewTaskMiniPanel";

    host::Handle<ToggleContainer> m_ToggleContainer;
    host::Handle<host::GameObject> m_GoTaskContent;
    host::Handle<host::GameObject> m_GoTeamContent;
    host::Handle<MultiSizeVerticalListRender> m_MultiList;
    host::Handle<host::GameObject> m_GoArrow;
    host::Handle<host::GameObject> m_GoContainer;
    host::Handle<host::Text> m_TxtTeam;
    host::Handle<host::GameObject> m_GoRedPointTeam;
    host::Handle<host::Toggle> m_Tog1;
    host::Handle<host::Toggle> m_Tog2;
    host::Handle<host::Toggle> m_Tog4;
    host::Handle<NewTaskContentMini> m_TaskContent;
    TaskMode m_TaskMode = TaskMode::Common;
    bool m_vis = true;

    static constexpr glm::vec4 m_ColorNormalToggle{255 / 255.0f, 255 / 255.0f, 219 / 255.0f, 1};
    static constexpr glm::vec4 m_ColorHighlightToggle{40 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1};
    static constexpr glm::vec4 m_ColorTaskModeNormalToggle{255 / 255.0f, 252 / 255.0f, 234 / 255.0f, 1};

    void DeclareWidgets() override;
    void ChangeMiniPanelShowOrHide(bool va);
    void SetToggleContentVisible(std::int32_t index);
    host::Toggle* GetToggleTabByTaskMode(TaskMode mode) const;
    void UpdateTaskModeTabText();

protected:
    void Awake() override;
    void Start() override;

private:
    bool declared_ = false;
    host::TweenHandle arrowTurn_;
};
