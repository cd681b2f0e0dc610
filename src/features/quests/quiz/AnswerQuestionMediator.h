#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class AnswerQuestionView;
class BaseUIView;

// The world quiz window: opened from the chat bar's quiz button with the open question, it takes
// one answer until 60 s after the question arrived, sends it, marks it and closes 3 s later.
class AnswerQuestionMediator : public host::TableMediator<AnswerQuestionMediator> {
public:
    static constexpr const char* NAME = "AnswerQuestionMediator";
    static constexpr double kAnswerSeconds = 60;
    static constexpr float kCloseDelay = 3.0f;
    static constexpr const char* kOverTip = "答题已结束，少侠，下次再来碰碰运气吧!";

    AnswerQuestionMediator();
    ~AnswerQuestionMediator() override { *self_ = nullptr; }
    static host::InterestTable<AnswerQuestionMediator> Interests();

    // A quiz notice record: the question, the right answer, three wrong ones and the game time
    // (double seconds) of its arrival.
    void OnOpen(const std::vector<std::any>& question);
    // A tap on an answer button (0 to 3).
    void OnAnswer(std::size_t index);

    AnswerQuestionView* View() const { return view_.Get(); }

private:
    void OnLoaded(BaseUIView& loaded, const std::vector<std::any>& question);
    void BindAnswers(bool live);
    void CloseView();

    host::Handle<AnswerQuestionView> view_;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<AnswerQuestionMediator*> self_ = std::make_shared<AnswerQuestionMediator*>(this);
};
