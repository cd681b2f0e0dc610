#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "features/quests/quiz/ExaminationVo.h"
#include "host/scene/Task.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The examination's question window: one question with four answers, the stage's progress, right
// answers, score or time, and the experience and silver won; the end area once the stage is over.
class ImperialExaminationView : public DeclaredView<ImperialExaminationView> {
public:
    static constexpr const char* kAssetName = "ImperialExaminationTemplate";
    static constexpr const char* kUIPath = "UI/ImperialExamination/ImperialExaminationTemplate";
    static constexpr std::size_t kAnswers = 4;

    host::Button* btn1 = nullptr;
    host::Button* btn2 = nullptr;
    host::Button* btn3 = nullptr;
    host::Button* btn4 = nullptr;
    host::Button* btnClose = nullptr;
    host::CanvasGroup* questionParent = nullptr;
    host::CanvasGroup* QuestionEnd = nullptr;
    host::Text* Question = nullptr;
    host::Text* txtGold = nullptr;
    host::Text* txtExp = nullptr;
    host::Text* txtExpLast = nullptr;
    host::Text* txtProgress = nullptr;
    host::Text* txtScore = nullptr;
    host::Text* txtRight = nullptr;
    host::Text* kindTitle = nullptr;
    // The record shown, which the time display reads.
    std::optional<ExaminationVo> cacheData;

    static auto Widgets() {
        using V = ImperialExaminationView;
        return std::array{
            Widget<&V::btn1>("QuestionParent/1"),
            Widget<&V::btn2>("QuestionParent/2"),
            Widget<&V::btn3>("QuestionParent/3"),
            Widget<&V::btn4>("QuestionParent/4"),
            Widget<&V::btnClose>("BtnClose"),
            Widget<&V::questionParent>("QuestionParent"),
            Widget<&V::QuestionEnd>("QuestionEnd"),
            Widget<&V::Question>("QuestionParent/Question"),
            Widget<&V::txtGold>("TxtHistoryGold/Value"),
            Widget<&V::txtExp>("TxtHistoryExp/Value"),
            Widget<&V::txtExpLast>("TxtHistoryExp/ValueAdd"),
            Widget<&V::txtProgress>("QuestionParent/TxtProgress"),
            Widget<&V::txtScore>("TxtScore"),
            Widget<&V::txtRight>("TxtRight"),
            Widget<&V::kindTitle>("KindTitle"),
        };
    }

    // Answer button n (1 to 4), nullptr for any other number.
    host::Button* AnswerButton(std::int32_t n);
    host::Text& AnswerText(std::int32_t n);
    host::Text& ScoreTip();
    host::Text& EndExp();
    // The "Right" or "Wrong" mark of answer button n.
    host::Image& Mark(std::int32_t n, const char* name);
    bool MarkShown(std::int32_t n, const char* name);

    // The whole record, or (scoreOnly) only the right answers and the score or time label.
    void Draw(const ExaminationVo& record, bool scoreOnly);
    // Marks the answer sent and the right answer.
    void ShowJudgement(std::int32_t answer, std::int32_t rightAnswer);

    // Once the template is built: the silver line starts hidden.
    void Prepare();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Task TimeDisplay();
    host::Coroutine timeDisplay_;
};
