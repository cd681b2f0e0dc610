/*
 * Answers mentorship requests and relays them between the roles concerned, keeping at most one
 * relation for the whole desk. AttachTo registers a role-entry hook, which tells a role of its
 * relation, and one handler for the commands. OnRequest records the payload, finds the sender's
 * role, and then replies to the sender, passes a message on through ToOthers, or does both. The
 * relation, settings, counters and request log are shared state under mutex_, copied out before a
 * message is sent.
 */
#include "realm/sworn/MentorDesk.h"
#include "realm/net/RequestLines.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "realm/login/LoginDesk.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"

namespace realm {

namespace {

// A request's body, read field by field; a body that ends early reads as no request.
ByteArray BodyOf(const Bytes& payload) {
    // Skips the two bytes in front of the fields. The min keeps a payload of 0 or 1 bytes from
    // moving the iterator past the end and gives an empty body instead.
    return ByteArray::Create(
        Bytes(payload.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, payload.size())),
              payload.end()));
}

// Keeps only the low 8 bits, so 257 would go out as 1.
Bytes Byte(std::int32_t value) { return Bytes{static_cast<std::uint8_t>(value)}; }

// The personal details of a role.
Bytes Personal(std::int64_t role) {
    const std::string name = MentorDesk::NameOf(role);
    Bytes body = Concat(
        {Int64LE(role), SignedVarint(MentorDesk::kLevel), SignedVarint(1), SignedVarint(2), SignedVarint(0)});
    // The texts are empty but still written, since a field left out would shift the ones after it.
    for (const char* text : {"", "", "", "", "", "", "", "", "", "", "", ""}) {
        const Bytes field = Text(text);
        body.insert(body.end(), field.begin(), field.end());
    }
    const Bytes tail =
        Concat({SignedVarint(0), SignedVarint(0), SignedVarint(0), SignedVarint(1), Text(name)});
    body.insert(body.end(), tail.begin(), tail.end());
    return Payload(ProtocolOut::CMD_FRIEND_ZONE_QUREY_ONE, body);
}

}  // namespace

// A role's name as the desk tells it everywhere: the partner's, a recommended candidate's from its
// list (6401), a plain one for any other, so that its details (6010) name it the same.
std::string MentorDesk::NameOf(std::int64_t role) {
    if (role == PartnerPlayer::kRoleId) return PartnerPlayer::kName;
    // Both bounds are exclusive: the recommended list gives its index 0 to the partner, so the
    // made-up ids start at kCandidate + 1. kCandidate + 3 gives "侠士3".
    if (role > kCandidate && role < kCandidate + 1000) return "侠士" + std::to_string(role - kCandidate);
    return "role" + std::to_string(role);
}

// Turns off the replies to role-detail requests (6010); the requests are still recorded.
void MentorDesk::LeaveCards() { SetLocked(cards_, false); }

// The roles callback may be empty: a role entry then depends on the login request alone. The
// partner is kept as a pointer, so it has to outlive the desk.
MentorDesk::MentorDesk(TeamDesk& teams, RoleOfPeer roles, const PartnerPlayer* partner)
    : teams_(teams), roles_(std::move(roles)), partner_(partner) {}

void MentorDesk::SetRelation(std::optional<Relation> relation) { SetLocked(relation_, relation); }

// The count includes the partner: 1 recommends her alone, 3 adds kCandidate + 1 and kCandidate +
// 2, and 0 sends an empty list.
void MentorDesk::SetCandidates(std::int32_t count) { SetLocked(candidates_, count); }

// Only result 1 makes a CREATE request form a relation; another value is just passed on as the
// answer.
void MentorDesk::SetBindResult(std::int32_t result) { SetLocked(bindResult_, result); }

// Returns a copy, so a caller can test and use one consistent relation without the lock. It locks
// mutex_ itself and must not be called with it held.
std::optional<MentorDesk::Relation> MentorDesk::Held() const {
    std::lock_guard lock(mutex_);
    return relation_;
}

std::vector<Bytes> MentorDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

Bytes MentorDesk::Ship(const std::optional<Relation>& relation, std::int64_t role) {
    // A zero count tells the role it has no relation, also when the held one is between two other
    // roles.
    if (!relation || (relation->teacher != role && relation->student != role))
        return Payload(ProtocolOut::CMD_MENTORSHIP, Int16LE(0));
    // With teacher 7 and student 9, role 7 is sent 9 and side 1, and role 9 is sent 7 and side 0.
    const bool teacher = relation->teacher == role;
    // The other party, the role's side, the creation, no progress yet and no announcement.
    return Payload(ProtocolOut::CMD_MENTORSHIP,
                   Concat({Int16LE(1), Int64LE(teacher ? relation->student : relation->teacher),
                           Byte(teacher ? 1 : 0), Int32LE(relation->createSec), Int16LE(0), Text("")}));
}

void MentorDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& on, const Bytes& request) {
        // The login desk answers the role login after the entries run, so a fresh connection has
        // no role yet: the request names it.
        std::optional<std::int64_t> role;
        if (const std::optional<LoginDesk::RoleLoginRequest> login = LoginDesk::ParseRoleLogin(request))
            role = login->roleId;
        else if (roles_)
            role = roles_(on.CurrentPeer());
        // A role without a relation is sent nothing at entry, unlike a CMD_MENTORSHIP request,
        // which gets the zero count.
        const std::optional<Relation> held = Held();
        if (role && held && (held->teacher == *role || held->student == *role)) on.Send(Ship(held, *role));
    });
    // A command needs both an entry in this list and a case in OnRequest. The handlers capture
    // this, so the desk must outlive their use by the server.
    server.On({ProtocolIn::CMD_MENTOR_RECOMMEND, ProtocolIn::CMD_MENTOR_UI, ProtocolIn::CMD_MENTOR_VOTE,
               ProtocolIn::CMD_MENTOR_STUDY, ProtocolIn::CMD_MENTOR_STUDY_RESPONSE,
               ProtocolIn::CMD_MENTOR_DISPOSE, ProtocolIn::CMD_MENTOR_FINISH, ProtocolIn::CMD_MENTORSHIP,
               ProtocolIn::CMD_MENTORCONFIG, ProtocolIn::CMD_MENTOR_TEACH, ProtocolIn::CMD_MENTOR_CREATE,
               ProtocolIn::CMD_FRIEND_ZONE_QUREY_ONE, ProtocolIn::CMD_LOCATION_SET},
              [this](GameServer& on, std::int32_t id, const Bytes& payload) { OnRequest(on, id, payload); });
}

std::vector<GameServer::PeerId> MentorDesk::Others(GameServer& server, std::int64_t role,
                                                   bool* partnerIn) const {
    return MatePeers(server, teams_, roles_, role, partner_, partnerIn);
}

void MentorDesk::ToOthers(GameServer& server, std::int64_t role, const Bytes& payload,
                          bool* partnerIn) const {
    // The payload goes to the peers Others finds; cases that want the requester to hear it as well
    // send it separately.
    for (const GameServer::PeerId peer : Others(server, role, partnerIn)) server.SendTo(peer, payload);
}

