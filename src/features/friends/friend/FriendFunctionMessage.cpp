/*
 * Turns the server's friend messages into model calls. RegisterDecoders ties each opcode to a
 * static handler, which reads wire records from the ByteArray, builds FriendVO or group objects
 * where the model needs them, and passes them to FriendFunctionProxy, or to SendGiftsProxy for the
 * two gift answers. The handlers keep no state of their own and look the model up per message, so
 * a message that arrives while no model is registered changes nothing. Fields must be read in wire
 * order, which is why several handlers read an id first and decide from it whether to read on.
 */
#include "features/friends/friend/FriendFunctionMessage.h"

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/friends/friend/FriendWireRecords.h"
#include "features/friends/gift/SendGiftsProxy.h"
#include "role/RoleInfoProxy.h"
#include "settings/stored/SettingProxy.h"

namespace Message {

namespace {

using namespace friends;

FriendFunctionProxy* Proxy() { return FriendFunctionProxy::Current(); }

// Copies a full friend record into a new shared object. The model's lists share such objects by
// pointer, so one made here replaces older ones for the same id instead of updating them.
FriendRef ToFriend(const FriendRecord& r) {
    auto f = std::make_shared<FriendVO>();
    f->id = r.id;
    f->name = r.name;
    f->lv = r.lv;
    f->team = r.team;
    f->birthDay = r.birthDay;
    f->constel = r.constel;
    f->sex = r.sex;
    f->place = r.place;
    f->friendly = r.friendly;
    f->status = r.status;
    f->isOnline = r.isOnline;
    f->clan = r.clan;
    f->camp = r.camp;
    f->fzGender = r.fzGender;
    f->thanks = r.thanks;
    f->tags = r.tags;
    return f;
}

// For search results and recommendations, whose id is read apart from the rest. These records
// carry no team, birthday, place, friendliness, status or online state, so those fields keep their
// FriendVO defaults.
FriendRef ToFriend(std::int64_t id, const CandidateRest& r) {
    auto f = std::make_shared<FriendVO>();
    f->id = id;
    f->name = r.name;
    f->sex = r.sex;
    f->camp = r.camp;
    f->lv = r.lv;
    f->clan = r.clan;
    f->fzGender = r.fzGender;
    f->thanks = r.thanks;
    f->tags = r.tags;
    return f;
}

}  // namespace

// Cuts one token per pass. For "5,17" the first pass takes "5" and drops two characters, the
// second finds no comma, takes "17" and stops. For "5," the second pass sees an empty token and
// throws.
std::vector<std::int64_t> FriendFunctionMessage::ParseMemberIds(std::string_view text) {
    std::vector<std::int64_t> ids;
    if (text.empty()) return ids;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view token = text.substr(0, comma);
        std::int64_t id = 0;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), id);
        // from_chars stops at the first character that does not fit, so the end test is what
        // rejects "12x"; a number too large for int64 comes back as an error code. Spaces and a
        // leading "+" are refused as well.
        if (token.empty() || error != std::errc() || end != token.data() + token.size())
            throw std::invalid_argument("a group member id that is no number: \"" + std::string(token) +
                                        "\"");
        ids.push_back(id);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

void FriendFunctionMessage::LoadAllFriendData(ByteArray& msg) {
    const FriendListRecord record = FriendListRecord::Read(msg);
    FriendList friends, dark, lately, other;
    for (const FriendRecord& r : record.friends) {
        FriendRef f = ToFriend(r);
        switch (r.status) {
            case 1:
                friends.push_back(std::move(f));
                break;
            case 2:
                dark.push_back(std::move(f));
                break;
            case 3:
                lately.push_back(std::move(f));
                break;
            default:
                // Other values are taken as group ids: LoadAllGroupData later puts such a record
                // into the group whose id equals its status.
                other.push_back(std::move(f));
                break;
        }
    }
    if (FriendFunctionProxy* proxy = Proxy())
        proxy->LoadAllFriendData(std::move(friends), std::move(dark), std::move(lately), std::move(other));
}

// The record's status decides what AddOneFriend does with it: 1 lists a friend, 2 blacklists, and
// other values leave the lists alone.
void FriendFunctionMessage::LoadOneData(ByteArray& msg) {
    const FriendRecord record = FriendRecord::Read(msg);
    if (FriendFunctionProxy* proxy = Proxy()) proxy->AddOneFriend(ToFriend(record));
}

