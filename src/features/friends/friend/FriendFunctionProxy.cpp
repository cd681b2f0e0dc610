/*
 * Holds the player's friends, blacklist, recent contacts, groups, applications and wishes, sends
 * the requests that change them and applies what the server reports. Lists share FriendVO objects
 * by pointer, so a new record has to replace the old one wherever it is held. Rearrange puts
 * online records first and rebuilds the online list, and views learn of changes through facade
 * notifications. The friends list should be loaded before the groups, whose members are looked up
 * in it. Online changes go through an index of list slots; the methods that edit the lists in
 * other ways clear indexed_, and the next online change walks the lists and builds the index anew.
 */
#include "features/friends/friend/FriendFunctionProxy.h"

#include <algorithm>
#include "util/string/StringUtil.h"

#include "account/UserPersistentData.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/TypedRequest.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/PrivateChatInfoVo.h"
#include "features/circle/service/CircleProxy.h"
#include "features/friends/FriendsSeams.h"
#include "features/friends/friend/FriendTexts.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using P = ProtocolIn;

// Without a network manager the message is dropped silently; callers get no sign of it.
void Send(const ByteArray& message) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(message);
}

bool Has(const FriendList& list, std::int64_t id) {
    return std::any_of(list.begin(), list.end(), [id](const FriendRef& f) { return f && f->id == id; });
}
// Gives the first match or null; empty entries in a list are skipped.
FriendRef Find(const FriendList& list, std::int64_t id) {
    const auto it =
        std::find_if(list.begin(), list.end(), [id](const FriendRef& f) { return f && f->id == id; });
    return it == list.end() ? nullptr : *it;
}
void RemoveAll(FriendList& list, std::int64_t id) {
    erase_if(list, [id](const FriendRef& f) { return f && f->id == id; });
}
void RemoveId(std::vector<std::int64_t>& ids, std::int64_t id) { std::erase(ids, id); }

// Online records first; each half keeps its order.
void OnlineFirst(FriendList& list) {
    list.StablePartition([](const FriendRef& f) { return f && f->M_IsOnLine(); });
}

// The follow record the circle expects for a target role.
SendConCernRequestVO ConcernOf(std::int64_t target) {
    SendConCernRequestVO request;
    if (RoleInfoProxy* role = RoleInfoProxy::Current()) request.myRoleId = role->roleBaseInfo().roleid;
    // Both sides get the same server id, the stored one of this player, or "0" when nothing is
    // stored.
    const auto stored = UserPersistentData::Get();
    const std::string server = std::to_string(stored ? stored->newServerId : 0);
    request.myServerId = server;
    request.oppositeServerId = server;
    request.oppositeId = std::to_string(target);
    return request;
}

// Follows or unfollows the role on the friend circle.
void Follow(void (CircleProxy::*send)(const SendConCernRequestVO&), std::int64_t target) {
    // The member pointer picks between following and unfollowing, so both build their request the
    // same way. Without a registered circle model nothing is sent.
    if (CircleProxy* circle = host::Registered<CircleProxy>()) (circle->*send)(ConcernOf(target));
}

}  // namespace

FriendFunctionProxy::FriendFunctionProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

FriendFunctionProxy* FriendFunctionProxy::Current() { return host::Registered<FriendFunctionProxy>(); }

// ---- Requests.

void FriendFunctionProxy::SendToGetAllData(bool) {
    // Remembered so that LoadAllFriendData announces a refresh for a list that was asked for and
    // stays quiet for one the server sends unasked.
    m_isRequest = true;
    Send(ByteArray(P::CMD_FRIEND_GET_MYFRIENDS));
}

// Changes no list: the role appears among the friends once the server reports it through
// AddOneFriend. The follow on the circle goes out at once, without waiting for the application to
// be accepted.
void FriendFunctionProxy::SendAddOneFriend(std::int64_t id) {
    ByteArray request(P::CMD_FRIEND_ADDAPPLY);
    request.WriteLong(id);
    Send(request);
    Follow(&CircleProxy::SendConcernRequest, id);
}

void FriendFunctionProxy::SendToAddBlackList(std::int64_t id) {
    ByteArray request(P::CMD_FRIEND_ADDBLACKLIST);
    request.WriteLong(id);
    Send(request);
    Follow(&CircleProxy::SendCancelConcernRequest, id);
}

void FriendFunctionProxy::SendToSearchByName(const std::string& name) {
    SendTyped(P::CMD_FRIEND_ROLENAME_SEARCH, [&name](ByteArray& request) { request.WriteString(name); });
}

