/*
 * Answers equipment strengthening, stage and gem requests from state held in memory. A role entry
 * resets that state from the configuration, puts its materials and worn pieces into the item desk
 * and sends the result. After that each handler records its request, changes the state and the bag
 * under one lock, and sends the collected answers once the lock is released. Slots, holes and
 * stages are numbered from 1 in messages but stored from index 0. A hole holds 0 while closed, 1
 * when open and empty, and otherwise the item id of its gem.
 */
#include "realm/enhance/EnhanceDesk.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/items/ItemDesk.h"
#include "realm/login/RoleAnswers.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

// Returns a reference, so assigning to it changes the slot. Callers check that the hole is 1 to 3
// first; hole 0 would turn into a huge index.
std::int32_t& Hole(EnhanceDesk::Slot& slot, std::int32_t hole) {
    return slot.gems[static_cast<std::size_t>(hole - 1)];
}

// Only builds text, so UnlockHole can use it before it has checked the numbers.
std::string Of(std::int32_t slot, std::int32_t hole) {
    return "hole " + std::to_string(hole) + " of slot " + std::to_string(slot);
}

}  // namespace

// Kinds count from 1 and take a hundred ids each: kind 2, level 3 is 600000 + 100 + 3 = 600103.
std::int32_t EnhanceDesk::GemId(std::int32_t kind, std::int32_t level) {
    return 600000 + 100 * (kind - 1) + level;
}

// Three gems of one level make one of the next, keyed by the input id less 600000: recipe 103
// turns three 600103 into one 600104. The loop stops at level 14 because each recipe names the
// level above. Its keys end at 314, so recipe 401 replaces none of them. The closing zeros mean no
// second material, which ComposeGem skips.
std::map<std::int32_t, EnhanceDesk::GemRecipe> EnhanceDesk::DemoGemRecipes() {
    std::map<std::int32_t, GemRecipe> recipes;
    for (std::int32_t kind = 1; kind <= 4; ++kind)
        for (std::int32_t level = 1; level < 15; ++level)
            recipes[GemId(kind, level) - 600000] = {GemId(kind, level), 3, GemId(kind, level + 1), 0, 0};
    // The fixture's one recipe with a second material.
    recipes[401] = {600099, 3, GemId(1, 2), 105401, 2};
    return recipes;
}

// Each price is three times the one below, in step with the three-for-one recipes. Levels above 3
// have no price, so a quick compose that buys one is refused.
std::map<std::int32_t, std::int32_t> EnhanceDesk::DemoGemPrices() {
    std::map<std::int32_t, std::int32_t> prices;
    for (std::int32_t kind = 1; kind <= 4; ++kind) {
        prices[GemId(kind, 1)] = 1000;
        prices[GemId(kind, 2)] = 3000;
        prices[GemId(kind, 3)] = 9000;
    }
    return prices;
}

// Six gems of level 1 pay for two composes; with the one level 2 gem already there, that makes the
// three needed for level 3.
std::vector<std::pair<std::int32_t, std::int32_t>> EnhanceDesk::DemoGemBag() {
    std::vector<std::pair<std::int32_t, std::int32_t>> bag;
    for (std::int32_t kind = 1; kind <= 3; ++kind) {
        bag.emplace_back(GemId(kind, 1), 6);
        bag.emplace_back(GemId(kind, 2), 1);
    }
    return bag;
}

// The index is the level a slot has now, and the entry is the price of the next level. Level 4
// costs one 105401; level 12 costs 12 / 10 + 1 = 2 of them and one 105402. The entry for the top
// level is empty and only keeps the list as long as the levels, since Strengthen refuses the top
// before reading it.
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
    // One hole in each state: open and empty, holding a gem, and closed.
    config.slots[0].gems = {1, 600001, 0};
    config.stages.push_back({0, "1,2", ""});
    config.costs = DemoCosts();
    config.materials = {{105401, 6}, {105402, 1}, {105403, 4}};
    config.gemRecipes = DemoGemRecipes();
    config.gemPrices = DemoGemPrices();
    return config;
}

// Slot 1 is left out. Slot 2 gets index 3002, item 300202 and an attribute value of 20.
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

