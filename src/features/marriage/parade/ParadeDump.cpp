/*
 * Prints the marriage proxy's state as plain text lines, first the weddings and then the parade.
 * Write only reads the proxy, and prints nothing when the facade has none.
 */
#include "features/marriage/parade/ParadeDump.h"

#include <ostream>

#include "features/marriage/parade/MarryWeddingProxy.h"
#include "host/mvc/Facade.h"

void ParadeDump::Write(std::ostream& out, const host::Facade& facade) {
    const auto* model = facade.RetrieveProxy<MarryWeddingProxy>(MarryWeddingProxy::NAME);
    if (model == nullptr) return;
    out << "weddings ";
    // An absent list prints as "weddings -" while a list that is present but empty prints
    // "weddings 0", so the two states can be told apart.
    if (!model->m_wlvList) {
        out << "-\n";
    } else {
        out << model->m_wlvList->size() << "\n";
        for (const WeddingListVO& w : *model->m_wlvList)
            out << "wedding " << w.WeddingId << " " << w.HusbandName << " & " << w.WifeName << "\n";
    }
    const MarryDemonstrationVO* parade = model->marryDemonstrationInfor().get();
    if (!parade) {
        out << "parade none\n";
        return;
    }
    out << "parade husband=" << parade->husband << " " << parade->husbandName << " wife=" << parade->wife
        << " " << parade->wifeName << " start=" << parade->startTime << " candy=" << parade->normalCandy
        << "|" << parade->advancedCandy << " map=" << model->teleportMapUid()
        << " parading=" << model->isMarryMajorCharacterInDemonstrationArea() << "\n";
}
