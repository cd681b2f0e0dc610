#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/records/QuestionNairePo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BaseUIView;
class SurveyQuestionnaireView;
class WelfareProxy;
class Welfare_AnswerView;
namespace host {
class Notification;
class Toggle;
}  // namespace host

// The questionnaire tab: the intro of the group the server offered, then the answer screen that
// walks through its questions in order and commits every answer at the last one.
class Welfare_QuestionNaireMediator : public host::TableMediator<Welfare_QuestionNaireMediator> {
public:
    static constexpr const char* NAME = "Welfare_QuestionNaireMediator";

    Welfare_QuestionNaireMediator();
    ~Welfare_QuestionNaireMediator() override;
    static host::InterestTable<Welfare_QuestionNaireMediator> Interests();

    SurveyQuestionnaireView* myPanel() const { return myPanel_.Get(); }
    Welfare_AnswerView* answerPanel() const { return answerPanel_.Get(); }

    std::vector<QuestionNairePo> curGroupPo;
    std::int32_t curAnswerNum = 0;
    std::vector<host::Toggle*> curUserToggleList;
    std::map<std::int32_t, std::string> dicAnswer;
    static constexpr std::array<const char*, 6> replaceNum{"A", "B", "C", "D", "E", "F"};

    // The group's questions in asking order: ascending titleId, table order among equals.
    static std::vector<QuestionNairePo> GroupQuestions(std::int32_t groupId);

    void InitData();
    void CreateTopic();
    void NextTopic();
    void HideUI();

private:
    void OnOpen(const host::Notification& n);
    void OnAnswerOpen();
    void AnswerLoaded(BaseUIView& shown);

    WelfareProxy* welfareProxy;
    host::Handle<SurveyQuestionnaireView> myPanel_;
    host::Handle<Welfare_AnswerView> answerPanel_;
    // Reached by the screen's callbacks, which may outlive the mediator.
    std::shared_ptr<Welfare_QuestionNaireMediator*> self_;
};
