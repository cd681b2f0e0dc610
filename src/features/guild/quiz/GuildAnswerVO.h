#pragma once

#include <cstdint>
#include <string>

// The panel states of the guild quiz.
enum class Guild_Answer_State { None = 0, Waiting = 1, Answering = 2, Revealing = 3 };

// One step of the guild quiz as the panel shows it; every step builds a new one.
struct GuildAnswerVO {
    // Seconds of a waiting or revealing step as received; kept, not shown.
    float turnLeftSec = 0;
    std::string content;
    // The best players of a revealed question, joined by "." and already escaped.
    std::string bestPlayer;
    std::int32_t step = 0;
    // The question of an answering step.
    std::int32_t id = 0;
    float answerSec = 0;
};
