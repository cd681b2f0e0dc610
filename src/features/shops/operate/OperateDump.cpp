/*
 * Prints the operate proxy's events as one summary line followed by one line per event with its
 * rows, only reading the model.
 */
#include "features/shops/operate/OperateDump.h"

#include <ostream>

#include "features/shops/operate/OperateProxy.h"
#include "host/mvc/Facade.h"

const char* OperateDump::StateName(int state) {
    switch (static_cast<OperateActivityState>(state)) {
        case OperateActivityState::MEET_CONDITION:
            return "MEET_CONDITION";
        case OperateActivityState::FINISHED:
            return "FINISHED";
        case OperateActivityState::NONE:
            break;
    }
    // NONE and numbers outside the enum both end here, so 5 also reads as "NONE".
    return "NONE";
}

void OperateDump::Write(std::ostream& out, const host::Facade& facade) {
    const auto* model = facade.RetrieveProxy<OperateProxy>(OperateProxy::NAME);
    // Without the proxy nothing is written, not even the summary line.
    if (!model) return;
    out << "operate events=" << model->operateList.size() << " entry=" << model->isInOperateActivity << "\n";
    for (const auto& event : model->operateList) {
        out << "operate event " << event->activityId << " param0=" << model->getParam0(event->activityId)
            << " rows:";
        // A row with gearId 7, state 1 and leftTime 2 adds " 7=MEET_CONDITION/2".
        for (const auto& row : event->rewardList)
            out << ' ' << row->gearId << '=' << StateName(static_cast<int>(row->state)) << '/'
                << row->leftTime;
        out << "\n";
    }
}
