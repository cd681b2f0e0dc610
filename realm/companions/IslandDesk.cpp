/*
 * Plays the server side of the chamber practice from a fixed script of moves. AttachTo registers a
 * role entry handler, which resets the markers, the script and the jackpot count and sends the
 * practice state, and it routes four commands to OnRequest. OnRequest records the request, picks
 * the reply and changes the state under mutex_, then prints and sends once the lock is released.
 * FailNext and WinAfterBigReward arm one-time behaviour ahead of a request.
 */
#include "realm/companions/IslandDesk.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"
#include "realm/net/RequestLines.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

namespace {

using In = ProtocolIn;
using Out = ProtocolOut;

constexpr std::int32_t kTrackEnd = 18;
constexpr std::int32_t kOpenChambers = 3;

// Chamber 2 at position 5 is point 205; positions end at 18, so the points of two chambers cannot
// collide.
std::int32_t PointId(std::int32_t chamber, std::int32_t position) { return chamber * 100 + position; }

}  // namespace

IslandDesk::IslandDesk(std::vector<std::int32_t> moves) : moves_(std::move(moves)) {}

Bytes IslandDesk::PracticeInfoMessage(const std::vector<std::pair<std::int32_t, std::int32_t>>& points,
                                      bool unlocked) {
    Bytes body = Int16LE(static_cast<std::int16_t>(points.size()));
    for (const auto& [chamber, point] : points) body = Concat({body, Varint(chamber), Varint(point)});
    return Payload(Out::CMD_KNIGHT_ISLAND_PRE,
                   Concat({body, Varint(0), Bytes{unlocked ? std::uint8_t{1} : std::uint8_t{0}}}));
}

Bytes IslandDesk::UnlockInfoMessage(std::int32_t unlock, std::int32_t canUnlock) {
    return Payload(Out::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO, Concat({Varint(unlock), Varint(canUnlock)}));
}

Bytes IslandDesk::JackpotMessage(const std::vector<std::string>& winners, std::int32_t pool) {
    Bytes body = Int16LE(static_cast<std::int16_t>(winners.size()));
    std::int32_t number = 1;
    for (const std::string& name : winners)
        body = Concat({body, Text(name), Varint(number++), Varint(1), Varint(60)});
    return Payload(Out::CMD_KNIGHT_ISLAND_GOLDPOOL, Concat({body, Varint(pool)}));
}

void IslandDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.AddRoleEntry([this](GameServer& on, const Bytes&) {
        std::vector<std::pair<std::int32_t, std::int32_t>> points;
        {
            std::lock_guard lock(mutex_);
            // A role entry starts the practice over, but unlocked_, challenge_, an armed win and
            // pending failures keep their values.
            position_.clear();
            nextMove_ = 0;
            jackpots_ = 0;
            for (std::int32_t chamber = 1; chamber <= kOpenChambers; ++chamber) {
                position_[chamber] = 0;
                points.emplace_back(chamber, PointId(chamber, 0));
            }
        }
        on.Send(PracticeInfoMessage(points, false));
    });
    server.On({In::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO, In::CMD_KNIGHT_ISLAND_DRAW,
               In::CMD_KNIGHT_ISLAND_GOLDPOOL, In::CMD_KNIGHT_ISLAND_DRAW_AWARD},
              [this](GameServer& on, std::int32_t id, const Bytes& payload) { OnRequest(on, id, payload); });
}

std::vector<IslandDesk::Request> IslandDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void IslandDesk::FailNext(std::int32_t commandId, std::int32_t errorCode) {
    std::lock_guard lock(mutex_);
    // One failure can wait per command: a second call before the request replaces the code.
    failures_[commandId] = errorCode;
}

void IslandDesk::PushUnlocked(GameServer& server, std::int32_t chamber) {
    server.Send(Payload(Out::CMD_KNIGHT_ISLAND_SEND_UNLOCKED, Varint(chamber)));
}

void IslandDesk::PushCanUnlock(GameServer& server, std::int32_t chamber) {
    server.Send(Payload(Out::CMD_KNIGHT_ISLAND_SEND_CANUNLOCK, Varint(chamber)));
}

