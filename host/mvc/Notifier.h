#pragma once

#include <any>
#include <optional>
#include <string>

namespace host {

class Facade;

// Base of proxies, mediators and commands: they reach the process's facade to send notifications.
class Notifier {
public:
    virtual ~Notifier() = default;

    void SendNotification(const std::string& name, std::any body = {},
                          std::optional<std::string> type = std::nullopt) const;

protected:
    // The facade of the process (the one under construction while it is being built).
    static Facade& GetFacade();
};

}  // namespace host
