/*
 * Plays the guild side of a game server from memory: a request is recorded, then met either by a
 * queued failure or by Answer, which edits the guilds and applicants and builds the reply bytes.
 * OnPayload holds mutex_ around that work and sends after releasing it, so Answer and its helpers
 * rely on the lock being held already. A created guild starts with valid 0 and, with the responder
 * on, leaves an entry in due_; StepAt has to be called with an advancing clock to give it a second
 * member and set valid to 1. The message writers at the end work from their arguments and the
 * fixed rights table, not from the desk's state.
 */
#include "realm/guild/GuildDesk.h"
#include "realm/net/NameRule.h"
#include "realm/net/RequestLines.h"

#include <algorithm>
#include <ctime>
#include <iostream>

#include "core/net/ProtocolOut.h"
#include "realm/net/MarkedNames.h"

namespace realm {

namespace {

// A negative value is encoded as its unsigned 32-bit form, so -1 goes out as 4294967295.
Bytes V(std::int32_t value) { return Varint(static_cast<std::uint32_t>(value)); }
Bytes Byte(std::int32_t value) { return Bytes{static_cast<std::uint8_t>(value)}; }

void Append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

// Reads a request's fields after its command id; a field past the end reads as none.
class Fields {
public:
    // Keeps a reference and copies nothing, so the payload must outlive the reader.
    explicit Fields(const Bytes& payload) : bytes_(payload) {}
    // Little-endian, low byte first: the bytes 2C 01 at width 2 give 300. The width must be 1 to
    // 8, since 0 would make the shift below 64 bits wide.
    std::optional<std::int64_t> Int(std::size_t width) {
        // A failed read leaves the position unchanged, so a narrower field asked for next can
        // still be read from the bytes that remain.
        if (at_ + width > bytes_.size()) return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value |= static_cast<std::uint64_t>(bytes_[at_ + i]) << (8 * i);
        at_ += width;
        // Sign-extended from its width.
        const unsigned shift = static_cast<unsigned>(64 - 8 * width);
        // The value's top bit is moved up to bit 63 and the arithmetic shift back copies it down:
        // one byte FF is 255, shifted by 56 and back it becomes -1.
        return static_cast<std::int64_t>(value << shift) >> shift;
    }
    std::optional<std::int32_t> Int32() {
        const auto v = Int(4);
        return v ? std::optional<std::int32_t>(static_cast<std::int32_t>(*v)) : std::nullopt;
    }
    std::optional<std::string> String() {
        const auto size = Int(2);
        // The two-byte length is already consumed here. A length of 5 with 3 bytes left gives none
        // and leaves the position just after the length. A length of 0 is valid and gives an empty
        // string.
        if (!size || *size < 0 || at_ + static_cast<std::size_t>(*size) > bytes_.size()) return std::nullopt;
        std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                         bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + static_cast<std::size_t>(*size)));
        at_ += static_cast<std::size_t>(*size);
        return text;
    }

private:
    const Bytes& bytes_;
    // Starts behind the two bytes of the command id.
    std::size_t at_ = 2;
};

void MemberBytes(Bytes& out, const GuildDesk::Member& m, std::int32_t now) {
    // The leading 1 marks a filled entry; Record writes a 0 in its place for the empty slot, with
    // nothing after it.
    Append(out, Int32LE(1));
    Append(out, Int64LE(m.roleId));
    Append(out, Text(m.name));
    Append(out, V(1));  // gender
    Append(out, V(m.level));
    Append(out, V(m.clan));
    Append(out, Int64LE(m.power));
    // An online member logged in after the logoff, an offline one before it.
    Append(out, Int32LE(m.online ? now - 600 : now - 7200));
    Append(out, Int32LE(now - 3600));
    Append(out, Int32LE(now - 86400));  // joined
    Append(out, V(m.off));
    Append(out, Int64LE(200));   // gold
    Append(out, Int64LE(1200));  // cumulated
    Append(out, V(15));          // popularity
    Append(out, V(m.position));
    Append(out, V(3));  // this week's guild affairs
    Append(out, V(2));  // this week's camp deeds
    Append(out, Byte(m.getReward));
}

std::int32_t WallNow() { return static_cast<std::int32_t>(std::time(nullptr)); }

