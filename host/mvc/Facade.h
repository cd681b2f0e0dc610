#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/mvc/Command.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/mvc/Proxy.h"

namespace host {

// Registries of proxies, commands and mediators keyed by name, and synchronous delivery of
// notifications. Nothing is ever removed: registrations live as long as the facade.
//
// Rules the game relies on:
// - registration order is enumeration order (proxies) and delivery order (observers of a name);
// - a fresh command object per notification;
// - the first registration of a name wins, a later one is ignored whole;
// - lookups of an unknown name yield nullptr.
class Facade {
public:
    using CommandFactory = std::function<std::unique_ptr<Command>()>;

    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // The facade notifiers talk to. Set by Publish before the facade runs its construction hooks,
    // so that constructors which look proxies up reach the registries being filled.
    static Facade* Current();

    // Proxies. Returns false (and drops the proxy) when the name is taken.
    bool RegisterProxy(std::unique_ptr<Proxy> proxy);
    Proxy* RetrieveProxy(const std::string& name) const;
    bool HasProxy(const std::string& name) const;
    // The proxy of that name if it is a T, else nullptr.
    template <class T>
    T* RetrieveProxy(const std::string& name) const {
        return dynamic_cast<T*>(RetrieveProxy(name));
    }
    // The lookup by type: the proxy registered under the class's own name, T::NAME.
    template <class T>
    T* RetrieveProxy() const {
        return RetrieveProxy<T>(T::NAME);
    }
    // In registration order.
    const std::vector<Proxy*>& Proxies() const { return proxyOrder_; }

    // Hears every RetrieveProxy by name (found or not) while set; an empty one stops it. Lets the
    // owner see what the objects it builds look up.
    using LookupObserver = std::function<void(const std::string& name, Proxy* found)>;
    void ObserveLookups(LookupObserver observer) { lookupObserver_ = std::move(observer); }

    // Commands. The first class registered for a name serves it.
    bool RegisterCommand(const std::string& notificationName, CommandFactory factory);
    template <class T>
    bool RegisterCommand(const std::string& notificationName) {
        return RegisterCommand(notificationName, [] { return std::make_unique<T>(); });
    }
    bool HasCommand(const std::string& notificationName) const;
    // Notification names with a command, in registration order.
    const std::vector<std::string>& CommandNames() const { return commandOrder_; }

    // Mediators. Returns false (and drops the mediator) when the name is taken.
    bool RegisterMediator(std::unique_ptr<Mediator> mediator);
    Mediator* RetrieveMediator(const std::string& name) const;
    bool HasMediator(const std::string& name) const;
    template <class T>
    T* RetrieveMediator(const std::string& name) const {
        return dynamic_cast<T*>(RetrieveMediator(name));
    }
    const std::vector<Mediator*>& Mediators() const { return mediatorOrder_; }

    // Delivers at once, on the calling thread, to the observers of the name in registration order.
    void SendNotification(const std::string& name, std::any body = {},
                          std::optional<std::string> type = std::nullopt);
    void NotifyObservers(const Notification& notification);

protected:
    Facade() = default;

    // Makes this the current facade, then runs InitializeModel, InitializeController and
    // InitializeView in that order. Call once, from the owner, right after construction.
    void InitializeFacade();

    virtual void InitializeModel() {}
    virtual void InitializeController() {}
    virtual void InitializeView() {}

    // Forgets the current facade (tests that build facades of their own).
    static void ClearCurrent(Facade* facade);

private:
    struct Observer {
        // Exactly one of the two is set.
        CommandFactory command;
        Mediator* mediator = nullptr;
    };

    void AddObserver(const std::string& name, Observer observer);

    std::unordered_map<std::string, std::unique_ptr<Proxy>> proxies_;
    std::vector<Proxy*> proxyOrder_;
    std::unordered_map<std::string, CommandFactory> commands_;
    std::vector<std::string> commandOrder_;
    std::unordered_map<std::string, std::unique_ptr<Mediator>> mediators_;
    std::vector<Mediator*> mediatorOrder_;
    std::unordered_map<std::string, std::vector<Observer>> observers_;
    LookupObserver lookupObserver_;
};

}  // namespace host
