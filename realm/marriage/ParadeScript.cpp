/*
 * Answers the marriage commands for the wedding list, the parade, the divorce and the couple task.
 * AttachTo binds the handlers, and those that need a couple first go through TwoOf, which resolves
 * the sending connection to a role and a team of two. Parade and task gather yes answers as role
 * ids in a set and go ahead once it holds two. The running parade and both sets are guarded by
 * mutex_, and the parade's handlers copy what they need under the lock and send after releasing
 * it. Step ends a parade whose time is up and then lets the base class do its part.
 */
#include "realm/marriage/ParadeScript.h"

#include <chrono>
#include <iostream>
#include <limits>
#include <string>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/script/OptionText.h"
#include "realm/team/PartnerPlayer.h"

namespace realm {

namespace {

using PI = ProtocolIn;
using PO = ProtocolOut;

// The partner's answers come at the question's step: the parade, the divorce and the task are
// each the first she is asked.
constexpr std::int32_t kPartnerStep = 1;

// Shared by the site answer and the message for a hero who arrives during a parade, so both name
// the same spot. Z is negative, hence the signed encoding for it alone.
Bytes Place() {
    return Concat(
        {Varint(ParadeScript::kPlaceX), Varint(ParadeScript::kPlaceY), SignedVarint(ParadeScript::kPlaceZ)});
}

}  // namespace

bool ParadeScript::Options::Take(int& i, int argc, char** argv, std::string& error) {
    if (std::string(argv[i]) != "--parade-seconds") return false;
    long long seconds = 0;
    // The value is read by peeking, and i moves only once it is accepted; after an error i still
    // stands on the switch itself.
    if (i + 1 >= argc || !Number(argv[i + 1], 1, 24 * 3600, seconds)) {
        error = "--parade-seconds wants a number of seconds from 1 to 86400";
        return true;
    }
    paradeSeconds = static_cast<double>(seconds);
    ++i;
    return true;
}

ParadeScript::ParadeScript(TeamDesk& teams, const PartnerPlayer& partner, RoleOfPeer roles,
                           SceneOfPeer scenes)
    : teams_(teams), partner_(partner), roles_(std::move(roles)), scenes_(std::move(scenes)) {}

// A parade already running keeps its end, because OnConfirm fixes endAt when the parade starts.
void ParadeScript::SetOptions(const Options& options) { SetLocked(paradeSeconds_, options.paradeSeconds); }

// Clan and level go out as fixed 32-bit numbers here, whereas ParadeRecord writes the clans as
// varints and leaves the levels out.
Bytes ParadeScript::WeddingList(std::int32_t weddingId, const Couple& c) {
    return Payload(PO::CMD_MARRY_LIST,
                   Concat({Int32LE(1), Int32LE(weddingId), Int64LE(c.husband), Int32LE(c.husbandClan),
                           Int32LE(c.husbandLevel), Text(c.husbandName), Int64LE(c.wife), Int32LE(c.wifeClan),
                           Int32LE(c.wifeLevel), Text(c.wifeName)}));
}

// Shared by the info answer, the start broadcast and the arrival message, so a change of layout
// reaches all three. The start time is in whole seconds since the epoch.
Bytes ParadeScript::ParadeRecord(const Couple& c, std::int64_t startTime) {
    return Concat({Int64LE(c.husband), Text(c.husbandName), Varint(static_cast<std::uint32_t>(c.husbandClan)),
                   Int64LE(c.wife), Text(c.wifeName), Varint(static_cast<std::uint32_t>(c.wifeClan)),
                   Int64LE(startTime)});
}

// Returns a copy, so the caller can keep it after the lock is released and the parade has ended.
std::optional<ParadeScript::Couple> ParadeScript::Parade() const {
    std::lock_guard lock(mutex_);
    if (!parade_) return std::nullopt;
    return parade_->couple;
}

void ParadeScript::AttachTo(GameServer& server) {
    SendLaterOn(server);
    // This handler only prints. The same commands are bound again below to the handlers that do
    // the work.
    server.On({PI::CMD_MARRY_LIST, PI::CMD_MARRY_CRUISE_INFO, PI::CMD_MARRY_CRUISE_APPLY,
               PI::CMD_MARRY_CRUISE_AFFIRN, PI::CMD_MARRY_CRUISE_END, PI::CMD_MARRY_CRUISE_USE_CANDY,
               PI::CMD_MARRY_CRUISE_SITE, PI::CMD_MARRY_APPLY_DIVORCE, PI::CMD_MARRY_AGREE_DIVORCE,
               PI::CMD_MARRY_TASK_ACC, PI::CMD_MARRY_TASK_AFFIRN},
              [this](GameServer&, std::int32_t, const Bytes& payload) {
                  if (Printing()) std::cout << "realm: marriage " << Hex(payload) << std::endl;
              });
    // The answer is fixed and does not depend on parade_, so it needs neither this nor the lock.
    server.On(PI::CMD_MARRY_LIST, [](GameServer& on, std::int32_t, const Bytes&) {
        Couple scripted;
        scripted.husband = 3000101;
        scripted.husbandName = "剑客";
        scripted.husbandClan = 1;
        scripted.husbandLevel = 60;
        scripted.wife = PartnerPlayer::kRoleId;
        scripted.wifeName = PartnerPlayer::kName;
        scripted.wifeClan = 2;
        scripted.wifeLevel = 60;
        on.Send(WeddingList(kScriptedWedding, scripted));
    });
    server.On(PI::CMD_MARRY_CRUISE_INFO, [this](GameServer& on, std::int32_t, const Bytes&) {
        std::optional<Bytes> answer;
        {
            // The payload is built while the parade cannot change and sent after the lock is gone.
            // A running parade gives a 1 followed by its record; none gives just a 0.
            std::lock_guard lock(mutex_);
            if (parade_)
                answer = Payload(PO::CMD_MARRY_CRUISE_INFO,
                                 Concat({Int16LE(1), ParadeRecord(parade_->couple, parade_->startTime)}));
        }
        on.Send(answer ? *answer : Payload(PO::CMD_MARRY_CRUISE_INFO, Int16LE(0)));
    });
    server.On(PI::CMD_MARRY_CRUISE_APPLY,
              [this](GameServer& on, std::int32_t, const Bytes&) { OnApply(on); });
    server.On(PI::CMD_MARRY_CRUISE_AFFIRN,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnConfirm(on, payload); });
    server.On(PI::CMD_MARRY_CRUISE_END, [this](GameServer& on, std::int32_t, const Bytes&) { OnEnd(on); });
    server.On(PI::CMD_MARRY_CRUISE_USE_CANDY, [](GameServer& on, std::int32_t, const Bytes&) {
        on.Send(Payload(PO::CMD_MARRY_CRUISE_USE_CANDY));
    });
    server.On(PI::CMD_MARRY_CRUISE_SITE, [](GameServer& on, std::int32_t, const Bytes&) {
        on.Send(Payload(PO::CMD_MARRY_CRUISE_SITE, Place()));
    });
    server.On(PI::CMD_MAP_READY, [this](GameServer& on, std::int32_t, const Bytes&) { OnSpawned(on); });
    server.On(PI::CMD_MARRY_APPLY_DIVORCE,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnDivorce(on, payload); });
    server.On(PI::CMD_MARRY_AGREE_DIVORCE,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnDivorceAgree(on, payload); });
    server.On(PI::CMD_MARRY_TASK_ACC, [this](GameServer& on, std::int32_t, const Bytes&) { OnTaskOpen(on); });
    server.On(PI::CMD_MARRY_TASK_AFFIRN,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnTaskAgree(on, payload); });
}

