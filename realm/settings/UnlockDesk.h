#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the feature unlocks and level rewards. At every role entry it tells the open
// systems (20500) and, when given any, the closed ones (20502); a system to open later goes out as
// 20501 (id, 1) that long after the role entered; each 20501 request is granted with 20501 (id, 1);
// each level-reward take (17202) is answered with every id taken so far, joined by ','.
class UnlockDesk : public Desk {
public:
    static constexpr std::int32_t kOpenRequest = ProtocolIn::CMD_OPENEDSYATEM_SET;
    static constexpr std::int32_t kTakeReward = ProtocolIn::CMD_LEVEL_REWARD;

    struct Later {
        std::int32_t id = 0;
        double seconds = 0;
    };

    // The open systems: the rows of the unlock table, less those opened later.
    UnlockDesk(std::vector<std::int32_t> open, std::vector<Later> later, std::vector<std::int32_t> closed);
    // The rows' ids of an unlock table file; none with the reason when it cannot be read.
    static std::optional<std::vector<std::int32_t>> LoadTableIds(const std::string& path, std::string& error);
    static std::string FixtureTablePath();
    // "ID:S" as a system opened S seconds into play; none when it is not that.
    static std::optional<Later> ParseLater(const std::string& text);

    void AttachTo(GameServer& server);
    // Sends what is due to open by now; the realm's loop calls it.
    void Step() override;

    std::vector<std::int32_t> OpenRequests() const;
    std::vector<std::int32_t> Taken() const;

    static Bytes OpenList(const std::vector<std::int32_t>& ids);
    static Bytes CloseList(const std::vector<std::int32_t>& ids);
    static Bytes Opened(std::int32_t id);
    static Bytes TakenAnswer(const std::vector<std::int32_t>& taken);

private:
    struct Due {
        GameServer::PeerId peer = 0;
        std::int32_t id = 0;
        std::chrono::steady_clock::time_point at;
    };
    void OnPayload(GameServer& server, std::int32_t command, const Bytes& payload);

    std::vector<std::int32_t> open_;
    std::vector<Later> later_;
    std::vector<std::int32_t> closed_;
    std::vector<Due> due_;
    std::vector<std::int32_t> openRequests_;
    std::vector<std::int32_t> taken_;
};

}  // namespace realm
