/*
 * Keeps a row for each connection whose role has logged in and passes what its hero does to the
 * other heroes of the same scene. The row is made when the desk shows an account and a role,
 * enters the world with the first teleport request and goes when the connection closes. Handlers
 * read and change the rows under one mutex, gather their messages in an outbox and send them after
 * the lock is released. Movement reports pass through ParseMove, update the row and go out again
 * in the server's form with the hero's id.
 */
#include "realm/world/WorldRelay.h"

#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <iostream>
#include <regex>
#include <span>
#include <sstream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "realm/login/LoginDesk.h"
#include "world/messages/SceneMoveRecords.h"

#ifndef REALM_FIXTURES_DIR
// The fallback is a relative path, so the dress table is then looked up from the working
// directory.
#define REALM_FIXTURES_DIR "fixtures"
#endif

namespace realm {

namespace {

// Reads a client's little-endian fields in order; a body too short leaves it failed.
class Fields {
public:
    // Only a reference is kept, so the payload must outlive the reader.
    explicit Fields(const Bytes& payload) : payload_(payload) {}
    // Assembles the bytes from the highest down: 10 27 00 00 gives 0x2710, which is 10000. A
    // failed read returns 0 and does not advance, so a caller may read several fields and check
    // ok() once at the end.
    std::int32_t Int32() {
        if (!Has(4)) return 0;
        std::uint32_t raw = 0;
        for (int i = 3; i >= 0; --i) raw = raw << 8 | payload_[at_ + static_cast<std::size_t>(i)];
        at_ += 4;
        return static_cast<std::int32_t>(raw);
    }
    // The low half comes first. Both halves pass through unsigned types, because a signed low half
    // would spread its sign over the high one: FF FF FF FF 00 00 00 00 must read 4294967295, not
    // -1.
    std::int64_t Int64() {
        const auto low = static_cast<std::uint32_t>(Int32());
        const auto high = static_cast<std::uint32_t>(Int32());
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(high) << 32 | low);
    }
    bool ok() const { return ok_; }

private:
    bool Has(std::size_t count) {
        // Failure sticks: after one short field every later read fails too.
        ok_ = ok_ && payload_.size() - at_ >= count;
        return ok_;
    }
    const Bytes& payload_;
    std::size_t at_ = 2;  // after the command id
    bool ok_ = true;
};

std::string RelayAt(std::int32_t x, std::int32_t z) {
    return "(" + std::to_string(x) + ", " + std::to_string(z) + ")";
}

// A walk's first start and its end, and a jump, as the realm prints them; the starts anew and the
// positions between are not, nor the end of a hero that was not walking.
void PrintMove(std::int32_t hero, const WorldRelay::Move& move, bool& walking) {
    const std::string who = "realm: hero " + std::to_string(hero);
    // The flag lives in the hero's row, so start, start, end prints one "walks" line and one
    // "stops" line. OnPayload calls this only while printing is on, so the flag does not follow
    // the walk otherwise.
    if (move.commandId == ProtocolIn::CMD_MAP_MOVE_START1 && move.target) {
        if (!walking)
            std::cout << who << " walks from " << RelayAt(move.x, move.z) << " toward "
                      << RelayAt((*move.target)[0], (*move.target)[2]) << std::endl;
        walking = true;
    } else if (move.commandId == ProtocolIn::CMD_MAP_MOVE_END1) {
        if (walking) std::cout << who << " stops at " << RelayAt(move.x, move.z) << std::endl;
        walking = false;
    } else if (move.commandId == ProtocolIn::CMD_MAP_JUMP) {
        // The braces turn the byte into an int; the stream would print a std::uint8_t as a
        // character.
        std::cout << who << " jumps (" << int{move.jump} << ") at " << RelayAt(move.x, move.z) << std::endl;
    }
}

}  // namespace

// The table is moved into a const member, so it stays as loaded for the relay's whole life.
WorldRelay::WorldRelay(SceneHandshake& handshake, const LoginDesk& desk,
                       std::map<std::int32_t, std::int32_t> dressModels)
    : handshake_(handshake), desk_(desk), dressModels_(std::move(dressModels)) {}

std::string WorldRelay::FixtureDressPath() {
    return std::string(REALM_FIXTURES_DIR) + "/config/normal/Dress.xml";
}

