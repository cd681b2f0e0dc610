// The member page of the guild window: the guild's members in a base and a detailed view, online
// members first, sorted by any column; a row opens the operation menu on another player, and the
// button row leads to the applications, the declaration, the rights, leave and leaving.

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/guild/model/GangMemberOrder.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangMemberInfo.h"
#include "features/guild/window/GangView.h"
#include "features/guild/window/GangViewMediator.h"
#include "features/guild/window/GangViewText.h"
#include "glm/vec3.hpp"
#include "host/log/UserLines.h"
#include "host/scene/Transform.h"
#include "host/text/TextCollator.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {
using N = NotificationConstant;
using gang_text::SetText;
using gang_text::Show;
using Member = std::shared_ptr<GangMemberVO>;

// Where the applications button stands beside the declaration button, and alone.
constexpr glm::vec3 kApplicationsBesideDeclaration{-157, -259, 0};
// The applications button moves from x -157 to -32 when the declaration button is absent, so no
// gap is left in the row.
constexpr glm::vec3 kApplicationsAlone{-32, -259, 0};

// The value a column compares; names compare by the collator, the rest as numbers.
using MemberKey = std::int64_t (*)(const GangMemberVO&);
// Ties a column to the mediator field that holds its direction. The pointer to member lets one
// sort routine flip and read the flag of whichever column was pressed.
struct SortColumn {
    bool GangViewMediator::*desc;
    MemberKey key;  // nullptr: the name
};
// The state column: online by the member's times alone, the player's own record too.
std::int64_t OnlineKey(const GangMemberVO& m) { return m.IsOnline() ? 1 : 0; }
// The position in the table is the column number SortMembers receives, and it must match both the
// header order in the view and the parameter order of SetMemberBaseDataSortState.
constexpr std::array<SortColumn, GangView::kSortColumns> kBaseColumns{{
    {&GangViewMediator::isSortMemberNameDesc, nullptr},
    {&GangViewMediator::isSortMemberBasePositionDesc,
     [](const GangMemberVO& m) -> std::int64_t { return m.position; }},
    {&GangViewMediator::isSortMemberBaseLevelDesc,
     [](const GangMemberVO& m) -> std::int64_t { return m.level; }},
    {&GangViewMediator::isSortMemberBaseJobDesc,
     [](const GangMemberVO& m) -> std::int64_t { return m.clan; }},
    {&GangViewMediator::isSortMemberBaseFightNumDesc,
     [](const GangMemberVO& m) -> std::int64_t { return m.power; }},
    {&GangViewMediator::isSortMemberBaseStateDesc, &OnlineKey},
}};
// Follows the parameter order of SetMemberDetailedDataSortState. The name column shares its
// direction flag with the base table; the other columns have their own.
constexpr std::array<SortColumn, GangView::kSortColumns> kDetailedColumns{{
    {&GangViewMediator::isSortMemberNameDesc, nullptr},
    {&GangViewMediator::isSortMemberDetailedPositionDesc,
     [](const GangMemberVO& m) -> std::int64_t { return m.position; }},
    {&GangViewMediator::isSortMemberDetailedBenZhouZiJinDesc,
     [](const GangMemberVO& m) -> std::int64_t { return m.gold; }},
    {&GangViewMediator::isSortMemberDetailedBenZhouNeiZhengDesc,
     [](const GangMemberVO& m) -> std::int64_t { return m.buildCount; }},
    {&GangViewMediator::isSortMemberDetailedBenZhouZhenyingDesc,
     [](const GangMemberVO& m) -> std::int64_t { return m.campCount; }},
    {&GangViewMediator::isSortMemberDetailedTimeDesc,
     [](const GangMemberVO& m) -> std::int64_t { return m.joinSec; }},
}};

// Has to stay a strict comparison: equal values must give false both ways round, or std::sort has
// undefined behaviour.
bool Less(const SortColumn& column, const GangMemberVO& a, const GangMemberVO& b) {
    if (!column.key) return host::TextCollator::Compare(a.name, b.name) < 0;
    return column.key(a) < column.key(b);
}

// A list that has not been given data yet has nothing to redraw and is passed over.
void Redraw(DynamicInfinityListRenderer* list) {
    if (list && list->GetDataProvider()) list->RefreshDataProvider();
}

// Gives a header at most one arrow. With the level column sorted downwards, shown[2] and desc[2]
// are both true, so header 2 shows its down arrow and the other headers show none.
void DrawArrows(const std::array<GangView::SortHeader, GangView::kSortColumns>& headers,
                const std::array<bool, GangView::kSortColumns>& shown,
                const std::array<bool, GangView::kSortColumns>& desc) {
    for (std::size_t i = 0; i < headers.size(); ++i) {
        Show(headers[i].up, shown[i] && !desc[i]);
        Show(headers[i].down, shown[i] && desc[i]);
    }
}
}  // namespace

