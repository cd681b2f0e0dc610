/*
 * Turns compose requests into changes of the item desk's bag. OnPayload finds the recipe, checks
 * its costs, takes them and adds the product through the item desk, then sends those messages with
 * the result last.
 */
#include "realm/items/ComposeDesk.h"

#include <iostream>
#include <string>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/GameServer.h"

namespace realm {

// Recipe 1 makes one 102 from three 101; the 8 gained at login cover it twice and leave 2.
std::vector<ComposeDesk::Recipe> ComposeDesk::Demo() {
    return {
        {1, 102, {{101, 3}}},
        {2, 103, {{101, 5}, {21015, 1}}},
        {3, 21016, {{21015, 2}}},
        {4, 200011, {{105148, 2}}},
    };
}

Bytes ComposeDesk::Result(bool success) {
    return Payload(ProtocolOut::CMD_ITEM_COMPOSE, Int32LE(success ? 1 : 0));
}

void ComposeDesk::AttachTo(GameServer& server) {
    // Has to run after the item desk's own role entry, which sets the items back to their initial
    // list and would drop this gain.
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        if (const std::optional<Bytes> gained = items_.Gain(kMaterial, kMaterialGained)) to.Send(*gained);
    });
    server.On(ProtocolIn::CMD_ITEM_COMPOSE,
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnPayload(from, payload); });
}

std::vector<ComposeDesk::Request> ComposeDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void ComposeDesk::OnPayload(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> material = Int32At(payload, 2);
    const std::optional<std::int32_t> recipeId = Int32At(payload, 6);
    // A request too short for both ints is neither recorded nor answered.
    if (!material || !recipeId) return;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        requests_.push_back({*material, *recipeId});
    }
    const Recipe* recipe = nullptr;
    for (const Recipe& known : recipes_)
        if (known.id == *recipeId) recipe = &known;
    // The whole cost list is checked before the first Take, so a recipe short of one material
    // leaves the bag as it was.
    bool enough = recipe != nullptr;
    if (recipe)
        for (const Cost& cost : recipe->costs) enough = enough && items_.BagCount(cost.itemId) >= cost.count;
    std::vector<Bytes> answers;
    if (enough) {
        for (const Cost& cost : recipe->costs)
            if (std::optional<std::vector<Bytes>> taken = items_.Take(cost.itemId, cost.count))
                answers.insert(answers.end(), taken->begin(), taken->end());
        if (std::optional<Bytes> product = items_.Gain(recipe->makeItem, 1)) answers.push_back(*product);
    }
    answers.push_back(Result(enough));
    if (print)
        std::cout << "realm: compose recipe " << *recipeId << (enough ? " made" : " refused") << std::endl;
    server.Send(answers);
}

}  // namespace realm
