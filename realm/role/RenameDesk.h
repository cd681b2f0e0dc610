#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The role rename 1112 (one string, the new name): answered with result 1 and the name, or 2 when
// the name is taken. Tests mark names taken or script the next results; every request is kept.
class RenameDesk : public Desk {
public:
    static constexpr std::int32_t kRename = ProtocolIn::CMD_ROLE_RENAME;
    static constexpr std::uint8_t kAccepted = 1;
    static constexpr std::uint8_t kTaken = 2;
    // Any other result: the name holds what a name may not (the client's "illegal characters").
    static constexpr std::uint8_t kIllegal = 3;

    struct Request {
        std::string name{};
        std::uint8_t result = 0;
    };

    void AttachTo(GameServer& server);

    void MarkTaken(const std::string& name);
    // The results of the next renames instead of the check.
    void ScriptResults(std::vector<std::uint8_t> results);

    std::vector<Request> Requests() const;

    // The name a 1112 payload (command id included) carries; none when it is not one or is cut
    // short.
    static std::optional<std::string> Parse(const Bytes& payload);
    // 1112: the result, and the name after result 1.
    static Bytes Answer(std::uint8_t result, const std::string& name);

private:
    void OnPayload(GameServer& server, const Bytes& payload);

    std::set<std::string> taken_;
    std::deque<std::uint8_t> scripted_;
    std::vector<Request> requests_;
};

}  // namespace realm