void FriendFunctionProxy::SendDelOneFriend(std::int64_t id) {
    // A sworn bond blocks the removal before anything is sent, so the follow on the circle stays
    // too.
    if (FriendsSeams::Instance().IsSworn(id)) {
        PopTips::ShowPopTips("请先解除与目标的结义关系！");
        return;
    }
    ByteArray request(P::CMD_FRIEND_DEL);
    request.WriteLong(id);
    Send(request);
    Follow(&CircleProxy::SendCancelConcernRequest, id);
}

void FriendFunctionProxy::SendToChangeAddInfo() { Send(ByteArray(P::CMD_FRIEND_RECOMMEND)); }

void FriendFunctionProxy::SendToAddGroup(const FriendGroupVO& fgv) {
    SendTyped(P::CMD_FRIEND_GROUP_CREATE, [&fgv](ByteArray& request) {
        request.WriteString(fgv.name);
        request.WriteString(fgv.MemberIdText());
    });
}

// Moves the friend locally first and then tells the server, without waiting for an answer. The
// friend ends at the head of the target group. If no group has that id, the friend is just taken
// out of the groups, and the request still goes out.
void FriendFunctionProxy::Change(const FriendRef& fv, const FriendGroupVO& fgv) {
    indexed_ = false;
    ++revision_;
    if (!fv) return;
    const std::int64_t id = fv->id;
    // Removal from all groups is finished before the insertion, otherwise the second walk's new
    // entry could be stripped again.
    for (const FriendGroupRef& group : M_FriendGroupList()) {
        RemoveId(group->frindsId, id);
        RemoveAll(group->friendVO, id);
    }
    for (const FriendGroupRef& group : M_FriendGroupList()) {
        if (group->id != fgv.id) continue;
        // status doubles as the group id; SendToRemoveRole sends it as the group to leave.
        fv->status = group->id;
        group->frindsId.insert(group->frindsId.begin(), id);
        group->friendVO.insert(group->friendVO.begin(), fv);
    }
    ByteArray request(P::CMD_FRIEND_GROUP_ADD_FRIEND);
    request.WriteLong(id);
    request.WriteInt(fgv.id);
    Send(request);
}

void FriendFunctionProxy::SendToRemoveRole(const FriendVO& fv) {
    ByteArray request(P::CMD_FRIEND_GROUP_REMOVE_ROLE);
    request.WriteLong(fv.id);
    request.WriteInt(fv.status);
    Send(request);
}

void FriendFunctionProxy::SendToDeleteGroup(std::int32_t groupId) {
    ByteArray request(P::CMD_FRIEND_GROUP_REMOVE);
    request.WriteInt(groupId);
    Send(request);
}

void FriendFunctionProxy::SendToEditGroup(const FriendGroupVO& fgv) {
    SendTyped(P::CMD_FRIEND_GROUP_EDIT, [&fgv](ByteArray& request) {
        request.WriteInt(fgv.id);
        request.WriteString(fgv.name);
        request.WriteString(fgv.MemberIdText());
    });
}

void FriendFunctionProxy::SendRoleWishtype(std::int32_t type) {
    // The answer concerns the oldest waiting wish, so without one there is nobody to address.
    if (m_friendWishVoList.empty()) return;
    // Kept because the server's reply is handled without reading it; ReceiveRoleWishType picks its
    // text from this value.
    m_friendWishType = type;
    ByteArray request(P::CMD_ROLE_WISHTYPE);
    request.WriteLong(m_friendWishVoList.front().roldId);
    request.WriteInt(type);
    Send(request);
}

// ---- Order.

void FriendFunctionProxy::Rearrange() {
    // Restores the online-first order. With friends A offline, B and C online, the list becomes B,
    // C, A and the online list B, C. IndexOnline relies on the online list being exactly that
    // head, in the same order.
    indexed_ = false;
    ++revision_;
    m_onLineFriend.clear();
    OnlineFirst(m_friendDataList);
    for (const FriendRef& f : m_friendDataList)
        if (f && f->M_IsOnLine()) m_onLineFriend.push_back(f);
    OnlineFirst(m_darkList);
    OnlineFirst(m_latelyList);
    for (const FriendGroupRef& group : m_friendGroupList) OnlineFirst(group->friendVO);
}

// ---- What the server reports.

void FriendFunctionProxy::LoadAllFriendData(FriendList friendDataList, FriendList darkList, FriendList,
                                            FriendList otherList) {
    // The third list is not used here, so recent contacts stay as the chats of this client made
    // them.
    indexed_ = false;
    ++revision_;
    m_friendDataList = std::move(friendDataList);
    m_darkList = std::move(darkList);
    m_otherGroupList = std::move(otherList);
    // Groups loaded earlier still point to the old objects. Swapping in the fresh ones keeps them
    // in step with the friends list; members that are not in the new list keep their old record.
    for (const FriendGroupRef& group : m_friendGroupList)
        for (FriendRef& record : group->friendVO)
            if (record)
                if (FriendRef fresh = Find(m_friendDataList, record->id)) record = fresh;
    // Runs after the swap, since the order inside the groups depends on the fresh online states.
    Rearrange();
    if (m_isRequest) {
        m_isRequest = false;
        NotifyFacade(N::FRIEND_REFRESH_ALL_DATA);
    }
}