// A 16-bit count, then for each slot its number in one byte, its level and its three holes. The
// number is sent beside the slot, so a message can carry just the slots that changed.
Bytes EnhanceDesk::SlotMessage(const std::vector<std::pair<std::int32_t, Slot>>& slots) {
    Bytes body = Int16LE(static_cast<std::int16_t>(slots.size()));
    for (const auto& [number, slot] : slots)
        body = Concat({body, Bytes{static_cast<std::uint8_t>(number)}, SignedVarint(slot.level),
                       SignedVarint(slot.gems[0]), SignedVarint(slot.gems[1]), SignedVarint(slot.gems[2])});
    return Payload(ProtocolOut::CMD_EQUIP_SLOT, body);
}

// Framed like the slot message; `rolled` is empty when no wash is waiting to be saved.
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

// The handlers capture this desk, so it must outlive the server's use of them.
void EnhanceDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes& request) {
        std::vector<std::pair<std::int32_t, Slot>> slots;
        std::vector<std::pair<std::int32_t, Stage>> stages;
        std::vector<Bytes> gains;
        {
            std::lock_guard lock(mutex_);
            // Each entry starts again from the configuration, dropping the levels, gems, stages
            // and copper changes of the session before.
            now_ = initial_;
            // Called with the lock held. A hero it reports as made here starts with blank slots
            // and no stages, but still gets the configured materials and worn pieces.
            if (madeHere_ && madeHere_(to, request)) {
                now_.slots = {};
                now_.stages.clear();
            }
            // A material for which the item desk returns no message is passed over, and the entry
            // goes on.
            for (const auto& [itemId, count] : now_.materials)
                if (std::optional<Bytes> gained = items_.Gain(itemId, count))
                    gains.push_back(std::move(*gained));
            for (const ItemDesk::Item& item : now_.worn) gains.push_back(items_.Put(item));
            // Copied under the lock, because the messages are built after it is released.
            for (std::int32_t i = 0; i < kSlots; ++i)
                slots.emplace_back(i + 1, now_.slots[static_cast<std::size_t>(i)]);
            for (std::size_t i = 0; i < now_.stages.size(); ++i)
                stages.emplace_back(static_cast<std::int32_t>(i + 1), now_.stages[i]);
        }
        to.Send(gains);
        to.Send(SlotMessage(slots));
        to.Send(StageMessage(stages));
    });
    server.On(ProtocolIn::CMD_EQUIP_SLOT_ENHANCE,
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnStrengthen(from, payload); });
    server.On(ProtocolIn::CMD_EQUIP_ONKEY_REINFORCE,
              [this](GameServer& from, std::int32_t, const Bytes&) { OnOneKey(from); });
    server.On({ProtocolIn::CMD_GEM_INSERT, ProtocolIn::CMD_GEM_REMOVE, ProtocolIn::CMD_GEM_COMPOSE,
               ProtocolIn::CMD_GEM_QUICK_COMPOSE, ProtocolIn::CMD_GEM_IDX_UNLOCK},
              [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnGem(from, id, payload); });
    server.On(
        {ProtocolIn::CMD_STAGE_ACTIVE, ProtocolIn::CMD_STAGE_WASH, ProtocolIn::CMD_STAGE_WASH_SAVE},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnStage(from, id, payload); });
}

// The callback is consulted only at role entry, so a new one takes effect with the next entry.
void EnhanceDesk::SetMadeHere(MadeHere madeHere) { SetLocked(madeHere_, std::move(madeHere)); }

std::vector<EnhanceDesk::Request> EnhanceDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// The handlers call this after they have released the lock.
void EnhanceDesk::Say(const std::string& line) const {
    if (Printing()) std::cout << "realm: " << line << std::endl;
}

