#include "core/facade/Placeholders.h"

#include "core/facade/GameFacade.h"
#include "core/model/DataModelManager.h"

ProxyLookups::ProxyLookups(std::span<const std::string_view> names) {
    if (names.empty()) return;
    GameFacade& facade = GameFacade::Instance();
    lookups_.reserve(names.size());
    for (std::string_view name : names) {
        std::string key(name);
        host::Proxy* found = facade.RetrieveProxy(key);
        lookups_.push_back(Lookup{std::move(key), found});
    }
}

PlaceholderProxy::PlaceholderProxy(std::string_view className, std::string_view registrationName,
                                   std::span<const std::string_view> lookups)
    : host::Proxy(std::string(registrationName)), className_(className), lookups_(lookups) {}

PlaceholderModelProxy::PlaceholderModelProxy(std::string_view className, std::string_view registrationName,
                                             std::span<const std::string_view> lookups)
    : PlaceholderProxy(className, registrationName, lookups) {
    DataModelManager::RegisterDataModel(this);
}

PlaceholderMediator::PlaceholderMediator(std::string_view className, std::string_view registrationName,
                                         std::span<const std::string_view> lookups)
    : host::Mediator(std::string(registrationName)), className_(className), lookups_(lookups) {}

PlaceholderModelMediator::PlaceholderModelMediator(std::string_view className,
                                                   std::string_view registrationName,
                                                   std::span<const std::string_view> lookups)
    : PlaceholderMediator(className, registrationName, lookups) {
    DataModelManager::RegisterDataModel(this);
}
