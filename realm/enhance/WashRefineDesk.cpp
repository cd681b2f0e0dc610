/*
 * Answers the wash, recast and refine requests on equipment held by the item desk. Each handler
 * records the request, looks up a copy of the item, settles every refusal, and only then takes
 * materials, changes the copy and puts it back. The item changes are sent before the reply. The
 * kept requests and the position in the scripted refine outcomes are shared state under the lock,
 * which is released before the item desk is called.
 */
#include "realm/enhance/WashRefineDesk.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

constexpr std::int32_t kEquipment = 2;

Bytes Byte(std::int32_t value) { return Bytes{static_cast<std::uint8_t>(value)}; }

// Returns a copy, so edits to it reach the item desk only through Put. None when no held item has
// that index.
std::optional<ItemDesk::Item> HeldAt(const ItemDesk& items, std::int32_t index) {
    for (const ItemDesk::Item& item : items.Held())
        if (item.index == index) return item;
    return std::nullopt;
}

// The reply's command of a request: each reply carries its request's id.
std::int32_t ReplyOf(std::int32_t request) {
    switch (request) {
        case ProtocolIn::CMD_EQUIP_REMAKE:
            return ProtocolOut::CMD_EQUIP_REMAKE;
        case ProtocolIn::CMD_EQUIP_REMAKE_SAVE:
            return ProtocolOut::CMD_EQUIP_REMAKE_SAVE;
        case ProtocolIn::CMD_EQUIP_RECAST:
            return ProtocolOut::CMD_EQUIP_RECAST;
        // Only four commands are routed to OnWash, so what remains here is the keeping of a
        // recast.
        default:
            return ProtocolOut::CMD_EQUIP_RECAST_SAVE;
    }
}

}  // namespace

WashRefineDesk::Config WashRefineDesk::Demo() {
    Config config;
    config.materials = {{kWashStone, 3}, {kRecastStone, 3}, {kProtection, 1}};
    return config;
}

Bytes WashRefineDesk::WashReply(std::int32_t commandId, std::int32_t result, std::int32_t index) {
    return Payload(commandId, Concat({Byte(result), SignedVarint(index)}));
}

Bytes WashRefineDesk::RefineReply(std::int32_t result, std::int32_t level) {
    // A refusal carries the result byte alone; the level follows only after result 1.
    if (result != 1) return Payload(ProtocolOut::CMD_ITEM_REFINE, Byte(result));
    return Payload(ProtocolOut::CMD_ITEM_REFINE, Concat({Byte(result), SignedVarint(level)}));
}

// A line rises when its position plus the count is even and falls otherwise. Values 20 and 100
// with count 1 become 18 and 110; with count 2 they become 22 and 90.
std::vector<ItemDesk::Attribute> WashRefineDesk::Rolled(const std::vector<ItemDesk::Attribute>& lines,
                                                        std::int32_t count) {
    std::vector<ItemDesk::Attribute> rolled;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ItemDesk::Attribute line = lines[i];
        // Integer division gives 0 for values below 10, so the step is held at 1 or more and such
        // lines still move. A fall stops at 1: a line of value 1 stays 1.
        const std::int32_t step = std::max(1, line.value / 10);
        line.value = (static_cast<std::int32_t>(i) + count) % 2 == 0 ? line.value + step
                                                                     : std::max(1, line.value - step);
        rolled.push_back(line);
    }
    return rolled;
}

void WashRefineDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::vector<Bytes> gains;
        {
            std::lock_guard lock(mutex_);
            // Each role entry replays the scripted outcomes from the first one.
            nextRefine_ = 0;
        }
        for (const auto& [itemId, count] : config_.materials)
            if (std::optional<Bytes> gained = items_.Gain(itemId, count)) gains.push_back(std::move(*gained));
        to.Send(gains);
    });
    server.On({ProtocolIn::CMD_EQUIP_REMAKE, ProtocolIn::CMD_EQUIP_REMAKE_SAVE, ProtocolIn::CMD_EQUIP_RECAST,
               ProtocolIn::CMD_EQUIP_RECAST_SAVE},
              [this](GameServer& from, std::int32_t command, const Bytes& payload) {
                  OnWash(from, command, payload);
              });
    server.On(ProtocolIn::CMD_ITEM_REFINE,
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnRefine(from, payload); });
}

std::vector<WashRefineDesk::Request> WashRefineDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void WashRefineDesk::Say(const std::string& line) const {
    if (Printing()) std::cout << "realm: " << line << std::endl;
}

