#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The settings window's other requests: the GM contact form (6021, four strings), answered with
// the empty 6021 that says it was taken; the stuck hero (1114, no body), answered with the empty
// 1114; and the ring duel's acceptance (19651, one int32), answered with the state it set. Every
// whole request is kept; what the form says is kept, never printed.
class AssistantDesk : public Desk {
public:
    static constexpr std::int32_t kGmForm = ProtocolIn::CMD_FRIENDLY_GM;
    static constexpr std::int32_t kStuckHero = ProtocolIn::CMD_ROLE_BACK_BORN;
    static constexpr std::int32_t kCompeteSet = ProtocolIn::CMD_CHALLENGE_SET;

    struct Request {
        std::int32_t command = 0;
        // The form's four strings in wire order, or the ring duel's state.
        std::vector<std::string> texts{};
        std::int32_t state = 0;
    };

    void AttachTo(GameServer& server);
    std::vector<Request> Requests() const;

    // The request a 6021, 1114 or 19651 payload (command id included) carries; none for another
    // command, or one cut short or too long.
    static std::optional<Request> Parse(const Bytes& payload);
    static Bytes Answer(const Request& request);

private:
    void OnPayload(GameServer& server, const Bytes& payload);

    std::vector<Request> requests_;
};

}  // namespace realm
