/*
 * Answers recruits and scripture openings from a state kept per role id. Entry creates or finds
 * the role's state, sends it and schedules the exchange of levels with the other connected roles;
 * OnRecruit and OnTxUp then change that state. The handlers work under mutex_, gather what they
 * need and send after releasing it. PayFrom decides whether recruits cost anything, so it belongs
 * before the first request.
 */
#include "realm/companions/RecruitDesk.h"

#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

using In = ProtocolIn;
using Out = ProtocolOut;

// The companion cards among the awards: 云中鹤 (quality 3), 铁掌僧 (4) and the two of quality 5.
bool BringsCompanion(const std::string& awards) {
    // The bar ends the item id, so 106201 does not match a longer id that starts with the same
    // digits.
    for (const char* card : {"106201|", "106202|", "106251|", "106252|"})
        if (awards.find(card) != std::string::npos) return true;
    return false;
}

}  // namespace

// The roles source may be empty, which the handlers check, but the clock is called without a check
// and must be set.
RecruitDesk::RecruitDesk(RoleOfPeer roles, Clock now) : roles_(std::move(roles)), now_(std::move(now)) {}

// The awards are fixed by type and count, with no chance involved; a type other than 2 gets the
// common awards.
std::string RecruitDesk::Awards(std::int32_t type, std::int32_t count) {
    if (count == 10 && type == 2)
        return "106251|1,106001|2,106002|1,106003|1,106252|1,106001|3,106202|1,106002|2,106001|1,106003|2";
    if (count == 10)
        return "106201|1,106001|2,106002|1,106001|1,106003|1,106001|3,106002|2,106001|1,106002|1,106001|2";
    return type == 2 ? "106202|1" : "106201|1";
}

Bytes RecruitDesk::InfoMessage(std::int32_t commonFreeNum, std::int64_t commonTime, std::int64_t superTime,
                               std::int32_t useCount) {
    return Payload(Out::CMD_HERO_RECRUIT_INFO, Concat({SignedVarint(commonFreeNum), Int64LE(commonTime),
                                                       Int64LE(superTime), SignedVarint(useCount)}));
}

Bytes RecruitDesk::TaiXuanInfoMessage(std::int32_t level, std::int32_t grade, std::int32_t exp) {
    return Payload(Out::CMD_TAIXUAN_INFO,
                   Concat({SignedVarint(level), SignedVarint(grade), SignedVarint(exp)}));
}

Bytes RecruitDesk::TaiXuanUpMessage(std::int32_t level) {
    return Payload(Out::CMD_TAIXAUN_UP, SignedVarint(level));
}

Bytes RecruitDesk::OtherTaiXuanMessage(std::int64_t roleId, std::int32_t level) {
    return Payload(Out::CMD_OTHER_TAIXUAN_INFO, Concat({Int64LE(roleId), SignedVarint(level)}));
}

void RecruitDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.AddRoleEntry([this](GameServer& on, const Bytes&) { OnEntry(on); });
    server.On(In::CMD_HERO_RECRUIT,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnRecruit(on, payload); });
    server.On(In::CMD_TAIXAUN_UP, [this](GameServer& on, std::int32_t, const Bytes&) { OnTxUp(on); });
}

std::vector<RecruitDesk::Recruit> RecruitDesk::Recruits() const {
    std::lock_guard lock(mutex_);
    return recruits_;
}

std::int32_t RecruitDesk::TxUps() const {
    std::lock_guard lock(mutex_);
    return txUps_;
}

Bytes RecruitDesk::InfoOf(const RoleState& state) const {
    return InfoMessage(state.commonFreeNum, state.commonTime, state.superTime, state.useCount);
}

