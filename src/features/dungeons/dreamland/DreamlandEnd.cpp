/*
 * Runs the three reward cards at the end of a dreamland. SetUpCards must come first, as it binds
 * the widgets and creates the cards whose picks are passed on through del_awardBtn. showReward
 * then turns the chosen card and leaves the other two to a delayed task.
 */
#include "features/dungeons/dreamland/DreamlandEnd.h"

#include <string>

#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"

namespace {

// The two cards that are not the chosen one, in the order they turn.
std::array<std::int32_t, 2> Others(std::int32_t chosen) {
    switch (chosen) {
        case 1:
            return {2, 3};
        case 2:
            return {1, 3};
        // Serves card 3, and also a number outside 1 to 3, for which card 3 then stays unturned.
        default:
            return {2, 1};
    }
}

host::Task TurnOthersLater(host::Handle<DreamlandEnd> view, std::int32_t chosen, float time) {
    co_await host::WaitForSeconds{DreamlandEnd::kOthersDelay};
    // The screen may have been destroyed during the wait, so the view is fetched from its handle
    // only now.
    DreamlandEnd* shown = view.Get();
    if (!shown) co_return;
    for (std::int32_t other : Others(chosen))
        if (DreamlandEndReward* card = shown->Card(other)) card->ExpandReward(time, false);
}

}  // namespace

void DreamlandEnd::SetUpCards() {
    DeclareWidgets();
    // The first card doubles as the mark that the cards are already set up.
    if (m_reward1) return;
    std::array<DreamlandEndReward**, 3> cards = {&m_reward1, &m_reward2, &m_reward3};
    for (std::int32_t number = 1; number <= 3; ++number) {
        DreamlandEndReward& card =
            DreamlandEndReward::At(GetGameObject(), "Content/Reward/Reward" + std::to_string(number));
        card.Init(number);
        card.m_takeReward = [this](std::int32_t index) { OnClickTakeReward(index); };
        *cards[static_cast<std::size_t>(number - 1)] = &card;
    }
}

DreamlandEndReward* DreamlandEnd::Card(std::int32_t number) const {
    switch (number) {
        case 1:
            return m_reward1;
        case 2:
            return m_reward2;
        case 3:
            return m_reward3;
        default:
            return nullptr;
    }
}

void DreamlandEnd::OnClickTakeReward(std::int32_t number) {
    // A number outside 1 to 3 is dropped, as is a pick made before a callback is set.
    if (number >= 1 && number <= 3 && del_awardBtn) del_awardBtn(number);
}

void DreamlandEnd::showReward(std::int32_t index, float time) {
    host::UserLines::Say("on screen: dreamland card " + std::to_string(index) +
                         " turns face up, the two others a second later");
    if (DreamlandEndReward* chosen = Card(index)) chosen->ExpandReward(time, true);
    StartCoroutine(TurnOthersLater(host::Handle<DreamlandEnd>(this), index, time));
    // Hides the buttons of the unturned cards too, without waiting for their delayed turn.
    for (std::int32_t number = 1; number <= 3; ++number)
        if (DreamlandEndReward* card = Card(number)) card->ShowTakeButton(false);
}

// Needs the widgets bound, since the button is used without a null check.
void DreamlandEnd::disableAllTakeBtn() { Button_All->interactable = false; }
