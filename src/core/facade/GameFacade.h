#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/mvc/Facade.h"

// The one application facade of the client. Its construction makes and registers every proxy,
// command and mediator of the registration table, in the table's order, from the classes filed in
// ClassCatalog::Instance(); nothing is ever unregistered. Every feature reaches its own and other
// features' proxies and mediators through it, by name.
class GameFacade : public host::Facade {
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    // Only Instance makes the facade.
    explicit GameFacade(ConstructionKey) {}

    // The facade, built on first use. Concurrent first calls build one facade; a call made by a
    // constructor while the facade is being built returns the facade under construction. A row
    // whose class is not in the catalog fails the build with std::logic_error naming the class,
    // and the next call tries again.
    static GameFacade& Instance();

    // Runs every proxy's initData hook, in registration order. The start-up sequence calls it once.
    void intiData();

    // The proxies the constructor of a row's class looked up while the facade was built, in order
    // (empty for a class that looked nothing up; a class of two rows records both constructions).
    const std::vector<std::string>& LookupsWhileBuilt(std::string_view className) const;

    // Destroys the facade with everything it registered, for tests and benchmarks that build it
    // again in one process. Not for use while the facade is being built.
    static void ResetForTests();

protected:
    void InitializeModel() override;
    void InitializeController() override;
    void InitializeView() override;

private:
    // Records the lookups of one row's construction.
    template <class Make>
    auto Building(std::string_view className, Make make);

    std::map<std::string, std::vector<std::string>, std::less<>> lookupsWhileBuilt_;
};