std::shared_ptr<GangMemberVO> GangViewMediator::SelfMember() {
    GangProxy* gang = Gang();
    RoleInfoProxy* role = Role();
    // A missing proxy gives null, the same answer as a player who is not in the member list, so
    // callers have one case to handle.
    return gang && role ? gang->GetGangMemberVO(role->roleBaseInfo().roleid) : nullptr;
}

const std::vector<std::int32_t>* GangViewMediator::SelfRights() {
    GangProxy* gang = Gang();
    const Member self = SelfMember();
    // gang needs no check of its own here: SelfMember returns a record only when the guild proxy
    // exists. gangVO can still be null and is tested.
    return self && gang->gangVO ? gang->gangVO->RightsOf(self->position) : nullptr;
}

bool GangViewMediator::SelfHolds(std::int32_t right) {
    const std::vector<std::int32_t>* rights = SelfRights();
    // Missing rights count as not holding the right, so an unknown position is granted nothing.
    return rights && std::find(rights->begin(), rights->end(), right) != rights->end();
}

// Brings the member page back to its base view each time the tab is chosen, whatever view or
// sorting was left behind.
void GangViewMediator::InitMemberData() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    if (!view || !gang) return;
    // Counts by the members' own times, so 3 online out of 12 shows as 3/12. The player's own
    // record gets no special treatment here, unlike in SayMembers.
    const auto online = std::count_if(gang->gangMemberList.begin(), gang->gangMemberList.end(),
                                      [](const Member& m) { return m->IsOnline(); });
    SetText(view->txt_member_onlineNum,
            std::to_string(online) + "/" + std::to_string(gang->gangMemberList.size()));
    if (view->tog_member_base) view->tog_member_base->SetIsOn(true);
    if (view->tog_member_detailed) view->tog_member_detailed->SetIsOn(false);
    // The points start hidden; RefreshRedPoint lights them again for a position that holds the
    // matching right.
    Show(view->img_member_shenqing_redPoint, false);
    Show(view->img_member_qingJia_redPoint, false);
    // Forces the switch below to run. If the base view were still recorded as current,
    // SeletcMemberPage would return at once and the old sorting would stay.
    curMemberPageIndex = -1;
    gangPowerList.clear();
    RefreshMemberState();
    SeletcMemberPage(kMemberBase);
    RefreshQingJiaState();
}

void GangViewMediator::SeletcMemberPage(std::int32_t index) {
    GangView* view = viewUI();
    // Choosing the view already shown is ignored, which also keeps its column sort.
    if (!view || !Gang() || index == curMemberPageIndex) return;
    curMemberPageIndex = index;
    // Must be tested before ClearMemberSortData, which sets isFind back to false. After a column
    // sort both lists are rebuilt in the default order, so the view being opened does not show
    // rows that disagree with its cleared arrows.
    if (isFind) RefreshMemberListData();
    ClearMemberSortData();
    const bool base = index == kMemberBase;
    Show(view->gb_member_baseBack, base);
    Show(view->gb_member_baseScroll, base);
    Show(view->gb_member_xiangXiBack, !base);
    Show(view->gb_member_detailedScroll, !base);
}

// Passes true for the default order and false after a column sort, when the member list has
// already been put in the wanted order. Without a role record the player's id is given as 0. Being
// const, it falls back to the current proxies without storing them.
std::vector<std::shared_ptr<GangMemberVO>> GangViewMediator::GetMemberSortList(bool isPositionSort) const {
    const GangProxy* gang = mProxy ? mProxy : GangProxy::Current();
    RoleInfoProxy* role = roleProxy ? roleProxy : RoleInfoProxy::Current();
    if (!gang) return {};
    return GangMemberOrder::OnlineFirst(gang->gangMemberList, role ? role->roleBaseInfo().roleid : 0,
                                        isPositionSort);
}

void GangViewMediator::RefreshMemberListData() {
    GangView* view = viewUI();
    if (!view || !Gang()) return;
    const auto list = MakeListRecords(GetMemberSortList(true));
    // Both views get the same records, so they list the same members in the same order until a
    // column sort changes one of them.
    for (DynamicInfinityListRenderer* scroll : {view->member_baseScroll, view->member_detailedScroll})
        if (scroll) scroll->SetDataProvider(list);
    // A refresh also arrives while another page is open; the rows are reported only when the
    // player can see them.
    if (curPageIndex == kPageMember && view->gb_member && view->gb_member->GetGameObject().ActiveSelf())
        SayMembers();
}

