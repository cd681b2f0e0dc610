#pragma once

#include <array>
#include <vector>

#include "features/guildwar/bonfire/AnswerData.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The quiz window: the right answers, the question's count-down, and the list whose first row is
// the question and the next four the answers.
class FactionAnswerView : public DeclaredView<FactionAnswerView> {
public:
    static constexpr const char* kAssetName = "FactionAnswer";
    static constexpr const char* kPath = "UI/FactionBonfire/FactionAnswer";
    static constexpr std::size_t kAnswers = 4;

    host::Button* ButtonClose = nullptr;
    host::Text* AnswerNum = nullptr;
    host::Text* Time = nullptr;
    host::Image* AnswerList = nullptr;

    static auto Widgets() {
        using V = FactionAnswerView;
        return std::array{
            Widget<&V::ButtonClose>("ButtonClose"),
            Widget<&V::AnswerNum>("Other/AnswerNum/Text"),
            Widget<&V::Time>("Other/Time/Time"),
            // Last, so that the rows a view without art lays out below it cover nothing.
            Widget<&V::AnswerList>("AnswerList"),
        };
    }

    // The question row's text; the list's rows a layout lacks are made.
    host::Text& QuestionText();
    // The four answer rows, in list order.
    std::vector<AnswerData*> Answers();

private:
    void MakeRows();
};
