/*
 * Plays the friend side of a server from one set of players, groups and applicants that all
 * connections share. OnRequest decodes a request, works on that state under mutex_ and collects
 * answers, which are sent after the lock is gone; changes to friends or groups are answered with
 * the whole list anew. Wishes, gifts and online changes are pushed later through ScheduleLocked.
 * The payload builders work from their arguments alone, and their write order is the wire format.
 */
#include "realm/friends/FriendDesk.h"
#include "realm/net/RequestLines.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <stdexcept>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "realm/net/MarkedNames.h"

namespace realm {

namespace {

using In = ProtocolIn;
using Out = ProtocolOut;

// The form shared by the full list and the single-friend update. The fields carry no tags, so the
// empty strings and fixed numbers hold places: dropping one would shift everything after it.
void Record(ByteArray& out, const FriendDesk::Player& p, std::int32_t status) {
    out.WriteLong(p.id);
    out.WriteString(p.name);
    out.WriteRawVarint32(static_cast<std::uint32_t>(p.lv));
    out.WriteString("");  // team
    out.WriteString("");  // birthday
    out.WriteString("");  // star sign
    out.WriteRawVarint32(0);
    out.WriteString("");  // home place
    out.WriteString("");
    out.WriteString("");
    out.WriteRawVarint32(static_cast<std::uint32_t>(p.friendly));
    out.WriteRawVarint32(static_cast<std::uint32_t>(status));
    out.WriteRawVarint32(p.online ? 1 : 0);
    out.WriteRawVarint32(1);  // clan
    out.WriteRawVarint32(1);  // camp
    out.WriteRawVarint32(1);  // gender icon
    out.WriteString("");
    out.WriteString("剑客_侠士");
}

// A shorter form than Record, without status or friendliness, used for the name search and the
// recommendations.
void Candidate(ByteArray& out, const FriendDesk::Player& p) {
    out.WriteLong(p.id);
    out.WriteString(p.name);
    out.WriteByte(0);
    out.WriteByte(1);
    out.WriteRawVarint32(static_cast<std::uint32_t>(p.lv));
    out.WriteString("");
    out.WriteRawVarint32(1);
    out.WriteRawVarint32(1);
    out.WriteString("");
    out.WriteString("");
}

// Reads "7003,7004" as two ids and an empty text as none. A trailing comma is accepted, but an
// empty piece between two commas throws, which makes OnRequest drop the request.
std::vector<std::int64_t> ParseIds(const std::string& text) {
    std::vector<std::int64_t> ids;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t comma = text.find(',', at);
        if (comma == std::string::npos) comma = text.size();
        std::int64_t id = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + comma, id);
        // The end check turns down a piece that only starts with a number, such as "7003x".
        if (error != std::errc() || end != text.data() + comma) throw std::invalid_argument("member ids");
        ids.push_back(id);
        at = comma + 1;
    }
    return ids;
}

}  // namespace

FriendDesk::FriendDesk() {
    // Positions matter: other code takes index 0 for the friend update, 4 and 5 as applicants, 6
    // and 7 as recommendations. Status is 1 for a friend, 2 for the blacklist and 0 for neither.
    players_ = {
        {7002, "林月如", 32, 1, true, 0, 1200}, {7003, "赵灵儿", 30, 1, true, 9, 27000},
        {7004, "李逍遥", 28, 1, false, 0, 300}, {7010, "拜月", 40, 2, false, 0, 0},
        {7100, "阿奴", 25, 0, true, 0, 0},      {7101, "唐钰", 26, 0, true, 0, 0},
        {7200, "酒剑仙", 50, 0, true, 0, 0},    {7201, "石长老", 45, 0, false, 0, 0},
    };
    // Membership is held on both sides: group 9 lists 7003, and that player's own record names
    // group 9.
    groups_ = {{9, "江湖", {7003}}, {10, "故交", {}}};
    for (Player& player : players_) player.name = MarkedNames::Name(player.name);
    for (Group& group : groups_) group.name = MarkedNames::Name(group.name);
    // Copied after the names are marked, so applicants carry the same names as players_. Being
    // copies, they do not follow later changes to a player.
    applicants_ = {players_[4], players_[5]};
}

