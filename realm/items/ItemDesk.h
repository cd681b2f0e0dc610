#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Frames.h"

namespace realm {

class GameServer;

// The realm's item traffic. At every role login (1002) or creation (1007) the server tells the
// bag cells (7003: 40 cells, 2 bought), the warehouse cells (7015: 12, none bought) and the item
// list (7000) over all five places: props in stacks, equipment with a high-grade recast line, an
// inscription, a special effect and a refine level, a soul stone, and two worn pieces. It answers
// the uses (7004, then the changed record in 7000 or the delete in 7001), wearing and taking off
// (7008, 7009), locking (7012, 7013), the bag sort (7005), discarding (7001) and the automatic
// switches (7010). Requests for cells it does not hold go unanswered.
class ItemDesk {
public:
    struct Attribute {
        std::int32_t key = 0;
        std::int32_t value = 0;
        std::int32_t mul = 0;
    };
    // One held record as the item list writes it; `type` is the item table row's.
    struct Item {
        std::int32_t index = 0;
        std::int32_t itemId = 0;
        std::int32_t num = 0;
        std::int32_t bind = 0;
        std::int32_t locked = 0;
        std::int32_t sellDttm = 0;
        std::int32_t type = 1;
        // Equipment.
        std::int32_t slot = 0;
        std::int32_t enhance = 0;
        std::vector<Attribute> attributes;
        std::vector<Attribute> recast;
        std::vector<Attribute> inscription;
        std::int32_t inscriptionItemId = 0;
        std::int32_t speId = 0;
        std::int32_t refineLv = 0;
        // Soul stones.
        std::vector<Attribute> soulStoneAttributes;
        std::string soulStoneAttrIds;
    };

    // The demo's items, the ids those of the fixture item table.
    static std::vector<Item> Demo();
    static constexpr std::int32_t kBagCells = 40;
    static constexpr std::int32_t kBagPurchases = 2;
    static constexpr std::int32_t kWarehouseCells = 12;

    explicit ItemDesk(std::vector<Item> items) : items_(std::move(items)) {}

    // Tells and answers from now on; the server keeps this object, which must outlive its
    // connections.
    void AttachTo(GameServer& server);

    // The payloads, command id first.
    static Bytes ItemList(const std::vector<Item>& items);
    static Bytes ItemRecord(const Item& item);
    static Bytes ItemDelete(std::int32_t index);
    static Bytes Cells(std::int32_t commandId, std::int32_t cells, std::int32_t purchases);
    static Bytes UseAnswer(bool success, std::int32_t itemId, std::int32_t count);

    // The held records, by cell.
    std::vector<Item> Held() const;

    // Gives the bag that many of a prop, as a shop or a compose does: onto the first bag stack of
    // the item, else into the first free bag cell. The item list (7000) of the changed record to
    // send; none when the bag has no free cell or the count is not positive.
    std::optional<Bytes> Gain(std::int32_t itemId, std::int32_t count);

private:
    void OnPayload(GameServer& server, const Bytes& payload);
    Item* At(std::int32_t index);
    std::int32_t FreeBagCell() const;

    mutable std::mutex mutex_;
    std::vector<Item> initial_;
    std::vector<Item> items_;
    // Open bag cells and purchases made since the login; a purchase opens five more.
    std::int32_t bagCells_ = kBagCells;
    std::int32_t bagPurchases_ = kBagPurchases;
};

}  // namespace realm
