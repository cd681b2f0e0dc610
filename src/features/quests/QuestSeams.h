#pragma once

#include <array>
#include <string>

#include "core/seam/Seam.h"

// What the quests' messages hand to the subsystems above them.
struct QuestSeams : SeamOwner<QuestSeams> {
    // Who keeps the world quiz question and its four answers (the HUD's notices), with the game
    // time it came at; while it is empty the question is dropped.
    Seam<void(const std::array<std::string, 5>& texts, double gameTime)> onQuestion{this, "onQuestion",
                                                                                    Provider::Hud};
};
