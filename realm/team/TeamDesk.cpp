/*
 * Keeps the realm's teams and groups and answers the client's requests about them. A request
 * enters through OnPayload, which refreshes the map of online players, lets Answer change the
 * teams under the mutex, and sends the queued messages through Deliver once the mutex is free.
 * Calls from the realm's own code, such as CreateTeam or Join, take the same path through
 * Scripted. Teams and groups share one list and one id counter, told apart by a flag that also
 * picks the command ids and the record layout. The private helpers take no lock themselves and
 * rely on their caller holding it.
 */
#include "realm/team/TeamDesk.h"
#include "realm/net/RequestLines.h"

#include <algorithm>
#include <iostream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"

namespace realm {

namespace {

using In = ProtocolIn;
using PO = ProtocolOut;

// The team requests and the group requests, each kept whether answered or not.
std::vector<std::int32_t> TeamRequests() {
    std::vector<std::int32_t> ids = CommandIds(5000, 5036);
    const std::vector<std::int32_t> group = CommandIds(5500, 5528);
    ids.insert(ids.end(), group.begin(), group.end());
    return ids;
}

// The little-endian fields of a request, read in order; a field past the end reads as none.
class Fields {
public:
    explicit Fields(const Bytes& payload) : payload_(payload) {}
    // Assembles the value from its lowest byte up: 10 27 00 00 in hex gives 10000. A field that
    // does not fit returns none and leaves the cursor where it was, so with three bytes left a
    // four-byte read fails while a following one-byte read still succeeds.
    std::optional<std::int64_t> Int(std::size_t bytes) {
        if (at_ + bytes > payload_.size()) return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            value |= static_cast<std::uint64_t>(payload_[at_ + i]) << (8 * i);
        at_ += bytes;
        // Four-byte fields are signed, so FF FF FF FF becomes -1 and not 4294967295. One-byte
        // fields skip this and stay between 0 and 255.
        if (bytes == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        return static_cast<std::int64_t>(value);
    }
    // A missing field and a field holding 0 look the same to callers of these three shortcuts.
    std::int32_t Int32() { return static_cast<std::int32_t>(Int(4).value_or(0)); }
    std::int64_t Int64() { return Int(8).value_or(0); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Int(1).value_or(0)); }

private:
    // Held by reference, so the payload has to outlive the reader.
    const Bytes& payload_;
    // Reading starts behind the two-byte command id.
    std::size_t at_ = 2;
};

std::int32_t RecordId(bool group) { return group ? PO::CMD_GROUP_INFO : PO::CMD_ORGANIZE_INFO; }

}  // namespace

void TeamDesk::SetPlayers(PlayerSource players) { SetLocked(players_, std::move(players)); }

void TeamDesk::SetHeroes(HeroSource heroes) { SetLocked(heroes_, std::move(heroes)); }

void TeamDesk::AddPlayer(const Player& player) {
    std::lock_guard lock(mutex_);
    scripted_[player.roleId] = player;
    // Camp 0 counts as not set and takes the desk's camp. Together with the loop in SetCamp this
    // makes the order of the two calls irrelevant for the scripted entries.
    if (player.camp == 0) scripted_[player.roleId].camp = camp_;
}

void TeamDesk::SetCamp(std::int32_t camp) {
    std::lock_guard lock(mutex_);
    // A camp that is already non-zero stays, so a second SetCamp does not move players filled in
    // by the first. Members already in a team are copies and keep the camp they entered with.
    camp_ = camp;
    for (auto& [id, player] : scripted_)
        if (player.camp == 0) player.camp = camp;
}

void TeamDesk::SetScripted(bool on) { SetLocked(scriptedMessages_, on); }

void TeamDesk::SetFaults(bool on) { SetLocked(faults_, on); }

void TeamDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        bool faults = false;
        {
            // The flag is read at each role entry, so SetFaults still takes effect after
            // attaching. It is copied out so that the send runs without the mutex.
            std::lock_guard lock(mutex_);
            faults = faults_;
        }
        if (faults)
            to.Send(FaultMessages());
    });
    server.On(TeamRequests(), [this](GameServer& from, std::int32_t id, const Bytes& payload) {
        OnPayload(from, id, payload);
    });
}

