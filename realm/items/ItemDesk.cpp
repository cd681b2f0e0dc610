/*
 * Keeps the items as one flat list in which a record's index says where it lies: 1 to 1000 the
 * bag, 1001 to 2000 the temporary bag, 2001 to 3000 the warehouse, 3001 to 4000 the worn pieces. A
 * login restores the list captured by AttachTo and resets the cell counts. OnPayload then changes
 * records under mutex_ and sends the changed records and deleted cells after releasing it. Gain,
 * Put, Remove and Take make changes for callers, who send the returned messages themselves. At,
 * Move, SortPlace and the free-cell searches take no lock and rely on the caller holding it.
 */
#include "realm/items/ItemDesk.h"

#include <algorithm>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

// Keeps the low eight bits only, so 256 would be written as 0.
Bytes Byte(std::int32_t value) { return Bytes{static_cast<std::uint8_t>(value)}; }

// An int16 count, then a key byte and a signed varint value per entry. The entry's mul is not
// written here; Recast is the form that carries it.
Bytes Attributes(const std::vector<ItemDesk::Attribute>& list) {
    Bytes out = Int16LE(static_cast<std::int16_t>(list.size()));
    for (const ItemDesk::Attribute& entry : list) {
        const Bytes key = Byte(entry.key);
        const Bytes value = SignedVarint(entry.value);
        out.insert(out.end(), key.begin(), key.end());
        out.insert(out.end(), value.begin(), value.end());
    }
    return out;
}

// Here the key is a signed varint instead of a byte, and mul follows the value as one byte.
Bytes Recast(const std::vector<ItemDesk::Attribute>& list) {
    Bytes out = Int16LE(static_cast<std::int16_t>(list.size()));
    for (const ItemDesk::Attribute& entry : list) {
        const Bytes entryBytes =
            Concat({SignedVarint(entry.key), SignedVarint(entry.value), Byte(entry.mul)});
        out.insert(out.end(), entryBytes.begin(), entryBytes.end());
    }
    return out;
}

// The two types for which ItemRecord writes a tail. kEquipment also decides what can be worn, sold
// or decomposed.
constexpr std::int32_t kEquipment = 2;
constexpr std::int32_t kSoulStone = 4;
// The worn cell of slot 1; slot n lies at 3000 + n.
constexpr std::int32_t kWornFirst = 3001;
constexpr std::int32_t kWarehouseFirst = 2001;
constexpr std::int32_t kWarehouseLast = 3000;

}  // namespace

// Sets only cell, item, number and a stack limit of 99; the other fields keep the defaults of
// Item.
std::vector<ItemDesk::Item> ItemDesk::Stacks(std::initializer_list<Stack> stacks) {
    std::vector<Item> items;
    for (const Stack& stack : stacks) {
        Item item;
        item.index = stack.index;
        item.itemId = stack.itemId;
        item.num = stack.num;
        item.max = 99;
        items.push_back(item);
    }
    return items;
}

