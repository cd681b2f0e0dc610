/*
 * Turns the payloads of three commands into Request values, records them and replies to each.
 * AttachTo routes the commands to OnPayload, which runs Parse, stores the result under mutex_ and
 * then prints and sends what Answer builds with the lock released. Parse is strict about length,
 * so a payload it refuses leaves no trace in the record.
 */
#include "realm/settings/AssistantDesk.h"

#include <iostream>
#include <string>

#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

void AssistantDesk::AttachTo(GameServer& server) {
    server.On({kGmForm, kStuckHero, kCompeteSet},
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnPayload(from, payload); });
}

std::vector<AssistantDesk::Request> AssistantDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::optional<AssistantDesk::Request> AssistantDesk::Parse(const Bytes& payload) {
    const std::optional<std::int32_t> command = CommandIdAmong(payload, {kStuckHero, kCompeteSet, kGmForm});
    if (!command) return std::nullopt;
    Request request{*command};
    if (*command == kStuckHero) {
        if (payload.size() != 2) return std::nullopt;
        return request;
    }
    if (*command == kCompeteSet) {
        const std::optional<std::int32_t> state = FirstInt32(payload);
        // Six bytes are the two of the command id and the four of the state. A longer payload is
        // refused even though its first int32 reads well.
        if (!state || payload.size() != 6) return std::nullopt;
        request.state = *state;
        return request;
    }
    if (*command != kGmForm) return std::nullopt;
    // The strings start after the two id bytes, each a two-byte length, low byte first, followed
    // by that many bytes. A form holding "A" and three empty strings is 2 + 3 + 2 + 2 + 2 = 11
    // bytes.
    std::size_t at = 2;
    for (int field = 0; field < 4; ++field) {
        if (payload.size() - at < 2) return std::nullopt;
        const std::size_t length =
            static_cast<std::size_t>(payload[at]) | (static_cast<std::size_t>(payload[at + 1]) << 8);
        at += 2;
        // A negative int16 count (top bit set) or one longer than the body is cut short.
        if (length > 0x7FFF || payload.size() - at < length) return std::nullopt;
        request.texts.emplace_back(payload.begin() + static_cast<std::ptrdiff_t>(at),
                                   payload.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    }
    // Bytes left over after the fourth string make the whole form invalid.
    if (at != payload.size()) return std::nullopt;
    return request;
}

Bytes AssistantDesk::Answer(const Request& request) {
    if (request.command == kCompeteSet)
        return Payload(ProtocolOut::CMD_CHALLENGE_SET, SignedVarint(request.state));
    if (request.command == kStuckHero) return Payload(ProtocolOut::CMD_ROLE_BACK_BORN);
    return Payload(ProtocolOut::CMD_FRIENDLY_GM);
}

void AssistantDesk::OnPayload(GameServer& server, const Bytes& payload) {
    const std::optional<Request> request = Parse(payload);
    if (!request) return;  // a broken request gets no answer
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(*request);
        print = print_;
    }
    if (print) {
        if (request->command == kGmForm)
            std::cout << "realm: GM contact form taken" << std::endl;
        else if (request->command == kStuckHero)
            std::cout << "realm: the stuck hero goes to a safe place" << std::endl;
        else
            std::cout << "realm: ring duel acceptance set to " << request->state << std::endl;
    }
    server.Send(Answer(*request));
}

}  // namespace realm