// The guild's block of requests and the seven-heaven ranks it answers too.
std::vector<std::int32_t> GuildRequests() {
    std::vector<std::int32_t> ids = CommandIds(ProtocolIn::CMD_GUILD, ProtocolIn::CMD_GUILD_EDIT_NOTICE);
    ids.push_back(ProtocolIn::CMD_GUILD_SEVENHEAVEN_VIEWRANK);
    return ids;
}

}  // namespace

// Creation times are set back from the given time, so the guilds are equally old on whatever day
// the desk starts: 30 and 20 days for the first two.
std::vector<GuildDesk::Guild> GuildDesk::Demo(std::int32_t now) {
    Guild first;
    first.id = 101;
    first.name = "天下会";
    first.declaration = "雄霸天下，唯我独尊";
    first.notice = "每晚八点帮战集合";
    first.leaderRoleId = 300001;
    first.leaderName = "雄霸";
    first.createSec = now - 30 * 86400;
    first.camp = 1;
    first.buildings = {3, 2, 2, 1};
    first.gold = 52000;
    first.wood = 3000;
    first.silver = 800;
    first.prosperity = 1200;
    first.popularity = 340;
    // The leader is held twice, in the guild's leader fields and as a member row with position
    // 999, so the id and name must agree in both.
    first.members = {{300001, "雄霸", 60, 1, 999, true},
                     {300002, "秦霜", 45, 2, 40, false},
                     {300003, "聂风", 52, 3, 30, true}};
    Guild second;
    second.id = 102;
    second.name = "无双城";
    second.declaration = "无双城中，剑气纵横";
    second.notice = "城主闭关中";
    second.leaderRoleId = 300011;
    second.leaderName = "独孤一方";
    second.createSec = now - 20 * 86400;
    second.camp = 2;
    second.buildings = {2, 1, 1, 1};
    second.gold = 21000;
    second.wood = 900;
    second.silver = 300;
    second.prosperity = 640;
    second.popularity = 120;
    second.members = {{300011, "独孤一方", 55, 4, 999, true}, {300012, "独孤鸣", 40, 5, 10, true}};
    Guild founding;
    founding.id = 103;
    founding.name = "风云堂";
    founding.declaration = "风云际会，共闯江湖";
    founding.leaderRoleId = 300021;
    founding.leaderName = "步惊云";
    founding.createSec = now - kFoundingAgo;
    founding.camp = 1;
    // Nothing in the desk queues a responder for this guild, so it stays founding and gives the
    // list an entry with valid 0.
    founding.valid = 0;
    founding.members = {{300021, "步惊云", 35, 2, 999, true}};
    return {first, second, founding};
}

std::vector<GuildDesk::Member> GuildDesk::DemoApplicants() {
    return {{300041, "苏小婉", 28, 2, 10, true}, {300042, "段天涯", 33, 6, 10, false}};
}

// Maps a position to the rights it holds: 999 has all eight, 40 has five, 20 and 10 have none. The
// map is built once and is ordered by position, so Record writes position 10 first and 999 last.
const std::map<std::int32_t, std::vector<std::int32_t>>& GuildDesk::Rights() {
    static const std::map<std::int32_t, std::vector<std::int32_t>> rights{
        {999, {1, 2, 3, 4, 5, 6, 7, 8}}, {40, {1, 2, 6, 7, 8}}, {30, {6, 7}}, {20, {}}, {10, {}}};
    return rights;
}

// The wall clock serves twice, once to date the demo guilds and then as the running clock for
// replies. The other constructor takes both from the caller, which lets them follow a chosen time.
GuildDesk::GuildDesk() : GuildDesk(Demo(WallNow()), &WallNow) {}

GuildDesk::GuildDesk(std::vector<Guild> guilds, std::function<std::int32_t()> now)
    : guilds_(std::move(guilds)), applicants_(DemoApplicants()), now_(std::move(now)) {
    // Both copies of the leader's name go through the same call, as do the applicants' names. A
    // name typed in a later create request is stored as it came.
    for (Guild& guild : guilds_) {
        guild.name = MarkedNames::Name(guild.name);
        guild.leaderName = MarkedNames::Name(guild.leaderName);
        for (Member& member : guild.members) member.name = MarkedNames::Name(member.name);
    }
    for (Member& member : applicants_) member.name = MarkedNames::Name(member.name);
}

