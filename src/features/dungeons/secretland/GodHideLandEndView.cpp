/*
 * Finds the panel's five boxes and gives access to them by number. SetUpBoxes must run first:
 * until then Box returns nullptr and TakeReward does nothing.
 */
#include "features/dungeons/secretland/GodHideLandEndView.h"

#include <string>

#include "host/scene/GameObject.h"

void GodHideLandEndView::SetUpBoxes(const std::function<void(std::int32_t box)>& take) {
    // The boxes are filled together, so the first one tells whether all are there.
    if (!m_rewards[0]) {
        for (std::int32_t number = 0; number < kBoxes; ++number) {
            // Scene names count from 1 and box numbers from 0: box 0 is Reward/Reward1, box 4 is
            // Reward/Reward5.
            DreamlandEndReward& box =
                DreamlandEndReward::At(GetGameObject(), "Reward/Reward" + std::to_string(number + 1));
            box.Init(number);
            m_rewards[static_cast<std::size_t>(number)] = &box;
        }
    }
    // Runs on every call, so a later call replaces the callback on boxes already found.
    for (DreamlandEndReward* box : m_rewards) box->m_takeReward = take;
}

DreamlandEndReward* GodHideLandEndView::Box(std::int32_t number) const {
    if (number < 0 || number >= kBoxes) return nullptr;
    return m_rewards[static_cast<std::size_t>(number)];
}

void GodHideLandEndView::TakeReward(std::int32_t number, float seconds) {
    if (DreamlandEndReward* box = Box(number)) box->ExpandReward(seconds, true);
}
