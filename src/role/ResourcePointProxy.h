#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "role/ResourcePointVO.h"

// The player's currencies and point balances with the total ever gained of each, filled by 20001
// (all at once) and 29000 (one changed). A rise of one balance is also told to the player: a chat
// line, a gained-item tip and, for the three main currencies, an analytics report.
class ResourcePointProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ResourcePointProxy";

    ResourcePointProxy();

    // The proxy of the current facade; nullptr without one.
    static ResourcePointProxy* Current();

    // Counters a developer test screen writes; not the balances, only zeroed by the reset.
    std::int32_t goldCoin = 0;
    std::int32_t silverCoin = 0;
    std::int32_t goldBullion = 0;
    std::int32_t bindgoldBullion = 0;

    AllResourcePointVO allResourcePointVo;
    AllHisResourcePointVO allHistoricalResourcePointVo;

    // 0 for an id that is not held.
    std::int32_t getPoint(std::int32_t id) const;
    std::int64_t gethistoricalResourcePoint(std::int32_t id) const;
    // The item table's name of the id; none (and an error line) without an item row.
    std::optional<std::string> getPointName(std::int32_t id) const;

    // Stores a held balance and raises its currency notification; RESOURCEPOINT_UPDATA for any id.
    void SetNumById(std::int32_t id, std::int32_t value, std::int64_t total);
    // Works out and tells the gain of one balance against the balance still held; stores nothing
    // in the balances (experience rewrites the role record's exp and lastLevel).
    void UpdatePoint(std::int32_t pointid, std::int32_t pointNum, std::int64_t total);
    void updateAllPoint();

    // The balances of every held id, in id order (for printing).
    struct Held {
        std::int32_t id;
        std::int32_t value;
        std::int64_t total;
    };
    std::vector<Held> HeldBalances() const;

    // Zeroes the counters and the balances; the totals stay until the next message overwrites them.
    void Reset() override;
};