// Works from the server's current peer, so it belongs inside a message handler. The sender is
// filled in as soon as the role is known, even if the team then fails the size check; callers must
// test the result before using it.
std::optional<TeamDesk::Team> ParadeScript::TwoOf(GameServer& server, std::int64_t& sender) const {
    const std::optional<std::int64_t> role = roles_ ? roles_(server.CurrentPeer()) : std::nullopt;
    if (!role) return std::nullopt;
    sender = *role;
    std::optional<TeamDesk::Team> team = teams_.TeamOf(*role);
    if (!team || team->members.size() != 2) return std::nullopt;
    return team;
}

// Goes by role to the connections playing it, the sender's own among them. The partner has no
// connection and is answered for through partner_ instead.
void ParadeScript::ToMembers(GameServer& server, const TeamDesk::Team& team, const Bytes& payload) const {
    for (GameServer::PeerId peer : PeersOfAny(server, roles_, team.Roles())) server.SendTo(peer, payload);
}

bool ParadeScript::PartnerIn(const TeamDesk::Team& team) const {
    // A team may list the partner's role while she is not attached; she then gives no answers.
    if (!partner_.Attached()) return false;
    for (const TeamDesk::Member& member : team.members)
        if (member.player.roleId == PartnerPlayer::kRoleId) return true;
    return false;
}