std::vector<Bytes> TeamDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Builds the one record shared by lists, creation replies and full updates. The reader has no
// field markers to go by, so order and presence must match exactly: groups leave out isAuto,
// follow and away, and the scene of each member is written only when withScenes is set, which Info
// does and List does not.
Bytes TeamDesk::TeamRecord(const Team& team, bool withScenes) {
    Bytes body = Concat({SignedVarint(team.id), SignedVarint(team.target), SignedVarint(team.minLv),
                         SignedVarint(team.maxLv), SignedVarint(team.degree), SignedVarint(team.scene),
                         Int64LE(team.captain)});
    if (!team.group) body = Concat({body, SignedVarint(team.isAuto)});
    // The member count is a 16-bit number standing directly before the members, and the reader
    // needs it to know where the record ends.
    body = Concat({body, Int16LE(static_cast<std::int16_t>(team.members.size()))});
    for (const Member& m : team.members) {
        const Player& p = m.player;
        body = Concat({body, Int64LE(p.roleId), SignedVarint(p.level), SignedVarint(p.gender),
                       SignedVarint(p.clan), SignedVarint(p.camp), Text(p.name), Text(p.guild)});
        if (!team.group) body = Concat({body, Bytes{static_cast<std::uint8_t>(m.follow ? 1 : 0)}});
        body = Concat({body, SignedVarint(p.school)});
        if (withScenes) body = Concat({body, SignedVarint(p.scene)});
        body = Concat({body, Bytes{static_cast<std::uint8_t>(p.hp)}});
        if (!team.group) body = Concat({body, Bytes{static_cast<std::uint8_t>(m.away ? 1 : 0)}});
    }
    return body;
}

// Records follow one another with no separator, each delimited only by its own member count.
Bytes TeamDesk::List(const std::vector<Team>& teams, std::uint8_t kind, bool group) {
    Bytes body = Concat({Bytes{kind}, Int16LE(static_cast<std::int16_t>(teams.size()))});
    for (const Team& team : teams) body = Concat({body, TeamRecord(team, false)});
    return Payload(group ? PO::CMD_GROUP_LIST : PO::CMD_ORGANIZE_LIST, body);
}

Bytes TeamDesk::Info(const Team& team) { return Payload(RecordId(team.group), TeamRecord(team, true)); }

Bytes TeamDesk::Alert(bool group, std::uint8_t kind, std::int32_t teamId, const std::string& name) {
    return Payload(group ? PO::CMD_GROUP_ALERT : PO::CMD_ORGANIZE_ALERT,
                   Concat({Bytes{kind}, SignedVarint(teamId), Text(name)}));
}

Bytes TeamDesk::Candidate(const Player& p, bool withSchool) {
    Bytes entry =
        Concat({Int64LE(p.roleId), SignedVarint(p.level), SignedVarint(p.gender), SignedVarint(p.clan),
                SignedVarint(p.camp), Text(p.name), Text(p.guild), SignedVarint(p.scene)});
    if (withSchool) entry = Concat({entry, SignedVarint(p.school)});
    return entry;
}

// The same layout serves two purposes told apart by kind: 1 carries applicants to a captain, 2
// carries an inviter to the invited role. Callers pass withSchool as true for teams and false for
// groups.
Bytes TeamDesk::Candidates(std::int32_t id, std::uint8_t kind, std::int32_t teamId,
                           const std::vector<Player>& players, bool withSchool) {
    Bytes body =
        Concat({Bytes{kind}, SignedVarint(teamId), Int16LE(static_cast<std::int16_t>(players.size()))});
    for (const Player& p : players) body = Concat({body, Candidate(p, withSchool)});
    return Payload(id, body);
}

// The messages describe the player given as about; to lends only its name, in the one message that
// lists two names joined by a comma.
std::vector<Bytes> TeamDesk::ScriptedMessages(const Team& team, const Player& about, const Player& to) {
    const Bytes role = Int64LE(about.roleId);
    return {
        Payload(PO::CMD_ORGANIZE_ROLE_OFFLINE, Concat({role, Text(about.name)})),
        Payload(PO::CMD_ORGANIZE_ROLE_ONLINE, Concat({role, Text(about.name)})),
        Payload(PO::CMD_ORGANIZE_ROLE_ENTERSCENE, Concat({role, SignedVarint(kScriptScene)})),
        Payload(PO::CMD_ORGANIZE_ROLE_HP, Concat({role, Bytes{55}})),
        Payload(PO::CMD_ORGANIZE_INPVP, Concat({Bytes{1}, Text(about.name)})),
        Payload(PO::CMD_ORGANIZE_DIFFCAMP, Concat({Bytes{1}, Text(about.name)})),
        Payload(PO::CMD_ORGANIZE_ROLE_POS, Concat({role, SignedVarint(12345), SignedVarint(0),
                                                   SignedVarint(-250), SignedVarint(kScriptScene)})),
        Payload(PO::CMD_ORGANIZE_REQUEST_TEAMID, Concat({role, SignedVarint(team.id)})),
        Payload(PO::CMD_ORGANIZE_BUFF, Concat({role, Bytes{1}, SignedVarint(1)})),
        Payload(PO::CMD_ORGANIZE_OFFLINE, Text(about.name + "," + to.name)),
        Payload(PO::CMD_ORGANIZE_GUANZHAN, Concat({Bytes{1}, role})),
    };
}

