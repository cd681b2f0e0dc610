#include "features/activity/ActivityDump.h"

#include <vector>

#include "features/activity/QOVActivityProxy.h"
#include "host/mvc/Facade.h"

void ActivityDump::Write(std::ostream& out, host::Facade& facade) {
    auto* activities = facade.RetrieveProxy<QOVActivityProxy>();
    if (!activities) {
        out << "activity: no activity model\n";
        return;
    }
    for (ActivityVO& vo : activities->getListActivityVO()) {
        const int state = static_cast<int>(vo.getActivityState());
        out << "activity: id=" << vo.id << " num=" << vo.num << " box=" << vo.boxState
            << " serverOpen=" << (vo.openStateByServer ? 1 : 0) << " state=" << state << "\n";
    }
    const std::vector<ActivityNotifyMessageVo>* messages = activities->getNotifyMessage();
    if (!messages || messages->empty()) {
        out << "activity notify: none\n";
        return;
    }
    for (const ActivityNotifyMessageVo& message : *messages)
        out << "activity notify: id=" << message.id << " type=" << message.madeType
            << " sort=" << message.sortScore << "\n";
}
