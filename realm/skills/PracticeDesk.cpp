/*
 * Keeps the practice state, changes it on each valid request and answers with the new figures.
 * Role entry only puts state_ back to Demo and sends nothing; SkillsDesk::Practice sends the
 * matching preview, so both must go on using Demo. A request that fails its length or range checks
 * is still recorded but gets no answer. mutex_ covers state_ and requests_, and sending waits
 * until it is released.
 */
#include "realm/skills/PracticeDesk.h"
#include "realm/net/RequestLines.h"

#include <iostream>
#include <optional>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

Bytes LevelBody(const PracticeDesk::State& state) {
    return Concat({SignedVarint(state.level), SignedVarint(state.exp), SignedVarint(state.itemUses),
                   SignedVarint(state.pointUses)});
}

// The same counted list serves the points and the reset list, which stand one after the other in
// Preview, so their order there tells them apart.
Bytes Pairs(const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs) {
    Bytes body = Int16LE(static_cast<std::int16_t>(pairs.size()));
    for (const auto& [id, points] : pairs) body = Concat({body, SignedVarint(id), SignedVarint(points)});
    return body;
}

}  // namespace

PracticeDesk::State PracticeDesk::Demo() {
    State state;
    state.level = 10;
    state.exp = 10;
    state.points = {{1, 2}};
    return state;
}

Bytes PracticeDesk::Preview(const State& state) {
    return Payload(ProtocolOut::CMD_TRAIN_PRE,
                   Concat({LevelBody(state), Pairs(state.points), Pairs(state.reset)}));
}

void PracticeDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer&, const Bytes&) {
        std::lock_guard lock(mutex_);
        state_ = Demo();
    });
    server.On(
        {ProtocolIn::CMD_TRAIN_EXP, ProtocolIn::CMD_TRAIN_POINT, ProtocolIn::CMD_TRAIN_RESET},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

std::vector<Bytes> PracticeDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

PracticeDesk::State PracticeDesk::Current() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void PracticeDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    std::vector<Bytes> answers;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        requests_.push_back(payload);
        if (id == ProtocolIn::CMD_TRAIN_EXP) {
            const std::optional<std::int32_t> item = Int32At(payload, 2);
            const std::optional<std::int16_t> times = Int16At(payload, 6);
            if (item && times && *times > 0) {
                // Item 0 means the uses are paid with points: three of them on the demo state give
                // pointUses 3 and experience 10 + 30 = 40.
                if (*item == 0)
                    state_.pointUses += *times;
                else
                    ++state_.itemUses;
                state_.exp += kExpPerUse * (*item == 0 ? *times : 1);
                answers.push_back(Payload(ProtocolOut::CMD_TRAIN_EXP, LevelBody(state_)));
            }
        } else if (id == ProtocolIn::CMD_TRAIN_POINT) {
            // The count is tested for a negative value before the cast to size_t, which would turn
            // it into a huge length. Two entries need 4 + 12 = 16 bytes, and that check is what
            // allows the unguarded dereferences in the loop.
            const std::optional<std::int16_t> count = Int16At(payload, 2);
            // Six bytes an entry; a distribution cut short is not taken.
            if (count && *count >= 0 && payload.size() >= 4 + static_cast<std::size_t>(*count) * 6) {
                for (std::int16_t i = 0; i < *count; ++i) {
                    const std::size_t at = 4 + static_cast<std::size_t>(i) * 6;
                    const std::int32_t item = *Int32At(payload, at);
                    const std::int16_t points = *Int16At(payload, at + 4);
                    bool found = false;
                    // Points add to an entry already there, so 3 more on the demo's item 1 make 5,
                    // and an item named twice in one request still ends as one entry.
                    for (auto& entry : state_.points) {
                        if (entry.first != item) continue;
                        entry.second += points;
                        found = true;
                    }
                    if (!found && points != 0) state_.points.emplace_back(item, points);
                }
                answers.push_back(Payload(ProtocolOut::CMD_TRAIN_POINT, {1}));
                answers.push_back(Preview(state_));
            }
        } else {
            // The points must be copied before they are cleared. A second reset in a row finds no
            // points and leaves an empty reset list; until a reset or a login, later previews
            // repeat the current one.
            state_.reset = state_.points;
            state_.points.clear();
            answers.push_back(Payload(ProtocolOut::CMD_TRAIN_RESET, {1}));
            answers.push_back(Preview(state_));
        }
    }
    if (print && RequestLines::Shown()) std::cout << "realm: practice request " << id << std::endl;
    server.Send(answers);
}

}  // namespace realm