void FriendFunctionProxy::LoadAllGroupData(std::vector<FriendGroupRef> fgvList) {
    indexed_ = false;
    ++revision_;
    m_friendGroupList = std::move(fgvList);
    // A copy, because SearchFriById takes friends out of it while the groups are being filled, and
    // m_friendDataList must stay whole.
    m_allFriendDataList = m_friendDataList;
    auto builtIn = [](std::int32_t id, const char* key, const FriendList& members) {
        auto group = std::make_shared<FriendGroupVO>();
        group->id = id;
        group->name = LocalizationText::GetText(key);
        group->friendVO = members;
        for (const FriendRef& f : members) group->frindsId.push_back(f ? f->id : 0);
        return group;
    };
    // Blacklist first, then friends, both put at the front: friends end at index 0, the blacklist
    // at 1 and the server's groups from 2 on. The loop below and SearchFriById count on these
    // places.
    m_friendGroupList.insert(m_friendGroupList.begin(),
                             builtIn(kBlackGroup, "Friend_Group_Black", m_darkList));
    m_friendGroupList.insert(m_friendGroupList.begin(),
                             builtIn(kFriendsGroup, "Friend_Group_Friend", m_allFriendDataList));
    for (const FriendRef& other : m_otherGroupList) LoadGroupFriendData(other);
    for (std::size_t g = 2; g < m_friendGroupList.size(); ++g) {
        FriendGroupVO& group = *m_friendGroupList[g];
        const std::vector<std::int64_t> members = group.frindsId;
        for (std::int64_t id : members) group.friendVO.push_back(SearchFriById(id));
    }
    // The walk runs in group order, so a record held both by the built-in friends group and by a
    // later group ends with the later group's id as its status.
    for (const FriendGroupRef& group : m_friendGroupList)
        for (const FriendRef& record : group->friendVO)
            if (record) record->status = group->id;
    Rearrange();
    NotifyFacade(N::FRIEND_SEND_TO_SHOW_VIEW, {}, std::string("1"));
}

// Reads status as a group id. A record whose status matches no group is placed nowhere.
void FriendFunctionProxy::LoadGroupFriendData(const FriendRef& fv) {
    indexed_ = false;
    ++revision_;
    if (!fv) return;
    for (const FriendGroupRef& group : m_friendGroupList) {
        if (group->id != fv->status) continue;
        group->frindsId.insert(group->frindsId.begin(), fv->id);
        group->friendVO.insert(group->friendVO.begin(), fv);
    }
}

// More than a lookup: a friend that is found is claimed for a custom group and leaves
// m_allFriendDataList and the id lists of the two built-in groups. An id that is no friend gives a
// blank record, not null, and removes nothing.
FriendRef FriendFunctionProxy::SearchFriById(std::int64_t id) {
    FriendRef found = Find(m_friendDataList, id);
    if (!found) return std::make_shared<FriendVO>();
    RemoveAll(m_allFriendDataList, id);
    for (std::size_t g = 0; g < 2 && g < m_friendGroupList.size(); ++g)
        RemoveId(m_friendGroupList[g]->frindsId, id);
    return found;
}

// Needs a non-null record and does not look for an existing entry. An unknown group id inserts
// nothing.
void FriendFunctionProxy::InsertIntoGroup(std::int32_t groupId, const FriendRef& fv) {
    indexed_ = false;
    ++revision_;
    for (const FriendGroupRef& group : m_friendGroupList) {
        if (group->id != groupId) continue;
        group->frindsId.insert(group->frindsId.begin(), fv->id);
        group->friendVO.insert(group->friendVO.begin(), fv);
    }
}