void MentorDesk::OnRequest(GameServer& server, std::int32_t id, const Bytes& payload) {
    const std::optional<std::int64_t> sender = roles_ ? roles_(server.CurrentPeer()) : std::nullopt;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the body is read, so Requests also shows the malformed ones.
        requests_.push_back(payload);
        if (print_ && RequestLines::Shown()) std::cout << "realm: mentorship request " << id << std::endl;
    }
    // A peer without a known role goes on as role 0 and is still answered.
    const std::int64_t role = sender.value_or(0);
    ByteArray in = BodyOf(payload);
    // The cases that read fields do so before they change state or send, so a body that ends early
    // has no effect beyond the log. A new case should keep that order.
    try {
        switch (id) {
            case ProtocolIn::CMD_MENTORSHIP:
                server.Send(Ship(Held(), role));
                break;
            case ProtocolIn::CMD_MENTORCONFIG: {
                std::int32_t points = 0;
                {
                    // The lock covers just the copy, so it is not held while the message is built
                    // and sent.
                    std::lock_guard lock(mutex_);
                    points = studyPoints_;
                }
                // No expectation on either side, no graduates, the teaching points.
                server.Send(Payload(
                    ProtocolOut::CMD_MENTORCONFIG,
                    Concat({Int16LE(0), Text(""), Int16LE(0), Text(""), SignedVarint(0), SignedVarint(0),
                            SignedVarint(0), SignedVarint(0), SignedVarint(points)})));
                break;
            }
            case ProtocolIn::CMD_MENTOR_RECOMMEND: {
                const std::int32_t kind = in.ReadInt();
                std::int32_t count = 0;
                {
                    std::lock_guard lock(mutex_);
                    count = candidates_;
                }
                // The partner, then made-up roles a kilometre further each, online in turn.
                Bytes body = Concat({Byte(kind), Int16LE(static_cast<std::int16_t>(count))});
                // For i = 3 the entry holds id kCandidate + 3, name "侠士3", then 23, 4, 1 and 3.
                // The number of entries appended here has to match the count already written in
                // front of them.
                for (std::int32_t i = 0; i < count; ++i) {
                    const Bytes entry =
                        i == 0
                            ? Concat({Int64LE(PartnerPlayer::kRoleId), Text(""), Text(PartnerPlayer::kName),
                                      SignedVarint(20), SignedVarint(1), Byte(1), SignedVarint(-1)})
                            : Concat({Int64LE(kCandidate + i), Text(""), Text(NameOf(kCandidate + i)),
                                      SignedVarint(20 + i), SignedVarint(1 + i % 5), Byte(i % 2),
                                      SignedVarint(i)});
                    body.insert(body.end(), entry.begin(), entry.end());
                }
                server.Send(Payload(ProtocolOut::CMD_MENTOR_RECOMMEND, body));
                break;
            }
            case ProtocolIn::CMD_FRIEND_ZONE_QUREY_ONE: {
                bool cards = true;
                {
                    std::lock_guard lock(mutex_);
                    cards = cards_;
                }
                // The details are those of the role the request names, not of the sender.
                if (cards) server.Send(Personal(in.ReadLong()));
                break;
            }
            case ProtocolIn::CMD_MENTOR_UI: {
                bool partnerIn = false;
                // The relay also fills partnerIn, so it has to run before the test below.
                ToOthers(server, role, Payload(ProtocolOut::CMD_MENTOR_UI, {}), &partnerIn);
                // The partner, as the student, answers the screen she was shown.
                if (partnerIn) {
                    std::int32_t step = 0;
                    {
                        std::lock_guard lock(mutex_);
                        // Incremented first, so AgreesAt is asked about step 1 for the first
                        // screen. The count belongs to the desk, not to a role, so later screens
                        // go on from it.
                        step = ++partnerStep_;
                    }
                    server.Send(
                        Payload(ProtocolOut::CMD_MENTOR_VOTE, Byte(partner_->AgreesAt(step) ? 1 : 0)));
                }
                break;
            }
            case ProtocolIn::CMD_MENTOR_VOTE: {
                // The student hears its own answer too: its screen then knows it has agreed.
                const Bytes vote = Payload(ProtocolOut::CMD_MENTOR_VOTE, Byte(in.ReadByte()));
                ToOthers(server, role, vote);
                server.Send(vote);
                break;
            }
            case ProtocolIn::CMD_MENTOR_STUDY:
                // The id is not used, but reading it drops a request too short to hold it; the
                // others are told the sender's role.
                in.ReadLong();
                ToOthers(server, role, Payload(ProtocolOut::CMD_MENTOR_STUDY, Int64LE(role)));
                break;
            case ProtocolIn::CMD_MENTOR_STUDY_RESPONSE: {
                // The reads follow the wire order, the answer byte and then an id. The id relayed
                // is that of the role answering, not the one read.
                const std::int32_t accept = in.ReadByte();
                in.ReadLong();
                ToOthers(
                    server, role,
                    Payload(ProtocolOut::CMD_MENTOR_STUDY_RESPONSE, Concat({Byte(accept), Int64LE(role)})));
                break;
            }
            case ProtocolIn::CMD_MENTOR_CREATE: {
                const std::int64_t student = in.ReadLong();
                std::int32_t result = 0;
                {
                    std::lock_guard lock(mutex_);
                    result = bindResult_;
                }
                // The relation is held before the answers go out: whoever has read one finds it.
                if (result == 1) {
                    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                        std::chrono::system_clock::now().time_since_epoch());
                    // The sender becomes the teacher and the role named in the request the
                    // student, replacing whatever relation was held before.
                    SetRelation(Relation{role, student, static_cast<std::int32_t>(now.count())});
                }
                // Sent for any result, so the others hear of a failed binding too.
                const Bytes answer = Payload(ProtocolOut::CMD_MENTOR_CREATE, Byte(result));
                server.Send(answer);
                ToOthers(server, role, answer);
                break;
            }
            case ProtocolIn::CMD_MENTOR_TEACH: {
                // Both fields are read and dropped before a point is spent, so a request that is
                // too short costs none.
                in.ReadByte();
                in.ReadLong();
                std::int32_t points = 0;
                {
                    std::lock_guard lock(mutex_);
                    // Stops at 0: 3 points become 2, and 0 stays 0. Spending and copying under one
                    // lock makes the reply the count left by this very request.
                    studyPoints_ = std::max(0, studyPoints_ - 1);
                    points = studyPoints_;
                }
                server.Send(Payload(ProtocolOut::CMD_MENTOR_TEACH, SignedVarint(points)));
                break;
            }
            case ProtocolIn::CMD_MENTOR_FINISH:
                // The held relation stays as it is; in this switch only DISPOSE clears it.
                in.ReadLong();
                server.Send(Payload(ProtocolOut::CMD_MENTOR_FINISH, {}));
                ToOthers(server, role, Payload(ProtocolOut::CMD_MENTOR_FINISH_ALERT, {}));
                break;
            case ProtocolIn::CMD_MENTOR_DISPOSE: {
                in.ReadLong();
                const std::optional<Relation> held = Held();
                // Only a party to the relation ends it; with another sender it stays held, and the
                // alert goes out either way.
                if (held && (held->teacher == role || held->student == role)) SetRelation(std::nullopt);
                const Bytes alert = Payload(ProtocolOut::CMD_MENTOR_DISPOSE_ALERT, {});
                server.Send(alert);
                ToOthers(server, role, alert);
                break;
            }
            case ProtocolIn::CMD_LOCATION_SET:
                // An empty acknowledgement; the location sent is not read, only kept in the
                // recorded payload.
                server.Send(Payload(ProtocolOut::CMD_LOCATION_SET, {}));
                break;
            default:
                break;
        }
    } catch (const std::exception&) {
        // Printed whatever print_ says. The exception ends here and does not reach the server's
        // dispatch.
        std::cout << "realm: a malformed mentorship request " << id << " is dropped" << std::endl;
    }
}

}  // namespace realm