// Builds messages that are odd or broken on purpose: a candidate list with no entries, a record
// cut short, a list announcing -1 teams with none following, and an alert without team or name.
std::vector<Bytes> TeamDesk::FaultMessages() {
    Team cut;
    cut.id = 99;
    cut.captain = 7;
    Player cutter;
    cutter.roleId = 7;
    cutter.name = "断";
    cut.members.push_back({cutter, false, false});
    const Bytes whole = TeamRecord(cut, true);
    return {
        Payload(PO::CMD_ORGANIZE_APPLY_LIST, Concat({Bytes{2}, SignedVarint(99), Int16LE(0)})),
        Payload(PO::CMD_ORGANIZE_INFO, Bytes(whole.begin(), whole.end() - 3)),
        Payload(PO::CMD_ORGANIZE_LIST, Concat({Bytes{1}, Int16LE(-1)})),
        Alert(false, 14, 0, ""),
    };
}

// The pointer leads into teams_ and goes stale as soon as a team is added or erased, so it must
// not be kept beyond the current locked step.
TeamDesk::Team* TeamDesk::Find(std::int32_t teamId) {
    for (Team& team : teams_)
        if (team.id == teamId) return &team;
    return nullptr;
}

// Membership is looked up per kind: a role can stand in one team and one group at the same time.
TeamDesk::Team* TeamDesk::TeamWith(std::int64_t roleId, bool group) {
    for (Team& team : teams_) {
        if (team.group != group) continue;
        for (const Member& m : team.members)
            if (m.player.roleId == roleId) return &team;
    }
    return nullptr;
}

std::optional<TeamDesk::Team> TeamDesk::TeamOf(std::int64_t roleId, bool group) const {
    std::lock_guard lock(mutex_);
    // The cast only lets this const method reuse the lookup; nothing is modified. The result is
    // returned as a copy because a pointer into teams_ would be unprotected once the lock is gone.
    Team* team = const_cast<TeamDesk*>(this)->TeamWith(roleId, group);
    if (!team) return std::nullopt;
    return *team;
}

// A connected player wins over a scripted one with the same role id. The pointer may lead into
// online_, which each request replaces, so it is good only while the mutex stays held.
const TeamDesk::Player* TeamDesk::Known(std::int64_t roleId) const {
    if (auto at = online_.find(roleId); at != online_.end()) return &at->second.second;
    if (auto at = scripted_.find(roleId); at != scripted_.end()) return &at->second;
    return nullptr;
}

std::vector<TeamDesk::Player> TeamDesk::Others(std::int64_t roleId) const {
    std::vector<Player> others;
    for (const auto& [id, entry] : online_)
        if (id != roleId) others.push_back(entry.second);
    // The check against online_ keeps a role that is both connected and scripted from being listed
    // twice.
    for (const auto& [id, player] : scripted_)
        if (id != roleId && !online_.count(id)) others.push_back(player);
    return others;
}

// Only queues. Sending is left to Deliver, because this runs with the mutex held.
void TeamDesk::ToMembers(const Team& team, const Bytes& payload, std::vector<Out>& out, std::int64_t except) {
    for (const Member& m : team.members)
        if (m.player.roleId != except) out.push_back({m.player.roleId, payload});
}

void TeamDesk::InfoToMembers(const Team& team, std::vector<Out>& out) { ToMembers(team, Info(team), out); }

