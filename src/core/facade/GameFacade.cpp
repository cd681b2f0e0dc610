/*
 * Builds the single facade on first use and registers what the registration table lists, using the
 * factories of ClassCatalog. Instance publishes the finished object through an atomic pointer,
 * while a thread-local pointer serves calls made from constructors during the build. Proxies and
 * mediators are made at once, with their lookups recorded, and their names are checked against the
 * table before registration. Commands are only bound to a factory here and made when the framework
 * asks for one. An exception at any step abandons the whole build and leaves nothing published.
 */
#include "core/facade/GameFacade.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "base/singleton/ProcessLifetime.h"
#include "base/singleton/TestReset.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/RegistrationTable.h"

namespace {

std::mutex& creationLock() {
    static std::mutex lock;
    return lock;
}

// The facade lives until the process ends: its objects hold registrations on buses that must not
// see them destroyed during exit, so the storage is never torn down.
std::unique_ptr<GameFacade>& storage() {
    static ProcessLifetime<std::unique_ptr<GameFacade>> facade;
    return facade.get();
}

std::atomic<GameFacade*> built{nullptr};
// The facade this thread is building, so that lookups from its constructors reach it instead of
// waiting on the creation lock held by the same thread.
thread_local GameFacade* underConstruction = nullptr;

// Only borrows the object: the caller's unique_ptr keeps ownership. Checking here lets callers use
// the result without a null test of their own.
template <class Object>
Object& made(const std::unique_ptr<Object>& object, const Registration& row) {
    if (!object) throw std::logic_error("the factory of " + std::string(row.className) + " made no object");
    return *object;
}

void checkName(const Registration& row, const std::string& actual, const char* kind) {
    if (actual != row.name) {
        throw std::logic_error(std::string(row.className) + " registers as " + kind + " \"" + actual +
                               "\", the table says \"" + std::string(row.name) + "\"");
    }
}

}  // namespace

GameFacade& GameFacade::Instance() {
    if (GameFacade* facade = built.load(std::memory_order_acquire)) return *facade;
    // Other threads see null in their own copy of this variable, so they go on to the lock and
    // wait for the build to finish.
    if (underConstruction != nullptr) return *underConstruction;

    std::lock_guard<std::mutex> lock(creationLock());
    // Another thread may have finished the build while this one waited for the lock; without this
    // second look a second facade would be built.
    if (GameFacade* facade = built.load(std::memory_order_acquire)) return *facade;

    auto facade = std::make_unique<GameFacade>(ConstructionKey{});
    underConstruction = facade.get();
    try {
        facade->InitializeFacade();
    } catch (...) {
        // Unwinding destroys the half-built facade, so the pointer must be cleared or the next
        // call on this thread would return a dead object.
        underConstruction = nullptr;
        throw;
    }
    underConstruction = nullptr;
    TestReset::File(&GameFacade::ResetForTests);
    storage() = std::move(facade);
    // Published last, once storage owns the finished object. The release store pairs with the
    // acquire loads above, so a thread that sees the pointer also sees the completed facade.
    built.store(storage().get(), std::memory_order_release);
    return *storage();
}

void GameFacade::ResetForTests() {
    std::lock_guard<std::mutex> lock(creationLock());
    // Cleared before the object is destroyed, so that new calls to Instance stop taking the
    // lock-free path to it. References obtained earlier become invalid.
    built.store(nullptr, std::memory_order_release);
    storage().reset();
}

const std::vector<std::string>& GameFacade::LookupsWhileBuilt(std::string_view className) const {
    static const std::vector<std::string> none;
    auto it = lookupsWhileBuilt_.find(className);
    return it == lookupsWhileBuilt_.end() ? none : it->second;
}

template <class Make>
auto GameFacade::Building(std::string_view className, Make make) {
    // Creates an empty list even if nothing is looked up, and appends when a class has two rows.
    // The observer can hold this reference because map nodes do not move when other classes are
    // added.
    std::vector<std::string>& lookups = lookupsWhileBuilt_[std::string(className)];
    ObserveLookups([&lookups](const std::string& name, host::Proxy*) { lookups.push_back(name); });
    try {
        auto made = make();
        // The observer refers to this row's list, so it is removed on both the normal and the
        // failing path; otherwise later lookups would be added to the wrong class.
        ObserveLookups({});
        return made;
    } catch (...) {
        ObserveLookups({});
        throw;
    }
}

void GameFacade::intiData() {
    for (host::Proxy* proxy : Proxies()) proxy->initData();
}

void GameFacade::InitializeModel() {
    const ClassCatalog& catalog = ClassCatalog::Instance();
    for (const Registration& row : RegistrationTable::Proxies()) {
        std::unique_ptr<host::Proxy> proxy =
            Building(row.className, [&] { return catalog.Proxy(row.className).factory(); });
        checkName(row, made(proxy, row).GetProxyName(), "proxy");
        // Registered before the next row is made, so a constructor can find the proxies of earlier
        // rows but not those of later ones. The order of the table therefore matters.
        RegisterProxy(std::move(proxy));
    }
}

void GameFacade::InitializeController() {
    const ClassCatalog& catalog = ClassCatalog::Instance();
    for (const Registration& row : RegistrationTable::Commands()) {
        // An unfiled class fails here, during the build. The factory is copied, so replacing it in
        // the catalog later does not affect a facade already built.
        ClassCatalog::CommandFactory factory = catalog.Command(row.className).factory;
        // The row is captured by reference and must outlive the registered command. A factory that
        // returns null is noticed only when this function runs, not during the build.
        RegisterCommand(std::string(row.name), [factory = std::move(factory), &row] {
            std::unique_ptr<host::Command> command = factory();
            made(command, row);
            return command;
        });
    }
}

void GameFacade::InitializeView() {
    const ClassCatalog& catalog = ClassCatalog::Instance();
    for (const Registration& row : RegistrationTable::Mediators()) {
        std::unique_ptr<host::Mediator> mediator =
            Building(row.className, [&] { return catalog.Mediator(row.className).factory(); });
        // The check comes before registration, so a row whose name is already taken is still
        // constructed, has its lookups recorded and must match the table.
        checkName(row, made(mediator, row).GetMediatorName(), "mediator");
        // A name already taken (the second MakeViewMediator) is ignored whole by the framework.
        RegisterMediator(std::move(mediator));
    }
}
