#include "realm/enhance/EnhanceDesk.h"

#include <iostream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

std::optional<std::int32_t> ByteAt(const Bytes& payload, std::size_t at) {
    if (payload.size() <= at) return std::nullopt;
    return payload[at];
}

}  // namespace

std::vector<EnhanceDesk::Cost> EnhanceDesk::DemoCosts() {
    std::vector<Cost> costs;
    for (std::int32_t level = 0; level <= kTopLevel; ++level) {
        Cost cost;
        if (level < kTopLevel) {
            cost.emplace_back(105401, level / 10 + 1);
            if (level >= 5) cost.emplace_back(105402, 1);
        }
        costs.push_back(cost);
    }
    return costs;
}

EnhanceDesk::Config EnhanceDesk::Demo() {
    Config config;
    const std::int32_t levels[kSlots] = {4, 12, 37, 0, 0, 0, 0, 99};
    for (std::size_t i = 0; i < static_cast<std::size_t>(kSlots); ++i) config.slots[i].level = levels[i];
    config.slots[0].gems = {1, 600001, 0};
    config.stages.push_back({0, "1,2", ""});
    config.costs = DemoCosts();
    config.materials = {{105401, 6}, {105402, 1}, {105403, 4}};
    return config;
}

std::vector<ItemDesk::Item> EnhanceDesk::DemoWorn() {
    std::vector<ItemDesk::Item> items;
    for (std::int32_t slot = 2; slot <= kSlots; ++slot) {
        ItemDesk::Item item;
        item.index = 3000 + slot;
        item.itemId = 300002 + slot * 100;  // 300202 to 300802, level 20
        item.num = 1;
        item.type = 2;
        item.slot = slot;
        item.attributes = {{1, 10 * slot, 0}};
        items.push_back(item);
    }
    return items;
}

Bytes EnhanceDesk::SlotMessage(const std::vector<std::pair<std::int32_t, Slot>>& slots) {
    Bytes body = Int16LE(static_cast<std::int16_t>(slots.size()));
    for (const auto& [number, slot] : slots)
        body = Concat({body, Bytes{static_cast<std::uint8_t>(number)}, SignedVarint(slot.level),
                       SignedVarint(slot.gems[0]), SignedVarint(slot.gems[1]), SignedVarint(slot.gems[2])});
    return Payload(ProtocolOut::CMD_EQUIP_SLOT, body);
}

Bytes EnhanceDesk::StageMessage(const std::vector<std::pair<std::int32_t, Stage>>& stages) {
    Bytes body = Int16LE(static_cast<std::int16_t>(stages.size()));
    for (const auto& [number, stage] : stages)
        body = Concat({body, Bytes{static_cast<std::uint8_t>(number)}, SignedVarint(stage.washes),
                       Text(stage.current), Text(stage.rolled)});
    return Payload(ProtocolOut::CMD_STAGE_INFO, body);
}

Bytes EnhanceDesk::OneKeyReply(std::int32_t result, std::int32_t code, std::int32_t slot) {
    return Payload(ProtocolOut::CMD_EQUIP_ONKEY_REINFORCE,
                   Concat({SignedVarint(result), SignedVarint(code), SignedVarint(slot)}));
}

void EnhanceDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        std::vector<std::pair<std::int32_t, Slot>> slots;
        std::vector<std::pair<std::int32_t, Stage>> stages;
        std::vector<Bytes> gains;
        {
            std::lock_guard lock(mutex_);
            now_ = initial_;
            for (const auto& [itemId, count] : now_.materials)
                if (std::optional<Bytes> gained = items_.Gain(itemId, count)) gains.push_back(std::move(*gained));
            for (const ItemDesk::Item& item : now_.worn) gains.push_back(items_.Put(item));
            for (std::int32_t i = 0; i < kSlots; ++i) slots.emplace_back(i + 1, now_.slots[static_cast<std::size_t>(i)]);
            for (std::size_t i = 0; i < now_.stages.size(); ++i)
                stages.emplace_back(static_cast<std::int32_t>(i + 1), now_.stages[i]);
        }
        for (const Bytes& gained : gains) to.Send(gained);
        to.Send(SlotMessage(slots));
        to.Send(StageMessage(stages));
    });
    server.On(ProtocolIn::CMD_EQUIP_SLOT_ENHANCE,
              [this](GameServer& from, const Bytes& payload) { OnStrengthen(from, payload); });
    server.On(ProtocolIn::CMD_EQUIP_ONKEY_REINFORCE, [this](GameServer& from, const Bytes&) { OnOneKey(from); });
    server.On({ProtocolIn::CMD_STAGE_ACTIVE, ProtocolIn::CMD_STAGE_WASH, ProtocolIn::CMD_STAGE_WASH_SAVE},
              [this](GameServer& from, const Bytes& payload) { OnStage(from, payload); });
}

std::vector<EnhanceDesk::Request> EnhanceDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void EnhanceDesk::Say(const std::string& line) const {
    if (Printing()) std::cout << "realm: " << line << std::endl;
}

