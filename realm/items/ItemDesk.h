#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's item traffic. At every role login (1002) or creation (1007) the server tells the
// bag cells (7003: 40 cells, 2 bought), the warehouse cells (7015: 12, none bought) and the item
// list (7000) over all five places: props in stacks, equipment with a high-grade recast line, an
// inscription, a special effect and a refine level, a soul stone, and two worn pieces. It answers
// the uses (7004, then the changed record in 7000 or the delete in 7001), wearing and taking off
// (7008, 7009), locking (7012, 7013), the bag sort (7005), discarding (7001), selling and
// decomposing an unlocked bag piece (7023, 7024: the cell's delete), merging the bag stacks of an
// item (7026: the filled stacks, then the deletes of the emptied ones) and the automatic switches
// (7010). A bulk sale or decomposition (7011) takes every unlocked bag piece of its quality group
// (0 white, 1 green, 2 blue) away. The warehouse: a move in (7006) or out (7007) takes the first
// free cell of the other place and comes back as the record at its new cell (7000) and the delete
// of its old one (7001); the warehouse sort (7014) as the bag's; a cell purchase (7015) opens four
// more cells, up to kWarehouseMostCells. Requests for cells it does not hold, or with no free cell
// to go to, go unanswered.
class ItemDesk : public Desk {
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
        // The item table row's stack limit, which a merge fills stacks up to; 0 for none.
        std::int32_t max = 0;
        // The item table row's quality, which the bulk sale and decompositions (7011) go by.
        std::int32_t quality = 0;
        // Equipment.
        std::int32_t slot = 0;
        std::int32_t enhance = 0;
        std::vector<Attribute> attributes;
        // A rolled wash not yet kept, and the washes of the day.
        std::vector<Attribute> wash;
        std::int32_t clearCount = 0;
        std::vector<Attribute> recast;
        // A rolled recast not yet kept, and the recasts of the day.
        std::vector<Attribute> recastPending;
        std::int32_t recastCount = 0;
        std::vector<Attribute> inscription;
        std::int32_t inscriptionItemId = 0;
        std::int32_t speId = 0;
        std::int32_t refineLv = 0;
        // Soul stones: whether made with colour stones, the main and extra attributes, a washing
        // not yet kept of each, one affix per affix slot (0 an empty slot) and the attribute ids.
        // A stone's cell is its `slot`.
        std::int32_t colorStone = 0;
        std::vector<Attribute> soulStoneAttributes;
        std::vector<Attribute> soulStoneExtraAttributes;
        std::vector<Attribute> soulStoneWash;
        std::vector<Attribute> soulStoneExtraWash;
        std::vector<std::int32_t> soulStoneAffixes;
        std::string soulStoneAttrIds;
    };

    // The demo's items, the ids those of the fixture item table.
    // Stackable records (stack limit 99) for the given bag cells, each {cell, item id, count}.
    struct Stack {
        std::int32_t index;
        std::int32_t itemId;
        std::int32_t num;
    };
    static std::vector<Item> Stacks(std::initializer_list<Stack> stacks);
    static std::vector<Item> Demo();
    static constexpr std::int32_t kBagCells = 40;
    static constexpr std::int32_t kBagPurchases = 2;
    static constexpr std::int32_t kWarehouseCells = 12;
    // 12 cells and four for each of the four cell prices of the fixture's table.
    static constexpr std::int32_t kWarehouseMostCells = 28;
    // The demo's items with a few more in the warehouse, as the realm's executable serves them.
    static std::vector<Item> DemoWithWarehouse();

    // The bag scenario's role: the demo's items with the bag filled to 60 records in 65 cells
    // (one cell left empty before the last record), a spare weapon of level 30 and the weapon slot
    // empty, and 13 records in the 12 temporary cells.
    static std::vector<Item> FullBag();
    static constexpr std::int32_t kFullBagCells = 65;

    explicit ItemDesk(std::vector<Item> items, std::int32_t bagCells = kBagCells)
        : items_(std::move(items)), loginBagCells_(bagCells), bagCells_(bagCells) {}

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

    // A gain the server tells of by itself: the item takes the first free bag cell and the payloads
    // to send are its record (7000) and the gain (7005); none when the bag is full.
    std::vector<Bytes> Gain(Item item);
    static Bytes GainMessage(std::int32_t index, std::int32_t count);
    // Gives the bag that many of a prop, as a shop or a compose does: onto the first bag stack of
    // the item, else into the first free bag cell. The item list (7000) of the changed record to
    // send; none when the bag has no free cell or the count is not positive.
    std::optional<Bytes> Gain(std::int32_t itemId, std::int32_t count);
    // Puts the record in its cell (a worn cell, 3000 + slot), in place of what was there: the item
    // list (7000) of it to send.
    Bytes Put(Item item);
    // How many of the item the bag holds, over its stacks.
    std::int32_t BagCount(std::int32_t itemId) const;
    // Takes that many of the item from the bag's stacks in cell order: the changed records (7000)
    // and the deletes (7001) to send; none, and nothing taken, when the bag holds fewer.
    std::optional<std::vector<Bytes>> Take(std::int32_t itemId, std::int32_t count);
    // Takes the record of the cell away: its delete (7001) to send; none when the cell is empty.
    std::optional<Bytes> Remove(std::int32_t index);

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    Item* At(std::int32_t index);
    std::int32_t FreeBagCell() const;
    std::int32_t FreeWarehouseCell() const;
    // Moves the record to the cell and answers with it there and the delete of its old cell.
    void Move(Item& item, std::int32_t to, std::vector<Bytes>& answers);
    // The records of the place from `first` to `last` move to its first cells by item id; emptied
    // cells are deleted.
    void SortPlace(std::int32_t first, std::int32_t last, std::vector<Bytes>& answers);

    std::vector<Item> initial_;
    std::vector<Item> items_;
    // Open bag cells at login, and since the login with the purchases made; a purchase opens five
    // more.
    std::int32_t loginBagCells_ = kBagCells;
    std::int32_t bagCells_ = kBagCells;
    std::int32_t bagPurchases_ = kBagPurchases;
    std::int32_t storeCells_ = kWarehouseCells;
    std::int32_t storePurchases_ = 0;
};

}  // namespace realm