// The callback runs while mutex_ is held, so it must not wait for another thread that is using
// this desk.
void GuildDesk::SetWho(std::function<std::optional<Who>(GameServer::PeerId)> who) {
    SetLocked(who_, std::move(who));
}

// Flag and delay change under one lock, so a create request cannot see the new flag with the old
// delay. The delay is taken when a guild is created; entries already waiting keep their time.
void GuildDesk::SetResponder(bool on, double seconds) {
    std::lock_guard lock(mutex_);
    responder_ = on;
    responderSeconds_ = seconds;
}

// Each call spoils one later request with this id, so calling it twice fails the next two. Ids are
// matched individually, and requests with other ids in between are unaffected.
void GuildDesk::FailNext(std::int32_t commandId) {
    std::lock_guard lock(mutex_);
    failNext_.push_back(commandId);
}

// A guild id of 0 means no membership. The player's row is not added here but when that guild's
// record is next requested; until then InAGuild already counts the membership.
void GuildDesk::SetMemberOf(std::int32_t guildId, std::int32_t position) {
    std::lock_guard lock(mutex_);
    memberOf_ = guildId;
    memberPosition_ = position;
}

void GuildDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    // The handler captures this, so the desk must live as long as the server can call it.
    server.On(GuildRequests(), [this](GameServer& from, std::int32_t id, const Bytes& payload) {
        OnPayload(from, id, payload);
    });
}

std::vector<Bytes> GuildDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<Bytes> GuildDesk::RequestsWithId(std::int32_t commandId) const {
    std::vector<Bytes> with;
    // Works on the copy that Requests makes under the lock, so no lock is taken here.
    for (const Bytes& request : Requests())
        if (IsCommand(request, commandId)) with.push_back(request);
    return with;
}

std::optional<GuildDesk::Guild> GuildDesk::GuildOf(std::int32_t id) const {
    std::lock_guard lock(mutex_);
    for (const Guild& guild : guilds_)
        if (guild.id == id) return guild;
    return std::nullopt;
}

std::vector<GuildDesk::Member> GuildDesk::Applicants() const {
    std::lock_guard lock(mutex_);
    return applicants_;
}

// The pointer leads into guilds_, so it holds only under the lock and until a guild is added,
// which may move the whole vector.
GuildDesk::Guild* GuildDesk::Find(std::int32_t id) {
    for (Guild& guild : guilds_)
        if (guild.id == id) return &guild;
    return nullptr;
}

// The membership from SetMemberOf counts for a role with a nonzero id even before its row exists;
// otherwise the member lists of all guilds decide, founding ones included.
bool GuildDesk::InAGuild(std::int64_t roleId) const {
    if (memberOf_ != 0 && roleId != 0) return true;
    return std::any_of(guilds_.begin(), guilds_.end(), [roleId](const Guild& guild) {
        return std::any_of(guild.members.begin(), guild.members.end(),
                           [roleId](const Member& m) { return m.roleId == roleId; });
    });
}

// Falls back to a default Who when no callback is set or it does not know the peer.
GuildDesk::Who GuildDesk::WhoOn(GameServer::PeerId peer) const {
    if (who_)
        if (const std::optional<Who> who = who_(peer)) return *who;
    return {};
}

void GuildDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    std::vector<Bytes> answers;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        // Recorded ahead of the failure check, so Requests also shows those that were made to
        // fail.
        requests_.push_back(payload);
        print = print_;
        const auto failing = std::find(failNext_.begin(), failNext_.end(), id);
        if (failing != failNext_.end()) {
            // Only the first match is removed, which uses up one queued failure per request.
            failNext_.erase(failing);
            // Failure takes the shape of the request's normal reply: an empty record, a varint 0
            // for the invitation, or a result byte of 0. The list, create, applications and invite
            // requests get silence. Answer is not called, so guilds and applicants stay unchanged.
            if (id == ProtocolIn::CMD_GUILD)
                answers.push_back(NoRecord());
            else if (id == ProtocolIn::CMD_GUILD_ACCEPT_JOIN_INVITATION)
                answers.push_back(Payload(id, V(0)));
            else if (id != ProtocolIn::CMD_GUILD_LIST && id != ProtocolIn::CMD_GUILD_CREATE &&
                     id != ProtocolIn::CMD_GUILD_APPLICATIONS && id != ProtocolIn::CMD_GUILD_INVITE_JOIN)
                answers.push_back(Result(id, 0));
        } else {
            answers = Answer(server, id, payload);
        }
    }
    if (print && RequestLines::Shown()) std::cout << "realm: guild request " << id << std::endl;
    server.Send(answers);
}