// Puts records in each place, so that moves between them can be tried: bag cells 1 to 3, temporary
// cell 1001, warehouse cell 2001, worn cells 3001 and 3002, and the soul stone at 4001.
std::vector<ItemDesk::Item> ItemDesk::Demo() {
    Item pills;  // the double-experience pill, a stack in the bag
    pills.index = 1;
    pills.itemId = 105148;
    pills.num = 7;
    Item potions;
    potions.index = 2;
    potions.itemId = 200011;
    potions.num = 20;
    potions.bind = 1;
    Item sword;  // a spare weapon in the bag
    sword.index = 3;
    sword.itemId = 300101;
    sword.num = 1;
    sword.type = kEquipment;
    sword.slot = 1;
    sword.enhance = 3;
    sword.attributes = {{1, 120, 0}, {2, 40, 0}};
    sword.recast = {{11, 30, 1}, {12, 45, 2}, {13, 15, 1}};
    sword.recastCount = 3;
    sword.inscription = {{3, 25, 0}};
    sword.inscriptionItemId = 200010;
    sword.speId = 1;
    sword.refineLv = 2;
    Item found;  // waiting in the temporary bag
    found.index = 1001;
    found.itemId = 200011;
    found.num = 3;
    Item stored;
    stored.index = 2001;
    stored.itemId = 200099;
    stored.num = 1;
    Item weapon;
    weapon.index = 3001;
    weapon.itemId = 300101;
    weapon.num = 1;
    weapon.type = kEquipment;
    weapon.slot = 1;
    weapon.enhance = 5;
    // Key 1 stands here twice on purpose of the list form: the entries are sent as three separate
    // ones, and 150 and 20 are not added up.
    weapon.attributes = {{1, 150, 0}, {1, 20, 0}, {2, 50, 0}};
    weapon.recast = {{11, 30, 2}, {12, 45, 1}};
    weapon.recastCount = 2;
    weapon.inscription = {{3, 25, 0}};
    weapon.inscriptionItemId = 200010;
    weapon.speId = 1;
    weapon.refineLv = 2;
    Item clothes;
    clothes.index = 3002;
    clothes.itemId = 300201;
    clothes.num = 1;
    clothes.type = kEquipment;
    clothes.slot = 2;
    clothes.attributes = {{4, 80, 0}};
    Item stone;
    stone.index = 4001;
    stone.itemId = 400101;
    stone.num = 1;
    stone.type = kSoulStone;
    stone.soulStoneAttributes = {{5, 100, 0}};
    stone.soulStoneAttrIds = "5|7|9,12";
    return {pills, potions, sword, found, stored, weapon, clothes, stone};
}

// Fills bag cells 1 to 61 except 30, which makes 60 records, and temporary cells 1001 to 1013.
// With at least 30 bag cells open, cell 30 is the first that FreeBagCell finds.
std::vector<ItemDesk::Item> ItemDesk::FullBag() {
    std::vector<Item> items = Demo();
    // The spare weapon in the bag is one the demo role can wear (level 30), and the weapon slot is
    // empty, for the bag's weapon to be worn.
    for (Item& item : items)
        if (item.index == 3) item.itemId = 300104;
    items.erase(
        std::remove_if(items.begin(), items.end(), [](const Item& item) { return item.index == kWornFirst; }),
        items.end());
    Item odds;
    odds.index = 4;
    odds.itemId = 200099;
    odds.num = 1;
    // A limit of 1 keeps these apart in a merge: each cell gets one back and none is emptied.
    odds.max = 1;
    items.push_back(odds);
    constexpr std::int32_t kGap = 30;
    constexpr std::int32_t kLast = 61;
    for (std::int32_t cell = 5; cell <= kLast; ++cell) {
        if (cell == kGap) continue;
        Item odds;
        odds.index = cell;
        odds.itemId = 200099;
        odds.num = 1;
        odds.max = 1;
        items.push_back(odds);
    }
    constexpr std::int32_t kFound[] = {200011, 105148, 200099};
    for (std::int32_t cell = 1002; cell <= 1013; ++cell) {
        Item found;
        found.index = cell;
        // The remainder walks through the three ids: 1002 gives 200011, 1003 gives 105148, 1004
        // gives 200099, and so on up to 1013.
        found.itemId = kFound[cell % 3];
        found.num = 1;
        items.push_back(found);
    }
    // Runs after all records are in the list, so the stacks from Demo and the temporary ones get
    // the same limit.
    for (Item& item : items)
        if (item.itemId == 200011 || item.itemId == 105148) item.max = 99;
    return items;
}

std::vector<ItemDesk::Item> ItemDesk::DemoWithWarehouse() {
    std::vector<Item> items = Demo();
    // Potions and a spare pair of clothes stored after the odds and ends of cell 2001.
    Item potions;
    potions.index = 2002;
    potions.itemId = 200011;
    potions.num = 5;
    Item clothes;
    clothes.index = 2003;
    clothes.itemId = 300201;
    clothes.num = 1;
    clothes.type = kEquipment;
    clothes.slot = 2;
    clothes.attributes = {{4, 60, 0}};
    items.push_back(potions);
    items.push_back(clothes);
    return items;
}

