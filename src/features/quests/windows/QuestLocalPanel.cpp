/*
 * Builds the quiz window's widgets and gives access to the parts of each answer button by index.
 * BindParts has to run before the other methods, as it fills the button array they read;
 * ResetAllButtonState calls it itself. Positions are set in code only when the layout brings no
 * answer buttons of its own.
 */
#include "features/quests/windows/QuestLocalPanel.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

namespace {

std::string ButtonPath(std::size_t index) { return "m_BtnAns" + std::to_string(index); }

void Place(host::Component* widget, glm::vec2 at) {
    if (auto* rect = widget ? widget->GetGameObject().GetComponent<host::RectTransform>() : nullptr)
        rect->SetAnchoredPosition(at);
}

}  // namespace

void QuestLocalPanel::BindParts() {
    // Must be read before the loop below, which creates a missing first button and would make the
    // layout seem present.
    const bool laidOut = GetGameObject().FindChild(ButtonPath(0)) != nullptr;
    DeclareWidgets();
    // Later calls stop here, so ResetAllButtonState can call this for each question.
    if (!bound_.First()) return;
    // Without a layout the buttons stand apart, so that each can be pressed.
    if (!laidOut) {
        Place(m_TxtName, {0, 200});
        Place(m_TxtIndex, {-300, 200});
        Place(m_BtnClose, {560, 300});
    }
    for (std::size_t i = 0; i < kAnswers; ++i) {
        m_BtnAns[i] = &DeclareWidget<host::Button>(ButtonPath(i));
        // The buttons stand 60 apart, at heights 100, 40, -20 and -80.
        if (!laidOut) Place(m_BtnAns[i], {0, 100 - 60 * static_cast<float>(i)});
        host::GameObject& button = m_BtnAns[i]->GetGameObject();
        screen_parts::Part<host::Image>(button, "");
        screen_parts::Part<host::Text>(button, "Text");
        screen_parts::Part<host::Image>(button, "Tick");
        screen_parts::Part<host::Image>(button, "Wrong");
    }
}

// An index of kAnswers or more throws std::out_of_range through at().
host::Text& QuestLocalPanel::AnswerText(std::size_t index) {
    return screen_parts::Part<host::Text>(m_BtnAns.at(index)->GetGameObject(), "Text");
}

host::GameObject& QuestLocalPanel::Tick(std::size_t index) {
    return screen_parts::Object(m_BtnAns.at(index)->GetGameObject(), "Tick");
}

host::GameObject& QuestLocalPanel::Wrong(std::size_t index) {
    return screen_parts::Object(m_BtnAns.at(index)->GetGameObject(), "Wrong");
}

// Null never matches, not even before binding, when the slots themselves are null. Callers must
// test for kAnswers before using the result as an index.
std::size_t QuestLocalPanel::IndexOf(const host::Button* button) const {
    for (std::size_t i = 0; i < kAnswers; ++i)
        if (button && m_BtnAns[i] == button) return i;
    return kAnswers;
}

void QuestLocalPanel::ResetAllButtonState() {
    BindParts();
    for (std::size_t i = 0; i < kAnswers; ++i) {
        m_BtnAns[i]->GetGameObject().SetActive(true);
        m_BtnAns[i]->interactable = true;
        Tick(i).SetActive(false);
        Wrong(i).SetActive(false);
    }
}
