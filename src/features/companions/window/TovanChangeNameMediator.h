#pragma once

#include <memory>

#include "features/companions/model/TovanVO.h"
#include "features/companions/window/TovanChangeNameUI.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}  // namespace host

// The rename popup: checks the typed name against the sensitive words and asks the server to
// rename the companion it was opened for. The new name reaches the screens through the model.
class TovanChangeNameMediator : public host::TableMediator<TovanChangeNameMediator> {
public:
    static constexpr const char* NAME = "TovanChangeNameMediator";

    TovanChangeNameMediator();
    ~TovanChangeNameMediator() override;
    static host::InterestTable<TovanChangeNameMediator> Interests();

    TovanChangeNameUI* view() const { return view_.Get(); }
    void OnOk();
    void Close();

private:
    void OnShow(const host::Notification& n);

    host::Handle<TovanChangeNameUI> view_;
    std::shared_ptr<TovanVO> vo_;
    std::shared_ptr<TovanChangeNameMediator*> self_;
};