std::optional<std::map<std::int32_t, std::int32_t>> WorldRelay::LoadDressModels(const std::string& path,
                                                                                std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    // Matches an opening or self-closing tag that has attributes. Closing tags and the XML
    // declaration fail because a letter must follow the bracket. This is a text scan, so a ">"
    // inside an attribute value would end the tag early.
    static const std::regex record(R"(<[A-Za-z]+\s[^>]*>)");
    // The leading whitespace keeps longer attribute names that end in "id" from matching. Nine
    // digits at most keep std::stoi within int; a row with a longer number does not match and is
    // left out.
    static const std::regex id(R"(\sid="(-?\d{1,9})\")");
    static const std::regex resource(R"(\sresourceId="(-?\d{1,9})\")");
    std::map<std::int32_t, std::int32_t> models;
    // A tag with id="5" and resourceId="1200" gives models[5] = 1200. Tags lacking either
    // attribute are passed over, a repeated id takes the last row's model, and a readable file
    // without rows gives an empty map rather than none.
    for (auto it = std::sregex_iterator(all.begin(), all.end(), record); it != std::sregex_iterator(); ++it) {
        const std::string tag = it->str();
        std::smatch idMatch;
        std::smatch resourceMatch;
        if (std::regex_search(tag, idMatch, id) && std::regex_search(tag, resourceMatch, resource))
            models[std::stoi(idMatch[1])] = std::stoi(resourceMatch[1]);
    }
    return models;
}

std::optional<WorldRelay::Move> WorldRelay::ParseMove(const Bytes& payload) {
    // The final else below relies on this list: once the other four ids have their branches, it is
    // left with MOVE_END1, JUMPDOWN and JUMPEND, which share one layout. An id added here without
    // a branch would be read as a placement.
    const std::optional<std::int32_t> command = CommandIdAmong(
        payload, {ProtocolIn::CMD_MAP_MOVE_START1, ProtocolIn::CMD_MAP_MOVE_END1,
                  ProtocolIn::CMD_MAP_MOVE_POS, ProtocolIn::CMD_MAP_JUMP, ProtocolIn::CMD_MAP_JUMPDOWN,
                  ProtocolIn::CMD_MAP_JUMPPOS, ProtocolIn::CMD_MAP_JUMPEND});
    if (!command) return std::nullopt;
    // Skips the two-byte command id. The span borrows the payload's bytes and copies nothing.
    const std::span<const std::uint8_t> body = std::span(payload).subspan(2);
    Move move;
    move.commandId = *command;
    const auto at = [&move](const Message::ReportedPoint& point) {
        move.x = point.x;
        move.y = point.y;
        move.z = point.z;
    };
    if (*command == ProtocolIn::CMD_MAP_JUMP) {
        const std::optional<Message::JumpReport> jump = wire::TryRead<Message::JumpReport>(body);
        if (!jump) return std::nullopt;
        move.jump = static_cast<std::uint8_t>(jump->jumpNum);
        at(jump->at);
        move.facing = jump->facing;
    } else if (*command == ProtocolIn::CMD_MAP_MOVE_START1) {
        const std::optional<Message::MoveStartReport> start = wire::TryRead<Message::MoveStartReport>(body);
        if (!start) return std::nullopt;
        at(start->at);
        move.facing = start->facing;
        move.target = std::array{start->target.x, start->target.y, start->target.z};
    } else if (*command == ProtocolIn::CMD_MAP_MOVE_POS || *command == ProtocolIn::CMD_MAP_JUMPPOS) {
        // These reports have no facing; leaving it unset makes OnPayload keep the hero's last one.
        const std::optional<Message::PositionReport> position = wire::TryRead<Message::PositionReport>(body);
        if (!position) return std::nullopt;
        at(position->at);
    } else {
        const std::optional<Message::PlacementReport> placed = wire::TryRead<Message::PlacementReport>(body);
        if (!placed) return std::nullopt;
        at(placed->at);
        move.facing = placed->facing;
    }
    return move;
}

// Sends the bit pattern, not the rounded number: 1.0f travels as 0x3F800000.
Bytes WorldRelay::Float32LE(float value) { return Int32LE(std::bit_cast<std::int32_t>(value)); }

Bytes WorldRelay::QueryPos(std::int32_t scene, std::int32_t x, std::int32_t z, std::int32_t mapUid) {
    // A hero whose teleport request named scene 0 is therefore answered like a role that is not in
    // the world.
    if (scene == 0) return Payload(ProtocolOut::CMD_MAP_QUERY_POS, SignedVarint(0));
    return Payload(ProtocolOut::CMD_MAP_QUERY_POS,
                   Concat({SignedVarint(scene), SignedVarint(x), SignedVarint(z), SignedVarint(mapUid)}));
}

Bytes WorldRelay::Mount(std::int32_t heroId, std::int32_t model) {
    return wire::Encoded(ProtocolOut::CMD_MAP_MOUNT, Message::MountRecord{heroId, model});
}