void TeamDesk::FirstRecord(const Team& team, std::int64_t roleId, std::vector<Out>& out) {
    if (!scriptedMessages_ || team.group) return;
    const Player* to = Known(roleId);
    if (!to) return;
    // The messages speak of the last other member in the list, or of the receiver when it stands
    // alone. In a team of 7, 8 and 9 with 9 as receiver, they are about 8.
    const Player* about = to;
    for (const Member& m : team.members)
        if (m.player.roleId != roleId) about = &m.player;
    for (Bytes& message : ScriptedMessages(team, *about, *to)) out.push_back({roleId, std::move(message)});
}

// Expects roleId to be a member already; the callers check that. Otherwise the team would be left
// with a captain who is not in it.
void TeamDesk::Lead(Team& team, std::int64_t roleId, std::vector<Out>& out) {
    const std::int64_t old = team.captain;
    team.captain = roleId;
    // A captain has nobody to follow, so a flag left from its time as a member is dropped.
    for (Member& m : team.members)
        if (m.player.roleId == roleId) m.follow = false;
    // The new captain first, as the client keeps it.
    std::stable_partition(team.members.begin(), team.members.end(),
                          [roleId](const Member& m) { return m.player.roleId == roleId; });
    ToMembers(team,
              Payload(team.group ? PO::CMD_GROUP_TRANSFER_LEADER : PO::CMD_ORGANIZE_TRANSFER_LEADER,
                      Int64LE(roleId)),
              out);
    if (team.group) return;
    // Gives 0 when the role is not connected, when no source is set, or when the source has no
    // hero for it, so a scripted captain shows up as 0. The source is asked with the mutex held
    // here, unlike the player source in Online.
    auto hero = [this](std::int64_t role) -> std::int32_t {
        const auto at = online_.find(role);
        if (at == online_.end() || !heroes_) return 0;
        return heroes_(at->second.first).value_or(0);
    };
    ToMembers(team,
              Payload(PO::CMD_ORGANIZE_CHANGELEADER,
                      Concat({Bytes{2}, SignedVarint(hero(old)), SignedVarint(hero(roleId))})),
              out);
}

bool TeamDesk::Remove(Team& team, std::int64_t roleId, std::vector<Out>& out) {
    const auto at = std::find_if(team.members.begin(), team.members.end(),
                                 [roleId](const Member& m) { return m.player.roleId == roleId; });
    if (at == team.members.end()) return false;
    team.members.erase(at);
    // Queued by role id, so the leaver is still told although it is no longer in the member list
    // that InfoToMembers walks.
    out.push_back({roleId, Payload(team.group ? PO::CMD_GROUP_LEAVE : PO::CMD_ORGANIZE_LEAVE)});
    if (team.members.empty()) {
        // The id is copied because remove_if moves elements over the one team refers to. After the
        // erase that reference is dead, hence the immediate return.
        const std::int32_t id = team.id;
        teams_.erase(std::remove_if(teams_.begin(), teams_.end(), [id](const Team& t) { return t.id == id; }),
                     teams_.end());
        return true;
    }
    // Without this a captain could later grant the lead to a role that has left, breaking what
    // Lead expects.
    if (team.leadApplicant == roleId) team.leadApplicant = 0;
    // A team never stands without its captain: the lead passes to the next member.
    if (team.captain == roleId) Lead(team, team.members.front().player.roleId, out);
    // Sent after any change of lead, so the remaining members receive a record that already names
    // the new captain.
    InfoToMembers(team, out);
    return true;
}