void FriendDesk::SetTiming(Timing timing) { SetLocked(timing_, timing); }

// Returns a copy, so the caller can read it while further requests arrive.
std::vector<FriendDesk::Request> FriendDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}
std::vector<FriendDesk::Player> FriendDesk::Players() const {
    std::lock_guard lock(mutex_);
    return players_;
}
std::vector<FriendDesk::Group> FriendDesk::Groups() const {
    std::lock_guard lock(mutex_);
    return groups_;
}

Bytes FriendDesk::FriendList(const std::vector<Player>& players) {
    ByteArray out(Out::CMD_FRIEND_INFO);
    // The count is a 16-bit number, then come the records with no separator.
    out.WriteShort(static_cast<std::int16_t>(players.size()));
    for (const Player& p : players) Record(out, p, p.status);
    return out.ToArray();
}

Bytes FriendDesk::FriendAttr(const Player& player) {
    ByteArray out(Out::CMD_FRIEND_ATTR);
    Record(out, player, player.status);
    return out.ToArray();
}

Bytes FriendDesk::GroupList(const std::vector<Group>& groups) {
    ByteArray out(Out::CMD_FRIEND_GROUP_INFO);
    out.WriteShort(static_cast<std::int16_t>(groups.size()));
    for (const Group& g : groups) {
        out.WriteRawVarint32(static_cast<std::uint32_t>(g.id));
        out.WriteString(g.name);
        std::string ids;
        // Members travel as one comma-joined text, the same form ParseIds reads back; an empty
        // group sends an empty text.
        for (std::int64_t id : g.members) ids += (ids.empty() ? "" : ",") + std::to_string(id);
        out.WriteString(ids);
    }
    return out.ToArray();
}

// Has its own layout, opening with a byte 1 before the id, so it cannot share Record.
Bytes FriendDesk::Application(const Player& p) {
    ByteArray out(Out::CMD_FRIEND_APPLY_NOTIFY);
    out.WriteByte(1);
    out.WriteLong(p.id);
    out.WriteString(p.name);
    out.WriteRawVarint32(static_cast<std::uint32_t>(p.lv));
    for (int i = 0; i < 3; ++i) out.WriteString("");
    out.WriteRawVarint32(0);
    for (int i = 0; i < 3; ++i) out.WriteString("");
    out.WriteRawVarint32(0);
    out.WriteRawVarint32(0);
    out.WriteRawVarint32(p.online ? 1 : 0);
    out.WriteRawVarint32(1);
    out.WriteString("");
    out.WriteString("刀客");
    return out.ToArray();
}

Bytes FriendDesk::OnlineState(std::int64_t id, bool online) {
    ByteArray out(Out::CMD_FRIEND_ONLINE_STATE_UPDATE);
    out.WriteLong(id);
    out.WriteBool(online);
    return out.ToArray();
}

Bytes FriendDesk::Wish(const std::string& name, std::int64_t id, std::int32_t type, std::int32_t value) {
    ByteArray out(Out::CMD_ROLE_WISH);
    out.WriteString(name);
    out.WriteLong(id);
    out.WriteRawVarint32(static_cast<std::uint32_t>(type));
    out.WriteRawVarint32(static_cast<std::uint32_t>(value));
    return out.ToArray();
}

Bytes FriendDesk::WishNotify(std::int64_t id, const std::string& name, std::int32_t type) {
    ByteArray out(Out::CMD_ROLE_WISH_NOTIFY);
    out.WriteLong(id);
    out.WriteString(name);
    out.WriteRawVarint32(static_cast<std::uint32_t>(type));
    return out.ToArray();
}

Bytes FriendDesk::PopularityGift(std::int32_t itemId, std::int32_t count, const std::string& sender) {
    ByteArray out(Out::CMD_ITEM_FZONE_RECEIVE);
    out.WriteRawVarint32(static_cast<std::uint32_t>(itemId));
    out.WriteRawVarint32(static_cast<std::uint32_t>(count));
    out.WriteString(sender);
    return out.ToArray();
}

