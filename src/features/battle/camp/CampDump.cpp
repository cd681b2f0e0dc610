/*
 * Writes the camp state as plain text lines, each starting with "battle:". It goes from the model
 * to the views: first the record and scores held by CampProxy, then what the two mediators' panels
 * show at this moment. The facade is asked for the proxy and the mediators, and a missing one is
 * tolerated, so a dump can be taken before the camp views exist. Nothing is changed here, and the
 * panels are read only once they are known to be on screen.
 */
#include "features/battle/camp/CampDump.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "features/battle/camp/CampProxy.h"
#include "features/battle/camp/fight/CampFightInfoMediator.h"
#include "features/battle/camp/result/MainCampFightResultMediator.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"

namespace {

// A null part counts as hidden, so callers may pass a view that was not built. ActiveInHierarchy
// also covers parents: a part that is on itself but sits under a hidden parent is reported as
// closed.
bool Shown(const host::Component* part) { return part && part->GetGameObject().ActiveInHierarchy(); }
bool Shown(const host::GameObject* part) { return part && part->ActiveInHierarchy(); }

// The number the streak panel draws: the name of its last drawn row of digits.
std::string Drawn(const MainCampkillcountPanel& panel) {
    // The empty check must come first, because the last child is taken at ChildCount() - 1, which
    // would be -1 with no rows. With three rows the name comes from child 2.
    if (!panel.m_GoNumRoot || panel.m_GoNumRoot->ChildCount() == 0) return "none";
    return panel.m_GoNumRoot->GetChild(panel.m_GoNumRoot->ChildCount() - 1).Name();
}

}  // namespace

void CampDump::Write(std::ostream& out, const host::Facade& facade) {
    const CampProxy* camp = facade.RetrieveProxy<CampProxy>();
    // Without the proxy both the record line and the score line are left out, while the view lines
    // below are still written.
    if (camp) {
        const CampVO& r = camp->m_campVO;
        out << "battle: camp record shares " << r.m_zhangJianNum << "/" << r.m_yinRenNum << ", camp "
            << r.m_camp << ", rank " << r.m_grade << " exp " << r.m_exp << ", kills " << r.m_killNum << "/"
            << r.m_maxKillNum << ", limit " << r.m_limitCamp << ", recommended " << r.m_recommendCamp
            << ", change price " << r.m_needGold << ", camp ground " << r.m_jinDiID << ", red points "
            << (camp->haveRewardToReceive() ? "reward" : "-") << "/"
            << (camp->canGradePointExp() ? "rank-up" : "-") << "\n";
        out << "battle: camp scores";
        // PvpScores is a pointer, so "none" means no scores are held. Scores that are all zero
        // still print as zeros.
        if (camp->PvpScores) {
            for (const std::int32_t score : *camp->PvpScores) out << " " << score;
        } else {
            out << " none";
        }
        out << "\n";
    }
    const auto* fight = facade.RetrieveMediator<CampFightInfoMediator>(CampFightInfoMediator::NAME);
    const CampFightInfoPanel* panel = fight ? fight->panelView() : nullptr;
    if (Shown(panel)) {
        out << "battle: camp panel open: " << panel->m_TxtName->text << ", bar "
            << panel->m_ImgBarAsset->fillAmount << ", kills " << panel->m_TxtKillCount->text << ", deaths "
            << panel->m_TxtKilledCount->text << ", held " << panel->m_TxtCtrlCampBlue->text << " / "
            << panel->m_TxtCtrlCampRed->text << "\n";
    } else {
        out << "battle: camp panel closed\n";
    }
    const CampPVPBar* bar = fight ? fight->bar() : nullptr;
    // The bar and its container are tested separately, since the container can be switched off
    // while the bar object itself stays active.
    if (Shown(bar) && Shown(bar->m_GoContainer)) {
        out << "battle: camp stronghold bar " << bar->m_Blue->fillAmount << "\n";
    } else {
        out << "battle: camp stronghold bar hidden\n";
    }
    const auto* results =
        facade.RetrieveMediator<MainCampFightResultMediator>(MainCampFightResultMediator::NAME);
    const MainCampFightResultPanel* banner = results ? results->resultView() : nullptr;
    // Both branches must yield std::string for the conditional to compile. The waiting count is
    // independent of the banner, so a closed banner can still be followed by a number above 0.
    out << "battle: camp banner "
        << (Shown(banner) ? "open: " + banner->m_TxtTitle->text : std::string("closed")) << ", waiting "
        << (results ? results->Queued() : 0) << "\n";
    const MainCampkillcountPanel* streak = results ? results->killCountView() : nullptr;
    out << "battle: camp streak " << (Shown(streak) ? Drawn(*streak) : std::string("closed")) << "\n";
}
