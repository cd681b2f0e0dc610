/*
 * Keeps the last saved step of each guide group and tells the whole map to a role as it enters. A
 * save passes through Parse into both saves_, the full history, and saved_, the latest step per
 * group, under one lock. The next role entry copies saved_ through Saved() and encodes it with
 * Progress; the save itself gets no answer.
 */
#include "realm/settings/NoviceDesk.h"

#include <iostream>

#include "realm/net/GameServer.h"

namespace realm {

void NoviceDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& on, const Bytes&) { on.Send(Progress(Saved())); });
    server.On(kSave, [this](GameServer&, std::int32_t, const Bytes& payload) { OnPayload(payload); });
}

std::vector<NoviceDesk::Save> NoviceDesk::Saves() const {
    std::lock_guard lock(mutex_);
    return saves_;
}

std::map<std::int32_t, std::int32_t> NoviceDesk::Saved() const {
    std::lock_guard lock(mutex_);
    return saved_;
}

// The count goes first, then one pair per group: {1: 5, 3: 2} becomes 2, 1, 5, 3, 2, which is 20
// bytes after the command id.
Bytes NoviceDesk::Progress(const std::map<std::int32_t, std::int32_t>& saved) {
    Bytes body = Int32LE(static_cast<std::int32_t>(saved.size()));
    for (const auto& [group, step] : saved) body = Concat({body, Int32LE(group), Int32LE(step)});
    return Payload(kProgress, body);
}

std::optional<NoviceDesk::Save> NoviceDesk::Parse(const Bytes& payload) {
    if (!IsCommand(payload, kSave)) return std::nullopt;
    const std::optional<std::int32_t> group = Int32At(payload, 2);
    const std::optional<std::int32_t> step = Int32At(payload, 6);
    const std::optional<std::int32_t> id = Int32At(payload, 10);
    const std::optional<std::int32_t> jumpOver = Int32At(payload, 14);
    if (!group || !step || !id || !jumpOver) return std::nullopt;
    return Save{*group, *step, *id, *jumpOver};
}

void NoviceDesk::OnPayload(const Bytes& payload) {
    const std::optional<Save> save = Parse(payload);
    if (!save) return;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        saves_.push_back(*save);
        // The newest save wins without a comparison, so a lower step sent later replaces a higher
        // one.
        saved_[save->group] = save->step;
        print = print_;
    }
    if (print) {
        std::cout << "realm: novice group " << save->group << " saved step " << save->step << " (id "
                  << save->id << ", jumpOver " << save->jumpOver << ")" << std::endl;
    }
}

}  // namespace realm