// Raises a slot by one level and returns the bag's messages. The caller holds the lock and has
// checked the slot number. An empty list still means success, for a level that costs nothing; only
// nullopt is a refusal.
std::optional<std::vector<Bytes>> EnhanceDesk::Strengthen(std::int32_t slot) {
    Slot& held = now_.slots[static_cast<std::size_t>(slot - 1)];
    // The second test keeps the index in range when the cost table is shorter than the levels.
    if (held.level >= kTopLevel || static_cast<std::size_t>(held.level) >= now_.costs.size())
        return std::nullopt;
    const Cost& cost = now_.costs[static_cast<std::size_t>(held.level)];
    // Everything is counted before anything is taken, so a slot at level 12 with two 105401 but no
    // 105402 costs the player nothing.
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
    // A payload too short for a slot gives 0, which the range check below refuses.
    const std::int32_t slot = Int32At(payload, 2).value_or(0);
    std::vector<Bytes> answers;
    std::string line;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({ProtocolIn::CMD_EQUIP_SLOT_ENHANCE, slot});
        if (now_.slotFault) {
            // The scripted fault comes before the range check: it sends slot 1 as it stands
            // together with a slot 9 the desk does not keep, and neither levels nor materials
            // change.
            answers.push_back(SlotMessage({{1, now_.slots[0]}, {9, Slot{}}}));
            line = "enhance: the strengthening of slot " + std::to_string(slot) + " answers a slot 9";
        } else if (slot < 1 || slot > kSlots) {
            line = "enhance: no slot " + std::to_string(slot);
        } else if (std::optional<std::vector<Bytes>> taken = Strengthen(slot)) {
            answers = std::move(*taken);
            const Slot& held = now_.slots[static_cast<std::size_t>(slot - 1)];
            // The slot goes last, after the bag messages for the materials spent on it.
            answers.push_back(SlotMessage({{slot, held}}));
            line = "enhance: slot " + std::to_string(slot) + " strengthened to " + std::to_string(held.level);
        } else {
            line = "enhance: slot " + std::to_string(slot) + " not strengthened (top, or materials short)";
        }
    }
    Say(line);
    server.Send(answers);
}

