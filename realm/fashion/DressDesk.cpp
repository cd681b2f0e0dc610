/*
 * Keeps each role's appearances, level and points in memory and answers fashion requests from
 * them. OnRequest decodes and records a request, then Answer changes the role under mutex_ and
 * returns an Outbox of peer and payload pairs, which is sent once the lock is released. Look turns
 * the worn entries into a payload, used at login, for look questions and, through LookToScene,
 * after a change. State is keyed by role id rather than by connection, so a role that logs in
 * again finds its changes.
 */
#include "realm/fashion/DressDesk.h"
#include "realm/net/RequestLines.h"

#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"

namespace realm {

namespace {

using In = ProtocolIn;
using Out = ProtocolOut;

// These values also index the arrays in Look, which leaves index 0 unused.
constexpr std::int32_t kCloth = 1, kRide = 2, kWing = 3, kWeapon = 4;

Bytes V(std::int32_t value) { return SignedVarint(value); }

// The pointer reaches into the vector itself, so it holds only while no entry is added or removed.
// Null means the role lacks that id.
DressDesk::Owned* Find(std::vector<DressDesk::Owned>& owned, std::int32_t id) {
    for (DressDesk::Owned& one : owned)
        if (one.id == id) return &one;
    return nullptr;
}

}  // namespace

DressDesk::DressDesk(RoleOfPeer roles, SceneOfPeer scenes, std::function<std::int32_t()> nowSeconds)
    : roles_(std::move(roles)), scenes_(std::move(scenes)), now_(std::move(nowSeconds)) {}

// An empty id lifts the refusal.
void DressDesk::SetRefuse(std::optional<std::int32_t> id) { SetLocked(refuse_, id); }

std::vector<DressDesk::Request> DressDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Columns follow Owned: id, type, resource, state, lock, deadline, points. A deadline of 0 means
// none; the wing's 90000 seconds are 25 hours. Type 0 on the last row keeps it out of Look
// whatever its state.
std::vector<DressDesk::Owned> DressDesk::Demo(std::int32_t nowSeconds) {
    return {
        {3001, kCloth, 1101, 1, 3, 0, 20},
        {3002, kCloth, 1102, 0, 3, 0, 20},
        {3003, kCloth, 1101, 0, 3, 0, 0},
        {3101, kRide, 600001, 1, 2, nowSeconds + 20 * 24 * 3600, 30},
        {3103, kRide, 600001, 0, 0, 0, 30},
        {3102, kRide, 600001, 0, 0, 0, 30},
        {3201, kWing, 700001, 0, 1, nowSeconds + 90000, 40},
        {3202, kWing, 700002, 0, 0, 0, 40},
        {3301, kWeapon, 800001, 0, 0, 0, 50},
        {3302, kWeapon, 800002, 0, 0, 0, 50},
        {3999, 0, 0, 0, 3, 0, 0},
    };
}

// Sends the count, four varints an entry, then level and points. Type, resource and the entry's
// own points stay on the server.
Bytes DressDesk::List(const std::vector<Owned>& owned, std::int32_t level, std::int32_t points) {
    Bytes body = V(static_cast<std::int32_t>(owned.size()));
    for (const Owned& one : owned) {
        for (const std::int32_t field : {one.id, one.state, one.lock, one.deadline}) {
            const Bytes bytes = V(field);
            body.insert(body.end(), bytes.begin(), bytes.end());
        }
    }
    for (const std::int32_t field : {level, points}) {
        const Bytes bytes = V(field);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    return Payload(Out::CMD_DRESS_LIST, body);
}

// Sends four models, the four matching dress ids and a closing 0, with 0 for a type that has
// nothing worn. The untouched demo gives models 1101, 600001, 0, 0 and dresses 3001, 3101, 0, 0.
// Should two entries of one type be worn, the later one wins.
Bytes DressDesk::Look(std::int64_t roleId, const std::vector<Owned>& owned) {
    std::int32_t model[5] = {0, 0, 0, 0, 0};
    std::int32_t dress[5] = {0, 0, 0, 0, 0};
    for (const Owned& one : owned) {
        if (one.state <= 0 || one.type < kCloth || one.type > kWeapon) continue;
        model[one.type] = one.resource;
        dress[one.type] = one.id;
    }
    Bytes body = Int64LE(roleId);
    for (const std::int32_t field : {model[kCloth], model[kRide], model[kWing], model[kWeapon], dress[kCloth],
                                     dress[kRide], dress[kWing], dress[kWeapon], 0}) {
        const Bytes bytes = V(field);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    return Payload(Out::CMD_CURRENT_DRESS_INFO, body);
}

// Call with mutex_ held. The demo list is made at a role's first touch, so its deadlines count
// from then. Adding other roles to the map does not move this one, so the reference stays good.
DressDesk::Role& DressDesk::RoleFor(std::int64_t roleId) {
    auto [it, made] = byRole_.try_emplace(roleId);
    if (made) it->second.owned = Demo(now_());
    return it->second;
}

void DressDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.AddRoleEntry([this](GameServer& on, const Bytes& payload) { OnRoleEntry(on, payload); });
    for (const std::int32_t command :
         {In::CMD_DRESS_TREASURE_POINT_LEVEL_UP, In::CMD_DRESS_UNLOCK_ONE, In::CMD_DRESS_DRESS_CURRENT,
          In::CMD_DRESS_DRESS_DOWN, In::CMD_DRESS_CURRENT_INFO, In::CMD_DRESS_DRESS_REFEE})
        server.On(command, [this](GameServer& on, std::int32_t id, const Bytes& payload) {
            OnRequest(on, id, payload);
        });
}

void DressDesk::OnRoleEntry(GameServer& server, const Bytes& payload) {
    const GameServer::PeerId peer = server.CurrentPeer();
    // The login desk learns the role after the entries run: a role login names it itself.
    std::optional<std::int64_t> roleId = roles_ ? roles_(peer) : std::nullopt;
    // Ten bytes are the two-byte command id and the int64 role id; a shorter login keeps whatever
    // roles_ answered.
    if (IsCommand(payload, In::CMD_LOGIN) && payload.size() >= 10) roleId = Int64At(payload, 2);
    if (!roleId) return;
    std::vector<Bytes> sends;
    {
        std::lock_guard lock(mutex_);
        const Role& role = RoleFor(*roleId);
        sends.push_back(List(role.owned, role.level, role.points));
        sends.push_back(Look(*roleId, role.owned));
        // The newcomer's own look is already queued, so its connection and role are skipped.
        // RoleFor may create another online role's list here.
        for (const auto& [other, otherRole] : RolesOfPeers(server, roles_))
            if (other != peer && otherRole != *roleId) sends.push_back(Look(otherRole, RoleFor(otherRole).owned));
    }
    server.Send(sends);
}

void DressDesk::OnRequest(GameServer& server, std::int32_t command, const Bytes& payload) {
    const GameServer::PeerId peer = server.CurrentPeer();
    const std::optional<std::int64_t> roleId = roles_ ? roles_(peer) : std::nullopt;
    if (!roleId) return;
    // The level-up and the look question have no body fields. Fields a command does not carry are
    // set to 0 rather than left empty, so the check below fails only on a field that should be
    // there.
    const bool carriesId =
        command != In::CMD_DRESS_TREASURE_POINT_LEVEL_UP && command != In::CMD_DRESS_CURRENT_INFO;
    const bool carriesPeriod = command == In::CMD_DRESS_UNLOCK_ONE || command == In::CMD_DRESS_DRESS_REFEE;
    const std::optional<std::int32_t> id = carriesId ? Int32At(payload, 2) : std::optional<std::int32_t>(0);
    const std::optional<std::int32_t> period =
        carriesPeriod ? Int32At(payload, 6) : std::optional<std::int32_t>(0);
    if (!id || !period) {
        std::cout << "realm: a malformed fashion request " << command << " is dropped" << std::endl;
        return;
    }
    Outbox out;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({*roleId, command, *id, *period});
        if (print_ && RequestLines::Shown())
            std::cout << "realm: fashion request " << command << " dress " << *id << " period " << *period
                      << std::endl;
        out = Answer(server, peer, *roleId, command, *id, *period);
    }
    // Sent outside the lock, from payloads already built.
    for (const auto& [to, bytes] : out) server.SendTo(to, bytes);
}

// The two commands without a dress id are settled first, the refusal next, so a refused request
// changes nothing of the role.
DressDesk::Outbox DressDesk::Answer(GameServer& server, GameServer::PeerId peer, std::int64_t roleId,
                                    std::int32_t command, std::int32_t dressId, std::int32_t period) {
    Role& role = RoleFor(roleId);
    if (command == In::CMD_DRESS_CURRENT_INFO) return {{peer, Look(roleId, role.owned)}};
    if (command == In::CMD_DRESS_TREASURE_POINT_LEVEL_UP) {
        // At the top level the request is still answered, with the level unchanged. Points are not
        // spent.
        if (role.level < kTopLevel) ++role.level;
        return {{peer, Payload(Out::CMD_TREASURE_POINT_INFO, Concat({V(role.level), V(role.points)}))}};
    }
    if (refuse_ && *refuse_ == dressId) return {{peer, Payload(Out::CMD_ALERT_MSG, V(kRefusedAlert))}};
    Owned* one = Find(role.owned, dressId);
    if (command == In::CMD_DRESS_DRESS_CURRENT) {
        // At most one appearance of a type stays worn: with 3001 on, wearing 3003 takes 3001 off
        // and reports it here, while -1 reports that nothing came off. An id the role lacks
        // changes no entry but is answered all the same.
        std::int32_t off = -1;
        for (Owned& other : role.owned) {
            if (one && other.id != dressId && other.type == one->type && other.state > 0) {
                other.state = 0;
                off = other.id;
            }
        }
        if (one) one->state = 1;
        Outbox out{{peer, Payload(Out::CMD_DRESS_ON, Concat({V(dressId), V(off), V(0)}))}};
        // LookToScene reads the stored state, so it has to follow the change.
        for (auto& send : LookToScene(server, peer, roleId)) out.push_back(std::move(send));
        return out;
    }
    if (command == In::CMD_DRESS_DRESS_DOWN) {
        if (one) one->state = 0;
        Outbox out{{peer, Payload(Out::CMD_DRESS_OFF, Concat({V(dressId), V(-1), V(0)}))}};
        for (auto& send : LookToScene(server, peer, roleId)) out.push_back(std::move(send));
        return out;
    }
    // Unlock or renewal: a week or a month from now (or from the running deadline), for ever none.
    const std::int32_t length = period == 1 ? kWeekSeconds : period == 2 ? kMonthSeconds : 0;
    // For an id the role lacks, these values are only sent back, not stored.
    std::int32_t lock = period, deadline = 0;
    if (one) {
        // A renewal adds to time still running: a week on the demo horse with 20 days left ends 27
        // days from now. An unlock, or a renewal after the deadline, counts from now.
        const std::int32_t from =
            command == In::CMD_DRESS_DRESS_REFEE && one->deadline > now_() ? one->deadline : now_();
        one->lock = period;
        // Any period other than 1 or 2 has length 0 and so clears the deadline.
        one->deadline = length ? from + length : 0;
        lock = one->lock;
        deadline = one->deadline;
    } else {
        deadline = length ? now_() + length : 0;
    }
    Outbox out{{peer, Payload(Out::CMD_DRESS_UNLOCK, Concat({V(dressId), V(lock), V(deadline)}))}};
    if (command == In::CMD_DRESS_UNLOCK_ONE) {
        // Only an unlock earns points: 3103 takes a new role from 120 to 150. A renewal stops at
        // the record above.
        role.points += one ? one->points : 0;
        out.push_back({peer, Payload(Out::CMD_ITEM_UNLOCK_SUCCCESS, V(dressId))});
        out.push_back({peer, Payload(Out::CMD_TREASURE_POINT_INFO, Concat({V(role.level), V(role.points)}))});
    }
    return out;
}

DressDesk::Outbox DressDesk::LookToScene(GameServer& server, GameServer::PeerId peer, std::int64_t roleId) {
    const Bytes look = Look(roleId, RoleFor(roleId).owned);
    const std::optional<std::int32_t> scene = scenes_ ? scenes_(peer) : std::nullopt;
    Outbox out;
    for (const GameServer::PeerId other : server.Peers()) {
        // The wearer's own connection gets the look even when its scene is unknown; the others
        // need a known scene equal to it.
        if (other != peer && (!scene || !scenes_ || scenes_(other) != scene)) continue;
        out.push_back({other, look});
    }
    return out;
}

}  // namespace realm