void WorldRelay::AttachTo(GameServer& server) {
    server_ = &server;
    server.KeepSeveralClients(true);
    // The handshake asks for the hero at the time of each spawn, and the record follows the
    // connection being served at that moment.
    handshake_.SetHeroSource([this](const GameServer& on) { return HeroRecord(on.CurrentPeer()); });
    // Each command OnPayload handles has to be listed here, including the seven movement ids
    // ParseMove accepts.
    server.On({ProtocolIn::CMD_LOGIN, ProtocolIn::CMD_CREATE_ROLE, ProtocolIn::CMD_MAP_TELEPORT1,
               ProtocolIn::CMD_MAP_MOUNT, ProtocolIn::CMD_MAP_QUERY_POS, ProtocolIn::CMD_MAP_SUPPER_TELEPORT,
               ProtocolIn::CMD_MAP_SUPPER_TELEPORT1, ProtocolIn::CMD_MAP_MOVE_START1,
               ProtocolIn::CMD_MAP_MOVE_END1, ProtocolIn::CMD_MAP_MOVE_POS, ProtocolIn::CMD_MAP_JUMP,
               ProtocolIn::CMD_MAP_JUMPDOWN, ProtocolIn::CMD_MAP_JUMPPOS, ProtocolIn::CMD_MAP_JUMPEND},
              [this](GameServer& to, std::int32_t id, const Bytes& payload) { OnPayload(to, id, payload); });
    server.OnPeerClosed([this](GameServer& to, GameServer::PeerId peer) { OnClosed(to, peer); });
}

std::optional<std::int32_t> WorldRelay::HeroOf(GameServer::PeerId peer) const {
    std::lock_guard lock(mutex_);
    const auto found = peers_.find(peer);
    if (found == peers_.end()) return std::nullopt;
    return found->second.heroId;
}

// Before the first movement report this is the handshake hero's spawn point. Unlike SceneOf it
// does not ask whether the hero is in the world.
std::optional<std::pair<std::int32_t, std::int32_t>> WorldRelay::PlaceOf(GameServer::PeerId peer) const {
    std::lock_guard lock(mutex_);
    const auto found = peers_.find(peer);
    if (found == peers_.end()) return std::nullopt;
    return std::pair{found->second.x, found->second.z};
}

std::optional<std::int32_t> WorldRelay::SceneOf(GameServer::PeerId peer) const {
    std::lock_guard lock(mutex_);
    const auto found = peers_.find(peer);
    if (found == peers_.end() || !found->second.inWorld) return std::nullopt;
    return found->second.scene;
}

std::vector<WorldRelay::Report> WorldRelay::Reports() const {
    std::lock_guard lock(mutex_);
    // A copy, so the caller can go through it while handlers add further reports.
    return reports_;
}

std::vector<WorldRelay::SceneRequest> WorldRelay::SceneRequests() const {
    std::lock_guard lock(mutex_);
    return sceneRequests_;
}

// The lock covers the search alone. While a replaced connection is still closing, two rows can
// carry the same hero; the loop runs to the end, so the highest peer id gets the message.
bool WorldRelay::SendToHero(std::int32_t heroId, const Bytes& payload) const {
    GameServer::PeerId to = 0;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, peer] : peers_)
            if (peer.heroId == heroId) to = id;
    }
    // The null test comes first because server_ is set only by AttachTo.
    return server_ && to != 0 && server_->SendTo(to, payload);
}

// The first account other than "demo" gets 7002, the next 7003, and the first gets 7002 again when
// it returns, since closing a connection does not erase its entry. It changes shared state, so the
// caller holds the lock.
std::int32_t WorldRelay::HeroIdFor(const std::string& account) {
    if (account == "demo") return SceneHandshake::kHeroId;
    const auto [it, added] = heroIds_.try_emplace(account, nextHero_);
    if (added) ++nextHero_;
    return it->second;
}

SceneHandshake::Spawn WorldRelay::RecordOf(const Peer& peer) const {
    // Starts from the handshake's hero, so whatever is not overwritten below keeps that hero's
    // value. The caller holds the lock.
    SceneHandshake::Spawn record = handshake_.hero;
    record.id = peer.heroId;
    if (peer.role) {
        const RoleBrief& role = peer.role->role;
        record.name = role.roleName;
        record.gender = static_cast<std::uint8_t>(role.roleGendar);
        record.clan = static_cast<std::uint8_t>(role.clan);
        record.level = static_cast<std::int16_t>(role.roleLv);
    }
    if (peer.roleId != 0) record.roleId = peer.roleId;
    record.x = peer.x;
    record.y = peer.y;
    record.z = peer.z;
    return record;
}

