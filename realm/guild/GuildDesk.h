#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's guild desk. It holds two established guilds (camps 1 and 2) and one founded 23 h 30
// min ago, and answers each guild request: the list (22002), a guild's record by id (22000, with
// its members in presence slots, rights, buildings and funds), the applicants (22005, two of them),
// a founding (22003: answered, then the new guild's record with the joined flag and `valid` 0; with
// a responder, that long after it a second founder comes as 22001 and the record with `valid` 1;
// a role already in a guild is refused with error 2008 and founds nothing),
// and every other request with result 1 and what follows it: an accepted application the new
// members (22001) and the applicants left (22005), a building its level raised and the funds
// lowered, a leave the role out of the guild. The seven-days ranking (19572) has three rows.
// Requests are kept with their bytes; a test makes the next request of an id fail with result 0.
class GuildDesk : public Desk {
public:
    static constexpr std::int32_t kCreatedId = 201;
    static constexpr std::int32_t kFoundingAgo = 23 * 3600 + 30 * 60;
    static constexpr std::int64_t kBuildingCost = 100;
    // The error (30001) that refuses a founding by a role already in a guild: ERR_CONDITION_FAIL.
    static constexpr std::int32_t kInAGuildError = 2008;

    struct Member {
        std::int64_t roleId = 0;
        std::string name;
        std::int32_t level = 30;
        std::int32_t clan = 1;
        std::int32_t position = 10;
        // Online when the login is not before the logoff.
        bool online = true;
        std::int32_t off = 0;
        std::int32_t getReward = 0;
        std::int64_t power = 10000;
    };
    struct Guild {
        std::int32_t id = 0;
        std::string name;
        std::string declaration;
        std::string notice;
        std::int64_t leaderRoleId = 0;
        std::string leaderName;
        std::int32_t createSec = 0;
        std::int32_t camp = 1;
        std::int32_t valid = 1;
        std::array<std::int32_t, 4> buildings{1, 1, 1, 1};
        std::int64_t gold = 0, wood = 0, silver = 0;
        std::int32_t prosperity = 0, popularity = 0;
        std::vector<Member> members;
    };
    struct Who {
        std::int64_t roleId = 0;
        std::string name;
    };
    struct RankRow {
        std::int32_t time = 0;
        std::string names;
    };

    // The demo's guilds, the founding one created 23 h 30 min before `now` (server seconds).
    static std::vector<Guild> Demo(std::int32_t now);
    static std::vector<Member> DemoApplicants();
    // The positions and the rights each holds in every record.
    static const std::map<std::int32_t, std::vector<std::int32_t>>& Rights();

    // The demo's guilds, the server clock the wall clock.
    GuildDesk();
    GuildDesk(std::vector<Guild> guilds, std::function<std::int32_t()> now);

    // Who plays on a connection; without an answer the founder is role 0.
    void SetWho(std::function<std::optional<Who>(GameServer::PeerId)> who);
    // A second founder joins a founding guild that long after it was founded; off: nobody comes.
    void SetResponder(bool on, double seconds = 5);
    // The next request of the command id is refused: result 0 and nothing after it (nothing at all
    // for the list, the founding and the applicants, whose answers carry no result).
    void FailNext(std::int32_t commandId);
    // The roles that play belong to that guild, in that position: its record lists each one that
    // asks for it.
    void SetMemberOf(std::int32_t guildId, std::int32_t position);
    // Answers from now on; the desk must outlive the server.
    void AttachTo(GameServer& server);
    // Sends the responders due now; the realm's loop calls it.
    void Step() override { StepAt(std::chrono::steady_clock::now()); }
    // The same as if the clock said `now`.
    void StepAt(std::chrono::steady_clock::time_point now);

    // Every guild and seven-days request received, in order, with its bytes.
    std::vector<Bytes> Requests() const;
    std::vector<Bytes> RequestsWithId(std::int32_t commandId) const;
    std::optional<Guild> GuildOf(std::int32_t id) const;
    std::vector<Member> Applicants() const;

    // The messages, as the server writes them.
    // Members' login times are set about `now`.
    static Bytes Record(const Guild& guild, bool joined, std::int32_t now);
    static Bytes NoRecord();
    static Bytes List(const std::vector<Guild>& guilds);
    static Bytes MemberList(std::int32_t commandId, const std::vector<Member>& members, std::int32_t now);
    static Bytes Result(std::int32_t commandId, std::int32_t result);
    static Bytes MembersRemoved(const std::vector<std::int64_t>& roleIds);
    static Bytes Invitation(std::int32_t guildId, const std::string& inviter, std::int64_t code,
                            const std::string& guildName);
    static Bytes RefuseNotice(const std::string& guildName);
    static Bytes KickOffAlert();
    static Bytes DisposeAlert();
    static Bytes SevenDaysRank(std::int32_t type, std::int32_t rank, std::int32_t time,
                               const std::vector<RankRow>& rows);

private:
    struct Due {
        GameServer::PeerId peer = 0;
        std::int32_t guildId = 0;
        std::chrono::steady_clock::time_point at;
    };
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    // Answers one request under the lock; what it returns goes out in order.
    std::vector<Bytes> Answer(GameServer& server, std::int32_t id, const Bytes& payload);
    Guild* Find(std::int32_t id);
    // A member of some guild, or a role that plays while the roles belong to one.
    bool InAGuild(std::int64_t roleId) const;
    Who WhoOn(GameServer::PeerId peer) const;

    std::vector<Guild> guilds_;
    std::vector<Member> applicants_;
    std::function<std::int32_t()> now_;
    std::function<std::optional<Who>(GameServer::PeerId)> who_;
    std::int32_t memberOf_ = 0;
    std::int32_t memberPosition_ = 0;
    bool responder_ = false;
    double responderSeconds_ = 5;
    std::vector<std::int32_t> failNext_;
    std::vector<Due> due_;
    std::vector<Bytes> requests_;
};

}  // namespace realm
