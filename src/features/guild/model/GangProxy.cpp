/*
 * Applies the server's guild answers to the client's model and tells the screens by facade
 * notifications. Many answers carry only a result, so their handlers take the guild, role,
 * position or text from the fields the request filled, which must still hold those values when the
 * answer comes. Members, applicants and list entries are shared records found by a linear search,
 * so a change made through a found pointer shows in the list as well. Handlers update the model
 * first where screens need the new values, and most ignore an answer whose result is not 1.
 */
#include "features/guild/model/GangProxy.h"

#include <algorithm>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/chat/ChatProxy.h"
#include "features/guild/model/GangParams.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;

// Points into the role proxy, which owns the data; null without that proxy, so callers check it
// each time.
RoleBaseInfoVO* Role() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

std::int64_t SelfId() {
    const RoleBaseInfoVO* role = Role();
    return role ? role->roleid : 0;
}

// Erases at most one record, the first with that id, and does nothing if there is none. Others who
// share the record keep it.
template <class List>
void RemoveFirst(List& list, std::int64_t roleId) {
    const auto found =
        std::find_if(list.begin(), list.end(), [roleId](const auto& m) { return m->roleId == roleId; });
    if (found != list.end()) list.erase(found);
}

}  // namespace

GangProxy::GangProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

GangProxy* GangProxy::Current() { return host::Registered<GangProxy>(); }

GangProxy::Member GangProxy::GetGangMemberVO(std::int64_t roleId) const {
    for (const Member& member : gangMemberList)
        if (member->roleId == roleId) return member;
    return nullptr;
}

std::int32_t GangProxy::GetGangMemberPositionNum(std::int32_t position) const {
    return static_cast<std::int32_t>(
        std::count_if(gangMemberList.begin(), gangMemberList.end(),
                      [position](const Member& m) { return m->position == position; }));
}

// A guild id alone is not enough: the role can hold one before the own guild record has arrived,
// or while the guild is still being founded.
bool GangProxy::haveGuild() const {
    const RoleBaseInfoVO* role = Role();
    return role && role->guildId > 0 && gangVO && gangVO->valid == 1;
}

std::int32_t GangProxy::getCreateMaxNum() {
    const auto row = GangParams::Row(GangParams::kFounding);
    return row ? GangParams::FoundingNeeded(*row).value_or(0) : 0;
}

// Goes from the role id to the member record, from there to the position and then to that
// position's rights in the guild record, so both the member list and the guild record must have
// arrived.
const std::vector<std::int32_t>* GangProxy::SelfRights() const {
    const Member self = GetGangMemberVO(SelfId());
    if (!self || !gangVO) return nullptr;
    return gangVO->RightsOf(self->position);
}

void GangProxy::SetGangMemberData(const GangMemberVO& values, MemberSource source) {
    std::vector<Member>* target = nullptr;
    if (source == MemberSource::Applications)
        target = &gangApplyMemberList;
    else if (isQuerySelfGang)
        target = &gangMemberList;
    // With no target list the pointer is null and the count stays, as the member list isn't
    // touched.
    if (target == &gangMemberList) MembersChanged();
    if (target) {
        // A known member is overwritten inside the shared record rather than replaced, so screens
        // that hold it see the new values.
        auto found = std::find_if(target->begin(), target->end(),
                                  [&](const Member& m) { return m->roleId == values.roleId; });
        if (found == target->end()) {
            target->push_back(std::make_shared<GangMemberVO>(values));
        } else {
            // The row state of the lists stays with the record.
            const bool selected = (*found)->isSelected;
            const bool back = (*found)->isShowBack;
            **found = values;
            (*found)->isSelected = selected;
            (*found)->isShowBack = back;
        }
    }
    // Runs even when the record was stored nowhere: a pushed member leaves the applicants whether
    // or not the own guild was asked for.
    if (source == MemberSource::MemberPush) RemoveFirst(gangApplyMemberList, values.roleId);
}

void GangProxy::ResponseGangInfo(const GangVO& values) {
    auto record = std::make_shared<GangVO>(values);
    // The flag is read when the answer arrives. It picks the record to replace and goes out with
    // the notification, which tells listeners which of the two changed.
    if (isQuerySelfGang)
        gangVO = std::move(record);
    else
        otherGangVO = std::move(record);
    NotifyFacade(N::GANG_VIEW_REFRESH_INFO, isQuerySelfGang);
}

