/*
 * Builds the plant field when its option is on and ties it to the item desk, which both names the
 * item in a used cell and takes in a fetched seed. The callbacks hold the item desk by reference,
 * so it must live as long as the field.
 */
#include "realm/guild/GuildFieldOptions.h"

#include <optional>
#include <ctime>
#include <cstdint>

#include "realm/Realm.h"
#include "realm/guild/GuildFieldDesk.h"
#include "realm/guild/GuildOptions.h"
#include "realm/items/ItemDesk.h"
#include "realm/items/ItemOptions.h"
#include "realm/login/LoginDesk.h"

namespace realm {

bool GuildFieldOptions::AttachTo(Realm& realm) {
    if (!realm.Of<GuildOptions>().field) return true;
    ItemDesk& items = realm.Of<ItemOptions>().Items(realm);
    GuildFieldDesk& field = realm.Make<GuildFieldDesk>(
        GuildFieldDesk::Demo(), realm.Logins().Roles(),
        [&items](GameServer::PeerId, std::int32_t cell) -> std::optional<std::int32_t> {
            for (const ItemDesk::Item& item : items.Held())
                if (item.index == cell) return item.itemId;
            return std::nullopt;
        },
        [] { return static_cast<std::int32_t>(std::time(nullptr)); });
    field.SetGive([&items](GameServer::PeerId, std::int32_t itemId) {
        // The demo seed serves as a template for cell and counts; just the item id changes.
        ItemDesk::Item seed = GuildFieldDesk::Seed();
        seed.itemId = itemId;
        return items.Gain(seed);
    });
    field.SetPrintRequests(true);
    field.AttachTo(realm.Server());
    return true;
}

}  // namespace realm