void GangViewMediator::RefreshMemberSortListData(bool isBase) {
    GangView* view = viewUI();
    if (!view || !Gang()) return;
    DynamicInfinityListRenderer* scroll = isBase ? view->member_baseScroll : view->member_detailedScroll;
    if (!scroll) return;
    // Only the view that was sorted gets the new order. The other one catches up when it is
    // opened, because isFind makes SeletcMemberPage rebuild both.
    scroll->SetDataProvider(MakeListRecords(GetMemberSortList(false)));
    scroll->RefreshDataProvider();
    SayMembers();
}

// Resets directions, arrows and the chosen row, but does not reorder the rows. Callers that want
// the default order back also call RefreshMemberListData.
void GangViewMediator::ClearMemberSortData() {
    GangView* view = viewUI();
    if (!view || !Gang()) return;
    for (const SortColumn& column : kBaseColumns) this->*column.desc = false;
    for (const SortColumn& column : kDetailedColumns) this->*column.desc = false;
    isFind = false;
    for (DynamicInfinityListRenderer* scroll : {view->member_baseScroll, view->member_detailedScroll}) {
        if (!scroll || !scroll->GetDataProvider()) continue;
        // The selection lives in the member records, not in the list, so it has to be cleared
        // record by record before the redraw.
        for (const ListRecord& record : *scroll->GetDataProvider())
            if (const Member member = record.As<GangMemberVO>()) member->isSelected = false;
        scroll->RefreshDataProvider();
    }
    // All false hides the arrows altogether, which marks the default order.
    SetMemberBaseDataSortState(false, false, false, false, false, false);
    SetMemberDetailedDataSortState(false, false, false, false, false, false);
}

// The arguments say which headers carry an arrow; whether it points up or down comes from the
// direction flags. A flag must therefore be changed before this is called.
void GangViewMediator::SetMemberBaseDataSortState(bool name, bool position, bool level, bool job,
                                                  bool fightNum, bool state) {
    GangView* view = viewUI();
    if (!view || !Gang()) return;
    std::array<bool, GangView::kSortColumns> desc{};
    for (std::size_t i = 0; i < desc.size(); ++i) desc[i] = this->*kBaseColumns[i].desc;
    DrawArrows(view->baseSortHeaders, {name, position, level, job, fightNum, state}, desc);
}

// Works as the base version does, with the detailed table's flags and headers.
void GangViewMediator::SetMemberDetailedDataSortState(bool name, bool position, bool benZhouZiJin,
                                                      bool benZhouNeiZheng, bool benZhouZhenying, bool time) {
    GangView* view = viewUI();
    if (!view || !Gang()) return;
    std::array<bool, GangView::kSortColumns> desc{};
    for (std::size_t i = 0; i < desc.size(); ++i) desc[i] = this->*kDetailedColumns[i].desc;
    DrawArrows(view->detailedSortHeaders,
               {name, position, benZhouZiJin, benZhouNeiZheng, benZhouZhenying, time}, desc);
}

void GangViewMediator::SortMembers(bool isBase, std::size_t column) {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    // The column is checked before it indexes the tables, and an empty guild returns before a
    // direction is flipped.
    if (!view || !gang || column >= GangView::kSortColumns || gang->gangMemberList.empty()) return;
    const SortColumn& sort = (isBase ? kBaseColumns : kDetailedColumns)[column];
    // The direction flips before sorting. Flags start at false, so the first press sorts downwards
    // and the second upwards: levels 30, 50, 40 become 50, 40, 30 and then 30, 40, 50, before
    // GetMemberSortList moves online members to the front.
    const bool desc = this->*sort.desc = !(this->*sort.desc);
    // Sorts the proxy's own list in place, so other readers of that list see the new order too.
    // Descending swaps the arguments instead of negating the result, which keeps equal members
    // equivalent. Members with equal values may change places, as std::sort is not stable.
    std::sort(gang->gangMemberList.begin(), gang->gangMemberList.end(),
              [&sort, desc](const Member& a, const Member& b) {
                  return desc ? Less(sort, *b, *a) : Less(sort, *a, *b);
              });
    // The list was reordered directly through its public field, so the proxy has to be told.
    gang->MembersChanged();
    isFind = true;
    // One sort column at a time: the pressed header gets its arrow and the other five lose theirs.
    std::array<bool, GangView::kSortColumns> only{};
    only[column] = true;
    if (isBase)
        SetMemberBaseDataSortState(only[0], only[1], only[2], only[3], only[4], only[5]);
    else
        SetMemberDetailedDataSortState(only[0], only[1], only[2], only[3], only[4], only[5]);
    RefreshMemberSortListData(isBase);
}

