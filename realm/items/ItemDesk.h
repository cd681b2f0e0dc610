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
// switches (7010). The warehouse: a move in (7006) or out (7007) takes the first free cell of the
// other place and comes back as the record at its new cell (7000) and the delete of its old one
// (7001); the warehouse sort (7014) as the bag's; a cell purchase (7015) opens four more cells, up
// to kWarehouseMostCells. Requests for cells it does not hold, or with no free cell to go to, go
// unanswered.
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
    // 12 cells and four for each of the four cell prices of the fixture's table.
    static constexpr std::int32_t kWarehouseMostCells = 28;
    // The demo's items with a few more in the warehouse, as the realm's executable serves them.
    static std::vector<Item> DemoWithWarehouse();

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

private:
    void OnPayload(GameServer& server, const Bytes& payload);
    Item* At(std::int32_t index);
    std::int32_t FreeBagCell() const;
    std::int32_t FreeWarehouseCell() const;
    // Moves the record to the cell and answers with it there and the delete of its old cell.
    void Move(Item& item, std::int32_t to, std::vector<Bytes>& answers);
    // The records of the place from `first` to `last` move to its first cells by item id; emptied
    // cells are deleted.
    void SortPlace(std::int32_t first, std::int32_t last, std::vector<Bytes>& answers);

    mutable std::mutex mutex_;
    std::vector<Item> initial_;
    std::vector<Item> items_;
    // Open bag cells and purchases made since the login; a purchase opens five more.
    std::int32_t bagCells_ = kBagCells;
    std::int32_t bagPurchases_ = kBagPurchases;
    std::int32_t storeCells_ = kWarehouseCells;
    std::int32_t storePurchases_ = 0;
};

}  // namespace realm
