/*
 * RegisterDecoders ties each opcode to a static decoder, which reads its record from the bytes and
 * passes it to an On... method or straight to the sworn model. Group records become NewSwornSVO
 * objects through ReadGroup and are stored in the model before the update notification goes out,
 * so listeners find the new state. Creation and joining answers do not touch the model: they show
 * a tip, or close the panel and play the overlay. Where the model is needed and there is none, the
 * message is still read but has no effect.
 */
#include "features/sworn/model/SwornMessage.h"

#include <cstdint>
#include <memory>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/sworn/formation/NewSwornOpenVar.h"
#include "features/sworn/formation/NewSwornViewType.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/sworn/model/NewSwornSVO.h"
#include "features/sworn/panel/Panel_Show_Sworn.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/UserLines.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace Message {

namespace {

// The tips of the creation's refusals, by result 0 to -6.
constexpr const char* kCreateTips[] = {
    "自己有一个以上的老大位置时，不能主动创建结义圈",
    "创建人必须作为老大",
    " 成员中有人离线",
    "必须所有成员都是同一阵营",
    "称号重复",
    " 成员之间互相好友度不满足",
    "费用不足",
};

// What the player sees of a formed group: its name and each member with the player's word for
// them. A member the team and the friends do not know goes by its id.
void SayGroup(const NewSwornProxy& model, const NewSwornSVO& group) {
    host::UserLines::Say("sworn: the group " + group.GetNameTitle() + " of " +
                         std::to_string(group.Members->size()) + " members");
    const TeamProxy* teams = TeamProxy::Current();
    for (std::size_t i = 0; i < group.Members->size(); ++i) {
        const NewSwornSVO::Member& member = (*group.Members)[i];
        std::string name = std::to_string(member.ID);
        std::int32_t clan = 0;
        // The team is asked first and the friend list second, so a friend record overrides the
        // team's name and clan when both know the member. If neither does, the id stands in for
        // the name and the clan stays 0.
        if (teams && teams->HasMyTeam())
            if (const auto known = teams->GetMyTeam()->GetMember(member.ID)) {
                name = known->Name;
                clan = known->Clan;
            }
        if (const FriendFunctionProxy* friends = FriendFunctionProxy::Current())
            if (const FriendRef known = friends->SearchOneFriendInfo(member.ID)) {
                name = known->name;
                clan = known->clan;
            }
        // The title depends on the position in the list, which is sorted by seniority, so i = 0 is
        // the eldest. The player's own entry gets a fixed word instead.
        const std::string title =
            member.IsSelf() ? "本人" : model.GetSwornNameTitle(static_cast<int>(i), clan);
        host::UserLines::Say("sworn: member " + name + " " + title);
    }
}

}  // namespace

// IsTrue keeps its default of false; each caller sets it, because only one of the two messages
// carries the flag. AddMember sorts as it goes and updates a repeated id in place, so the list can
// be shorter than the record's.
std::shared_ptr<NewSwornSVO> SwornMessage::ReadGroup(const SwornGroupRecord& record) {
    auto svo = std::make_shared<NewSwornSVO>(record.groupId);
    svo->Name = record.name;
    svo->ImgUrl = record.imgUrl;
    svo->CanImg = record.canImg;
    svo->MaxMemberAmount = record.maxMemberAmount;
    for (const SwornMemberRecord& member : record.members) svo->AddMember(member.id, member.idx);
    return svo;
}

void SwornMessage::CMD_FRIENDLY_SEARCH(ByteArray& msg) { OnFriendlySearch(FriendlySearchRecord::Read(msg)); }
void SwornMessage::CMD_SWORNSHIP(ByteArray& msg) { OnSwornShip(SwornShipRecord::Read(msg)); }
void SwornMessage::CMD_SWORN_CREATE(ByteArray& msg) { OnSwornCreate(SwornCreateAnswer::Read(msg)); }
void SwornMessage::CMD_SWORN_UP(ByteArray& msg) { OnSwornUp(SwornUpAnswer::Read(msg)); }
void SwornMessage::CMD_SWORNSHIP1(ByteArray& msg) { OnSwornShip1(SwornShip1Record::Read(msg)); }

void SwornMessage::CMD_SWORN_UI(ByteArray& msg) {
    const SwornUiAnswer record = SwornUiAnswer::Read(msg);
    if (NewSwornProxy* model = NewSwornProxy::Current())
        model->OnResponseOpenSwornUI(record.type, record.groupId);
}

// The record reads the vote first, while the model takes role, group and vote in that order.
void SwornMessage::CMD_SWORN_VOTE(ByteArray& msg) {
    const SwornVoteAnswer record = SwornVoteAnswer::Read(msg);
    if (NewSwornProxy* model = NewSwornProxy::Current())
        model->OnResponseVoteInfo(record.roleId, record.groupId, record.vote);
}

// The answer's byte is read and dropped; neither the model nor the screen changes.
void SwornMessage::CMD_SWORN_IMG(ByteArray& msg) { SwornByteAnswer::Read(msg); }

void SwornMessage::CMD_SWORN_TITLE_QUALITY(ByteArray& msg) { OnTitleQuality(SwornByteAnswer::Read(msg)); }

void SwornMessage::CMD_SWORNSHIP_SEARCHHandler(ByteArray& msg) {
    const SwornSearchAnswer record = SwornSearchAnswer::Read(msg);
    if (NewSwornProxy* model = NewSwornProxy::Current())
        model->OnResponseGroupSearch(record.roleId, record.groupId);
}

