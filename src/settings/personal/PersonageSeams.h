#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the personal settings tab asks of the subsystems above it; an empty entry means that
// neighbour is absent.
struct PersonageSeams : SeamOwner<PersonageSeams> {
    // Whether a name holds a masked word; absent: no word is masked.
    Seam<bool(const std::string& text)> hasMaskWord{this, "hasMaskWord", Provider::Chat};
    // Draws an item with its count in a cell, a click on it offering the ways to get what is
    // missing; absent: the cell stays empty.
    Seam<void(host::GameObject& cell, std::int32_t itemId, std::int32_t count)> showItemCell{
        this, "showItemCell", Provider::ItemCells};
    // Opens the quick-buy offer of an item; absent: nothing opens.
    Seam<void(std::int32_t itemId, std::int32_t count)> quickBuy{this, "quickBuy", Provider::QuickBuy};
    // Back to the login screen, and back to role selection; absent: the button does nothing more.
    Seam<void()> userLogout{this, "userLogout", Provider::Login};
    Seam<void()> roleLogout{this, "roleLogout", Provider::Login};
    // Whether the store channel's adapter lets the player log out; none without an adapter.
    Seam<std::optional<bool>()> canLoginout{this, "canLoginout", Provider::Login};
    // The ring duel's acceptance state asked of the server (1 on, 2 off); absent: not asked.
    Seam<void(std::int32_t state)> requestCompeteSetState{this, "requestCompeteSetState", Provider::Duel};
};
