/*
 * Asks the facade for each named proxy in order and keeps every answer, null included.
 */
#include "core/facade/Placeholders.h"

#include "core/facade/GameFacade.h"

ProxyLookups::ProxyLookups(std::span<const std::string_view> names) {
    // Without names the facade is not touched.
    if (names.empty()) return;
    GameFacade& facade = GameFacade::Instance();
    lookups_.reserve(names.size());
    for (std::string_view name : names) {
        std::string key(name);
        host::Proxy* found = facade.RetrieveProxy(key);
        lookups_.push_back(Lookup{std::move(key), found});
    }
}
