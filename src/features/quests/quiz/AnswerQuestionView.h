#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The world quiz window: the question, its count-down and four answer buttons, each with the
// marks of a pick (outline, wrong, right).
class AnswerQuestionView : public DeclaredView<AnswerQuestionView> {
public:
    static constexpr const char* kAssetName = "AnswerQuestionTemplate";
    static constexpr const char* kUIPath = "UI/AnswerQuestion/AnswerQuestionTemplate";
    static constexpr std::size_t kAnswers = 4;
    // How long a wrong pick stands alone before the right answer is ticked (cool-down 7000).
    static constexpr std::int32_t kRightTickCD = 7000;
    static constexpr float kRightTickDelay = 1.0f;

    host::Button* btnAnswer1 = nullptr;
    host::Button* btnAnswer2 = nullptr;
    host::Button* btnAnswer3 = nullptr;
    host::Button* btnAnswer4 = nullptr;
    host::Button* btnClose = nullptr;
    host::Text* txtQuestion = nullptr;
    host::Text* txtTime = nullptr;

    static auto Widgets() {
        using V = AnswerQuestionView;
        return std::array{
            Widget<&V::btnAnswer1>("Btn1"), Widget<&V::btnAnswer2>("Btn2"),   Widget<&V::btnAnswer3>("Btn3"),
            Widget<&V::btnAnswer4>("Btn4"), Widget<&V::btnClose>("BtnClose"), Widget<&V::txtQuestion>("Text"),
            Widget<&V::txtTime>("TxtTime"),
        };
    }

    // The answer button of index 0 to 3.
    host::Button* AnswerButton(std::size_t index);
    // The button's child "Text", which shows its answer.
    host::Text* AnswerText(std::size_t index);
    // The answer dealt onto the button, as the server sent it (the shown text is made inert for
    // rich text); empty before a question is shown.
    const std::string& AnswerOf(std::size_t index) const { return answers_.at(index); }
    bool OutlineShown(std::size_t index);
    bool WrongShown(std::size_t index);
    bool RightShown(std::size_t index);
    std::int32_t SecondsLeft() const { return secondsLeft_; }

    // Shows the question, deals the four answers onto the buttons in random order and counts the
    // seconds down once a second; at 0 the window hides and is destroyed.
    void showUI(const std::string& question, const std::string& right, const std::string& wrong1,
                const std::string& wrong2, const std::string& wrong3, std::int32_t secondsLeft);
    // Marks the pick: its outline; a wrong pick is marked wrong and the right answer is ticked a
    // second later, a right one is ticked at once with a pulse.
    void showAnswer(std::size_t picked, const std::string& rightAnswer);

protected:
    void OnDestroy() override;

private:
    host::Image& Mark(std::size_t index, const char* name);
    void Tick(std::size_t index);
    host::Task CountDown();

    std::array<std::string, kAnswers> answers_;
    std::int32_t secondsLeft_ = 0;
    host::Coroutine countDown_;
};
