/*
 * Turns two command-line options into a script for the order desk. Take stores the parsed values
 * while the command line is read and the AttachTo pair applies them, so the options must be taken
 * before attaching. Take's return value tells only whether the option was recognised; a missing or
 * bad value shows in the error string.
 */
#include "realm/recharge/RechargeOptions.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "realm/Realm.h"
#include "realm/login/LoginRealm.h"
#include "realm/recharge/OrderDesk.h"

namespace realm {

namespace {

// The value after the option at argv[i], advancing i; none at the end of the line.
const char* ValueOf(int& i, int argc, char** argv, const std::string& option, std::string& error) {
    if (i + 1 >= argc) {
        error = option + " needs a value";
        return nullptr;
    }
    return argv[++i];
}

// from_chars skips no leading space and takes no plus sign, and the end check refuses leftovers:
// "5" passes, while "5x", "+5" and an empty text fail.
template <class T>
bool Parse(const std::string& text, T& value) {
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool RechargeOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--fail-orders") {
        const char* value = ValueOf(i, argc, argv, arg, error);
        if (!value) return true;
        if (!Parse(value, failOrders) || failOrders < 0)
            error = arg + " needs a count of orders, not " + value;
        return true;
    }
    if (arg == "--deliver-after") {
        const char* value = ValueOf(i, argc, argv, arg, error);
        if (!value) return true;
        double seconds = 0;
        // "inf" and "nan" parse as doubles and neither is below 0, so it takes the finite check to
        // refuse them. The local keeps a refused value out of deliverAfter.
        if (!Parse(value, seconds) || !std::isfinite(seconds) || seconds < 0)
            error = arg + " needs seconds, not " + value;
        else
            deliverAfter = seconds;
        return true;
    }
    return false;
}

bool RechargeOptions::AttachTo(OrderDesk& orders, std::string& error) const {
    if (failOrders > 0) orders.FailNextOrders(failOrders);
    // The recharge table is opened only for deliveries, so failing orders works without the
    // fixture file.
    if (!deliverAfter) return true;
    const std::string path = OrderDesk::FixtureTablePath();
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    orders.DeliverAfter(*deliverAfter, OrderDesk::ProductsOf(text.str()));
    return true;
}

bool RechargeOptions::AttachTo(Realm& realm) {
    OrderDesk& orders = realm.Login().orders();
    std::string error;
    if (!AttachTo(orders, error)) {
        std::cerr << "realm: " << error << "\n";
        return false;
    }
    realm.Steps(orders);
    return true;
}

}  // namespace realm