// Runs with the mutex held and puts its replies in out. Fields are consumed in wire order, so the
// reads in each case must not be reordered, even where a value is used only later. Ids without a
// case get no answer, though OnPayload has recorded them by then.
void TeamDesk::Answer(std::int32_t id, const Bytes& payload, const Player& sender, std::vector<Out>& out) {
    Fields f(payload);
    const std::int64_t self = sender.roleId;
    auto reply = [&out, self](Bytes message) { out.push_back({self, std::move(message)}); };
    // Group commands begin at 5500, which lets each pair of cases share one body.
    const bool group = id >= 5500;
    switch (id) {
        case In::CMD_ORGANIZE_LIST:
        case In::CMD_GROUP_LIST: {
            const std::int32_t target = f.Int32();
            std::vector<Team> listed;
            // Target 0 lists everything and is echoed as kind 0. A negative target also lists
            // everything but as kind 1, and target 5 lists only teams with target 5, again as kind
            // 1.
            for (const Team& team : teams_)
                if (team.group == group && (target <= 0 || team.target == target)) listed.push_back(team);
            reply(List(listed, target == 0 ? 0 : 1, group));
            break;
        }
        case In::CMD_ORGANIZE_CREATE:
        case In::CMD_GROUP_CREATE: {
            // One team and one group per role at most; a second creation gets an alert and uses up
            // no id.
            if (TeamWith(self, group)) {
                reply(Alert(group, 5, 0, ""));
                break;
            }
            Team team;
            team.id = nextId_++;
            team.group = group;
            team.target = f.Int32();
            team.minLv = f.Int32();
            team.maxLv = f.Int32();
            team.degree = f.Int32();
            team.scene = sender.scene;
            team.captain = self;
            team.members.push_back({sender, false, false});
            teams_.push_back(team);
            reply(Payload(group ? PO::CMD_GROUP_CREATE : PO::CMD_ORGANIZE_CREATE, TeamRecord(team, false)));
            reply(Alert(group, 1, team.id, sender.name));
            FirstRecord(team, self, out);
            break;
        }
        case In::CMD_ORGANIZE_APPLY:
        case In::CMD_GROUP_APPLY: {
            Team* team = Find(f.Int32());
            if (!team || team->group != group) {
                reply(Alert(group, 13, 0, ""));
                break;
            }
            const auto held = std::find_if(team->applicants.begin(), team->applicants.end(),
                                           [self](const Player& p) { return p.roleId == self; });
            // Applying twice keeps a single entry, yet the captain is notified each time.
            if (held == team->applicants.end()) team->applicants.push_back(sender);
            const Player* captain = Known(team->captain);
            out.push_back(
                {team->captain, Candidates(group ? PO::CMD_GROUP_APPLY_LIST : PO::CMD_ORGANIZE_APPLY_LIST, 1,
                                           team->id, {sender}, !group)});
            reply(Alert(group, 10, team->id, captain ? captain->name : ""));
            break;
        }
        case In::CMD_ORGANIZE_APPLY_LIST:
        case In::CMD_GROUP_APPLY_LIST: {
            const Team* team = Find(f.Int32());
            // An unknown team is still answered, with id 0 and an empty list, so the client is not
            // left waiting.
            reply(Candidates(group ? PO::CMD_GROUP_APPLY_LIST : PO::CMD_ORGANIZE_APPLY_LIST, 1,
                             team ? team->id : 0, team ? team->applicants : std::vector<Player>{}, !group));
            break;
        }
        case In::CMD_ORGANIZE_ACCEPT:
        case In::CMD_GROUP_ACCEPT: {
            Team* team = Find(f.Int32());
            const std::int64_t joiner = f.Int64();
            const Player* player = Known(joiner);
            // A joiner who is neither connected nor scripted stops here, before the erase, so its
            // application stays on the list.
            if (!team || team->group != group || !player) break;
            team->applicants.erase(std::remove_if(team->applicants.begin(), team->applicants.end(),
                                                  [joiner](const Player& p) { return p.roleId == joiner; }),
                                   team->applicants.end());
            // The application is already gone by now. A role that has found another team in the
            // meantime is dropped from the applicants without being added twice.
            if (TeamWith(joiner, group)) break;
            team->members.push_back({*player, false, false});
            InfoToMembers(*team, out);
            FirstRecord(*team, joiner, out);
            break;
        }
        case In::CMD_ORGANIZE_INVITE:
        case In::CMD_GROUP_INVITE: {
            const std::int32_t teamId = f.Int32();
            const std::int64_t invitee = f.Int64();
            Team* team = Find(teamId);
            // An id that matches no team falls back on the sender's own team. If there is none
            // either, the invitation goes out with the id as received.
            if (!team) team = TeamWith(self, group);
            out.push_back({invitee, Candidates(group ? PO::CMD_GROUP_APPLY_LIST : PO::CMD_ORGANIZE_APPLY_LIST,
                                               2, team ? team->id : teamId, {sender}, !group)});
            break;
        }
        case In::CMD_ORGANIZE_LEAVE:
        case In::CMD_GROUP_LEAVE: {
            Team* team = Find(f.Int32());
            const std::int32_t kind = f.Int32();
            // Only kind 2 carries a further field naming the role to remove; for other kinds the
            // sender itself leaves.
            const std::int64_t who = kind == 2 ? f.Int64() : self;
            if (!team) team = TeamWith(who, group);
            if (team && team->group == group) Remove(*team, who, out);
            break;
        }
        case In::CMD_ORGANIZE_FOLLOW: {
            const std::uint8_t type = f.Byte();
            Team* team = TeamWith(self, false);
            if (!team) break;
            // The same command means two things: from the captain it is a call relayed to the
            // others, from a member it sets that member's own flag, and the new record goes to the
            // whole team.
            if (team->captain == self) {
                ToMembers(*team, Payload(PO::CMD_ORGANIZE_FOLLOW, Bytes{type}), out, self);
                break;
            }
            for (Member& m : team->members)
                if (m.player.roleId == self) m.follow = type == 1;
            InfoToMembers(*team, out);
            break;
        }
        case In::CMD_ORGANIZE_SET:
        case In::CMD_GROUP_SET: {
            Team* team = Find(f.Int32());
            if (!team || team->group != group) break;
            team->target = f.Int32();
            team->minLv = f.Int32();
            team->maxLv = f.Int32();
            team->degree = f.Int32();
            InfoToMembers(*team, out);
            break;
        }
        case In::CMD_ORGANIZE_NEARBY_ROLE: {
            Bytes body = Int16LE(0);
            std::vector<Player> near = Others(self);
            body = Int16LE(static_cast<std::int16_t>(near.size()));
            for (const Player& p : near) body = Concat({body, Candidate(p, false)});
            reply(Payload(PO::CMD_ORGANIZE_ROLE_LIST, body));
            break;
        }
        case In::CMD_ORGANIZE_ROLE_AUTO: {
            const std::int32_t target = f.Int32();
            const std::int32_t isAuto = f.Int32();
            reply(Payload(PO::CMD_ORGANIZE_ROLE_AUTO, Concat({SignedVarint(target), SignedVarint(isAuto)})));
            break;
        }
        case In::CMD_ORGANIZE_TRANSFER_LEADER:
        case In::CMD_GROUP_TRANSFER_LEADER: {
            const std::int64_t to = f.Int64();
            Team* team = TeamWith(self, group);
            // Comparing the two pointers proves that both roles stand in the same team; the check
            // before it covers a target in none.
            if (!team || !TeamWith(to, group) || TeamWith(to, group) != team) break;
            Lead(*team, to, out);
            break;
        }
        case In::CMD_ORGANIZE_GETROLELIST:
        case In::CMD_GROUP_GETROLELIST: {
            const auto type = static_cast<std::uint8_t>(f.Int32());
            // The count sent is one higher than the number of players, to include the leading zero
            // entry: two others give 3.
            const std::vector<Player> others = Others(self);
            // An entry of role id 0 stands alone, before the others.
            Bytes body =
                Concat({Bytes{type}, Int16LE(static_cast<std::int16_t>(others.size() + 1)), Int64LE(0)});
            for (const Player& p : others) body = Concat({body, Candidate(p, false)});
            reply(Payload(group ? PO::CMD_GROUP_GETROLELIST : PO::CMD_ORGANIZE_GETROLELIST, body));
            break;
        }
        case In::CMD_ORGANIZE_REQUEST_TEAMID: {
            const std::int64_t role = f.Int64();
            const Team* team = TeamWith(role, false);
            reply(Payload(PO::CMD_ORGANIZE_REQUEST_TEAMID,
                          Concat({Int64LE(role), SignedVarint(team ? team->id : 0)})));
            break;
        }
        case In::CMD_ORGANIZE_HELP_AUTO: {
            // Declarators in one declaration are initialised from left to right, so the four reads
            // follow the wire order. As arguments of one call their order would not be guaranteed.
            const std::int32_t isHelp = f.Int32(), p0 = f.Int32(), p1 = f.Int32(), p2 = f.Int32();
            reply(Payload(PO::CMD_ORGANIZE_HELP_AUTO, Concat({SignedVarint(isHelp), SignedVarint(p0),
                                                              SignedVarint(p1), SignedVarint(p2)})));
            reply(Payload(PO::CMD_ORGANIZE_HELP_NUM, SignedVarint(kHelpCount)));
            break;
        }
        case In::CMD_ORGANIZE_QUERY_MODEL: {
            const std::int64_t role = f.Int64();
            const Player* p = Known(role);
            const Player none{};
            // An unknown role gets the looks of a default Player, while the reply still carries
            // the id that was asked for.
            const Player& looks = p ? *p : none;
            reply(Payload(PO::CMD_ORGANIZE_QUERY_MODEL,
                          Concat({Int64LE(role), SignedVarint(looks.model), SignedVarint(looks.weapon),
                                  SignedVarint(looks.wing), SignedVarint(looks.dress)})));
            break;
        }
        case In::CMD_ORGANIZE_CHANGE_LEADER_APPLY: {
            Team* team = TeamWith(self, false);
            if (!team || team->captain == self) break;
            // There is one slot per team, so a later applicant replaces an earlier one who has not
            // been answered yet.
            team->leadApplicant = self;
            reply(Payload(PO::CMD_ORGANIZE_CHANGE_LEADER_APPLY, Concat({SignedVarint(3), Int64LE(self)})));
            out.push_back({team->captain, Payload(PO::CMD_ORGANIZE_CHANGE_LEADER_APPLY,
                                                  Concat({SignedVarint(0), Int64LE(self)}))});
            break;
        }
        case In::CMD_ORGANIZE_CHANGE_LEADER: {
            const std::int32_t state = f.Int32();
            Team* team = TeamWith(self, false);
            if (!team || team->captain != self || team->leadApplicant == 0) break;
            const std::int64_t applicant = team->leadApplicant;
            // Cleared whatever the answer is, so a refused applicant has to apply again. The id is
            // copied first because both the notice and Lead need it.
            team->leadApplicant = 0;
            out.push_back({applicant, Payload(PO::CMD_ORGANIZE_CHANGE_LEADER, SignedVarint(state))});
            if (state == 1) Lead(*team, applicant, out);
            break;
        }
        case In::CMD_ORGANIZE_ROLE_LEAVE: {
            const std::int32_t state = f.Int32();
            Team* team = TeamWith(self, false);
            if (!team) break;
            for (Member& m : team->members)
                if (m.player.roleId == self) m.away = state == 0;
            ToMembers(*team,
                      Payload(PO::CMD_ORGANIZE_ROLE_LEAVE, Concat({SignedVarint(state), Int64LE(self)})),
                      out);
            break;
        }
        default:
            break;
    }
}