void FriendFunctionProxy::AddOneFriend(const FriendRef& fv) {
    indexed_ = false;
    ++revision_;
    if (!fv) return;
    const std::int64_t id = fv->id;
    if (fv->status == 2) {
        if (!Has(m_darkList, id)) m_darkList.push_back(fv);
        RemoveAll(m_friendDataList, id);
        RemoveAll(m_onLineFriend, id);
        InsertIntoGroup(kBlackGroup, fv);
        Rearrange();
        return;
    }
    // Past the blacklist branch only status 1 is handled; other values leave the lists unchanged.
    if (fv->status != 1) return;
    bool known = false;
    for (FriendRef& record : m_friendDataList)
        if (record && record->id == id) {
            record = fv;
            known = true;
            Rearrange();
        }
    // These lists hold pointers, so the entry itself has to be exchanged or they would go on
    // showing the old object.
    for (FriendList* list : {&m_onLineFriend, &m_latelyList}) {
        const auto it =
            std::find_if(list->begin(), list->end(), [id](const FriendRef& f) { return f && f->id == id; });
        if (it != list->end()) *it = fv;
    }
    // Read before the removal on the next line, after which it could no longer be told.
    const bool wasBlack = Has(m_darkList, id);
    RemoveAll(m_darkList, id);
    if (wasBlack) {
        // Coming off the blacklist, the role leaves all groups first and is then listed below like
        // a new friend.
        for (const FriendGroupRef& group : m_friendGroupList) {
            RemoveId(group->frindsId, id);
            RemoveAll(group->friendVO, id);
        }
    } else {
        for (const FriendGroupRef& group : m_friendGroupList) {
            const auto it = std::find_if(group->friendVO.begin(), group->friendVO.end(),
                                         [id](const FriendRef& f) { return f && f->id == id; });
            if (it == group->friendVO.end()) continue;
            *it = fv;
            NotifyFacade(N::FRIEND_REFRESH_DATA, fv);
            NotifyFacade(N::REFRESH_SEND_GIFTS_VIEW);
            return;
        }
        // A friend already listed whom no group holds yet (before any group list came) is
        // refreshed in place, never listed a second time.
        if (known) {
            NotifyFacade(N::FRIEND_REFRESH_DATA, fv);
            NotifyFacade(N::REFRESH_SEND_GIFTS_VIEW);
            return;
        }
    }
    // Reached by a role new to the lists or one just taken off the blacklist; friends refreshed in
    // place have returned above.
    m_friendDataList.push_back(fv);
    InsertIntoGroup(kFriendsGroup, fv);
    if (fv->M_IsOnLine()) m_onLineFriend.push_back(fv);
    Rearrange();
    NotifyFacade(N::FRIEND_SEND_TO_SHOW_VIEW, {}, std::string("2"));
}

// Applies a removal the server reported. The recent contacts are not touched, so the conversation
// stays reachable. Taking entries out cannot break the online-first order, so no Rearrange is
// needed.
void FriendFunctionProxy::DeleteFriend(std::int64_t id) {
    indexed_ = false;
    ++revision_;
    for (const FriendGroupRef& group : m_friendGroupList) {
        RemoveAll(group->friendVO, id);
        RemoveId(group->frindsId, id);
    }
    RemoveAll(m_friendDataList, id);
    RemoveAll(m_onLineFriend, id);
    NotifyFacade(N::FRIEND_SEND_TO_SHOW_VIEW, {}, std::string("2"));
}

void FriendFunctionProxy::HandleFriRequest(const FriendRef& fv) {
    indexed_ = false;
    ++revision_;
    // A repeated application is not listed twice, but the notification below goes out all the
    // same.
    if (fv && !Has(m_friRequestList, fv->id)) m_friRequestList.push_back(fv);
    NotifyFacade(N::FRIEND_HANDLE_RECEIVE_NEW_APPLY);
}

// Tries the index first, which costs a few slot moves. If that declines, it has changed nothing,
// and the full walk below sets the state in the lists, sorts them and builds the index for the
// next change.
void FriendFunctionProxy::UpdateFriendOnlineState(std::int64_t id, std::int32_t onLineState) {
    ++revision_;
    FriendRef last;
    if (ChangeOnlineInPlace(id, onLineState, last)) {
        NotifyFacade(N::FRIEND_REFRESH_DATA, last);
        return;
    }
    // Lists may hold different objects for the same id, so the state is set through each list and
    // not just once.
    auto visit = [&](FriendList& list) {
        if (FriendRef f = Find(list, id)) {
            f->isOnline = onLineState;
            last = f;
        }
    };
    visit(m_friendDataList);
    visit(m_darkList);
    visit(m_allFriendDataList);
    if (FriendRef f = Find(m_onLineFriend, id)) {
        last = f;
        if (onLineState != 1) {
            const auto it = std::find(m_onLineFriend.begin(), m_onLineFriend.end(), f);
            m_onLineFriend.erase(it);
        }
    }
    visit(m_latelyList);
    visit(m_otherGroupList);
    visit(m_friRequestList);
    for (const FriendGroupRef& group : m_friendGroupList) visit(group->friendVO);
    Rearrange();
    // Has to follow Rearrange, which both clears the index and creates the order the index is
    // built on.
    IndexOnline();
    NotifyFacade(N::FRIEND_REFRESH_DATA, last);
}

// ---- Online changes without a walk.

