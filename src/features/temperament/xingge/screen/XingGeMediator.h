#pragma once

#include <memory>
#include <string>

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class XingGeView;

// The temperament screen, opened by the HUD's entry: the verdict, the trait bars, the equipped
// buffs, the way to the reset and buff screens and the information panel. It redraws on every
// value or buff message while it is open and reads the model anew at each opening.
class XingGeMediator : public host::TableMediator<XingGeMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "XingGeMediator";
    static constexpr int kNoviceOpened = 447;
    static constexpr int kNoviceButton = 448;

    XingGeMediator();
    ~XingGeMediator() override;
    static host::InterestTable<XingGeMediator> Interests();
    // The open screen, or nullptr.
    static XingGeView* OpenView();

    void OpenXingGeView();
    void UpdateXingGeInfo();
    void UpdateXingGeBuff();
    // The opening animation, on the view's parts.
    void Enter();
    void Reset() override {}

    XingGeView* View() const { return view_.Get(); }

private:
    void OnLoaded(XingGeView& view);
    void Bind(XingGeView& view);
    void FillRows(float time);
    void Close();

    host::Handle<XingGeView> view_;
    // The equipped buffs last told, so that a refresh that changes none tells nothing.
    std::string saidEquipped_;
    std::shared_ptr<XingGeMediator*> self_;
};
