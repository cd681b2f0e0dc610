#pragma once

#include <span>
#include <string_view>
#include <vector>

// The proxies each class of the registration table fetches through the facade while the facade is
// being built, in the order it fetches them. This is what the class must do, kept apart from the
// classes: the facade records what each constructor really looked up, and the facade's tests hold
// every class to its row here.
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
