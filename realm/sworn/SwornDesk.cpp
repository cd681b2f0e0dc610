/*
 * Plays the server's part for one sworn group: it decodes requests, changes the held group and
 * tells the sender or the whole team. AttachTo hooks the desk to logins and to the sworn messages;
 * OnRequest records a message, takes a copy of the group and branches on the id. Creating and
 * enlarging a group meet in Formation, which either shows a preview or stores the result. The
 * group, the result, the partner's step and the request log are shared state under mutex_, and
 * handlers work on copies so that sending happens outside the lock.
 */
#include "realm/sworn/SwornDesk.h"
#include "realm/net/NameRule.h"
#include "realm/net/RequestLines.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"

namespace realm {

namespace {

// A request's body, read field by field; a body that ends early reads as no request.
ByteArray SwornBodyOf(const Bytes& payload) {
    // The fields start after the first two bytes. The min keeps a shorter payload in bounds: with
    // one byte, begin moves by one and the body is empty.
    return ByteArray::Create(
        Bytes(payload.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, payload.size())),
              payload.end()));
}

// A group record: id, name, photo, photo permission, limit, then the members eldest first.
Bytes Record(const SwornDesk::Group& group) {
    // The limit written is kMaxMembers whatever the group's size, while the Int16 after it is the
    // real number of members that follow.
    Bytes out = Concat({SignedVarint(group.id), Text(group.name), Text(group.imgUrl),
                        Bytes{static_cast<std::uint8_t>(group.canImg)}, SignedVarint(SwornDesk::kMaxMembers),
                        Int16LE(static_cast<std::int16_t>(group.members.size()))});
    for (std::size_t i = 0; i < group.members.size(); ++i) {
        // Places count from 1, so members {70, 71} go out as 70 with 1 and 71 with 2. The vector's
        // order is therefore part of the message.
        const Bytes member =
            Concat({Int64LE(group.members[i]), SignedVarint(static_cast<std::int32_t>(i + 1))});
        out.insert(out.end(), member.begin(), member.end());
    }
    return out;
}

// Advances the caller's reader past the ids. A zero or negative count reads nothing and gives an
// empty list.
std::vector<std::int64_t> Ids(ByteArray& in, std::int32_t count) {
    std::vector<std::int64_t> ids;
    for (std::int32_t i = 0; i < count; ++i) ids.push_back(in.ReadLong());
    return ids;
}

Bytes Vote(std::int32_t vote, std::int64_t role, std::int32_t group) {
    return Payload(ProtocolOut::CMD_SWORN_VOTE,
                   Concat({Bytes{static_cast<std::uint8_t>(vote)}, Int64LE(role), SignedVarint(group)}));
}

}  // namespace

// The team desk is held by reference and the partner by pointer, so both must outlive this desk.
// An empty roles function is allowed: senders then count as having no role.
SwornDesk::SwornDesk(TeamDesk& teams, RoleOfPeer roles, const PartnerPlayer* partner)
    : teams_(teams), roles_(std::move(roles)), partner_(partner) {}

void SwornDesk::SetGroup(std::optional<Group> group) { SetLocked(group_, std::move(group)); }

// The result matters when a formation is final: below 1 refuses it, 1 or more lets the group be
// stored.
void SwornDesk::SetResult(std::int32_t result) { SetLocked(result_, result); }

std::optional<SwornDesk::Group> SwornDesk::Formed() const {
    std::lock_guard lock(mutex_);
    return group_;
}

std::vector<Bytes> SwornDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// The leading Int16 is the number of groups, 0 or 1 here, since the desk holds one at most.
Bytes SwornDesk::Ship(const std::optional<Group>& group) {
    if (!group) return Payload(ProtocolOut::CMD_SWORNSHIP, Int16LE(0));
    return Payload(ProtocolOut::CMD_SWORNSHIP, Concat({Int16LE(1), Record(*group)}));
}

// The closing byte tells a change that has taken effect (true) from a proposal still open (false).
Bytes SwornDesk::Ship1(const Group& group, bool isTrue) {
    return Payload(ProtocolOut::CMD_SWORNSHIP1,
                   Concat({Record(group), Bytes{static_cast<std::uint8_t>(isTrue)}}));
}

