#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The fashion side of the game server. Each role owns the demo's appearances: the green robe worn
// for ever (and a second robe for ever, and a retired one), the white horse ridden for a month, a
// locked black horse offered for a week, a wing for a week, a locked weapon look, an id the tables
// lack; treasure-point level 1 with 120 points. At every role login the client hears that list
// (12001) and the look of every role online (12005). Wearing and taking off (10012, 10013) are
// answered (12003, 12004) and the new look goes to every client in the wearer's scene (12005); an
// unlock (10011) is answered with the record, its success and the new points (12006, 12008,
// 12002), a renewal (10015) with the record, a level-up (10010) with the level, a look question
// (10014) with the asker's look. A request naming the refused id is answered with an alert
// (30001). Every request is recorded in order.
class DressDesk : public Desk {
public:
    static constexpr std::int32_t kRefusedAlert = 1;
    static constexpr std::int32_t kTopLevel = 3;
    static constexpr std::int32_t kWeekSeconds = 7 * 24 * 3600;
    static constexpr std::int32_t kMonthSeconds = 30 * 24 * 3600;

    // One owned or listed appearance of a role: its type and model as the dress table gives them.
    struct Owned {
        std::int32_t id = 0;
        std::int32_t type = 0;
        std::int32_t resource = 0;
        std::int32_t state = 0;
        std::int32_t lock = 0;
        std::int32_t deadline = 0;
        std::int32_t points = 0;
    };
    struct Request {
        std::int64_t roleId = 0;
        std::int32_t commandId = 0;
        std::int32_t dressId = 0;
        std::int32_t period = 0;
        bool operator==(const Request&) const = default;
    };

    // The connections' roles and scenes, and the server clock in seconds (deadlines).
    DressDesk(RoleOfPeer roles, SceneOfPeer scenes, std::function<std::int32_t()> nowSeconds);

    // Requests naming this id are refused.
    void SetRefuse(std::optional<std::int32_t> id);
    void AttachTo(GameServer& server);
    std::vector<Request> Requests() const;

    // The demo's list at a time; what a role owns before its first request.
    static std::vector<Owned> Demo(std::int32_t nowSeconds);

    // The server's forms (command id first).
    static Bytes List(const std::vector<Owned>& owned, std::int32_t level, std::int32_t points);
    static Bytes Look(std::int64_t roleId, const std::vector<Owned>& owned);

private:
    struct Role {
        std::vector<Owned> owned;
        std::int32_t level = 1;
        std::int32_t points = 120;
    };
    using Outbox = std::vector<std::pair<GameServer::PeerId, Bytes>>;

    Role& RoleFor(std::int64_t roleId);
    void OnRoleEntry(GameServer& server, const Bytes& payload);
    void OnRequest(GameServer& server, std::int32_t command, const Bytes& payload);
    // The answers to one request, under the lock.
    Outbox Answer(GameServer& server, GameServer::PeerId peer, std::int64_t roleId, std::int32_t command,
                  std::int32_t dressId, std::int32_t period);
    // That role's look to every client in the scene of `peer` (itself included).
    Outbox LookToScene(GameServer& server, GameServer::PeerId peer, std::int64_t roleId);

    RoleOfPeer roles_;
    SceneOfPeer scenes_;
    std::function<std::int32_t()> now_;
    std::optional<std::int32_t> refuse_;
    std::map<std::int64_t, Role> byRole_;
    std::vector<Request> requests_;
};

}  // namespace realm