// Maps each role to its connection and player, afresh for each call. If two connections carry the
// same role, the one that comes later in Peers replaces the earlier. The sender is filled only
// when the current connection has a player, and without a player source the map is empty.
std::map<std::int64_t, std::pair<GameServer::PeerId, TeamDesk::Player>> TeamDesk::Online(
    GameServer& server, std::optional<Player>* sender) const {
    PlayerSource players;
    std::int32_t camp = 0;
    {
        std::lock_guard lock(mutex_);
        players = players_;
        camp = camp_;
    }
    // Asked outside the lock: the source may take locks of its own.
    std::map<std::int64_t, std::pair<GameServer::PeerId, Player>> online;
    if (!players) return online;
    for (const GameServer::PeerId peer : server.Peers()) {
        std::optional<Player> player = players(peer);
        if (!player) continue;
        // Connected players get the desk's camp on the same terms as scripted ones, so both sides
        // of a team agree on it.
        if (player->camp == 0) player->camp = camp;
        online[player->roleId] = {peer, *player};
        if (sender && peer == server.CurrentPeer()) *sender = player;
    }
    return online;
}

void TeamDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    std::optional<Player> sender;
    // Built before the mutex is taken, since Online takes it briefly itself and then asks the
    // player source without it.
    auto online = Online(server, &sender);
    std::vector<Out> out;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        // Recorded before anything is decided, so Requests also shows those from connections
        // without a role, which Answer never sees.
        requests_.push_back(payload);
        online_ = std::move(online);
        if (sender) Answer(id, payload, *sender, out);
    }
    if (print && RequestLines::Shown())
        std::cout << "realm: team request " << id << " (" << payload.size() - 2 << " bytes)" << std::endl;
    Deliver(server, out);
}

