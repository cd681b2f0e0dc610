/*
 * Answers role rename requests and records each readable one with its result. A payload goes
 * through Parse, the result is chosen and logged under the desk's lock, and the reply built by
 * Answer is sent after the lock is released. The scripted results, taken names and request log
 * share that lock.
 */
#include "realm/role/RenameDesk.h"

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"
#include "realm/net/NameRule.h"

namespace realm {

void RenameDesk::AttachTo(GameServer& server) {
    server.On(ProtocolIn::CMD_ROLE_RENAME,
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnPayload(from, payload); });
}

void RenameDesk::MarkTaken(const std::string& name) {
    std::lock_guard lock(mutex_);
    taken_.insert(name);
}

void RenameDesk::ScriptResults(std::vector<std::uint8_t> results) {
    std::lock_guard lock(mutex_);
    scripted_.insert(scripted_.end(), results.begin(), results.end());
}

std::vector<RenameDesk::Request> RenameDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::optional<std::string> RenameDesk::Parse(const Bytes& payload) {
    // Two bytes of command id and two of name length precede the name, so a shorter payload has no
    // length to read.
    if (!IsCommand(payload, ProtocolIn::CMD_ROLE_RENAME) || payload.size() < 4) return std::nullopt;
    const std::size_t length =
        static_cast<std::size_t>(payload[2]) | (static_cast<std::size_t>(payload[3]) << 8);
    // A negative int16 count (top bit set) or one longer than the body is cut short.
    if (length > 0x7FFF || payload.size() - 4 < length) return std::nullopt;
    // Bytes past the stated length are ignored: length 3 in a 9-byte payload takes bytes 4 to 6.
    return std::string(payload.begin() + 4, payload.begin() + 4 + static_cast<std::ptrdiff_t>(length));
}

Bytes RenameDesk::Answer(std::uint8_t result, const std::string& name) {
    Bytes body{result};
    if (result == kAccepted) {
        // Low byte first: a 300-byte name is preceded by 44 and 1.
        body.push_back(static_cast<std::uint8_t>(name.size() & 0xFF));
        body.push_back(static_cast<std::uint8_t>((name.size() >> 8) & 0xFF));
        body.insert(body.end(), name.begin(), name.end());
    }
    return Payload(ProtocolOut::CMD_ROLE_RENAME, body);
}

void RenameDesk::OnPayload(GameServer& server, const Bytes& payload) {
    const std::optional<std::string> name = Parse(payload);
    if (!name) return;  // a broken request gets no answer
    std::uint8_t result = kAccepted;
    {
        std::lock_guard lock(mutex_);
        // A scripted result replaces both checks and is used up by one request. The illegal check
        // comes before the taken one, so a name that is both gets 3.
        if (!scripted_.empty()) {
            result = scripted_.front();
            scripted_.pop_front();
        } else if (IsIllegalName(*name)) {
            result = kIllegal;
        } else if (taken_.count(*name) != 0) {
            result = kTaken;
        }
        requests_.push_back({*name, result});
    }
    server.Send(Answer(result, *name));
}

}  // namespace realm