// Unlike ResponseGangInfo this keeps the same object, so whoever holds the own guild record sees
// the new values. No notification goes out.
void GangProxy::SetGangInfoData(const GangVO& values) {
    if (gangVO) *gangVO = values;
}

void GangProxy::SetGangSimpleData(const GangSimpleVO& values) {
    const Entry entry = FindOrAddEntry(values.id);
    if (!entry) return;
    // The values are copied one by one because assigning the whole record would also overwrite
    // inApply and inResponse.
    entry->name = values.name;
    entry->createSec = values.createSec;
    entry->memberAmount = values.memberAmount;
    entry->building1Lv = values.building1Lv;
    entry->building2Lv = values.building2Lv;
    entry->prosperity = values.prosperity;
    entry->camp = values.camp;
    entry->valid = values.valid;
}

void GangProxy::ResponseGangSimpleInfo() { NotifyFacade(N::GANG_VIEW_REFRESH_LIST_INFO); }

void GangProxy::ResponseGuildCreate(std::int32_t result, std::int32_t memberAmount) {
    if (result != 1) return;
    NotifyFacade(N::GANG_VIEW_CREATE_SUCCESSED);
    const auto row = GangParams::Row(GangParams::kFounding);
    const auto needed = row ? GangParams::FoundingNeeded(*row) : std::nullopt;
    // The second notification needs enough members at once. If the founding row asks for 3, an
    // answer with 1 member sends only the first; without a readable row the second is never sent.
    if (needed && memberAmount >= *needed) NotifyFacade(N::GANG_VIEW_REAL_CREATE_SUVVESSED);
}

void GangProxy::ResponseGuildApply(std::int32_t result) {
    if (result == 1) ApplicationBookkeeping(false);
}

void GangProxy::ResponseGuildApplyList() {
    isQueryApplyMemberList = false;
    NotifyFacade(N::GANG_VIEW_REFRESH_APPLY_LIST_DATA);
}

void GangProxy::ResponseGuildDealwithApplication(std::int32_t result) {
    if (result == 1) NotifyFacade(N::GANG_VIEW_HANDLE_APPLY_INFO_SUCCESSED, guildHandleApplicationState);
}

void GangProxy::ResponseGuildGiveUpApplication(std::int32_t result) {
    if (result == 1) ApplicationBookkeeping(true);
}

// Shared by applying (cancel false) and withdrawing (cancel true). Works on the entry of
// curGuildId, and curIsApply tells an application from a response to a founding guild. If the
// guild is not in the list, nothing changes and nobody is notified.
void GangProxy::ApplicationBookkeeping(bool cancel) {
    const Entry entry = FindEntry(curGuildId);
    if (!entry) return;
    if (curIsApply != 0) {
        entry->inApply = cancel ? 0 : 1;
    } else {
        // A responder counts as a member of the founding guild, an applicant doesn't. With 4
        // members a response makes it 5 and a withdrawn response makes it 3.
        if (cancel) {
            entry->memberAmount -= 1;
            NotifyFacade(N::GANG_VIEW_REFRESH_RESPONSE_INFO);
        } else {
            entry->memberAmount += 1;
        }
        entry->inResponse = cancel ? 0 : 1;
    }
    NotifyFacade(N::GANG_VIEW_REFRESH_APPLY_OR_RESPONSE_INFO);
}

void GangProxy::ResponseGuildExit(std::int32_t result) {
    if (result != 1) return;
    // The own guild record is already gone when SelfQuitGang runs.
    gangVO.reset();
    SelfQuitGang();
}

void GangProxy::ResponseGuildChangePositionPower(std::int32_t result) {
    if (result == 1) NotifyFacade(N::GANG_VIEW_EDIT_QUANXIAN_SUCCESSED);
}

