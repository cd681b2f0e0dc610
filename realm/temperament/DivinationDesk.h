#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/Desk.h"

namespace realm {

// The daily divination. Once a connection's HUD is ready (19525) it is offered the day's sign
// (17400 in state 1); a shake (17401) draws the fixture sign (17400 in state 2, valid for the set
// seconds from the draw); asking for the interpretation (17402) is granted (17402 with 1) and the
// record goes to state 3; a buy (17403) and a box (17209) are recorded. A scripted close sends
// state 0 that many seconds after the HUD is ready.
class DivinationDesk : public Desk {
public:
    static constexpr std::int32_t kReady = ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV;
    // The fixture's sign (fixtures/resources/normal/Divination.xml): an interpretation in text.
    static constexpr std::int32_t kSign = 1;
    static constexpr std::int32_t kDefaultValidSeconds = 3600;

    struct Record {
        std::int32_t signId = 0;
        std::int32_t surplusCount = 0;
        std::int32_t prescription = 0;
        std::int32_t signType = 0;
    };
    // One request the desk keeps: its command id and body bytes.
    struct Request {
        std::int32_t command = 0;
        Bytes body;
    };

    // The validity from a draw to its end.
    void SetValidSeconds(std::int32_t seconds);
    // State 0 that many seconds after the HUD is ready.
    void CloseLater(double seconds);
    // Answers from now on; the desk must outlive the server.
    void AttachTo(GameServer& server);

    std::vector<Request> Requests() const;

    static Bytes Data(const Record& record);
    static Bytes Result(std::int32_t command, std::uint8_t result);

private:
    void OnReady(GameServer& server);
    void OnRequest(GameServer& server, std::int32_t command, const Bytes& payload);
    // Server seconds, as the heartbeat tells the client.
    static std::int32_t Now(const GameServer& server);

    std::int32_t validSeconds_ = kDefaultValidSeconds;
    std::optional<double> closeAfter_;
    Record record_;
    std::vector<Request> requests_;
};

}  // namespace realm