namespace {

// The numbers of the lists in OnlineLists: those before kFirstGroup are named, the groups follow.
// The online list holds the same records as the head of the friends list, which comes before it.
constexpr std::uint32_t kOnlineList = 3;
// Seven named lists come first, so the group at position 2 is list 9. OnlineLists and the array in
// OnlineIndexHolds must keep the same order as these numbers.
constexpr std::uint32_t kFirstGroup = 7;

// Friends, blacklist, recent contacts and the groups: the lists Rearrange sorts online first. The
// others have no border to keep, so a state change moves nothing in them. Keep this in step with
// Rearrange.
bool Arranged(std::uint32_t list) { return list == 0 || list == 1 || list == 4 || list >= kFirstGroup; }

bool Online(const FriendRef& f) { return f && f->M_IsOnLine(); }

// Empty slots an arranged list keeps beyond its length for the online changes to come, and the
// online list may gather before it is laid out again.
constexpr std::size_t kSpare = 16;

}  // namespace

std::vector<FriendList*> FriendFunctionProxy::OnlineLists() {
    std::vector<FriendList*> lists{&m_friendDataList, &m_darkList,   &m_allFriendDataList,
                                   &m_onLineFriend,   &m_latelyList, &m_otherGroupList,
                                   &m_friRequestList};
    // An empty group is passed on as null, so numbering stays in step with the groups; IndexOnline
    // then gives up on the index.
    for (const FriendGroupRef& group : m_friendGroupList) lists.push_back(group ? &group->friendVO : nullptr);
    return lists;
}

// Records for each id the slots where it is listed, so an online change needs no search. Arranged
// lists get a gap between their online and offline parts, into which a record can move without
// shifting the others.
void FriendFunctionProxy::IndexOnline() {
    indexed_ = false;
    shapes_.clear();
    listedAt_.clear();
    twice_.clear();
    const std::vector<FriendList*> lists = OnlineLists();
    // The online list is the online head of the friends list, as the arrangement made it.
    const auto head = std::partition_point(m_friendDataList.begin(), m_friendDataList.end(), Online);
    // The mirror slots below pair the two lists position by position, so any difference means no
    // index, and changes keep using the full walk.
    if (!std::equal(m_friendDataList.begin(), head, m_onLineFriend.begin(), m_onLineFriend.end())) return;
    for (std::uint32_t number = 0; number < lists.size(); ++number) {
        FriendList* list = lists[number];
        if (!list) return;
        Shape shape{list, 0, list->size()};
        std::size_t room = 0;
        if (Arranged(number)) {
            shape.border = static_cast<std::size_t>(std::partition_point(list->begin(), list->end(), Online) -
                                                    list->begin());
            // With 5 records, 2 of them online, the gap is 5 + 16 = 21 slots: the online ones sit
            // in slots 0 and 1, the offline ones in 23, 24 and 25.
            room = list->size() + kSpare;
            list->OpenGap(shape.border, room);
        }
        // Taken after OpenGap, so it belongs to the layout the slots below refer to.
        shape.version = list->Version();
        shapes_.push_back(shape);
        // The online list gets a shape but no listings of its own; its slots are kept as mirrors
        // in the listings of the friends list.
        if (number == kOnlineList) continue;
        for (std::size_t at = 0; at < list->size(); ++at) {
            const std::size_t slot = room == 0 ? list->SlotOf(at) : at < shape.border ? at : at + room;
            const FriendRef& f = list->InSlot(slot);
            if (!f) continue;
            std::vector<Listing>& listed = listedAt_[f->id];
            // Lists are walked one after another, so a second entry for the id in this list finds
            // its own number at the back. One slot cannot describe two entries, so such ids are
            // left to the full walk.
            if (!listed.empty() && listed.back().list == number) {
                twice_[f->id] = true;
                continue;
            }
            const std::size_t mirror = number == 0 && at < shape.border ? m_onLineFriend.SlotOf(at) : FriendList::npos;
            // The raw pointer lets a later change notice that the slot now holds another object
            // for the same id.
            listed.push_back(Listing{number, slot, mirror, f.get()});
        }
    }
    // Set last, so that each early return above leaves the index marked unusable.
    indexed_ = true;
}

// Lays out one list again and corrects the recorded slots: a used-up gap is opened anew, while the
// online list is closed up. Only slot numbers change and no listing is added or removed, so the
// pointers ChangeOnlineInPlace holds stay valid.
void FriendFunctionProxy::Relay(std::uint32_t number) {
    Shape& shape = shapes_[number];
    FriendList& list = *shape.list;
    const bool online = number == kOnlineList;
    std::size_t room = 0;
    if (online) {
        list.Compact();
    } else {
        room = list.size() + kSpare;
        list.OpenGap(shape.border, room);
    }
    shape.version = list.Version();
    // Slots of the online list are stored as mirrors under list 0, the friends list, so those are
    // the listings to correct.
    const std::uint32_t owner = online ? 0 : number;
    for (std::size_t at = 0; at < list.size(); ++at) {
        const std::size_t slot = online ? at : at < shape.border ? at : at + room;
        const FriendRef& f = list.InSlot(slot);
        if (!f) continue;
        const auto found = listedAt_.find(f->id);
        if (found == listedAt_.end()) continue;
        for (Listing& listing : found->second) {
            if (listing.list != owner || listing.record != f.get()) continue;
            (online ? listing.mirror : listing.slot) = slot;
        }
    }
}

