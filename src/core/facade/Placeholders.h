#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

class PlaceholderProxy : public host::Proxy {
public:
    PlaceholderProxy(std::string_view className, std::string_view registrationName,
                     std::span<const std::string_view> lookups = {});

    const std::string& ClassName() const { return className_; }
    const ProxyLookups& Lookups() const { return lookups_; }

private:
    std::string className_;
    ProxyLookups lookups_;
};

// A placeholder of a proxy whose per-login state is reset with every logout.
class PlaceholderModelProxy : public PlaceholderProxy, public IDataModel {
public:
    PlaceholderModelProxy(std::string_view className, std::string_view registrationName,
                          std::span<const std::string_view> lookups = {});

    // No state yet, so nothing to reset.
    void Reset() override {}
};

class PlaceholderMediator : public host::Mediator {
public:
    PlaceholderMediator(std::string_view className, std::string_view registrationName,
                        std::span<const std::string_view> lookups = {});

    const std::string& ClassName() const { return className_; }
    const ProxyLookups& Lookups() const { return lookups_; }

private:
    std::string className_;
    ProxyLookups lookups_;
};

class PlaceholderModelMediator : public PlaceholderMediator, public IDataModel {
public:
    PlaceholderModelMediator(std::string_view className, std::string_view registrationName,
                             std::span<const std::string_view> lookups = {});

    void Reset() override {}
};

// Runs the framework's empty execute: the request the real command sends is not built yet.
class PlaceholderCommand : public host::Command {
public:
    explicit PlaceholderCommand(std::string_view className) : className_(className) {}

    const std::string& ClassName() const { return className_; }

private:
    std::string className_;
};