// Every member list is checked before the model sees any group, so one bad id leaves it as it was.
void FriendFunctionMessage::LoadGroupInfo(ByteArray& msg) {
    const GroupListRecord record = GroupListRecord::Read(msg);
    std::vector<FriendGroupRef> groups;
    for (const GroupRecord& r : record.groups) {
        auto group = std::make_shared<FriendGroupVO>();
        group->id = r.id;
        group->name = r.name;
        // Just the ids are filled in here; LoadAllGroupData finds the records for them in the
        // friends list, so that list has to be loaded first.
        group->frindsId = ParseMemberIds(r.members);
        groups.push_back(std::move(group));
    }
    if (FriendFunctionProxy* proxy = Proxy()) proxy->LoadAllGroupData(std::move(groups));
}

void FriendFunctionMessage::LoadPerAttr(ByteArray&) {}

// Answers the lookup that InsertOneLatelyLinkMan sends for an unknown contact. An id of 0 means no
// role was found, and the remaining fields are then not read.
void FriendFunctionMessage::SearchRoleInfo(ByteArray& msg) {
    const std::int64_t id = RoleIdRecord::Read(msg).roleId;
    FriendRef found;
    if (id != 0) {
        const RoleSearchRest r = RoleSearchRest::Read(msg);
        found = std::make_shared<FriendVO>();
        found->id = id;
        found->name = r.name;
        found->sex = r.sex;
        found->camp = r.camp;
        found->lv = r.lv;
        found->clan = r.clan;
        found->fzGender = r.fzGender;
        found->thanks = r.thanks;
        found->tags = r.tags;
        found->friendly = r.friendly;
        // The record carries no online state; a role that was found is taken as online.
        found->isOnline = 1;
    }
    // Called with null too, because the model then shows its tip and still finishes the pending
    // tab switch.
    if (FriendFunctionProxy* proxy = Proxy()) proxy->AddOneRecentLatelyLinkMan(found);
}

// Search by name. On id 0 a blank record goes to the model, which tells a miss by its id of 0.
void FriendFunctionMessage::GetSearchInfo(ByteArray& msg) {
    const std::int64_t id = RoleIdRecord::Read(msg).roleId;
    FriendRef found = std::make_shared<FriendVO>();
    if (id != 0) found = ToFriend(id, CandidateRest::Read(msg));
    if (FriendFunctionProxy* proxy = Proxy()) proxy->ReceiveSearchInfo(found);
}

void FriendFunctionMessage::ReceiveDelFri(ByteArray& msg) {
    const std::int64_t id = RoleIdRecord::Read(msg).roleId;
    if (FriendFunctionProxy* proxy = Proxy()) proxy->DeleteFriend(id);
}

void FriendFunctionMessage::LoadRecommendFri(ByteArray& msg) {
    const CandidateListRecord record = CandidateListRecord::Read(msg);
    FriendList list;
    for (const CandidateRecord& c : record.candidates) list.push_back(ToFriend(c.id, c.rest));
    if (FriendFunctionProxy* proxy = Proxy()) proxy->ReceiveRecommendFri(list);
}

// Filters from cheapest to dearest: the player's setting before anything is read, then the head,
// whose id is enough to drop someone who is already a friend, and only then the rest. Without a
// settings model the application is dropped.
void FriendFunctionMessage::FriendsNotify(ByteArray& msg) {
    const SettingProxy* settings = SettingProxy::Current();
    if (!settings || !settings->settingModel.bBulletScreen_Friend) return;
    const ApplicationHead head = ApplicationHead::Read(msg);
    FriendFunctionProxy* proxy = Proxy();
    if (proxy && proxy->CheckIfFriend(head.id)) return;
    const ApplicationRest r = ApplicationRest::Read(msg);
    auto f = std::make_shared<FriendVO>();
    // The clan travels in the head next to the id, so it is taken from there and not from the
    // rest.
    f->clan = head.clan;
    f->id = head.id;
    f->name = r.name;
    f->lv = r.lv;
    f->team = r.team;
    f->birthDay = r.birthDay;
    f->constel = r.constel;
    f->sex = r.sex;
    f->place = r.place;
    f->friendly = r.friendly;
    f->status = r.status;
    f->isOnline = r.isOnline;
    f->fzGender = r.fzGender;
    f->thanks = r.thanks;
    f->tags = r.tags;
    if (proxy) proxy->HandleFriRequest(f);
}