// Both handlers capture this, so the desk must live as long as the server may call them.
void SwornDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& on, const Bytes&) {
        const std::optional<std::int64_t> role = roles_ ? roles_(on.CurrentPeer()) : std::nullopt;
        const std::optional<Group> group = Formed();
        if (role && group &&
            std::find(group->members.begin(), group->members.end(), *role) != group->members.end())
            on.Send(Ship(group));
    });
    // An id must stand in this list and have a case in OnRequest: left out here it does not reach
    // this desk through this handler, and without a case it is recorded but gets no answer.
    server.On({ProtocolIn::CMD_FRIENDLY_SEARCH, ProtocolIn::CMD_SWORNSHIP, ProtocolIn::CMD_SWORN_CREATE,
               ProtocolIn::CMD_SWORN_UP, ProtocolIn::CMD_SWORN_RENAME, ProtocolIn::CMD_SWORN_EXIT,
               ProtocolIn::CMD_SWORN_UI, ProtocolIn::CMD_SWORN_VOTE, ProtocolIn::CMD_SWORN_IMG,
               ProtocolIn::CMD_SWORN_TITLE_QUALITY, ProtocolIn::CMD_SWORNSHIP_SEARCH},
              [this](GameServer& on, std::int32_t id, const Bytes& payload) { OnRequest(on, id, payload); });
}

std::vector<GameServer::PeerId> SwornDesk::TeamPeers(GameServer& server, std::int64_t role,
                                                     bool* partnerIn) const {
    // The sender comes first and is present even without a team, so ToTeam reaches at least the
    // requester.
    std::vector<GameServer::PeerId> peers{server.CurrentPeer()};
    const std::vector<GameServer::PeerId> mates =
        MatePeers(server, teams_, roles_, role, partner_, partnerIn);
    peers.insert(peers.end(), mates.begin(), mates.end());
    return peers;
}

void SwornDesk::ToTeam(GameServer& server, std::int64_t role, const Bytes& payload, bool* partnerIn) const {
    for (const GameServer::PeerId peer : TeamPeers(server, role, partnerIn)) server.SendTo(peer, payload);
}

// State 0 sends the proposal to the team and stores nothing; any other state is taken as final.
// The final path sends the result first and, if it is a success, stores the group and then sends
// it.
void SwornDesk::Formation(GameServer& server, std::int64_t role, Group group, std::int32_t state, bool up) {
    if (state == 0) {
        ToTeam(server, role, Ship1(group, false));
        return;
    }
    std::int32_t result = 0;
    {
        std::lock_guard lock(mutex_);
        result = result_;
    }
    // The two answers differ in the width of the result: 1 is the single byte 01 after an
    // enlargement but 01 00 after a creation.
    if (up)
        ToTeam(server, role,
               Payload(ProtocolOut::CMD_SWORN_UP,
                       Concat({Bytes{static_cast<std::uint8_t>(result)}, Varint(1)})));
    else
        ToTeam(server, role,
               Payload(ProtocolOut::CMD_SWORN_CREATE,
                       Concat({Int16LE(static_cast<std::int16_t>(result)), Varint(1)})));
    // A refusal ends here, and a group held before stays as it was.
    if (result < 1) return;
    // A new group arrives with 0 here, so its preview shows no photo permission; the formed group
    // gets it.
    group.canImg = 1;
    SetGroup(group);
    ToTeam(server, role, Ship(group));
}