void IslandDesk::WinAfterBigReward(std::int32_t chamber, double seconds) {
    std::lock_guard lock(mutex_);
    // OnRequest reads chamber 0 as no win armed, so passing 0 cancels a waiting one.
    winChamber_ = chamber;
    winSeconds_ = seconds;
}

void IslandDesk::OnRequest(GameServer& server, std::int32_t command, const Bytes& payload) {
    // Both fields lie behind the two-byte command id. One that cannot be read counts as 0, and
    // chamber 0 is not in position_, so such a draw moves nothing.
    const std::int32_t chamber = Int32At(payload, 2).value_or(0);
    const std::int32_t item = Int32At(payload, 6).value_or(0);
    std::vector<Bytes> replies;
    std::string won;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        const bool draw = command == In::CMD_KNIGHT_ISLAND_DRAW;
        requests_.push_back({command, draw ? chamber : 0, draw ? item : 0});
        const auto failure = failures_.find(command);
        // A pending failure goes before the normal handling, so a failed draw neither uses up a
        // script move nor shifts a marker.
        if (failure != failures_.end()) {
            replies.push_back(
                Payload(Out::CMD_ALERT_MSG, Varint(static_cast<std::uint32_t>(failure->second))));
            failures_.erase(failure);
        } else if (command == In::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO) {
            replies.push_back(UnlockInfoMessage(unlocked_, challenge_));
        } else if (draw) {
            // A chamber that is not open, or a script run out, leaves the marker where it stands.
            const auto open = position_.find(chamber);
            if (open != position_.end()) {
                // All chambers draw from one script. With the default moves, three draws in
                // chamber 1 take its marker from 0 to 3, to 1, to 18; if the second is made in
                // chamber 2 instead, the clamp holds that marker at 0.
                if (nextMove_ < moves_.size()) {
                    const std::int32_t move = moves_[nextMove_++];
                    open->second =
                        move == kBigReward ? kTrackEnd : std::clamp(open->second + move, 0, kTrackEnd);
                }
                // The test looks at where the marker stands, not at the move, so a draw that finds
                // it already on 18 can also set off an armed win.
                if (open->second == kTrackEnd && winChamber_ != 0) {
                    const auto at = std::chrono::steady_clock::now() + SteadySeconds(winSeconds_);
                    Later(server.CurrentPeer(),
                          Payload(Out::CMD_KNIGHT_ISLAND_SEND_UNLOCKED, Varint(winChamber_)), at);
                    Later(server.CurrentPeer(), SceneHandshake::Teleport(SceneHandshake::kTestScene), at);
                    won = "realm: island: the challenge of chamber " + std::to_string(winChamber_) +
                          " is won in " + std::to_string(static_cast<int>(winSeconds_)) +
                          " s; then the hero is sent to scene " + std::to_string(SceneHandshake::kTestScene);
                    // The state changes now, not after winSeconds_: with chamber 4 armed, the next
                    // unlock query answers 4 and 5 even before the delayed push. Clearing
                    // winChamber_ keeps the win to one time.
                    unlocked_ = winChamber_;
                    challenge_ = winChamber_ + 1;
                    winChamber_ = 0;
                }
                replies.push_back(Payload(Out::CMD_KNIGHT_ISLAND_DRAW,
                                          Concat({Varint(chamber), Varint(PointId(chamber, open->second))})));
            }
        } else if (command == In::CMD_KNIGHT_ISLAND_GOLDPOOL) {
            // The count is read before it grows, so the first query since a role entry gets the
            // winners.
            replies.push_back(jackpots_++ == 0 ? JackpotMessage({"风清扬", "令狐冲", "任盈盈"}, 120)
                                               : JackpotMessage({}, 95));
        }
    }
    if (print) {
        if (RequestLines::Shown()) {
            std::cout << "realm: island request " << command;
            if (command == In::CMD_KNIGHT_ISLAND_DRAW)
                std::cout << " in chamber " << chamber << " with " << item;
            std::cout << std::endl;
        }
        if (!won.empty()) std::cout << won << std::endl;
    }
    server.Send(replies);
}

}  // namespace realm
