/*
 * Ties proxies, commands and mediators together by name and passes notifications between them.
 * Registering a command or mediator adds observers under notification names, and SendNotification
 * runs the observers of its name synchronously, in registration order. The facade owns proxies and
 * mediators through its maps; the order lists and observers hold plain pointers to them. One
 * facade at a time is the current one.
 */
#include "host/mvc/Facade.h"

#include <atomic>
#include <stdexcept>

namespace host {

namespace {
std::atomic<Facade*> current{nullptr};
}  // namespace

Facade::~Facade() { ClearCurrent(this); }

Facade* Facade::Current() { return current.load(std::memory_order_acquire); }

// Clears only if this facade is still current, so destroying an older one leaves its successor in
// place.
void Facade::ClearCurrent(Facade* facade) {
    Facade* expected = facade;
    current.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

// Made current before the three steps, so code they run can already use Current(). Whatever the
// model step registers is there for the later two.
void Facade::InitializeFacade() {
    current.store(this, std::memory_order_release);
    InitializeModel();
    InitializeController();
    InitializeView();
}

// A taken name returns false, and the proxy passed in is destroyed.
bool Facade::RegisterProxy(std::unique_ptr<Proxy> proxy) {
    if (!proxy) throw std::invalid_argument("RegisterProxy: no proxy");
    const std::string name = proxy->GetProxyName();
    if (proxies_.count(name) != 0) return false;
    Proxy* raw = proxy.get();
    proxies_.emplace(name, std::move(proxy));
    proxyOrder_.push_back(raw);
    // Called last, so the proxy can already be retrieved by name from within OnRegister.
    raw->OnRegister();
    return true;
}

Proxy* Facade::RetrieveProxy(const std::string& name) const {
    auto it = proxies_.find(name);
    Proxy* found = it == proxies_.end() ? nullptr : it->second.get();
    // Misses are reported too, with a null pointer; HasProxy reports nothing.
    if (lookupObserver_) lookupObserver_(name, found);
    return found;
}

bool Facade::HasProxy(const std::string& name) const { return proxies_.count(name) != 0; }

bool Facade::RegisterCommand(const std::string& notificationName, CommandFactory factory) {
    if (!factory) throw std::invalid_argument("RegisterCommand: no factory for " + notificationName);
    if (commands_.count(notificationName) != 0) return false;
    // Copied here, because the factory is moved into the observer below.
    commands_.emplace(notificationName, factory);
    commandOrder_.push_back(notificationName);
    AddObserver(notificationName, Observer{std::move(factory), nullptr});
    return true;
}

bool Facade::HasCommand(const std::string& notificationName) const {
    return commands_.count(notificationName) != 0;
}

bool Facade::RegisterMediator(std::unique_ptr<Mediator> mediator) {
    if (!mediator) throw std::invalid_argument("RegisterMediator: no mediator");
    const std::string name = mediator->GetMediatorName();
    if (mediators_.count(name) != 0) return false;
    Mediator* raw = mediator.get();
    mediators_.emplace(name, std::move(mediator));
    mediatorOrder_.push_back(raw);
    // Interests are read once, at registration. Observers are added before OnRegister, so a
    // notification sent from there already reaches this mediator.
    for (const std::string& interest : raw->ListNotificationInterests()) {
        AddObserver(interest, Observer{nullptr, raw});
    }
    raw->OnRegister();
    return true;
}

Mediator* Facade::RetrieveMediator(const std::string& name) const {
    auto it = mediators_.find(name);
    return it == mediators_.end() ? nullptr : it->second.get();
}

bool Facade::HasMediator(const std::string& name) const { return mediators_.count(name) != 0; }

void Facade::SendNotification(const std::string& name, std::any body, std::optional<std::string> type) {
    NotifyObservers(Notification(name, std::move(body), std::move(type)));
}

// An exception from one observer skips the rest and reaches the sender. The notification from
// SendNotification is a temporary, so receivers must not keep a reference to it.
void Facade::NotifyObservers(const Notification& notification) {
    auto it = observers_.find(notification.Name());
    if (it == observers_.end()) return;
    // A copy: an observer may register further observers of the same name while being notified.
    const std::vector<Observer> observers = it->second;
    for (const Observer& observer : observers) {
        // An observer holds either a factory or a mediator, so an empty factory means the mediator
        // is set.
        if (observer.command) {
            std::unique_ptr<Command> command = observer.command();
            command->Execute(notification);
        } else {
            observer.mediator->HandleNotification(notification);
        }
    }
}

void Facade::AddObserver(const std::string& name, Observer observer) {
    observers_[name].push_back(std::move(observer));
}

}  // namespace host
