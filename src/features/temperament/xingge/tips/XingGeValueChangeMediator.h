#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"

struct XingGeBuffVO;
namespace host {
class Notification;
}  // namespace host

// Turns every trait change and newly unlocked buff into a tip of the queue, wherever the player is.
class XingGeValueChangeMediator : public host::TableMediator<XingGeValueChangeMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "XingGeValueChangeMediator";

    XingGeValueChangeMediator();
    static host::InterestTable<XingGeValueChangeMediator> Interests();

    void OnChange(const host::Notification& note);
    void OnNewBuff(const XingGeBuffVO& buff);
    // The queue outlives the login.
    void Reset() override {}
};
