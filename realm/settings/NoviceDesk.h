#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/Desk.h"

namespace realm {

// The novice guide's progress: at every role entry the realm sends 20400 with the step each group
// last saved, and it keeps every 20401 the client sends (group, step, tracking id, skipped), which
// also becomes that group's saved step for the next entry.
class NoviceDesk : public Desk {
public:
    static constexpr std::int32_t kSave = ProtocolIn::CMD_LEADING_SEND;
    static constexpr std::int32_t kProgress = ProtocolOut::CMD_LEADING_GET;

    struct Save {
        std::int32_t group = 0;
        std::int32_t step = 0;
        std::int32_t id = 0;
        std::int32_t jumpOver = 0;
        bool operator==(const Save&) const = default;
    };

    explicit NoviceDesk(std::map<std::int32_t, std::int32_t> saved = {}) : saved_(std::move(saved)) {}

    void AttachTo(GameServer& server);
    std::vector<Save> Saves() const;
    std::map<std::int32_t, std::int32_t> Saved() const;

    // 20400 with the groups in ascending order.
    static Bytes Progress(const std::map<std::int32_t, std::int32_t>& saved);
    // The four ints of a 20401 payload (command id included); none for another command or one cut
    // short.
    static std::optional<Save> Parse(const Bytes& payload);

private:
    void OnPayload(const Bytes& payload);

    std::map<std::int32_t, std::int32_t> saved_;
    std::vector<Save> saves_;
};

}  // namespace realm
