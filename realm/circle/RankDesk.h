#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/map/PlayerQueryDesk.h"
#include "realm/net/Desk.h"

namespace realm {

// The leaderboards. A request for one board under one filter (20600) is recorded and answered
// with that board's scripted rows, the filter echoed: the rows scripted for that very filter when
// there are some, else those for every filter of the board, else none (an empty board, the
// player off it). The role queries that a tapped row's player menu sends (1102) are recorded.
class RankDesk : public Desk {
public:
    static constexpr std::int32_t kRankList = ProtocolIn::CMD_RANKLIST;
    static constexpr std::int32_t kRoleQuery = ProtocolIn::CMD_ROLE_MINI_INFO_QUERY;
    // A board's rows for any filter.
    static constexpr std::int32_t kAnyFilter = -1;

    struct Row {
        std::int32_t rank = 0;
        std::string roleId;
        std::string camp = "0";
        std::string name;
        std::string iconType = "0";
        std::string iconId = "1";
        std::string level = "0";
        std::string sex = "1";
        std::string rankInfo2;
        std::string rankInfo3;
        std::string rankInfo4;
    };
    struct Board {
        std::int32_t rankId = 0;
        std::int32_t filterId = kAnyFilter;
        std::int32_t myPlace = -1;
        std::int64_t myScore = -1;
        std::vector<Row> rows;
    };
    struct Request {
        std::int32_t rankId = 0;
        std::int32_t filterId = 0;
        std::int32_t asc = 0;
        bool operator==(const Request&) const = default;
    };

    // Board 1 (levels: five rows for every filter, two for career 1), board 3 (the level board),
    // the companion board 6, the time boards 21 and 27 (the player off board 21), and board 24,
    // which is empty.
    static std::vector<Board> Demo();

    // The roles behind the boards' rows, once each, as the player query desk tells of them: a
    // row tapped opens the player menu on a role the realm knows.
    std::vector<PlayerQueryDesk::Player> Players() const;

    RankDesk() : boards_(Demo()) {}
    explicit RankDesk(std::vector<Board> boards) : boards_(std::move(boards)) {}

    // Answers from now on; the desk must outlive the server.
    void AttachTo(GameServer& server);

    std::vector<Request> Requests() const;
    std::vector<std::int64_t> RoleQueries() const;

    // The answer of a board under the filter; a board without rows for it answers empty, own
    // place and score -1.
    static Bytes Answer(const std::vector<Board>& boards, std::int32_t rankId, std::int32_t filterId);

private:
    void OnRequest(GameServer& server, const Bytes& payload);
    void OnRoleQuery(const Bytes& payload);

    std::vector<Board> boards_;
    std::vector<Request> requests_;
    std::vector<std::int64_t> roleQueries_;
};

}  // namespace realm