std::vector<Bytes> GuildDesk::Answer(GameServer& server, std::int32_t id, const Bytes& payload) {
    using P = ProtocolIn;
    Fields in(payload);
    // Read once, so all times within one reply are based on the same moment.
    const std::int32_t now = now_();
    const Who who = WhoOn(server.CurrentPeer());
    switch (id) {
        case P::CMD_GUILD: {
            const auto guildId = in.Int32();
            Guild* guild = guildId ? Find(*guildId) : nullptr;
            // Adds the player's own row on the first request for the guild set by SetMemberOf. The
            // search for an existing row keeps repeated requests from adding it twice.
            if (guild && guild->id == memberOf_ && who.roleId != 0 &&
                std::none_of(guild->members.begin(), guild->members.end(),
                             [&](const Member& m) { return m.roleId == who.roleId; })) {
                Member member;
                member.roleId = who.roleId;
                member.name = who.name;
                member.position = memberPosition_;
                guild->members.push_back(member);
            }
            return {guild ? Record(*guild, false, now) : NoRecord()};
        }
        case P::CMD_GUILD_LIST:
            return {List(guilds_)};
        case P::CMD_GUILD_CREATE: {
            const auto name = in.String();
            const auto declaration = in.String();
            if (!name || !declaration) return {};
            // A role founds one guild at most: while it belongs to one (founding or established),
            // the founding is refused with the server's error, as a game server refuses it.
            if (InAGuild(who.roleId)) return {Payload(ProtocolOut::CMD_ALERT_MSG, V(kInAGuildError))};
            if (IsIllegalName(*name)) return {Payload(ProtocolOut::CMD_ALERT_MSG, V(kIllegalNameAlert))};
            Guild created;
            // Counts upward from kCreatedId to the first free id, so several created guilds stay
            // distinct.
            created.id = kCreatedId;
            while (Find(created.id)) ++created.id;
            created.name = *name;
            created.declaration = *declaration;
            created.leaderRoleId = who.roleId;
            created.leaderName = who.name;
            created.createSec = now;
            created.camp = 1;
            created.valid = 0;
            created.gold = 10000;
            created.wood = 500;
            created.members = {{who.roleId, who.name, 20, 1, 999, true}};
            guilds_.push_back(created);
            // The entry holds the guild's id and not a pointer, because adding another guild later
            // may move the vector's contents.
            if (responder_)
                due_.push_back({server.CurrentPeer(), created.id,
                                std::chrono::steady_clock::now() + SteadySeconds(responderSeconds_)});
            // The bare acknowledgement goes first, then the record with its joined byte set to 1,
            // which no other reply here does.
            return {Payload(ProtocolOut::CMD_GUILD_CREATE), Record(created, true, now)};
        }
        case P::CMD_GUILD_APPLICATIONS:
            return {MemberList(ProtocolOut::CMD_GUILD_APPLICATIONS, applicants_, now)};
        case P::CMD_GUILD_DEALWITH_APPLICATION: {
            const auto guildId = in.Int32();
            const auto count = in.Int(2);
            std::vector<std::int64_t> roleIds;
            // Without a count the loop does not run; role ids cut off by the end of the payload
            // are left out.
            for (std::int64_t i = 0; count && i < *count; ++i)
                if (const auto roleId = in.Int(8)) roleIds.push_back(*roleId);
            const auto accept = in.Int(1);
            // Checked before applicants_ is touched, so a request without a guild id or decision
            // changes nothing.
            if (!guildId || !accept) return {};
            std::vector<Member> joined;
            for (const std::int64_t roleId : roleIds) {
                const auto found = std::find_if(applicants_.begin(), applicants_.end(),
                                                [roleId](const Member& m) { return m.roleId == roleId; });
                // Covers unknown ids and repeats alike: a role listed twice is erased the first
                // time and no longer found the second.
                if (found == applicants_.end()) continue;
                // The copy must be taken before the erase below, which invalidates found. Any
                // decision other than 1 just drops the applicant.
                if (*accept == 1) joined.push_back(*found);
                applicants_.erase(found);
            }
            // Accepting 300041 from the two demo applicants gives three messages in order: result
            // 1, a member list with that role, and an applicant list with only 300042.
            std::vector<Bytes> answers{Result(id, 1)};
            if (Guild* guild = Find(*guildId); guild && !joined.empty()) {
                for (const Member& member : joined) guild->members.push_back(member);
                answers.push_back(MemberList(ProtocolOut::CMD_GUILD_MEMBER, joined, now));
            }
            answers.push_back(MemberList(ProtocolOut::CMD_GUILD_APPLICATIONS, applicants_, now));
            return answers;
        }
        // Removes the asking role itself, while the kick below takes the role from the request.
        // Both answer 1 even if the guild or the role is not found.
        case P::CMD_GUILD_EXIT: {
            if (const auto guildId = in.Int32())
                if (Guild* guild = Find(*guildId))
                    std::erase_if(guild->members, [&](const Member& m) { return m.roleId == who.roleId; });
            return {Result(id, 1)};
        }
        case P::CMD_GUILD_CHANGE_POSITION: {
            const auto guildId = in.Int32();
            const auto roleId = in.Int(8);
            const auto position = in.Int32();
            if (guildId && roleId && position)
                if (Guild* guild = Find(*guildId))
                    for (Member& m : guild->members)
                        if (m.roleId == *roleId) m.position = *position;
            return {Result(id, 1)};
        }
        case P::CMD_GUILD_KICKOFF: {
            const auto guildId = in.Int32();
            const auto roleId = in.Int(8);
            if (guildId && roleId)
                if (Guild* guild = Find(*guildId))
                    std::erase_if(guild->members, [&](const Member& m) { return m.roleId == *roleId; });
            return {Result(id, 1)};
        }
        case P::CMD_GUILD_JOIN_PRIZE: {
            if (const auto guildId = in.Int32())
                if (Guild* guild = Find(*guildId))
                    for (Member& m : guild->members)
                        if (m.roleId == who.roleId) m.getReward = 1;
            return {Result(id, 1)};
        }
        case P::CMD_GUILD_OFF: {
            const auto guildId = in.Int32();
            const auto state = in.Int(1);
            if (guildId && state)
                if (Guild* guild = Find(*guildId))
                    for (Member& m : guild->members)
                        if (m.roleId == who.roleId) m.off = static_cast<std::int32_t>(*state);
            return {Result(id, 1)};
        }
        case P::CMD_GUILD_BUILDING: {
            const auto guildId = in.Int32();
            const auto building = in.Int32();
            Guild* guild = guildId ? Find(*guildId) : nullptr;
            // Buildings are numbered from 1 on the wire and from 0 in the array; this range check
            // keeps the index below within 0 to 3.
            if (!guild || !building || *building < 1 || *building > 4) return {Result(id, 0)};
            std::int32_t& level = guild->buildings[static_cast<std::size_t>(*building - 1)];
            // The price follows the level before the raise, and level is a reference, so paying
            // must come first: building 1 of guild 101 at level 3 costs three times kBuildingCost
            // and becomes level 4.
            guild->gold -= kBuildingCost * level;
            ++level;
            return {Result(id, 1), Record(*guild, false, now)};
        }
        case P::CMD_GUILD_EDIT_DECLARATION:
        case P::CMD_GUILD_EDIT_NOTICE: {
            const auto guildId = in.Int32();
            const auto text = in.String();
            // A text of length 0 counts as present and clears the notice or declaration; a missing
            // one leaves it as it was.
            if (guildId && text)
                if (Guild* guild = Find(*guildId))
                    (id == P::CMD_GUILD_EDIT_NOTICE ? guild->notice : guild->declaration) = *text;
            return {Result(id, 1)};
        }
        case P::CMD_GUILD_ACCEPT_JOIN_INVITATION:
            return {Payload(id, V(1))};
        case P::CMD_GUILD_INVITE_JOIN:
            // The invitee hears of it; the inviter is told nothing.
            return {};
        case P::CMD_GUILD_SEVENHEAVEN_VIEWRANK: {
            // A missing type reads as 1, and any type but 2 gets the first ranking as well. The
            // rank and time passed along agree with a row of the list: in type 2, rank 3 and time
            // 1310 are the third row.
            const std::int32_t type = in.Int32().value_or(1);
            if (type == 2)
                return {SevenDaysRank(
                    2, 3, 1310, {{905, "雄霸,秦霜,聂风"}, {1120, "独孤一方,独孤鸣"}, {1310, "步惊云"}})};
            return {SevenDaysRank(1, 2, 1045,
                                  {{842, "雄霸,聂风,秦霜,断浪"}, {1045, "步惊云,,孔慈"}, {3725, "独孤鸣"}})};
        }
        // Acknowledged with 1 only; guilds and applicants are not changed by these.
        case P::CMD_GUILD_APPLY:
        case P::CMD_GUILD_GIVEUP_APPLICATION:
        case P::CMD_GUILD_CHANGE_POSITION_POWER:
        case P::CMD_GUILD_DEALWITH_OFFING:
        case P::CMD_GUILD_APPLY_ALL:
            return {Result(id, 1)};
        default:
            // Not a request of the client's.
            return {};
    }
}

