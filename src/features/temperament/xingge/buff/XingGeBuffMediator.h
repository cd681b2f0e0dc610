#pragma once

#include <memory>

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class XingGeBuffView;

// The buff screen, opened inside the temperament screen: every buff, equipped first, then the
// unlocked ones, then the locked ones by id, with its use and take-off buttons. Equips and
// take-offs go to the server; its answer redraws the slots and the re-sorted rows.
class XingGeBuffMediator : public host::TableMediator<XingGeBuffMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "XingGeBuffMediator";
    static constexpr int kNoviceOpened = 449;
    static constexpr int kNoviceUse = 450;
    static constexpr int kNoviceClosed = 451;

    XingGeBuffMediator();
    ~XingGeBuffMediator() override;
    static host::InterestTable<XingGeBuffMediator> Interests();

    void OpenView();
    void Refresh();
    void Reset() override {}

    XingGeBuffView* View() const { return view_.Get(); }

private:
    void OnLoaded(XingGeBuffView& view);
    void Bind(XingGeBuffView& view);
    void Close();

    host::Handle<XingGeBuffView> view_;
    std::shared_ptr<XingGeBuffMediator*> self_;
};