void RecruitDesk::OnEntry(GameServer& server) {
    const GameServer::PeerId peer = server.CurrentPeer();
    // Without a roles source, or when it does not know the peer, the role is 0, and all such
    // connections share one state.
    const std::int64_t role = roles_ ? roles_(peer).value_or(0) : 0;
    std::vector<Bytes> now;
    {
        std::lock_guard lock(mutex_);
        // A role that enters again keeps its counters and level, because fresh is true just for
        // the first insertion. With a first entry at second 100000, superTime becomes 14200, and
        // 14200 + 86400 makes the free super recruit due at 100600.
        auto [entry, fresh] = states_.try_emplace(role);
        // The free super recruit comes back ten minutes after the role first enters.
        if (fresh) entry->second.superTime = now_() - kSuperStep + 600;
        now.push_back(InfoOf(entry->second));
        now.push_back(TaiXuanInfoMessage(entry->second.level, 1, 40));
        const auto at = std::chrono::steady_clock::now() + SteadySeconds(kLevelsAfter);
        for (const auto& [other, otherRole] : RolesOfPeers(server, roles_)) {
            // Levels travel both ways: the newcomer learns those of the roles present, and they
            // learn the newcomer's. Level 0 is not sent.
            if (other == peer) continue;
            const auto known = states_.find(otherRole);
            if (known != states_.end() && known->second.level > 0)
                Later(peer, OtherTaiXuanMessage(otherRole, known->second.level), at);
            if (entry->second.level > 0) Later(other, OtherTaiXuanMessage(role, entry->second.level), at);
        }
    }
    server.Send(now);
}

void RecruitDesk::OnRecruit(GameServer& server, const Bytes& payload) {
    const std::int32_t type = Int32At(payload, 2).value_or(0);
    const std::int32_t count = Int32At(payload, 6).value_or(0);
    const std::int64_t role = roles_ ? roles_(server.CurrentPeer()).value_or(0) : 0;
    std::vector<Bytes> replies;
    bool print = false;
    bool paid = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        recruits_.push_back({type, count});
        // Other types and counts are recorded and printed as refused, but they get no reply and
        // leave the state alone.
        if ((type == 1 || type == 2) && (count == 1 || count == 10)) {
            RoleState& state = states_[role];
            const std::int32_t item = type == 1 ? kCommonItem : kSuperItem;
            // The bag is tried first, so a free recruit is spent just when the bag cannot pay.
            // Without a bag paid is set here and the free counters stay untouched.
            if (items_) {
                if (std::optional<std::vector<Bytes>> taken = items_->Take(item, count)) {
                    paid = true;
                    // The bag's own messages go ahead of the awards in the reply.
                    replies.insert(replies.end(), taken->begin(), taken->end());
                }
            } else {
                paid = true;
            }
            const std::int64_t now = now_();
            if (!paid && count == 1 && type == 1 && state.commonFreeNum < kCommonFree &&
                (state.commonTime == -1 || now >= state.commonTime + kCommonStep)) {
                // commonFreeNum counts the free recruits used, not those left. It starts at 4 of 5
                // with commonTime -1, so the first free recruit passes without a wait and raises
                // it to 5, after which the test above refuses.
                ++state.commonFreeNum;
                state.commonTime = now;
                paid = true;
            } else if (!paid && count == 1 && type == 2 && now >= state.superTime + kSuperStep) {
                // The wait for the next free super recruit starts over from this moment, not from
                // when the last one fell due.
                state.superTime = now;
                paid = true;
            }
            if (paid) {
                // The count wraps at ten: 9 and a single recruit give 0, while a ten-recruit
                // leaves it as it was.
                state.useCount = (state.useCount + count) % 10;
                const std::string awards = Awards(type, count);
                replies.push_back(Payload(Out::CMD_HERO_RECRUIT, Text(awards)));
                replies.push_back(InfoOf(state));
                if (BringsCompanion(awards)) replies.push_back(Payload(Out::CMD_HERO_CREATE));
            }
        }
    }
    if (print)
        std::cout << "realm: recruit " << type << " x" << count << (paid ? "" : " refused") << std::endl;
    server.Send(replies);
}

void RecruitDesk::OnTxUp(GameServer& server) {
    const std::int64_t role = roles_ ? roles_(server.CurrentPeer()).value_or(0) : 0;
    std::int32_t level = 0;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        ++txUps_;
        RoleState& state = states_[role];
        // At level 24 a request is still counted, answered and sent round, with the level
        // unchanged.
        if (state.level < kLastLevel) ++state.level;
        level = state.level;
    }
    if (print) std::cout << "realm: scripture opened to level " << level << std::endl;
    server.Send(TaiXuanUpMessage(level));
    // This loop skips nobody, so a requester found among the peers gets this message as well as
    // its own reply.
    for (const GameServer::PeerId peer : server.Peers())
        server.SendTo(peer, OtherTaiXuanMessage(role, level));
}

}  // namespace realm
