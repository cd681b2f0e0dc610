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
    // Today's activities, each with the score the lists order it by and whether its spans hold now.
    for (ActivityVO* vo : activities->getTodayList()) {
        const int state = static_cast<int>(vo->getActivityState());
        out << "activity: id=" << vo->id << " num=" << vo->num << " box=" << vo->boxState
            << " serverOpen=" << (vo->openStateByServer ? 1 : 0) << " state=" << state
            << " score=" << activities->getSortScore(*vo)
            << " open=" << (activities->activityInOpenTime(vo->id) ? 1 : 0) << "\n";
    }
    const std::vector<ActivityNotifyMessageVo>* messages = activities->getNotifyMessage();
    if (!messages || messages->empty()) out << "activity notify: none\n";
    if (messages)
        for (const ActivityNotifyMessageVo& message : *messages)
            out << "activity notify: id=" << message.id << " type=" << message.madeType
                << " sort=" << message.sortScore << "\n";
    // The hall's other models follow here, one block each: the lords, the live-point boxes, the
    // guild's flowers and the quiz step.
}
