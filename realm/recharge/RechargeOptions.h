#pragma once

#include <optional>
#include <string>

namespace realm {

class OrderDesk;
class Realm;

// The realm's recharge options, read from the command line beside the others:
//   --fail-orders N    the next N order requests are answered "-1"
//   --deliver-after S  every order made is paid S seconds after its reply
struct RechargeOptions {
    static constexpr const char* kUsage =
        "  --fail-orders N          the next N order requests (29014) are answered \"-1\"\n"
        "  --deliver-after S        S s after each order reply the delivery (29015), the bought keys\n"
        "                           (29019) and the product's state: the card state (29013) for the\n"
        "                           month and week cards with 29 days left, the paid total (29010) and\n"
        "                           the accumulative recharge event counting it (17500)\n";

    int failOrders = 0;
    std::optional<double> deliverAfter;

    // Takes the option at argv[i] (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // Scripts the order desk; the delivered products come from the fixtures' recharge table.
    // False, with the error, when that table cannot be read.
    bool AttachTo(OrderDesk& orders, std::string& error) const;
    // Builds, attaches and steps the area's desks on the realm; false when it cannot.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
