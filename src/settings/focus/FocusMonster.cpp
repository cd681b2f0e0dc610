/*
 * Picks the first unfinished entry of a list owned by the caller and takes it through an optional
 * delay, a position test and the highlight. m_isDoneOne is the gate: it falls when a delay or
 * highlight starts and rises again in Done or when a delay ends out of view. The list is kept by
 * pointer, so it must outlive a running delay. The spotlight functions sit in one static shared by
 * the screens, and UseSpotlight has to come before the Init that is to bind the fade's end.
 */
#include "settings/focus/FocusMonster.h"

#include "base/singleton/TestReset.h"
#include "host/widgets/RectTransform.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"

namespace {

FocusMonster::Spotlight& TheSpotlight() {
    static FocusMonster::Spotlight spotlight;
    return spotlight;
}

[[maybe_unused]] const bool kFocusMonsterResetFiled = TestReset::File(&FocusMonster::ResetForTests);

}  // namespace

void FocusMonster::UseSpotlight(Spotlight spotlight) { TheSpotlight() = std::move(spotlight); }

void FocusMonster::ResetForTests() { TheSpotlight() = {}; }

bool FocusMonster::InFocusArea(const glm::vec3& uiPos) {
    // The bounds are strict: x = 549 passes, x = 550 does not.
    return uiPos.x > -550 && uiPos.x < 550 && uiPos.y > -300 && uiPos.y < 270;
}

void FocusMonster::Init() {
    DeclareWidgets();
    host::GameObject* mask = GetGameObject().FindChild("Mask");
    // A screen without its art still gets a plain graphic to darken with.
    m_mask = mask ? mask->GetComponent<host::Graphic>() : nullptr;
    if (!m_mask) m_mask = &DeclareWidget<host::Image>("Mask");
    if (const auto& setDone = TheSpotlight().setDone) {
        // The fade's callback may arrive after the screen is destroyed, so it holds a handle and
        // checks it instead of capturing the bare pointer.
        host::Handle<FocusMonster> self(this);
        setDone(m_mask->GetGameObject(), [self] {
            if (FocusMonster* view = self.Get()) view->Done();
        });
    }
}

void FocusMonster::CheckMonster(std::vector<FocusParam>& list) {
    Init();
    m_list = &list;
    if (!m_isDoneOne) return;
    std::size_t index = 0;
    while (index < list.size() && list[index].isDone) ++index;
    // Nothing is left to highlight; this also covers an empty list.
    if (index == list.size()) return;
    StopTimer();
    FocusParam& param = list[index];
    if (param.delay != 0) {
        // Closing the gate at the start of the delay keeps a repeated check from starting a second
        // timer.
        m_isDoneOne = false;
        m_timer = TimerController::getInstance().createTimer(param.delay, 1);
        host::Handle<FocusMonster> self(this);
        // The index is captured, not a reference to the entry, because the list may grow and move
        // its entries before the timer ends.
        m_timer->addTimerCompleteEventListener([self, index](Timer&) {
            if (FocusMonster* view = self.Get()) view->OnDelayEnded(index);
        });
        m_timer->start();
        return;
    }
    if (CheckPos(param.worldPos)) {
        m_isDoneOne = false;
        DoFocus(param);
    }
}

void FocusMonster::OnDelayEnded(std::size_t index) {
    // The list may have been cleared during the delay, so the index is tested again, and the
    // position is read as it stands now.
    if (m_list && index < m_list->size() && CheckPos((*m_list)[index].worldPos)) {
        DoFocus((*m_list)[index]);
        return;
    }
    // A monster out of view ends the wait without a highlight; left marked as running, no later
    // monster would ever be highlighted. It stays not done, so a later check takes it again.
    m_isDoneOne = true;
}

bool FocusMonster::CheckPos(const glm::vec3& worldPos) {
    const glm::vec3 at = SceneObjectUtil::worldToUI(worldPos);
    if (!InFocusArea(at)) return false;
    DeclareWidgets();
    Target->GetTransform().SetLocalPosition(glm::vec3(at.x, at.y, 0));
    return true;
}

void FocusMonster::DoFocus(FocusParam& param) {
    param.isDone = true;
    if (!m_mask) Init();
    host::GameObject& mask = m_mask->GetGameObject();
    host::GameObject& target = Target->GetGameObject();
    const Spotlight& spotlight = TheSpotlight();
    if (spotlight.setArrow) spotlight.setArrow(mask, target.GetComponent<host::RectTransform>());
    mask.SetActive(true);
    // Done sets the colour to fully transparent, so each highlight has to put the darkening back.
    m_mask->color = m_maskColor;
    if (spotlight.resetValue) spotlight.resetValue(mask, target);
}

void FocusMonster::Done() {
    if (m_mask) {
        m_mask->GetGameObject().SetActive(false);
        m_mask->color = glm::vec4(0, 0, 0, 0);
    }
    m_isDoneOne = true;
}

void FocusMonster::StopTimer() {
    // Without a timer there is nothing to do, which lets CheckMonster and OnDestroy call this
    // freely.
    if (!m_timer) return;
    m_timer->stop();
    TimerController::getInstance().deleteTimer(m_timer);
    m_timer.reset();
}

void FocusMonster::OnDestroy() { StopTimer(); }
