/*
 * Writes a short text summary of the running wedding ceremony to a stream, reading the ceremony
 * proxy and mediator through the facade and changing neither.
 */
#include "features/marriage/ceremony/CeremonyDump.h"

#include <ostream>

#include "features/marriage/ceremony/MarryingMediator.h"
#include "features/marriage/ceremony/MarryingProxy.h"
#include "host/mvc/Facade.h"

void CeremonyDump::Write(std::ostream& out, const host::Facade& facade) {
    const auto* model = facade.RetrieveProxy<MarryingProxy>(MarryingProxy::NAME);
    // A proxy without ceremony data counts as no ceremony, and this guard makes the dereference
    // below valid.
    if (!model || !model->m_mwv) {
        out << "wedding ceremony: none\n";
        return;
    }
    const MarryWeddingVO& mwv = *model->m_mwv;
    const auto* screen = facade.RetrieveMediator<MarryingMediator>(MarryingMediator::NAME);
    // A missing mediator and one without a view both print as closed.
    out << "wedding ceremony identity=" << mwv.Identity
        << " time=" << MarryingMediator::FormatTime(mwv.TimeLeft)
        << " next=" << MarryingMediator::FormatTime(model->m_nextTime) << " candy=" << model->m_candyNum
        << " packets=" << model->m_curHongbaoNum
        << " screen=" << (screen && screen->M_MarryingView() ? "open" : "closed") << "\n";
    // The couple line is left out while no couple is known.
    if (const WeddingListVO* couple = model->m_wlv.get())
        out << "wedding couple husband=" << couple->HusbandId << " " << couple->HusbandName
            << " wife=" << couple->WifeId << " " << couple->WifeName << "\n";
}