void GuildDesk::StepAt(std::chrono::steady_clock::time_point clock) {
    std::vector<std::pair<GameServer::PeerId, Bytes>> sends;
    GameServer* server = nullptr;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        // Entries still waiting move to the front and due ones to the tail, each group keeping its
        // order. An entry whose time equals the clock is already due.
        auto split =
            std::stable_partition(due_.begin(), due_.end(), [clock](const Due& d) { return d.at > clock; });
        const std::int32_t now = now_();
        for (auto due = split; due != due_.end(); ++due) {
            Guild* guild = Find(due->guildId);
            // An entry whose guild cannot be found is dropped with the rest of the tail.
            if (!guild) continue;
            const Member responder{300031, "林清风", 26, 3, 10, true};
            guild->members.push_back(responder);
            // Set before the record is built, so the peer receives the new member first and then a
            // record showing both that member and the established guild.
            guild->valid = 1;
            sends.emplace_back(due->peer, MemberList(ProtocolOut::CMD_GUILD_MEMBER, {responder}, now));
            sends.emplace_back(due->peer, Record(*guild, false, now));
        }
        // The tail is erased only after the loop, which still reads it; without the erase the
        // responder would join again at each step.
        due_.erase(split, due_.end());
        // Copied under the lock so that printing and sending can happen after it is released.
        server = server_;
        print = print_;
    }
    if (!server) return;
    for (const auto& [peer, bytes] : sends) {
        // Two messages go out for each guild, so only the member one is announced, giving one line
        // per responder.
        if (print && IsCommand(bytes, ProtocolOut::CMD_GUILD_MEMBER))
            std::cout << "realm: a responder joins the founding guild" << std::endl;
        server->SendTo(peer, bytes);
    }
}

