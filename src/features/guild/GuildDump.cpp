/*
 * Writes the guild model, then the state of the guild window, as text lines that begin with
 * "guild". GangProxy supplies the own guild, members, applicants and list entries; without it the
 * dump stops after one line. The window's part comes from its mediator and depends on whether a
 * view is open.
 */
#include "features/guild/GuildDump.h"

#include <ostream>

#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangViewMediator.h"
#include "host/mvc/Facade.h"

namespace {

// Members and applicants share this format; what is the word that tells them apart, as in "guild
// applicant 7".
void Member(std::ostream& out, const char* what, const GangMemberVO& member) {
    out << "guild " << what << " " << member.roleId << " " << member.name << " position=" << member.position
        << " level=" << member.level << " online=" << (member.IsOnline() ? 1 : 0) << " off=" << member.off
        << "\n";
}

}  // namespace

void GuildDump::Write(std::ostream& out, const host::Facade& facade) {
    const GangProxy* gang = facade.RetrieveProxy<GangProxy>();
    if (!gang) {
        out << "guild: no model\n";
        return;
    }
    if (const GangProxy::Gang& own = gang->gangVO) {
        // The needed figure comes from a static call, not from this guild's record.
        out << "guild own id=" << own->id << " name=" << own->name << " valid=" << own->valid
            << " members=" << own->memberAmount << " needed=" << GangProxy::getCreateMaxNum()
            << " buildings=" << own->building1Lv << "," << own->building2Lv << "," << own->building3Lv << ","
            << own->building4Lv << " gold=" << own->gold << " wood=" << own->wood << " silver=" << own->silver
            << " notice=" << own->notice << "\n";
    } else {
        out << "guild own: none\n";
    }
    for (const GangProxy::Member& member : gang->gangMemberList) Member(out, "member", *member);
    for (const GangProxy::Member& member : gang->gangApplyMemberList) Member(out, "applicant", *member);
    // The level printed for an entry is that of its first building.
    for (const GangProxy::Entry& entry : gang->gangInfoList)
        out << "guild entry " << entry->id << " " << entry->name << " valid=" << entry->valid
            << " members=" << entry->memberAmount << " level=" << entry->building1Lv
            << " camp=" << entry->camp << " applied=" << entry->inApply << " responded=" << entry->inResponse
            << "\n";
    const auto* window = facade.RetrieveMediator<GangViewMediator>(GangViewMediator::NAME);
    // Without a mediator nothing is written about the window, while a mediator without a view
    // gives "closed", so the output tells the two apart.
    if (!window) return;
    if (!window->viewUI()) {
        out << "guild window: closed\n";
        return;
    }
    out << "guild window: page " << window->PageName();
    // The view is printed for the member page alone, and a value other than kMemberDetailed reads
    // as "base".
    if (window->curPageIndex == GangViewMediator::kPageMember)
        out << " view="
            << (window->curMemberPageIndex == GangViewMediator::kMemberDetailed ? "detailed" : "base");
    if (window->curPageIndex == GangViewMediator::kPageBuilding) out << " building=" << window->curBuildingId;
    out << "\n";
}