void WashRefineDesk::OnWash(GameServer& server, std::int32_t commandId, const Bytes& payload) {
    // The cell follows the two bytes of the command id. A payload too short for it is read as cell
    // 0.
    const std::int32_t index = Int32At(payload, 2).value_or(0);
    const bool wash =
        commandId == ProtocolIn::CMD_EQUIP_REMAKE || commandId == ProtocolIn::CMD_EQUIP_REMAKE_SAVE;
    const bool save =
        commandId == ProtocolIn::CMD_EQUIP_REMAKE_SAVE || commandId == ProtocolIn::CMD_EQUIP_RECAST_SAVE;
    const std::string what = std::string(wash ? "wash" : "recast") + (save ? " kept" : "");
    {
        std::lock_guard lock(mutex_);
        // Recorded before the checks, so refused requests are kept as well.
        requests_.push_back({commandId, {index}});
    }
    std::vector<Bytes> answers;
    std::optional<ItemDesk::Item> item = HeldAt(items_, index);
    std::string refused;
    // The order matters: the item must be known to exist before its pending lines or counts are
    // read. The limit compares the count before this roll, so a count of 99 still passes and 100
    // is refused.
    if (config_.failWashes)
        refused = "scripted";
    else if (!item || item->type != kEquipment)
        refused = "no equipment in the cell";
    else if (save && (wash ? item->wash : item->recastPending).empty())
        refused = "nothing rolled to keep";
    else if (!save && (wash ? item->clearCount : item->recastCount) >= kDayLimit)
        refused = "the day's limit";
    // The stone is taken last, once nothing else can refuse, so a refused request costs nothing.
    // Keeping a roll is free.
    if (refused.empty() && !save) {
        std::optional<std::vector<Bytes>> taken = items_.Take(wash ? kWashStone : kRecastStone, 1);
        if (!taken)
            refused = "the stone is missing";
        else
            answers = std::move(*taken);
    }
    if (!refused.empty()) {
        Say("workshop: " + what + " of cell " + std::to_string(index) + " refused (" + refused + ")");
        server.Send(WashReply(ReplyOf(commandId), 0, index));
        return;
    }
    if (wash && save) {
        item->attributes = item->wash;
        // Clearing the pending lines makes a second keep of the same roll a refusal.
        item->wash.clear();
    } else if (wash) {
        // The roll starts from the base lines, not from an earlier pending roll, so repeated
        // washes do not add up. The count goes up first, so the first wash rolls with count 1 and
        // the next one turns each line the other way.
        item->wash = Rolled(item->attributes, ++item->clearCount);
    } else if (save) {
        item->recast = item->recastPending;
        item->recastPending.clear();
    } else {
        std::vector<ItemDesk::Attribute> lines = item->recast;
        // An item never recast has no lines to roll from; these two stand in, since an empty roll
        // could not be kept. The item's own recast lines stay empty until the keep.
        if (lines.empty()) lines = {{11, 20, 1}, {14, 100, 2}};
        item->recastPending = Rolled(lines, ++item->recastCount);
    }
    answers.push_back(items_.Put(*item));
    Say("workshop: " + what + " of cell " + std::to_string(index) + " done");
    server.Send(answers);
    server.Send(WashReply(ReplyOf(commandId), 1, index));
}

void WashRefineDesk::OnRefine(GameServer& server, const Bytes& payload) {
    const std::int32_t index = Int32At(payload, 2).value_or(0);
    const std::int32_t sacrifice = Int32At(payload, 6).value_or(0);
    const std::int32_t protection = Int32At(payload, 10).value_or(0);
    Refine outcome = Refine::Rise;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({ProtocolIn::CMD_ITEM_REFINE, {index, sacrifice, protection}});
        // Each refine request uses up one outcome, even if a check below refuses it. Once the list
        // is spent the outcome stays Rise: with a fall and a same scripted, the third request
        // rises.
        if (nextRefine_ < config_.refines.size()) outcome = config_.refines[nextRefine_++];
    }
    std::optional<ItemDesk::Item> item = HeldAt(items_, index);
    const std::optional<ItemDesk::Item> cost = HeldAt(items_, sacrifice);
    std::string refused;
    // A scripted failure is settled before anything is taken. The sacrifice must be another cell
    // than the refined one, or the item would be consumed by its own refine. Protection is a yes
    // or no here: a non-zero value asks for one protection item from the bag, wherever it lies.
    if (outcome == Refine::Fail)
        refused = "scripted";
    else if (!item || item->type != kEquipment || item->refineLv >= kTopRefine)
        refused = "no equipment to refine in the cell";
    else if (!cost || sacrifice == index || cost->type != kEquipment || cost->locked == 1)
        refused = "no sacrifice";
    else if (protection != 0 && items_.BagCount(kProtection) < 1)
        refused = "no protection item";
    if (!refused.empty()) {
        Say("workshop: refine of cell " + std::to_string(index) + " refused (" + refused + ")");
        server.Send(RefineReply(0, 0));
        return;
    }
    std::vector<Bytes> answers;
    if (std::optional<Bytes> removed = items_.Remove(sacrifice)) answers.push_back(std::move(*removed));
    // The protection item is spent whatever the outcome, also on a rise or an unchanged level.
    if (protection != 0)
        if (std::optional<std::vector<Bytes>> taken = items_.Take(kProtection, 1))
            answers.insert(answers.end(), taken->begin(), taken->end());
    const std::int32_t old = item->refineLv;
    if (outcome == Refine::Rise) item->refineLv = std::min(kTopRefine, old + 1);
    // With protection a fall leaves the level as it was: level 3 falls to 2 without it and stays 3
    // with it. Level 0 cannot fall further.
    if (outcome == Refine::Fall && protection == 0) item->refineLv = std::max(0, old - 1);
    answers.push_back(items_.Put(*item));
    Say("workshop: refine of cell " + std::to_string(index) + " with cell " + std::to_string(sacrifice) +
        ": level " + std::to_string(old) + " to " + std::to_string(item->refineLv));
    server.Send(answers);
    server.Send(RefineReply(1, item->refineLv));
}

}  // namespace realm