// Needs a team with members, since front and back are read unchecked; the callers here pass a team
// that TwoOf has found to have two.
ParadeScript::Couple ParadeScript::CoupleOf(const TeamDesk::Team& team) {
    // The husband is the member of gender 1, else the captain.
    const TeamDesk::Player* husband = &team.members.front().player;
    const TeamDesk::Player* wife = &team.members.back().player;
    // If the first member has gender 2 and the second gender 1, the two are swapped. With equal
    // genders nothing moves and the first member stays the husband.
    if (wife->gender == 1 && husband->gender != 1) std::swap(husband, wife);
    Couple couple;
    couple.husband = husband->roleId;
    couple.husbandName = husband->name;
    couple.husbandClan = husband->clan;
    couple.husbandLevel = husband->level;
    couple.wife = wife->roleId;
    couple.wifeName = wife->name;
    couple.wifeClan = wife->clan;
    couple.wifeLevel = wife->level;
    return couple;
}

void ParadeScript::OnApply(GameServer& server) {
    std::int64_t sender = 0;
    const std::optional<TeamDesk::Team> team = TwoOf(server, sender);
    if (!team) return;
    {
        std::lock_guard lock(mutex_);
        // A new application starts a new count, so a yes left from an earlier question cannot
        // complete this one.
        paradeYes_.clear();
    }
    ToMembers(server, *team, Payload(PO::CMD_MARRY_CRUISE_APPLY));
    if (!PartnerIn(*team)) return;
    const bool yes = partner_.AgreesAt(kPartnerStep);
    {
        std::lock_guard lock(mutex_);
        // Her yes is stored before the hero has confirmed, so the hero's own yes in OnConfirm
        // brings the set to two and starts the parade.
        if (yes) paradeYes_.insert(PartnerPlayer::kRoleId);
    }
    ToMembers(
        server, *team,
        Payload(PO::CMD_MARRY_CRUISE_AFFIRN, Concat({Int64LE(PartnerPlayer::kRoleId), Varint(yes ? 1 : 0)})));
}

void ParadeScript::OnConfirm(GameServer& server, const Bytes& payload) {
    std::int64_t sender = 0;
    const std::optional<TeamDesk::Team> team = TwoOf(server, sender);
    // The answer is read at byte offset 2; a payload that yields no number there is dropped
    // without a relay.
    const std::optional<std::int32_t> agree = Int32At(payload, 2);
    if (!team || !agree) return;
    ToMembers(server, *team,
              Payload(PO::CMD_MARRY_CRUISE_AFFIRN, Concat({Int64LE(sender), Varint(*agree == 1 ? 1 : 0)})));
    std::optional<Running> started;
    {
        std::lock_guard lock(mutex_);
        // The set holds role ids, so a hero who confirms twice still counts once.
        if (*agree == 1) paradeYes_.insert(sender);
        // While a parade runs, answers are still relayed above, but no second parade starts.
        if (paradeYes_.size() < 2 || parade_) return;
        paradeYes_.clear();
        // Two clocks are needed: the wall clock gives the start time that clients are sent, and
        // the steady clock gives the end, so a change of the system time does not lengthen or
        // shorten the parade.
        const auto now = std::chrono::system_clock::now();
        parade_ = Running{CoupleOf(*team),
                          std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count(),
                          std::chrono::steady_clock::now() + SteadySeconds(paradeSeconds_)};
        // Copied out so that the broadcast below runs without the lock, even if the parade is
        // ended meanwhile.
        started = parade_;
    }
    const Bytes start =
        Payload(PO::CMD_MARRY_CRUISE_START, ParadeRecord(started->couple, started->startTime));
    const Bytes notice = Payload(PO::CMD_MARRY_CRUISE_START_NOTIFY,
                                 Concat({Text(started->couple.husbandName), Text(started->couple.wifeName)}));
    // The whole server hears of the parade, not just the team: first its record, then the couple's
    // names.
    for (GameServer::PeerId peer : server.Peers()) {
        server.SendTo(peer, start);
        server.SendTo(peer, notice);
    }
}

