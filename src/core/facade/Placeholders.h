#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/DataModelManager.h"
#include "core/model/IDataModel.h"
#include "host/mvc/Command.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Proxy.h"

// PLACEHOLDERS. These stand in the facade's rows for classes whose feature is not built yet. A
// placeholder carries its class and registration names and does exactly what the real class's
// constructor does while the facade is being built (register as a data model, look proxies up) and
// nothing else: it holds no state, lists no notifications and answers no requests. A feature puts
// its real class in the row when it is built; `client --registrations` lists those that remain.

// The proxies a constructor fetched through the facade, as the facade under construction answered
// (nullptr: not registered, which for a constructor of the table means an ordering fault).
class ProxyLookups {
public:
    struct Lookup {
        std::string name;
        host::Proxy* found;
    };

    explicit ProxyLookups(std::span<const std::string_view> names);

    const std::vector<Lookup>& All() const { return lookups_; }

private:
    std::vector<Lookup> lookups_;
};

// The placeholder of a proxy (Base = host::Proxy) or of a mediator (Base = host::Mediator).
template <class Base>
class Placeholder : public Base {
public:
    Placeholder(std::string_view className, std::string_view registrationName,
                std::span<const std::string_view> lookups = {})
        : Base(std::string(registrationName)), className_(className), lookups_(lookups) {}

    const std::string& ClassName() const { return className_; }
    const ProxyLookups& Lookups() const { return lookups_; }

private:
    std::string className_;
    ProxyLookups lookups_;
};

// A placeholder whose real class keeps per-login state, reset with every logout.
template <class Base>
class PlaceholderModel : public Placeholder<Base>, public IDataModel {
public:
    PlaceholderModel(std::string_view className, std::string_view registrationName,
                     std::span<const std::string_view> lookups = {})
        : Placeholder<Base>(className, registrationName, lookups) {
        DataModelManager::RegisterDataModel(this);
    }

    // No state yet, so nothing to reset.
    void Reset() override {}
};

using PlaceholderProxy = Placeholder<host::Proxy>;
using PlaceholderModelProxy = PlaceholderModel<host::Proxy>;
using PlaceholderMediator = Placeholder<host::Mediator>;
using PlaceholderModelMediator = PlaceholderModel<host::Mediator>;

// Runs the framework's empty execute: the request the real command sends is not built yet.
class PlaceholderCommand : public host::Command {
public:
    explicit PlaceholderCommand(std::string_view className) : className_(className) {}

    const std::string& ClassName() const { return className_; }

private:
    std::string className_;
};
