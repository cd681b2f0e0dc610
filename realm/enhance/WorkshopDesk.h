#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "realm/items/ItemDesk.h"
#include "realm/net/Desk.h"

namespace realm {

// The equipment workshop's making: a making request (7020: int32 recipe, byte advanced) of a
// known recipe whose materials (and, advanced, its extra item) the bag holds takes them, puts the
// made item (the advanced result when asked) in the first free bag cell, and answers 1 with that
// cell (7020); an unknown recipe, short materials, a full bag or the scripted failure answer 0
// and change nothing. Copper is the client's to check: the desk does not keep the balance. After
// every role login the bag gains the materials it is given. Every request is kept for the tests.
class WorkshopDesk : public Desk {
public:
    using Cost = std::vector<std::pair<std::int32_t, std::int32_t>>;
    struct Recipe {
        std::int32_t slot = 0;
        std::int32_t made = 0;
        std::int32_t advancedMade = 0;
        Cost materials;
        Cost advanced;
    };
    struct Config {
        std::map<std::int32_t, Recipe> recipes;
        // What the bag gains after every role login, {item id, count}.
        Cost materials;
        bool fail = false;
    };
    struct Request {
        std::int32_t recipeId = 0;
        std::int32_t advanced = 0;
    };

    // The fixture table's recipes (EquipMake.xml): career 1, recipes 1 to 8 at level 30 and 9 to
    // 16 at level 40, one a slot in slot order; 2 (level 40: 3) 玄铁 (105601) and one 精钢 (105602),
    // the advanced making one 打造符 (105603) more; the result 300000 + level × 100 + slot × 10 + 1,
    // the advanced one the next id.
    static std::map<std::int32_t, Recipe> DemoRecipes();

    WorkshopDesk(ItemDesk& items, Config config) : items_(items), config_(std::move(config)) {}

    void AttachTo(GameServer& server);
    std::vector<Request> Requests() const;

    // The payload, command id first.
    static Bytes MakeAnswer(std::int32_t result, std::int32_t index);

private:
    void OnMake(GameServer& server, const Bytes& payload);
    void Say(const std::string& line) const;

    ItemDesk& items_;
    const Config config_;
    std::vector<Request> requests_;
};

}  // namespace realm