// Checks that no list was replaced, edited or resized since it was indexed. It compares one
// version and size per list, so the cost grows with the number of lists and not with their
// records.
bool FriendFunctionProxy::OnlineIndexHolds() {
    if (!indexed_ || shapes_.size() != kFirstGroup + m_friendGroupList.size()) return false;
    const FriendList* named[] = {&m_friendDataList, &m_darkList,       &m_allFriendDataList, &m_onLineFriend,
                                 &m_latelyList,     &m_otherGroupList, &m_friRequestList};
    for (std::uint32_t number = 0; number < shapes_.size(); ++number) {
        const FriendList* list = number < kFirstGroup
                                     ? named[number]
                                     : (m_friendGroupList[number - kFirstGroup]
                                            ? &m_friendGroupList[number - kFirstGroup]->friendVO
                                            : nullptr);
        const Shape& shape = shapes_[number];
        if (list != shape.list || !list || list->Version() != shape.version || list->size() != shape.size)
            return false;
    }
    // The friends list's online part and the online list must still be equally long, or the
    // mirrors no longer pair up.
    return shapes_[kOnlineList].size == shapes_[0].border;
}

// False means nothing was touched and the caller must walk the lists. True means done, which
// includes an id that is in no list; last then stays null.
bool FriendFunctionProxy::ChangeOnlineInPlace(std::int64_t id, std::int32_t onLineState, FriendRef& last) {
    if (!OnlineIndexHolds() || twice_.count(id)) return false;
    const auto found = listedAt_.find(id);
    if (found == listedAt_.end()) return true;
    // Every record is checked before any changes: a record shared by two lists would otherwise
    // read as changed in the second.
    struct Move {
        Listing* listing;
        bool wasOnline;
    };
    std::vector<Move> moves;
    moves.reserve(found->second.size());
    for (Listing& listing : found->second) {
        const FriendList& list = *shapes_[listing.list].list;
        if (!list.Live(listing.slot)) return false;
        const FriendRef& f = list.InSlot(listing.slot);
        if (f.get() != listing.record || f->id != id) return false;
        const bool wasOnline = Online(f);
        // Catches a record whose online state was changed directly, which leaves the list's
        // version as it was: its state then disagrees with its side of the gap.
        if (Arranged(listing.list) && wasOnline != (listing.slot < list.GapBegin())) return false;
        // An online friend must also still sit in the recorded slot of the online list, since
        // going offline erases that slot.
        if (listing.list == 0 && wasOnline &&
            (!m_onLineFriend.Live(listing.mirror) || m_onLineFriend.InSlot(listing.mirror).get() != listing.record))
            return false;
        moves.push_back(Move{&listing, wasOnline});
    }
    const bool online = onLineState == 1;
    for (const Move& move : moves) {
        last = shapes_[move.listing->list].list->InSlot(move.listing->slot);
        last->isOnline = onLineState;
    }
    for (const Move& move : moves) {
        const std::uint32_t number = move.listing->list;
        // Uses the state noted earlier, because the record itself already carries the new one.
        // Lists without a border and repeated reports of the same state need no move.
        if (!Arranged(number) || move.wasOnline == online) continue;
        Shape& shape = shapes_[number];
        FriendList& list = *shape.list;
        // Must come before the slot is read below, as laying the list out again changes it.
        if (list.Room() == 0) Relay(number);
        Listing& listing = *move.listing;
        listing.slot = list.IntoGap(listing.slot, online);
        shape.border = online ? shape.border + 1 : shape.border - 1;
        // This edit is our own, so its version is taken over; otherwise the next check would
        // reject the index.
        shape.version = list.Version();
        if (number != 0) continue;
        // The online list is the online head of the friends list.
        if (online) {
            m_onLineFriend.push_back(list.InSlot(listing.slot));
            listing.mirror = m_onLineFriend.LastSlot();
        } else {
            // Leaves an empty slot instead of shifting the rest, so the other mirrors remain
            // right.
            m_onLineFriend.EraseSlot(listing.mirror);
            listing.mirror = FriendList::npos;
        }
        shapes_[kOnlineList].version = m_onLineFriend.Version();
        // Closes the online list up once its empty slots exceed its records by more than 16: with
        // 4 online, the 21st empty slot triggers it.
        if (m_onLineFriend.Empty() > m_onLineFriend.size() + kSpare) Relay(kOnlineList);
        shapes_[kOnlineList].size = m_onLineFriend.size();
    }
    return true;
}

