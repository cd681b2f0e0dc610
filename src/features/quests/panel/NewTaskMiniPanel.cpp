/*
 * Builds the task panel's widget tree, switches between its task and team contents, and folds it
 * behind an arrow. DeclareWidgets fills the widget handles once, and Awake depends on them when it
 * installs the cell pools, wires the tabs and opens the first one. Start then connects the arrow
 * to the fold. The fold state lives in m_vis and the colouring of the mode tabs follows
 * m_TaskMode, which this code reads but does not set.
 */
#include "features/quests/panel/NewTaskMiniPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/quests/panel/MainLineTaskProcess.h"
#include "features/quests/panel/MultiNewTaskItems.h"
#include "host/anim/Animator.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/list/MultiSizeVerticalListRender.h"
#include "ui/toggle/ToggleContainer.h"
#include "util/kit/KitLite.h"
#include "world/scene/SceneController.h"

namespace {

constexpr std::int32_t kNoviceScene = 201001;
constexpr std::int32_t kNoviceTrigger = 99;
constexpr float kArrowTurnSeconds = 0.5f;

// Null for a null toggle as well as for one without a text, so callers can pass whatever a handle
// yields and test only the result.
host::Text* LabelOf(host::Toggle* toggle) {
    return toggle ? toggle->GetGameObject().GetComponentInChildren<host::Text>(true) : nullptr;
}

}  // namespace

// The bar starts hidden and stays so until UpdateSystemOpen finds the system open.
void NewTaskContentMini::Awake() {
    if (host::GameObject* bar = MainLine()) bar->SetActive(false);
}

// Looked up by name on each call, not cached, so both callers must allow for null when the child
// is absent.
host::GameObject* NewTaskContentMini::MainLine() const { return GetGameObject().FindChild("m_MainLine"); }

// Sets the state both ways: a later call hides the bar again if the system no longer counts as
// open.
void NewTaskContentMini::UpdateSystemOpen() {
    if (host::GameObject* bar = MainLine()) bar->SetActive(SharedFactsSeams::SystemOpen(kTovanSystem));
}

void NewTaskMiniPanel::DeclareWidgets() {
    // Awake calls this too, so the guard lets a caller that needs the widgets earlier declare them
    // first without the work being done twice.
    if (declared_) return;
    declared_ = true;
    m_GoContainer = &DeclareWidget<host::RectTransform>("m_GoContainer").GetGameObject();
    m_GoArrow = &DeclareWidget<host::Button>("m_GoArrow").GetGameObject();
    m_TxtTeam = &DeclareWidget<host::Text>("m_GoContainer/m_ToggleContainer/TabTeam/m_TxtTeam");
    m_GoRedPointTeam = &DeclareWidget<host::Image>("m_GoContainer/m_ToggleContainer/TabTeam/m_GoRedPointTeam")
                            .GetGameObject();
    host::GameObject& tabs =
        DeclareWidget<host::RectTransform>("m_GoContainer/m_ToggleContainer").GetGameObject();
    for (const char* tab :
         {"m_GoContainer/m_ToggleContainer/TabTask", "m_GoContainer/m_ToggleContainer/TabTeam"})
        DeclareWidget<host::Image>(tab).GetGameObject().GetOrAddComponent<ToggleNode>();
    m_ToggleContainer = &tabs.GetOrAddComponent<ToggleContainer>();
    m_GoTaskContent = &DeclareWidget<host::RectTransform>("m_GoContainer/m_GoTaskContent").GetGameObject();
    m_GoTeamContent = &DeclareWidget<host::RectTransform>("m_GoContainer/m_GoTeamContent").GetGameObject();
    m_Tog1 = &DeclareWidget<host::Toggle>("m_GoContainer/m_GoTaskContent/m_TogTaskMode/m_Tog1");
    m_Tog2 = &DeclareWidget<host::Toggle>("m_GoContainer/m_GoTaskContent/m_TogTaskMode/m_Tog2");
    m_Tog4 = &DeclareWidget<host::Toggle>("m_GoContainer/m_GoTaskContent/m_TogTaskMode/m_Tog4");
    for (const char* tab : {"m_Tog1", "m_Tog2", "m_Tog4"}) {
        const std::string path = std::string("m_GoContainer/m_GoTaskContent/m_TogTaskMode/") + tab;
        // A text already found under the toggle is kept; otherwise one is declared at the child
        // path, for example "m_GoContainer/m_GoTaskContent/m_TogTaskMode/m_Tog1/Label".
        // UpdateTaskModeTabText colours these texts.
        if (!LabelOf(&DeclareWidget<host::Toggle>(path))) DeclareWidget<host::Text>(path + "/Label");
    }
    DeclareWidget<host::ScrollRect>("m_GoContainer/m_GoTaskContent/Scroll");
    host::GameObject& content =
        DeclareWidget<host::RectTransform>("m_GoContainer/m_GoTaskContent/Scroll/Content").GetGameObject();
    m_MultiList = &content.GetOrAddComponent<MultiSizeVerticalListRender>();
    DeclareWidget<host::RectTransform>("m_GoContainer/m_GoTaskContent/m_MainLine")
        .GetGameObject()
        .GetOrAddComponent<MainLineTaskProcess>();
    // Added after m_MainLine is declared, because the component's Awake looks that child up to
    // hide it.
    m_TaskContent = &m_GoTaskContent->GetOrAddComponent<NewTaskContentMini>();
}

