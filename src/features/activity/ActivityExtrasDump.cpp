/*
 * Writes the lords and the live-point boxes as text lines, reading each from its own proxy, so a
 * missing one drops only its own block.
 */
#include "features/activity/ActivityExtrasDump.h"

#include "features/activity/QOVActivityLivePointBoxProxy.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "host/mvc/Facade.h"

void ActivityExtrasDump::Write(std::ostream& out, host::Facade& facade) {
    if (auto* lords = facade.RetrieveProxy<QOVActivitypanelBossViewProxy>()) {
        // Health is written as a whole number of ten-thousandths, rounded by the added half: an HP
        // of 0.25 prints 2500.
        for (const BossVo& lord : lords->listVo())
            out << "activity lord: id=" << lord.id << " type=" << lord.type << " state=" << lord.state
                << " time=" << lord.time << " hp=" << static_cast<int>(lord.HP * 10000 + 0.5f)
                << " alive=" << (lord.isAlive ? 1 : 0) << "\n";
        out << "activity lords: nian=" << (lords->WorldBossNianOpenState ? 1 : 0) << "\n";
    }
    if (auto* boxes = facade.RetrieveProxy<QOVActivityLivePointBoxProxy>()) {
        out << "activity live points: total=" << boxes->LivePoint << " today=" << boxes->LivePointToday
            << " taken=\"" << boxes->LiveBoxGetStr << "\"\n";
        // A null list leaves out the box lines only; the totals are already written.
        if (const auto* list = boxes->getListActiveBox())
            for (const ActiveDegreeBoxVO& box : *list)
                out << "activity box: id=" << box.id << " state=" << static_cast<int>(box.boxState) << "\n";
    }
}
