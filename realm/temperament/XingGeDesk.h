#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/Desk.h"

namespace realm {

// The temperament. At every role entry a connection hears its trait values (17610), its unlocked
// buffs (17614) and its equipped ones (17612); each scripted change follows that many seconds
// later as a 17611 and, with a buff, the buff's unlock (17615). An equip or take-off (17612) is
// recorded and answered with the equipped list; a reset (17613) sets the trait to 0 and answers
// with every value. Five traits, as the fixture's trait table has.
class XingGeDesk : public Desk {
public:
    static constexpr std::int32_t kEquip = ProtocolIn::CMD_CHARACTER_BUFF_INFO;
    static constexpr std::int32_t kReset = ProtocolIn::CMD_CHARACTER_RESET;
    static constexpr std::size_t kTraits = 5;

    struct State {
        std::vector<std::int32_t> values;
        std::vector<std::int32_t> unlocked;
        std::vector<std::int32_t> equipped;
    };
    // A change of one trait, and the buff it unlocks (0: none), that many seconds after role entry.
    struct Change {
        double seconds = 0;
        std::int32_t trait = 0;
        std::int32_t delta = 0;
        std::int32_t buff = 0;
    };
    // A request as the client sent it: an equip (buff, 1 or 0) or a reset (trait, -1).
    struct Request {
        std::int32_t id = 0;
        std::int32_t activity = 0;
        bool operator==(const Request&) const = default;
    };

    // Traits 10, -20, 0, 35, -5; buff 11 unlocked and equipped.
    static State Demo();

    XingGeDesk() : state_(Demo()) {}
    explicit XingGeDesk(State state) : state_(std::move(state)) {}

    void ChangeLater(const Change& change);
    // Answers from now on; the desk must outlive the server.
    void AttachTo(GameServer& server);

    std::vector<Request> Requests() const;

    static Bytes Values(const std::vector<std::int32_t>& values);
    static Bytes Changes(const std::vector<std::int32_t>& changes);
    static Bytes Equipped(const std::vector<std::int32_t>& ids);
    static Bytes Unlocked(const std::vector<std::int32_t>& ids);
    static Bytes BuffAdded(std::int32_t id);

private:
    void OnRoleEntry(GameServer& server);
    void OnEquip(GameServer& server, const Bytes& payload);
    void OnReset(GameServer& server, const Bytes& payload);

    State state_;
    std::vector<Change> changes_;
    std::vector<Request> requests_;
};

}  // namespace realm
