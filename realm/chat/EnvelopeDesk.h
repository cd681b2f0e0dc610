#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's envelope desk. A posting (17110) is answered with 17110 (the new id), the new
// envelope as a one-record 17102 to every connection and the poster's day counts (17120). A grab
// (17111) of an envelope with shares left that the connection has not grabbed gets 17111 with the
// text "x|amount" (equal shares, the last one taking the rest), the envelope as this connection now
// sees it (17102) and the day counts (17120); any other grab gets the envelope's 17102 alone.
// Scripted payloads (welfare lists 17121, removals 17101) go to a connection once its HUD is ready.
class EnvelopeDesk : public Desk {
public:
    static constexpr std::int32_t kReady = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;
    static constexpr std::int32_t kAdd = ProtocolIn::CMD_REDPACKET_ADD;
    static constexpr std::int32_t kRob = ProtocolIn::CMD_REDPACKET_ROB;

    struct Who {
        std::int64_t roleId = 0;
        std::string name;
    };
    // What a 17110 carried.
    struct Posting {
        std::int32_t sendType = 0;
        std::int32_t redType = 0;
        std::int32_t value = 0;
        std::int32_t num = 0;
        std::string text;
        std::int64_t idx = 0;
    };
    // What a 17111 carried.
    struct Grab {
        std::int32_t id = 0;
        std::int32_t sendType = 0;
        std::int32_t redType = 0;
        std::string key;
    };
    struct Envelope {
        std::int32_t id = 0;
        Posting posting;
        Who owner;
        std::vector<std::pair<std::string, std::int32_t>> takers;
        std::set<GameServer::PeerId> takenBy;
    };

    // Who plays on a connection; a connection without a role gets no answers.
    void SetWho(std::function<std::optional<Who>(GameServer::PeerId)> who);
    // Whole payloads for each connection once its HUD is ready.
    void AddScript(std::vector<Bytes> payloads);
    // Another player who posts a world envelope once the first HUD is ready (kPlayerPosting) and
    // grabs a share of every envelope a connection posts.
    void SetPlayer(std::optional<Who> player);
    static Posting PlayerPosting();
    // Bag cells past the demo bag's own: three horns (the horn item of the tuning parameters) and
    // a red-envelope item.
    static std::vector<ItemDesk::Item> HornItems();
    void AttachTo(GameServer& server);

    std::vector<Envelope> Envelopes() const;

    static std::optional<Posting> ReadPosting(const Bytes& payload);
    static std::optional<Grab> ReadGrab(const Bytes& payload);
    // 17102 of one envelope with this connection's state: 1 grabbed, 2 none left, 0 otherwise.
    static Bytes Info(const Envelope& envelope, std::int32_t status);
    static Bytes Taken(std::int32_t world, std::int32_t guild);
    static Bytes Robbed(const Grab& grab, std::int32_t amount);
    static Bytes Added(const Who& owner, std::int32_t id);
    // 17121 of one record: num packets of a red-packet item; 17101 of an id.
    static Bytes Welfare(std::int64_t idx, std::int32_t itemId, std::int64_t created, std::int64_t expires,
                         std::int32_t num);
    static Bytes Removed(std::int32_t id);

private:
    void Answer(GameServer& server, const Bytes& payload);
    void Post(GameServer& server, const Who& who, const Posting& posting);
    void Rob(GameServer& server, GameServer::PeerId peer, const Who& who, const Grab& grab);
    Bytes Counts(GameServer::PeerId peer) const;
    // Shares left of an envelope.
    static std::int32_t Left(const Envelope& envelope);
    void Take(Envelope& envelope, const Who& who);

    std::function<std::optional<Who>(GameServer::PeerId)> who_;
    std::vector<Bytes> script_;
    std::optional<Who> player_;
    bool playerPosted_ = false;
    std::set<GameServer::PeerId> served_;
    std::int32_t nextId_ = 1;
    std::vector<Envelope> envelopes_;
    // Grabs of the day by connection: world, guild.
    std::map<GameServer::PeerId, std::pair<std::int32_t, std::int32_t>> grabs_;
};

}  // namespace realm
