/*
 * Runs the workshop's making against the shared item desk. AttachTo hooks the login gift and the
 * making request onto the server; OnMake then records the request, prices it from the recipe
 * table, moves items through ItemDesk and ends with one result answer. Requests and makings run
 * under mutex_, while printing and sending wait until it is released. The handlers capture this
 * desk, so it has to live as long as the server can call them.
 */
#include "realm/enhance/WorkshopDesk.h"

#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

// The id runs on across both levels, so recipe 9 is level 40, slot 1, with results 304011 and,
// advanced, 304012.
std::map<std::int32_t, WorkshopDesk::Recipe> WorkshopDesk::DemoRecipes() {
    std::map<std::int32_t, Recipe> recipes;
    std::int32_t id = 1;
    for (const std::int32_t level : {30, 40}) {
        for (std::int32_t slot = 1; slot <= 8; ++slot, ++id) {
            Recipe recipe;
            recipe.slot = slot;
            recipe.made = 300000 + level * 100 + slot * 10 + 1;
            recipe.advancedMade = recipe.made + 1;
            recipe.materials = {{105601, level == 30 ? 2 : 3}, {105602, 1}};
            recipe.advanced = {{105603, 1}};
            recipes.emplace(id, recipe);
        }
    }
    return recipes;
}

// The result goes out as one raw byte, the cell as a signed varint.
Bytes WorkshopDesk::MakeAnswer(std::int32_t result, std::int32_t index) {
    return Payload(ProtocolOut::CMD_EQUIP_REBUILD,
                   Concat({Bytes{static_cast<std::uint8_t>(result)}, SignedVarint(index)}));
}

void WorkshopDesk::AttachTo(GameServer& server) {
    // Tested once at attaching: with no materials configured, no login entry is registered at all.
    if (!config_.materials.empty())
        server.AddRoleEntry([this](GameServer& to, const Bytes&) {
            for (const auto& [itemId, count] : config_.materials)
                if (std::optional<Bytes> gained = items_.Gain(itemId, count)) to.Send(*gained);
        });
    server.On(ProtocolIn::CMD_EQUIP_REBUILD,
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnMake(from, payload); });
}

std::vector<WorkshopDesk::Request> WorkshopDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void WorkshopDesk::Say(const std::string& line) const {
    if (Printing()) std::cout << "realm: " << line << std::endl;
}

void WorkshopDesk::OnMake(GameServer& server, const Bytes& payload) {
    // Offset 2 skips the command id. A payload too short for the advanced byte gives -1, which the
    // price check below turns down.
    const std::optional<std::int32_t> recipeId = Int32At(payload, 2);
    const std::int32_t advanced = payload.size() > 6 ? payload[6] : -1;
    std::vector<Bytes> answers;
    std::string line;
    std::int32_t made = 0;
    {
        std::lock_guard lock(mutex_);
        // Recorded before any check, so refused and scripted failures show up in Requests too; an
        // unreadable recipe id is kept as 0.
        requests_.push_back({recipeId.value_or(0), advanced});
        const auto recipe = recipeId ? config_.recipes.find(*recipeId) : config_.recipes.end();
        Cost cost;
        if (recipe != config_.recipes.end()) {
            cost = recipe->second.materials;
            if (advanced == 1)
                cost.insert(cost.end(), recipe->second.advanced.begin(), recipe->second.advanced.end());
        }
        // Every material is counted before anything is taken, so a making short of one item leaves
        // the bag untouched.
        bool paid = recipe != config_.recipes.end() && (advanced == 0 || advanced == 1);
        for (const auto& [itemId, count] : cost) paid = paid && items_.BagCount(itemId) >= count;
        // The scripted failure wins over a payable request.
        if (config_.fail) {
            line = "workshop: the making of recipe " + std::to_string(recipeId.value_or(0)) +
                   " fails, as scripted";
        } else if (!paid) {
            line = "workshop: recipe " + std::to_string(recipeId.value_or(0)) +
                   " not made (unknown, or materials short)";
        } else {
            ItemDesk::Item item;
            item.itemId = advanced == 1 ? recipe->second.advancedMade : recipe->second.made;
            item.num = 1;
            item.type = 2;
            item.slot = recipe->second.slot;
            item.attributes = {{1, 30 * recipe->second.slot, 0}};
            // Gain returns only payloads, not the cell it filled, so the cells in use are noted
            // first and the new one is found by comparison.
            std::set<std::int32_t> before;
            for (const ItemDesk::Item& held : items_.Held()) before.insert(held.index);
            // Gained before the materials are taken: if no cell is free, the making stops here
            // with nothing to give back.
            std::vector<Bytes> gained = items_.Gain(item);
            if (gained.empty()) {
                line = "workshop: recipe " + std::to_string(*recipeId) + " not made (the bag is full)";
            } else {
                // The bag updates for the taken materials go ahead of the gained item, and the
                // result comes last.
                for (const auto& [itemId, count] : cost)
                    if (std::optional<std::vector<Bytes>> taken = items_.Take(itemId, count))
                        answers.insert(answers.end(), taken->begin(), taken->end());
                answers.insert(answers.end(), gained.begin(), gained.end());
                for (const ItemDesk::Item& held : items_.Held())
                    if (!before.count(held.index) && held.itemId == item.itemId) made = held.index;
                line = "workshop: recipe " + std::to_string(*recipeId) +
                       (advanced == 1 ? " made advanced" : " made") + ": item " +
                       std::to_string(item.itemId) + " in bag cell " + std::to_string(made);
            }
        }
        // made stays 0 on every path that adds no item, so it serves both as the failure mark and
        // as the cell sent with it.
        answers.push_back(MakeAnswer(made != 0 ? 1 : 0, made));
    }
    Say(line);
    server.Send(answers);
}

}  // namespace realm
