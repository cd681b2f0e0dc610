#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BaseUIView;
class ImperialExaminationProxy;
class ImerialExamRetrialView;
namespace host {
class GameObject;
}

// The retrial's kind choice: a picked kind is sent and the window closes.
class ImperialChooseExamMediator : public host::TableMediator<ImperialChooseExamMediator> {
public:
    static constexpr const char* NAME = "ImperialChooseExamMediator";

    ImperialChooseExamMediator();
    ~ImperialChooseExamMediator() override { *self_ = nullptr; }
    static host::InterestTable<ImperialChooseExamMediator> Interests();

    void OnOpen();
    // A click on a kind button: its object name is the kind.
    void OnChoose(const host::GameObject& button);

    ImerialExamRetrialView* View() const { return view_.Get(); }
    ImperialExaminationProxy* imperialExaminationProxy = nullptr;

private:
    void OnLoaded(BaseUIView& loaded);
    void Close();

    host::Handle<ImerialExamRetrialView> view_;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<ImperialChooseExamMediator*> self_ = std::make_shared<ImperialChooseExamMediator*>(this);
};
