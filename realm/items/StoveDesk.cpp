#include "realm/items/StoveDesk.h"

#include <iostream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

std::vector<StoveDesk::Material> StoveDesk::PresentMaterials() { return {{200011, 5}, {105148, 2}}; }

std::vector<StoveDesk::Material> StoveDesk::MissingMaterials() { return {{200099, 9}}; }

Bytes StoveDesk::StateMessage(const State& state) {
    return Payload(
        ProtocolOut::CMD_STOVE_PRE,
        Concat({SignedVarint(state.level), SignedVarint(state.exp), SignedVarint(state.resets),
                SignedVarint(state.perRound), SignedVarint(state.openings), SignedVarint(state.roundItemId),
                SignedVarint(state.roundItemCount), SignedVarint(state.isOpen)}));
}

Bytes StoveDesk::Materials(const std::vector<Material>& list) {
    Bytes body = Varint(static_cast<std::uint32_t>(list.size()));
    for (const Material& material : list) {
        const Bytes entry = Concat({SignedVarint(material.itemId), SignedVarint(material.count)});
        body.insert(body.end(), entry.begin(), entry.end());
    }
    return Payload(ProtocolOut::CMD_STOVE, body);
}

std::optional<std::int32_t> StoveDesk::ParseAsk(const Bytes& payload) {
    if (CommandIdOf(payload) != kStove || payload.size() < 7 || !Int32At(payload, 2)) return std::nullopt;
    return payload[6];
}

void StoveDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes& payload) {
        const std::optional<std::int32_t> id = CommandIdOf(payload);
        if (!id || (*id != ProtocolIn::CMD_LOGIN && *id != ProtocolIn::CMD_CREATE_ROLE)) return;
        State state;
        {
            // Every login starts from the demo's stove again.
            std::lock_guard lock(mutex_);
            state_ = State{};
            state = state_;
        }
        to.Send(StateMessage(state));
    });
    server.AddResponder([this](GameServer& from, const Bytes& payload) { OnPayload(from, payload); });
}

void StoveDesk::SetPrintRequests(bool print) {
    std::lock_guard lock(mutex_);
    print_ = print;
}

std::vector<StoveDesk::Request> StoveDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void StoveDesk::OnPayload(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> flag = ParseAsk(payload);
    if (!flag) return;
    std::vector<Bytes> answers;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        requests_.push_back({kStove, *flag});
        if (*flag == 1) {
            ++state_.resets;
            answers.push_back(StateMessage(state_));
            answers.push_back(Materials(MissingMaterials()));
        } else {
            answers.push_back(Materials(PresentMaterials()));
        }
    }
    if (print) std::cout << "realm: stove " << (*flag == 1 ? "material reset" : "material list") << std::endl;
    for (const Bytes& answer : answers) server.Send(answer);
}

}  // namespace realm