void GangProxy::ResponseGuildChangePosition(std::int32_t result) {
    if (result != 1) return;
    // When the leader hands over, his own position drops to kFormerLeader. It is kept both in the
    // role data and in his member record, so both are set.
    if (isSelfPosition) {
        if (RoleBaseInfoVO* role = Role()) {
            role->position = kFormerLeader;
            if (const Member self = GetGangMemberVO(role->roleid)) self->position = kFormerLeader;
        }
    } else {
        PopTips::ShowPopTips(LocalizationText::GetText("Gang_szzwcg"));
    }
    // A role id of at least 1 and a position of at least 0 mark a pending appointment; position 0
    // is valid, hence -1 for none. Both are cleared even if the member is no longer listed, so a
    // further answer appoints nobody.
    if (curRoleId >= 1 && curPosition >= 0) {
        if (const Member member = GetGangMemberVO(curRoleId)) {
            member->position = curPosition;
            NotifyFacade(N::GANG_VIEW_CHANGE_POSITION_SUCCESSED);
        }
        curRoleId = 0;
        curPosition = -1;
    }
}

void GangProxy::ResponseGuildKickOff(std::int32_t result) {
    if (result == 1) NotifyFacade(N::GANG_VIEW_KICK_OFF_SUCCESSED);
}

void GangProxy::ResponseGuildJoinPrize(std::int32_t result) {
    if (result != 1) return;
    const Member self = GetGangMemberVO(SelfId());
    // SelfId gives 0 without a role, so the role is checked as well as the member record.
    if (!Role() || !self) return;
    self->getReward = 1;
    NotifyFacade(N::GANG_VIEW_GET_FIRST_REWARD_SUCCESSED);
    NotifyFacade(N::GANG_VIEW_REFRESH_RED_POINT_DATA);
}

void GangProxy::ResponseGuildOff(std::int32_t result) {
    // A negative qingJiaState means that no leave request is waiting. After a request with state 1
    // the member's off becomes 1 and the field returns to -1, even if the own member record is
    // missing; only the notification needs that record.
    if (result != 1 || qingJiaState < 0) return;
    const Member self = Role() ? GetGangMemberVO(SelfId()) : nullptr;
    if (self) self->off = qingJiaState;
    qingJiaState = -1;
    if (self) NotifyFacade(N::GANG_VIEW_REFRESH_QINGJIA_STATE);
}

void GangProxy::ResponseGuildDealwithOffing(std::int32_t result) {
    if (result != 1 || curRoleId < 1) return;
    const Member member = GetGangMemberVO(curRoleId);
    if (!member) return;
    curRoleId = -1;
    // curIsApply carries the decision here: 1 sets off to 2, any other value sets it to 0. The
    // same value goes out with the notification.
    member->off = curIsApply == 1 ? 2 : 0;
    NotifyFacade(N::GANG_VIEW_HANDLE_QINGJIA_SUCCESSED, curIsApply);
}

void GangProxy::ResponseGuildBuilding(std::int32_t result) {
    if (result == 1) NotifyFacade(N::GANG_VIEW_BUILDING_LEVELUP_SUCCESSED);
}

void GangProxy::ResponseGuildApplyAll(std::int32_t result) {
    if (result == 1) NotifyFacade(N::GANG_VIEW_ONE_KEY_APPLE_SUCCESSED);
}

void GangProxy::SetGuildRelatios(std::int32_t id, std::int32_t position) {
    // Tested before the entry is looked up, so that other relations don't append an entry to the
    // list. An entry added here has only its id and this mark until SetGangSimpleData fills in the
    // rest.
    if (position != 2 && position != 0) return;
    const Entry entry = FindOrAddEntry(id);
    if (!entry) return;
    if (position == 2)
        entry->inApply = 1;
    else
        entry->inResponse = 1;
}

void GangProxy::ResponseGuildCreateBrocast(std::int32_t guildId, const std::string& guildName) {
    RoleBaseInfoVO* role = Role();
    if (!role) return;
    // Must be read before the id is overwritten. A role with guild id 0 that hears of guild 57
    // gets true and then the id 57; a repeated announcement gives false. An id below 1 or an empty
    // name leaves the role's old value.
    isCreateGang = role->guildId < 1;
    if (guildId > 0) role->guildId = guildId;
    if (!guildName.empty()) role->guild = guildName;
}

void GangProxy::PostPendingRecruitingLine() {
    const RoleBaseInfoVO* role = Role();
    // While the role has no guild id the line stays pending, so a later call can still post it.
    // The flag is cleared before the chat is looked up, so the line is tried once, even when there
    // is no chat.
    if (!isRecruitLinePending || !role || role->guildId < 1) return;
    isRecruitLinePending = false;
    // The chat escapes the guild name and the text before it sets them beside the guild link.
    if (ChatProxy* chat = ChatProxy::Current())
        chat->sendGangHanHua(1, getCreateMaxNum(), role->guild, kRecruitChannel);
}

