/*
 * Leads a team of two through the wedding confirmation and hands the finished couple to a
 * callback. OnAffirm does most of the work: it records the request, finds the team, relays the
 * answer to both sides, adds the other side's answer where the realm supplies it, and counts the
 * agreements to start. The couple, its guests and its agreements are kept between requests under
 * the mutex, which is released for relaying and for the callback. OnLeave uses the same couple to
 * find out who has to be told.
 */
#include "realm/marriage/MarriageDesk.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/script/OptionText.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"

namespace realm {

namespace {

using PO = ProtocolOut;

// A partner answer agrees with 2 and refuses with 1.
constexpr std::int32_t kAgree = 2;
constexpr std::int32_t kRefuse = 1;
// The last step; the wedding begins once two different roles have agreed to it.
constexpr std::int32_t kStart = 6;

// The steps both partners answer; the captain alone answers the others.
bool BothAnswer(std::int32_t step) { return step == 1 || step == 3 || step == 5 || step == kStart; }
// The steps only the captain answers (the vows, the photo); the application is the captain's too.
bool CaptainOnly(std::int32_t step) { return step == 2 || step == 4; }

// One decoded answer. The text is relayed as it came; only an agreeing step 5 has it read as guest
// ids.
struct Answer {
    std::int32_t step = 0;
    std::int32_t isAgree = 0;
    std::string param;
};

// 23102 as a partner sends it: int32 step, int32 answer, then the text; none when it ends early.
std::optional<Answer> ReadAnswer(const Bytes& payload) {
    const std::optional<std::int32_t> step = Int32At(payload, 2);
    const std::optional<std::int32_t> isAgree = Int32At(payload, 6);
    // Twelve bytes come before the text: command id 2, step 4, answer 4, text length 2. "7003"
    // thus needs a payload of at least 16 bytes, and an empty text exactly 12.
    if (!step || !isAgree || payload.size() < 12) return std::nullopt;
    // The length is a signed little-endian 16-bit number, so a high byte of 0x80 or more makes it
    // negative and the answer is refused before the length is used as a size.
    const std::int16_t length = static_cast<std::int16_t>(payload[10] | (payload[11] << 8));
    if (length < 0 || payload.size() < 12 + static_cast<std::size_t>(length)) return std::nullopt;
    return Answer{*step, *isAgree, std::string(payload.begin() + 12, payload.begin() + 12 + length)};
}

// The role ids of a step-5 text, "|" between them; what is no number is left out.
std::vector<std::int64_t> GuestIds(const std::string& param) {
    std::vector<std::int64_t> ids;
    // The last argument is the largest number of pieces a text of this size can hold: "7003|7004"
    // has 9 characters, so at most 10 pieces.
    for (const std::string& piece : Split(param, '|', param.size() + 1)) {
        long long id = 0;
        if (Number(piece, 1, std::numeric_limits<std::int64_t>::max(), id)) ids.push_back(id);
    }
    return ids;
}

WeddingCeremony::Spouse SpouseOf(const TeamDesk::Player& player) {
    return WeddingCeremony::Spouse{player.roleId, player.name, player.clan, player.level};
}

}  // namespace

MarriageDesk::MarriageDesk(TeamDesk& teams, PartnerPlayer& partner, RoleOfPeer roles, AccountOfPeer accounts)
    : teams_(teams), partner_(partner), roles_(std::move(roles)), accounts_(std::move(accounts)) {}

void MarriageDesk::SetMarried(std::optional<Married> married) { SetLocked(married_, std::move(married)); }

void MarriageDesk::SetRosesShort(std::int32_t count) { SetLocked(rosesShort_, count); }

void MarriageDesk::SetLoverName(NameOfRole names) { SetLocked(names_, std::move(names)); }

void MarriageDesk::OnWeddingStart(WeddingStart start) { SetLocked(start_, std::move(start)); }

std::vector<Bytes> MarriageDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

Bytes MarriageDesk::Record(const std::optional<Married>& married, const std::string& loverName,
                           std::int64_t time) {
    // The unmarried form is a single 0 byte. The role entry handler returns before building it, so
    // an account without a marriage is sent nothing there.
    if (!married) return Payload(PO::CMD_MARRY_MESSAGE, {0x00});
    return Payload(PO::CMD_MARRY_MESSAGE,
                   Concat({Bytes{0x01}, Int64LE(married->lover), Text(loverName), Int32LE(married->step),
                           Text(""), Int64LE(time), Text(""), Int32LE(1), SignedVarint(0)}));
}

Bytes MarriageDesk::Affirm(std::int64_t roleId, std::int32_t step, std::int32_t isAgree,
                           const std::string& param) {
    return Payload(PO::CMD_MARRY_AFFIRM,
                   Concat({Int64LE(roleId), Int32LE(step), Int32LE(isAgree), Text(param)}));
}

Bytes MarriageDesk::LoverLeave() { return Payload(PO::CMD_MARRY_PLAYER_LEAVE); }

Bytes MarriageDesk::RosesShort(std::int32_t count) {
    return Payload(PO::CMD_MARRY_NEEDBUY_ROSE, Int32LE(count));
}

void MarriageDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& on, const Bytes&) {
        std::optional<Married> married;
        NameOfRole names;
        {
            // Marriage and name lookup are copied so that the account and name callbacks run
            // without the lock. With no name lookup set, the record carries an empty lover name.
            std::lock_guard lock(mutex_);
            married = married_;
            names = names_;
        }
        if (!married || !accounts_) return;
        const std::optional<std::string> account = accounts_(on.CurrentPeer());
        if (!account || *account != married->account) return;
        on.Send(Record(married, names ? names(married->lover) : ""));
    });
    server.On(ProtocolIn::CMD_MARRY_AFFIRM,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnAffirm(on, payload); });
    server.On(ProtocolIn::CMD_ORGANIZE_LEAVE,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnLeave(on, payload); });
}

