/*
 * Turns scripted leaderboards into replies and logs what clients ask for. A ranking request is
 * parsed, logged and answered from boards_ under one lock, then sent after the lock is released; a
 * role query is only logged. Lookup and encoding work on a list passed in, so Answer needs no
 * desk. Players reads the same boards to give one player for each distinct role id.
 */
#include "realm/circle/RankDesk.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <system_error>

namespace realm {

namespace {

// An exact filter match wins wherever it stands; the first board for every filter is only a
// fallback. With the demo boards, rank 1 filter 1 gives the two-row board although the five-row
// one comes first, and filter 2 gives the five-row one. The result points into the caller's vector
// and is valid only while that stays unchanged; null means neither kind was found.
const RankDesk::Board* Find(const std::vector<RankDesk::Board>& boards, std::int32_t rankId,
                            std::int32_t filterId) {
    const RankDesk::Board* any = nullptr;
    for (const RankDesk::Board& board : boards) {
        if (board.rankId != rankId) continue;
        if (board.filterId == filterId) return &board;
        if (board.filterId == RankDesk::kAnyFilter && !any) any = &board;
    }
    return any;
}

RankDesk::Row Player(std::int32_t rank, std::int64_t roleId, const std::string& name, const std::string& camp,
                     const std::string& clan, const std::string& level, const std::string& info2,
                     const std::string& info3, const std::string& info4) {
    RankDesk::Row row;
    row.rank = rank;
    row.roleId = std::to_string(roleId);
    row.camp = camp;
    row.name = name;
    row.iconId = clan;
    row.level = level;
    row.rankInfo2 = info2;
    row.rankInfo3 = info3;
    row.rankInfo4 = info4;
    return row;
}

}  // namespace

std::vector<PlayerQueryDesk::Player> RankDesk::Players() const {
    std::vector<PlayerQueryDesk::Player> players;
    // Accepts the text only when all of it is a number that fits: "58" gives 58, while "", "58a"
    // and an overflowing value give the fallback.
    const auto number = [](const std::string& text, std::int64_t fallback) {
        std::int64_t value = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        return fault == std::errc{} && end == text.data() + text.size() ? value : fallback;
    };
    std::lock_guard lock(mutex_);
    for (const Board& board : boards_)
        for (const Row& row : board.rows) {
            const std::int64_t id = number(row.roleId, 0);
            // Id 0 doubles as the mark of an unreadable role id, so such rows are dropped. A role
            // on several boards keeps its first row: demo role 9004 gets camp 1 from board 1, not
            // the 0 of board 3.
            if (id == 0 || std::any_of(players.begin(), players.end(),
                                       [id](const PlayerQueryDesk::Player& p) { return p.id == id; }))
                continue;
            PlayerQueryDesk::Player player;
            player.id = id;
            player.name = row.name;
            player.camp = static_cast<std::int32_t>(number(row.camp, 0));
            player.clan = static_cast<std::int32_t>(number(row.iconId, 1));
            player.level = static_cast<std::int32_t>(number(row.level, 1));
            player.sex = static_cast<std::int32_t>(number(row.sex, 0));
            players.push_back(std::move(player));
        }
    return players;
}

std::vector<RankDesk::Board> RankDesk::Demo() {
    std::vector<Board> boards;
    // Own place 4 and score 32 repeat the row of role 9004; nothing derives them, so they must be
    // changed together with it.
    boards.push_back({1,
                      kAnyFilter,
                      4,
                      32,
                      {
                          Player(1, 9001, "剑圣", "1", "1", "60", "1", "60", "88000"),
                          Player(2, 9002, "唐小糖", "2", "2", "58", "2", "58", "81000"),
                          Player(3, 9003, "<color=red>青城客</color>", "0", "3", "55", "3", "55", "76000"),
                          Player(4, 9004, "demo", "1", "1", "32", "1", "32", "15600"),
                          Player(5, 9005, "峨眉月", "0", "5", "30", "5", "30", "14000"),
                      }});
    // The places are counted afresh under this filter: role 9004, fourth among all, is second
    // here.
    boards.push_back({1,
                      1,
                      2,
                      32,
                      {
                          Player(1, 9001, "剑圣", "1", "1", "60", "1", "60", "88000"),
                          Player(2, 9004, "demo", "1", "1", "32", "1", "32", "15600"),
                      }});
    boards.push_back({3,
                      kAnyFilter,
                      1,
                      120,
                      {
                          Player(1, 9004, "demo", "0", "1", "32", "1", "12000", "120"),
                          Player(2, 9002, "唐小糖", "0", "2", "58", "2", "9000", "95"),
                      }});
    boards.push_back({6,
                      kAnyFilter,
                      3,
                      4200,
                      {
                          Player(1, 9001, "剑圣", "1", "1", "60", "云中鹤", "1001", "9800"),
                          Player(2, 9002, "唐小糖", "2", "2", "58", "铁掌僧", "1002", "9100"),
                          Player(3, 9004, "demo", "0", "1", "32", "小书童", "1003", "4200"),
                      }});
    // Role 9004 has no row here, hence -1 for both own place and own score.
    boards.push_back({21,
                      kAnyFilter,
                      -1,
                      -1,
                      {
                          Player(1, 9003, "青城客", "0", "3", "55", "3", "3", "3725"),
                          Player(2, 9001, "剑圣", "0", "1", "60", "1", "1", "90061"),
                      }});
    boards.push_back({27,
                      kAnyFilter,
                      1,
                      59,
                      {
                          Player(1, 9004, "demo", "0", "1", "32", "1", "59", "0"),
                          Player(2, 9005, "峨眉月", "0", "5", "30", "5", "600", "0"),
                      }});
    boards.push_back({24, kAnyFilter, -1, -1, {}});
    return boards;
}

Bytes RankDesk::Answer(const std::vector<Board>& boards, std::int32_t rankId, std::int32_t filterId) {
    const Board* board = Find(boards, rankId, filterId);
    // Written whether or not a board was found, and with the ids as requested, so a fallback board
    // still echoes the filter asked for. The row count takes 16 bits, which limits a board to
    // 32767 rows.
    Bytes body = Concat({Int32LE(rankId), Int32LE(filterId), Int32LE(board ? board->myPlace : -1),
                         Int64LE(board ? board->myScore : -1),
                         Int16LE(static_cast<std::int16_t>(board ? board->rows.size() : 0))});
    // Only the rank goes as an integer; the other ten fields are text, numbers included.
    if (board)
        for (const Row& row : board->rows)
            body = Concat({body, Int32LE(row.rank), Text(row.roleId), Text(row.camp), Text(row.name),
                           Text(row.iconType), Text(row.iconId), Text(row.level), Text(row.sex),
                           Text(row.rankInfo2), Text(row.rankInfo3), Text(row.rankInfo4)});
    return Payload(ProtocolOut::CMD_RANKLIST, body);
}

void RankDesk::AttachTo(GameServer& server) {
    server.On(kRankList,
              [this](GameServer& on, std::int32_t, const Bytes& payload) { OnRequest(on, payload); });
    server.On(kRoleQuery, [this](GameServer&, std::int32_t, const Bytes& payload) { OnRoleQuery(payload); });
}

std::vector<RankDesk::Request> RankDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::int64_t> RankDesk::RoleQueries() const {
    std::lock_guard lock(mutex_);
    return roleQueries_;
}

void RankDesk::OnRequest(GameServer& server, const Bytes& payload) {
    // The fields follow the two bytes of the command id. A payload too short for all three is
    // dropped, neither logged nor answered.
    const std::optional<std::int32_t> rankId = Int32At(payload, 2);
    const std::optional<std::int32_t> filterId = Int32At(payload, 6);
    const std::optional<std::int32_t> asc = Int32At(payload, 10);
    if (!rankId || !filterId || !asc) return;
    bool print = false;
    Bytes answer;
    {
        // Printing and sending wait until this lock is released, so slow output does not hold up
        // other users of the desk. The asc value is only logged: rows go out in their scripted
        // order.
        std::lock_guard lock(mutex_);
        print = print_;
        requests_.push_back({*rankId, *filterId, *asc});
        answer = Answer(boards_, *rankId, *filterId);
    }
    if (print)
        std::cout << "realm: ranks: board " << *rankId << " filter " << *filterId << " asc " << *asc
                  << std::endl;
    server.Send(answer);
}

void RankDesk::OnRoleQuery(const Bytes& payload) {
    const std::optional<std::int32_t> low = Int32At(payload, 2);
    const std::optional<std::int32_t> high = Int32At(payload, 6);
    if (!low || !high) return;
    // The low half comes first. Both halves pass through uint32, so that a low half with its top
    // bit set is not sign-extended over the high one: low -1 with high 0 gives 4294967295, low 1
    // with high 1 gives 4294967297.
    const std::optional<std::int64_t> roleId =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(*high)) << 32) |
                                  static_cast<std::uint32_t>(*low));
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        roleQueries_.push_back(*roleId);
    }
    if (print) std::cout << "realm: ranks: role query " << *roleId << " (1102)" << std::endl;
}

}  // namespace realm
