#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The server's side of the role login 1002 (role id, then the login token): checks each request
// against the role and token it expects and answers with the role-login reply, 1 and the server id
// when both match, the refusal code otherwise.
class ReloginCheck : public Desk {
public:
    static constexpr std::uint8_t kAccepted = 1;
    static constexpr std::uint8_t kRefused = 2;

    struct Request {
        std::int64_t roleId = 0;
        std::string token;
        bool accepted = false;
    };

    ReloginCheck(std::int64_t roleId, std::string token, std::uint32_t serverId = 1);

    // Answers the logins the server receives from now on.
    void AttachTo(GameServer& server);
    // While silent, logins are recorded but not answered (a stalled server).
    void SetSilent(bool silent);

    // The request 1002 read from a payload (command id included); none when it is not one or is cut
    // short.
    static std::optional<Request> Parse(const Bytes& payload);

    std::vector<Request> Requests() const;

private:
    void OnPayload(GameServer& server, const Bytes& payload);

    const std::int64_t roleId_;
    const std::string token_;
    const std::uint32_t serverId_;
    bool silent_ = false;
    std::vector<Request> requests_;
};

}  // namespace realm