void FriendFunctionMessage::ReceiveFriendIsHisfriend(ByteArray& msg) {
    const IsHisFriendRecord r = IsHisFriendRecord::Read(msg);
    if (SendGiftsProxy* gifts = SendGiftsProxy::Current())
        gifts->ReceiveFriendIsHisfriend(r.roleId, r.result);
}

void FriendFunctionMessage::ReceiveFriendItemPlus(ByteArray& msg) {
    const ItemPlusRecord r = ItemPlusRecord::Read(msg);
    if (SendGiftsProxy* gifts = SendGiftsProxy::Current())
        gifts->ReceiveFriendItemPlus(r.roleId, r.itemId, r.uselimit, r.receiveLimit);
}

void FriendFunctionMessage::ReceiveRoleWish(ByteArray& msg) {
    const WishRecord r = WishRecord::Read(msg);
    if (FriendFunctionProxy* proxy = Proxy())
        proxy->ReceiveRoleWish(FriendWishVo{r.roldName, r.roldId, r.type, r.value});
}

// Nothing is read from the message: which wish was answered, and how, is known from what
// SendRoleWishtype left in the model.
void FriendFunctionMessage::ReceiveRoleWishType(ByteArray&) {
    if (FriendFunctionProxy* proxy = Proxy()) proxy->ReceiveRoleWishType();
}

void FriendFunctionMessage::ReceiveRoleWishNotify(ByteArray& msg) {
    const WishNotifyRecord r = WishNotifyRecord::Read(msg);
    if (FriendFunctionProxy* proxy = Proxy())
        proxy->ReceiveRoleWishNotify(FriendWishNotifyVo{r.roldName, r.roldId, r.type});
}

void FriendFunctionMessage::FriendOnlineStateUpdate(ByteArray& msg) {
    const std::int64_t id = RoleIdRecord::Read(msg).roleId;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // News about the player's own role is dropped before the online flag is read. When the own
    // role is not known yet, this filter is skipped.
    if (role && role->roleBaseInfo().roleid == id) return;
    const bool online = OnlineRecord::Read(msg).online;
    // The model compares the state with 1, so the flag is passed as exactly 1 or 0.
    if (FriendFunctionProxy* proxy = Proxy()) proxy->UpdateFriendOnlineState(id, online ? 1 : 0);
}

// The table gets static functions, so no handler object has to outlive it. An opcode and its
// handler must agree on the wire layout, since nothing here checks that they match.
void FriendFunctionMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    using M = FriendFunctionMessage;
    table.Register(Opcode(P::CMD_FRIEND_INFO), &M::LoadAllFriendData);
    table.Register(Opcode(P::CMD_FRIEND_ATTR), &M::LoadOneData);
    table.Register(Opcode(P::CMD_FRIEND_GROUP_INFO), &M::LoadGroupInfo);
    table.Register(Opcode(P::CMD_FRIEND_GROUP_ATTR), &M::LoadPerAttr);
    table.Register(Opcode(P::CMD_FRIEND_ROLEID_SEARCH), &M::SearchRoleInfo);
    table.Register(Opcode(P::CMD_FRIEND_ROLENAME_SEARCH), &M::GetSearchInfo);
    table.Register(Opcode(P::CMD_FRIEND_DEL), &M::ReceiveDelFri);
    table.Register(Opcode(P::CMD_FRIEND_RECOMMEND), &M::LoadRecommendFri);
    table.Register(Opcode(P::CMD_FRIEND_APPLY_NOTIFY), &M::FriendsNotify);
    table.Register(Opcode(P::CMD_FRIEND_IS_HISFRIEND), &M::ReceiveFriendIsHisfriend);
    table.Register(Opcode(P::CMD_FRIEND_ITEM_PLUS), &M::ReceiveFriendItemPlus);
    table.Register(Opcode(P::CMD_ROLE_WISH), &M::ReceiveRoleWish);
    table.Register(Opcode(P::CMD_ROLE_WISHTYPE), &M::ReceiveRoleWishType);
    table.Register(Opcode(P::CMD_ROLE_WISH_NOTIFY), &M::ReceiveRoleWishNotify);
    table.Register(Opcode(P::CMD_FRIEND_ONLINE_STATE_UPDATE), &M::FriendOnlineStateUpdate);
}

}  // namespace Message
