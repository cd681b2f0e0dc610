#pragma once

#include <memory>
#include <string>

#include "core/records/NewTaskPo.h"
#include "features/quests/records/QuestionBankPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "util/collections/ListIterator.h"

class NewTaskProxy;
class QuestLocalPanel;
namespace host {
class Button;
}

// The local quiz of a quiz task: the task's questions in turn, four answers each in a new random
// order, judged here alone. After the last right answer and a pause of a second the task's
// executor moves on, and its next step reports the task. One window at a time; alive for the whole
// process.
class QuestLocalMediator : public host::TableMediator<QuestLocalMediator> {
public:
    static constexpr const char* NAME = "QuestLocalMediator";
    static constexpr double kNextDelay = 1.0;
    static constexpr double kAgainDelay = 0.1;
    static constexpr const char* kRightTip = "好厉害！答对了！";
    static constexpr const char* kWrongTip = "答错了！再选一次吧！";
    static constexpr const char* kAgainTip = "请重新选择";

    QuestLocalMediator();
    static host::InterestTable<QuestLocalMediator> Interests();

    QuestLocalPanel* Panel() const { return panel.Get(); }
    bool TurningNext() const { return turingNext; }

    // Each raises a configuration error (std::runtime_error) for a quiz the tables cannot give.
    void SetDataInfo(const NewTaskPo& taskpo);
    void SetInfoImpl(const std::string& currentID, int questIndex);
    void OnClickAns(host::Button* btn);
    void ClosePanel();
    void AddUiEvent();

private:
    void OnOpen(const NewTaskPo& task);
    host::Task DoQuestNext();
    host::Task ShowChooseAgain();

    NewTaskProxy* m_NewTaskProxy = nullptr;
    host::Handle<QuestLocalPanel> panel;
    QuestionBankPo currentQuest;
    NewTaskPo currentTask;
    std::vector<std::shared_ptr<std::string>> questIds;
    ListIterator<std::string> questIt;
    bool turingNext = false;
    // An opening asked for and not yet loaded counts as open.
};