void NewTaskMiniPanel::Awake() {
    BaseUIView::Awake();
    DeclareWidgets();
    if (m_GoRedPointTeam) m_GoRedPointTeam->SetActive(false);
    // The cell pools go in before the list below is initialised.
    TaskCellPools::Install(GetGameObject());
    if (MultiSizeVerticalListRender* list = m_MultiList.Get()) list->InitRendererList();
    if (ToggleContainer* tabs = m_ToggleContainer.Get()) {
        std::vector<host::Handle<ToggleNode>> nodes;
        for (host::GameObject* tab :
             {tabs->GetGameObject().FindChild("TabTask"), tabs->GetGameObject().FindChild("TabTeam")})
            if (tab) nodes.emplace_back(tab->GetComponent<ToggleNode>());
        // The order of the nodes matters: TabTask comes first and TabTeam second, matching
        // SetToggleContentVisible, where index 0 means the task content.
        tabs->SetToggles(std::move(nodes));
        host::Handle<NewTaskMiniPanel> self(this);
        // Set before the first tab is selected below, so that selection already has its handler.
        // The handle makes a call after the panel is gone do nothing.
        tabs->OnSelect = [self](std::int32_t index) {
            if (NewTaskMiniPanel* panel = self.Get()) panel->SetToggleContentVisible(index);
        };
        tabs->SetSelectIndex(0);
    }
    KitLite::SetAbnormalScreenFunc(host::Screen::width(), host::Screen::height(), [this](bool isLong) {
        if (!isLong) return;
        host::Transform& transform = GetTransform();
        const glm::vec3 at = transform.LocalPosition();
        // On a long screen only x is replaced, by 55; y and z keep the values they had.
        transform.SetLocalPosition({55, at.y, at.z});
    });
}

void NewTaskMiniPanel::Start() {
    if (host::GameObject* arrow = m_GoArrow.Get()) {
        if (auto* button = arrow->GetComponent<host::Button>()) {
            host::Handle<NewTaskMiniPanel> self(this);
            button->onClick.AddListener([self] {
                // The state is read at the moment of the click, so each click asks for the
                // opposite of what m_vis then holds, even if other code folded the panel in
                // between.
                if (NewTaskMiniPanel* panel = self.Get()) panel->ChangeMiniPanelShowOrHide(!panel->m_vis);
            });
        }
    }
}

void NewTaskMiniPanel::ChangeMiniPanelShowOrHide(bool va) {
    // Without a current scene the id is 0, which never equals the novice scene.
    const std::int32_t scene = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    // Sent before the unchanged-state test below, so in the novice scene a request to show
    // notifies even when the panel is already unfolded.
    if (va && scene == kNoviceScene) NotifyFacade(NotificationConstant::START_DO_NOVICE, kNoviceTrigger);
    if (va == m_vis) return;
    // The arrow turns half a circle over half a second, from where the other state leaves it.
    arrowTurn_.Kill();
    if (host::GameObject* arrow = m_GoArrow.Get()) {
        // Unfolding turns from 180 to 0 and folding from 0 to 180. The start angle is set
        // outright, so a turn cut short at, say, 70 degrees does not shift the next one.
        arrow->GetTransform().SetLocalEulerAngles({0, 0, va ? 180.0f : 0.0f});
        arrowTurn_ = host::TweenManager::Instance().Start(
            host::Tweens::Rotate(arrow->GetTransform(), {0, 0, va ? 0.0f : 180.0f}, kArrowTurnSeconds));
    }
    m_vis = va;
    if (host::GameObject* body = m_GoContainer.Get())
        if (auto* animator = body->GetComponent<host::Animator>()) animator->SetTrigger(va ? "Show" : "Hide");
    host::UserLines::Say(va ? "task panel: unfolded" : "task panel: folded");
}

// Every index except 0 counts as the team tab, so exactly one of the two contents is asked to be
// active.
void NewTaskMiniPanel::SetToggleContentVisible(std::int32_t index) {
    if (m_GoTaskContent) m_GoTaskContent->SetActive(index == 0);
    if (m_GoTeamContent) m_GoTeamContent->SetActive(index != 0);
    if (m_TxtTeam) m_TxtTeam->color = index == 0 ? m_ColorNormalToggle : m_ColorHighlightToggle;
}

// Any mode other than Upgrade and Common falls to m_Tog4. The result is null when that toggle's
// handle is empty.
host::Toggle* NewTaskMiniPanel::GetToggleTabByTaskMode(TaskMode mode) const {
    if (mode == TaskMode::Upgrade) return m_Tog2.Get();
    if (mode == TaskMode::Common) return m_Tog1.Get();
    return m_Tog4.Get();
}

// Call it after m_TaskMode changes: it only recolours the labels and leaves the toggles' own on
// state alone. If the selected toggle is missing, the remaining labels all get the normal colour.
void NewTaskMiniPanel::UpdateTaskModeTabText() {
    host::Toggle* selected = GetToggleTabByTaskMode(m_TaskMode);
    for (host::Toggle* toggle : {m_Tog1.Get(), m_Tog2.Get(), m_Tog4.Get()})
        if (host::Text* label = LabelOf(toggle))
            label->color = toggle == selected ? m_ColorHighlightToggle : m_ColorTaskModeNormalToggle;
}