void FriendFunctionProxy::ReceiveSearchInfo(const FriendRef& fv) {
    if (!fv || fv->id == 0) {
        PopTips::ShowPopTips("该玩家不存在或已下线！");
        return;
    }
    NotifyFacade(N::FRIEND_SEND_TO_SHOW_VIEW, FriendList{fv}, std::string("4"));
}

void FriendFunctionProxy::ReceiveRecommendFri(const FriendList& fvList) {
    // Recommendations are shown with the same view code as a search result, so a newer answer of
    // either kind goes to the same place.
    NotifyFacade(N::FRIEND_SEND_TO_SHOW_VIEW, fvList, std::string("4"));
}

// ---- Recent contacts.

void FriendFunctionProxy::InsetNewLatelyLinkMan(const FriendRef& fv, bool tiaozhuan) {
    indexed_ = false;
    ++revision_;
    if (!fv) return;
    // Searches from the back. A reverse iterator's base() points one past its element, so for an
    // entry at index 2 base() is 3, and std::next brings it to 2 for the erase.
    const auto last = std::find_if(m_latelyList.rbegin(), m_latelyList.rend(),
                                   [&](const FriendRef& f) { return f && f->id == fv->id; });
    if (last != m_latelyList.rend()) m_latelyList.erase(std::next(last).base());
    m_latelyList.insert(m_latelyList.begin(), fv);
    // Trimmed after the insertion, so the entry dropped is the last one and not the contact just
    // added.
    if (static_cast<std::int32_t>(m_latelyList.size()) > MaxLatelyCount) m_latelyList.pop_back();
    Rearrange();
    if (tiaozhuan) NotifyFacade(N::FRIEND_INSERT_ONE_LATELY_LINKMAN, std::int32_t{0});
}

// Brings a known contact to the front at once. An unknown one is asked for by id, and
// AddOneRecentLatelyLinkMan finishes the job when the answer comes, using the tab index saved
// here. A tab index of -1 means no view is told, and an id of -1 just stores the index.
void FriendFunctionProxy::InsertOneLatelyLinkMan(std::int64_t id, std::int32_t tabIndex) {
    indexed_ = false;
    ++revision_;
    m_tabIndex = tabIndex;
    if (id == -1) return;
    const auto it = std::find_if(m_latelyList.begin(), m_latelyList.end(),
                                 [id](const FriendRef& f) { return f && f->id == id; });
    if (it != m_latelyList.end()) {
        // Copied before the erase, which would otherwise take the entry away before it is put back
        // in front.
        const FriendRef entry = *it;
        m_latelyList.erase(it);
        m_latelyList.insert(m_latelyList.begin(), entry);
        Rearrange();
        if (m_tabIndex != -1) NotifyFacade(N::FRIEND_INSERT_ONE_LATELY_LINKMAN, m_tabIndex);
        return;
    }
    ByteArray request(P::CMD_FRIEND_ROLEID_SEARCH);
    request.WriteLong(id);
    Send(request);
}

void FriendFunctionProxy::AddOneRecentLatelyLinkMan(const FriendRef& fv) {
    indexed_ = false;
    ++revision_;
    if (fv && fv->id != 0) {
        m_latelyList.insert(m_latelyList.begin(), fv);
        Rearrange();
    } else {
        PopTips::ShowPopTips("该玩家暂不在线，无法私聊！");
    }
    // Runs for a failed lookup too. Clearing the index afterwards keeps a later answer from
    // switching the tab again.
    if (m_tabIndex != -1) {
        NotifyFacade(N::FRIEND_INSERT_ONE_LATELY_LINKMAN, m_tabIndex);
        m_tabIndex = -1;
    }
}

// ---- Private chat.

void FriendFunctionProxy::SendNewChat(const std::string& content, std::int64_t roleId) {
    if (ChatProxy* chat = ChatProxy::Current()) chat->sendChat(content, kPrivateChannel, false, roleId, true);
}

// The partner is the end of the chat that is not this player: for own id 7, a line from 7 to 9
// gives 9, and one from 9 to 7 gives 9 as well. A line with neither end matching moves no contact
// but is still built and returned.
std::optional<ChatVO> FriendFunctionProxy::ReceiveNewChat(const PrivateChatInfoVo& body) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int64_t self = role ? role->roleBaseInfo().roleid : 0;
    std::optional<std::int64_t> partner;
    if (body.senderRoleId == self)
        partner = body.receiverRoleId;
    else if (body.receiverRoleId == self)
        partner = body.senderRoleId;
    // The -1 moves the contact up without switching the view while a message comes in.
    if (partner) InsertOneLatelyLinkMan(*partner, -1);
    ChatProxy* chat = ChatProxy::Current();
    if (!chat) return std::nullopt;
    std::optional<ChatVO> line = chat->buildChatVoByPrivateChatInfoVo(body);
    if (line) m_pcivList.push_back(*line);
    return line;
}