// Shows the declaration button for right 2 and the applications button for right 6, the two
// entries of powerList. Without a rights list both are hidden and the position is left alone.
void GangViewMediator::RefreshMemberState() {
    GangView* view = viewUI();
    if (!view || !Gang()) return;
    const std::vector<std::int32_t>* rights = SelfRights();
    const auto holds = [rights](std::int32_t right) {
        return rights && std::find(rights->begin(), rights->end(), right) != rights->end();
    };
    const bool declaration = holds(powerList[0]);
    Show(view->btn_member_xuanYan, declaration);
    Show(view->btn_member_shenQing, holds(powerList[1]));
    if (rights && view->btn_member_shenQing)
        view->btn_member_shenQing->GetTransform().SetLocalPosition(
            declaration ? kApplicationsBesideDeclaration : kApplicationsAlone);
}

void GangViewMediator::ShowBaseTips(DynamicInfinityItem* item) {
    if (GangView* view = viewUI()) ChooseMember(item, view->member_baseScroll);
}

void GangViewMediator::ShowDetailedTips(DynamicInfinityItem* item) {
    if (GangView* view = viewUI()) ChooseMember(item, view->member_detailedScroll);
}

void GangViewMediator::ChooseMember(DynamicInfinityItem* item, DynamicInfinityListRenderer* scroll) {
    if (!item) return;
    const Member member = item->DataIf<GangMemberVO>();
    if (!member) return;
    RoleInfoProxy* role = Role();
    // The player's own row cannot be chosen, since the menu it would open is meant for other
    // players.
    if (!member || (role && member->roleId == role->roleBaseInfo().roleid)) return;
    if (scroll && scroll->GetDataProvider()) {
        // Compares the record pointers, so choosing one row also clears the earlier choice in the
        // same pass.
        for (const ListRecord& record : *scroll->GetDataProvider())
            if (const Member bound = record.As<GangMemberVO>()) bound->isSelected = bound == member;
        scroll->RefreshDataProvider();
    }
    // The operation menu on another player answers this; until that menu is built, nobody hears it.
    NotifyFacade(N::ROLE_OPERATION_VIEW_SHOW, member->roleId);
    host::UserLines::Say("guild: the member " + member->name + " is chosen");
}

// Redraws the rows already there, which is enough when a member's fields have changed. It does not
// pick up members who joined or left, or a new order; RefreshMemberListData does that.
void GangViewMediator::RedrawMemberLists() {
    if (GangView* view = viewUI()) {
        Redraw(view->member_baseScroll);
        Redraw(view->member_detailedScroll);
    }
}

void GangViewMediator::OnKickOffSucceeded() {
    if (!viewUI()) return;
    // The sort state is cleared first, then the rows are rebuilt from the current member list in
    // the default order, so no arrow is left over a list it does not describe.
    ClearMemberSortData();
    RefreshMemberListData();
}

void GangViewMediator::SayMembers() {
    GangView* view = viewUI();
    if (!view || !Gang()) return;
    // A view index of -1, before a view has been chosen, is treated as the base view.
    DynamicInfinityListRenderer* scroll =
        curMemberPageIndex == kMemberDetailed ? view->member_detailedScroll : view->member_baseScroll;
    std::string rows;
    RoleInfoProxy* role = Role();
    const std::int64_t selfId = role ? role->roleBaseInfo().roleid : 0;
    if (scroll && scroll->GetDataProvider())
        for (const ListRecord& record : *scroll->GetDataProvider()) {
            const Member member = record.As<GangMemberVO>();
            if (!member) continue;
            // The player is reading the list and so counts as online, even if the times in the
            // record say otherwise.
            const bool online = member->roleId == selfId || member->IsOnline();
            rows += (rows.empty() ? "" : ", ") + member->name + " " +
                    GangMemberInfo::PositionName(member->position) + (online ? " online" : " offline") +
                    (member->off == 2 ? " on leave" : "");
        }
    std::string buttons;
    // Lists the buttons that are showing, so the line also reveals which rights and leave state
    // the player currently has.
    for (const auto& [button, name] :
         {std::pair{view->btn_member_shenQing, "applications"},
          std::pair{view->btn_member_xuanYan, "declaration"}, std::pair{view->btn_member_quanXian, "rights"},
          std::pair{view->btn_member_qingJia, "ask for leave"},
          std::pair{view->btn_member_cancelQingJia, "cancel leave"},
          std::pair{view->btn_member_changeQingJia, "leave approvals"},
          std::pair{view->btn_member_quit, "leave the guild"}})
        if (gang_text::Shown(button)) buttons += (buttons.empty() ? "" : ", ") + std::string(name);
    host::UserLines::Say(
        "guild: members " + (view->txt_member_onlineNum ? view->txt_member_onlineNum->text : "") +
        " online, " + (curMemberPageIndex == kMemberDetailed ? "detailed" : "base") +
        " view: " + (rows.empty() ? "none" : rows) + "; buttons " + (buttons.empty() ? "none" : buttons));
}
