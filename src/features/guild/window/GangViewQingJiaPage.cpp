// Leave in the guild window: an ordinary member asks for leave or ends it from the member page, and
// members with the leave right approve, refuse or revoke it in the approvals panel.

#include <memory>
#include <string>

#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangView.h"
#include "features/guild/window/GangViewMediator.h"
#include "features/guild/window/GangViewText.h"
#include "host/log/UserLines.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/tips/PopTips.h"

namespace {
using gang_text::Key;
using gang_text::Show;
using Member = std::shared_ptr<GangMemberVO>;
// Values of a member's off field. The code treats 0 as no leave at all, 1 as a request awaiting an
// answer and 2 as leave that has been approved.
constexpr std::int32_t kRequested = 1;
constexpr std::int32_t kOnLeave = 2;
}  // namespace

// Exactly one of the three buttons ends up visible. An ordinary member with off 0 can ask; with 1
// or 2 he can cancel, whether or not the request has been answered; anyone above kLeavePosition
// gets the approvals button instead.
void GangViewMediator::RefreshQingJiaState() {
    GangView* view = viewUI();
    if (!view || !Gang() || !Role()) return;
    const Member self = SelfMember();
    if (!self) return;
    const bool ordinary = self->position <= kLeavePosition;
    Show(view->btn_member_qingJia, ordinary && self->off < 1);
    Show(view->btn_member_cancelQingJia, ordinary && self->off >= 1);
    Show(view->btn_member_changeQingJia, !ordinary);
}

void GangViewMediator::AskForLeave() {
    GangProxy* gang = Gang();
    if (!Role() || !gang || !gang->gangVO) return;
    const Member self = SelfMember();
    if (!self) return;
    if (self->position != kLeavePosition) {
        PopTips::ShowPopTips(Key("Gang_zybzckysqqj"));
        return;
    }
    std::weak_ptr<GangViewMediator*> mediator = self_;
    // Copied now because the request is sent only when the player confirms. The callback fetches
    // the mediator and the model anew, since either may be gone by then.
    const std::int32_t guildId = gang->gangVO->id;
    MessageBox::Show(
        Key("Gang_sqqj"), Key("Gang_qjbpzhbhywlxsjtc"),
        [mediator, guildId] {
            const auto m = mediator.lock();
            if (GangProxy* model = m && *m ? (*m)->Gang() : nullptr) model->GuildOff(guildId, 1);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, Key("Tovan_qd"), Key("Tovan_qx"),
        CanvasLayerOption::System);
    host::UserLines::Say("guild: ask the guild for leave?");
}

// Sends 0 where AskForLeave sends 1, without a confirmation. The same call withdraws a pending
// request and ends an approved leave.
void GangViewMediator::CancelLeave() {
    GangProxy* gang = Gang();
    if (gang && gang->gangVO) gang->GuildOff(gang->gangVO->id, 0);
}

void GangViewMediator::OpenQingJia() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !Role() || !gang || !gang->gangVO || !SelfRights()) return;
    // The right is checked on the click, as the button is shown by position alone and a position
    // need not hold the leave right.
    if (!SelfHolds(GangProxy::kRightLeave)) {
        PopTips::ShowPopTips(Key("Gang_myqxwfzxccz"));
        return;
    }
    // Shown before the list is filled, because SayQingJia, at the end of that chain, stays silent
    // while the panel is hidden.
    Show(view->gb_qingJia, true);
    InitQingJiaList();
}

// Builds the rows afresh from the member list, so members whose off has gone back to 0 drop out
// and new requests appear.
void GangViewMediator::InitQingJiaList() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang || !view->qingJia_listScroll) return;
    std::vector<Member> leave;
    for (const Member& member : gang->gangMemberList)
        if (member->off != 0) leave.push_back(member);
    // The records go in before the counts are refreshed, since that step also reports the rows
    // through SayQingJia.
    view->qingJia_listScroll->SetDataProvider(MakeListRecords(leave));
    RefreshQingJiaTextData();
}

void GangViewMediator::RefreshQingJiaTextData() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang) return;
    std::int32_t approved = 0;
    std::int32_t pending = 0;
    for (const Member& member : gang->gangMemberList) {
        // Each comparison adds 1 or 0. Members with off 2, 1, 1 and 0 give one approved and two
        // pending.
        approved += member->off == kOnLeave;
        pending += member->off == kRequested;
    }
    gang_text::SetText(view->txt_qingJia_piZhunNum, std::to_string(approved));
    gang_text::SetText(view->txt_qingJia_weiChuLiNum, std::to_string(pending));
    SayQingJia();
}

// An answer below 1 rebuilds the list, because a refused or revoked member no longer belongs in
// it. An approval keeps the same rows and only redraws them, with the counts updated. The member
// lists are redrawn in both cases.
void GangViewMediator::RefreshQingJiaData(std::int32_t isAccept) {
    GangView* view = viewUI();
    if (!view) return;
    if (isAccept < 1) {
        InitQingJiaList();
    } else {
        if (view->qingJia_listScroll && view->qingJia_listScroll->GetDataProvider())
            view->qingJia_listScroll->RefreshDataProvider();
        RefreshQingJiaTextData();
    }
    RedrawMemberLists();
}

// A null answer counts as 0 and so takes the full rebuild, which does not rely on the existing
// rows still being right.
void GangViewMediator::OnHandleQingJiaSucceeded(const std::int32_t* isAccept) {
    RefreshQingJiaData(isAccept ? *isAccept : 0);
    RefreshRedPoint();
}

// Takes the two counts from the labels, so it has to run after RefreshQingJiaTextData has set
// them. Records that do not hold a member are passed over.
void GangViewMediator::SayQingJia() {
    GangView* view = viewUI();
    if (!view || !gang_text::Shown(view->gb_qingJia)) return;
    std::string rows;
    if (view->qingJia_listScroll && view->qingJia_listScroll->GetDataProvider())
        for (const ListRecord& record : *view->qingJia_listScroll->GetDataProvider())
            if (const Member member = record.As<GangMemberVO>())
                rows += (rows.empty() ? "" : ", ") + member->name +
                        (member->off == kOnLeave ? " on leave" : " asks");
    host::UserLines::Say("guild: leave approved " + view->txt_qingJia_piZhunNum->text + ", pending " +
                         view->txt_qingJia_weiChuLiNum->text + ": " + (rows.empty() ? "none" : rows));
}