// Sends in the order queued, which the clients depend on, for example to hear of a new captain
// before the updated record. The connections are copied under the mutex so that no send happens
// while it is held.
void TeamDesk::Deliver(GameServer& server, const std::vector<Out>& out) {
    std::map<std::int64_t, GameServer::PeerId> peers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [role, entry] : online_) peers[role] = entry.first;
    }
    for (const Out& message : out) {
        const auto at = peers.find(message.roleId);
        // A scripted player hears nothing.
        if (at != peers.end()) server.SendTo(at->second, message.payload);
    }
}

// Frame for changes made by the realm itself: refresh who is online, run change under the mutex,
// then deliver. When change returns false nothing it queued is sent. Inside change only the
// helpers that take no lock belong, such as Find, Known and TeamWith; TeamOf locks for itself.
template <class Change>
bool TeamDesk::Scripted(GameServer& server, Change change) {
    auto online = Online(server, nullptr);
    std::vector<Out> out;
    {
        std::lock_guard lock(mutex_);
        online_ = std::move(online);
        if (!change(out)) return false;
    }
    Deliver(server, out);
    return true;
}

// Returns 0 when the captain is unknown or already stands in a team of this kind, and
// PartnerPlayer relies on that value to detect failure. Unlike the client's creation request, this
// sends the creation record alone, without the alert or the scripted messages.
std::int32_t TeamDesk::CreateTeam(GameServer& server, std::int64_t captain, std::int32_t target, bool group,
                                  std::int32_t minLv, std::int32_t maxLv) {
    std::int32_t id = 0;
    Scripted(server, [&](std::vector<Out>& out) {
        const Player* player = Known(captain);
        if (!player || TeamWith(captain, group)) return false;
        Team team;
        // Sets the team's id and the captured result together; the refusal above leaves the result
        // at 0.
        team.id = id = nextId_++;
        team.group = group;
        team.target = target;
        team.minLv = minLv;
        team.maxLv = maxLv;
        team.scene = player->scene;
        team.captain = captain;
        team.members.push_back({*player, false, false});
        teams_.push_back(team);
        out.push_back({captain, Payload(group ? PO::CMD_GROUP_CREATE : PO::CMD_ORGANIZE_CREATE,
                                        TeamRecord(team, false))});
        return true;
    });
    return id;
}