void EnhanceDesk::OnOneKey(GameServer& server) {
    std::vector<Bytes> answers;
    std::string line;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({ProtocolIn::CMD_EQUIP_ONKEY_REINFORCE, 0});
        // A scripted reply ends the request here, with no slot raised and nothing taken.
        if (now_.oneKeyReply) {
            answers.push_back(OneKeyReply(*now_.oneKeyReply, 0, 1));
            line = "enhance: one-key strengthening answers " + std::to_string(*now_.oneKeyReply);
        } else {
            std::vector<std::pair<std::int32_t, Slot>> changed;
            // Each slot rises by one level at most, and lower slots get first call on the
            // materials. With the demo state and nothing else in the bag, slots 1, 2, 4, 5 and 6
            // use up the six 105401, while 3, 7 and 8 stay as they are.
            for (std::int32_t slot = 1; slot <= kSlots; ++slot) {
                std::optional<std::vector<Bytes>> taken = Strengthen(slot);
                // A refused slot does not end the round, since a later one may cost less.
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
    server.Send(answers);
}

void EnhanceDesk::OnStage(GameServer& server, std::int32_t command, const Bytes& payload) {
    const std::int32_t stage = ByteAt(payload, 2).value_or(0);
    std::optional<Bytes> answer;
    std::string line;
    bool changed = true;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({command, stage});
        // Stages open strictly in order: with two active, only stage 3 can be activated, and only
        // 1 and 2 can be washed.
        const auto known = static_cast<std::int32_t>(now_.stages.size());
        if (command == ProtocolIn::CMD_STAGE_ACTIVE && now_.stageFault) {
            answer = StageMessage({{0, Stage{0, now_.activeAttrs, ""}}});
            line = "enhance: the activation answers a stage 0";
        } else if (command == ProtocolIn::CMD_STAGE_ACTIVE && stage == known + 1) {
            now_.stages.push_back({0, now_.activeAttrs, ""});
            line = "enhance: stage " + std::to_string(stage) + " activated";
        } else if (command == ProtocolIn::CMD_STAGE_WASH && stage >= 1 && stage <= known) {
            // A wash leaves the current attributes alone and replaces an earlier roll that was not
            // saved.
            Stage& held = now_.stages[static_cast<std::size_t>(stage - 1)];
            ++held.washes;
            held.rolled = now_.washAttrs;
            line = "enhance: stage " + std::to_string(stage) + " washed " + std::to_string(held.washes) +
                   " times";
        } else if (command == ProtocolIn::CMD_STAGE_WASH_SAVE && stage >= 1 && stage <= known &&
                   !now_.stages[static_cast<std::size_t>(stage - 1)].rolled.empty()) {
            Stage& held = now_.stages[static_cast<std::size_t>(stage - 1)];
            // Clearing the roll after keeping it means a second save is refused until the next
            // wash.
            held.current = held.rolled;
            held.rolled.clear();
            line = "enhance: stage " + std::to_string(stage) + " keeps its wash";
        } else {
            changed = false;
            line = "enhance: stage request " + std::to_string(command) + " for stage " +
                   std::to_string(stage) + " refused";
        }
        // The scripted answer must skip this lookup, because its request may name a stage that
        // does not exist. A refused request sends nothing.
        if (!answer && changed)
            answer = StageMessage({{stage, now_.stages[static_cast<std::size_t>(stage - 1)]}});
    }
    Say(line);
    if (answer) server.Send(*answer);
}

// The reply carries the id of the request it answers, with 1 for done and 0 for refused.
Bytes EnhanceDesk::GemReply(std::int32_t commandId, std::int32_t result) {
    return Payload(commandId, {static_cast<std::uint8_t>(result)});
}

// Added in 64 bits and capped: 2147483000 + 1000 stays at 2147483647 instead of overflowing.
// Without configured copper nothing is credited and the result is empty.
std::optional<std::int32_t> EnhanceDesk::CreditCopper(std::int32_t amount) {
    std::lock_guard lock(mutex_);
    if (now_.copper)
        *now_.copper = static_cast<std::int32_t>(std::min<std::int64_t>(
            static_cast<std::int64_t>(*now_.copper) + amount, std::numeric_limits<std::int32_t>::max()));
    return now_.copper;
}

std::optional<std::int32_t> EnhanceDesk::Copper() const {
    std::lock_guard lock(mutex_);
    return now_.copper;
}

// Without configured copper, or for a price of zero, this succeeds and sends nothing. The caller
// holds the lock and charges only after its other checks, because a later refusal would not give
// the copper back.
bool EnhanceDesk::Charge(std::int32_t amount, std::vector<Bytes>& answers) {
    if (!now_.copper || amount <= 0) return true;
    if (*now_.copper < amount) return false;
    *now_.copper -= amount;
    answers.push_back(RoleAnswers::ResourcePoint(kCopper, *now_.copper, *now_.copper));
    return true;
}

void EnhanceDesk::OnGem(GameServer& server, std::int32_t command, const Bytes& payload) {
    std::vector<Bytes> answers;
    std::string line;
    bool done = false;
    {
        std::lock_guard lock(mutex_);
        // Keeps only the first byte after the two leading ones: the slot for hole requests, but
        // just part of the recipe id for a compose.
        requests_.push_back({command, payload.size() > 2 ? payload[2] : 0});
        switch (command) {
            case ProtocolIn::CMD_GEM_INSERT:
                done = SetGem(payload, answers, line);
                break;
            case ProtocolIn::CMD_GEM_REMOVE:
                done = RemoveGem(payload, answers, line);
                break;
            case ProtocolIn::CMD_GEM_COMPOSE:
                done = ComposeGem(payload, answers, line);
                break;
            case ProtocolIn::CMD_GEM_QUICK_COMPOSE:
                done = QuickComposeGem(payload, answers, line);
                break;
            // AttachTo registers this handler for five commands, so only the opening of a hole is
            // left here.
            default:
                done = UnlockHole(payload, answers, line);
                break;
        }
        // A refused request sends its result alone, without any bag or slot message gathered on
        // the way.
        if (!done) answers.clear();
    }
    Say("gems: " + line);
    server.Send(answers);
    server.Send(GemReply(command, done ? 1 : 0));
}

bool EnhanceDesk::SetGem(const Bytes& payload, std::vector<Bytes>& answers, std::string& line) {
    const std::int32_t slot = ByteAt(payload, 2).value_or(0);
    const std::int32_t hole = ByteAt(payload, 3).value_or(0);
    const std::optional<std::int32_t> gem = Int32At(payload, 4);
    // Missing bytes read as 0 and are refused here. Gem ids 0 and 1 are refused too, as they would
    // read as a closed or an empty hole.
    if (slot < 1 || slot > kSlots || hole < 1 || hole > 3 || !gem || *gem <= 1) {
        line = "a gem insert names no slot, hole or gem";
        return false;
    }
    Slot& held = now_.slots[static_cast<std::size_t>(slot - 1)];
    // A closed hole has to be opened first, and a filled one emptied first.
    if (Hole(held, hole) != 1) {
        line = Of(slot, hole) + " is not open and empty";
        return false;
    }
    // The last step that can refuse; the hole is written only once the gem has left the bag.
    std::optional<std::vector<Bytes>> taken = items_.Take(*gem, 1);
    if (!taken) {
        line = "the bag holds no gem " + std::to_string(*gem);
        return false;
    }
    answers = std::move(*taken);
    Hole(held, hole) = *gem;
    answers.push_back(SlotMessage({{slot, held}}));
    line = "gem " + std::to_string(*gem) + " set into " + Of(slot, hole);
    return true;
}

bool EnhanceDesk::RemoveGem(const Bytes& payload, std::vector<Bytes>& answers, std::string& line) {
    const std::int32_t slot = ByteAt(payload, 2).value_or(0);
    const std::int32_t hole = ByteAt(payload, 3).value_or(0);
    if (slot < 1 || slot > kSlots || hole < 1 || hole > 3) {
        line = "a gem removal names no slot or hole";
        return false;
    }
    Slot& held = now_.slots[static_cast<std::size_t>(slot - 1)];
    const std::int32_t gem = Hole(held, hole);
    if (gem <= 1) {
        line = Of(slot, hole) + " holds no gem";
        return false;
    }
    // The gem enters the bag before the hole is cleared, so without room it stays set.
    std::optional<Bytes> gained = items_.Gain(gem, 1);
    if (!gained) {
        line = "the bag has no room for gem " + std::to_string(gem);
        return false;
    }
    answers.push_back(std::move(*gained));
    // Back to 1, not 0: the hole stays open and needs no second payment.
    Hole(held, hole) = 1;
    answers.push_back(SlotMessage({{slot, held}}));
    line = "gem " + std::to_string(gem) + " taken out of " + Of(slot, hole);
    return true;
}

bool EnhanceDesk::ComposeGem(const Bytes& payload, std::vector<Bytes>& answers, std::string& line) {
    const std::int32_t id = Int32At(payload, 2).value_or(0);
    if (now_.composeFault) {
        line = "the compose of recipe " + std::to_string(id) + " fails (scripted)";
        return false;
    }
    const auto recipe = now_.gemRecipes.find(id);
    if (recipe == now_.gemRecipes.end()) {
        line = "no gem recipe " + std::to_string(id);
        return false;
    }
    const GemRecipe& r = recipe->second;
    // Both materials are counted before either is taken. Recipe 401 needs three 600099 and two
    // 105401 for one 600002.
    if (items_.BagCount(r.input) < r.count ||
        (r.material != 0 && items_.BagCount(r.material) < r.materialCount)) {
        line = "the bag cannot pay recipe " + std::to_string(id);
        return false;
    }
    for (const auto& [item, count] : {std::pair{r.input, r.count}, {r.material, r.materialCount}}) {
        if (item == 0 || count <= 0) continue;
        std::optional<std::vector<Bytes>> taken = items_.Take(item, count);
        if (taken) answers.insert(answers.end(), taken->begin(), taken->end());
    }
    if (std::optional<Bytes> gained = items_.Gain(r.made, 1)) answers.push_back(std::move(*gained));
    line = "recipe " + std::to_string(id) + " makes gem " + std::to_string(r.made);
    return true;
}

// The payload holds the gems used from the bag, the gems bought, the target gem, then a slot and a
// hole byte. Slot and hole 0 put the target in the bag; otherwise it replaces the gem in that
// hole. Bought gems are only priced and never pass through the bag.
bool EnhanceDesk::QuickComposeGem(const Bytes& payload, std::vector<Bytes>& answers, std::string& line) {
    std::size_t at = 2;
    using Entry = std::pair<std::int32_t, std::int32_t>;
    // Each call moves the shared offset past its list, so the next read starts where this one
    // ended. With one used gem and none bought, the second list starts at 2 + 2 + 6 = 10, the
    // target at 12, the slot at 16 and the hole at 17.
    const auto readList = [&](std::vector<Entry>& into) {
        const std::optional<std::int32_t> n = Int16At(payload, at);
        if (!n || *n < 0) return false;
        at += 2;
        for (std::int32_t i = 0; i < *n; ++i) {
            const std::optional<std::int32_t> id = Int32At(payload, at);
            const std::optional<std::int32_t> count = Int16At(payload, at + 4);
            // A negative count would pass the bag check and lower the price.
            if (!id || !count || *count < 0) return false;
            into.emplace_back(*id, *count);
            at += 6;
        }
        return true;
    };
    std::vector<Entry> used;
    std::vector<Entry> bought;
    if (!readList(used) || !readList(bought)) {
        line = "a quick compose that does not parse";
        return false;
    }
    const std::optional<std::int32_t> target = Int32At(payload, at);
    // Here 0 is a valid value meaning the bag, so a missing byte reads as -1 to be refused.
    const std::int32_t slot = ByteAt(payload, at + 4).value_or(-1);
    const std::int32_t hole = ByteAt(payload, at + 5).value_or(-1);
    if (!target || slot < 0 || slot > kSlots || hole < 0 || hole > 3 || (slot == 0) != (hole == 0)) {
        line = "a quick compose names no target, slot or hole";
        return false;
    }
    if (slot != 0 && Hole(now_.slots[static_cast<std::size_t>(slot - 1)], hole) <= 1) {
        line = Of(slot, hole) + " holds no gem to raise";
        return false;
    }
    for (const auto& [item, count] : used)
        if (items_.BagCount(item) < count) {
            line = "the bag holds fewer than " + std::to_string(count) + " of gem " + std::to_string(item);
            return false;
        }
    std::int32_t price = 0;
    for (const auto& [item, count] : bought) {
        const auto known = now_.gemPrices.find(item);
        if (known == now_.gemPrices.end()) {
            line = "gem " + std::to_string(item) + " is not sold";
            return false;
        }
        // Two 600001 and one 600002 at the demo prices come to 2 * 1000 + 3000 = 5000 copper.
        price += known->second * count;
    }
    // The last check that can refuse; the bag and the hole change only after it.
    if (!Charge(price, answers)) {
        line = "the quick compose costs " + std::to_string(price) + " copper, more than the role holds";
        return false;
    }
    for (const auto& [item, count] : used)
        if (count > 0)
            if (std::optional<std::vector<Bytes>> taken = items_.Take(item, count))
                answers.insert(answers.end(), taken->begin(), taken->end());
    if (slot != 0) {
        Slot& held = now_.slots[static_cast<std::size_t>(slot - 1)];
        // The gem that was in the hole is used up and does not return to the bag.
        Hole(held, hole) = *target;
        answers.push_back(SlotMessage({{slot, held}}));
    } else if (std::optional<Bytes> gained = items_.Gain(*target, 1)) {
        answers.push_back(std::move(*gained));
    }
    line = "quick compose makes gem " + std::to_string(*target) + (slot != 0 ? " in " + Of(slot, hole) : "") +
           ", " + std::to_string(used.size()) + " used and " + std::to_string(bought.size()) +
           " bought stacks, " + std::to_string(price) + " copper";
    return true;
}

bool EnhanceDesk::UnlockHole(const Bytes& payload, std::vector<Bytes>& answers, std::string& line) {
    const std::int32_t slot = ByteAt(payload, 2).value_or(0);
    const std::int32_t hole = ByteAt(payload, 3).value_or(0);
    // The scripted failure comes first, so it answers for any slot and hole and charges nothing.
    if (now_.unlockFault) {
        line = "opening " + Of(slot, hole) + " fails (scripted)";
        return false;
    }
    if (slot < 1 || slot > kSlots || hole < 1 || hole > 3) {
        line = "a hole opening names no slot or hole";
        return false;
    }
    Slot& held = now_.slots[static_cast<std::size_t>(slot - 1)];
    // Any value but 0 means the hole was opened before, whether or not it holds a gem.
    if (Hole(held, hole) != 0) {
        line = Of(slot, hole) + " is open already";
        return false;
    }
    // Charged once the hole is known to be closed, so an open one is never paid for again.
    if (!Charge(kOpenHolePrice, answers)) {
        line = "opening " + Of(slot, hole) + " costs 20000 copper, more than the role holds";
        return false;
    }
    Hole(held, hole) = 1;
    answers.push_back(SlotMessage({{slot, held}}));
    line = Of(slot, hole) + " opened";
    return true;
}

}  // namespace realm
