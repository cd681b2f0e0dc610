/*
 * Prints a text snapshot of the duel, the raid, the camps and the battle model. Stored facts come
 * from the proxies, and what the player sees comes from the widgets of each mediator's view.
 * Everything is looked up through the given facade or the static duel queries, and nothing is
 * changed. A mediator that is not registered and one whose window is hidden both come out as
 * closed. CampDump and BattleModelDump add their parts at the end.
 */
#include "features/battle/BattleDump.h"

#include <ostream>
#include <string>

#include "features/battle/arena/BattleModelDump.h"
#include "features/battle/camp/CampDump.h"
#include "features/battle/compete/CompeteInviteMediator.h"
#include "features/battle/compete/CompeteProxy.h"
#include "features/battle/compete/CompeteResultMediator.h"
#include "features/battle/compete/CompeteStartMediator.h"
#include "features/battle/hundred/ActivityHundredProxy.h"
#include "features/battle/hundred/windows/ActivityHundredCampInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredJoinCampMediator.h"
#include "features/battle/hundred/windows/ActivityHundredMonsterInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredRaidMatchMediator.h"
#include "features/battle/hundred/windows/ActivityHundredRankInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredResultInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredWaveInfoMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

namespace {

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// A view counts as shown only if its object and all its parents are active, so a window under a
// hidden parent is closed here; a null view is not shown.
bool Shown(const host::Component* view) { return view && view->GetGameObject().ActiveInHierarchy(); }

// One raid window: closed, or open with what describe says of its view.
template <class M, class Describe>
void RaidWindow(std::ostream& out, const host::Facade& facade, const char* what, Describe describe) {
    // A missing mediator yields a null view, which Shown turns down. describe runs only when the
    // window is shown, so it can take the view by reference.
    const auto* mediator = facade.RetrieveMediator<M>(M::NAME);
    const auto* view = mediator ? mediator->view() : nullptr;
    out << "battle: raid " << what << " "
        << (Shown(view) ? "open: " + describe(*view) : std::string("closed")) << "\n";
}

void WriteRaid(std::ostream& out, const host::Facade& facade) {
    // Without the raid proxy this line is left out, but the seven windows below are still listed.
    if (const auto* raid = facade.RetrieveProxy<ActivityHundredProxy>())
        out << "battle: raid camp " << raid->camp << ", wave " << raid->wave << " of " << raid->allWave
            << "\n";
    // The camp's name is a picture, so the name of its sprite is written instead of a text.
    RaidWindow<ActivityHundredJoinCampMediator>(
        out, facade, "join camp",
        [](const ActivityHundredJoinCampView& v) { return v.campName->sprite.name; });
    RaidWindow<ActivityHundredCampInfoMediator>(
        out, facade, "camp info", [](const ActivityHundredCampInfoView& v) {
            // With scores 120 and 95, wave 3 and a clock at 04:10 this reads "120 : 95, wave 3,
            // 04:10".
            return v.shadowScoreText->text + " : " + v.windyScoreText->text + ", wave " + v.waveText->text +
                   ", " + v.leftTimeText->text;
        });
    RaidWindow<ActivityHundredRaidMatchMediator>(
        out, facade, "match", [](const ActivityHundredRaidMatchView& v) { return v.leftTimeText->text; });
    RaidWindow<ActivityHundredMonsterInfoMediator>(
        out, facade, "monsters", [](const ActivityHundredMonsterInfoView& v) {
            return v.myMonsterNumText->text + " against " + v.oppositeMonsterNumText->text;
        });
    RaidWindow<ActivityHundredWaveInfoMediator>(
        out, facade, "wave result", [](const ActivityHundredWaveInfoView& v) {
            return v.waveText->text + ", score " + v.awardScoreText->text;
        });
    RaidWindow<ActivityHundredRankInfoMediator>(
        out, facade, "ranking", [](const ActivityHundredRankInfoView& v) {
            return v.shadowScoreText->text + " : " + v.windyScoreText->text + ", mine " + v.myScoreText->text;
        });
    RaidWindow<ActivityHundredResultInfoMediator>(
        out, facade, "result", [](const ActivityHundredResultInfoView& v) {
            return v.resultImg->sprite.name + ", " + v.shadowScoreText->text + " : " + v.windyScoreText->text;
        });
}

}  // namespace

void BattleDump::Write(std::ostream& out, const host::Facade& facade) {
    // These three duel facts are static on CompeteProxy, so the line is written even when the
    // facade holds no proxy.
    out << "battle: duel ring area " << YesNo(CompeteProxy::isInCompeteArea()) << ", arena "
        << YesNo(CompeteProxy::isCompeting()) << ", duels "
        << (CompeteProxy::getCompeteState() == CompeteState::ON ? "accepted" : "refused") << "\n";
    const CompeteProxy* proxy = facade.RetrieveProxy<CompeteProxy>();
    // A missing proxy and a proxy without a challenge give the same line, "none".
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
        // A missing mask or give-up button reads "no", just as a switched-off one does. The view
        // is already known to be shown, so ActiveSelf is enough to ask for the widget's own
        // switch.
        out << "battle: duel start open, digits [" << startView->Shown() << "], mask "
            << YesNo(startView->mask && startView->mask->GetGameObject().ActiveSelf()) << ", give-up "
            << YesNo(startView->btnGiveUp && startView->btnGiveUp->GetGameObject().ActiveSelf()) << "\n";
    } else {
        out << "battle: duel start closed\n";
    }
    const auto* result = facade.RetrieveMediator<CompeteResultMediator>(CompeteResultMediator::NAME);
    const CompeteResultView* resultView = result ? result->view() : nullptr;
    // A shown window without its picture is reported as closed, since there is no sprite name to
    // give.
    out << "battle: duel result "
        << (Shown(resultView) && resultView->img ? "open: " + resultView->img->sprite.name
                                                 : std::string("closed"))
        << "\n";
    WriteRaid(out, facade);
    CampDump::Write(out, facade);
    BattleModelDump::Write(out, facade);
}
