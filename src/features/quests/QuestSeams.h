#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/seam/Seam.h"

// What the quests' messages and the quiz window hand to the subsystems above them.
struct QuestSeams : SeamOwner<QuestSeams> {
    // Who keeps the world quiz question and its four answers (the HUD's notices), with the game
    // time it came at; while it is empty the question is dropped.
    Seam<void(const std::array<std::string, 5>& texts, double gameTime)> onQuestion{this, "onQuestion",
                                                                                    Provider::Hud};
    // The HUD's notices send the picked answer (10000), post it on the world channel and hide the
    // chat bar's quiz button; nothing while no question is open. Empty: the answer goes nowhere.
    Seam<void(const std::string& answer)> answerQuest{this, "answerQuest", Provider::Hud};
    // The right answer of the question open in the HUD's notices; none while none is open (and
    // when the entry is empty).
    Seam<std::optional<std::string>()> openQuestionRightAnswer{this, "openQuestionRightAnswer",
                                                               Provider::Hud};
    // The open question is over (answered, or its time ran out).
    Seam<void()> clearOpenQuestion{this, "clearOpenQuestion", Provider::Hud};
};
