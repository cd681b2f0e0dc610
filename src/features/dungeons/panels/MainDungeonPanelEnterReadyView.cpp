/*
 * Shows the widgets that belong to a State and runs the count-down as a coroutine on the view. One
 * count-down runs at a time: starting another stops the earlier one, whose end is then not called.
 */
#include "features/dungeons/panels/MainDungeonPanelEnterReadyView.h"

#include <string>
#include <utility>

#include "host/scene/GameObject.h"

void MainDungeonPanelEnterReadyView::SetState(State state) {
    DeclareWidgets();
    bool close = false;
    bool ready = false;
    bool giveUp = false;
    bool captainTime = false;
    switch (state) {
        case State::Captain:
            close = captainTime = true;
            break;
        case State::MemberNoReady:
            ready = giveUp = true;
            break;
        case State::MemberYesReady:
            captainTime = true;
            break;
        default:
            // Leaves before cur_State and the widgets are touched, so the two stay in step.
            return;
    }
    cur_State = state;
    Button_Close->GetGameObject().SetActive(close);
    Button_Ready->GetGameObject().SetActive(ready);
    Button_CloseReady->GetGameObject().SetActive(giveUp);
    Text_Time_Captain->GetGameObject().SetActive(captainTime);
}

void MainDungeonPanelEnterReadyView::DownCountTime(std::int32_t seconds, std::function<void()> end) {
    if (countDown_) StopCoroutine(countDown_);
    countDown_ = StartCoroutine(CountDown(seconds, std::move(end)));
}

host::Task MainDungeonPanelEnterReadyView::CountDown(std::int32_t seconds, std::function<void()> end) {
    DeclareWidgets();
    // With 3 the labels show 3, 2, 1 and the end runs after three seconds; 0 or less skips the
    // loop and goes straight to the end.
    for (std::int32_t left = seconds; left >= 1; --left) {
        Text_Time->text = std::to_string(left);
        Text_Time_Captain->text = Text_Time->text;
        co_await host::WaitForSeconds{1.0};
    }
    // Cleared before the end runs, so an end that starts a new count-down neither stops this
    // finished one nor has its new handle wiped.
    countDown_ = {};
    if (end) end();
}
