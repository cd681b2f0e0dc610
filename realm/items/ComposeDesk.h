#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class ItemDesk;

// Composing. At every role login (1002) or creation (1007), after the item list, the bag gains a
// stack of the compose material (7000). A compose request (7065: int32 material, int32 recipe) of
// a recipe it knows whose materials the bag holds takes them (7000 or 7001 per stack), gives the
// product (7000) and answers success (7065, int32 1); any other request answers 0. Money is not
// counted here. Every request is kept for the tests.
class ComposeDesk : public Desk {
public:
    struct Cost {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
    };
    // A recipe of the fixture table Compose.
    struct Recipe {
        std::int32_t id = 0;
        std::int32_t makeItem = 0;
        std::vector<Cost> costs;
    };
    struct Request {
        std::int32_t materialId = 0;
        std::int32_t recipeId = 0;
    };
    static constexpr std::int32_t kMaterial = 101;
    static constexpr std::int32_t kMaterialGained = 8;

    static std::vector<Recipe> Demo();

    // The bag it takes from and gives to; it must outlive this desk's connections, as this desk must.
    ComposeDesk(ItemDesk& items, std::vector<Recipe> recipes) : items_(items), recipes_(std::move(recipes)) {}

    void AttachTo(GameServer& server);
    std::vector<Request> Requests() const;

    // The answer, command id first.
    static Bytes Result(bool success);

private:
    void OnPayload(GameServer& server, const Bytes& payload);

    ItemDesk& items_;
    const std::vector<Recipe> recipes_;
    std::vector<Request> requests_;
};

}  // namespace realm