bool TeamDesk::Invite(GameServer& server, std::int64_t inviter, std::int64_t invitee) {
    return Scripted(server, [&](std::vector<Out>& out) {
        const Player* from = Known(inviter);
        Team* team = TeamWith(inviter, false);
        if (!from || !team) return false;
        // The invitee is not looked up, so inviting a role that is not connected still returns
        // true and the message is simply dropped on delivery.
        out.push_back({invitee, Candidates(PO::CMD_ORGANIZE_APPLY_LIST, 2, team->id, {*from}, true)});
        return true;
    });
}

bool TeamDesk::Join(GameServer& server, std::int32_t teamId, std::int64_t roleId) {
    return Scripted(server, [&](std::vector<Out>& out) {
        Team* team = Find(teamId);
        const Player* player = Known(roleId);
        // The team's own kind decides which membership blocks the entry: a role already in a group
        // can still join a team.
        if (!team || !player || TeamWith(roleId, team->group)) return false;
        team->members.push_back({*player, false, false});
        InfoToMembers(*team, out);
        FirstRecord(*team, roleId, out);
        return true;
    });
}

bool TeamDesk::TransferLeader(GameServer& server, std::int32_t teamId, std::int64_t roleId) {
    return Scripted(server, [&](std::vector<Out>& out) {
        Team* team = Find(teamId);
        // Covers a role in no team as well, since the lookup then gives null, which differs from
        // team. This is the membership check that Lead depends on.
        if (!team || TeamWith(roleId, team->group) != team) return false;
        Lead(*team, roleId, out);
        return true;
    });
}

// Files an application on behalf of a role, typically a scripted one that cannot send requests. It
// does what the client's request does, except that the applicant gets no confirming alert.
bool TeamDesk::Apply(GameServer& server, std::int32_t teamId, std::int64_t roleId) {
    return Scripted(server, [&](std::vector<Out>& out) {
        Team* team = Find(teamId);
        const Player* player = Known(roleId);
        if (!team || !player || TeamWith(roleId, team->group)) return false;
        const auto held = std::find_if(team->applicants.begin(), team->applicants.end(),
                                       [roleId](const Player& p) { return p.roleId == roleId; });
        if (held == team->applicants.end()) team->applicants.push_back(*player);
        // The captain is notified even if the application was already on the list.
        out.push_back(
            {team->captain, Candidates(team->group ? PO::CMD_GROUP_APPLY_LIST : PO::CMD_ORGANIZE_APPLY_LIST,
                                       1, team->id, {*player}, !team->group)});
        return true;
    });
}

}  // namespace realm
