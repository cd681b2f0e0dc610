#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "realm/items/ItemDesk.h"
#include "realm/net/Desk.h"

namespace realm {

// The workshop's washing, recasting and refining. A wash (7018) of an equipment item takes one
// wash stone (105404) from the bag, rolls a new set of its base lines and keeps it pending on the
// item; keeping it (7019) makes it the base lines. A recast (7021, one recast stone 105405) and its
// keeping (7022) do the same with the recast lines. Each answers the changed item (7000) and then
// the reply (result 1, cell). A request for a cell holding no equipment, with the stone missing,
// after 100 of the day, or with nothing pending to keep, is answered with result 0 and changes
// nothing. A refine (7032) takes the sacrifice (and the protection item when named) and plays the
// scripted outcomes in order, then rises: a rise, the same level, a fall (none below 0, none with
// the protection), or result 0 (nothing taken). Scripted fault: every wash and recast answers 0.
// Every request is kept for the tests.
class WashRefineDesk : public Desk {
public:
    static constexpr std::int32_t kWashStone = 105404;
    static constexpr std::int32_t kRecastStone = 105405;
    static constexpr std::int32_t kProtection = 105406;
    static constexpr std::int32_t kTopRefine = 9;
    static constexpr std::int32_t kDayLimit = 100;

    enum class Refine { Rise, Same, Fall, Fail };
    struct Config {
        // What the bag gains after every role login, {item id, count}.
        std::vector<std::pair<std::int32_t, std::int32_t>> materials;
        std::vector<Refine> refines;
        bool failWashes = false;
    };
    struct Request {
        std::int32_t commandId = 0;
        std::vector<std::int32_t> cells;
    };

    // Three wash stones, three recast stones and a protection item for the bag.
    static Config Demo();

    WashRefineDesk(ItemDesk& items, Config config) : items_(items), config_(std::move(config)) {}

    void AttachTo(GameServer& server);
    std::vector<Request> Requests() const;

    // The payloads, command id first.
    static Bytes WashReply(std::int32_t commandId, std::int32_t result, std::int32_t index);
    static Bytes RefineReply(std::int32_t result, std::int32_t level);
    // The rolls, the same for the same item and count: each line moves by a tenth of its value,
    // up or down by turns.
    static std::vector<ItemDesk::Attribute> Rolled(const std::vector<ItemDesk::Attribute>& lines,
                                                   std::int32_t count);

private:
    void OnWash(GameServer& server, std::int32_t commandId, const Bytes& payload);
    void OnRefine(GameServer& server, const Bytes& payload);
    void Say(const std::string& line) const;

    ItemDesk& items_;
    const Config config_;
    std::size_t nextRefine_ = 0;
    std::vector<Request> requests_;
};

}  // namespace realm
