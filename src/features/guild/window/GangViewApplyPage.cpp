// The applications panel of the guild window: the players who applied to join, every one chosen at
// first, and accepting or refusing those chosen.

#include <memory>
#include <string>

#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangView.h"
#include "features/guild/window/GangViewMediator.h"
#include "features/guild/window/GangViewText.h"
#include "host/log/UserLines.h"
#include "host/widgets/Canvas.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/tips/PopTips.h"

namespace {
using gang_text::Show;
using Member = std::shared_ptr<GangMemberVO>;

// The applicants bound to the list, in list order.
std::vector<Member> Bound(const DynamicInfinityListRenderer* list) {
    // A missing list or one without data gives an empty result, so callers can loop without a
    // check. Records of another type are skipped, so a position here may differ from the row
    // number.
    std::vector<Member> members;
    if (!list || !list->GetDataProvider()) return members;
    for (const ListRecord& record : *list->GetDataProvider())
        if (const Member member = record.As<GangMemberVO>()) members.push_back(member);
    return members;
}
}  // namespace

// A guild whose valid is 0 refreshes the guild information instead. Without a gangVO the applicant
// list is still refreshed.
void GangViewMediator::RefreshApplyOrResponeListData() {
    GangProxy* gang = Gang();
    if (!gang) return;
    if (gang->gangVO && gang->gangVO->valid == 0) {
        RefreshGangInfo();
        return;
    }
    RefreshApplyListData();
    RefreshRedPoint();
}

// The new records are set before the report, because SayApplications reads the applicants back
// from the list. Nothing is reported while the panel is hidden.
void GangViewMediator::RefreshApplyListData() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang || !view->shenQing_listScroll) return;
    view->shenQing_listScroll->SetDataProvider(MakeListRecords(gang->gangApplyMemberList));
    if (gang_text::Shown(view->gb_shenQing)) SayApplications();
}

void GangViewMediator::OpenApplications() {
    GangView* view = viewUI();
    if (!view || !view->gb_shenQing) return;
    Show(view->gb_shenQing, true);
    Show(view->img_shenQing_allSelected, true);
    // The flag is set on the applicant objects themselves, so the cells have to be refreshed
    // afterwards to show it.
    for (const Member& member : Bound(view->shenQing_listScroll)) member->isSelected = true;
    if (view->shenQing_listScroll && view->shenQing_listScroll->GetDataProvider())
        view->shenQing_listScroll->RefreshDataProvider();
    SayApplications();
}

void GangViewMediator::SelectAllApplications() {
    GangView* view = viewUI();
    if (!view) return;
    // The tick's visibility is the stored state: hidden means this click chooses everyone, shown
    // means it clears everyone. Clicks on single rows leave the tick unchanged.
    const bool all = !gang_text::Shown(view->img_shenQing_allSelected);
    Show(view->img_shenQing_allSelected, all);
    for (const Member& member : Bound(view->shenQing_listScroll)) member->isSelected = all;
    if (view->shenQing_listScroll && view->shenQing_listScroll->GetDataProvider())
        view->shenQing_listScroll->RefreshDataProvider();
}

// Flips the clicked applicant only if its roleId is still in the bound list. The break matters: a
// second record with the same id would flip the choice back.
void GangViewMediator::OnSelectTargetApplyListHandler(DynamicInfinityItem* item) {
    GangView* view = viewUI();
    if (!item || !view || !view->shenQing_listScroll) return;
    const Member clicked = item->DataIf<GangMemberVO>();
    if (!clicked) return;
    if (!clicked) return;
    for (const Member& member : Bound(view->shenQing_listScroll))
        if (member->roleId == clicked->roleId) {
            clicked->isSelected = !clicked->isSelected;
            break;
        }
    if (view->shenQing_listScroll->GetDataProvider()) view->shenQing_listScroll->RefreshDataProvider();
}

void GangViewMediator::SendGuildDealwithApplication(bool isApply) {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang || !gang->gangVO || !view->shenQing_listScroll) return;
    // Emptied first so that a choice left from an earlier request is not sent again.
    applicationList.clear();
    for (const Member& member : Bound(view->shenQing_listScroll))
        if (member->isSelected) applicationList.push_back(member);
    if (applicationList.empty()) {
        PopTips::ShowPopTips(gang_text::Key("Gang_qxzczx"));
        return;
    }
    // The list is passed by address and is a member of the mediator, so it outlives this call; the
    // success handler clears it.
    gang->GuildDealwithApplication(gang->gangVO->id, &applicationList, isApply ? 1 : 0);
}

void GangViewMediator::OnHandleApplySucceeded(const std::int32_t* accept) {
    applicationList.clear();
    RefreshApplyListData();
    // Accepting can add members, so the member list is refreshed only for a positive value. A null
    // or 0 updates just the applications and the red point.
    if (accept && *accept > 0) RefreshMemberListData();
    RefreshRedPoint();
}

void GangViewMediator::SayApplications() {
    GangView* view = viewUI();
    if (!view) return;
    // The separator is added only once rows has text. Two applicants give "A level 30 (chosen), B
    // level 12".
    std::string rows;
    for (const Member& member : Bound(view->shenQing_listScroll))
        rows += (rows.empty() ? "" : ", ") + member->name + " level " + std::to_string(member->level) +
                (member->isSelected ? " (chosen)" : "");
    host::UserLines::Say("guild: applications " + (rows.empty() ? std::string("none") : rows));
}
