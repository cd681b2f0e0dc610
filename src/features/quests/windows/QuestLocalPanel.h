#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The local quiz window: the question and its number, and four answer buttons, each with its text
// ("Text") and the marks of a right ("Tick") and a wrong ("Wrong") pick.
class QuestLocalPanel : public DeclaredView<QuestLocalPanel> {
public:
    static constexpr const char* kAssetName = "QuestLocalPanel";
    static constexpr const char* kUIPath = "UI/NewTask/QuestLocalPanel";
    static constexpr std::size_t kAnswers = 4;
    static constexpr const char* kAtlas = "newquest_ui";
    static constexpr const char* kNormalSprite = "btn2";
    static constexpr const char* kWrongSprite = "btn1";

    host::Button* m_BtnClose = nullptr;
    std::array<host::Button*, kAnswers> m_BtnAns{};
    host::Text* m_TxtName = nullptr;
    host::Text* m_TxtIndex = nullptr;

    static auto Widgets() {
        using V = QuestLocalPanel;
        return std::array{
            Widget<&V::m_BtnClose>("m_BtnClose"),
            Widget<&V::m_TxtName>("m_TxtName"),
            Widget<&V::m_TxtIndex>("m_TxtIndex"),
        };
    }

    // Finds or builds the widgets and the four answer buttons with their parts; once per view.
    void BindParts();
    // Every answer button shown and clickable, its marks hidden.
    void ResetAllButtonState();

    // The button's answer text, its marks.
    host::Text& AnswerText(std::size_t index);
    host::GameObject& Tick(std::size_t index);
    host::GameObject& Wrong(std::size_t index);
    // The index of the button, or kAnswers for another.
    std::size_t IndexOf(const host::Button* button) const;

private:
    OnceGuard bound_;
};