std::optional<std::vector<Bytes>> EnhanceDesk::Strengthen(std::int32_t slot) {
    Slot& held = now_.slots[static_cast<std::size_t>(slot - 1)];
    if (held.level >= kTopLevel || static_cast<std::size_t>(held.level) >= now_.costs.size()) return std::nullopt;
    const Cost& cost = now_.costs[static_cast<std::size_t>(held.level)];
    for (const auto& [itemId, count] : cost)
        if (items_.BagCount(itemId) < count) return std::nullopt;
    std::vector<Bytes> answers;
    for (const auto& [itemId, count] : cost) {
        std::optional<std::vector<Bytes>> taken = items_.Take(itemId, count);
        if (!taken) return std::nullopt;
        answers.insert(answers.end(), taken->begin(), taken->end());
    }
    ++held.level;
    return answers;
}

void EnhanceDesk::OnStrengthen(GameServer& server, const Bytes& payload) {
    const std::int32_t slot = Int32At(payload, 2).value_or(0);
    std::vector<Bytes> answers;
    std::string line;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({ProtocolIn::CMD_EQUIP_SLOT_ENHANCE, slot});
        if (now_.slotFault) {
            answers.push_back(SlotMessage({{1, now_.slots[0]}, {9, Slot{}}}));
            line = "enhance: the strengthening of slot " + std::to_string(slot) + " answers a slot 9";
        } else if (slot < 1 || slot > kSlots) {
            line = "enhance: no slot " + std::to_string(slot);
        } else if (std::optional<std::vector<Bytes>> taken = Strengthen(slot)) {
            answers = std::move(*taken);
            const Slot& held = now_.slots[static_cast<std::size_t>(slot - 1)];
            answers.push_back(SlotMessage({{slot, held}}));
            line = "enhance: slot " + std::to_string(slot) + " strengthened to " + std::to_string(held.level);
        } else {
            line = "enhance: slot " + std::to_string(slot) + " not strengthened (top, or materials short)";
        }
    }
    Say(line);
    for (const Bytes& answer : answers) server.Send(answer);
}

void EnhanceDesk::OnOneKey(GameServer& server) {
    std::vector<Bytes> answers;
    std::string line;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({ProtocolIn::CMD_EQUIP_ONKEY_REINFORCE, 0});
        if (now_.oneKeyReply) {
            answers.push_back(OneKeyReply(*now_.oneKeyReply, 0, 1));
            line = "enhance: one-key strengthening answers " + std::to_string(*now_.oneKeyReply);
        } else {
            std::vector<std::pair<std::int32_t, Slot>> changed;
            for (std::int32_t slot = 1; slot <= kSlots; ++slot) {
                std::optional<std::vector<Bytes>> taken = Strengthen(slot);
                if (!taken) continue;
                answers.insert(answers.end(), taken->begin(), taken->end());
                changed.emplace_back(slot, now_.slots[static_cast<std::size_t>(slot - 1)]);
            }
            line = "enhance: one-key strengthening raised " + std::to_string(changed.size()) + " slots";
            if (changed.empty())
                answers.push_back(OneKeyReply(2, 0, 1));
            else
                answers.push_back(SlotMessage(changed));
        }
    }
    Say(line);
    for (const Bytes& answer : answers) server.Send(answer);
}

void EnhanceDesk::OnStage(GameServer& server, const Bytes& payload) {
    const std::int32_t command = CommandIdOf(payload).value_or(0);
    const std::int32_t stage = ByteAt(payload, 2).value_or(0);
    std::optional<Bytes> answer;
    std::string line;
    bool changed = true;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({command, stage});
        const auto known = static_cast<std::int32_t>(now_.stages.size());
        if (command == ProtocolIn::CMD_STAGE_ACTIVE && now_.stageFault) {
            answer = StageMessage({{0, Stage{0, now_.activeAttrs, ""}}});
            line = "enhance: the activation answers a stage 0";
        } else if (command == ProtocolIn::CMD_STAGE_ACTIVE && stage == known + 1) {
            now_.stages.push_back({0, now_.activeAttrs, ""});
            line = "enhance: stage " + std::to_string(stage) + " activated";
        } else if (command == ProtocolIn::CMD_STAGE_WASH && stage >= 1 && stage <= known) {
            Stage& held = now_.stages[static_cast<std::size_t>(stage - 1)];
            ++held.washes;
            held.rolled = now_.washAttrs;
            line = "enhance: stage " + std::to_string(stage) + " washed " + std::to_string(held.washes) + " times";
        } else if (command == ProtocolIn::CMD_STAGE_WASH_SAVE && stage >= 1 && stage <= known &&
                   !now_.stages[static_cast<std::size_t>(stage - 1)].rolled.empty()) {
            Stage& held = now_.stages[static_cast<std::size_t>(stage - 1)];
            held.current = held.rolled;
            held.rolled.clear();
            line = "enhance: stage " + std::to_string(stage) + " keeps its wash";
        } else {
            changed = false;
            line = "enhance: stage request " + std::to_string(command) + " for stage " + std::to_string(stage) +
                   " refused";
        }
        if (!answer && changed)
            answer = StageMessage({{stage, now_.stages[static_cast<std::size_t>(stage - 1)]}});
    }
    Say(line);
    if (answer) server.Send(*answer);
}

}  // namespace realm
