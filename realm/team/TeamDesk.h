#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The realm's side of teams and raid groups, without game rules: it keeps who is in which team or
// raid group and tells every member what changed.
// - 5000 / 5500: the teams (raid groups) of that target, or all for -1, as a list of kind 1; a
//   request for 0 (nearby) gets kind 0.
// - 5001 / 5501: a new team (raid group) captained by the sender, then alert 1 (5010 / 5510).
// - 5003 / 5503: the applicant is held by the team, its captain told (5004 / 5504 kind 1), the
//   sender gets alert 10 with the captain's name (13 for a team that does not exist).
// - 5004 / 5504: the held applicants (kind 1).
// - 5005 / 5505: the applicant (kind 1) or the invitee (kind 2) joins; every member gets the team
//   record (5014 / 5514).
// - 5006 / 5506: the invitee gets an invitation (5004 / 5504 of kind 2, the inviter its entry).
// - 5007 / 5507: the one who left (or was removed) gets 5007 / 5507, the others the record; a
//   captain who leaves hands the lead to the next member (5018 / 5518).
// - 5009: the captain's call is relayed to the other members; a member's answer sets its follow
//   flag and every member gets the record.
// - 5010: the team's target and levels change; every member gets the record.
// - 5011: the other known players (5002).
// - 5013: echoed.
// - 5018 / 5518: the new captain to every member, for teams also the leader marks (5028 of kind 2
//   with the two heroes' world ids).
// - 5019 / 5519: every other known player after an entry of role id 0.
// - 5025: the team of the role asked about (0 for none).
// - 5029: echoed, then the help count (5030).
// - 5031: the member's looks.
// - 5033: the applicant hears "sent" (3), the captain is asked (0 and the applicant); 5034 from the
//   captain answers the applicant, and 1 hands the lead over.
// - 5035: relayed to every member with the sender's role id.
// Every team and raid-group request (5000 to 5036, 5500 to 5528) is kept in order. Players come
// from the connections (SetPlayers) and from scripted players the desk plays itself (AddPlayer):
// what a scripted player would receive is dropped.
class TeamDesk : public Desk {
public:
    static constexpr std::int32_t kHelpCount = 3;
    static constexpr std::int32_t kScriptScene = 1001;

    struct Player {
        std::int64_t roleId = 0;
        std::string name;
        std::int32_t level = 1, gender = 0, clan = 1, camp = 0, school = 0, scene = kScriptScene;
        std::string guild;
        std::int32_t hp = 100;
        std::int32_t model = 0, weapon = 0, wing = 0, dress = 0;
    };
    struct Member {
        Player player;
        bool follow = false;
        bool away = false;
    };
    struct Team {
        std::int32_t id = 0;
        bool group = false;
        std::int32_t target = 0, minLv = 1, maxLv = 100, degree = 0, scene = kScriptScene;
        std::int64_t captain = 0;
        std::int32_t isAuto = 0;
        std::vector<Member> members;
        std::vector<Player> applicants;
        // The member who applied to lead, until the captain answers.
        std::int64_t leadApplicant = 0;

        // The members' roles, in the team's order.
        std::vector<std::int64_t> Roles() const {
            std::vector<std::int64_t> roles;
            for (const Member& member : members) roles.push_back(member.player.roleId);
            return roles;
        }
    };

    // Who plays on a connection; none before its role entered.
    using PlayerSource = std::function<std::optional<Player>(GameServer::PeerId peer)>;
    // The world id of a connection's hero, for the leader marks.
    using HeroSource = HeroOfPeer;

    void SetPlayers(PlayerSource players);
    void SetHeroes(HeroSource heroes);
    // A player the desk plays itself.
    void AddPlayer(const Player& player);
    // The camp of every player whose source tells none (0), scripted or connected.
    void SetCamp(std::int32_t camp);
    // After a member's first team record of a membership, the scripted messages about a team mate
    // (ScriptedMessages).
    void SetScripted(bool on);
    // Every role login and creation hears the faults (FaultMessages) before its answer.
    void SetFaults(bool on);
    void AttachTo(GameServer& server);
    // The team and raid-group requests in arrival order, command id first.
    std::vector<Bytes> Requests() const;