std::optional<std::vector<ChatVO>> FriendFunctionProxy::GetChatList(std::int64_t targetId) {
    ChatProxy* chat = ChatProxy::Current();
    if (!chat) return std::nullopt;
    const auto stored = chat->readPrivateChatInforList(targetId);
    // Nothing stored is reported as nullopt. An empty vector is still possible, when none of the
    // stored entries could be built into a line.
    if (!stored || stored->empty()) return std::nullopt;
    std::vector<ChatVO> lines;
    for (const PrivateChatInfoVo& vo : *stored)
        if (auto line = chat->buildChatVoByPrivateChatInfoVo(vo)) lines.push_back(std::move(*line));
    return lines;
}

void FriendFunctionProxy::DeleteChat(std::int64_t id) {
    if (ChatProxy* chat = ChatProxy::Current()) chat->deletePrivateChatHistory(id);
}

// ---- Wishes.

void FriendFunctionProxy::ReceiveRoleWish(const FriendWishVo& vo) {
    // Wishes wait in order of arrival, and the front one is the one answered.
    m_friendWishVoList.push_back(vo);
    NotifyFacade(N::FRIEND_SHOW_WISH_UI);
}

void FriendFunctionProxy::ReceiveRoleWishType() {
    // Needs both a chosen answer and a waiting wish. The negative value is what Reset sets while
    // no answer has been chosen.
    if (m_friendWishType < 0 || m_friendWishVoList.empty()) return;
    // Copied because the entry is erased before its name goes into the tip.
    const FriendWishVo wish = m_friendWishVoList.front();
    m_friendWishVoList.erase(m_friendWishVoList.begin());
    const std::string answer = LocalizationText::GetText(m_friendWishType == 1 ? "Friend_djd" : "Friend_sxh");
    PopTips::ShowPopTips(FormatFriendText(LocalizationText::GetText("Friend_gndhycg"),
                                          {StringUtil::EscapeRichText(wish.roldName), answer}));
    // Runs after the erase, so the window closes with the last wish and otherwise moves on to the
    // next.
    NotifyFacade(m_friendWishVoList.empty() ? N::FRIEND_CLOSE_WISH_UI : N::FRIEND_REFRESH_WISH_UI);
}

void FriendFunctionProxy::ReceiveRoleWishNotify(const FriendWishNotifyVo& vo) {
    const bool egg = vo.type == 1;
    const std::string text =
        FormatFriendText(LocalizationText::GetText(egg ? "Friend_ndhydlygjdgn" : "Friend_ndhyzslygxhgn"),
                         {StringUtil::EscapeRichText(vo.roldName)});
    NotifyFacade(N::FRIEND_PLAY_WISH_TEXIAO, std::string(egg ? "EggEffect" : "FlowerEffect"));
    PopTips::ShowPopTips(text);
}

// ---- Queries.

std::int32_t FriendFunctionProxy::CheckIsFriend(std::int64_t checkId) const {
    // The order sets the priority: the blacklist (2) wins over the friends list (1), and 3 is left
    // for an id known just from a group's member list. -1 means unknown.
    if (Has(m_darkList, checkId)) return 2;
    if (Has(m_friendDataList, checkId)) return 1;
    for (const FriendGroupRef& group : m_friendGroupList)
        if (std::find(group->frindsId.begin(), group->frindsId.end(), checkId) != group->frindsId.end())
            return 3;
    return -1;
}

bool FriendFunctionProxy::CheckIfFriend(std::int64_t id) const { return Has(m_friendDataList, id); }

FriendRef FriendFunctionProxy::SearchOneFriendInfo(std::int64_t roleId) const {
    return Find(m_friendDataList, roleId);
}

std::int32_t FriendFunctionProxy::GetFriendlyByRoleId(std::int64_t roleId) const {
    const FriendRef f = Find(m_friendDataList, roleId);
    // 0 stands both for a stranger and for a friend with no friendliness yet.
    return f ? f->friendly : 0;
}

void FriendFunctionProxy::Reset() {
    // The index still holds pointers to the records dropped below, but it is not read while this
    // is false.
    indexed_ = false;
    ++revision_;
    m_friendDataList.clear();
    m_darkList.clear();
    m_allFriendDataList.clear();
    m_onLineFriend.clear();
    m_latelyList.clear();
    m_otherGroupList.clear();
    m_friRequestList.clear();
    m_friendGroupList.clear();
    m_friendWishVoList.clear();
    m_friendWishType = -1;
    m_tabIndex = -1;
}
