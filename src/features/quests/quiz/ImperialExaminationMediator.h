#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "features/quests/quiz/ExaminationVo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BaseUIView;
class ImperialExaminationProxy;
class ImperialExaminationView;
class NewTaskProxy;

// The examination's question window: opened by the server's answer to a state request, it takes
// one answer at a time, shows the server's judgement for a second and then the next question;
// it also walks the hero to the retrial's examiner.
class ImperialExaminationMediator : public host::TableMediator<ImperialExaminationMediator> {
public:
    static constexpr const char* NAME = "ImperialExaminationMediator";
    static constexpr float kJudgementSeconds = 1.0f;
    // The walk's task id and parameter that tell the arrival it is for the examination.
    static constexpr std::int32_t kExamWalk = -2;

    ImperialExaminationMediator();
    ~ImperialExaminationMediator() override { *self_ = nullptr; }
    static host::InterestTable<ImperialExaminationMediator> Interests();

    void OnStart();
    void OnUpdate();
    void OnClose();
    void OnMoveToNpc();
    // A click on answer button n (1 to 4).
    void OnAnswer(std::int32_t n);

    ImperialExaminationView* View() const { return view_.Get(); }
    ImperialExaminationProxy* imperialExaminationProxy = nullptr;
    NewTaskProxy* m_NewTaskProxy = nullptr;
    bool canClick = true;
    // The record shown.
    std::optional<ExaminationVo> data;

private:
    void OnLoaded(BaseUIView& loaded);
    void BindData();
    // The record of the open stage; the one shown before for a stage number out of range.
    const ExaminationVo* StageData();

    host::Handle<ImperialExaminationView> view_;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<ImperialExaminationMediator*> self_ =
        std::make_shared<ImperialExaminationMediator*>(this);
};