void SwornDesk::OnRequest(GameServer& server, std::int32_t id, const Bytes& payload) {
    const std::optional<std::int64_t> sender = roles_ ? roles_(server.CurrentPeer()) : std::nullopt;
    {
        std::lock_guard lock(mutex_);
        // The whole payload is stored before it is decoded, so malformed requests are in the log
        // as well.
        requests_.push_back(payload);
        if (print_ && RequestLines::Shown()) std::cout << "realm: sworn request " << id << std::endl;
    }
    const std::int64_t role = sender.value_or(0);
    const std::optional<Group> held = Formed();
    const std::int32_t groupId = held ? held->id : 0;
    ByteArray in = SwornBodyOf(payload);
    try {
        switch (id) {
            case ProtocolIn::CMD_FRIENDLY_SEARCH: {
                // The count is read before Ids runs, which leaves the reader at the first id.
                const std::vector<std::int64_t> asked = Ids(in, in.ReadInt());
                Bytes values;
                std::uint32_t count = 0;
                for (const std::int64_t other : asked) {
                    // The answer carries values without ids, in the order asked. If three ids
                    // include the sender's, the count is 2 and the client has to leave itself out
                    // when matching them.
                    if (other == role) continue;
                    const Bytes value = SignedVarint(kFriendly);
                    values.insert(values.end(), value.begin(), value.end());
                    ++count;
                }
                server.Send(Payload(ProtocolOut::CMD_FRIENDLY_SEARCH, Concat({Varint(count), values})));
                break;
            }
            case ProtocolIn::CMD_SWORNSHIP_SEARCH: {
                const std::int64_t asked = in.ReadLong();
                const bool member = held && std::find(held->members.begin(), held->members.end(), asked) !=
                                                held->members.end();
                // With group 12 of {70, 71}, asking for 70 answers 12 and asking for 99 answers 0.
                server.Send(Payload(ProtocolOut::CMD_SWORNSHIP_SEARCH,
                                    Concat({Int64LE(asked), SignedVarint(member ? groupId : 0)})));
                break;
            }
            case ProtocolIn::CMD_SWORNSHIP:
                server.Send(Ship(held));
                break;
            case ProtocolIn::CMD_SWORN_UI: {
                const std::int32_t type = in.ReadByte();
                const std::int32_t group = in.ReadInt();
                const Bytes echo =
                    Payload(ProtocolOut::CMD_SWORN_UI,
                            Concat({Bytes{static_cast<std::uint8_t>(type)}, SignedVarint(group)}));
                bool partnerIn = false;
                for (const GameServer::PeerId peer : TeamPeers(server, role, &partnerIn))
                    if (peer != server.CurrentPeer()) server.SendTo(peer, echo);
                // The partner answers each verification as a member would, her vote heard by all.
                if (partnerIn && (type == 1 || type == 6)) {
                    // The step runs on across all verifications and is raised before use, so the
                    // first one asks AgreesAt(1). It is copied under the lock because the vote is
                    // sent after the lock is released.
                    std::int32_t step = 0;
                    {
                        std::lock_guard lock(mutex_);
                        step = ++partnerStep_;
                    }
                    ToTeam(server, role,
                           Vote(partner_->AgreesAt(step) ? 1 : 0, PartnerPlayer::kRoleId, group));
                }
                break;
            }
            case ProtocolIn::CMD_SWORN_VOTE: {
                const std::int32_t vote = in.ReadByte();
                const std::int32_t group = in.ReadInt();
                // The voter's id comes from the connection, not from the body.
                ToTeam(server, role, Vote(vote, role, group));
                break;
            }
            case ProtocolIn::CMD_SWORN_CREATE: {
                const std::vector<std::int64_t> ids = Ids(in, in.ReadShort());
                const std::string name = in.ReadString();
                const std::int32_t state = in.ReadByte();
                // A provisional order names no group yet; a named or final one is held to the rule.
                if ((!name.empty() || state == 1) && IsIllegalName(name)) {
                    server.Send(IllegalNameAlert());
                    break;
                }
                // New groups share the id kNewGroupId, and the order of ids in the request becomes
                // the members' places.
                Formation(server, role, Group{kNewGroupId, name, {}, 0, ids}, state, false);
                break;
            }
            case ProtocolIn::CMD_SWORN_UP: {
                const std::int32_t group = in.ReadInt();
                const std::vector<std::int64_t> ids = Ids(in, in.ReadShort());
                const std::int32_t state = in.ReadByte();
                // A held group keeps its id, name and photo, and the id in the request is then
                // unused. The list sent replaces the members outright, so it must name the old
                // ones too.
                Group grown = held.value_or(Group{group, {}, {}, 0, {}});
                grown.members = ids;
                Formation(server, role, std::move(grown), state, true);
                break;
            }
            case ProtocolIn::CMD_SWORN_RENAME: {
                // Read just to reach the name: the desk has a single group to rename.
                in.ReadInt();
                const std::string name = in.ReadString();
                const std::int32_t state = in.ReadByte();
                if (!held) break;
                if (IsIllegalName(name)) {
                    server.Send(IllegalNameAlert());
                    break;
                }
                // The change is made on a copy, so a state other than 1 shows the team the new
                // name while the held group keeps the old one.
                Group renamed = *held;
                renamed.name = name;
                if (state == 1) SetGroup(renamed);
                ToTeam(server, role, Ship1(renamed, state == 1));
                break;
            }
            case ProtocolIn::CMD_SWORN_EXIT:
                if (held) {
                    Group rest = *held;
                    rest.members.erase(std::remove(rest.members.begin(), rest.members.end(), role),
                                       rest.members.end());
                    // When the last member leaves, the group itself is dropped; a stored group
                    // without members would still be shipped to whoever asks for it.
                    SetGroup(rest.members.empty() ? std::nullopt : std::optional<Group>(rest));
                }
                // Sent even when no group was held. Teammates are not told of the exit.
                server.Send(Ship(std::nullopt));
                break;
            case ProtocolIn::CMD_SWORN_TITLE_QUALITY:
                server.Send(Payload(ProtocolOut::CMD_SWORN_TITLE_QUALITY, {1}));
                break;
            case ProtocolIn::CMD_SWORN_IMG: {
                in.ReadInt();
                const std::string address = in.ReadString();
                if (!held) break;
                Group pictured = *held;
                pictured.imgUrl = address;
                // The address is stored without an answer; it reaches clients with the next group
                // record sent.
                SetGroup(pictured);
                break;
            }
            default:
                break;
        }
    } catch (const std::exception&) {
        // The cases read their fields before sending or storing anything, so a body that breaks
        // off midway has changed nothing but the request log.
        std::cout << "realm: a malformed sworn request " << id << " is dropped" << std::endl;
    }
}

}  // namespace realm