void MarriageDesk::OnAffirm(GameServer& server, const Bytes& payload) {
    const std::optional<std::int64_t> sender = roles_ ? roles_(server.CurrentPeer()) : std::nullopt;
    const std::optional<Answer> answer = ReadAnswer(payload);
    {
        std::lock_guard lock(mutex_);
        // Recorded before any check, so Requests also holds answers that were cut short or came
        // from outside a team.
        requests_.push_back(payload);
        if (print_) std::cout << "realm: marriage 23102 " << Hex(payload) << std::endl;
    }
    if (!sender || !answer) {
        std::cout << "realm: a marriage answer without a role or cut short" << std::endl;
        return;
    }
    const std::optional<TeamDesk::Team> team = teams_.TeamOf(*sender);
    if (!team || team->members.size() != 2) {
        std::cout << "realm: marriage answer of role " << *sender << " outside a team of two" << std::endl;
        return;
    }
    const std::int64_t other = team->members[0].player.roleId == *sender ? team->members[1].player.roleId
                                                                         : team->members[0].player.roleId;
    std::int32_t rosesShort = 0;
    {
        std::lock_guard lock(mutex_);
        rosesShort = rosesShort_;
        // A new application starts afresh, so agreements and guests from an earlier attempt do not
        // count towards this one.
        if (answer->step == 0) {
            started_.clear();
            guests_.clear();
        }
        // Only an agreed, non-empty guest list is stored, and it replaces the one before; an empty
        // text from the second partner therefore keeps the first partner's guests.
        if (answer->step == 5 && answer->isAgree == kAgree && !answer->param.empty())
            guests_ = GuestIds(answer->param);
        // The couple is rebuilt from the team on each valid answer, so a change of captain between
        // steps is picked up and OnLeave knows the current pair.
        couple_ = Couple{};
        couple_->captain = team->captain;
        couple_->other = team->captain == *sender ? other : *sender;
    }
    // Returning before the relay means that only the applicant hears about the missing roses; the
    // other member is not told of the application.
    if (answer->step == 0 && rosesShort > 0) {
        server.Send(RosesShort(rosesShort));
        return;
    }
    const std::vector<GameServer::PeerId> peers = PeersOfAny(server, roles_, {*sender, other});
    // Each relay goes to both sides, the sender included, with the role id saying whose answer it
    // is. Step and text stay those of the request even when the answer is given for the other
    // side.
    const auto relay = [&](std::int64_t from, std::int32_t isAgree) {
        for (const GameServer::PeerId peer : peers)
            server.SendTo(peer, Affirm(from, answer->step, isAgree, answer->param));
    };
    relay(*sender, answer->isAgree);
    std::vector<std::int64_t> agreedToStart;
    if (answer->step == kStart && answer->isAgree == kAgree) agreedToStart.push_back(*sender);
    // The realm answers for the other side only if that side is its own partner player and that
    // player is attached; otherwise a second client has to answer the shared steps itself.
    const bool realmPartner = other == PartnerPlayer::kRoleId && partner_.Attached();
    if (answer->isAgree == kAgree && CaptainOnly(answer->step) && *sender == team->captain) {
        // The captain's choice is the couple's: the other side is told agreeing with it.
        relay(other, realmPartner && !partner_.AgreesAt(answer->step) ? kRefuse : kAgree);
    } else if (realmPartner && BothAnswer(answer->step) && answer->isAgree == kAgree) {
        // The realm's partner answers the steps both sides answer, once the hero has.
        const bool agrees = partner_.AgreesAt(answer->step);
        relay(other, agrees ? kAgree : kRefuse);
        if (answer->step == kStart && agrees) agreedToStart.push_back(other);
    }
    // This looks at the sender's own answer. A refusal relayed for the realm's partner does not
    // clear the couple; at step 6 it merely leaves the partner out of the agreements.
    if (answer->isAgree == kRefuse) {
        std::lock_guard lock(mutex_);
        couple_.reset();
        started_.clear();
        return;
    }
    WeddingStart start;
    Couple couple;
    {
        std::lock_guard lock(mutex_);
        started_.insert(agreedToStart.begin(), agreedToStart.end());
        // The set holds role ids, so one role agreeing twice still counts once. Between two
        // clients the first step-6 agreement stops here with size 1 and the second goes on with 2;
        // with an agreeing realm partner both are added in one pass. The couple is checked again
        // because the lock was released during the relay and OnLeave may have cleared it.
        if (!couple_ || started_.size() < 2) return;
        start = start_;
        couple = *couple_;
        couple.guests = guests_;
        // Cleared under the same lock that saw both agreements, so a repeated step-6 answer cannot
        // start this wedding again on old agreements.
        couple_.reset();
        started_.clear();
        guests_.clear();
    }
    // The conditional picks which field to assign: the captain becomes the husband, the other
    // member the wife. The names and levels come from the team as read at the top of this call.
    for (const TeamDesk::Member& member : team->members)
        (member.player.roleId == couple.captain ? couple.husband : couple.wife) = SpouseOf(member.player);
    std::cout << "realm: the wedding of roles " << couple.captain << " and " << couple.other << " starts"
              << std::endl;
    // Called without the lock and on the local copy, so the callback may take its time or use this
    // desk's setters without blocking on the mutex.
    if (start) start(server, couple);
}

void MarriageDesk::OnLeave(GameServer& server, const Bytes& payload) {
    const std::optional<std::int64_t> sender = roles_ ? roles_(server.CurrentPeer()) : std::nullopt;
    std::optional<Couple> couple;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(payload);
        // Leaving matters only to a couple in the middle of confirming; for a role outside it, or
        // with none under way, the request is just recorded.
        if (!sender || !couple_ || (couple_->captain != *sender && couple_->other != *sender)) return;
        couple = couple_;
        // Clearing the couple makes the notice a single one: if the other member leaves next, no
        // couple is found and nothing is sent.
        couple_.reset();
        started_.clear();
    }
    const std::int64_t other = couple->captain == *sender ? couple->other : couple->captain;
    for (const GameServer::PeerId peer : PeersOf(server, roles_, other)) server.SendTo(peer, LoverLeave());
}

}  // namespace realm