// Tells the model whether all the values reach kMinFriendly; for integers, being above
// kMinFriendly - 1 means at least kMinFriendly. One low value settles it as false, and an empty
// list leaves it true.
void SwornMessage::OnFriendlySearch(const FriendlySearchRecord& record) {
    bool all = true;
    for (std::int32_t value : record.values) all = all && value > NewSwornProxy::kMinFriendly - 1;
    if (NewSwornProxy* model = NewSwornProxy::Current()) model->OnResponseTeamMemberFriendState(all);
}

void SwornMessage::OnSwornShip(const SwornShipRecord& record) {
    NewSwornProxy* model = NewSwornProxy::Current();
    if (!model) return;
    if (record.groups.empty()) {
        // Asked before ClearSworn, so the exit notice depends on what the model held until now. A
        // player who had no group gets no notice.
        if (model->HasDataBaseSworn()) NotifyFacade(N::EXITNEWSWORN);
        model->ClearSworn();
        return;
    }
    for (const SwornGroupRecord& group : record.groups) {
        std::shared_ptr<NewSwornSVO> svo = ReadGroup(group);
        // This message has no formed flag: the groups it lists count as formed. The flag must be
        // set before UpdateSworn so the model sees it.
        svo->IsTrue = true;
        model->UpdateSworn(svo);
    }
    // The empty case has returned above, so at least one formed group has gone through UpdateSworn
    // by now. The dereference relies on the model holding a group at this point.
    SayGroup(*model, *model->GetDataBaseSworn());
    NotifyFacade(N::UPDATENEWSWORNSHIP1);
}

void SwornMessage::OnSwornCreate(const SwornCreateAnswer& record) {
    // An answer whose second field is below 1 is ignored whatever its result, so neither a tip nor
    // the overlay appears for it.
    if (record.second < 1) return;
    if (record.result >= 1) {
        NotifyFacade(N::OPEN_NEWSWORNUI, NewSwornViewType::ClosePanel);
        // The overlay plays only if the formation screen was opened to create a group; the panel
        // is told to close in either case.
        if (NewSwornMode::VAR == NewSwornOpenVar::CREATE) Panel_Show_Sworn::Show();
        return;
    }
    // Results of 1 and above have returned, so this leaves 0 to -6, the range of the tip table.
    // The negated result is the index: -4 shows entry 4, the tip for a duplicate title. A new
    // refusal code needs both a new entry and a wider bound.
    if (record.result < -6) return;
    PopTips::ShowPopTips(kCreateTips[-record.result]);
}

void SwornMessage::OnSwornUp(const SwornUpAnswer& record) {
    if (record.second < 1) return;
    // Here 0 is the one refusal and has a single tip; any other result counts as success, unlike
    // the creation's signed codes.
    if (record.result == 0) {
        PopTips::ShowPopTips("结义不成功");
        return;
    }
    NotifyFacade(N::OPEN_NEWSWORNUI, NewSwornViewType::ClosePanel);
    if (NewSwornMode::VAR == NewSwornOpenVar::UP) Panel_Show_Sworn::Show();
}

void SwornMessage::OnSwornShip1(const SwornShip1Record& record) {
    NewSwornProxy* model = NewSwornProxy::Current();
    if (!model) return;
    std::shared_ptr<NewSwornSVO> svo = ReadGroup(record.group);
    // The server says whether this group is formed, so the same message serves a group still being
    // ordered and the finished one.
    svo->IsTrue = record.isTrue;
    model->UpdateSworn(svo);
    NotifyFacade(N::UPDATENEWSWORNSHIP1);
}

void SwornMessage::OnTitleQuality(const SwornByteAnswer& record) {
    if (record.value > 0) PopTips::ShowPopTips("升阶成功");
}

// The opcodes come from ProtocolOut, the server's side, while SwornCommand sends with ProtocolIn.
// A decoder added to this class takes effect only once it is registered here.
void SwornMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_FRIENDLY_SEARCH), &SwornMessage::CMD_FRIENDLY_SEARCH);
    table.Register(Opcode(P::CMD_SWORNSHIP), &SwornMessage::CMD_SWORNSHIP);
    table.Register(Opcode(P::CMD_SWORN_CREATE), &SwornMessage::CMD_SWORN_CREATE);
    table.Register(Opcode(P::CMD_SWORN_UP), &SwornMessage::CMD_SWORN_UP);
    table.Register(Opcode(P::CMD_SWORNSHIP1), &SwornMessage::CMD_SWORNSHIP1);
    table.Register(Opcode(P::CMD_SWORN_UI), &SwornMessage::CMD_SWORN_UI);
    table.Register(Opcode(P::CMD_SWORN_VOTE), &SwornMessage::CMD_SWORN_VOTE);
    table.Register(Opcode(P::CMD_SWORN_IMG), &SwornMessage::CMD_SWORN_IMG);
    table.Register(Opcode(P::CMD_SWORN_TITLE_QUALITY), &SwornMessage::CMD_SWORN_TITLE_QUALITY);
    table.Register(Opcode(P::CMD_SWORNSHIP_SEARCH), &SwornMessage::CMD_SWORNSHIP_SEARCHHandler);
}

}  // namespace Message
