/*
 * Answers the client's requests about three drug slots and an HP pool, and sends scripted item
 * gains some seconds after a role enters. AttachTo registers two handlers: the role entry resets
 * the slots and pool and queues the gains with their due times, and OnPayload serves the three
 * commands. Step takes the due gains from the queue and lets the item desk turn each into
 * payloads. Slots, pool, queue and request log are shared between these paths, so they are touched
 * under mutex_, and answers are sent once it is released.
 */
#include "realm/items/MedicineDesk.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "core/net/ProtocolOut.h"
#include "realm/script/DueList.h"

namespace realm {

namespace {

constexpr std::int32_t kWield = 1;
constexpr std::int32_t kUnWield = 2;
// Held items in a cell above this index are left out of the counts in the medicine data.
constexpr std::int32_t kBagLast = 1000;

bool Listed(std::int32_t itemId) {
    return std::find(MedicineDesk::kItems.begin(), MedicineDesk::kItems.end(), itemId) !=
           MedicineDesk::kItems.end();
}

}  // namespace

// The seconds count from the role's entry, not from the gain before, so 8 and 12 put the drugs
// four seconds after the weapon.
std::vector<MedicineDesk::ScriptedGain> MedicineDesk::DemoGains() {
    ItemDesk::Item weapon;  // stronger than the worn 青锋剑
    weapon.itemId = 300104;
    weapon.num = 1;
    weapon.type = 2;
    weapon.slot = 1;
    weapon.enhance = 6;
    weapon.attributes = {{1, 400, 0}, {2, 150, 0}};
    ItemDesk::Item drugs;
    drugs.itemId = 200021;
    drugs.num = 5;
    return {{8, weapon}, {12, drugs}};
}

Bytes MedicineDesk::OpenMessage(const std::array<std::int32_t, 3>& slots, std::int32_t hp,
                                const std::vector<std::pair<std::int32_t, std::int32_t>>& counts) {
    // The number of pairs goes out as a fixed int16 ahead of them, unlike the varints around it.
    Bytes body = Concat({SignedVarint(slots[0]), SignedVarint(slots[1]), SignedVarint(slots[2]),
                         SignedVarint(hp), Int16LE(static_cast<std::int16_t>(counts.size()))});
    for (const auto& entry : counts) {
        const Bytes pair = Concat({SignedVarint(entry.first), SignedVarint(entry.second)});
        body.insert(body.end(), pair.begin(), pair.end());
    }
    return Payload(ProtocolOut::CMD_DRUG_OPNE, body);
}

Bytes MedicineDesk::EquipMessage(std::int32_t slot, std::int32_t itemId) {
    return Payload(ProtocolOut::CMD_DRUG_EQUIP, Concat({SignedVarint(slot), SignedVarint(itemId)}));
}

Bytes MedicineDesk::PoolMessage(std::int32_t hp) {
    return Payload(ProtocolOut::CMD_DRUG_HPPOOL, SignedVarint(hp));
}

void MedicineDesk::AttachTo(GameServer& server) {
    server_ = &server;
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::lock_guard lock(mutex_);
        // Each role entry starts over: gains still queued from an earlier entry are dropped, or
        // they would arrive on top of the new ones.
        slots_ = {};
        hp_ = kPoolStart;
        due_.clear();
        const auto now = std::chrono::steady_clock::now();
        // All due times are taken from the same instant, and each entry remembers the peer that
        // entered, which Step later sends to.
        for (const ScriptedGain& gain : gains_)
            due_.push_back({to.CurrentPeer(), now + SteadySeconds(gain.seconds), gain.item});
    });
    server.On(
        {ProtocolIn::CMD_DRUG_OPNE, ProtocolIn::CMD_DRUG_EQUIP, ProtocolIn::CMD_ITEM_USE},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

// The list is read only at a role entry, so a change here leaves gains already queued as they are.
void MedicineDesk::SetGains(std::vector<ScriptedGain> gains) { SetLocked(gains_, std::move(gains)); }

std::vector<MedicineDesk::Request> MedicineDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void MedicineDesk::Step() {
    GameServer* server = nullptr;
    bool print = false;
    const std::vector<Due> now = TakeDueNow(due_, server, print);
    // Without a server there is nobody to send to, so the step ends here.
    if (!server) return;
    for (const Due& due : now) {
        if (print)
            std::cout << "realm: gain of " << due.item.num << " × item " << due.item.itemId << std::endl;
        // One gain may need several payloads; they go to the peer stored with the gain, in the
        // order the item desk gives them.
        for (const Bytes& payload : items_.Gain(due.item)) server->SendTo(due.peer, payload);
    }
}

void MedicineDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    std::vector<Bytes> answers;
    std::string line;
    bool print = false;
    if (id == ProtocolIn::CMD_DRUG_OPNE) {
        std::vector<std::pair<std::int32_t, std::int32_t>> counts;
        // The item desk is asked before mutex_ is taken, so this desk's lock is not held during
        // the call.
        for (const ItemDesk::Item& item : items_.Held()) {
            // Stacks are not merged: two cells with 5 and 3 of item 200021 give two pairs for the
            // same id.
            if (item.index > kBagLast || !Listed(item.itemId)) continue;
            counts.emplace_back(item.itemId, item.num);
        }
        std::lock_guard lock(mutex_);
        print = print_;
        requests_.push_back({id, 0, 0});
        answers.push_back(OpenMessage(slots_, hp_, counts));
        line = "medicine data";
    } else if (id == ProtocolIn::CMD_DRUG_EQUIP) {
        // The command id fills the first two bytes, so the item id sits at 2 and the kind at 6. A
        // payload too short for both is dropped before it is recorded.
        const std::optional<std::int32_t> itemId = Int32At(payload, 2);
        const std::optional<std::int32_t> kind = Int32At(payload, 6);
        if (!itemId || !kind) return;
        std::lock_guard lock(mutex_);
        print = print_;
        // Recorded before the outcome is known, so a wield refused for want of a slot still shows
        // in Requests().
        requests_.push_back({id, *itemId, *kind});
        if (*kind == kWield) {
            const auto free = std::find(slots_.begin(), slots_.end(), 0);
            // 0 marks an empty slot, so an item id of 0 cannot be wielded.
            if (free == slots_.end() || *itemId == 0) return;
            *free = *itemId;
            // Slots are numbered from 1 in the message: a drug put at array index 0 is told as
            // slot 1.
            answers.push_back(EquipMessage(static_cast<std::int32_t>(free - slots_.begin()) + 1, *itemId));
            line = "drug " + std::to_string(*itemId) + " wielded";
        } else if (*kind == kUnWield) {
            const auto held = std::find(slots_.begin(), slots_.end(), *itemId);
            if (held == slots_.end()) return;
            *held = 0;
            answers.push_back(EquipMessage(static_cast<std::int32_t>(held - slots_.begin()) + 1, 0));
            line = "drug " + std::to_string(*itemId) + " unwielded";
        }
    } else if (id == ProtocolIn::CMD_ITEM_USE) {
        // The item desk answers the use itself; a pool item also fills the pool. The item id is
        // the int64 after the cell and the count.
        const std::optional<std::int32_t> itemId = Int32At(payload, 10);
        // Offset 10 is two bytes of command id plus four each for cell and count. Only four of the
        // id's eight bytes are read, enough to compare with kPoolItem.
        if (!itemId || *itemId != kPoolItem) return;
        std::lock_guard lock(mutex_);
        print = print_;
        // From 50000, three uses give 70000, 90000 and then 100000, where 110000 is cut to the
        // maximum.
        hp_ = std::min(kPoolMax, hp_ + kPoolFill);
        answers.push_back(PoolMessage(hp_));
        line = "HP pool " + std::to_string(hp_);
    } else {
        return;
    }
    // The branch's lock has ended here, so printing and sending do not hold up the other paths. A
    // kind that is neither wield nor unwield leaves the line empty and prints nothing.
    if (print && !line.empty()) std::cout << "realm: " << line << std::endl;
    server.Send(answers);
}

}  // namespace realm