// Common fields first, then a tail that depends on type; types other than the two below end after
// sellDttm. The type itself is not written, so the reader has to know from elsewhere which tail
// follows, and a wrong type here would shift every record after it in the list.
Bytes ItemDesk::ItemRecord(const Item& item) {
    Bytes out = Concat({SignedVarint(item.index), SignedVarint(item.itemId), SignedVarint(item.num),
                        Byte(item.bind), Byte(item.locked), SignedVarint(item.sellDttm)});
    Bytes tail;
    if (item.type == kEquipment) {
        tail = Concat({SignedVarint(item.enhance), Attributes(item.attributes), Attributes(item.wash),
                       SignedVarint(item.clearCount), SignedVarint(item.recastCount), Recast(item.recast),
                       Recast(item.recastPending), Attributes(item.inscription),
                       SignedVarint(item.inscriptionItemId), SignedVarint(item.speId),
                       SignedVarint(item.refineLv)});
    } else if (item.type == kSoulStone) {
        Bytes affixes = Int16LE(static_cast<std::int16_t>(item.soulStoneAffixes.size()));
        for (const std::int32_t affix : item.soulStoneAffixes) {
            const Bytes value = SignedVarint(affix);
            affixes.insert(affixes.end(), value.begin(), value.end());
        }
        tail = Concat({SignedVarint(item.colorStone), Attributes(item.soulStoneAttributes),
                       Attributes(item.soulStoneExtraAttributes), Attributes(item.soulStoneWash),
                       Attributes(item.soulStoneExtraWash), affixes, Text(item.soulStoneAttrIds)});
    }
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Serves for the whole list at login as well as for one or a few changed records later; the int16
// count tells how many follow.
Bytes ItemDesk::ItemList(const std::vector<Item>& items) {
    Bytes body = Int16LE(static_cast<std::int16_t>(items.size()));
    for (const Item& item : items) {
        const Bytes record = ItemRecord(item);
        body.insert(body.end(), record.begin(), record.end());
    }
    return Payload(ProtocolOut::CMD_ITEM_LIST, body);
}

Bytes ItemDesk::ItemDelete(std::int32_t index) {
    return Payload(ProtocolOut::CMD_ITEM_DEL, SignedVarint(index));
}

// The bag and the warehouse share this body; only the command id tells them apart.
Bytes ItemDesk::Cells(std::int32_t commandId, std::int32_t cells, std::int32_t purchases) {
    return Payload(commandId, Concat({SignedVarint(cells), SignedVarint(purchases)}));
}

Bytes ItemDesk::UseAnswer(bool success, std::int32_t itemId, std::int32_t count) {
    return Payload(ProtocolOut::CMD_ITEM_USE,
                   Concat({Byte(success ? 1 : 0), SignedVarint(itemId), Int64LE(0), SignedVarint(count)}));
}

// Returns a copy made under the lock, so the caller can walk it while requests go on changing the
// desk.
std::vector<ItemDesk::Item> ItemDesk::Held() const {
    std::lock_guard lock(mutex_);
    return items_;
}

Bytes ItemDesk::GainMessage(std::int32_t index, std::int32_t count) {
    return Payload(ProtocolOut::CMD_ITEM_GET, Concat({SignedVarint(index), SignedVarint(count)}));
}

// Gives the item a cell of its own, overwriting the index it came with, and does not join it to a
// stack as the other Gain does. The result is empty when no bag cell is free or num is not
// positive; otherwise the record comes first and then the message naming its cell.
std::vector<Bytes> ItemDesk::Gain(Item item) {
    std::lock_guard lock(mutex_);
    const std::int32_t free = FreeBagCell();
    if (free == 0 || item.num <= 0) return {};
    item.index = free;
    items_.push_back(item);
    return {ItemList({item}), GainMessage(item.index, item.num)};
}

// Trusts item.index as given: a record already in that cell is overwritten, otherwise the item is
// appended. This keeps one record per cell.
Bytes ItemDesk::Put(Item item) {
    std::lock_guard lock(mutex_);
    if (Item* held = At(item.index))
        *held = item;
    else
        items_.push_back(item);
    return ItemList({item});
}

std::optional<Bytes> ItemDesk::Remove(std::int32_t index) {
    std::lock_guard lock(mutex_);
    const auto found =
        std::find_if(items_.begin(), items_.end(), [index](const Item& item) { return item.index == index; });
    // An empty cell gives nullopt, so the caller has no deletion to send.
    if (found == items_.end()) return std::nullopt;
    items_.erase(found);
    return ItemDelete(index);
}

// The pointer leads into items_, so an erase or push_back can leave it dangling. Callers read what
// they need from it before they change the vector.
ItemDesk::Item* ItemDesk::At(std::int32_t index) {
    const auto found =
        std::find_if(items_.begin(), items_.end(), [index](const Item& item) { return item.index == index; });
    return found == items_.end() ? nullptr : &*found;
}

// Searches the opened cells only: with storeCells_ at 8 these are 2001 to 2008. 0 means full,
// which no warehouse cell number can be.
std::int32_t ItemDesk::FreeWarehouseCell() const {
    for (std::int32_t cell = kWarehouseFirst; cell < kWarehouseFirst + storeCells_; ++cell) {
        const bool used = std::any_of(items_.begin(), items_.end(),
                                      [cell](const Item& item) { return item.index == cell; });
        if (!used) return cell;
    }
    return 0;
}

// Expects an empty target cell; the callers pass one from the free-cell searches. The old index is
// saved first because the deletion still needs it after the record has changed.
void ItemDesk::Move(Item& item, std::int32_t to, std::vector<Bytes>& answers) {
    const std::int32_t from = item.index;
    item.index = to;
    answers.push_back(ItemList({item}));
    answers.push_back(ItemDelete(from));
}

// Packs the records of one range into its first cells by item id. Records in cells 2, 5 and 9 end
// up in 1, 2 and 3, and the deletions name 5 and 9; cell 2 is not deleted, as a sorted record now
// fills it.
void ItemDesk::SortPlace(std::int32_t first, std::int32_t last, std::vector<Bytes>& answers) {
    std::vector<Item*> place;
    for (Item& item : items_)
        if (item.index >= first && item.index <= last) place.push_back(&item);
    // Sorts pointers, so items_ keeps its own order and only the indexes change. Being stable, it
    // leaves records with the same item id in the order they have in items_.
    std::stable_sort(place.begin(), place.end(),
                     [](const Item* a, const Item* b) { return a->itemId < b->itemId; });
    std::vector<std::int32_t> before;
    // The old cells have to be noted before the loop below overwrites them.
    for (const Item* item : place) before.push_back(item->index);
    std::vector<Item> sorted;
    for (std::size_t i = 0; i < place.size(); ++i) {
        place[i]->index = first + static_cast<std::int32_t>(i);
        sorted.push_back(*place[i]);
    }
    answers.push_back(ItemList(sorted));
    // The first cell after the packed ones; old cells below it are in use again and need no
    // deletion.
    const std::int32_t end = first + static_cast<std::int32_t>(place.size());
    for (const std::int32_t old : before)
        if (old >= end) answers.push_back(ItemDelete(old));
}

// Finds the lowest unused cell, so gaps fill before the end of the bag. 0 means no cell up to
// bagCells_ is free.
std::int32_t ItemDesk::FreeBagCell() const {
    for (std::int32_t cell = 1; cell <= bagCells_; ++cell) {
        const bool used = std::any_of(items_.begin(), items_.end(),
                                      [cell](const Item& item) { return item.index == cell; });
        if (!used) return cell;
    }
    return 0;
}

void ItemDesk::AttachTo(GameServer& server) {
    {
        std::lock_guard lock(mutex_);
        // The list as it stands at this moment is what each login returns to, so items put in
        // before attaching come back and later ones do not.
        initial_ = items_;
    }
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::vector<Item> items;
        {
            // Every login starts from the demo's items again.
            std::lock_guard lock(mutex_);
            items_ = initial_;
            // Copied so that the list can be sent after the lock is released.
            items = items_;
            bagCells_ = loginBagCells_;
            bagPurchases_ = kBagPurchases;
            storeCells_ = kWarehouseCells;
            storePurchases_ = 0;
        }
        // These counts are the same values the block above has just set, so desk and receiver
        // start from equal numbers.
        to.Send(Cells(ProtocolOut::CMD_BAG_UNLOCK, loginBagCells_, kBagPurchases));
        to.Send(Cells(ProtocolOut::CMD_ITEM_STORE_OPEN, kWarehouseCells, 0));
        to.Send(ItemList(items));
    });
    server.On(
        {ProtocolIn::CMD_ITEM_USE, ProtocolIn::CMD_ITEM_EQUIP, ProtocolIn::CMD_ITEM_UNEQUIP,
         ProtocolIn::CMD_EQUIP_LOCK, ProtocolIn::CMD_EQUIP_UNLOCK, ProtocolIn::CMD_ITEM_DEL,
         ProtocolIn::CMD_EQUIP_SELL, ProtocolIn::CMD_EQUIP_BREAK, ProtocolIn::CMD_ITEM_MERGE,
         ProtocolIn::CMD_ITEM_SORT, ProtocolIn::CMD_ITEM_SORT_STORE, ProtocolIn::CMD_ITEM_BAG_TO_STORE,
         ProtocolIn::CMD_ITEM_STORE_TO_BAG, ProtocolIn::CMD_ITEM_STORE_OPEN, ProtocolIn::CMD_BAG_UNLOCK,
         ProtocolIn::CMD_TMP_ITEM_FETCHALL, ProtocolIn::CMD_ITEM_AUTO, ProtocolIn::CMD_ITEM_ALL_BREAK},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

// Handles all item requests under one lock. A request that does not fit breaks out of its case
// before any record changes, mostly without an answer; a use of more than the stack holds is told
// as failed.
void ItemDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    std::vector<Bytes> answers;
    {
        std::lock_guard lock(mutex_);
        // The int32 after the two-byte command id. Cases that name a cell use it through At, so a
        // non-null item also proves that *cell can be read; cases without a cell ignore it.
        const std::optional<std::int32_t> cell = Int32At(payload, 2);
        switch (id) {
            case ProtocolIn::CMD_ITEM_USE: {
                const std::optional<std::int32_t> count = Int32At(payload, 6);
                Item* item = cell ? At(*cell) : nullptr;
                if (!item || !count || *count <= 0 || *cell > 1000) break;
                // With 7 pills in the cell, using 8 answers failure and leaves the 7, using 5
                // sends the record with 2, and using 7 deletes the cell.
                const bool enough = item->num >= *count;
                answers.push_back(UseAnswer(enough, item->itemId, *count));
                if (!enough) break;
                item->num -= *count;
                if (item->num > 0) {
                    answers.push_back(ItemList({*item}));
                } else {
                    answers.push_back(ItemDelete(item->index));
                    // The distance from data() is the record's position in the vector. The
                    // deletion above is built first because it still reads the item.
                    items_.erase(items_.begin() + (item - items_.data()));
                }
                break;
            }
            case ProtocolIn::CMD_ITEM_EQUIP: {
                // The piece goes to its slot's worn cell; a piece worn there takes its bag cell.
                Item* item = cell ? At(*cell) : nullptr;
                if (!item || item->type != kEquipment || *cell > 1000) break;
                const std::int32_t bagCell = item->index;
                // Slot 1 gives 3001, slot 2 gives 3002.
                const std::int32_t wornCell = kWornFirst - 1 + item->slot;
                // Looked up before the new piece moves, since afterwards two records would carry
                // the worn cell's index for a moment.
                Item* worn = At(wornCell);
                std::vector<Item> changed;
                if (worn) {
                    worn->index = bagCell;
                    changed.push_back(*worn);
                }
                item->index = wornCell;
                changed.push_back(*item);
                answers.push_back(ItemList(changed));
                // In a swap the old piece fills the bag cell, so deleting that cell would remove
                // it at the receiver; only a move to an empty slot leaves the cell empty.
                if (!worn) answers.push_back(ItemDelete(bagCell));
                break;
            }
            case ProtocolIn::CMD_ITEM_UNEQUIP: {
                Item* item = cell ? At(*cell) : nullptr;
                const std::int32_t free = FreeBagCell();
                // Only worn cells, 3001 to 4000, can be taken off, and only while the bag has
                // room.
                if (!item || *cell <= 3000 || *cell > 4000 || free == 0) break;
                item->index = free;
                answers.push_back(ItemList({*item}));
                answers.push_back(ItemDelete(*cell));
                break;
            }
            case ProtocolIn::CMD_EQUIP_LOCK:
            case ProtocolIn::CMD_EQUIP_UNLOCK: {
                Item* item = cell ? At(*cell) : nullptr;
                if (!item) break;
                // The flag keeps a piece from being sold or decomposed, singly or by quality.
                item->locked = id == ProtocolIn::CMD_EQUIP_LOCK ? 1 : 0;
                answers.push_back(ItemList({*item}));
                break;
            }
            case ProtocolIn::CMD_ITEM_DEL: {
                Item* item = cell ? At(*cell) : nullptr;
                if (!item) break;
                items_.erase(items_.begin() + (item - items_.data()));
                // Uses the requested cell, because the item pointer is no longer valid after the
                // erase.
                answers.push_back(ItemDelete(*cell));
                break;
            }
            case ProtocolIn::CMD_EQUIP_SELL:
            case ProtocolIn::CMD_EQUIP_BREAK: {
                // A bag piece that is not locked is sold or decomposed: its cell empties.
                Item* item = cell ? At(*cell) : nullptr;
                if (!item || *cell > 1000 || item->type != kEquipment || item->locked != 0) break;
                items_.erase(items_.begin() + (item - items_.data()));
                answers.push_back(ItemDelete(*cell));
                break;
            }
            case ProtocolIn::CMD_ITEM_MERGE: {
                // The bag stacks of the cell's item (and binding) fill up from the named cell on, the
                // other stacks by cell; stacks left empty are deleted.
                Item* target = cell ? At(*cell) : nullptr;
                if (!target || *cell > 1000) break;
                // The named stack goes in first, and the sort below starts behind it, so it is
                // filled before the others.
                std::vector<Item*> stacks{target};
                for (Item& item : items_)
                    if (&item != target && item.index >= 1 && item.index <= 1000 &&
                        item.itemId == target->itemId && item.bind == target->bind)
                        stacks.push_back(&item);
                if (stacks.size() < 2) break;
                std::sort(stacks.begin() + 1, stacks.end(),
                          [](const Item* a, const Item* b) { return a->index < b->index; });
                std::int32_t total = 0;
                for (const Item* stack : stacks) total += stack->num;
                std::vector<Item> changed;
                std::vector<std::int32_t> emptied;
                for (Item* stack : stacks) {
                    // The named stack's max is the limit for all of them. With 99, stacks of 60,
                    // 50 and 20 total 130 and become 99, 31 and 0. Without a max the first stack
                    // takes the whole total and the rest are emptied.
                    const std::int32_t cap = target->max > 0 ? target->max : total;
                    stack->num = std::min(total, cap);
                    total -= stack->num;
                    if (stack->num > 0)
                        changed.push_back(*stack);
                    else
                        emptied.push_back(stack->index);
                }
                // The pointers in stacks do not outlive this erase, which is why the loop above
                // collected copies of the changed records and the indexes of the emptied ones.
                items_.erase(std::remove_if(items_.begin(), items_.end(),
                                            [&emptied](const Item& item) {
                                                return item.index <= 1000 &&
                                                       std::find(emptied.begin(), emptied.end(),
                                                                 item.index) != emptied.end();
                                            }),
                             items_.end());
                answers.push_back(ItemList(changed));
                for (const std::int32_t old : emptied) answers.push_back(ItemDelete(old));
                break;
            }
            case ProtocolIn::CMD_ITEM_SORT:
                // The bag's records move to cells 1, 2, ... by item id; emptied cells are deleted.
                SortPlace(1, 1000, answers);
                break;
            case ProtocolIn::CMD_ITEM_SORT_STORE:
                // Covers the full warehouse range, whatever number of cells is open.
                SortPlace(kWarehouseFirst, kWarehouseLast, answers);
                break;
            case ProtocolIn::CMD_ITEM_BAG_TO_STORE: {
                Item* item = cell ? At(*cell) : nullptr;
                const std::int32_t free = FreeWarehouseCell();
                if (!item || *cell < 1 || *cell > 1000 || free == 0) break;
                Move(*item, free, answers);
                break;
            }
            case ProtocolIn::CMD_ITEM_STORE_TO_BAG: {
                Item* item = cell ? At(*cell) : nullptr;
                const std::int32_t free = FreeBagCell();
                // The item must come from the warehouse range; a full bag leaves it where it is.
                if (!item || *cell < kWarehouseFirst || *cell > kWarehouseLast || free == 0) break;
                Move(*item, free, answers);
                break;
            }
            case ProtocolIn::CMD_ITEM_STORE_OPEN: {
                // Cells open four at a time, and a step that would pass kWarehouseMostCells is
                // refused whole, with neither count changed.
                if (storeCells_ + 4 > kWarehouseMostCells) break;
                storeCells_ += 4;
                ++storePurchases_;
                answers.push_back(Cells(ProtocolOut::CMD_ITEM_STORE_OPEN, storeCells_, storePurchases_));
                break;
            }
            case ProtocolIn::CMD_BAG_UNLOCK: {
                // The new cells can be used at once, since FreeBagCell searches up to bagCells_.
                bagCells_ += 5;
                ++bagPurchases_;
                answers.push_back(Cells(ProtocolOut::CMD_BAG_UNLOCK, bagCells_, bagPurchases_));
                break;
            }
            case ProtocolIn::CMD_TMP_ITEM_FETCHALL: {
                // The temporary records take the free bag cells in their order, while there are any;
                // their temporary cells are deleted after the changed records have gone out.
                std::vector<Item> moved;
                std::vector<std::int32_t> emptied;
                std::vector<Item*> temp;
                for (Item& item : items_)
                    if (item.index > 1000 && item.index <= 2000) temp.push_back(&item);
                std::sort(temp.begin(), temp.end(),
                          [](const Item* a, const Item* b) { return a->index < b->index; });
                for (Item* item : temp) {
                    // Searched anew for each record, because the one just moved now occupies its
                    // cell. With cells 4 and 6 free, records 1001, 1002 and 1003 give 1001 to 4
                    // and 1002 to 6, while 1003 stays.
                    const std::int32_t free = FreeBagCell();
                    if (free == 0) break;
                    emptied.push_back(item->index);
                    item->index = free;
                    moved.push_back(*item);
                }
                if (moved.empty()) break;
                answers.push_back(ItemList(moved));
                for (const std::int32_t old : emptied) answers.push_back(ItemDelete(old));
                break;
            }
            case ProtocolIn::CMD_ITEM_AUTO: {
                if (payload.size() < 4) break;
                // Sends back the two bytes after the command id as they came; the desk keeps
                // nothing of them.
                answers.push_back(Payload(ProtocolOut::CMD_ITEM_AUTO, {payload[2], payload[3]}));
                break;
            }
            case ProtocolIn::CMD_ITEM_ALL_BREAK: {
                // White pieces are sold, green and blue ones decomposed; a locked piece stays.
                if (payload.size() < 3 || payload[2] > 2) break;
                // The request counts from 0 and the items from 1: bytes 0, 1 and 2 stand for
                // qualities 1, 2 and 3.
                const std::int32_t quality = payload[2] + 1;
                std::vector<std::int32_t> gone;
                for (const Item& item : items_)
                    if (item.index >= 1 && item.index <= 1000 && item.type == kEquipment &&
                        item.quality == quality && item.locked == 0)
                        gone.push_back(item.index);
                // The cells were collected first because erasing inside the loop over items_ would
                // invalidate it. Each erase shifts the records behind it, so At looks the next one
                // up again.
                for (const std::int32_t index : gone) {
                    items_.erase(items_.begin() + (At(index) - items_.data()));
                    answers.push_back(ItemDelete(index));
                }
                break;
            }
            default:
                break;
        }
    }
    // Sent after the lock is released, in the order the case built them: changed records ahead of
    // the cells they left.
    server.Send(answers);
}

