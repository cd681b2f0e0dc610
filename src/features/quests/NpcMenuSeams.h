#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/seam/Seam.h"

// What the NPC menus' buttons ask of the subsystems above the quests. An empty entry is a
// neighbour that is not there; each says what the button then does.
struct NpcMenuSeams : SeamOwner<NpcMenuSeams> {
    // Whether the player belongs to an established guild; absent: no guild, so the guild map's
    // keeper offers no way out.
    Seam<bool()> haveGuild{this, "haveGuild", Provider::Guild};
    // The guild asks to enter the seven-days raid; absent: nothing is entered.
    Seam<void()> guildEnterSevenDaysCopy{this, "guildEnterSevenDaysCopy", Provider::Guild};

    // The server second from which the peach-garden robbery may be entered; absent: the entry
    // button only closes the dialog.
    Seam<std::optional<std::int64_t>()> robberyJoinTime{this, "robberyJoinTime", Provider::BattleModel};
    // Asks to enter the hundred-weapons map; absent: nothing is asked.
    Seam<void()> requestBaiqiMapEnter{this, "requestBaiqiMapEnter", Provider::BattleRaid};
    // Shows the ring's rules; absent: nothing shows.
    Seam<void()> openCompeteTip{this, "openCompeteTip", Provider::Duel};

    // Asks to enter the guild-war waiting area, the final's or the preliminary's, and answers
    // whether it could ask; absent: no war can be entered (false).
    Seam<bool(bool final)> gangWarsWaitEnter{this, "gangWarsWaitEnter", Provider::GuildWar};

    // Whether the player leads the guild's cash-cart escort (president or vice); absent: no.
    Seam<bool()> isCashCarrierPresident{this, "isCashCarrierPresident", Provider::GuildActivities};
    // Asks to start the cash-cart escort; absent: nothing is asked.
    Seam<void()> requestInitCashCarrier{this, "requestInitCashCarrier", Provider::GuildActivities};

    // Asks for the master's or the students' details; absent: nothing is asked.
    Seam<void()> requestMentorMemberInfo{this, "requestMentorMemberInfo", Provider::Sworn};
    // Runs the request once the team is a valid master-and-student pair (which tips its own
    // refusals); absent: nothing runs.
    Seam<void(bool graduate)> mentorTeamValidate{this, "mentorTeamValidate", Provider::Sworn};
    // Each team member's sworn group is asked for; absent: nothing is asked.
    Seam<void()> requestSwornGroupSearch{this, "requestSwornGroupSearch", Provider::SwornGroups};
    // Forming a sworn brotherhood, adding a member to one and managing one: each checks the team
    // and the group, tips the first refusal and otherwise opens its sworn screen, answering
    // whether it did; absent: nothing opens and the dialog stays.
    Seam<bool()> formSworn{this, "formSworn", Provider::SwornGroups};
    Seam<bool()> addSwornMember{this, "addSwornMember", Provider::SwornGroups};
    Seam<bool()> manageSworn{this, "manageSworn", Provider::SwornGroups};

    // Asks to start the wedding parade (after the player confirmed its price); absent: nothing.
    Seam<void()> requestDemonstrationApply{this, "requestDemonstrationApply", Provider::Marriage};
    // Asks about the running wedding parade; absent: nothing is asked.
    Seam<void()> requestDemonstrationQuery{this, "requestDemonstrationQuery", Provider::Marriage};
    // Asks for the couple's task when the couple may take it; absent: nothing is asked.
    Seam<void()> openMarryTask{this, "openMarryTask", Provider::Marriage};
};
