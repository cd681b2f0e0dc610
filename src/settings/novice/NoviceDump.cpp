/*
 * Prints the guide's state from the mediator, the proxy and the view in turn, with a fallback text
 * for each part that is absent.
 */
#include "settings/novice/NoviceDump.h"

#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "settings/novice/NoviceMediator.h"
#include "settings/novice/NoviceProxy.h"
#include "settings/novice/NoviceView.h"

void NoviceDump::Write(std::ostream& out, host::Facade& facade) {
    auto* mediator = dynamic_cast<NoviceMediator*>(facade.RetrieveMediator(NoviceMediator::NAME));
    const NoviceProxy* proxy = facade.RetrieveProxy<NoviceProxy>();
    // The mediator itself uses -1 for no pending trigger, so an absent mediator and an idle one
    // print the same.
    out << "guide pending trigger: " << (mediator ? mediator->m_trigger : -1) << "\n";
    if (!proxy || !proxy->m_curStepsDic) {
        out << "guide progress: none received\n";
    } else {
        for (const auto& [group, step] : *proxy->m_curStepsDic) {
            // A group can have a saved step but no entry in m_curPoDic; that group is marked as
            // having nothing to run.
            const bool running = proxy->m_curPoDic && proxy->m_curPoDic->count(group);
            out << "guide group " << group << ": step " << step << (running ? "" : " (nothing to run)")
                << "\n";
        }
    }
    const NoviceView* view = mediator ? mediator->View() : nullptr;
    if (!view || view->m_path.empty()) {
        out << "guide overlay target: none\n";
    } else {
        out << "guide overlay target: " << view->m_path << (view->m_isDoing ? " (on screen)" : " (idle)")
            << "\n";
    }
}
