#include "features/battle/BattleDump.h"

#include <ostream>
#include <string>

#include "features/battle/camp/CampDump.h"
#include "features/battle/compete/CompeteInviteMediator.h"
#include "features/battle/compete/CompeteProxy.h"
#include "features/battle/compete/CompeteResultMediator.h"
#include "features/battle/compete/CompeteStartMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

namespace {

const char* YesNo(bool value) { return value ? "yes" : "no"; }

bool Shown(const host::Component* view) { return view && view->GetGameObject().ActiveInHierarchy(); }

}  // namespace

void BattleDump::Write(std::ostream& out, const host::Facade& facade) {
    out << "battle: duel ring area " << YesNo(CompeteProxy::isInCompeteArea()) << ", arena "
        << YesNo(CompeteProxy::isCompeting()) << ", duels "
        << (CompeteProxy::getCompeteState() == CompeteState::ON ? "accepted" : "refused") << "\n";
    const CompeteProxy* proxy = facade.RetrieveProxy<CompeteProxy>();
    if (proxy && proxy->getCompeteInviteInfo()) {
        const Message::CompeteInviteInfo& info = *proxy->getCompeteInviteInfo();
        out << "battle: duel last challenge " << info.inviteId << " " << info.name << " level " << info.lv
            << " clan " << info.clan << "\n";
    } else {
        out << "battle: duel last challenge none\n";
    }
    const auto* invite = facade.RetrieveMediator<CompeteInviteMediator>(CompeteInviteMediator::NAME);
    const CompeteInviteView* inviteView = invite ? invite->view() : nullptr;
    out << "battle: duel invitation "
        << (Shown(inviteView) ? "open: " + inviteView->txtInvite->text : "closed") << "\n";
    const auto* start = facade.RetrieveMediator<CompeteStartMediator>(CompeteStartMediator::NAME);
    const CompeteStartView* startView = start ? start->view() : nullptr;
    if (Shown(startView)) {
        out << "battle: duel start open, digits [" << startView->Shown() << "], mask "
            << YesNo(startView->mask && startView->mask->GetGameObject().ActiveSelf()) << ", give-up "
            << YesNo(startView->btnGiveUp && startView->btnGiveUp->GetGameObject().ActiveSelf()) << "\n";
    } else {
        out << "battle: duel start closed\n";
    }
    const auto* result = facade.RetrieveMediator<CompeteResultMediator>(CompeteResultMediator::NAME);
    const CompeteResultView* resultView = result ? result->view() : nullptr;
    out << "battle: duel result "
        << (Shown(resultView) && resultView->img ? "open: " + resultView->img->sprite.name
                                                 : std::string("closed"))
        << "\n";
    CampDump::Write(out, facade);
}
