/*
 * Keeps a member's ready state and swaps two images by it; Update turns the waiting ring only
 * while the state is NoReady.
 */
#include "features/dungeons/panels/MainDungeonItemReadyView.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

// Rows start waiting; a row the controller already marked keeps its mark.
void MainDungeonItemReadyView::Start() { SetState(cur_State); }

void MainDungeonItemReadyView::SetState(State state) {
    // The controller may set the state before Start has run, so the widgets are bound here first.
    DeclareWidgets();
    cur_State = state;
    if (state == State::Ready)
        ReadyDisplay();
    else
        NoReadyDisplay();
}

void MainDungeonItemReadyView::ReadyDisplay() {
    Circle->GetGameObject().SetActive(false);
    Ready->GetGameObject().SetActive(true);
}

void MainDungeonItemReadyView::NoReadyDisplay() {
    Circle->GetGameObject().SetActive(true);
    Ready->GetGameObject().SetActive(false);
}

void MainDungeonItemReadyView::Update() {
    if (cur_State != State::NoReady || !Circle) return;
    const host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    // Scaled by the frame's time: a frame of 0.02 s turns the ring by -2 degrees.
    const auto step = static_cast<float>(engine->Time().deltaTime) * kRingSpeed;
    Circle->GetGameObject().GetTransform().Rotate(glm::vec3(0, 0, step));
}
