#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/Desk.h"

namespace realm {

// The medicine slots. The data request (9000) is answered with the three slots, the HP pool and
// the bag counts of the drug and pool items held (9000); a wield (9001, int32 item id then 1) puts
// the drug into the first empty slot and an unwield (2) empties its slot, each answered with the
// slot and the id now in it (9001); a full set of slots answers nothing. A use of a pool item
// (7004) fills the pool by 20000, at most 100000, told in 9002. Every login starts with empty
// slots and a pool of 50000. With the scripted gains on, a better weapon (玄铁剑) arrives 8 s after
// the role entered and five 小还丹 4 s later, through the item desk.
class MedicineDesk : public Desk {
public:
    static constexpr std::int32_t kPoolStart = 50000;
    static constexpr std::int32_t kPoolMax = 100000;
    static constexpr std::int32_t kPoolFill = 20000;
    // The drug and pool items of the fixture's item table.
    static constexpr std::array<std::int32_t, 3> kItems = {200021, 200022, 200031};
    static constexpr std::int32_t kPoolItem = 200031;

    struct Request {
        std::int32_t commandId = 0;
        std::int32_t itemId = 0;
        std::int32_t kind = 0;  // 9001: 1 wield, 2 unwield
    };
    struct ScriptedGain {
        double seconds = 0;
        ItemDesk::Item item;
    };

    explicit MedicineDesk(ItemDesk& items) : items_(items) {}

    // The demo's gains: the weapon, then the drugs.
    static std::vector<ScriptedGain> DemoGains();

    void AttachTo(GameServer& server);
    void SetGains(std::vector<ScriptedGain> gains);
    // Sends the gains that are due; called from the realm's loop.
    void Step() override;
    std::vector<Request> Requests() const;

    // The payloads, command id first.
    static Bytes OpenMessage(const std::array<std::int32_t, 3>& slots, std::int32_t hp,
                             const std::vector<std::pair<std::int32_t, std::int32_t>>& counts);
    static Bytes EquipMessage(std::int32_t slot, std::int32_t itemId);
    static Bytes PoolMessage(std::int32_t hp);

private:
    struct Due {
        GameServer::PeerId peer = 0;
        std::chrono::steady_clock::time_point at;
        ItemDesk::Item item;
    };
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);

    ItemDesk& items_;
    std::array<std::int32_t, 3> slots_{};
    std::int32_t hp_ = kPoolStart;
    std::vector<Request> requests_;
    std::vector<ScriptedGain> gains_;
    std::vector<Due> due_;
};

}  // namespace realm
