#pragma once

#include <cstdint>
#include <string>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the screens' utilities ask of the features above them.
struct Util_ZADSeams : SeamOwner<Util_ZADSeams> {
    // The local role's level (its school is a shared fact); while empty, 0.
    Seam<std::int32_t()> roleLevel{this, "roleLevel", Provider::Role};
    // The balance of a currency or point id; while empty, 0.
    Seam<std::int32_t(std::int32_t resourceTypeId)> getPoint{this, "getPoint", Provider::Role};
    // The count of an item over the bag's stacks; while empty, 0.
    Seam<std::int32_t(std::int32_t itemId)> getParcelItemNumByID{this, "getParcelItemNumByID",
                                                                 Provider::Items};
    // Whether the bag has a free cell; when it has none, the bag itself tells the player so. While
    // it is empty the client cannot tell a full bag and leaves the judgement to the server.
    Seam<bool()> canPutinBackpack{this, "canPutinBackpack", Provider::BagCells, true};
    // The item feature's quick-buy filter: opens the quick-buy view for the item and amount when
    // some of the ways ("|"-separated way ids) are ways to buy it, and does nothing otherwise.
    // While it is empty the player is told the items are short.
    Seam<void(std::int32_t itemId, std::int32_t amount, const std::string& getWays)> getWaysIdByStr{
        this, "getWaysIdByStr", Provider::QuickBuy};
    // Dresses the player character on the model object in the given parts: an id of 0, or the one
    // it wears, leaves that part.
    Seam<void(host::GameObject& model, std::int32_t body, std::int32_t weapon, std::int32_t wing,
              std::int32_t horse, bool camouflaged, std::int32_t face, std::int32_t eyeSocket,
              std::int32_t eyeBall, std::int32_t mouth)>
        updateAvatar{this, "updateAvatar", Provider::World};
};