// Adds to the first bag stack of the item in list order, or opens a new one in the lowest free
// cell. Nothing changes and nullopt comes back when count is not positive, or when a new stack is
// needed and the bag is full.
std::optional<Bytes> ItemDesk::Gain(std::int32_t itemId, std::int32_t count) {
    if (count <= 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    for (Item& item : items_)
        if (item.itemId == itemId && item.index >= 1 && item.index <= 1000) {
            item.num += count;
            return ItemList({item});
        }
    const std::int32_t free = FreeBagCell();
    if (free == 0) return std::nullopt;
    Item gained;
    gained.index = free;
    gained.itemId = itemId;
    gained.num = count;
    items_.push_back(gained);
    return ItemList({gained});
}

// Sums all bag stacks of the item; the temporary bag, the warehouse and worn pieces do not count,
// and Take draws on the same cells.
std::int32_t ItemDesk::BagCount(std::int32_t itemId) const {
    std::lock_guard lock(mutex_);
    std::int32_t count = 0;
    for (const Item& item : items_)
        if (item.itemId == itemId && item.index >= 1 && item.index <= 1000) count += item.num;
    return count;
}

// Takes from the lowest cells first. Taking 7 from 5 in cell 2 and 6 in cell 9 empties cell 2 and
// leaves 4 in cell 9; the answers are the record of cell 9, then the deletion of cell 2. A
// negative count, or more than the bag holds, gives nullopt.
std::optional<std::vector<Bytes>> ItemDesk::Take(std::int32_t itemId, std::int32_t count) {
    if (count < 0 || BagCount(itemId) < count) return std::nullopt;
    std::lock_guard lock(mutex_);
    std::vector<Item*> stacks;
    for (Item& item : items_)
        if (item.itemId == itemId && item.index >= 1 && item.index <= 1000) stacks.push_back(&item);
    std::sort(stacks.begin(), stacks.end(), [](const Item* a, const Item* b) { return a->index < b->index; });
    std::vector<Bytes> answers;
    // Emptied stacks are erased only after the loop, since stacks points into items_ and an erase
    // would shift the records under it.
    std::vector<std::int32_t> emptied;
    for (Item* item : stacks) {
        if (count == 0) break;
        const std::int32_t taken = std::min(count, item->num);
        item->num -= taken;
        count -= taken;
        if (item->num > 0)
            answers.push_back(ItemList({*item}));
        else
            emptied.push_back(item->index);
    }
    for (const std::int32_t index : emptied) {
        answers.push_back(ItemDelete(index));
        const auto held = [index](const Item& item) { return item.index == index; };
        items_.erase(std::remove_if(items_.begin(), items_.end(), held), items_.end());
    }
    return answers;
}

}  // namespace realm
