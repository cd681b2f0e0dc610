#pragma once

#include <cstdint>

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

// One answer row of the quiz window: its text, the question's id when it holds the right answer
// (-1 otherwise), its button and its right-or-wrong mark.
class AnswerData : public host::Component {
public:
    host::Text* m_textAnswer = nullptr;
    std::int32_t m_answerId = -1;
    host::Button* button = nullptr;
    host::Image* check = nullptr;
};
