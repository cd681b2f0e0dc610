/*
 * Runs the box game as a chain of stages: Init shows the closed box, a tap on it swaps the box for
 * the ring, and the dial's OnComplete leads to AfterRing, which brings the box back and finishes
 * the task. Stages are changed by switching nodes on and off and by starting or stopping the
 * effects tied to them. Callbacks and coroutines hold handles to the panel and test them before
 * use.
 */
#include "features/quests/games/PracticeNeigong.h"

#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/games/NeigongCircle.h"
#include "features/quests/games/SmallGameParts.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

using small_game::SetActive;

bool PracticeNeigong::Init() {
    host::GameObject& root = GetGameObject();
    const auto find = [&root](std::string_view path) { return small_game::Find(root, path, kName); };
    m_close = find("Close");
    m_boxNode = find("Box");
    m_boxClose = find("Box/BoxClose");
    m_boxOpen = find("Box/BoxOpen");
    m_clickArea = find("Box/ClickArea");
    m_circleNode = find("Circle");
    m_circlePre = find("Circle/CirclePre");
    mCircleScript = m_circlePre ? m_circlePre->GetComponent<NeigongCircle>() : nullptr;
    m_aniNode = find("Animations");
    m_ani1 = find("Animations/UI_neigong");
    m_ani2 = find("Animations/UI_neigong01");
    m_ani3 = find("Animations/ui_huadong03");
    m_ani4 = find("Animations/UI_neigong02");
    m_ani5 = find("Animations/openbox");
    // Every part is checked here, before the code below dereferences m_close and m_clickArea.
    for (const auto* part : {&m_close, &m_boxNode, &m_boxClose, &m_boxOpen, &m_clickArea, &m_circleNode,
                             &m_circlePre, &m_aniNode, &m_ani1, &m_ani2, &m_ani3, &m_ani4, &m_ani5})
        if (!*part) return false;
    if (!mCircleScript) {
        host::Log::Error(std::string(kName) + ": CirclePre carries no NeigongCircle");
        return false;
    }
    m_isComplete = false;
    host::Handle<PracticeNeigong> self{this};
    PointerClickListener::Get(*m_close).onClick = [self](host::GameObject*) {
        if (self) self->OnCloseClick();
    };
    PointerClickListener::Get(*m_clickArea).onClick = [self](host::GameObject*) {
        if (self) self->OnClickArea();
    };
    SetActive(m_boxClose, true);
    SetActive(m_boxOpen, false);
    SetActive(m_boxNode, true);
    // The dial starts from angle zero, otherwise a turn left from before would count toward the
    // target.
    mCircleScript->ResetRotation();
    SetActive(m_circleNode, false);
    // Only the effect that accompanies the closed box runs at the start; OnClickArea stops it.
    PlayParticleEffect(m_ani3);
    for (const auto* effect : {&m_ani1, &m_ani2, &m_ani4, &m_ani5}) StopEffect(*effect);
    mCircleScript->OnComplete = [self] {
        if (self) self->OnCircleCompleteHandler();
    };
    small_game::Say(kName, "tap the box");
    return true;
}

void PracticeNeigong::OnClickArea() {
    SetActive(m_boxClose, false);
    SetActive(m_boxNode, false);
    SetActive(m_circleNode, true);
    StopEffect(m_ani3);
    PlayParticleEffect(m_ani4);
    PlayParticleEffect(m_ani1);
    // Only m_ani1 is stopped after kStageSeconds; m_ani4, started beside it, is left running.
    StartQuestRoutine(StopRingEffect(this));
    small_game::Say(kName, "hold the ring to turn it");
}

host::Task PracticeNeigong::StopRingEffect(host::Handle<PracticeNeigong> unit) {
    co_await host::WaitForSeconds{kStageSeconds};
    if (unit) unit->StopEffect(unit->m_ani1);
}

void PracticeNeigong::OnCircleCompleteHandler() {
    // Set before the waits in AfterRing, so a player who closes during them still gets the task
    // completed by OnCloseClick.
    m_isComplete = true;
    host::Log::Info("OnCircleCompleteHandler");
    PlayParticleEffect(m_ani2);
    StartQuestRoutine(AfterRing(this, m_NewTaskPo));
}

// The row is a copy, so completion does not depend on the panel's member surviving the waits. The
// finished ring stays in view for the first 2 seconds, then the box and tip show for another 2
// before the game closes.
host::Task PracticeNeigong::AfterRing(host::Handle<PracticeNeigong> unit, std::optional<NewTaskPo> row) {
    co_await host::WaitForSeconds{kStageSeconds};
    if (unit) {
        SetActive(unit->m_circleNode, false);
        SetActive(unit->m_boxClose, false);
        SetActive(unit->m_boxNode, true);
        unit->PlayParticleEffect(unit->m_ani5);
        small_game::Tip("恭喜你成功打开了内功盒子，获得了修炼泥人。");
    }
    co_await host::WaitForSeconds{kStageSeconds};
    CompleteGameOf(unit, row);
    if (unit) unit->CloseGame();
}

void PracticeNeigong::OnCloseClick() {
    if (m_isComplete) CompleteGame();
    // Calls a local copy, so the function object stays alive while it runs even if the handler
    // replaces OnClose or destroys the panel.
    if (std::function<void()> close = OnClose) close();
}

void PracticeNeigong::PlayParticleEffect(const host::Handle<host::GameObject>& effect) {
    if (!effect) return;
    // The placeholder's object name selects the effect to play, and the placeholder is also passed
    // as its holder, so renaming the object in the template changes what is looked up.
    small_game::PlayEffect(small_game::kEffectsOther, effect->Name(), effect.Get());
}

void PracticeNeigong::StopEffect(const host::Handle<host::GameObject>& effect) {
    small_game::StopEffect(effect.Get());
}
