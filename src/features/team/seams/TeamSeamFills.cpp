/*
 * Answers what other subsystems ask about the player's team by storing small functions in their
 * seam objects. InstallTeamSeams stores them all; each call later goes through TeamProxy::Current
 * again, so answers follow the present state and nothing about the team is kept here. Questions
 * get an empty, false or zero answer when there is no proxy or no team, and requests are then
 * dropped. The queries in TeamSeamQueries are shared by these fills and by outside callers.
 */
#include "features/team/seams/TeamSeamFills.h"

#include <algorithm>
#include <optional>

#include "combat/CombatSeams.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/chat/ChatSeams.h"
#include "features/team/model/TeamProxy.h"
#include "util/kit/KitLiteSeams.h"
#include "world/HeroSeams.h"
#include "world/WorldTeamSeams.h"
#include "world/headbar/HeadBarSeams.h"

namespace {

using Member = TeamProxy::Member;

}  // namespace

namespace TeamSeamQueries {

// The pointer is borrowed from the proxy's shared team, so use it at once and do not store it: the
// team may be replaced later.
const TeamSVO* MyTeam() {
    const TeamProxy* team = TeamProxy::Current();
    return team && team->GetMyTeam() ? team->GetMyTeam().get() : nullptr;
}

// Null when no member is marked as the player, which callers have to expect even with a team. The
// entries themselves are read unchecked and must not be null.
Member SelfOf(const TeamSVO& team) {
    const auto self = std::find_if(team.Members.begin(), team.Members.end(),
                                   [](const Member& member) { return member->IsSelf; });
    return self == team.Members.end() ? nullptr : *self;
}

// Copies three plain values, so the hero's side holds no reference to the team model.
std::optional<HeroTeamMember> ForHero(const Member& member) {
    if (!member) return std::nullopt;
    return HeroTeamMember{member->RoleID, member->IsCaptain, member->IsFollow};
}

// The two members are optional on their own: a team whose list lacks the player still yields its
// ID, with the player's part empty.
std::optional<HeroTeam> HeroTeamOf() {
    const TeamSVO* team = MyTeam();
    if (!team) return std::nullopt;
    return HeroTeam{team->ID, ForHero(SelfOf(*team)), ForHero(team->GetCaptainMember())};
}

// Only ever raises the flag; lowering it is not done here.
void MarkActed() {
    if (TeamProxy* team = TeamProxy::Current()) team->BlSelfOperateIn15sec = true;
}

void AcceptFollow(std::uint8_t type, std::int32_t teamId) {
    if (TeamProxy* team = TeamProxy::Current()) team->RequestTeamAcceptFollow(type, teamId);
}

// False without a team and also when the player is not among its members.
bool IsCaptain() {
    const TeamSVO* team = MyTeam();
    const Member self = team ? SelfOf(*team) : nullptr;
    return self && self->IsCaptain;
}

}  // namespace TeamSeamQueries

namespace {

using namespace TeamSeamQueries;

bool InMyTeam(std::int64_t roleId) {
    const TeamProxy* team = TeamProxy::Current();
    return team && team->IsInMyTeam(roleId);
}

const TeamSVO* MyGroup() {
    const TeamProxy* team = TeamProxy::Current();
    return team && team->GetMyGroup() ? team->GetMyGroup().get() : nullptr;
}

void InstallSharedFacts() {
    SharedFactsSeams& facts = SharedFactsSeams::Instance();
    // No team is an empty optional here, unlike the chat's group id, which uses 0.
    facts.myTeamId = []() -> std::optional<std::int64_t> {
        const TeamSVO* team = MyTeam();
        if (!team) return std::nullopt;
        return team->ID;
    };
    facts.isTeamCaptain = &IsCaptain;
    facts.isInMyTeam = &InMyTeam;
}

void InstallWorldSeams() {
    // The same function serves the world and the hero, so both see one picture of the team.
    WorldTeamSeams::Instance().getMyTeam = &HeroTeamOf;
    HeroSeams& hero = HeroSeams::Instance();
    hero.team = &HeroTeamOf;
    hero.selfOperateIn15sec = &MarkActed;
    // The teleport stops following (type 0).
    hero.requestTeamAcceptFollow = [](bool follow, std::int32_t teamId) {
        AcceptFollow(follow ? 1 : 0, teamId);
    };
    // Asks for a held team first, so without one no role counts as a member.
    HeadBarSeams::Instance().isTeamMember = [](std::int64_t roleId) { return MyTeam() && InMyTeam(roleId); };
}

void InstallKitSeams() {
    KitLiteSeams::Instance().myTeamPlace = []() -> std::optional<KitLiteSeams::TeamPlace> {
        const TeamSVO* team = MyTeam();
        const Member self = team ? SelfOf(*team) : nullptr;
        // Covers both cases, no team and a team that does not list the player.
        if (!self) return std::nullopt;
        return KitLiteSeams::TeamPlace{self->IsCaptain, self->IsFollow};
    };
}

void InstallCombatSeams() {
    CombatSeams::Instance().teamMemberHpPercent = [](std::int64_t roleId, int percent) {
        if (TeamProxy* team = TeamProxy::Current()) team->OnResponseTeamMemberHpPercent(roleId, percent);
    };
}

void InstallChatSeams() {
    ChatSeams& chat = ChatSeams::Instance();
    chat.hasMyGroup = [] { return MyGroup() != nullptr; };
    chat.myGroupId = []() -> std::int64_t {
        const TeamSVO* group = MyGroup();
        return group ? group->ID : 0;
    };
    chat.isGroupCaptain = [] {
        const TeamSVO* group = MyGroup();
        return group && group->IsCaptainOfTeam();
    };
    // A recruit link applies without naming a role.
    chat.requestApply = [](std::int64_t id) {
        // The chat carries 64-bit ids while the request takes 32 bits, so the id has to fit an
        // int32.
        if (TeamProxy* team = TeamProxy::Current()) team->RequestApply(static_cast<std::int32_t>(id), 0);
    };
    chat.requestGroupApply = [](std::int64_t id) {
        if (TeamProxy* team = TeamProxy::Current()) team->RequestGroupApply(static_cast<std::int32_t>(id), 0);
    };
}

}  // namespace

// The order is free, as each step fills different seam objects. It may run before a proxy exists,
// because the fills look it up only when called.
void InstallTeamSeams() {
    InstallSharedFacts();
    InstallWorldSeams();
    InstallKitSeams();
    InstallCombatSeams();
    InstallChatSeams();
}