std::optional<SceneHandshake::Spawn> WorldRelay::HeroRecord(GameServer::PeerId peer) const {
    std::lock_guard lock(mutex_);
    const auto found = peers_.find(peer);
    if (found == peers_.end()) return std::nullopt;
    return RecordOf(found->second);
}

std::vector<GameServer::PeerId> WorldRelay::Neighbours(GameServer::PeerId peer) const {
    std::vector<GameServer::PeerId> near;
    const auto me = peers_.find(peer);
    // A hero not yet in the world has no neighbours, so what it does before its teleport request
    // reaches nobody.
    if (me == peers_.end() || !me->second.inWorld) return near;
    for (const auto& [id, other] : peers_)
        if (id != peer && other.inWorld && other.scene == me->second.scene) near.push_back(id);
    return near;
}

// A role login or creation the desk accepted binds the connection to the account's hero and
// tells the account's older connection, if any, that it logged in elsewhere and closes it.
void WorldRelay::OnRoleEntered(GameServer& server) {
    const GameServer::PeerId peer = server.CurrentPeer();
    const std::optional<std::string> account = desk_.AccountOn(peer);
    const std::optional<std::int64_t> roleId = desk_.RoleOn(peer);
    // The desk must have taken the login in before this runs. Without both an account and a role
    // nothing is reset and no other connection is closed.
    if (!account || !roleId) return;
    const std::optional<LoginDesk::EnteringRole> role = desk_.RoleEnteredOn(peer);
    std::vector<GameServer::PeerId> replaced;
    Outbox out;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, other] : peers_)
            if (id != peer && other.account == *account) replaced.push_back(id);
        // A role that logs in again on the same connection leaves the world until it is
        // spawned again.
        if (const auto before = peers_.find(peer); before != peers_.end())
            for (GameServer::PeerId other : Neighbours(peer))
                out.emplace_back(other, SceneHandshake::CreatureRemove({before->second.heroId}));
        // The removals above have to be queued first: the reset clears inWorld and scene, after
        // which Neighbours would find nobody.
        Peer& me = peers_[peer];
        me = Peer{};
        me.account = *account;
        me.heroId = HeroIdFor(*account);
        me.roleId = *roleId;
        me.role = role;
        me.x = handshake_.hero.x;
        me.y = handshake_.hero.y;
        me.z = handshake_.hero.z;
    }
    for (const auto& [to, message] : out) server.SendTo(to, message);
    // The older connection is told, as a game server tells it, that its account logged in
    // elsewhere, before it is closed.
    const Bytes elsewhere =
        LoginDesk::AccountAnswer(LoginDesk::kLoggedInElsewhere, role ? role->userId : 0, {}, "", "");
    // Runs with the lock released, because closing leads to OnClosed, which takes the same mutex.
    // The old row is left for OnClosed to erase.
    for (GameServer::PeerId old : replaced) {
        server.SendTo(old, elsewhere);
        server.DropPeer(old);
        if (Printing())
            std::cout << "realm: account " << *account << " logged in again: connection " << old
                      << " told so and closed" << std::endl;
    }
}

