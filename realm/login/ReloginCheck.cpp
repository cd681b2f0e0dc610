/*
 * Decides a role login by comparing the parsed role id and token with the pair given at
 * construction. The server's callback enters OnPayload, which records the request and reads the
 * silent flag under the mutex, then answers once the lock is released. A payload that does not
 * parse is recorded too, as a default request marked refused.
 */
#include "realm/login/ReloginCheck.h"

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

ReloginCheck::ReloginCheck(std::int64_t roleId, std::string token, std::uint32_t serverId)
    : roleId_(roleId), token_(std::move(token)), serverId_(serverId) {}

void ReloginCheck::AttachTo(GameServer& server) {
    server.On(ProtocolIn::CMD_LOGIN,
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnPayload(from, payload); });
}

void ReloginCheck::SetSilent(bool silent) { SetLocked(silent_, silent); }

std::optional<ReloginCheck::Request> ReloginCheck::Parse(const Bytes& payload) {
    if (!IsCommand(payload, ProtocolIn::CMD_LOGIN)) return std::nullopt;
    // id (2), role id (8, little-endian), token: byte count (2, little-endian) then the bytes.
    if (payload.size() < 2 + 8 + 2) return std::nullopt;
    Request request;
    request.roleId = *Int64At(payload, 2);
    const std::int16_t count = *Int16At(payload, 10);
    // The fixed part takes 12 bytes, so a 5-byte token needs a payload of at least 17; bytes after
    // the token are ignored.
    if (count < 0 || payload.size() - 12 < static_cast<std::size_t>(count)) return std::nullopt;
    request.token.assign(payload.begin() + 12, payload.begin() + 12 + count);
    return request;
}

std::vector<ReloginCheck::Request> ReloginCheck::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void ReloginCheck::OnPayload(GameServer& server, const Bytes& payload) {
    Request request = Parse(payload).value_or(Request{});
    // The second Parse keeps the default request of an unreadable payload from counting as a
    // match, whatever pair is expected.
    request.accepted = Parse(payload) && request.roleId == roleId_ && request.token == token_;
    bool silent = false;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        silent = silent_;
    }
    if (silent) return;
    server.Send(request.accepted ? Payload(ProtocolOut::CMD_LOGIN, Concat({{kAccepted}, Varint(serverId_)}))
                                 : Payload(ProtocolOut::CMD_LOGIN, {kRefused}));
}

}  // namespace realm