void GangProxy::ResponseGuildEditDeclaration(std::int32_t result) {
    if (result != 1) return;
    // Either record, or both, may be of the edited guild, so each is compared by id. The
    // notification goes out even if neither matches.
    if (gangVO && gangVO->id == curGuildId) gangVO->declaration = curXuanYan;
    if (otherGangVO && otherGangVO->id == curGuildId) otherGangVO->declaration = curXuanYan;
    NotifyFacade(N::GANG_VIEW_EDIT_DECLARATION_SUCCESSED);
}

// Uses the same curXuanYan and the same notification as the declaration, so a listener can't tell
// from the notification which text changed.
void GangProxy::ResponseGuildEditNotice(std::int32_t result) {
    if (result != 1) return;
    if (gangVO && gangVO->id == curGuildId) gangVO->notice = curXuanYan;
    if (otherGangVO && otherGangVO->id == curGuildId) otherGangVO->notice = curXuanYan;
    NotifyFacade(N::GANG_VIEW_EDIT_DECLARATION_SUCCESSED);
}

void GangProxy::ResponseGuildMemberRemoved(const std::vector<std::int64_t>& list) {
    // Counted once per message, even if the list is empty or names nobody held here.
    MembersChanged();
    for (const std::int64_t roleId : list) {
        RemoveFirst(gangMemberList, roleId);
        RemoveFirst(gangApplyMemberList, roleId);
    }
}

void GangProxy::ResponseGuildRefuseNotice(const std::string& guildName) {
    // The answer names the guild but gives no id, so the first entry with exactly that name is
    // taken.
    const auto found = std::find_if(gangInfoList.begin(), gangInfoList.end(),
                                    [&](const Entry& entry) { return entry->name == guildName; });
    if (found != gangInfoList.end()) {
        (*found)->inApply = 0;
        // The name is escaped so that markup characters in it show as plain text in the prompt.
        PopTips::ShowPopTips(TextFormat::FormatPositional(LocalizationText::GetText("Gang_ndrbsqyjbbhjj"),
                                                          {host::RichText::Escape(guildName)}));
    }
    NotifyFacade(N::GANG_VIEW_REFRESH_APPLY_OR_RESPONSE_INFO);
}

void GangProxy::personalGuildStateChange() { NotifyFacade(N::PERSONAL_GUILD_STATE_CHANGE); }

GangProxy::Entry GangProxy::FindEntry(std::int32_t id) const {
    for (const Entry& entry : gangInfoList)
        if (entry->id == id) return entry;
    return nullptr;
}

// The list and the caller share the returned record, so values set after the call appear in the
// list without storing it again.
GangProxy::Entry GangProxy::FindOrAddEntry(std::int32_t id) {
    if (id < 0) return nullptr;
    if (Entry entry = FindEntry(id)) return entry;
    auto entry = std::make_shared<GangSimpleVO>();
    entry->id = id;
    gangInfoList.push_back(entry);
    return entry;
}

void GangProxy::Reset() {
    m_DictFlower.clear();
    gangVO.reset();
    otherGangVO.reset();
    gangMemberList.clear();
    MembersChanged();
    gangInfoList.clear();
    gangApplyMemberList.clear();
    // A line of the last role's founding never goes out for the next one.
    isRecruitLinePending = false;
    // Empties the rows but leaves the optional set: once a ranking has been answered, it reads as
    // an empty list, not as none.
    if (gangSevenDaysList) gangSevenDaysList->clear();
}

void GangProxy::ResponseGuildSevenHeavenViewRank(std::int32_t type, std::int32_t rank, std::int32_t time,
                                                 std::vector<GangSevenDaysVO> list) {
    gangSevenDaysType = type;
    gangSevenDaysRank = rank;
    gangSevenDaysTime = time;
    gangSevenDaysList = std::move(list);
    // Sent last, so that a listener finds the type, rank, time and rows of the same answer.
    NotifyFacade(N::GANG_SEVEN_DAYS_UPDATE_DATA);
}