    // What a scripted player does, told to the connected members as a request of theirs would be.
    std::int32_t CreateTeam(GameServer& server, std::int64_t captain, std::int32_t target, bool group = false,
                            std::int32_t minLv = 1, std::int32_t maxLv = 100);
    // A scripted player applies to the team (raid group) as 5003 / 5503 would: held, the captain
    // told (5004 / 5504 of kind 1); refused to a player already in a team of that kind.
    bool Apply(GameServer& server, std::int32_t teamId, std::int64_t roleId);
    bool Invite(GameServer& server, std::int64_t inviter, std::int64_t invitee);
    bool Join(GameServer& server, std::int32_t teamId, std::int64_t roleId);
    bool TransferLeader(GameServer& server, std::int32_t teamId, std::int64_t roleId);
    std::optional<Team> TeamOf(std::int64_t roleId, bool group = false) const;

    // The messages, as the client reads them.
    static Bytes TeamRecord(const Team& team, bool withScenes);
    static Bytes List(const std::vector<Team>& teams, std::uint8_t kind, bool group);
    static Bytes Info(const Team& team);
    static Bytes Alert(bool group, std::uint8_t kind, std::int32_t teamId, const std::string& name);
    static Bytes Candidate(const Player& player, bool withSchool);
    static Bytes Candidates(std::int32_t id, std::uint8_t kind, std::int32_t teamId,
                            const std::vector<Player>& players, bool withSchool);
    // 5015, 5016, 5020 to 5026, 5032 and 18427 about `about` (a member of the team) told to `to`.
    static std::vector<Bytes> ScriptedMessages(const Team& team, const Player& about, const Player& to);
    // A kind-2 5004 without entries, a 5014 cut inside its member, a 5000 with a negative count, and
    // alert 14.
    static std::vector<Bytes> FaultMessages();

private:
    struct Out {
        std::int64_t roleId = 0;
        Bytes payload;
    };
    // Who plays on each connection now; the one whose message this thread answers into sender.
    std::map<std::int64_t, std::pair<GameServer::PeerId, Player>> Online(GameServer& server,
                                                                         std::optional<Player>* sender) const;
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    // Runs under the lock: the answers to one request, each to a role.
    void Answer(std::int32_t id, const Bytes& payload, const Player& sender, std::vector<Out>& out);
    void Deliver(GameServer& server, const std::vector<Out>& out);
    // What a scripted player does: `change(out)` runs under the lock against who is online now and
    // gives false to refuse, which sends nothing; else what it left in `out` is delivered.
    template <class Change>
    bool Scripted(GameServer& server, Change change);

    Team* Find(std::int32_t teamId);
    Team* TeamWith(std::int64_t roleId, bool group);
    const Player* Known(std::int64_t roleId) const;
    void ToMembers(const Team& team, const Bytes& payload, std::vector<Out>& out, std::int64_t except = 0);
    void InfoToMembers(const Team& team, std::vector<Out>& out);
    void FirstRecord(const Team& team, std::int64_t roleId, std::vector<Out>& out);
    void Lead(Team& team, std::int64_t roleId, std::vector<Out>& out);
    bool Remove(Team& team, std::int64_t roleId, std::vector<Out>& out);
    std::vector<Player> Others(std::int64_t roleId) const;

    PlayerSource players_;
    std::int32_t camp_ = 0;
    HeroSource heroes_;
    std::map<std::int64_t, Player> scripted_;
    // Connected players last seen, by role id, with their connection.
    std::map<std::int64_t, std::pair<GameServer::PeerId, Player>> online_;
    std::vector<Team> teams_;
    std::int32_t nextId_ = 1;
    bool scriptedMessages_ = false;
    bool faults_ = false;
    std::vector<Bytes> requests_;
};

}  // namespace realm