void ParadeScript::OnEnd(GameServer& server) {
    const std::optional<std::int64_t> role = roles_ ? roles_(server.CurrentPeer()) : std::nullopt;
    std::optional<Couple> ended;
    {
        std::lock_guard lock(mutex_);
        // The husband alone can end the parade; a request from the wife, from another role or with
        // no parade running is ignored.
        if (!parade_ || !role || parade_->couple.husband != *role) return;
        ended = parade_->couple;
        // Cleared under the same lock as the check. Step does likewise, so whichever comes first
        // sends the end and the other finds nothing to end.
        parade_.reset();
    }
    const Bytes end =
        Payload(PO::CMD_MARRY_CRUISE_END, Concat({Int64LE(ended->husband), Int64LE(ended->wife)}));
    for (GameServer::PeerId peer : server.Peers()) server.SendTo(peer, end);
}

// Takes an expired parade out under the lock, then broadcasts the same end message as OnEnd.
void ParadeScript::Step() {
    std::optional<Couple> ended;
    GameServer* server = nullptr;
    {
        std::lock_guard lock(mutex_);
        server = server_;
        if (parade_ && std::chrono::steady_clock::now() >= parade_->endAt) {
            ended = parade_->couple;
            parade_.reset();
        }
    }
    if (ended && server) {
        const Bytes end =
            Payload(PO::CMD_MARRY_CRUISE_END, Concat({Int64LE(ended->husband), Int64LE(ended->wife)}));
        for (GameServer::PeerId peer : server->Peers()) server->SendTo(peer, end);
    }
    // The base step carries out the sends that are due, such as the couple task's messages queued
    // by Later; without it they would stay waiting.
    Desk::Step();
}

void ParadeScript::OnSpawned(GameServer& server) {
    const GameServer::PeerId peer = server.CurrentPeer();
    // Map loads in other scenes are ignored, and so are all of them when no scene lookup was
    // given.
    if (!scenes_ || scenes_(peer) != kParadeScene) return;
    std::optional<Bytes> now;
    {
        std::lock_guard lock(mutex_);
        // A hero who arrives after the start broadcast learns of the parade here, with its
        // original start time.
        if (parade_)
            now = Payload(
                PO::CMD_MARRY_CRUISE_MINE,
                Concat({Varint(kParadeMap), Place(), ParadeRecord(parade_->couple, parade_->startTime)}));
    }
    if (now) server.SendTo(peer, *now);
}

void ParadeScript::OnDivorce(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> type = Int32At(payload, 2);
    if (!type) return;
    // Tested before the team is looked up, so a forced divorce is granted to a hero with no team,
    // and the answer goes to that hero alone.
    if (*type == 2) {
        server.Send(Payload(PO::CMD_MARRY_APPLY_DIVORCE, Concat({Int32LE(1), Int32LE(2)})));
        return;
    }
    std::int64_t sender = 0;
    const std::optional<TeamDesk::Team> team = TwoOf(server, sender);
    // A refusal is a 2 followed by the requested type: an agreed divorce without a team of two
    // gets (2, 1), an unknown type 5 gets (2, 5).
    if (*type != 1 || !team) {
        server.Send(Payload(PO::CMD_MARRY_APPLY_DIVORCE, Concat({Int32LE(2), Int32LE(*type)})));
        return;
    }
    ToMembers(server, *team, Payload(PO::CMD_MARRY_APPLY_DIVORCE, Concat({Int32LE(1), Int32LE(1)})));
}