// The caller holds mutex_. Any status but 0 counts, so blacklisted players are in the list too and
// the client tells them apart by the status field.
std::vector<FriendDesk::Player> FriendDesk::FriendsLocked() const {
    std::vector<Player> list;
    for (const Player& p : players_)
        if (p.status != 0) list.push_back(p);
    return list;
}

// The caller holds mutex_. The delay counts from this call on the steady clock, so setting the
// system time does not shift it.
void FriendDesk::ScheduleLocked(GameServer::PeerId peer, double seconds, Bytes payload) {
    Later(peer, std::move(payload), std::chrono::steady_clock::now() + SteadySeconds(seconds));
}

void FriendDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        // The lock covers timing_, so a SetTiming after this login affects later logins only. The
        // peer is read now because the sends come later, when another connection may be the
        // current one.
        std::lock_guard lock(mutex_);
        ScheduleLocked(to.CurrentPeer(), timing_.wishes, Wish(MarkedNames::Name("林月如"), 7002, 1, 33));
        ScheduleLocked(to.CurrentPeer(), timing_.wishes,
                       Wish(MarkedNames::Name("赵灵儿"), 7003, 2, kGiftItem));
        ScheduleLocked(to.CurrentPeer(), timing_.wishAnswer,
                       WishNotify(7002, MarkedNames::Name("林月如"), 2));
        ScheduleLocked(to.CurrentPeer(), timing_.popularityGift, PopularityGift(kGiftItem, 3, "林月如"));
    });
    // A new command needs an entry here as well as a case in OnRequest; without the entry its
    // requests never reach the switch.
    const std::int32_t commands[] = {In::CMD_FRIEND_GET_MYFRIENDS,    In::CMD_FRIEND_ADDAPPLY,
                                     In::CMD_FRIEND_ADDBLACKLIST,     In::CMD_FRIEND_ROLEID_SEARCH,
                                     In::CMD_FRIEND_ROLENAME_SEARCH,  In::CMD_FRIEND_DEL,
                                     In::CMD_FRIEND_RECOMMEND,        In::CMD_FRIEND_GROUP_CREATE,
                                     In::CMD_FRIEND_GROUP_ADD_FRIEND, In::CMD_FRIEND_GROUP_REMOVE_ROLE,
                                     In::CMD_FRIEND_GROUP_REMOVE,     In::CMD_FRIEND_GROUP_EDIT,
                                     In::CMD_FRIEND_IS_HISFRIEND,     In::CMD_FRIEND_ITEM_PLUS,
                                     In::CMD_FRIEND_ITEM_COST,        In::CMD_ROLE_WISHTYPE};
    for (std::int32_t command : commands)
        server.On(command,
                  [this](GameServer& from, std::int32_t, const Bytes& payload) { OnRequest(from, payload); });
}

