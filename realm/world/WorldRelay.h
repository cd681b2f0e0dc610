#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "realm/login/LoginDesk.h"
#include "realm/net/Desk.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

// The world shared by the game server's clients. Each account plays its own hero ("demo" the
// handshake's hero id, every other account the next id from kFirstOtherHero in the order they
// first log a role in), whose spawn record carries the name, gender, clan and level of the role
// logged in; a role login replaces an older connection of the same account and no other. A hero that asks to
// be spawned (18410) is spawned into the other clients of its scene and they into it; when its connection
// closes it is removed from them (18001). What a client reports of its hero's moves (its own short form: no
// id, int32 centimetres) reaches the others of its scene in the server's form (varint id and centimetres,
// float facing); jump positions (18108) are only recorded; a mount request (18304, a dress id) is answered to
// everybody in the scene with the hero's id and the dress row's model. A position query (18402, a role id) is
// answered with that role's hero's scene, x and z (centimetres) and map instance, or scene 0 when the role is
// not in the world; a map instance join (18423) and an in-scene teleport (18424) are recorded.
class WorldRelay : public Desk {
public:
    static constexpr std::int32_t kFirstOtherHero = 7002;

    // One movement report as the relay read it.
    struct Report {
        std::int32_t heroId = 0;
        std::int32_t commandId = 0;
        std::int32_t x = 0, y = 0, z = 0;  // centimetres
    };

    // A client's movement report (its own form: int32 centimetres, no id).
    struct Move {
        std::int32_t commandId = 0;
        std::uint8_t jump = 0;  // 18103
        std::int32_t x = 0, y = 0, z = 0;
        std::optional<float> facing;                        // all but 18102 and 18108
        std::optional<std::array<std::int32_t, 3>> target;  // 18200
    };
    // None when the payload is no movement report or is cut short.
    static std::optional<Move> ParseMove(const Bytes& payload);

    // A recorded request: 18423 (map uid) or 18424 (map uid, x, y, z in centimetres).
    struct SceneRequest {
        std::int32_t heroId = 0;
        std::int32_t commandId = 0;
        std::vector<std::int32_t> fields;
    };

    // The dress rows (id to model resource) mount requests are answered from.
    WorldRelay(SceneHandshake& handshake, const LoginDesk& desk,
               std::map<std::int32_t, std::int32_t> dressModels);
    WorldRelay(const WorldRelay&) = delete;
    WorldRelay& operator=(const WorldRelay&) = delete;

    // Keeps several clients on the server and answers for them; this object, the handshake and
    // the desk must outlive the server's connections.
    void AttachTo(GameServer& server);

    // The id and model resource of every row of a dress table (XML records with `id` and
    // `resourceId`); none, with the reason in `error`, when the file cannot be read.
    static std::optional<std::map<std::int32_t, std::int32_t>> LoadDressModels(const std::string& path,
                                                                               std::string& error);
    // The source tree's dress table.
    static std::string FixtureDressPath();

    // The hero of the connection; none before one of its roles logged in.
    std::optional<std::int32_t> HeroOf(GameServer::PeerId peer) const;
    // Where that hero last reported itself (x, z in centimetres); none before its role logged in.
    std::optional<std::pair<std::int32_t, std::int32_t>> PlaceOf(GameServer::PeerId peer) const;
    // That peer's hero as a spawn record shows it; none before one of its roles logged in.
    std::optional<SceneHandshake::Spawn> HeroRecord(GameServer::PeerId peer) const;
    // The scene that peer's hero is in; none before it entered the world.
    std::optional<std::int32_t> SceneOf(GameServer::PeerId peer) const;
    std::vector<Report> Reports() const;
    std::vector<SceneRequest> SceneRequests() const;
    // Sends a scripted server message (a movement or state message about any entity, see
    // SceneMoves) to the client that plays the hero; false when no connection plays it (or before
    // AttachTo) or the send failed.
    bool SendToHero(std::int32_t heroId, const Bytes& payload) const;

    // The server's forms (command id first).
    static Bytes Float32LE(float value);
    static Bytes Mount(std::int32_t heroId, std::int32_t model);
    // The position answer; scene 0 carries nothing more.
    static Bytes QueryPos(std::int32_t scene, std::int32_t x, std::int32_t z, std::int32_t mapUid);

private:
    struct Peer {
        std::string account;
        std::int32_t heroId = 0;
        std::int64_t roleId = 0;
        // The role as the desk holds it; none keeps the handshake hero's name and looks.
        std::optional<LoginDesk::EnteringRole> role;
        bool inWorld = false;
        std::int32_t scene = 0;
        std::int32_t x = 0, y = 0, z = 0;
        float facing = 0;
        // Between a walk's first start and its end (a walk steered by the stick starts anew
        // every few steps).
        bool walking = false;
    };
    using Outbox = std::vector<std::pair<GameServer::PeerId, Bytes>>;

    void OnPayload(GameServer& server, std::int32_t command, const Bytes& payload);
    void OnClosed(GameServer& server, GameServer::PeerId peer);
    void OnRoleEntered(GameServer& server);
    SceneHandshake::Spawn RecordOf(const Peer& peer) const;
    // Every other client in the world of that peer's scene (the caller holds the lock).
    std::vector<GameServer::PeerId> Neighbours(GameServer::PeerId peer) const;
    std::int32_t HeroIdFor(const std::string& account);

    SceneHandshake& handshake_;
    const LoginDesk& desk_;
    const std::map<std::int32_t, std::int32_t> dressModels_;

    std::map<GameServer::PeerId, Peer> peers_;
    std::map<std::string, std::int32_t> heroIds_;
    std::int32_t nextHero_ = kFirstOtherHero;
    std::vector<Report> reports_;
    std::vector<SceneRequest> sceneRequests_;
};

}  // namespace realm