void ParadeScript::OnDivorceAgree(GameServer& server, const Bytes& payload) {
    std::int64_t sender = 0;
    const std::optional<TeamDesk::Team> team = TwoOf(server, sender);
    const std::optional<std::int32_t> agree = Int32At(payload, 2);
    if (!team || !agree) return;
    ToMembers(server, *team,
              Payload(PO::CMD_MARRY_AGREE_DIVORCE, Concat({Int64LE(sender), Int32LE(*agree)})));
    // In this exchange 2 means yes and 1 means no, unlike the parade, where 1 is yes. The partner
    // speaks only after a yes from the hero, and no tally is kept.
    if (PartnerIn(*team) && *agree == 2) {
        const std::int32_t hers = partner_.AgreesAt(kPartnerStep) ? 2 : 1;
        ToMembers(
            server, *team,
            Payload(PO::CMD_MARRY_AGREE_DIVORCE, Concat({Int64LE(PartnerPlayer::kRoleId), Int32LE(hers)})));
    }
}

// Unlike OnApply, this does not ask the partner; her answer waits until the hero has agreed in
// OnTaskAgree.
void ParadeScript::OnTaskOpen(GameServer& server) {
    std::int64_t sender = 0;
    const std::optional<TeamDesk::Team> team = TwoOf(server, sender);
    if (!team) return;
    {
        std::lock_guard lock(mutex_);
        taskYes_.clear();
    }
    ToMembers(server, *team, Payload(PO::CMD_MARRY_TASK_ACC));
}

void ParadeScript::OnTaskAgree(GameServer& server, const Bytes& payload) {
    std::int64_t sender = 0;
    const std::optional<TeamDesk::Team> team = TwoOf(server, sender);
    const std::optional<std::int32_t> agree = Int32At(payload, 2);
    if (!team || !agree) return;
    // Anything but 1 is relayed as 2, so an answer of 0 goes out as 2; the parade's relay sends 0
    // for a no.
    ToMembers(server, *team,
              Payload(PO::CMD_MARRY_TASK_AFFIRN, Concat({Int64LE(sender), Varint(*agree == 1 ? 1 : 2)})));
    bool partnerYes = false;
    if (PartnerIn(*team) && *agree == 1) {
        partnerYes = partner_.AgreesAt(kPartnerStep);
        ToMembers(server, *team,
                  Payload(PO::CMD_MARRY_TASK_AFFIRN,
                          Concat({Int64LE(PartnerPlayer::kRoleId), Varint(partnerYes ? 1 : 2)})));
    }
    std::lock_guard lock(mutex_);
    if (*agree == 1) taskYes_.insert(sender);
    if (partnerYes) taskYes_.insert(PartnerPlayer::kRoleId);
    // With the partner in the team, one message from the hero can bring both answers. Between two
    // connected heroes it takes a message from each.
    if (taskYes_.size() < 2) return;
    taskYes_.clear();
    const Couple couple = CoupleOf(*team);
    const auto now = std::chrono::steady_clock::now();
    const Bytes script[] = {
        Payload(PO::CMD_MARRY_TASK_INFO, Varint(1)),
        Payload(PO::CMD_MARRY_RAID_DISTANCE,
                Concat({Varint(10), Int64LE(couple.husband), Int64LE(couple.wife)})),
        Payload(PO::CMD_MARRY_TASK_POINT_FINISH, Concat({Text(PartnerPlayer::kName), Varint(0)})),
        Payload(PO::CMD_MARRY_RAID_ENTER),
        Payload(PO::CMD_MARRY_RAID_SCORE, Varint(88)),
    };
    for (GameServer::PeerId peer : PeersOfAny(server, roles_, team->Roles())) {
        // The count restarts for each connection, so both heroes get the same timetable: the first
        // message is due at once and the fifth four seconds later.
        int second = 0;
        for (const Bytes& message : script) Later(peer, message, now + std::chrono::seconds(second++));
    }
}

}  // namespace realm
