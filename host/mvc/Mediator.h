#pragma once

#include <string>
#include <vector>

#include "host/mvc/Notification.h"
#include "host/mvc/Notifier.h"

namespace host {

// Owns a screen; receives the notifications it lists, in registration order among mediators.
class Mediator : public Notifier {
public:
    static constexpr const char* kDefaultName = "Mediator";

    explicit Mediator(std::string name = kDefaultName) : name_(std::move(name)) {}

    const std::string& GetMediatorName() const { return name_; }

    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification&) {}
    // Called by the facade after the mediator is stored and its interests are observed.
    virtual void OnRegister() {}

private:
    std::string name_;
};

}  // namespace host