// A malformed request is dropped unanswered, as a server would.
void FriendDesk::OnRequest(GameServer& server, const Bytes& payload) {
    std::vector<Bytes> answers;
    bool print = false;
    try {
        ByteArray in = ByteArray::Create(payload);
        // The short is signed, so without the cast an id above 32767 would turn negative and match
        // no case.
        const std::int32_t command = static_cast<std::uint16_t>(in.ReadShort());
        std::lock_guard lock(mutex_);
        print = print_;
        // Recorded before the body is read, so a request with a malformed body is still listed.
        requests_.push_back({command, payload});
        // Gives a pointer into players_, null for an unknown id. No case adds or removes players,
        // so it stays good for the whole request.
        auto find = [this](std::int64_t id) -> Player* {
            const auto it =
                std::find_if(players_.begin(), players_.end(), [id](const Player& p) { return p.id == id; });
            return it == players_.end() ? nullptr : &*it;
        };
        auto dropFromGroups = [this](std::int64_t id) {
            for (Group& g : groups_) std::erase(g.members, id);
        };
        switch (command) {
            case In::CMD_FRIEND_GET_MYFRIENDS: {
                // The friend list goes first, then one friend's update, the groups and one notice
                // for each waiting applicant.
                answers.push_back(FriendList(FriendsLocked()));
                answers.push_back(FriendAttr(players_[0]));
                answers.push_back(GroupList(groups_));
                for (const Player& a : applicants_) answers.push_back(Application(a));
                const GameServer::PeerId peer = server.CurrentPeer();
                // Only the notices are queued; the online flags in players_ stay as they are.
                ScheduleLocked(peer, timing_.onlineChange, OnlineState(7004, true));
                ScheduleLocked(peer, timing_.onlineChange, OnlineState(7003, false));
                break;
            }
            case In::CMD_FRIEND_ADDAPPLY:
            case In::CMD_FRIEND_ADDBLACKLIST: {
                Player* p = find(in.ReadLong());
                // An unknown id ends the case with no answer queued.
                if (!p) break;
                p->status = command == In::CMD_FRIEND_ADDAPPLY ? 1 : 2;
                // A blacklisted player leaves every group, while a befriended one keeps the group
                // it has.
                if (p->status == 2) {
                    p->group = 0;
                    dropFromGroups(p->id);
                }
                // Either decision settles a pending application, so it is not announced again at
                // the next loading of friends.
                std::erase_if(applicants_, [p](const Player& a) { return a.id == p->id; });
                answers.push_back(FriendList(FriendsLocked()));
                break;
            }
            case In::CMD_FRIEND_DEL: {
                Player* p = find(in.ReadLong());
                if (!p) break;
                // The player stays in players_ with status 0, and can therefore be searched for or
                // befriended again.
                p->status = 0;
                p->group = 0;
                dropFromGroups(p->id);
                answers.push_back(FriendList(FriendsLocked()));
                break;
            }
            case In::CMD_FRIEND_ROLEID_SEARCH: {
                const std::int64_t id = in.ReadLong();
                const Player* p = find(id);
                ByteArray out(Out::CMD_FRIEND_ROLEID_SEARCH);
                // Id 0 stands for unknown or offline, and then no further field follows.
                out.WriteLong(p && p->online ? id : 0);
                if (p && p->online) {
                    out.WriteString(p->name);
                    out.WriteByte(0);
                    out.WriteByte(1);
                    out.WriteRawVarint32(static_cast<std::uint32_t>(p->lv));
                    out.WriteString("");
                    out.WriteString("");
                    out.WriteRawVarint32(1);
                    out.WriteRawVarint32(1);
                    out.WriteString("");
                    out.WriteString("");
                    out.WriteRawVarint32(static_cast<std::uint32_t>(p->friendly));
                }
                answers.push_back(out.ToArray());
                break;
            }
            case In::CMD_FRIEND_ROLENAME_SEARCH: {
                const std::string name = in.ReadString();
                // The name must match exactly, in its marked form. Friends and blacklisted players
                // are passed over, but offline ones are found, unlike in the search by id.
                const auto it = std::find_if(players_.begin(), players_.end(), [&](const Player& p) {
                    return p.name == name && p.status == 0;
                });
                ByteArray out(Out::CMD_FRIEND_ROLENAME_SEARCH);
                if (it == players_.end())
                    out.WriteLong(0);
                else
                    Candidate(out, *it);
                answers.push_back(out.ToArray());
                break;
            }
            case In::CMD_FRIEND_RECOMMEND: {
                ByteArray out(Out::CMD_FRIEND_RECOMMEND);
                // The count has to match the number of candidates written below.
                out.WriteShort(2);
                Candidate(out, players_[6]);
                Candidate(out, players_[7]);
                answers.push_back(out.ToArray());
                break;
            }
            case In::CMD_FRIEND_GROUP_CREATE: {
                Group g;
                g.id = nextGroup_++;
                g.name = in.ReadString();
                g.members = ParseIds(in.ReadString());
                // Each listed player first leaves its old group, so it is in one group at a time.
                // The new group joins groups_ only after this loop, or its own members would be
                // erased as well.
                for (std::int64_t id : g.members) {
                    for (Group& other : groups_) std::erase(other.members, id);
                    if (Player* p = find(id)) p->group = g.id;
                }
                groups_.push_back(std::move(g));
                answers.push_back(GroupList(groups_));
                break;
            }
            case In::CMD_FRIEND_GROUP_ADD_FRIEND: {
                const std::int64_t id = in.ReadLong();
                const std::int32_t group = in.ReadInt();
                // Dropping comes before inserting, so adding a player to the group it is already
                // in moves it to the front instead of listing it twice.
                dropFromGroups(id);
                for (Group& g : groups_)
                    if (g.id == group) g.members.insert(g.members.begin(), id);
                if (Player* p = find(id)) p->group = group;
                answers.push_back(GroupList(groups_));
                break;
            }
            case In::CMD_FRIEND_GROUP_REMOVE_ROLE: {
                const std::int64_t id = in.ReadLong();
                // The group id is read past and not used, since the player is dropped from
                // whichever group holds it.
                in.ReadInt();
                dropFromGroups(id);
                if (Player* p = find(id)) p->group = 0;
                answers.push_back(GroupList(groups_));
                break;
            }
            case In::CMD_FRIEND_GROUP_REMOVE: {
                const std::int32_t group = in.ReadInt();
                std::erase_if(groups_, [group](const Group& g) { return g.id == group; });
                // The members remain friends and only lose their group.
                for (Player& p : players_)
                    if (p.group == group) p.group = 0;
                answers.push_back(GroupList(groups_));
                break;
            }
            case In::CMD_FRIEND_GROUP_EDIT: {
                const std::int32_t group = in.ReadInt();
                const std::string name = in.ReadString();
                // The whole request is parsed before a group is touched, so a bad id list leaves
                // the group as it was.
                const std::vector<std::int64_t> members = ParseIds(in.ReadString());
                for (Group& g : groups_)
                    if (g.id == group) {
                        g.name = name;
                        g.members = members;
                    }
                answers.push_back(GroupList(groups_));
                break;
            }
            case In::CMD_FRIEND_IS_HISFRIEND: {
                const std::int64_t id = in.ReadLong();
                const Player* p = find(id);
                ByteArray out(Out::CMD_FRIEND_IS_HISFRIEND);
                out.WriteLong(id);
                // Only status 1 answers yes; an unknown or blacklisted player answers 0.
                out.WriteByte(p && p->status == 1 ? 1 : 0);
                answers.push_back(out.ToArray());
                break;
            }
            case In::CMD_FRIEND_ITEM_PLUS: {
                const std::int64_t id = in.ReadLong();
                const std::int32_t item = in.ReadInt();
                ByteArray out(Out::CMD_FRIEND_ITEM_PLUS);
                out.WriteLong(id);
                out.WriteRawVarint32(static_cast<std::uint32_t>(item));
                // The same running total fills both counts, whichever player or item is asked
                // about.
                out.WriteShort(static_cast<std::int16_t>(given_));
                out.WriteShort(static_cast<std::int16_t>(given_));
                answers.push_back(out.ToArray());
                break;
            }
            case In::CMD_FRIEND_ITEM_COST: {
                in.ReadInt();
                // Adds the second number to the total, so a cost of 3 raises the next counts by 3.
                // The first number is skipped, and nothing is answered.
                given_ += in.ReadInt();
                break;
            }
            case In::CMD_ROLE_WISHTYPE:
                // The answer is the bare command id with no body.
                answers.push_back(ByteArray(Out::CMD_ROLE_WISHTYPE).ToArray());
                break;
            default:
                break;
        }
        if (print && RequestLines::Shown()) std::cout << "realm: friend request " << command << std::endl;
    } catch (const std::exception&) {
        // Leaves without sending, so answers collected before the failure are dropped as well.
        return;
    }
    server.Send(answers);
}

}  // namespace realm
