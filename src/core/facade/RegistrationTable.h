#pragma once

#include <span>
#include <string_view>

// One row of the facade's registration table.
struct Registration {
    // 1-based, in registration order.
    int position;
    // The name the object is registered under; for a command, the notification name it serves.
    std::string_view name;
    std::string_view className;
};

// What the game facade registers at its construction, in order: 121 proxies, 111 notification
// names over 21 command classes, 358 mediator registrations (357 kept).
class RegistrationTable {
public:
    RegistrationTable() = delete;

    static std::span<const Registration> Proxies();
    static std::span<const Registration> Commands();
    static std::span<const Registration> Mediators();
};