void WorldRelay::OnPayload(GameServer& server, std::int32_t command, const Bytes& payload) {
    // Handled before the row lookup, since a first login has no row yet.
    if (command == ProtocolIn::CMD_LOGIN || command == ProtocolIn::CMD_CREATE_ROLE)
        return OnRoleEntered(server);
    const GameServer::PeerId peer = server.CurrentPeer();
    Outbox out;
    {
        std::lock_guard lock(mutex_);
        const auto found = peers_.find(peer);
        if (found == peers_.end()) return;
        Peer& me = found->second;
        Fields in(payload);
        if (command == ProtocolIn::CMD_MAP_TELEPORT1) {
            const std::int32_t scene = in.Int32();
            // Scene and inWorld must be set before Neighbours is asked, as it matches on both.
            // When a third hero joins two, each of the two gets a message with one record and the
            // newcomer gets one message with two.
            me.scene = in.ok() ? scene : SceneHandshake::kTestScene;
            me.inWorld = true;
            std::vector<SceneHandshake::Spawn> others;
            for (GameServer::PeerId other : Neighbours(peer)) {
                out.emplace_back(other, SceneHandshake::CreatureMini({RecordOf(me)}));
                others.push_back(RecordOf(peers_.at(other)));
            }
            if (!others.empty()) out.emplace_back(peer, SceneHandshake::CreatureMini(others));
            if (print_)
                std::cout << "realm: hero " << me.heroId << " (" << RecordOf(me).name << ") is in scene "
                          << me.scene << " with " << others.size() << " other heroes" << std::endl;
        } else if (command == ProtocolIn::CMD_MAP_MOUNT) {
            const std::int32_t dress = in.Int32();
            if (!in.ok() || !me.inWorld) return;
            std::int32_t model = 0;
            // Dress 0 needs no row and goes out as model 0.
            if (dress != 0) {
                const auto row = dressModels_.find(dress);
                if (row == dressModels_.end()) return;  // no such dress: nothing to ride
                model = row->second;
            }
            // Neighbours leaves the asker out, so the rider is answered separately.
            out.emplace_back(peer, Mount(me.heroId, model));
            for (GameServer::PeerId other : Neighbours(peer))
                out.emplace_back(other, Mount(me.heroId, model));
        } else if (command == ProtocolIn::CMD_MAP_QUERY_POS) {
            const std::int64_t roleId = in.Int64();
            if (!in.ok()) return;
            // Stands unless a hero in the world plays the role; the asker's own role can be found
            // too.
            Bytes answer = QueryPos(0, 0, 0, 0);
            for (const auto& [id, other] : peers_)
                if (other.roleId == roleId && other.inWorld)
                    answer = QueryPos(other.scene, other.x, other.z, SceneHandshake::kMapInstance);
            out.emplace_back(peer, answer);
        } else if (command == ProtocolIn::CMD_MAP_SUPPER_TELEPORT ||
                   command == ProtocolIn::CMD_MAP_SUPPER_TELEPORT1) {
            // 18423 brings one field and 18424 four; the single ok() check below covers them all.
            std::vector<std::int32_t> fields{in.Int32()};
            if (command == ProtocolIn::CMD_MAP_SUPPER_TELEPORT1)
                for (int i = 0; i < 3; ++i) fields.push_back(in.Int32());
            if (!in.ok()) return;
            if (print_) {
                std::ostringstream line;
                line << "realm: hero " << me.heroId << " asks " << command << " for";
                for (std::int32_t field : fields) line << " " << field;
                std::cout << line.str() << std::endl;
            }
            // The fields are moved away here, so the printing has to come before.
            sceneRequests_.push_back({me.heroId, command, std::move(fields)});
        } else if (const std::optional<Move> move = ParseMove(payload)) {
            if (!me.inWorld) return;
            me.x = move->x;
            me.y = move->y;
            me.z = move->z;
            // A facing that is no number keeps the last one.
            if (move->facing && std::isfinite(*move->facing)) me.facing = *move->facing;
            reports_.push_back({me.heroId, command, move->x, move->y, move->z});
            if (print_) PrintMove(me.heroId, *move, me.walking);
            // The position is already stored and recorded, so a hero arriving now sees the jumper
            // at this point.
            if (command == ProtocolIn::CMD_MAP_JUMPPOS) return;
            // The neighbours hear the move in the server's form, under the same command id.
            const Message::Placement placed{me.heroId, {move->x, move->y, move->z}, me.facing};
            Bytes relayed;
            // A jump adds its number and a walk's start its target; the rest carry the placement
            // alone, with the stored facing where the report had none.
            if (command == ProtocolIn::CMD_MAP_JUMP) {
                relayed = wire::Encoded(command, Message::JumpRecord{move->jump, placed});
            } else if (move->target) {
                const auto& [x, y, z] = *move->target;
                relayed = wire::Encoded(command, Message::MoveStartRecord{placed, {x, y, z}});
            } else {
                relayed = wire::Encoded(command, placed);
            }
            // Encoded once and sent alike to each neighbour; the mover gets no echo.
            for (GameServer::PeerId other : Neighbours(peer)) out.emplace_back(other, relayed);
        }
    }
    // The early returns above come before anything is queued, so they drop no message.
    for (const auto& [to, message] : out) server.SendTo(to, message);
}

void WorldRelay::OnClosed(GameServer& server, GameServer::PeerId peer) {
    Outbox out;
    {
        std::lock_guard lock(mutex_);
        const auto found = peers_.find(peer);
        if (found == peers_.end()) return;
        // Neighbours needs the closing row to know the scene, so the erase comes after.
        for (GameServer::PeerId other : Neighbours(peer))
            out.emplace_back(other, SceneHandshake::CreatureRemove({found->second.heroId}));
        peers_.erase(found);
    }
    for (const auto& [to, message] : out) server.SendTo(to, message);
}

}  // namespace realm
