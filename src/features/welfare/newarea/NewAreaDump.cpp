/*
 * Writes a summary line with the running flag and the number of events, then a line for each
 * record. It only reads the proxy, and a null one yields a single line saying so.
 */
#include "features/welfare/newarea/NewAreaDump.h"

#include <ostream>

#include "features/welfare/newarea/NewAreaProxy.h"

void NewAreaDump::Write(std::ostream& out, const NewAreaProxy* events) {
    if (!events) {
        out << "new-server events: no model\n";
        return;
    }
    out << "new-server events: " << (events->isInRechargeActivity ? "running" : "none shown") << ", "
        << events->ActivityCount() << " held\n";
    for (const auto& [kind, record] : events->Activities())
        out << "  event kind=" << kind << " row=" << record->Id() << " Param0=" << record->Param0
            << " left=" << record->SecondsLeft() << "s\n";
}
