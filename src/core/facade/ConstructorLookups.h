#pragma once

#include <span>
#include <string_view>
#include <vector>

// The proxies each class of the registration table fetches through the facade while the facade is
// being built, in the order it fetches them. This is what the class must do, kept apart from the
// classes: a placeholder does exactly these lookups, and a real class that takes a row over is held
// to them by the facade's record of what its constructor looked up.
class ConstructorLookups {
public:
    struct Row {
        std::string_view className;
        std::vector<std::string_view> proxies;
    };

    ConstructorLookups() = delete;

    // Empty for a class that looks nothing up.
    static std::span<const std::string_view> Of(std::string_view className);
    // Every class that looks something up, proxies first, in the table's order.
    static std::span<const Row> All();
};