Bytes GuildDesk::Record(const Guild& guild, bool joined, std::int32_t now) {
    Bytes body = Int32LE(1);
    Append(body, V(guild.id));
    Append(body, Text(guild.name));
    Append(body, Text(guild.declaration));
    Append(body, Int64LE(guild.leaderRoleId));
    Append(body, Text(guild.leaderName));
    Append(body, Int32LE(guild.createSec));
    // Each list is preceded by a two-byte count, and each position by its own count of rights, so
    // position 20 is written as its number, a count of 0 and nothing more.
    Append(body, Int16LE(static_cast<std::int16_t>(Rights().size())));
    for (const auto& [position, rights] : Rights()) {
        Append(body, V(position));
        Append(body, Int16LE(static_cast<std::int16_t>(rights.size())));
        for (const std::int32_t right : rights) Append(body, V(right));
    }
    // This count leaves out the empty slot, while the two-byte one below includes it: three
    // members give 3 here, then 4, three full entries and a single 0.
    Append(body, V(static_cast<std::int32_t>(guild.members.size())));
    for (const std::int32_t level : guild.buildings) Append(body, V(level));
    // The members, then one empty slot.
    Append(body, Int16LE(static_cast<std::int16_t>(guild.members.size() + 1)));
    for (const Member& member : guild.members) MemberBytes(body, member, now);
    Append(body, Int32LE(0));
    Append(body, V(guild.popularity));
    Append(body, V(12));  // today's gain
    // Must equal the number of values in the loop below, or the reader would take the fields after
    // them from the wrong place.
    Append(body, Int16LE(7));
    for (const std::int32_t day : {30, 42, 18, 55, 27, 0, 9}) Append(body, V(day));
    Append(body, V(guild.prosperity));
    Append(body, Int64LE(guild.gold));
    Append(body, Int64LE(guild.wood));
    Append(body, Int64LE(guild.silver));
    Append(body, Byte(guild.valid));
    Append(body, Text(guild.notice));
    Append(body, Byte(joined ? 1 : 0));
    return Payload(ProtocolOut::CMD_GUILD, body);
}

// Shares the command id with Record but has 0 where that writes 1, and ends there.
Bytes GuildDesk::NoRecord() { return Payload(ProtocolOut::CMD_GUILD, Int32LE(0)); }

// A shorter row than Record's, with only the first two building levels and the number of members.
// Founding guilds are listed as well, told apart by the valid byte.
Bytes GuildDesk::List(const std::vector<Guild>& guilds) {
    Bytes body = Int16LE(0);
    Append(body, Int16LE(static_cast<std::int16_t>(guilds.size())));
    for (const Guild& guild : guilds) {
        Append(body, Int32LE(1));
        Append(body, V(guild.id));
        Append(body, Text(guild.name));
        Append(body, Int32LE(guild.createSec));
        Append(body, V(static_cast<std::int32_t>(guild.members.size())));
        Append(body, V(guild.buildings[0]));
        Append(body, V(guild.buildings[1]));
        Append(body, V(guild.prosperity));
        Append(body, V(guild.camp));
        Append(body, Byte(guild.valid));
    }
    return Payload(ProtocolOut::CMD_GUILD_LIST, body);
}

// Serves joined members and applicants alike, distinguished by the command id alone. Its count is
// exact, with no empty slot as in Record.
Bytes GuildDesk::MemberList(std::int32_t commandId, const std::vector<Member>& members, std::int32_t now) {
    Bytes body = Int16LE(static_cast<std::int16_t>(members.size()));
    for (const Member& member : members) MemberBytes(body, member, now);
    return Payload(commandId, body);
}

// The outcome is one byte, 1 for done and 0 for refused, under the id of the request it answers.
Bytes GuildDesk::Result(std::int32_t commandId, std::int32_t result) {
    return Payload(commandId, Byte(result));
}

Bytes GuildDesk::MembersRemoved(const std::vector<std::int64_t>& roleIds) {
    Bytes body = Int16LE(static_cast<std::int16_t>(roleIds.size()));
    for (const std::int64_t roleId : roleIds) Append(body, Int64LE(roleId));
    return Payload(ProtocolOut::CMD_GUILD_MEMBER_REMOVED, body);
}

// The wire order is the parameter order, with the code as eight bytes between the two texts.
Bytes GuildDesk::Invitation(std::int32_t guildId, const std::string& inviter, std::int64_t code,
                            const std::string& guildName) {
    return Payload(ProtocolOut::CMD_GUILD_RECEIVE_JOIN_INVITATION,
                   Concat({V(guildId), Text(inviter), Int64LE(code), Text(guildName)}));
}

Bytes GuildDesk::RefuseNotice(const std::string& guildName) {
    return Payload(ProtocolOut::CMD_GUILD_REFUSE_NOTICE, Text(guildName));
}

Bytes GuildDesk::KickOffAlert() { return Payload(ProtocolOut::CMD_GUILD_KICKOFF_ALERT); }

Bytes GuildDesk::DisposeAlert() { return Payload(ProtocolOut::CMD_GUILD_DISPOSE_ALERT); }

Bytes GuildDesk::SevenDaysRank(std::int32_t type, std::int32_t rank, std::int32_t time,
                               const std::vector<RankRow>& rows) {
    // The row count is a single byte here, unlike the two-byte counts of the other lists, so rows
    // must stay below 256; 256 would be written as 0.
    Bytes body = Concat({Byte(type), V(rank), V(time), Byte(static_cast<std::int32_t>(rows.size()))});
    for (const RankRow& row : rows) {
        Append(body, V(row.time));
        Append(body, Text(row.names));
    }
    return Payload(ProtocolOut::CMD_GUILD_SEVENHEAVEN_VIEWRANK, body);
}

}  // namespace realm
